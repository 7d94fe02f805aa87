/*
 * Turns calls that act on the link into text entries in Calls, while sent strings and log lines go
 * to lists of their own, so order is known within a list but not between them. Open, Suppressed
 * and Monitor supply the answers that the code under test gets back.
 */
#pragma once
// A link that records what was asked of it, in order.
#include "LinkControl.h"

#include <QStringList>

class TFakeLinkControl : public TLinkControl {
public:
    void PausePeriodic() override { Calls << QStringLiteral("PausePeriodic"); }
    void ResumePeriodic() override { Calls << QStringLiteral("ResumePeriodic"); }
    void SendStartupCommands() override { Calls << QStringLiteral("SendStartupCommands"); }
    void DialCommand(int dialNumber) override { Calls << QStringLiteral("DialCommand %1").arg(dialNumber); }
    bool PortOpen() override { return Open; }
    bool SendString(const QString& text) override
    {
        // Kept even when Open is false, so Sent holds attempts, not successes.
        Sent << text;
        return Open;
    }
    void SetRepliesSuppressed(bool suppressed) override
    {
        Suppressed = suppressed;
        Calls << QStringLiteral("SetRepliesSuppressed %1").arg(suppressed);
    }
    bool RepliesSuppressed() const override { return Suppressed; }
    bool MonitorOn() const override { return Monitor; }
    void AddLogLine(const QString& text) override { Log << text; }

    bool Open = true;
    bool Suppressed = false;
    bool Monitor = false;
    QStringList Calls;
    QStringList Sent;
    QStringList Log;
};
