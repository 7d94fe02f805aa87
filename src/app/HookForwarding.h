#pragma once
// The typed parts and controls on the hooks that the command module and the
// peer link still fill: the rig link as a TLinkControl, a part's click and a
// display's step, a dial's frequency for the peer. Goes once the link and the
// peer are objects of their own.
#include "Dial.h"
#include "DialMath.h"
#include "LinkControl.h"
#include "MainHooks.h"
#include "MainState.h"
#include "PartRegistry.h"

class THookLinkControl : public TLinkControl {
public:
    THookLinkControl(TMainState& state, TMainHooks& hooks) : m_state(state), m_hooks(hooks) {}
    void PausePeriodic() override { Call(m_hooks.PausePeriodic); }
    void ResumePeriodic() override { Call(m_hooks.ResumePeriodic); }
    void SendStartupCommands() override { Call(m_hooks.SendStartupCommands); }
    void DialCommand(int dialNumber) override { Call(m_hooks.DialCommand, dialNumber); }
    bool PortOpen() override { return CallOr(m_hooks.PortOpen, false); }
    bool SendString(const QString& text) override { return CallOr(m_hooks.SendString, false, text); }
    void SetRepliesSuppressed(bool suppressed) override { m_state.ReplySuppressed = suppressed; }
    bool RepliesSuppressed() const override { return m_state.ReplySuppressed; }
    bool MonitorOn() const override { return m_state.MonitorOn; }
    void AddLogLine(const QString& text) override { Call(m_hooks.AddLogLine, text); }

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
};

inline void ForwardPartEventsToHooks(TPartRegistry& registry, TMainHooks& hooks)
{
    QObject::connect(&registry, &TPartRegistry::PartClicked, &registry,
                     [&hooks](QWidget* sender) { Call(hooks.ComponentClick, sender); });
    QObject::connect(&registry, &TPartRegistry::DisplayChanged, &registry,
                     [&hooks](QWidget* sender) { Call(hooks.EditorOnChange, sender); });
}

// Every frequency change looks the peer up; one below the peer's limit is
// offered to it.
inline void OfferFrequencyToPeer(TMainState& state, TMainHooks& hooks, long long hz)
{
    state.PeerPresent = CallOr(hooks.LookupPeer, false);
    if (state.PeerPresent && hz < DialMath::PeerFrequencyLimitHz)
        Call(hooks.DialFrequencyChanged, hz);
}

inline void ForwardDialToPeerHooks(TDial& dial, TMainState& state, TMainHooks& hooks)
{
    QObject::connect(&dial, &TDial::FrequencyChanged, &dial,
                     [&state, &hooks](long long hz) { OfferFrequencyToPeer(state, hooks, hz); });
}
