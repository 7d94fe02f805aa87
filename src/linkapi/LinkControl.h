#pragma once
// What the panel's windows and modules ask of the rig link. The link
// implements it; tests use a recording fake (tests/support/FakeLinkControl.h).
#include <QString>

#include <utility>

class TLinkControl {
public:
    virtual ~TLinkControl() = default;
    // One more holder pauses periodic sending, one lets go: sending waits
    // while any holds it (edit mode, a tuning step, a dial's or the peer's
    // command), whatever the menu's switch says. Holders take a TLinkHold.
    virtual void PausePeriodic() = 0;
    virtual void ResumePeriodic() = 0;
    virtual void SendStartupCommands() = 0;
    // The command a dial sends after a tuning step; callers send it with
    // SendDialCommand, which pauses periodic sending around it.
    virtual void DialCommand(int dialNumber) = 0;
    virtual bool PortOpen() = 0;
    virtual bool SendString(const QString& text) = 0;
    // The same for replies: true takes one hold, false gives one back; while
    // any is held (tuning, edit mode) replies are not written into the parts.
    virtual void SetRepliesSuppressed(bool suppressed) = 0;
    virtual bool RepliesSuppressed() const = 0;
    // The monitor log; callers add a line only while the monitor is on.
    virtual bool MonitorOn() const = 0;
    virtual void AddLogLine(const QString& text) = 0;
};

// One holder's hold on the link, given back when it goes (or on Release).
// Holds nest: the link is quiet while any is held, so one holder letting go
// never ends another's quiet.
class TLinkHold {
public:
    enum class TKind {
        Periodic,   // periodic sending waits
        PeriodicAndReplies,   // and replies are not written into the parts
    };
    TLinkHold() = default;
    TLinkHold(TLinkControl& link, TKind kind) : m_link(&link), m_kind(kind)
    {
        if (m_kind == TKind::PeriodicAndReplies)
            m_link->SetRepliesSuppressed(true);
        m_link->PausePeriodic();
    }
    TLinkHold(TLinkHold&& other) noexcept : m_link(other.m_link), m_kind(other.m_kind) { other.m_link = nullptr; }
    TLinkHold& operator=(TLinkHold&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_link = other.m_link;
            m_kind = other.m_kind;
            other.m_link = nullptr;
        }
        return *this;
    }
    TLinkHold(const TLinkHold&) = delete;
    TLinkHold& operator=(const TLinkHold&) = delete;
    ~TLinkHold() { Release(); }

    bool Held() const { return m_link != nullptr; }
    void Release()
    {
        TLinkControl* link = std::exchange(m_link, nullptr);
        if (!link)
            return;
        if (m_kind == TKind::PeriodicAndReplies)
            link->SetRepliesSuppressed(false);
        link->ResumePeriodic();
    }

private:
    TLinkControl* m_link = nullptr;
    TKind m_kind = TKind::Periodic;
};

// A dial's command as every tuning path sends it: periodic sending held
// around it and let go on every way out, also when the command fails.
inline void SendDialCommand(TLinkControl& link, int dialNumber)
{
    const TLinkHold hold(link, TLinkHold::TKind::Periodic);
    link.DialCommand(dialNumber);
}
