/*
 * Turns the argument list into a TStartOptions by a chain of checks in which the first match
 * returns, so their order decides which one wins. A wrong command line comes back as Error with a
 * ready text and exit code 2; nothing is printed here and the program is not ended, which is left
 * to the caller. TestLinkTickMs is independent of the parser and checks a single setting.
 */
#include "StartOptions.h"

#include "InterfaceLanguage.h"

#include <QCommandLineParser>

// With several requests the earlier check wins: --help with --version gives Help, and
// --list-profiles with both --demo and --profile gives the list, as that clash is looked at later.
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
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Load rig profile ID or hamlib:N (Hamlib's model N)."),
                                     QStringLiteral("ID"));
    const QCommandLineOption listProfiles(QStringLiteral("list-profiles"),
                                          QStringLiteral("List the rig profiles (id, maker, model) and exit."));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Show the interface in LANG: ja or en."),
                                  QStringLiteral("LANG"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Save every window as a picture in DIR and exit."),
                                         QStringLiteral("DIR"));
    parser.addOptions({help, version, home, demo, profile, listProfiles, lang, screenshots});

    TStartOptions out;
    // parse only reports a failure, where process would end the program itself and needs an
    // application object. An unknown option beside --help ends here too, before help is looked at.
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
        // The options are read before the application exists, so the parser
        // does not know the program's name.
        out.Text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("rigmo"));
        return out;
    }
    if (parser.isSet(version)) {
        out.Action = TStartOptions::TAction::Version;
        out.Text = QStringLiteral("rigmo 1.4\n");
        return out;
    }
    // The list speaks the language of the folder and the option given with it.
    out.Home = parser.value(home);
    // value gives an empty string both for a missing option and for --home=, so isSet tells the
    // two apart.
    if (parser.isSet(home) && out.Home.isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --home needs a folder\n");
        out.ExitCode = 2;
        return out;
    }
    if (parser.isSet(lang)) {
        out.Language = NormalizeLanguageCode(parser.value(lang));
        if (out.Language.isEmpty()) {
            out.Action = TStartOptions::TAction::Error;
            out.Text = QStringLiteral("rigmo: --lang takes ja or en, not '%1'\n").arg(parser.value(lang));
            out.ExitCode = 2;
            return out;
        }
    }
    // Home and Language are filled by now; Demo, Profile and Screenshots keep their defaults, so a
    // --demo given along does not move the home folder.
    if (parser.isSet(listProfiles)) {
        out.Action = TStartOptions::TAction::ListProfiles;
        return out;
    }
    out.Demo = parser.isSet(demo);
    // Trimmed first, so an id of blanks alone counts as empty and is refused below.
    out.Profile = parser.value(profile).trimmed();
    if (parser.isSet(profile) && out.Profile.isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --profile needs a profile id (see 'rigmo --list-profiles')\n");
        out.ExitCode = 2;
        return out;
    }
    if (parser.isSet(profile) && out.Demo) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --profile and --demo cannot be used together\n");
        out.ExitCode = 2;
        return out;
    }
    out.Screenshots = parser.value(screenshots);
    // An empty folder must not pass: the caller reads it as no screenshots wanted and would start
    // the panel as usual.
    if (parser.isSet(screenshots) && out.Screenshots.isEmpty()) {
        out.Action = TStartOptions::TAction::Error;
        out.Text = QStringLiteral("rigmo: --screenshots needs a folder\n");
        out.ExitCode = 2;
        return out;
    }
    return out;
}

// "50" gives 50 and " 3000 " gives 3000; "49", "3001", "2.5" and an empty text give 0.
int TestLinkTickMs(const QString& setting)
{
    bool ok = false;
    const int ms = setting.trimmed().toInt(&ok);
    return ok && ms >= kLeastTestTickMs && ms <= 3000 ? ms : 0;
}
