#include "MainLifecycle.h"

#include "MainCaption.h"
#include "MainSettings.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"

namespace {
const QString kPeerHello = QStringLiteral("b0000000000");
const QString kPeerBye = QStringLiteral("e0000000000");
constexpr int kFirstDial = 100;
constexpr int kLastDial = 103;
}   // namespace

TMainLifecycle::TMainLifecycle(TMainState& state, TMainHooks& hooks, TMainOps& ops, QString programName)
    : m_state(state), m_hooks(hooks), m_ops(ops), m_programName(std::move(programName))
{
}

QString TMainLifecycle::SettingsFileFor(const QString& homeFolder, const QString& programName)
{
    return homeFolder + programName + QStringLiteral(".ini");
}

void TMainLifecycle::FormCreate()
{
    m_state.SavedWheelLines = m_ops.WheelScrollLines();

    m_state.SendTable.clear();
    m_state.ReceiveTable.clear();
    m_state.PartsLines.clear();
    m_state.PeriodicList.clear();
    m_state.StartupList.clear();
    m_state.WheelDownStep = -1;
    m_state.WheelUpStep = +1;

    m_state.TitleText = ResourceStr::MainCaption() + u' ';
    m_state.SettingsFileName = SettingsFileFor(m_state.HomeFolder, m_programName);

    ReadSettings(m_state);
    m_ops.PlaceWindow({m_state.MainTop, m_state.MainLeft, m_state.MainWidth, m_state.MainHeight});
    // Executing the switch turns its check mark on, so the monitor stays on.
    if (m_state.MonitorOn)
        Call(m_hooks.DebugSwAction);

    m_state.PanelEditMode = false;
    m_state.DesignChanged = false;
    m_state.CurrentPart = -1;

    Call(m_hooks.CreateAllParts);
    Call(m_hooks.LoadDialParts, m_state.DialPartsFile);

    m_state.ReplySuppressed = false;
    m_state.ApplyingReply = false;
    m_state.Connected = false;
    m_state.ReplyReceived = false;

    m_state.PeerPresent = CallOr(m_hooks.LookupPeer, false);
    if (m_state.PeerPresent)
        Call(m_hooks.SendToPeer, kPeerHello);
}

template <typename Load>
void TMainLifecycle::LoadOrWarn(QString& file, const QString& defaultName, const QString& warning, Load load)
{
    if (!file.isEmpty() && m_ops.FileExists(file)) {
        load(file);
        return;
    }
    m_ops.Beep();
    m_ops.ShowWarning(warning);
    // The default is not read: it only names where a later save goes.
    file = m_state.HomeFolder + defaultName;
    if (m_state.MonitorOn)
        Call(m_hooks.AddLogLine, warning);
}

void TMainLifecycle::FormShow()
{
    if (m_state.MouseInversion == 0) {
        m_state.WheelDownStep = +1;
        m_state.WheelUpStep = -1;
    } else {
        m_state.WheelDownStep = -1;
        m_state.WheelUpStep = +1;
    }
    Call(m_hooks.PlaceDialStepButtons, m_state.MouseInversion);

    Call(m_hooks.SetSerialSilent, !m_state.MonitorOn);

    LoadOrWarn(m_state.PartsFile, QStringLiteral("MyParts.DEF"), ResourceStr::PartsFileMissing(),
               [this](const QString& f) { Call(m_hooks.LoadPartsFile, f); });
    LoadOrWarn(m_state.SendCommandFile, QStringLiteral("SC_Rigmo.SCM"), ResourceStr::SendCommandFileMissing(),
               [this](const QString& f) { Call(m_hooks.LoadSendTable, f); });
    LoadOrWarn(m_state.ReceiveCommandFile, QStringLiteral("RC_Rigmo.RCM"), ResourceStr::ReceiveCommandFileMissing(),
               [this](const QString& f) { Call(m_hooks.LoadReceiveTable, f); });

    for (int dial = kFirstDial; dial <= kLastDial; ++dial)
        Call(m_hooks.LayoutDial, dial);

    Call(m_hooks.TrcvConnectAction);
    Call(m_hooks.SetTimeOutTimer, true, kTimeOutIntervalMs);
    // The link sets the check marks of its entries as it executes them.
    Call(m_hooks.SendEnableAction);
}

bool TMainLifecycle::FormClose()
{
    Call(m_hooks.SendDisableAction);
    Call(m_hooks.SetTimeOutTimer, false, kTimeOutIntervalMs);
    Call(m_hooks.TrcvDisConnectAction);

    // Each may ask about its own unsaved changes and stores its place.
    for (TFormId form :
         {TFormId::PartsEdit, TFormId::PartsList, TFormId::SendCmd, TFormId::ReceiveCmd, TFormId::BasicProperty})
        m_ops.CloseIfShowing(form);

    // A file that cannot be written (already reported) keeps the window open,
    // unless the program must end.
    if (m_state.DesignChanged && m_ops.AskYesNo(ResourceStr::DesignChangedSave()) &&
        !CallOr(m_hooks.SavePartsFile, true, m_state.PartsFile) && !m_ops.EndRequested())
        return false;
    if (!CallOr(m_hooks.SaveDialParts, true, m_state.DialPartsFile) && !m_ops.EndRequested())
        return false;

    const TWindowGeometry place = m_ops.WindowPlace();
    m_state.MainTop = place.Top;
    m_state.MainLeft = place.Left;
    m_state.MainWidth = place.Width;
    m_state.MainHeight = place.Height;
    // The program ends anyway; the user learns that this run's settings are lost.
    QString error;
    if (!WriteSettings(m_state, &error))
        m_ops.ShowWarning(ResourceStr::SettingsSaveFailed().arg(error));

    if (m_state.MonitorOn)
        Call(m_hooks.AddLogLine, ResourceStr::ProgramEnds());
    if (m_state.PeerPresent)
        Call(m_hooks.SendToPeer, kPeerBye);
    m_ops.SetWheelScrollLines(m_state.SavedWheelLines);
    return true;
}

void TMainLifecycle::UpdateCaption() { m_ops.SetCaption(BuildMainCaption(m_state)); }

void TMainLifecycle::FormSizeEnableExecute(bool checked) { m_ops.SetSizeable(checked); }

void TMainLifecycle::DefaultSizeActionExecute()
{
    if (!m_ops.AskYesNo(QString()))
        return;
    m_ops.ResizeWindow(kDefaultWidth, kDefaultHeight);
    m_state.MainWidth = kDefaultWidth;
    m_state.MainHeight = kDefaultHeight;
    WriteSettingInt(m_state.SettingsFileName, QStringLiteral("Window"), QStringLiteral("Main_Width"), kDefaultWidth);
    WriteSettingInt(m_state.SettingsFileName, QStringLiteral("Window"), QStringLiteral("Main_Height"), kDefaultHeight);
}

void TMainLifecycle::ExitActionExecute() { m_ops.CloseMainWindow(); }
