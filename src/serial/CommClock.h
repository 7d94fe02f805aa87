#pragma once
// Time as the port component sees it. The system clock really waits; the
// manual clock only moves its time on, so tests of timed sequences run at once
// and still see every wait with its length.
#include <atomic>
#include <cstdint>

class TCommClock {
public:
    virtual ~TCommClock() = default;
    virtual std::int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
};

class TSystemClock final : public TCommClock {
public:
    std::int64_t NowMs() override;
    void SleepMs(int ms) override;
    static TSystemClock& Instance();
};

class TManualClock final : public TCommClock {
public:
    std::int64_t NowMs() override { return m_now.load(); }
    void SleepMs(int ms) override
    {
        if (ms > 0)
            m_now.fetch_add(ms);
    }
    void Advance(int ms) { SleepMs(ms); }

private:
    std::atomic<std::int64_t> m_now{0};
};
