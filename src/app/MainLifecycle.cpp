#include "MainLifecycle.h"

#include "MainCaption.h"
#include "MainSettings.h"
#include "MyutyFiles.h"
#include "PartNumbers.h"
#include "ResourceStr.h"
#include "TextFile.h"

namespace {
const QString kPeerHello = QStringLiteral("b0000000000");
const QString kPeerBye = QStringLiteral("e0000000000");
}   // namespace

TMainLifecycle::TMainLifecycle(TMainState& state, TMainOps& ops, const TShellModules& modules, QString programName)
    : m_state(state), m_ops(ops), m_parts(modules.Parts), m_link(modules.Link), m_session(modules.Session),
      m_peer(modules.Peer), m_programName(std::move(programName))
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

    // Told once; the file is copied before anything writes over it (a
    // window that stores its place, or the exit).
    const QString settingsProblem = SettingsFileProblem(m_state.SettingsFileName);
    if (!settingsProblem.isEmpty()) {
        const QString backup = MarkDamagedFile(m_state.SettingsFileName);
        m_ops.Beep();
        m_ops.ShowWarning(ResourceStr::SettingsFileDamaged().arg(settingsProblem, backup));
    }
    ReadSettings(m_state);
    m_ops.PlaceWindow({m_state.MainTop, m_state.MainLeft, m_state.MainWidth, m_state.MainHeight});
    // Executing the switch turns its check mark and the monitor on.
    if (m_state.MonitorAtStart)
        m_session.ExecuteMonitorSwitch();

    m_parts.ResetEditMode();
    m_parts.ClearDesignChanged();

    m_parts.CreateAllParts();
    m_parts.LoadDialParts(m_state.DialPartsFile);

    m_session.ResetConnection();

    if (m_peer.LookupPeer())
        m_peer.SendToPeer(kPeerHello);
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
    if (m_link.MonitorOn())
        m_link.AddLogLine(warning);
}

void TMainLifecycle::FormShow()
{
    m_state.SetWheelSteps();
    m_parts.PlaceDialStepButtons(m_state.MouseInversion);

    m_session.SetSerialSilent(!m_link.MonitorOn());

    LoadOrWarn(m_state.PartsFile, QStringLiteral("MyParts.DEF"), ResourceStr::PartsFileMissing(),
               [this](const QString& f) { m_parts.LoadPartsFile(f); });
    LoadOrWarn(m_state.SendCommandFile, QStringLiteral("SC_Rigmo.SCM"), ResourceStr::SendCommandFileMissing(),
               [this](const QString& f) { m_session.LoadSendTable(f); });
    LoadOrWarn(m_state.ReceiveCommandFile, QStringLiteral("RC_Rigmo.RCM"), ResourceStr::ReceiveCommandFileMissing(),
               [this](const QString& f) { m_session.LoadReceiveTable(f); });

    for (int dial = PartNumbers::FirstDial; dial <= PartNumbers::LastDial; ++dial)
        m_parts.LayoutDial(dial);

    m_session.Connect();
    m_session.SetTimeOutTimer(true);
    // The link sets the check marks of its entries as it executes them.
    m_session.SendEnableAction();
}

bool TMainLifecycle::FormClose()
{
    // Each may ask about its own unsaved changes and stores its place. An
    // editor the user stays in keeps the program running, link and all,
    // unless the program must end.
    for (TFormId form : {TFormId::PartsEdit, TFormId::PartsList, TFormId::SendCmd, TFormId::ReceiveCmd,
                         TFormId::BasicProperty, TFormId::Memory})
        if (!m_ops.CloseIfShowing(form) && !m_ops.EndRequested())
            return false;

    m_session.SendDisableAction();
    m_session.SetTimeOutTimer(false);
    m_session.Disconnect();

    if (m_parts.DesignChanged() && m_ops.AskYesNo(ResourceStr::DesignChangedSave()) &&
        !SaveOrAsk(m_state.PartsFile, [this] { return m_parts.SavePartsFile(m_state.PartsFile); })) {
        ResumeAfterCancelledClose();
        return false;
    }
    if (!SaveOrAsk(m_state.DialPartsFile, [this] { return m_parts.SaveDialParts(m_state.DialPartsFile); })) {
        ResumeAfterCancelledClose();
        return false;
    }

    const TWindowGeometry place = m_ops.WindowPlace();
    m_state.MainTop = place.Top;
    m_state.MainLeft = place.Left;
    m_state.MainWidth = place.Width;
    m_state.MainHeight = place.Height;
    // The program ends anyway; the user learns that this run's settings are lost.
    // A damaged file was marked at start: the write keeps the user's copy first.
    QString error;
    if (!WriteSettings(m_state, &error))
        m_ops.ShowWarning(ResourceStr::SettingsSaveFailed().arg(error));

    if (m_link.MonitorOn())
        m_link.AddLogLine(ResourceStr::ProgramEnds());
    if (m_peer.PeerPresent())
        m_peer.SendToPeer(kPeerBye);
    m_ops.SetWheelScrollLines(m_state.SavedWheelLines);
    return true;
}

bool TMainLifecycle::SaveOrAsk(const QString& file, const std::function<bool()>& save)
{
    while (!save()) {
        // Nobody is there to answer when the program was told to end.
        if (m_ops.EndRequested())
            return true;
        switch (m_ops.AskSaveFailed(file)) {
        case TMainOps::TSaveFailedChoice::Retry: continue;
        case TMainOps::TSaveFailedChoice::ExitWithoutSaving: return true;
        case TMainOps::TSaveFailedChoice::Cancel: return false;
        }
    }
    return true;
}

void TMainLifecycle::ResumeAfterCancelledClose()
{
    // The panel stays open: it must not stay open on a dead link.
    m_session.Connect();
    m_session.SetTimeOutTimer(true);
    m_session.SendEnableAction();
}

void TMainLifecycle::UpdateCaption()
{
    m_ops.SetCaption(BuildMainCaption({m_state.TitleText, m_parts.EditModeActive(), m_session.Connected(),
                                       m_session.ReplyReceived(), m_link.MonitorOn()}));
}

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
