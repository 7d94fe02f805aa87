#include "Link.h"

#include "CommandText.h"
#include "PartsCommaText.h"
#include "ResourceStr.h"

TLink::TLink(TMainState& state, TLinkFlags& flags, TLinkOwner& owner, TLinkPort& port, const TClock& clock,
             TLinkTimings timings)
    : m_state(state), m_flags(flags), m_owner(owner), m_port(port), m_clock(clock), m_timings(timings)
{
    m_timeOut.Interval = m_timings.DesignedTickMs;
    m_checks.SendDisable = true;
}

void TLink::Log(const QString& text)
{
    if (m_flags.MonitorOn)
        m_owner.AddLogLine(text);
}

void TLink::Notify() { m_owner.LinkStateChanged(); }

void TLink::SetHealth(TLinkHealth health)
{
    if (health == m_health)
        return;
    m_health = health;
    m_owner.TickDone();
}

void TLink::SetDisconnected(bool disconnected)
{
    if (disconnected == m_disconnected)
        return;
    m_disconnected = disconnected;
    m_owner.TickDone();
}

void TLink::ReplySeen()
{
    if (m_flags.Connected && m_flags.ReplyReceived)
        SetHealth(TLinkHealth::Answering);
}

void TLink::Start(TTimer& t, int interval)
{
    t.Interval = interval;
    t.Enabled = true;
    t.Due = m_clock.NowMs() + interval;
}

void TLink::TrcvConnectAction()
{
    m_port.ClosePort();
    m_flags.Connected = false;
    m_flags.ReplyReceived = false;
    m_checks.Connect = false;
    m_checks.DisConnect = true;
    SetHealth(TLinkHealth::CannotConnect);
    SetDisconnected(false);
    // The port gets time to settle; the GUI keeps running meanwhile.
    StartOpenStep(TOpenStep::ConnectOpen, m_timings.SettleMs);
    Notify();
}

void TLink::ReopenPort()
{
    StartOpenStep(TOpenStep::ReopenOpen, m_timings.ReopenWaitMs);
    Notify();
}

// Every wait of an open is a deadline of the settle timer, so no handler
// waits; a step whose wait is zero runs at once.
void TLink::StartOpenStep(TOpenStep step, int waitMs)
{
    m_openStep = step;
    if (waitMs <= 0) {
        m_settle.Enabled = false;
        OpenStepDue();
        return;
    }
    Start(m_settle, waitMs);
}

void TLink::OpenStepDue()
{
    m_settle.Enabled = false;
    switch (m_openStep) {
    case TOpenStep::ConnectOpen: OpenDevice(true); break;
    case TOpenStep::ReopenOpen: OpenDevice(false); break;
    case TOpenStep::ConnectSettled: ConnectSettled(); break;
    case TOpenStep::ReopenSettled: m_port.SettlePort(); break;
    }
    Notify();
}

void TLink::OpenDevice(bool connecting)
{
    if (m_port.OpenDevice())
        StartOpenStep(connecting ? TOpenStep::ConnectSettled : TOpenStep::ReopenSettled, m_timings.OpenSettleMs);
}

void TLink::ConnectSettled()
{
    if (m_port.SettlePort()) {
        m_flags.Connected = true;
        SetHealth(TLinkHealth::Answering);
        SendStartupCommands();
        SendEnableAction();
        m_checks.Connect = true;
        m_checks.DisConnect = false;
        Log(ResourceStr::LogConnected());
    }
}

void TLink::TrcvDisConnectAction()
{
    SendDisableAction();
    m_settle.Enabled = false;   // a connect still waiting to open gives up
    m_port.ClosePort();
    // A radio group entry shows the choice made.
    m_checks.Connect = false;
    m_checks.DisConnect = true;
    SetDisconnected(true);
    Log(ResourceStr::LogDisconnected());
    Notify();
}

void TLink::SendEnableAction()
{
    m_checks.SendEnable = true;
    m_checks.SendDisable = false;
    if (!m_state.PeriodicList.isEmpty()) {
        StartPeriodic();
        Log(ResourceStr::LogPeriodicStarted());
    }
    Notify();
}

void TLink::StartPeriodic()
{
    if (m_checks.SendEnable && m_periodicHolds == 0 && !m_state.PeriodicList.isEmpty())
        Start(m_sked, m_state.Period);
}

void TLink::HoldPeriodic()
{
    if (m_periodicHolds++ > 0)
        return;
    m_sked.Enabled = false;
    Notify();
}

void TLink::ReleasePeriodic()
{
    if (m_periodicHolds == 0 || --m_periodicHolds > 0)
        return;
    // A full period from now, as the switch starts it.
    StartPeriodic();
    Notify();
}

void TLink::SendDisableAction()
{
    m_checks.SendEnable = false;
    m_checks.SendDisable = true;
    m_sked.Enabled = false;
    Log(ResourceStr::LogPeriodicStopped());
    Notify();
}

void TLink::SendStartupCommands()
{
    if (!m_port.PortOpen() || m_state.StartupList.isEmpty())
        return;
    const QString text = BuildPartsCommaText(m_state.StartupList);
    RunList(text, TCommandList::Startup);
    Log(ResourceStr::LogStartupCommands());
    Log(text);
}

void TLink::RunList(const QString& text, TCommandList list) { m_owner.ExecuteList(text, list); }

void TLink::SetTimeOutTimer(bool enabled)
{
    Start(m_timeOut, m_timings.TickMs);
    m_timeOut.Enabled = enabled;
    Notify();
}

void TLink::DeviceLost()
{
    m_settle.Enabled = false;
    m_port.ClosePort();
    m_flags.Connected = false;
    SetHealth(TLinkHealth::CannotConnect);
    Notify();
}

void TLink::SKEDTimerTimer()
{
    m_sked.Enabled = false;
    ++m_periodicCycles;
    RunList(BuildPartsCommaText(m_state.PeriodicList), TCommandList::Periodic);
    // The next period runs from the end of this cycle (a list item's send may
    // have taken a hold or turned the switch off).
    StartPeriodic();
}

void TLink::TimeOutTimerTimer()
{
    ++m_timeOutTicks;
    // The tick runs from the event loop, so whatever was pending has run.
    // In edit mode replies are dropped and polling is paused on purpose.
    const bool quiet = m_editMode && m_editMode->EditModeActive();
    if (quiet) {
        // No verdict and no restart.
    } else if (m_settle.Enabled) {
        // An open is on its way (its steps are deadlines): starting it again
        // would never let an open that takes longer than a tick finish, and
        // a port not open yet has had no chance to answer.
        if (!m_flags.Connected)
            SetHealth(TLinkHealth::CannotConnect);
    } else if (!m_flags.Connected) {
        SetHealth(TLinkHealth::CannotConnect);
        TrcvConnectAction();
    } else if (!m_flags.ReplyReceived) {
        SetHealth(TLinkHealth::NotResponding);
        SendStartupCommands();
        SendEnableAction();
    } else {
        SetHealth(TLinkHealth::Answering);
    }
    m_owner.TickDone();
    // The first period after edit mode is not judged: it may be cut short.
    m_flags.ReplyReceived = quiet;
    Start(m_timeOut, m_timings.TickMs);
}

bool TLink::Running(const TTimer& t) { return t.Enabled && t.Interval > 0; }

std::optional<long long> TLink::NextDue() const
{
    std::optional<long long> next;
    for (const TTimer* t : {&m_settle, &m_sked, &m_timeOut}) {
        if (Running(*t) && (!next || t->Due < *next))
            next = t->Due;
    }
    return next;
}

void TLink::RunDue()
{
    const long long now = m_clock.NowMs();
    struct TSlot {
        const TTimer* Timer;
        void (TLink::*Fire)();
        bool Done;
    };
    TSlot timers[] = {{&m_settle, &TLink::OpenStepDue, false},
                      {&m_sked, &TLink::SKEDTimerTimer, false},
                      {&m_timeOut, &TLink::TimeOutTimerTimer, false}};
    for (;;) {
        TSlot* pick = nullptr;
        for (TSlot& s : timers) {
            if (!s.Done && Running(*s.Timer) && s.Timer->Due <= now && (!pick || s.Timer->Due < pick->Timer->Due))
                pick = &s;
        }
        if (!pick)
            break;
        pick->Done = true;
        (this->*pick->Fire)();
    }
    Notify();
}
