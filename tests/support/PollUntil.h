#pragma once
// PumpUntil's twin for waits that must run no events: a thread other than the
// GUI thread waiting on another, or a test that holds back what was posted to
// the GUI thread.
#include <chrono>
#include <thread>

// True once cond holds; false after the bound, which only a hung test reaches.
template <typename F>
bool PollUntil(F cond, std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
