#pragma once
// Waiting for a condition in tests that need the GUI thread's events to run.
#include <QCoreApplication>

#include <chrono>
#include <thread>

// Runs the GUI thread's events until cond holds; the bound only catches a hang.
template <typename F>
bool PumpUntil(F cond, std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
