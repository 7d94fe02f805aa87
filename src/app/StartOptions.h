#pragma once
// The command line: rigmo [--home DIR] [--demo | --profile ID] [--list-profiles] [--lang ja|en]
// [--screenshots DIR]
// [--help] [--version].
// Parsed before any window exists, so --help works without a display.
#include <QString>
#include <QStringList>

struct TStartOptions {
    enum class TAction { Run, Help, Version, ListProfiles, Error };
    TAction Action = TAction::Run;
    QString Home;   // --home, empty when not given
    bool Demo = false;
    QString Profile;   // --profile: loaded into the home folder before the panel starts
    QString Language;   // --lang: "ja" or "en", empty when not given
    QString Screenshots;   // --screenshots: the folder for the pictures, empty when not given
    QString Text;   // what to print for Help, Version and Error
    int ExitCode = 0;   // for everything but Run
};

// arguments[0] is the program.
TStartOptions ParseStartOptions(const QStringList& arguments);

// The link's time-out tick of the test runs (RIGMO_TEST_LINK_TICK_MS):
// a whole number of milliseconds from kLeastTestTickMs up to the user's
// 3 s. Anything else, or nothing, is 0: the link's own tick.
constexpr int kLeastTestTickMs = 50;
int TestLinkTickMs(const QString& setting);
