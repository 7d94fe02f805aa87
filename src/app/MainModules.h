#pragma once
// The main window's side of the lifecycle's interfaces: every step goes to
// the module that supplies it today, and every flag to where it is kept
// today. The one place to change when a module or a flag finds a new owner.
#include "MainHooks.h"
#include "MainLifecycle.h"
#include "MainState.h"

class TMainModules : public TShellParts, public TLinkControl, public TLinkSession, public TShellPeer {
public:
    TMainModules(TMainState& state, TMainHooks& hooks);
    TMainModules(const TMainModules&) = delete;
    TMainModules& operator=(const TMainModules&) = delete;

    TShellModules Modules() { return {*this, *this, *this, *this}; }

    // The parts side.
    void CreateAllParts() override;
    void LoadDialParts(const QString& file) override;
    bool SaveDialParts(const QString& file) override;
    void LoadPartsFile(const QString& file) override;
    bool SavePartsFile(const QString& file) override;
    void PlaceDialStepButtons(int mouseInversion) override;
    void LayoutDial(int dialNumber) override;
    void ResetEditMode() override;
    bool DesignChanged() const override;
    void ClearDesignChanged() override;

    // The rig link.
    void PausePeriodic() override;
    void ResumePeriodic() override;
    void SendStartupCommands() override;
    void DialCommand(int dialNumber) override;
    bool PortOpen() override;
    bool SendString(const QString& text) override;
    void SetRepliesSuppressed(bool suppressed) override;
    bool RepliesSuppressed() const override;
    bool MonitorOn() const override;
    void AddLogLine(const QString& text) override;
    void Connect() override;
    void Disconnect() override;
    void SetTimeOutTimer(bool enabled, int intervalMs) override;
    void SetSerialSilent(bool silent) override;
    bool LoadSendTable(const QString& file) override;
    bool LoadReceiveTable(const QString& file) override;
    void ExecuteMonitorSwitch() override;
    void ResetConnection() override;

    // The peer.
    bool LookupPeer() override;
    bool PeerPresent() const override;
    void SendToPeer(const QString& text) override;

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
};
