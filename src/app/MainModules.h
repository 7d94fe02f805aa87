#pragma once
// The main window's side of the lifecycle's interfaces: each step goes to the
// module that owns it. The lifecycle is given the rig link itself as its
// TLinkControl.
#include "MainLifecycle.h"

#include <QPointer>

class QAction;
class TPanelEditMode;
class TPartKindControls;
class TPartRegistry;
class TPartsFile;
class TPeerLink;
class TRigLink;

class TMainModules : public TShellParts, public TLinkSession, public TShellPeer {
public:
    // monitorSwitch: the monitor's menu entry, which the start executes.
    TMainModules(TPartRegistry& parts, TPartKindControls& kinds, TPartsFile& partsFile, TRigLink& link,
                 QAction& monitorSwitch, TPeerLink& peer);
    TMainModules(const TMainModules&) = delete;
    TMainModules& operator=(const TMainModules&) = delete;

    TShellModules Modules();

    // Edit mode comes after the start's first steps; until then it is off.
    void SetEditMode(TPanelEditMode* editMode);

    // The parts side.
    void CreateAllParts() override;
    void LoadDialParts(const QString& file) override;
    bool SaveDialParts(const QString& file) override;
    void LoadPartsFile(const QString& file) override;
    bool SavePartsFile(const QString& file) override;
    void PlaceDialStepButtons(int mouseInversion) override;
    void LayoutDial(int dialNumber) override;
    void ResetEditMode() override;
    bool EditModeActive() const override;
    bool DesignChanged() const override;
    void ClearDesignChanged() override;

    // The rig link's session.
    void Connect() override;
    void Disconnect() override;
    void SetTimeOutTimer(bool enabled) override;
    void SendEnableAction() override;
    void SendDisableAction() override;
    void SetSerialSilent(bool silent) override;
    bool LoadSendTable(const QString& file) override;
    bool LoadReceiveTable(const QString& file) override;
    void ExecuteMonitorSwitch() override;
    void ResetConnection() override;
    bool Connected() const override;
    bool ReplyReceived() const override;

    // The peer.
    bool LookupPeer() override;
    bool PeerPresent() const override;
    void SendToPeer(const QString& text) override;

private:
    TPartRegistry& m_parts;
    TPartKindControls& m_kinds;
    TPartsFile& m_partsFile;
    TRigLink& m_link;
    QAction& m_monitorSwitch;
    TPeerLink& m_peer;
    QPointer<TPanelEditMode> m_editMode;
};
