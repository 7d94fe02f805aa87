#pragma once
// The state the main window owns and shares with its collaborators. Each
// collaborator gets a reference to this object (or to the members it uses),
// never to the whole window.
#include "ScopeGuard.h"   // for the flag guard's users that reach it from here

#include <QString>
#include <QStringList>

struct TMainState {
    // Flags, all false at start.
    bool MonitorOn = false;
    bool PanelEditMode = false;
    bool DesignChanged = false;
    bool ReplySuppressed = false;
    bool ApplyingReply = false;
    bool Connected = false;
    bool ReplyReceived = false;
    int CurrentPart = -1;

    // Files.
    QString SettingsFileName;
    QString HomeFolder;   // stands for the executable's folder, with a trailing '/'
    QString PartsFile;
    QString DialPartsFile;
    QString SendCommandFile;
    QString ReceiveCommandFile;

    // Window geometry (outer frame, screen coordinates) from [Window].
    int MainTop = 0;
    int MainLeft = 0;
    int MainWidth = 800;
    int MainHeight = 274;

    // Caption and settings values held by the main window.
    QString TitleText;
    int CommandLength = 2;
    int SendFreqTime = 10;
    int Period = 200;
    int MouseInversion = 0;
    int SelectedDigitColor = 0x808080;
    int WheelDownStep = -1;
    int WheelUpStep = +1;
    unsigned SavedWheelLines = 3;
    // What the last look-up found, for the exit message; the live answer is
    // TPeerLink::PeerPresent.
    bool PeerPresent = false;

    // Lists.
    QStringList SendTable;
    QStringList ReceiveTable;
    QStringList PartsLines;
    QStringList StartupList;
    QStringList PeriodicList;
};
