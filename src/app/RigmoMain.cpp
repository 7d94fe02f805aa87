#include "RigmoMain.h"

#include "BasicProperty.h"
#include "CommandModule.h"
#include "HookForwarding.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MainWindowOps.h"
#include "PanelEditMode.h"
#include "PartEditorDispatch.h"
#include "PartEditorHost.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "PeerLink.h"
#include "ReceiveCmd.h"
#include "RegistryPartAccess.h"
#include "ResourceStr.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "SKEDSend.h"
#include "ScopeGuard.h"
#include "SendCmd.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>

namespace {
class TRegistryRigctlParts final : public TRigctlParts {
public:
    explicit TRegistryRigctlParts(TPartRegistry& registry) : m_registry(registry) {}
    QWidget* FindPartByNumber(int number) override { return m_registry.FindPartByNumber(number); }
    QString FormatPartValue(int number, int digits) override { return m_registry.FormatPartValue(number, digits); }

private:
    TPartRegistry& m_registry;
};
}   // namespace

// The engine's clicks in edit mode go to the part editors, once they exist.
class TRigmoMainForm::TEditorRoute : public TPartEditorRoute {
public:
    TPartEditorDispatch* Dispatch = nullptr;
    bool Showing() override { return Dispatch && Dispatch->PartEditorShowing(); }
    void Show(int number) override
    {
        if (Dispatch)
            Dispatch->ShowPartEditor(number);
    }
};

TRigmoMainForm::TRigmoMainForm(const QString& homeFolder, const QString& programName, QWidget* parent,
                               std::unique_ptr<TSerialDevice> device)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RigmoMainForm"));
    setWindowTitle(ResourceStr::MainCaption());
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    setFixedSize(634, 397);
    setContextMenuPolicy(Qt::CustomContextMenu);

    m_state.HomeFolder = homeFolder.endsWith(u'/') ? homeFolder : homeFolder + u'/';
    // Set early: modules read their own keys when they are created.
    m_state.SettingsFileName = TMainLifecycle::SettingsFileFor(m_state.HomeFolder, programName);
    m_menu = std::make_unique<TMainMenu>(this);
    m_ops = std::make_unique<TMainWindowOps>(*this);
    m_lifecycle = std::make_unique<TMainLifecycle>(m_state, *m_ops, m_modules.Modules(), programName);
    // Kept for the modules that still report a change through their hooks.
    m_hooks.UpdateCaption = [this] { UpdateCaption(); };
    WireActions();

    // The modules and their wiring exist before the lifecycle calls into them.
    m_parts = std::make_unique<TPartRegistry>(this);
    m_registryPartAccess = std::make_unique<TRegistryPartAccess>(*m_parts);
    m_editorRoute = std::make_unique<TEditorRoute>();
    m_link = std::make_unique<TRigLink>(m_state, *m_registryPartAccess, m_state.HomeFolder, m_editorRoute.get(),
                                        TSerialTimings{}, TLinkTimings{}, std::move(device));
    m_partKinds = std::make_unique<TPartKindControls>(this, *m_parts, m_state, *m_link);
    m_partsFile = std::make_unique<TPartsFileModule>(this, *m_parts, m_state, *m_link);
    m_partsFile->ConnectActions(m_menu->SavePartsAction, m_menu->SaveAsPartsAction, m_menu->LoadPartsAction);
    m_partsHost = std::make_unique<TPanelPartsHost>(*m_parts, m_partsFile->File());
    m_commands = std::make_unique<TCommandModule>(this, m_state, *m_link);
    WireLink();
    WireModules();
    AdoptModuleActions();
    m_peer = std::make_unique<TPeerLink>(*m_link, QDBusConnection::sessionBus());
    m_peer->Start();
    SupplyPeerHooks();
    m_rigctlParts = std::make_unique<TRegistryRigctlParts>(*m_parts);
    m_rigctl = std::make_unique<TRigctlModule>(this, m_state.SettingsFileName, *m_link, *m_rigctlParts);

    m_lifecycle->FormCreate();
    m_forms = std::make_unique<TMainForms>(m_state, *m_link, this);
    TBasicPropertyForm* basic = m_forms->BasicPropertyForm.get();
    connect(basic, &TBasicPropertyForm::PartsFileChosen, this,
            [this](const QString& file) { Call(m_hooks.LoadPartsFile, file); });
    connect(basic, &TBasicPropertyForm::SendTableChosen, m_link.get(), &TRigLink::LoadSendTable);
    connect(basic, &TBasicPropertyForm::ReceiveTableChosen, m_link.get(), &TRigLink::LoadReceiveTable);
    m_forms->LogForm = &m_commands->LogForm();
    m_ops->SetForms(m_forms.get());
    m_partEditors = std::make_unique<TPartEditorDispatch>(m_state, *m_partsHost);
    m_editorRoute->Dispatch = m_partEditors.get();
    m_partEditors->SetEditor(PartEditRules::TEditorKind::Button, m_forms->PartsEditForm.get());
    AttachPartEditors(*m_partEditors, m_forms->DialEditForm.get(), m_forms->DspEditForm.get(),
                      m_forms->MeterEditForm.get(), m_forms->PartsListForm.get(), m_menu->PartsListShowAction);
    m_editMode =
        std::make_unique<TPanelEditMode>(this, m_state, *m_link, *m_parts, m_partsFile->File(), *m_partEditors);
    connect(m_editMode.get(), &TPanelEditMode::CaptionOutdated, this, &TRigmoMainForm::UpdateCaption);
    const std::pair<QAction*, QWidget*> editors[] = {
        {m_menu->SendCmdEditAction, m_forms->SendCmdForm.get()},
        {m_menu->ReceiveCmdEditAction, m_forms->ReceiveCmdForm.get()},
        {m_menu->SetSKEDEditAction, m_forms->SKEDSendForm.get()},
        {m_menu->SetBasicPropertyAction, m_forms->BasicPropertyForm.get()},
    };
    for (const auto& [action, form] : editors)
        connect(action, &QAction::triggered, form, [form = form] {
            form->show();
            form->raise();
            form->activateWindow();
        });
}

TLinkControl& TRigmoMainForm::LinkControl() { return *m_link; }

TRigmoMainForm::~TRigmoMainForm()
{
    // The port closes before the windows go, as it always did.
    m_editorRoute->Dispatch = nullptr;
    m_link->ClosePort();
    // The link goes after the modules; until then the state keeps its flags as they are now.
    for (TOwnedFlag* f : {&m_state.MonitorOn, &m_state.ReplySuppressed, &m_state.ApplyingReply, &m_state.Connected,
                          &m_state.ReplyReceived})
        f->Unbind();

    // The hooks filled in WireModules must not outlive what they call.
    m_hooks.CreateAllParts = nullptr;
    m_hooks.FindPartByNumber = nullptr;
    m_hooks.FormatPartValue = nullptr;
    m_hooks.LayoutDial = nullptr;
    m_hooks.PlaceDialStepButtons = nullptr;
    m_hooks.LoadPartsFile = nullptr;
    m_hooks.SavePartsFile = nullptr;
    m_hooks.LoadDialParts = nullptr;
    m_hooks.SaveDialParts = nullptr;
    m_hooks.ShowPartEditor = nullptr;
    m_hooks.PartEditorShowing = nullptr;
}

void TRigmoMainForm::WireLink()
{
    TRigLink& link = *m_link;
    TLinkFlags& flags = link.Flags();
    // Until the code that reads these through the main window's state asks the link.
    m_state.MonitorOn.Bind(&flags.MonitorOn);
    m_state.ReplySuppressed.Bind(&flags.ReplySuppressed);
    m_state.ApplyingReply.Bind(&flags.ApplyingReply);
    m_state.Connected.Bind(&flags.Connected);
    m_state.ReplyReceived.Bind(&flags.ReplyReceived);
    connect(&link, &TRigLink::CaptionChanged, this, &TRigmoMainForm::UpdateCaption);

    // The hooks that code outside the link still calls, all filled here.
    TMainHooks& h = m_hooks;
    // A part's events carry the control that fired; its Tag is the part number.
    h.ComponentClick = [&link](QWidget* sender) {
        if (sender)
            link.ComponentClick(sender->property("Tag").toInt());
    };
    h.EditorOnChange = [&link](QWidget* sender) {
        if (sender)
            link.EditorOnChange(sender->property("Tag").toInt());
    };
    h.DialCommand = [&link](int n) { link.DialCommand(n); };
    h.PausePeriodic = [&link] { link.PausePeriodic(); };
    h.ResumePeriodic = [&link] { link.ResumePeriodic(); };
    h.TrcvConnectAction = [&link] { link.TrcvConnectAction(); };
    h.TrcvDisConnectAction = [&link] { link.TrcvDisConnectAction(); };
    h.SendEnableAction = [&link] { link.SendEnableAction(); };
    h.SendDisableAction = [&link] { link.SendDisableAction(); };
    h.SendStartupCommands = [&link] { link.SendStartupCommands(); };
    h.SetTimeOutTimer = [&link](bool enabled, int ms) { link.SetTimeOutTimer(enabled, ms); };
    h.SetSerialSilent = [&link](bool silent) { link.SetSilent(silent); };
    h.LoadSendTable = [&link](const QString& f) { return link.LoadSendTable(f); };
    h.LoadReceiveTable = [&link](const QString& f) { return link.LoadReceiveTable(f); };
    h.PortOpen = [&link] { return link.PortOpen(); };
    h.SendString = [&link](const QString& text) { return link.SendString(text); };
    h.AddLogLine = [&link](const QString& text) { link.AddLogLine(text); };
    h.DebugSwAction = [this] { m_commands->Actions().DebugSwAction->trigger(); };
}

// Who calls whom between the parts, the editors, the link and the shell. The
// hooks filled here are those that the lifecycle, the command engine and the
// rigctl panel still call.
void TRigmoMainForm::WireModules()
{
    ForwardPartEventsToHooks(*m_parts, m_hooks);
    connect(m_partKinds.get(), &TPartKindControls::DialFrequencyChanged, this,
            [this](long long hz) { OfferFrequencyToPeer(m_state, m_hooks, hz); });
    connect(m_partsFile.get(), &TPartsFileModule::DefinitionApplied, this, [this](int number) {
        if (m_editMode)
            m_editMode->PartDefinitionApplied(number);
    });

    TPartRegistry* parts = m_parts.get();
    TPartKindControls* kinds = m_partKinds.get();
    TPartsFile* file = &m_partsFile->File();
    m_hooks.CreateAllParts = [parts] { parts->CreateAllParts(); };
    m_hooks.FindPartByNumber = [parts](int n) { return parts->FindPartByNumber(n); };
    m_hooks.FormatPartValue = [parts](int n, int digits) { return parts->FormatPartValue(n, digits); };
    m_hooks.LayoutDial = [kinds](int n) { kinds->LayoutDial(n); };
    m_hooks.PlaceDialStepButtons = [kinds](int inversion) { kinds->PlaceDialStepButtons(inversion); };
    m_hooks.LoadPartsFile = [file](const QString& f) { file->LoadPartsFile(f); };
    m_hooks.SavePartsFile = [file](const QString& f) { return file->SavePartsFile(f); };
    m_hooks.LoadDialParts = [file](const QString& f) { file->LoadDialParts(f); };
    m_hooks.SaveDialParts = [file](const QString& f) { return file->SaveDialParts(f); };
    m_hooks.ShowPartEditor = [this](int n) {
        if (m_partEditors)
            m_partEditors->ShowPartEditor(n);
    };
    m_hooks.PartEditorShowing = [this] { return m_partEditors && m_partEditors->PartEditorShowing(); };
}

void TRigmoMainForm::AdoptModuleActions()
{
    TLinkActions& link = m_commands->Actions();
    const std::pair<QAction * TMainMenu::*, QAction*> own[] = {
        {&TMainMenu::TrcvConnectAction, link.TrcvConnectAction},
        {&TMainMenu::TrcvDisConnectAction, link.TrcvDisConnectAction},
        {&TMainMenu::SendEnableAction, link.SendEnableAction},
        {&TMainMenu::SendDisableAction, link.SendDisableAction},
        {&TMainMenu::DebugSwAction, link.DebugSwAction},
        {&TMainMenu::DebugDispAction, link.DebugDispAction},
    };
    for (const auto& [slot, action] : own)
        m_menu->Adopt(m_menu.get()->*slot, action);
}

// The lifecycle's look-up and messages at start and exit and the dials'
// frequency changes reach the peer link through these hooks.
void TRigmoMainForm::SupplyPeerHooks()
{
    const QPointer<TPeerLink> peer = m_peer.get();
    m_hooks.LookupPeer = [peer] { return peer && peer->LookupPeer(); };
    m_hooks.SendToPeer = [peer](const QString& text) {
        if (peer)
            peer->SendToPeer(text);
    };
    m_hooks.DialFrequencyChanged = [peer](long long hz) {
        if (peer)
            peer->DialFrequencyChanged(hz);
    };
}

void TRigmoMainForm::WireActions()
{
    TMainMenu& m = *m_menu;
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->PopupMenu1->popup(mapToGlobal(at)); });

    connect(m.ExitAction, &QAction::triggered, this, [this] { m_lifecycle->ExitActionExecute(); });
    connect(m.FormSizeEnable, &QAction::triggered, this,
            [this](bool checked) { m_lifecycle->FormSizeEnableExecute(checked); });
    connect(m.DefaultSizeAction, &QAction::triggered, this, [this] { m_lifecycle->DefaultSizeActionExecute(); });
}

void TRigmoMainForm::UpdateCaption() { m_lifecycle->UpdateCaption(); }

void TRigmoMainForm::RequestClose()
{
    if (m_closing)
        return;
    if (m_inFirstShow) {
        m_closeAfterShow = true;
        return;
    }
    close();
}

void TRigmoMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    {
        TFlagGuard guard(m_inFirstShow);
        m_lifecycle->FormShow();
    }
    if (m_closeAfterShow)
        QMetaObject::invokeMethod(this, &TRigmoMainForm::RequestClose, Qt::QueuedConnection);
}

void TRigmoMainForm::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (!m_lifecycle->FormClose()) {
        m_closing = false;
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}
