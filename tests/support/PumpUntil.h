#pragma once
// The one way tests wait for a condition: the GUI thread's events run (and
// objects let go with deleteLater go) until it holds.
#include "PollUntil.h"

#include <QCoreApplication>
#include <QEvent>

// True once cond holds; false after the bound, which only a hung test reaches.
// Without an event loop in the thread it simply polls.
template <typename F>
bool PumpUntil(F cond, std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    return PollUntil(
        [&cond] {
            if (cond())
                return true;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return false;
        },
        bound);
}
