#pragma once
// Operations the shell calls at fixed points and that later modules supply.
// The supplier fills its member when it is created; an empty member does
// nothing (use Call, which also gives a default result).
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

struct TMainHooks {
    // Parts and parts files.
    std::function<void()> CreateAllParts;
    std::function<void(const QString& file)> LoadDialParts;
    std::function<void(const QString& file)> SaveDialParts;
    std::function<void(const QString& file)> LoadPartsFile;
    std::function<void(const QString& file)> SavePartsFile;
    std::function<void(int number)> RefreshPart;
    std::function<void(int number)> PartDefinitionApplied;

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

    // Link.
    std::function<void()> TrcvConnectAction;
    std::function<void()> TrcvDisConnectAction;
    std::function<void()> SendEnableAction;
    std::function<void()> SendDisableAction;
    std::function<void(bool enabled, int intervalMs)> SetTimeOutTimer;
    std::function<void(bool silent)> SetSerialSilent;

    // Monitor log and peer.
    std::function<void(const QString& text)> AddLogLine;
    std::function<void()> DebugSwAction;
    std::function<bool()> LookupPeer;
    std::function<void(const QString& text)> SendToPeer;

    // Editors.
    std::function<void(int number)> ShowPartEditor;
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
