#pragma once
// The typed parts and controls on the hooks that the command module and the
// peer link still fill: a part's click and a display's step, a dial's
// frequency for the peer. Goes once the link and the
// peer are objects of their own.
#include "Dial.h"
#include "DialMath.h"
#include "MainHooks.h"
#include "MainState.h"
#include "PartRegistry.h"

inline void ForwardPartEventsToHooks(TPartRegistry& registry, TMainHooks& hooks)
{
    QObject::connect(&registry, &TPartRegistry::PartClicked, &registry,
                     [&hooks](QWidget* sender) { Call(hooks.ComponentClick, sender); });
    QObject::connect(&registry, &TPartRegistry::DisplayChanged, &registry,
                     [&hooks](QWidget* sender) { Call(hooks.EditorOnChange, sender); });
}

// Every frequency change looks the peer up; one below the peer's limit is
// offered to it.
inline void OfferFrequencyToPeer(TMainState& state, TMainHooks& hooks, long long hz)
{
    state.PeerPresent = CallOr(hooks.LookupPeer, false);
    if (state.PeerPresent && hz < DialMath::PeerFrequencyLimitHz)
        Call(hooks.DialFrequencyChanged, hz);
}

inline void ForwardDialToPeerHooks(TDial& dial, TMainState& state, TMainHooks& hooks)
{
    QObject::connect(&dial, &TDial::FrequencyChanged, &dial,
                     [&state, &hooks](long long hz) { OfferFrequencyToPeer(state, hooks, hz); });
}
