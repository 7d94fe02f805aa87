#pragma once
// What the send-command editor's "send now" asks of the rig link.
#include <QString>

class TLinkSender {
public:
    virtual ~TLinkSender() = default;
    // A send-entry value with its part references replaced by the parts' values.
    virtual QString SubstitutePartValues(const QString& value) = 0;
    virtual bool SendString(const QString& text) = 0;
};
