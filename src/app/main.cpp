#include "DemoStart.h"
#include "HomeFolder.h"
#include "InterfaceLanguage.h"
#include "MainLifecycle.h"
#include "MessageBoxes.h"
#include "RigmoApplication.h"
#include "RigmoMain.h"
#include "Screenshots.h"
#include "StartOptions.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

}   // namespace

int main(int argc, char** argv)
{
    // Before any window: --help, --version and a wrong option need no display.
    const TStartOptions options = ParseStartOptions(Arguments(argc, argv));
    switch (options.Action) {
    case TStartOptions::TAction::Help:
    case TStartOptions::TAction::Version: std::fputs(qPrintable(options.Text), stdout); return options.ExitCode;
    case TStartOptions::TAction::Error: std::fputs(qPrintable(options.Text), stderr); return options.ExitCode;
    case TStartOptions::TAction::Run: break;
    }

    // Relative to where the program was started; the home folder becomes the current one.
    const QString screenshotFolder =
        options.Screenshots.isEmpty() ? QString() : QFileInfo(options.Screenshots).absoluteFilePath();

    TRigmoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rigmo"));
    QApplication::setApplicationVersion(QStringLiteral("1.4"));
    // Closing the main window ends the program, whatever else is showing.
    QApplication::setQuitOnLastWindowClosed(false);

    // Watch the signals before anything can take long, so none of them kills
    // the program without its exit sequence.
    TTerminationSignals termination;

    THomeFolderInputs in;
    in.option = options.Demo ? DemoHomeFolder(options.Home, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath())
                             : options.Home;
    in.environment = qEnvironmentVariable("RIGMO_HOME");
    in.executableDir = QCoreApplication::applicationDirPath();
    in.executableDirWritable = QFileInfo(in.executableDir).isWritable();
    in.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    in.userHome = QDir::homePath();
    const QString home = ResolveHomeFolder(in);
    if (!QDir().mkpath(home) || !QDir::setCurrent(home)) {
        std::fprintf(stderr, "rigmo: cannot use the home folder %s\n", qPrintable(home));
        return 1;
    }

    // Before the first text is made: --lang, else the home folder's setting, else the locale.
    const QString settingsFile =
        TMainLifecycle::SettingsFileFor(home.endsWith(u'/') ? home : home + u'/',
                                        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    const QString language =
        ChooseInterfaceLanguage(options.Language, LanguageSetting(settingsFile),
                                LanguageFromLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                                                   qEnvironmentVariable("LANG")));
    SetInterfaceLanguageCode(language);
    if (!InstallTranslators(language))
        std::fprintf(stderr, "rigmo: no translations for '%s'; texts stay as written\n", qPrintable(language));

    // Declared before the window so that the simulator outlives the port.
    std::unique_ptr<TDemoRig> demoRig;
    if (options.Demo) {
        demoRig = std::make_unique<TDemoRig>(home, TDemoRig::FindSampleFolder(QCoreApplication::applicationDirPath()));
        QString error;
        if (!demoRig->Start(TDemoRig::FindRigsim(QCoreApplication::applicationDirPath()), &error))
            std::fprintf(stderr, "rigmo: %s\n", qPrintable(error));
    }

    TRigmoMainForm w(home, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QObject::connect(&w, &TRigmoMainForm::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&termination, &TTerminationSignals::Received, &w, [&w] {
        MessageBoxes::DismissAll();
        // Queued, so that a box closed just now has returned before the window closes.
        QMetaObject::invokeMethod(&w, &TRigmoMainForm::RequestClose, Qt::QueuedConnection);
    });

    // The first event handled (often inside the first start warning) tells
    // scripts that the program is up and reacts to signals.
    QTimer::singleShot(0, &w, [home] { std::fprintf(stderr, "rigmo: running in %s\n", qPrintable(home)); });
    std::unique_ptr<TScreenshotRun> screenshots;
    if (!screenshotFolder.isEmpty()) {
        screenshots = std::make_unique<TScreenshotRun>(w, screenshotFolder, options.Demo);
        QObject::connect(screenshots.get(), &TScreenshotRun::Finished, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        screenshots->Start();
    }
    w.show();
    return app.exec();
}
