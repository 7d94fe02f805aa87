#pragma once
#include <QString>

// Where the program keeps its files (settings, serial settings, default
// parts and table files, the image folder). First match wins: the --home
// option, the RIGMO_HOME environment variable, the executable's folder if it
// is writable and already holds the settings file (a portable install), else
// $XDG_CONFIG_HOME/rigmo (default ~/.config/rigmo). So a build tree, which
// `make clean` wipes, is never a home folder by accident.
struct THomeFolderInputs {
    QString option;   // --home, empty when not given
    QString environment;   // RIGMO_HOME, empty when unset
    QString executableDir;
    bool executableDirWritable = false;
    bool executableDirHasSettings = false;   // it holds rigmo.ini
    QString xdgConfigHome;   // empty when unset
    QString userHome;   // $HOME
};

QString ResolveHomeFolder(const THomeFolderInputs& in);
