#pragma once
// The rig link's own flags, and what its command engine and state machine ask
// of the object that owns them (the rig link, or a test's fake).
#include "EditModeView.h"

#include <QString>

// The two lists the link runs again and again.
enum class TCommandList { Startup, Periodic };

struct TLinkFlags {
    // Holders (tuning, edit mode, a reply being written) that keep replies
    // out of the parts: none, and replies are written.
    int ReplySuppressed = 0;
    bool ApplyingReply = false;   // a reply is being written: the clicks it causes send nothing
    bool Connected = false;
    bool ReplyReceived = false;   // a reply came since the last time-out tick
    bool MonitorOn = false;   // the monitor switch: the log takes the traffic
};

class TLinkHost {
public:
    virtual ~TLinkHost() = default;
    // A line for the monitor log; called only while the monitor is on.
    virtual void AddLogLine(const QString& text) = 0;
    // A command could not be sent: the link is given up.
    virtual void SendFailed() = 0;
    // A time-out tick has run or the link's health changed; the caption and
    // the link indicator may have something new to say.
    virtual void TickDone() = 0;
};

// The link as the user is told of it. Silence is a verdict of the time-out
// tick, so a link that has just opened counts as answering until a tick finds
// no reply, and a reply ends a silence at once.
enum class TLinkHealth {
    CannotConnect,   // the port is not open since the last connect attempt
    NotResponding,   // open, but the last tick saw no reply
    Answering,
};

// Edit mode and the part editors as the engine sees them: in edit mode a
// part's click or step sends nothing, and a click selects the part for the
// editor that is showing.
class TPartEditorRoute : public TEditModeView {
public:
    virtual bool Showing() = 0;
    virtual void Show(int number) = 0;
};
