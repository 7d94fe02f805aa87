/*
 * Adapts the hook table and the shared state to TLinkControl: operations go through Call or
 * CallOr, while the reply and monitor flags are read from the state directly.
 */
#pragma once
// The rig link as the hooks and the shared flags offer it, for the modules
// that take a TLinkControl.
#include "LinkControl.h"
#include "MainHooks.h"
#include "MainState.h"

class THookLinkControl final : public TLinkControl {
public:
    THookLinkControl(TMainState& state, TMainHooks& hooks) : m_state(state), m_hooks(hooks) {}

    void PausePeriodic() override { Call(m_hooks.PausePeriodic); }
    void ResumePeriodic() override { Call(m_hooks.ResumePeriodic); }
    void SendStartupCommands() override { Call(m_hooks.SendStartupCommands); }
    void DialCommand(int dialNumber) override { Call(m_hooks.DialCommand, dialNumber); }
    // An empty hook reads as a closed port, and in SendString as a failed send.
    bool PortOpen() override { return CallOr(m_hooks.PortOpen, false); }
    bool SendString(const QString& text) override { return CallOr(m_hooks.SendString, false, text); }
    void SetRepliesSuppressed(bool suppressed) override { m_state.ReplySuppressed = suppressed; }
    bool RepliesSuppressed() const override { return m_state.ReplySuppressed; }
    bool MonitorOn() const override { return m_state.MonitorOn; }
    void AddLogLine(const QString& text) override { Call(m_hooks.AddLogLine, text); }

private:
    // Held by reference, so both must outlive this object; a hook filled later works from the next
    // call.
    TMainState& m_state;
    TMainHooks& m_hooks;
};
