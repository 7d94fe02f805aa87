#pragma once
// The main window's life: creation, first showing, closing, and the few
// window commands of the shell. Free of widgets: every GUI or system
// operation goes through TMainOps and every step of another module through
// the small interfaces below, so a fake can record the order of steps.
#include "LinkControl.h"
#include "MainState.h"
#include "WindowSettings.h"

#include <QString>

#include <functional>

// The windows that the main window closes at exit, and the others.
enum class TFormId {
    DialEdit,
    DspEdit,
    Log,
    MeterEdit,
    PartsEdit,
    PartsList,
    ReceiveCmd,
    SendCmd,
    SKEDSend,
    BasicProperty,
    Memory,
    Help
};

class TMainOps {
public:
    virtual ~TMainOps() = default;

    virtual unsigned WheelScrollLines() const = 0;
    virtual void SetWheelScrollLines(unsigned lines) = 0;
    virtual bool FileExists(const QString& file) const = 0;
    virtual void Beep() = 0;
    virtual void ShowWarning(const QString& text) = 0;   // OK box
    virtual bool AskYesNo(const QString& text) = 0;   // true on Yes
    // A file of the exit could not be written (the reason already shown).
    enum class TSaveFailedChoice { Retry, ExitWithoutSaving, Cancel };
    virtual TSaveFailedChoice AskSaveFailed(const QString& file) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    virtual void PlaceWindow(const TWindowGeometry& geometry) = 0;
    virtual TWindowGeometry WindowPlace() const = 0;
    virtual void ResizeWindow(int width, int height) = 0;
    virtual void SetSizeable(bool sizeable) = 0;
    // False when the window is still showing: the user chose to stay in it.
    virtual bool CloseIfShowing(TFormId form) = 0;
    virtual void CloseMainWindow() = 0;
    // The program was told to end (a termination signal): the exit goes on
    // even when a file cannot be written, since nobody is there to fix it.
    virtual bool EndRequested() const = 0;
};

// The parts side: the parts and their files, the edit mode and the mark
// of a changed design.
class TShellParts {
public:
    virtual ~TShellParts() = default;

    virtual void CreateAllParts() = 0;
    virtual void LoadDialParts(const QString& file) = 0;
    // The saves are false when the file could not be written (already reported).
    virtual bool SaveDialParts(const QString& file) = 0;
    virtual void LoadPartsFile(const QString& file) = 0;
    virtual bool SavePartsFile(const QString& file) = 0;
    virtual void PlaceDialStepButtons(int mouseInversion) = 0;
    virtual void LayoutDial(int dialNumber) = 0;

    // Edit mode off and no part chosen, as at every start.
    virtual void ResetEditMode() = 0;
    virtual bool EditModeActive() const = 0;
    virtual bool DesignChanged() const = 0;
    virtual void ClearDesignChanged() = 0;
};

// What the shell runs of the rig link besides TLinkControl: its start and
// end, and the command tables it works from.
class TLinkSession {
public:
    virtual ~TLinkSession() = default;

    // The menu's connect and disconnect.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    // The time-out timer at the link's tick (TLinkTimings::TickMs).
    virtual void SetTimeOutTimer(bool enabled) = 0;
    // The menu's periodic sending switch (holders pause it apart).
    virtual void SendEnableAction() = 0;
    virtual void SendDisableAction() = 0;
    // A silent port does not raise its errors.
    virtual void SetSerialSilent(bool silent) = 0;
    // True when the file was read.
    virtual bool LoadSendTable(const QString& file) = 0;
    virtual bool LoadReceiveTable(const QString& file) = 0;
    // Executes the monitor switch as its menu entry does, which turns it on.
    virtual void ExecuteMonitorSwitch() = 0;
    // Not connected, no reply seen and none being applied, as at every start.
    virtual void ResetConnection() = 0;
    // The link as the caption tells it: connected (the last attempt opened
    // the port), and not found silent by the last time-out tick.
    virtual bool Connected() const = 0;
    virtual bool ReplyReceived() const = 0;
};

// The peer program on the desktop bus.
class TShellPeer {
public:
    virtual ~TShellPeer() = default;

    // Asks whether the peer is there now; PeerPresent keeps the answer.
    virtual bool LookupPeer() = 0;
    virtual bool PeerPresent() const = 0;
    virtual void SendToPeer(const QString& text) = 0;
};

struct TShellModules {
    TShellParts& Parts;
    TLinkControl& Link;
    TLinkSession& Session;
    TShellPeer& Peer;
};

class TMainLifecycle {
public:
    // programName: the executable's base name, which names the settings file.
    TMainLifecycle(TMainState& state, TMainOps& ops, const TShellModules& modules,
                   QString programName = QStringLiteral("rigmo"));

    // The settings file: the program's name with ".ini" in the home folder.
    static QString SettingsFileFor(const QString& homeFolder, const QString& programName);

    void FormCreate();
    void FormShow();
    // False when a file could not be written: the rest of the steps is not done.
    bool FormClose();

    void UpdateCaption();
    void FormSizeEnableExecute(bool checked);
    void DefaultSizeActionExecute();
    void ExitActionExecute();

    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 330;

private:
    // Loads a file at first showing, or warns and puts the default name in place.
    template <typename Load>
    void LoadOrWarn(QString& file, const QString& defaultName, const QString& warning, Load load);
    // A save of the exit until it succeeds or the user gives it up; false
    // when the user cancels the exit.
    bool SaveOrAsk(const QString& file, const std::function<bool()>& save);
    void ResumeAfterCancelledClose();

    TMainState& m_state;
    TMainOps& m_ops;
    TShellParts& m_parts;
    TLinkControl& m_link;
    TLinkSession& m_session;
    TShellPeer& m_peer;
    QString m_programName;
};
