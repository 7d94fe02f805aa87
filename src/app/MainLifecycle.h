#pragma once
// The main window's life: creation, first showing, closing, and the few
// window commands of the shell. Free of widgets: every GUI or system
// operation goes through TMainOps, so a fake can record the order of steps.
#include "MainHooks.h"
#include "MainState.h"
#include "WindowSettings.h"

#include <QString>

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
    BasicProperty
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

    virtual void SetCaption(const QString& caption) = 0;
    virtual void PlaceWindow(const TWindowGeometry& geometry) = 0;
    virtual TWindowGeometry WindowPlace() const = 0;
    virtual void ResizeWindow(int width, int height) = 0;
    virtual void SetSizeable(bool sizeable) = 0;
    virtual void CloseIfShowing(TFormId form) = 0;
    virtual void CloseMainWindow() = 0;
    // The program was told to end (a termination signal): the exit goes on
    // even when a file cannot be written, since nobody is there to fix it.
    virtual bool EndRequested() const = 0;
};

class TMainLifecycle {
public:
    // programName: the executable's base name, which names the settings file.
    TMainLifecycle(TMainState& state, TMainHooks& hooks, TMainOps& ops, QString programName = QStringLiteral("rigmo"));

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

    static constexpr int kTimeOutIntervalMs = 3000;
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 330;

private:
    // Loads a file at first showing, or warns and puts the default name in place.
    template <typename Load>
    void LoadOrWarn(QString& file, const QString& defaultName, const QString& warning, Load load);

    TMainState& m_state;
    TMainHooks& m_hooks;
    TMainOps& m_ops;
    QString m_programName;
};
