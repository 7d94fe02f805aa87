#include "DemoStart.h"
#include "HomeFolder.h"
#include "RigmoMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rigmo"));
    QApplication::setApplicationVersion(QStringLiteral("1.4"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Rigmo: a control panel for a radio transceiver on a serial port"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption(QStringList{QStringLiteral("home")},
                                        QStringLiteral("Keep settings and panel files in DIR."), QStringLiteral("DIR"));
    const QCommandLineOption demoOption(QStringList{QStringLiteral("demo")},
                                        QStringLiteral("Start on the built-in simulated transceiver."));
    parser.addOption(homeOption);
    parser.addOption(demoOption);
    if (!parser.parse(QApplication::arguments())) {
        fprintf(stderr, "rigmo: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    THomeFolderInputs in;
    const bool demo = parser.isSet(demoOption);
    in.option = demo ? DemoHomeFolder(parser.value(homeOption), qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath())
                     : parser.value(homeOption);
    in.environment = qEnvironmentVariable("RIGMO_HOME");
    in.executableDir = QCoreApplication::applicationDirPath();
    in.executableDirWritable = QFileInfo(in.executableDir).isWritable();
    in.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    in.userHome = QDir::homePath();
    const QString home = ResolveHomeFolder(in);
    QDir().mkpath(home);
    QDir::setCurrent(home);

    // Declared before the window so that the simulator outlives the port.
    std::unique_ptr<TDemoRig> demoRig;
    if (demo) {
        demoRig = std::make_unique<TDemoRig>(home);
        QString error;
        if (!demoRig->Start(TDemoRig::FindRigsim(QCoreApplication::applicationDirPath()), &error))
            fprintf(stderr, "rigmo: %s\n", qPrintable(error));
    }

    TRigmoMainForm w(home);
    w.show();
    return app.exec();
}
