#pragma once
// The one way tests wait for a condition: the GUI thread's events run (and
// objects let go with deleteLater go) until it holds.
#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <thread>

// True once cond holds; false after the bound, which only a hung test reaches.
// Without an event loop in the thread it simply polls.
template <typename F>
bool PumpUntil(F cond, std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
