#pragma once
// The windows beside the main window, each a single instance that lives
// from start to exit and is shown and hidden on demand. The monitor log
// belongs to the command module, which hands it over here.
#include "MainLifecycle.h"
#include "MainState.h"

#include <QString>

#include <memory>

class QWidget;
class TDialEditForm;
class TDspEditForm;
class TMeterEditForm;
class TPartsEditForm;
class TPartsListForm;
class TReceiveCmdForm;
class TSendCmdForm;
class TSKEDSendForm;
class TBasicPropertyForm;
class TMemoryForm;
class THelpForm;
class TRigLink;

struct TMainForms {
    // Creates them in the program's start order (the log's place in it is
    // taken by the command module); settingsFile is already set.
    // The editors work on the main window's state; the basic settings dialog
    // and the send editor on the rig link.
    TMainForms(TMainState& state, TRigLink& link, QWidget* owner);
    ~TMainForms();

    QWidget* Form(TFormId id) const;

    std::unique_ptr<TDialEditForm> DialEditForm;
    std::unique_ptr<TDspEditForm> DspEditForm;
    QWidget* LogForm = nullptr;   // not owned
    std::unique_ptr<TMeterEditForm> MeterEditForm;
    std::unique_ptr<TPartsEditForm> PartsEditForm;
    std::unique_ptr<TPartsListForm> PartsListForm;
    std::unique_ptr<TReceiveCmdForm> ReceiveCmdForm;
    std::unique_ptr<TSendCmdForm> SendCmdForm;
    std::unique_ptr<TSKEDSendForm> SKEDSendForm;
    std::unique_ptr<TBasicPropertyForm> BasicPropertyForm;
    // Beside the editors: the memory channels and Help.
    std::unique_ptr<TMemoryForm> MemoryForm;
    std::unique_ptr<THelpForm> HelpForm;
};
