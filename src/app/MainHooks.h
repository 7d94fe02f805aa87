#pragma once
// Operations the shell calls at fixed points and that later modules supply.
// The supplier fills its member when it is created; an empty member does
// nothing (use Call, which also gives a default result).
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QWidget;

struct TMainHooks {
    // Parts and parts files (the main window forwards these to its modules).
    std::function<void()> CreateAllParts;
    std::function<void(const QString& file)> LoadDialParts;
    // The saves are false when the file could not be written (already reported).
    std::function<bool(const QString& file)> SaveDialParts;
    std::function<void(const QString& file)> LoadPartsFile;
    std::function<bool(const QString& file)> SavePartsFile;
    // Part values by number (the registry supplies these).
    std::function<QWidget*(int number)> FindPartByNumber;
    std::function<QString(int number, int digits)> FormatPartValue;

    // A part's click and a display's step (the registry's signals, which the
    // main window forwards); sender is the control that fired, whose Tag is
    // the part number. The command engine fills them.
    std::function<void(QWidget* sender)> ComponentClick;
    std::function<void(QWidget* sender)> EditorOnChange;

    // Command tables: true when the file was read.
    std::function<bool(const QString& file)> LoadSendTable;
    std::function<bool(const QString& file)> LoadReceiveTable;

    // Dials.
    std::function<void(int dialNumber)> LayoutDial;
    std::function<void(int mouseInversion)> PlaceDialStepButtons;
    std::function<void(int dialNumber)> DialCommand;
    std::function<void()> PausePeriodic;
    std::function<void()> ResumePeriodic;
    std::function<void(long long frequency)> DialFrequencyChanged;

    // The rig link, filled from it in one place of the main window for the
    // code that still calls it here.
    std::function<void()> TrcvConnectAction;
    std::function<void()> TrcvDisConnectAction;
    std::function<void()> SendEnableAction;
    std::function<void()> SendDisableAction;
    // Sends the start-up command list when the port is open.
    std::function<void()> SendStartupCommands;
    std::function<void(bool enabled, int intervalMs)> SetTimeOutTimer;
    std::function<void(bool silent)> SetSerialSilent;
    std::function<void()> UpdateCaption;

    std::function<bool()> PortOpen;
    std::function<bool(const QString& text)> SendString;

    // Monitor log and peer.
    std::function<void(const QString& text)> AddLogLine;
    std::function<void()> DebugSwAction;
    std::function<bool()> LookupPeer;
    std::function<void(const QString& text)> SendToPeer;

    // Editors.
    std::function<void(int number)> ShowPartEditor;
    // True while one of the part editors is showing (a click in edit mode then selects for it).
    std::function<bool()> PartEditorShowing;
};

template <typename F, typename... A>
void Call(const std::function<F>& hook, A&&... args)
{
    if (hook)
        hook(std::forward<A>(args)...);
}

template <typename R, typename... P, typename... A>
R CallOr(const std::function<R(P...)>& hook, R fallback, A&&... args)
{
    return hook ? hook(std::forward<A>(args)...) : fallback;
}
