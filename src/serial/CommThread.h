#pragma once
// How the port's transmitter and receiver start their threads.
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

// Marks the thread running before it starts, so its body already sees it so;
// false, and not running, when the system gives no thread.
template <class Body>
bool StartCommThread(std::thread& thread, std::atomic<bool>& running, Body&& body)
{
    try {
        running = true;
        thread = std::thread(std::forward<Body>(body));
    } catch (const std::system_error&) {
        running = false;
        return false;
    }
    return true;
}
