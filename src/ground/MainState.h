#pragma once
// The state the main window owns and shares with its collaborators. Each
// collaborator gets a reference to this object (or to the members it uses),
// never to the whole window.
#include <QString>
#include <QStringList>

struct TMainState {
    // [TRCV_DEBUG]: the monitor switch is executed at start. The switch
    // itself is the rig link's.
    bool MonitorAtStart = false;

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
    // [Parameter] Protocol "CI-V": the tables speak Icom's binary frames
    // (anything else: text commands), to the radio at CivAddress from the
    // controller at CivController (two hex digits each).
    bool CivProtocol = false;
    int CivRigAddress = 0x94;
    int CivControllerAddress = 0xE0;
    int SendFreqTime = 10;
    int Period = 200;
    int MouseInversion = 0;
    int SelectedDigitColor = 0x808080;
    int WheelDownStep = -1;
    int WheelUpStep = +1;
    unsigned SavedWheelLines = 3;
    // The wheel's steps from MouseInversion: 0 (the old default) raises the
    // frequency on a notch towards the user, anything else on one away.
    void SetWheelSteps()
    {
        WheelDownStep = MouseInversion == 0 ? +1 : -1;
        WheelUpStep = -WheelDownStep;
    }

    // Lists.
    QStringList SendTable;
    QStringList ReceiveTable;
    QStringList PartsLines;
    QStringList StartupList;
    QStringList PeriodicList;
};
