/*
 * Creates the secondary windows in a fixed sequence and hands them out by TFormId as plain QWidget
 * pointers, so callers need not know the concrete classes. The struct owns them through
 * unique_ptr, except for the log, whose pointer is set from outside.
 */
#include "MainForms.h"

#include "BasicProperty.h"
#include "DialEdit.h"
#include "DspEditForm.h"
#include "HelpForm.h"
#include "MemoryForm.h"
#include "MeterEdit.h"
#include "PartsEdit.h"
#include "PartsList.h"
#include "ReceiveCmd.h"
#include "RigLink.h"
#include "SKEDSend.h"
#include "SendCmd.h"

TMainForms::TMainForms(TMainState& state, TRigLink& link, QWidget* owner)
{
    const QString& settingsFile = state.SettingsFileName;
    DialEditForm = std::make_unique<TDialEditForm>(settingsFile, owner);
    DspEditForm = std::make_unique<TDspEditForm>(settingsFile, owner);
    MeterEditForm = std::make_unique<TMeterEditForm>(settingsFile, owner);
    PartsEditForm = std::make_unique<TPartsEditForm>(settingsFile, owner);
    PartsListForm = std::make_unique<TPartsListForm>(settingsFile, owner);
    ReceiveCmdForm = std::make_unique<TReceiveCmdForm>(state, owner);
    SendCmdForm = std::make_unique<TSendCmdForm>(state, &link, owner);
    SKEDSendForm = std::make_unique<TSKEDSendForm>(state, owner);
    BasicPropertyForm = std::make_unique<TBasicPropertyForm>(state, owner);
    // A second step after construction, because the serial frame is built from the rig link, which
    // the constructor above is not given.
    BasicPropertyForm->CreateSerialFrame(link);
    MemoryForm = std::make_unique<TMemoryForm>(settingsFile, MemoryFileName(state.HomeFolder), owner);
    HelpForm = std::make_unique<THelpForm>(settingsFile, owner);
}

// Defined here, where the form classes are complete: the header only declares them, and unique_ptr
// cannot delete an incomplete type.
TMainForms::~TMainForms() = default;

QWidget* TMainForms::Form(TFormId id) const
{
    switch (id) {
    case TFormId::DialEdit: return DialEditForm.get();
    case TFormId::DspEdit: return DspEditForm.get();
    // Null until the log has been handed over, so callers must test the result.
    case TFormId::Log: return LogForm;
    case TFormId::MeterEdit: return MeterEditForm.get();
    case TFormId::PartsEdit: return PartsEditForm.get();
    case TFormId::PartsList: return PartsListForm.get();
    case TFormId::ReceiveCmd: return ReceiveCmdForm.get();
    case TFormId::SendCmd: return SendCmdForm.get();
    case TFormId::SKEDSend: return SKEDSendForm.get();
    case TFormId::BasicProperty: return BasicPropertyForm.get();
    case TFormId::Memory: return MemoryForm.get();
    case TFormId::Help: return HelpForm.get();
    }
    return nullptr;
}
