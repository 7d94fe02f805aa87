/*
 * Forwards the calls the lifecycle makes through its interfaces to the parts registry, the part
 * controls, the parts file, the rig link and the peer link. Modules hands the lifecycle this one
 * object in three roles, with the rig link beside it. It stores no results: answers such as
 * Connected or DesignChanged are asked of the owning module at the moment of the call. Edit mode
 * is the one module that may be missing, so calls about it check for that first.
 */
#include "MainModules.h"

#include "PanelEditMode.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PartsFile.h"
#include "PeerLink.h"
#include "RigLink.h"

#include <QAction>

// Keeps references only, so the modules and the menu action must outlive this object.
TMainModules::TMainModules(TPartRegistry& parts, TPartKindControls& kinds, TPartsFile& partsFile, TRigLink& link,
                           QAction& monitorSwitch, TPeerLink& peer)
    : m_parts(parts), m_kinds(kinds), m_partsFile(partsFile), m_link(link), m_monitorSwitch(monitorSwitch), m_peer(peer)
{
}

// The pointer is a QPointer: if the edit mode is deleted it reads as null, and edit mode counts as
// off again.
void TMainModules::SetEditMode(TPanelEditMode* editMode) { m_editMode = editMode; }

// The places are positional: the rig link stands second, and this object fills the other three.
TShellModules TMainModules::Modules() { return {*this, m_link, *this, *this}; }

void TMainModules::CreateAllParts() { m_parts.CreateAllParts(); }

void TMainModules::LoadDialParts(const QString& file) { m_partsFile.LoadDialParts(file); }

bool TMainModules::SaveDialParts(const QString& file) { return m_partsFile.SaveDialParts(file); }

void TMainModules::LoadPartsFile(const QString& file) { m_partsFile.LoadPartsFile(file); }

bool TMainModules::SavePartsFile(const QString& file) { return m_partsFile.SavePartsFile(file); }

void TMainModules::PlaceDialStepButtons(int mouseInversion) { m_kinds.PlaceDialStepButtons(mouseInversion); }

void TMainModules::LayoutDial(int dialNumber) { m_kinds.LayoutDial(dialNumber); }

void TMainModules::ResetEditMode()
{
    if (m_editMode)
        m_editMode->Reset();
}

// With no edit mode set the answer is false, not an error.
bool TMainModules::EditModeActive() const { return m_editMode && m_editMode->Active(); }

bool TMainModules::DesignChanged() const { return m_partsFile.DesignChanged(); }

void TMainModules::ClearDesignChanged() { m_partsFile.ClearDesignChanged(); }

void TMainModules::Connect() { m_link.TrcvConnectAction(); }

void TMainModules::Disconnect() { m_link.TrcvDisConnectAction(); }

void TMainModules::SetTimeOutTimer(bool enabled) { m_link.SetTimeOutTimer(enabled); }

void TMainModules::SendEnableAction() { m_link.SendEnableAction(); }

void TMainModules::SendDisableAction() { m_link.SendDisableAction(); }

void TMainModules::SetSerialSilent(bool silent) { m_link.SetSilent(silent); }

bool TMainModules::LoadSendTable(const QString& file) { return m_link.LoadSendTable(file); }

bool TMainModules::LoadReceiveTable(const QString& file) { return m_link.LoadReceiveTable(file); }

// Through the menu entry, so its check mark follows.
void TMainModules::ExecuteMonitorSwitch() { m_monitorSwitch.trigger(); }

void TMainModules::ResetConnection() { m_link.ResetConnection(); }

// A link in the NotResponding state still counts as connected here.
bool TMainModules::Connected() const { return m_link.Health() != TLinkHealth::CannotConnect; }

bool TMainModules::ReplyReceived() const { return m_link.Health() != TLinkHealth::NotResponding; }

bool TMainModules::LookupPeer() { return m_peer.LookupPeer(); }

bool TMainModules::PeerPresent() const { return m_peer.PeerPresent(); }

void TMainModules::SendToPeer(const QString& text) { m_peer.SendToPeer(text); }
