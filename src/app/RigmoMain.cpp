/*
 * Builds the main window, connects its modules and steers its showing and closing. The constructor
 * sets up the state, menu, parts registry and link first, then the modules that borrow them, runs
 * the lifecycle's FormCreate, and only then makes the forms, editors and edit mode. Modules made
 * early reach the later ones through the editor route, whose pointers are filled in once their
 * targets exist. Menu actions, part events and link signals are joined by Qt connections, many to
 * lambdas that look up members when they fire. Show and close events go on to the lifecycle under
 * flags that handle repeats.
 */
#include "RigmoMain.h"

#include "BandStackModule.h"
#include "BasicProperty.h"
#include "CommandModule.h"
#include "Dial.h"
#include "DialEdit.h"
#include "DialInput.h"
#include "DialMath.h"
#include "DspEditForm.h"
#include "HelpForm.h"
#include "LinkView.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MainWindowOps.h"
#include "MemoryForm.h"
#include "MessageBoxes.h"
#include "MeterEdit.h"
#include "MyutyFiles.h"
#include "PanelEditMode.h"
#include "PartEditorDispatch.h"
#include "PartEditorHost.h"
#include "PartEvents.h"
#include "PartKindControls.h"
#include "PartNumbers.h"
#include "PartRegistry.h"
#include "PartTipsView.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "PeerLink.h"
#include "ReceiveCmd.h"
#include "RegistryPartAccess.h"
#include "ResourceStr.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "RigctlSettingsBox.h"
#include "RigmoVersion.h"
#include "SKEDSend.h"
#include "ScopeGuard.h"
#include "SendCmd.h"
#include "ikButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace {
// Gives rigctl code a view of the panel: lookups go to the registry, commands to the link's
// engine. The peer dial, the rigctl module and the memory form's rig are all given the one
// instance, so it is made before them.
class TRegistryRigctlParts final : public TRigctlParts {
public:
    TRegistryRigctlParts(TPartRegistry& registry, TRigLink& link, const TEditModeView& editMode)
        : m_registry(registry), m_link(link), m_editMode(editMode)
    {
    }
    QWidget* FindPartByNumber(int number) override { return m_registry.FindPartByNumber(number); }
    QString FormatPartValue(int number, int digits) override { return m_registry.FormatPartValue(number, digits); }
    bool EditModeActive() override { return m_editMode.EditModeActive(); }
    void SendButtonCommand(int number, bool push) override { m_link.Engine().ButtonCommand(number, push); }
    void SendDisplayCommand(int number, int value) override { m_link.Engine().DisplayCommand(number, value); }
    bool DisplayHasCommand(int number) override { return m_link.Engine().DisplayHasCommand(number); }

private:
    TPartRegistry& m_registry;
    TRigLink& m_link;
    const TEditModeView& m_editMode;
};

// The peer tunes the main dial, with the limits the parts file gave it; on
// a CI-V or Hamlib panel through the dial's command and the mode buttons of
// the rigctld mapping, as the panel's own rigctld server does.
class TRegistryPeerDial final : public TPeerDial {
public:
    TRegistryPeerDial(TPartRegistry& registry, TRigLink& link, const TMainState& state, TRigctlParts& parts)
        : m_registry(registry), m_link(link), m_state(state), m_parts(parts),
          m_modeButtons(ReadRigctlSettings(state.SettingsFileName).ModeButtons)
    {
    }
    TPeerFrequencyRange FrequencyRange() override
    {
        // The dial keeps its limits in 10 Hz units; the peer's range is in Hz.
        TPeerFrequencyRange range{DialMath::DefaultMinFrequency * 10, DialMath::DefaultMaxFrequency * 10};
        // MinFrequency alone decides: without part 100, or without that property on it, the
        // defaults stand; otherwise both limits come from the dial. A limit of 180000 there gives
        // the peer 1800000 Hz.
        if (const QWidget* dial = m_registry.FindPartByNumber(100); dial && dial->property("MinFrequency").isValid())
            range = {dial->property("MinFrequency").toLongLong() * 10,
                     dial->property("MaxFrequency").toLongLong() * 10};
        return range;
    }
    // The protocol is read each time: the basic settings may change it.
    bool TakesPeerText() override { return !m_state.CivProtocol && !m_link.Hamlib(); }
    void TuneDial(long long hz) override
    {
        QWidget* dial = m_registry.FindPartByNumber(PartNumbers::FirstDial);
        // A panel without this dial, or with a part there that has no Frequency property, ignores
        // the peer's tuning and sends nothing.
        if (!dial || !dial->property("Frequency").isValid())
            return;
        // Set before sending, because SendDialCommand gets the dial's number and not the
        // frequency. hz goes in as it is, without the factor of 10 used for the limits.
        dial->setProperty("Frequency", QVariant::fromValue<qlonglong>(hz));
        SendDialCommand(m_link, PartNumbers::FirstDial);
    }
    bool PressMode(const std::string& token) override
    {
        // The result is false when nothing was pressed, either because the token has no mapped
        // button or because the panel has no button of that number.
        const std::optional<int> number = MappedModeButton(m_modeButtons, token);
        TikButton* button = number ? m_registry.Button(*number) : nullptr;
        if (!button)
            return false;
        PressForSet(m_parts, *number, *button, true);
        return true;
    }

private:
    TPartRegistry& m_registry;
    TRigLink& m_link;
    const TMainState& m_state;
    TRigctlParts& m_parts;
    // Read once in the constructor, so state.SettingsFileName must be set by then, and a mapping
    // changed later is not seen by this object.
    const std::vector<std::pair<std::string, int>> m_modeButtons;
};
}   // namespace

// Edit mode and the part editors come after the link and the tuning input
// that ask for them; until then edit mode is off and no editor is showing.
class TRigmoMainForm::TEditorRoute : public TPartEditorRoute {
public:
    // A plain pointer that the form clears in its destructor; EditMode is a QPointer and turns
    // null by itself when its object is deleted.
    TPartEditorDispatch* Dispatch = nullptr;
    QPointer<TPanelEditMode> EditMode;
    bool EditModeActive() const override { return EditMode && EditMode->Active(); }
    bool Showing() override { return Dispatch && Dispatch->PartEditorShowing(); }
    void Show(int number) override
    {
        if (Dispatch)
            Dispatch->ShowPartEditor(number);
    }
};

TRigmoMainForm::TRigmoMainForm(const QString& homeFolder, const QString& programName, QWidget* parent,
                               std::unique_ptr<TSerialDevice> device, const TPanelTimings& timings)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RigmoMainForm"));
    setWindowTitle(ResourceStr::MainCaption());
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    setFixedSize(634, 397);
    setContextMenuPolicy(Qt::CustomContextMenu);

    // The closing slash matters because file names are appended to HomeFolder directly:
    // /home/op/rig becomes /home/op/rig/ and then /home/op/rig/BandStack.ini.
    m_state.HomeFolder = homeFolder.endsWith(u'/') ? homeFolder : homeFolder + u'/';
    // Set early: modules read their own keys when they are created.
    m_state.SettingsFileName = TMainLifecycle::SettingsFileFor(m_state.HomeFolder, programName);
    m_menu = std::make_unique<TMainMenu>(this);
    m_ops = std::make_unique<TMainWindowOps>(*this);
    // The handlers use m_parts and m_lifecycle, which are still null here; they read these members
    // only when an action fires.
    WireActions();

    // The modules and their wiring exist before the lifecycle calls into them.
    m_parts = std::make_unique<TPartRegistry>(this);
    m_registryPartAccess = std::make_unique<TRegistryPartAccess>(*m_parts);
    m_editorRoute = std::make_unique<TEditorRoute>();
    // Ownership of device moves to the link here. The route is passed while it has neither
    // dispatcher nor edit mode, so until both are set it answers false.
    m_link = std::make_unique<TRigLink>(m_state, *m_registryPartAccess, m_state.HomeFolder, m_editorRoute.get(),
                                        timings.Serial, timings.Link, std::move(device));
    m_partKinds = std::make_unique<TPartKindControls>(this, *m_parts, m_state, *m_link, *m_editorRoute);
    m_partsFile = std::make_unique<TPartsFileModule>(this, *m_parts, m_state, *m_link);
    m_partsFile->ConnectActions(m_menu->SavePartsAction, m_menu->SaveAsPartsAction, m_menu->LoadPartsAction);
    m_partsHost = std::make_unique<TPanelPartsHost>(*m_parts, m_partsFile->File());
    m_commands = std::make_unique<TCommandModule>(this, m_state, *m_link);
    m_rigctlParts = std::make_unique<TRegistryRigctlParts>(*m_parts, *m_link, *m_editorRoute);
    m_peerDial = std::make_unique<TRegistryPeerDial>(*m_parts, *m_link, m_state, *m_rigctlParts);
    m_peer = std::make_unique<TPeerLink>(*m_link, QDBusConnection::sessionBus(), m_peerDial.get(), timings.Peer);
    m_bandStack = std::make_unique<TBandStackModule>(*m_parts, *m_link, *m_editorRoute, m_state.SettingsFileName,
                                                     m_state.HomeFolder + QStringLiteral("BandStack.ini"));
    m_modules = std::make_unique<TMainModules>(*m_parts, *m_partKinds, m_partsFile->File(), *m_link,
                                               *m_commands->Actions().DebugSwAction, *m_peer);
    m_lifecycle = std::make_unique<TMainLifecycle>(m_state, *m_ops, m_modules->Modules(), programName);
    WireLink();
    WireModules();
    AdoptModuleActions();
    m_peer->Start();
    // The peer link reads its watched presence and the peer's limit itself.
    connect(m_partKinds.get(), &TPartKindControls::DialFrequencyChanged, m_peer.get(),
            &TPeerLink::DialFrequencyChanged);
    m_rigctl = std::make_unique<TRigctlModule>(this, m_state.SettingsFileName, *m_link, *m_rigctlParts);
    connect(m_link.get(), &TRigLink::Replied, m_rigctl.get(), &TRigctlModule::RigReplied);
    connect(m_rigctl.get(), &TRigctlModule::ProblemFound, this,
            [this](const QString& text) { MessageBoxes::Notify(this, text); });

    // m_ops has no forms yet and m_editMode is still null, so code reached from FormCreate has to
    // do without the forms, the editors and edit mode.
    m_lifecycle->FormCreate();
    m_partKinds->ApplyMeterScales(
        MeterScale::ReadSettings(ReadSettingSection(m_state.SettingsFileName, QStringLiteral("MeterScales"))));
    m_partTips = std::make_unique<TPartTipsView>(*m_parts, m_state.SettingsFileName);
    m_forms = std::make_unique<TMainForms>(m_state, *m_link, this);
    TBasicPropertyForm* basic = m_forms->BasicPropertyForm.get();
    basic->RigctlBox()->ShowProblem(m_rigctl->Problem());
    connect(basic, &TBasicPropertyForm::PartsFileChosen, this,
            [this](const QString& file) { m_partsFile->File().LoadPartsFile(file); });
    connect(basic, &TBasicPropertyForm::SendTableChosen, m_link.get(), &TRigLink::LoadSendTable);
    connect(basic, &TBasicPropertyForm::ReceiveTableChosen, m_link.get(), &TRigLink::LoadReceiveTable);
    connect(basic, &TBasicPropertyForm::WheelDirectionChanged, this, [this] {
        for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
            m_partKinds->LayoutDial(n);
    });
    m_forms->LogForm = &m_commands->LogForm();
    m_ops->SetForms(m_forms.get());
    // A part editor's OK or apply may have written the part's tip.
    for (TPartEditorWindow* editor :
         std::initializer_list<TPartEditorWindow*>{m_forms->PartsEditForm.get(), m_forms->DialEditForm.get(),
                                                   m_forms->DspEditForm.get(), m_forms->MeterEditForm.get()})
        connect(editor, &TPartEditorWindow::Applied, m_partTips.get(), &TPartTipsView::ReadTips);
    m_partEditors = std::make_unique<TPartEditorDispatch>(m_state, *m_partsHost);
    // From here on the route's Show and Showing reach the dispatcher; earlier calls did nothing or
    // answered false.
    m_editorRoute->Dispatch = m_partEditors.get();
    m_partEditors->SetEditor(PartEditRules::TEditorKind::Button, m_forms->PartsEditForm.get());
    AttachPartEditors(*m_partEditors, m_forms->DialEditForm.get(), m_forms->DspEditForm.get(),
                      m_forms->MeterEditForm.get(), m_forms->PartsListForm.get(), m_menu->PartsListShowAction);
    m_editMode =
        std::make_unique<TPanelEditMode>(this, m_state, *m_link, *m_parts, m_partsFile->File(), *m_partEditors);
    m_editorRoute->EditMode = m_editMode.get();
    m_modules->SetEditMode(m_editMode.get());
    connect(m_editMode.get(), &TPanelEditMode::CaptionOutdated, this, &TRigmoMainForm::UpdateCaption);
    m_linkView = std::make_unique<TLinkView>(*m_parts, m_link->Link(), *m_editorRoute, m_state.SettingsFileName,
                                             m_menu->LinkIndicatorAction);
    connect(m_link.get(), &TRigLink::CaptionChanged, m_linkView.get(), &TLinkView::Update);
    connect(m_editMode.get(), &TPanelEditMode::ModeChanged, m_linkView.get(), &TLinkView::Update);
    // A design changed in edit mode or by a load may have taken the badge's place.
    connect(m_editMode.get(), &TPanelEditMode::ModeChanged, m_linkView.get(), &TLinkView::PlaceSoon);
    connect(m_partsFile.get(), &TPartsFileModule::DefinitionApplied, m_linkView.get(), &TLinkView::PlaceSoon);
    const std::pair<QAction*, QWidget*> editors[] = {
        {m_menu->SendCmdEditAction, m_forms->SendCmdForm.get()},
        {m_menu->ReceiveCmdEditAction, m_forms->ReceiveCmdForm.get()},
        {m_menu->SetSKEDEditAction, m_forms->SKEDSendForm.get()},
        {m_menu->SetBasicPropertyAction, m_forms->BasicPropertyForm.get()},
    };
    // raise and activateWindow bring forward a window that is already open, where show alone
    // changes nothing. The form is the connection's context, so the connection ends when the form
    // is deleted.
    for (const auto& [action, form] : editors)
        connect(action, &QAction::triggered, form, [form = form] {
            form->show();
            form->raise();
            form->activateWindow();
        });
    WireMemoryAndHelp();
}

void TRigmoMainForm::WireMemoryAndHelp()
{
    // The memory form gets a rigctl panel of its own, separate from m_rigctl. Its settings are
    // read from the file once, here, and it learns of the rig's replies through the connection
    // below.
    m_memoryRig = std::make_unique<TRigctlPanel>(*m_link, *m_rigctlParts, ReadRigctlSettings(m_state.SettingsFileName));
    connect(m_link.get(), &TRigLink::Replied, this, [this](const QString& reply) { m_memoryRig->RigReplied(reply); });
    TMemoryForm* memory = m_forms->MemoryForm.get();
    memory->SetRig(m_memoryRig.get());
    connect(m_menu->MemoryShowAction, &QAction::triggered, memory, [memory] {
        memory->show();
        memory->raise();
        memory->activateWindow();
    });
    THelpForm* help = m_forms->HelpForm.get();
    // A function rather than ready values, so port and rate are those the link holds when the help
    // form asks. Port /dev/ttyUSB0 at 38400 gives "/dev/ttyUSB0、38400 bps" when untranslated.
    help->Facts = [this] {
        const TSerialSettings& serial = m_link->SerialSettings();
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QStringLiteral(RIGMO_VERSION);
        return THelpFacts{version, m_state.HomeFolder, tr("%1、%2 bps").arg(serial.Port).arg(serial.BaudRate)};
    };
    connect(m_menu->HelpAboutAction, &QAction::triggered, help, &THelpForm::ShowAbout);
    connect(m_menu->HelpKeysAction, &QAction::triggered, help, &THelpForm::ShowKeys);
    connect(m_menu->HelpReadmeAction, &QAction::triggered, help, &THelpForm::OpenReadme);
}

TLinkControl& TRigmoMainForm::LinkControl() { return *m_link; }

// The body runs while all members still exist; they are destroyed after it. The route's dispatcher
// is cleared first, so a call to its Show or Showing during the teardown does nothing.
TRigmoMainForm::~TRigmoMainForm()
{
    // The port closes before the windows go, as it always did.
    m_editorRoute->Dispatch = nullptr;
    m_link->ClosePort();
    // The link goes after the modules; the caption is not rebuilt from it on the way.
    disconnect(m_link.get(), nullptr, this, nullptr);
    // The link view updates on the same caption signal and is cut off as well, or a signal during
    // the teardown would still call its Update.
    disconnect(m_link.get(), nullptr, m_linkView.get(), nullptr);
}

void TRigmoMainForm::WireLink()
{
    connect(m_link.get(), &TRigLink::CaptionChanged, this, &TRigmoMainForm::UpdateCaption);
}

// Who calls whom between the parts, the editors and the link.
void TRigmoMainForm::WireModules()
{
    ConnectPartEventsToEngine(*m_parts, m_link->Engine(), m_link.get(), m_bandStack.get());
    // m_editMode is made late in the constructor, so a definition applied before that is passed
    // over here instead of reaching a null pointer.
    connect(m_partsFile.get(), &TPartsFileModule::DefinitionApplied, this, [this](int number) {
        if (m_editMode)
            m_editMode->PartDefinitionApplied(number);
    });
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
    // slot is a pointer to member, so the expression names the menu's own field, such as
    // TrcvConnectAction, to go with the command module's action. get() is needed because
    // unique_ptr has no ->* operator.
    for (const auto& [slot, action] : own)
        m_menu->Adopt(m_menu.get()->*slot, action);
}

void TRigmoMainForm::WireActions()
{
    TMainMenu& m = *m_menu;
    // The entry's visibility is settled before the menu pops up. The point arrives in window
    // coordinates, while popup wants global ones.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ShowTypeFrequencyFor(at);
        m_menu->PopupMenu1->popup(mapToGlobal(at));
    });
    // m_menuDial was stored when the menu opened; the dial is looked up and checked again because
    // it may have been hidden or removed since.
    connect(m.TypeFrequencyAction, &QAction::triggered, this, [this] {
        if (auto* dial = qobject_cast<TDial*>(m_parts->Dial(m_menuDial)); dial && dial->isVisible())
            dial->OpenFrequencyEntry({});
    });

    connect(m.ExitAction, &QAction::triggered, this, [this] { m_lifecycle->ExitActionExecute(); });
    connect(m.FormSizeEnable, &QAction::triggered, this,
            [this](bool checked) { m_lifecycle->FormSizeEnableExecute(checked); });
    connect(m.DefaultSizeAction, &QAction::triggered, this, [this] { m_lifecycle->DefaultSizeActionExecute(); });
}

void TRigmoMainForm::ShowTypeFrequencyFor(const QPoint& at)
{
    // The dial under the pointer, out of edit mode; the entry is its alone.
    const int tag = PartTagOf(childAt(at));
    const QWidget* dial = PartNumbers::IsDial(tag) ? m_parts->Dial(tag) : nullptr;
    // Over a visible dial outside edit mode, the dial's tag goes into m_menuDial and the entry
    // shows; anywhere else 0 is stored, and the entry and its separator disappear together.
    const bool offer = dial && dial->isVisible() && !m_editorRoute->EditModeActive();
    m_menuDial = offer ? tag : 0;
    m_menu->TypeFrequencyAction->setVisible(offer);
    m_menu->TypeFrequencySeparator->setVisible(offer);
}

void TRigmoMainForm::UpdateCaption() { m_lifecycle->UpdateCaption(); }

// Closes at once unless a close is already under way or the first show is still running; in the
// second case the wish is noted and showEvent carries it out.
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

// FormShow runs for the first show only. m_shown is set before the call, so a show event that
// comes in while FormShow runs returns early.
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
    // Queued, so the close starts from the event loop after this show event has been handled, not
    // from inside it.
    if (m_closeAfterShow)
        QMetaObject::invokeMethod(this, &TRigmoMainForm::RequestClose, Qt::QueuedConnection);
}

// Asks the lifecycle for leave to close. m_closing is set while FormClose runs, so a second close
// event in the meantime is ignored. After an accepted close nothing here resets it, so later close
// events are ignored too and Closed is not emitted again.
void TRigmoMainForm::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (!m_lifecycle->FormClose()) {
        // The close was refused, so the flag is cleared; otherwise no later attempt would get past
        // the check above.
        m_closing = false;
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}
