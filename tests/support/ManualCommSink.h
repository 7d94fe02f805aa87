#pragma once
// Stands for the GUI thread in tests without an event loop: posted calls
// wait in a queue until the test thread runs them with Pump.
#include "CommX.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class TManualCommSink final : public TCommNotifySink {
public:
    void Post(std::function<void()> call) override
    {
        {
            std::lock_guard lk(m_mx);
            m_calls.push_back(std::move(call));
            ++m_posted;
        }
        m_cv.notify_all();
    }

    // Runs at every Pump before the queued calls (a caller that waits pumps).
    std::function<void()> OnPump;

    void Pump()
    {
        if (OnPump)
            OnPump();
        for (;;) {
            std::function<void()> call;
            {
                std::lock_guard lk(m_mx);
                if (m_calls.empty())
                    return;
                call = std::move(m_calls.front());
                m_calls.pop_front();
            }
            call();
        }
    }

    // Waits until at least n calls were posted in all; false after the bound
    // (which only a hung test reaches).
    bool WaitPosted(int n, std::chrono::milliseconds bound = std::chrono::seconds(30))
    {
        std::unique_lock lk(m_mx);
        return m_cv.wait_for(lk, bound, [&] { return m_posted >= n; });
    }

    int Posted() const
    {
        std::lock_guard lk(m_mx);
        return m_posted;
    }

private:
    mutable std::mutex m_mx;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_calls;
    int m_posted = 0;
};
