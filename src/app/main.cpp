#include "HomeFolder.h"
#include "RigmoMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    in.option = parser.value(homeOption);
    in.environment = qEnvironmentVariable("RIGMO_HOME");
    in.executableDir = QCoreApplication::applicationDirPath();
    in.executableDirWritable = QFileInfo(in.executableDir).isWritable();
    in.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    in.userHome = QDir::homePath();
    const QString home = ResolveHomeFolder(in);
    QDir().mkpath(home);
    QDir::setCurrent(home);

    TRigmoMainForm w(home);
    w.show();
    return app.exec();
}
