#include "StartOptions.h"

#include "InterfaceLanguage.h"

#include <QCommandLineParser>

TStartOptions ParseStartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rigmo: a control panel for a radio transceiver on a serial port."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Keep settings and panel files in DIR."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Start on the simulated transceiver."));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Show the interface in LANG: ja or en."),
                                  QStringLiteral("LANG"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Save every window as a picture in DIR and exit."),
                                         QStringLiteral("DIR"));
    parser.addOptions({help, version, home, demo, lang, screenshots});

    TStartOptions out;
    if (!parser.parse(arguments)) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: %1\nTry 'rigmo --help'.\n").arg(parser.errorText());
        out.ExitCode = 2;
        return out;
    }
    if (!parser.positionalArguments().isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: unexpected argument '%1'\nTry 'rigmo --help'.\n")
                       .arg(parser.positionalArguments().constFirst());
        out.ExitCode = 2;
        return out;
    }
    if (parser.isSet(help)) {
        out.Action = TStartOptions::TAction::Help;
        out.Text = parser.helpText();
        return out;
    }
    if (parser.isSet(version)) {
        out.Action = TStartOptions::TAction::Version;
        out.Text = QStringLiteral("rigmo 1.4\n");
        return out;
    }
    out.Home = parser.value(home);
    out.Demo = parser.isSet(demo);
    if (parser.isSet(home) && out.Home.isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --home needs a folder\n");
        out.ExitCode = 2;
        return out;
    }
    out.Screenshots = parser.value(screenshots);
    if (parser.isSet(screenshots) && out.Screenshots.isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --screenshots needs a folder\n");
        out.ExitCode = 2;
        return out;
    }
    if (parser.isSet(lang)) {
        out.Language = NormalizeLanguageCode(parser.value(lang));
        if (out.Language.isEmpty()) {
            out.Action = TStartOptions::TAction::Error;
            out.Text = QStringLiteral("rigmo: --lang takes ja or en, not '%1'\n").arg(parser.value(lang));
            out.ExitCode = 2;
        }
    }
    return out;
}
