#include "MainModules.h"

// A module that is not there yet (or no more) does nothing; a save then
// counts as done, so the exit is not held up by what cannot be saved.

TMainModules::TMainModules(TMainState& state, TMainHooks& hooks) : m_state(state), m_hooks(hooks) {}

void TMainModules::CreateAllParts() { Call(m_hooks.CreateAllParts); }

void TMainModules::LoadDialParts(const QString& file) { Call(m_hooks.LoadDialParts, file); }

bool TMainModules::SaveDialParts(const QString& file) { return CallOr(m_hooks.SaveDialParts, true, file); }

void TMainModules::LoadPartsFile(const QString& file) { Call(m_hooks.LoadPartsFile, file); }

bool TMainModules::SavePartsFile(const QString& file) { return CallOr(m_hooks.SavePartsFile, true, file); }

void TMainModules::PlaceDialStepButtons(int mouseInversion) { Call(m_hooks.PlaceDialStepButtons, mouseInversion); }

void TMainModules::LayoutDial(int dialNumber) { Call(m_hooks.LayoutDial, dialNumber); }

void TMainModules::ResetEditMode()
{
    m_state.PanelEditMode = false;
    m_state.CurrentPart = -1;
}

bool TMainModules::DesignChanged() const { return m_state.DesignChanged; }

void TMainModules::ClearDesignChanged() { m_state.DesignChanged = false; }

void TMainModules::PausePeriodic() { Call(m_hooks.SendDisableAction); }

void TMainModules::ResumePeriodic() { Call(m_hooks.SendEnableAction); }

void TMainModules::SendStartupCommands() { Call(m_hooks.SendStartupCommands); }

void TMainModules::DialCommand(int dialNumber) { Call(m_hooks.DialCommand, dialNumber); }

bool TMainModules::PortOpen() { return CallOr(m_hooks.PortOpen, false); }

bool TMainModules::SendString(const QString& text) { return CallOr(m_hooks.SendString, false, text); }

void TMainModules::SetRepliesSuppressed(bool suppressed) { m_state.ReplySuppressed = suppressed; }

bool TMainModules::RepliesSuppressed() const { return m_state.ReplySuppressed; }

bool TMainModules::MonitorOn() const { return m_state.MonitorOn; }

void TMainModules::AddLogLine(const QString& text) { Call(m_hooks.AddLogLine, text); }

void TMainModules::Connect() { Call(m_hooks.TrcvConnectAction); }

void TMainModules::Disconnect() { Call(m_hooks.TrcvDisConnectAction); }

void TMainModules::SetTimeOutTimer(bool enabled, int intervalMs) { Call(m_hooks.SetTimeOutTimer, enabled, intervalMs); }

void TMainModules::SetSerialSilent(bool silent) { Call(m_hooks.SetSerialSilent, silent); }

bool TMainModules::LoadSendTable(const QString& file) { return CallOr(m_hooks.LoadSendTable, false, file); }

bool TMainModules::LoadReceiveTable(const QString& file) { return CallOr(m_hooks.LoadReceiveTable, false, file); }

void TMainModules::ExecuteMonitorSwitch() { Call(m_hooks.DebugSwAction); }

void TMainModules::ResetConnection()
{
    m_state.ApplyingReply = false;
    m_state.Connected = false;
    m_state.ReplyReceived = false;
}

bool TMainModules::LookupPeer()
{
    m_state.PeerPresent = CallOr(m_hooks.LookupPeer, false);
    return m_state.PeerPresent;
}

bool TMainModules::PeerPresent() const { return m_state.PeerPresent; }

void TMainModules::SendToPeer(const QString& text) { Call(m_hooks.SendToPeer, text); }
