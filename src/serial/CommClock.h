#pragma once
// The clock that really waits, for the port component and the link.
#include "Clock.h"

class TSystemClock final : public TCommClock {
public:
    std::int64_t NowMs() const override;
    void SleepMs(int ms) override;
    static TSystemClock& Instance();
};
