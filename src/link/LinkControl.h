#pragma once
// What the panel's windows and modules ask of the rig link. The link
// implements it; tests use a recording fake (tests/support/FakeLinkControl.h).
#include "ScopeGuard.h"

#include <QString>

class TLinkControl {
public:
    virtual ~TLinkControl() = default;
    // Periodic sending off and on again (the menu's send disable / enable).
    virtual void PausePeriodic() = 0;
    virtual void ResumePeriodic() = 0;
    virtual void SendStartupCommands() = 0;
    // The command a dial sends after a tuning step; callers send it with
    // SendDialCommand, which pauses periodic sending around it.
    virtual void DialCommand(int dialNumber) = 0;
    virtual bool PortOpen() = 0;
    virtual bool SendString(const QString& text) = 0;
    // While suppressed (tuning, edit mode) replies are not written into the parts.
    virtual void SetRepliesSuppressed(bool suppressed) = 0;
    virtual bool RepliesSuppressed() const = 0;
    // The monitor log; callers add a line only while the monitor is on.
    virtual bool MonitorOn() const = 0;
    virtual void AddLogLine(const QString& text) = 0;
};

// A dial's command as every tuning path sends it: periodic sending paused
// around it and resumed on every way out, also when the command fails.
inline void SendDialCommand(TLinkControl& link, int dialNumber)
{
    link.PausePeriodic();
    TScopeExit resume([&link] { link.ResumePeriodic(); });
    link.DialCommand(dialNumber);
}
