/*
 * Gives steady milliseconds and real sleeping through one shared clock.
 */
#include "CommClock.h"

#include <chrono>
#include <thread>

std::int64_t TSystemClock::NowMs() const
{
    using namespace std::chrono;
    // Steady time never runs backwards; only differences between readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TSystemClock::SleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TSystemClock& TSystemClock::Instance()
{
    static TSystemClock clock;
    return clock;
}
