#pragma once
// A clock whose time moves only when a test (or a wait of the code under
// test) moves it on; safe to read and move from several threads.
#include "Clock.h"

#include <atomic>
#include <cstdint>

class TManualClock final : public TCommClock {
public:
    explicit TManualClock(std::int64_t startMs = 0) : m_now(startMs) {}

    std::int64_t NowMs() const override { return m_now.load(); }
    // A wait is over at once, its length added to the time.
    void SleepMs(int ms) override { Advance(ms); }

    void Advance(std::int64_t ms)
    {
        if (ms > 0)
            m_now.fetch_add(ms);
    }
    // Time never runs back: a moment already past leaves it as it is.
    void AdvanceTo(std::int64_t t)
    {
        std::int64_t now = m_now.load();
        while (now < t && !m_now.compare_exchange_weak(now, t)) {}
    }

private:
    std::atomic<std::int64_t> m_now;
};
