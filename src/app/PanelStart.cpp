/*
 * Decides what the program opens first, and takes it from one panel to the next. Start opens the
 * panel if the home folder has a parts file or the chooser is switched off; otherwise the chooser
 * leads to a copied profile, the demo or, if cancelled, the panel as it is. From a running panel
 * the chooser comes back through the menu, and the old panel must close before the new files are
 * copied and a new panel opens. RequestEnd can arrive at any point of this, so m_ending, m_opening
 * and m_started record where things stand.
 */
#include "PanelStart.h"

#include "DemoStart.h"
#include "HamlibProfile.h"
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "ProfileChoice.h"
#include "ProfileChooser.h"
#include "ProfileSave.h"
#include "RigProfiles.h"
#include "RigmoMain.h"
#include "ScopeGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString ReplaceQuestion(const QStringList& files)
{
    return QCoreApplication::translate("TPanelStart",
                                       "ホームフォルダーの次のファイルを置き換えます。よろしいですか?\n\n%1")
        .arg(files.join(u'\n'));
}

// Problems go to stderr only; the profiles that could be read are still offered.
void ReportProblems(const TProfileCatalogue& catalogue)
{
    for (const TProfileProblem& problem : catalogue.Problems)
        std::fprintf(stderr, "rigmo: %s\n", qPrintable(DescribeProfileProblem(problem)));
}

// Asks in a box over the window that made the choice.
class TBoxHost : public TProfileCopyHost {
public:
    explicit TBoxHost(QWidget* parent) : m_parent(parent) {}
    bool ConfirmReplace(const QStringList& files) override
    {
        return MessageBoxes::Confirm(m_parent, ReplaceQuestion(files));
    }

private:
    QWidget* m_parent;
};

}   // namespace

// Starting over: once the user agreed, the running panel ends its session,
// which writes its settings and dial parts, before the new files go in.
class TPanelStart::TRestartHost : public TBoxHost {
public:
    TRestartHost(TPanelStart& start, QWidget* parent) : TBoxHost(parent), m_start(start) {}
    // A false answer means the panel could not close and still runs on its files.
    bool ReleaseFiles() override { return m_start.ClosePanelForRestart(); }

private:
    TPanelStart& m_start;
};

// m_home begins as the configured folder, but OpenPanel moves it to the folder it opens, such as
// the demo's.
TPanelStart::TPanelStart(TPanelStartSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_home(m_settings.Home)
{
}

// The order matters: the chooser goes first, since its signals lead back here, and the panel goes
// before the demo rig it was opened with.
TPanelStart::~TPanelStart()
{
    delete m_chooser.data();
    m_panel.reset();
    m_demo.reset();
}

TProfileChooser* TPanelStart::Chooser() const { return m_chooser.data(); }

void TPanelStart::Start()
{
    m_started = true;
    if (!m_settings.Chooser || HomeHasPartsFile(m_home, m_settings.ProgramName))
        OpenPanel(m_home);
    else
        ShowChooser(true);
}

// A demo rig that fails to start does not stop the panel from opening. The error box is shown only
// when the demo was picked in the first run's chooser; otherwise stderr has the text.
void TPanelStart::StartDemo(const QString& home)
{
    m_started = true;
    m_demo = std::make_unique<TDemoRig>(home, TDemoRig::FindSampleFolder(m_settings.ExecutableDir));
    QString error;
    if (!m_demo->Start(TDemoRig::FindRigsim(m_settings.ExecutableDir), &error)) {
        std::fprintf(stderr, "rigmo: %s\n", qPrintable(error));
        if (m_firstRun)
            MessageBoxes::Error(nullptr, error);
    }
    OpenPanel(home);
}

void TPanelStart::RequestEnd()
{
    m_ending = true;
    // Nothing to end yet, or a panel still being made (inside one of its
    // start's boxes): OpenPanel closes it once it is shown.
    if (!m_started || m_opening)
        return;
    // Read before the chooser is cancelled: on a first run the cancel opens a panel at once, and
    // OpenPanel already queues that panel's close. Reading it afterwards would ask for the close
    // twice.
    const bool panelOpen = m_panel != nullptr;
    // The first run's cancel opens the panel, which closes as it opens. A
    // chooser already cancelled (it goes later) is not cancelled again: each
    // repeated signal would open another panel.
    if (m_chooser && m_chooser->isVisible())
        m_chooser->reject();
    // Queued, so the panel closes from the event loop and not inside whatever called here. With no
    // panel even after the cancel, nothing is left to wait for and the end is reported directly.
    if (panelOpen)
        QMetaObject::invokeMethod(m_panel.get(), &TRigmoMainForm::RequestClose, Qt::QueuedConnection);
    else if (!m_panel)
        emit Finished();
}

void TPanelStart::ShowChooser(bool firstRun)
{
    // The pointer clears itself when the dialog is deleted, so a second request while one exists
    // only brings it forward.
    if (m_chooser) {
        m_chooser->raise();
        m_chooser->activateWindow();
        return;
    }
    m_firstRun = firstRun;
    const TProfileCatalogue catalogue = ReadProfileCatalogues(m_settings.ProfileFolder, m_settings.UserProfileFolder);
    ReportProblems(catalogue);

    const QString serialFile = SerialSettingsFileIn(m_home);
    const bool serialExists = QFileInfo::exists(serialFile);
    TProfileChooser::TOptions options;
    options.OfferDemo = firstRun;
    // On a restart existing serial settings are kept, so the question appears only if there are
    // none.
    options.AskSerial = firstRun || !serialExists;
    options.Language = m_settings.Language;
    options.Ports = DetectedSerialPorts(m_settings.DevRoot);
    // A port set before is offered again; the default "COM1" names nothing.
    const QString port =
        serialExists ? ReadSettingString(serialFile, QStringLiteral("SerialPort"), QStringLiteral("Port"), QString())
                     : QString();
    // A device path such as /dev/ttyUSB0 or an address with "://" is taken over; any other name is
    // dropped and the chooser gets no preset port.
    if (port.startsWith(u'/') || port.contains(QLatin1String("://")))
        options.Port = port;

    // rigctl lists Hamlib's models in a moment; without it the entry says why.
    options.OfferHamlib = !FindHamlibTemplate(m_settings.ProfileFolder).isEmpty();
    if (options.OfferHamlib) {
        QString problem;
        if (const auto models = ListHamlibModels(&problem))
            options.HamlibModels = *models;
        options.HamlibProblem = problem;
    }

    m_chooser = new TProfileChooser(catalogue, options);
    // On a restart the running panel is blocked while the user chooses; on a first run there is no
    // panel to block.
    if (!firstRun)
        m_chooser->setWindowModality(Qt::ApplicationModal);
    connect(m_chooser, &TProfileChooser::Chosen, this,
            firstRun ? &TPanelStart::FirstRunChosen : &TPanelStart::RestartChosen);
    // Deleted later, not at once, because the handlers of its own signals still run when it
    // finishes.
    connect(m_chooser, &QDialog::finished, m_chooser, &QObject::deleteLater);
    // Only the first run needs this; a cancel on a restart leaves the running panel alone.
    if (firstRun)
        // Cancelled: the panel starts as it always did on an empty folder.
        connect(m_chooser, &QDialog::rejected, this, [this] { OpenPanel(m_home); });
    m_chooser->show();
    // An end asked for before the chooser was made cancels it, as one asked
    // for while it shows does.
    if (m_ending)
        m_chooser->reject();
}

// Accepts rather than rejects: on a first run a reject would trigger the cancel handler and open a
// panel of its own.
void TPanelStart::CloseChooser()
{
    if (m_chooser)
        m_chooser->accept();
}

bool TPanelStart::CopyChosen(const TRigProfile& profile, TProfileCopyRequest& request, TProfileCopyHost& host)
{
    return CopyFolder(profile.Folder, request, host);
}

// Writes a profile for the chosen model into a temporary folder and copies it like any other. That
// folder is removed when this returns, so the copy has to be finished by then. Without a chosen
// model it returns false and shows nothing.
bool TPanelStart::CopyChosenHamlib(TProfileCopyRequest& request, TProfileCopyHost& host)
{
    const auto model = m_chooser->ChosenHamlibModel();
    if (!model)
        return false;
    THamlibProfileRequest hamlib;
    hamlib.Template = FindHamlibTemplate(m_settings.ProfileFolder);
    hamlib.Model = *model;
    hamlib.Server = m_chooser->ChosenHamlibServer();
    QTemporaryDir folder;
    QString error;
    if (!folder.isValid() || !WriteHamlibProfile(hamlib, folder.path(), &error)) {
        // If the temporary folder itself failed, error is still empty and the folder's own text is
        // shown instead.
        MessageBoxes::Error(m_chooser,
                            QCoreApplication::translate("TPanelStart", "プロファイルを書き込めませんでした: %1")
                                .arg(error.isEmpty() ? folder.errorString() : error));
        return false;
    }
    return CopyFolder(folder.path(), request, host);
}

// Fills in source, home and language; the caller has already set the serial part of the request.
// Only a failure shows a box, while any other outcome short of a copy returns false silently, so
// the chooser stays open for another try.
bool TPanelStart::CopyFolder(const QString& source, TProfileCopyRequest& request, TProfileCopyHost& host)
{
    request.Source = source;
    request.Home = m_home;
    request.Language = m_settings.Language;
    const TProfileCopyResult result = CopyProfile(request, host);
    if (result.Outcome == TProfileCopyResult::TOutcome::Failed)
        MessageBoxes::Error(
            m_chooser,
            QCoreApplication::translate("TPanelStart", "プロファイルを書き込めませんでした: %1").arg(result.Error));
    return result.Outcome == TProfileCopyResult::TOutcome::Copied;
}

void TPanelStart::FirstRunChosen()
{
    // Tested first, because the demo copies no profile and runs in its own home folder.
    if (m_chooser->DemoChosen()) {
        CloseChooser();
        StartDemo(m_settings.DemoHome);
        return;
    }
    // Used for the copy before CloseChooser, while the chooser that handed it out is still there.
    const TRigProfile* profile = m_chooser->ChosenProfile();
    const bool hamlib = m_chooser->HamlibChosen();
    if (!profile && !hamlib)
        return;
    TProfileCopyRequest request;
    // The port and rate just chosen are what the user set.
    request.KeepSerialSettings = false;
    request.Serial = m_chooser->SerialChoice();
    TBoxHost host(m_chooser);
    if (!(hamlib ? CopyChosenHamlib(request, host) : CopyChosen(*profile, request, host)))
        return;   // choose again or cancel
    CloseChooser();
    OpenPanel(m_home);
}

// Here the copy's result is not what decides. Through the host, the copy may close the panel
// first; whether m_panel is still set afterwards tells if the session ended. If it did, a new
// panel is opened even when the copy then failed, so the user is not left without one.
void TPanelStart::RestartChosen()
{
    const TRigProfile* profile = m_chooser->ChosenProfile();
    const bool hamlib = m_chooser->HamlibChosen();
    if (!profile && !hamlib)
        return;
    TProfileCopyRequest request;
    request.KeepSerialSettings = true;
    // Without serial settings to keep, the chooser asked for the port.
    if (!QFileInfo::exists(SerialSettingsFileIn(m_home)))
        request.Serial = m_chooser->SerialChoice();
    // Unlike the first run's host, this one also closes the running panel when the copy asks for
    // its files.
    TRestartHost host(*this, m_chooser);
    if (hamlib)
        CopyChosenHamlib(request, host);
    else
        CopyChosen(*profile, request, host);
    if (m_panel)
        return;   // refused, or nothing written: the panel runs on
    // The session has ended: a new one on what is in the folder now.
    CloseChooser();
    OpenPanel(m_home);
}

// True when no panel holds the files any more, also when there was none to begin with.
bool TPanelStart::ClosePanelForRestart()
{
    if (!m_panel)
        return true;
    // Keeps the Closed handler from emitting Finished, which would report the end of the program
    // in the middle of a restart.
    m_restarting = true;
    const bool closed = m_panel->close();
    m_restarting = false;
    if (!closed)
        return false;   // a file could not be written; the panel stays
    m_panel.reset();
    return true;
}

// Makes the panel for a folder, which also becomes the current directory, so relative file names
// resolve there. If the folder cannot be used, that is only noted on stderr and the panel is still
// tried.
void TPanelStart::OpenPanel(const QString& home)
{
    if (!QDir().mkpath(home) || !QDir::setCurrent(home))
        std::fprintf(stderr, "rigmo: cannot use the home folder %s\n", qPrintable(home));
    m_home = home;
    TPanelTimings timings;
    // Zero or less keeps the built-in tick.
    if (m_settings.LinkTickMs > 0)
        timings.Link.TickMs = m_settings.LinkTickMs;
    // Making the panel can show boxes whose event loops let RequestEnd in; while m_opening is set
    // it only notes the wish, which the last lines here carry out.
    TFlagGuard opening(m_opening);
    m_panel = std::make_unique<TRigmoMainForm>(home, m_settings.ProgramName, nullptr, nullptr, timings);
    connect(m_panel.get(), &TRigmoMainForm::Closed, this, [this] {
        if (!m_restarting)
            emit Finished();
    });
    // The menu belongs to this panel, so each new panel needs its actions connected again.
    connect(m_panel->Menu().LoadProfileAction, &QAction::triggered, this, [this] { ShowChooser(false); });
    connect(m_panel->Menu().SaveProfileAction, &QAction::triggered, this, &TPanelStart::AskProfileName);
    // Sent before the panel is visible, PanelOpened after it, so listeners can choose either
    // moment.
    emit PanelMade(m_panel.get());
    m_panel->show();
    emit PanelOpened(m_panel.get());
    if (m_ending)
        QMetaObject::invokeMethod(m_panel.get(), &TRigmoMainForm::RequestClose, Qt::QueuedConnection);
}

// Opens the name dialog without waiting for it; the answer arrives in SaveAsProfile. The object
// name is how a second request finds the open dialog, and deletion on close lets a later one start
// afresh.
void TPanelStart::AskProfileName()
{
    if (!m_panel)
        return;
    if (auto* open = m_panel->findChild<QInputDialog*>(QStringLiteral("SaveProfileDialog"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new QInputDialog(m_panel.get());
    dialog->setObjectName(QStringLiteral("SaveProfileDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QCoreApplication::translate("TPanelStart", "プロファイルとして保存"));
    dialog->setLabelText(QCoreApplication::translate(
        "TPanelStart", "保存したパネルのファイルを、この名前の自分のプロファイルにします:"));
    // Offers the machine name from the panel's rigmo.ini, or an empty field if there is none.
    dialog->setTextValue(ReadSettingString(m_home + QStringLiteral("/rigmo.ini"), QStringLiteral("Machine"),
                                           QStringLiteral("name"), QString()));
    connect(dialog, &QInputDialog::textValueSelected, this, &TPanelStart::SaveAsProfile);
    dialog->open();
}

// Works from the files in the home folder, so it saves what the panel last wrote there.
void TPanelStart::SaveAsProfile(const QString& name)
{
    QString id, error;
    if (SavePanelAsProfile({m_home, m_settings.UserProfileFolder, name}, &id, &error))
        MessageBoxes::Notify(m_panel.get(),
                             QCoreApplication::translate("TPanelStart", "プロファイル %1 として %2 に保存しました")
                                 .arg(id, QDir::toNativeSeparators(m_settings.UserProfileFolder + u'/' + id)),
                             QMessageBox::Information);
    else
        MessageBoxes::Notify(
            m_panel.get(),
            QCoreApplication::translate("TPanelStart", "プロファイルを保存できませんでした: %1").arg(error));
}

// For a profile named at the start, before any panel runs: the plain host suffices, as there is no
// session to end. Its question has no parent window, existing serial settings are kept, and a
// failure is left to the caller, who gets the whole result.
TProfileCopyResult LoadProfileAtStart(const QString& profileFolder, const QString& home, const QString& language)
{
    TProfileCopyRequest request;
    request.Source = profileFolder;
    request.Home = home;
    request.Language = language;
    request.KeepSerialSettings = true;
    TBoxHost host(nullptr);
    return CopyProfile(request, host);
}
