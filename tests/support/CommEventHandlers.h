/*
 * Forwards each virtual port event to a std::function member with the same arguments, testing it
 * first because calling an empty std::function throws std::bad_function_call.
 */
#pragma once
// The port's events as functions a test sets one by one; an unset one is
// not heard.
#include "CommX.h"

#include <functional>

// Handlers run inside the port's own call, so whatever one does to the sender happens before that
// call returns. Anything a handler captures by reference must live as long as events can still
// arrive.
struct TCommEventHandlers final : TCommEvents {
    std::function<void(TCustomCommX& sender, int receiveSize)> OnReceive;
    std::function<void(TCustomCommX& sender)> OnBreak;
    std::function<void(TCustomCommX& sender, int errorState)> OnError;
    std::function<void(TCustomCommX& sender, TSerialError cause)> OnDeviceLost;
    std::function<void(TCustomCommX& sender)> OnTransmitted;

    void CommReceived(TCustomCommX& sender, int receiveSize) override
    {
        if (OnReceive)
            OnReceive(sender, receiveSize);
    }
    void CommBreak(TCustomCommX& sender) override
    {
        if (OnBreak)
            OnBreak(sender);
    }
    void CommError(TCustomCommX& sender, int errorState) override
    {
        if (OnError)
            OnError(sender, errorState);
    }
    void CommDeviceLost(TCustomCommX& sender, TSerialError cause) override
    {
        if (OnDeviceLost)
            OnDeviceLost(sender, cause);
    }
    void CommTransmitted(TCustomCommX& sender) override
    {
        if (OnTransmitted)
            OnTransmitted(sender);
    }
};
