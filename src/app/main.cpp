#include "DemoStart.h"
#include "HamlibProfile.h"
#include "HomeFolder.h"
#include "InterfaceLanguage.h"
#include "MainLifecycle.h"
#include "MessageBoxes.h"
#include "PanelStart.h"
#include "ProfileChoice.h"
#include "RigLink.h"
#include "RigProfiles.h"
#include "RigmoApplication.h"
#include "RigmoMain.h"
#include "RigmoVersion.h"
#include "Screenshots.h"
#include "StartOptions.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QStringList Arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// Known before any application object exists.
QFileInfo Executable() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()); }
QString ExecutableDir() { return Executable().path(); }

QString ProfileFolder()
{
    return FindProfileFolder({qEnvironmentVariable("RIGMO_PROFILE_DIR"), ExecutableDir(),
                              QStringLiteral(RIGMO_SOURCE_DIR), QStringLiteral(RIGMO_BUILD_DIR)});
}

QString OwnProfileFolder() { return UserProfileFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()); }

int ListProfiles()
{
    const QString folder = ProfileFolder();
    const TProfileCatalogue catalogue = ReadProfileCatalogues(folder, OwnProfileFolder());
    for (const TProfileProblem& problem : catalogue.Problems)
        std::fprintf(stderr, "rigmo: %s\n", qPrintable(DescribeProfileProblem(problem)));
    if (catalogue.Profiles.isEmpty()) {
        std::fprintf(stderr, "rigmo: no rig profiles found%s%s\n", folder.isEmpty() ? "" : " in ", qPrintable(folder));
        return 1;
    }
    std::fputs(qPrintable(FormatProfileList(catalogue)), stdout);
    if (!FindHamlibTemplate(folder).isEmpty())
        std::fputs(qPrintable(HamlibProfileListLine()), stdout);
    return 0;
}

// Where the program keeps its files and the language it speaks, both known
// before any application object, so the command line's own stage speaks it too.
struct TStartPlace {
    QString Home;
    QString ProgramName;
    QString SettingsFile;
    QString Language;
};

TStartPlace ResolveStartPlace(const TStartOptions& options)
{
    TStartPlace place;
    place.ProgramName = Executable().completeBaseName();
    THomeFolderInputs in;
    in.option = options.Demo ? DemoHomeFolder(options.Home, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath())
                             : options.Home;
    in.environment = qEnvironmentVariable("RIGMO_HOME");
    in.executableDir = ExecutableDir();
    in.executableDirWritable = QFileInfo(in.executableDir).isWritable();
    in.executableDirHasSettings =
        QFileInfo::exists(TMainLifecycle::SettingsFileFor(in.executableDir + u'/', place.ProgramName));
    in.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    in.userHome = QDir::homePath();
    place.Home = ResolveHomeFolder(in);
    place.SettingsFile =
        TMainLifecycle::SettingsFileFor(place.Home.endsWith(u'/') ? place.Home : place.Home + u'/', place.ProgramName);
    // --lang, else the home folder's setting, else the locale.
    place.Language =
        ChooseInterfaceLanguage(options.Language, LanguageSetting(place.SettingsFile), LanguageFromEnvironment());
    return place;
}

// The profile --profile names: its folder, or a Hamlib one written into
// hamlibFolder from rigctl's facts. An exit code when there is none, or when
// a termination signal came while rigctl ran.
std::optional<int> FindStartProfile(const QString& id, const QTemporaryDir& hamlibFolder,
                                    const TTerminationSignals& termination, QString& profileFolder)
{
    if (const auto model = HamlibProfileModel(id)) {
        THamlibProfileRequest request;
        request.Template = FindHamlibTemplate(ProfileFolder());
        QString error;
        const auto found = FindHamlibModel(*model, &error);
        if (found)
            request.Model = *found;
        const bool written = found && !termination.Waiting() && hamlibFolder.isValid() &&
                             WriteHamlibProfile(request, hamlibFolder.path(), &error);
        // A rigctl a terminal's Ctrl-C ended too is no failure to tell.
        if (termination.Waiting()) {
            std::fprintf(stderr, "rigmo: ended by a signal; profile %s not loaded\n", qPrintable(id));
            return 0;
        }
        if (!written) {
            std::fprintf(stderr, "rigmo: no profile '%s': %s\n", qPrintable(id), qPrintable(error));
            return 2;
        }
        profileFolder = hamlibFolder.path();
        return std::nullopt;
    }
    const TProfileCatalogue catalogue = ReadProfileCatalogues(ProfileFolder(), OwnProfileFolder());
    const TRigProfile* profile = catalogue.Find(id);
    if (!profile) {
        std::fprintf(stderr, "rigmo: no rig profile '%s'; 'rigmo --list-profiles' lists them\n", qPrintable(id));
        return 2;
    }
    profileFolder = profile->Folder;
    return std::nullopt;
}

}   // namespace

int main(int argc, char** argv)
{
    // Before any window: --help, --version and a wrong option need no display.
    const TStartOptions options = ParseStartOptions(Arguments(argc, argv));
    switch (options.Action) {
    case TStartOptions::TAction::Help:
    case TStartOptions::TAction::Version: std::fputs(qPrintable(options.Text), stdout); return options.ExitCode;
    case TStartOptions::TAction::Error: std::fputs(qPrintable(options.Text), stderr); return options.ExitCode;
    case TStartOptions::TAction::ListProfiles:
    case TStartOptions::TAction::Run: break;
    }
    const TStartPlace place = ResolveStartPlace(options);

    // Caught from here on (rigctl may run for a while below), so none ends
    // the program without its exit sequence; they arrive once the window's
    // application runs.
    TTerminationSignals termination(nullptr, false);

    // The profile list and an unknown profile need no display either, and
    // their reasons (a damaged profile, rigctl's failures) come in the user's
    // language: a core application carries the translations for them, and
    // goes before the window's application comes.
    QString profileFolder;
    // A Hamlib profile is written here from rigctl's facts, then loaded as any other.
    QTemporaryDir hamlibFolder;
    if (options.Action == TStartOptions::TAction::ListProfiles || !options.Profile.isEmpty()) {
        QCoreApplication commandLine(argc, argv);
        InstallTranslators(place.Language);
        if (options.Action == TStartOptions::TAction::ListProfiles)
            return ListProfiles();
        if (const auto exitCode = FindStartProfile(options.Profile, hamlibFolder, termination, profileFolder))
            return *exitCode;
    }

    // Relative to where the program was started; the home folder becomes the current one.
    const QString screenshotFolder =
        options.Screenshots.isEmpty() ? QString() : QFileInfo(options.Screenshots).absoluteFilePath();

    TRigmoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rigmo"));
    QApplication::setApplicationVersion(QStringLiteral(RIGMO_VERSION));
    // Closing the main window ends the program, whatever else is showing.
    QApplication::setQuitOnLastWindowClosed(false);

    termination.Watch();

    const QString home = place.Home;
    if (!QDir().mkpath(home) || !QDir::setCurrent(home)) {
        std::fprintf(stderr, "rigmo: cannot use the home folder %s\n", qPrintable(home));
        return 1;
    }

    // Before the first text is made.
    const QString language = place.Language;
    SetInterfaceLanguageCode(language);
    if (!InstallTranslators(language))
        std::fprintf(stderr, "rigmo: no translations for '%s'; texts stay as written\n", qPrintable(language));

    TPanelStartSettings settings;
    settings.Home = home;
    settings.ProgramName = place.ProgramName;
    settings.ProfileFolder = ProfileFolder();
    settings.UserProfileFolder = OwnProfileFolder();
    settings.DemoHome = DemoHomeFolder(QString(), qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    settings.ExecutableDir = ExecutableDir();
    settings.Language = language;
    settings.Chooser = screenshotFolder.isEmpty();
    // Only the test runs set it: the user's link ticks every 3 s.
    settings.LinkTickMs = TestLinkTickMs(qEnvironmentVariable("RIGMO_TEST_LINK_TICK_MS"));
    TPanelStart start(settings);
    QObject::connect(&start, &TPanelStart::Finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&termination, &TTerminationSignals::Received, &start, [&start] {
        MessageBoxes::DismissAll();
        start.RequestEnd();
    });

    // The first event handled (often inside the first start warning) tells
    // scripts that the program is up and reacts to signals.
    QTimer::singleShot(0, &app, [home] { std::fprintf(stderr, "rigmo: running in %s\n", qPrintable(home)); });
    // Its question whether to replace the files is the first box; a signal
    // there answers no, and the panel then closes as it opens.
    if (!profileFolder.isEmpty()) {
        const TProfileCopyResult loaded = LoadProfileAtStart(profileFolder, home, language);
        if (loaded.Outcome == TProfileCopyResult::TOutcome::Failed)
            std::fprintf(stderr, "rigmo: %s\n", qPrintable(loaded.Error));
        else if (loaded.Outcome == TProfileCopyResult::TOutcome::Refused)
            std::fprintf(stderr, "rigmo: profile %s not loaded; the files stay as they were\n",
                         qPrintable(options.Profile));
    }

    // The first panel's start is recorded, its boxes answered, and the
    // pictures taken; then the program ends.
    std::unique_ptr<TScreenshotRun> screenshots;
    if (!screenshotFolder.isEmpty()) {
        TScreenshotRun::AnswerEveryBox();
        QObject::connect(&start, &TPanelStart::PanelMade, &app, [&](TRigmoMainForm* panel) {
            if (screenshots)
                return;
            // The demo and a radio behind rigctld are shown once they answered.
            screenshots = std::make_unique<TScreenshotRun>(*panel, screenshotFolder,
                                                           options.Demo || panel->Link().Hamlib() != nullptr);
            QObject::connect(screenshots.get(), &TScreenshotRun::Finished, &app, &QCoreApplication::exit,
                             Qt::QueuedConnection);
            screenshots->Start();
        });
    }
    if (options.Demo)
        start.StartDemo(home);
    else
        start.Start();
    return app.exec();
}
