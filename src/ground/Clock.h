#pragma once
// Time as the link and the port component see it, in milliseconds from an
// origin of the clock's own choosing. Tests give a manual clock, so timed
// sequences run at once and still see every wait with its length.
#include <cstdint>

class TClock {
public:
    virtual ~TClock() = default;
    virtual std::int64_t NowMs() const = 0;
};

// The port component also waits: a real clock sleeps, a manual one only moves
// its time on.
class TCommClock : public TClock {
public:
    virtual void SleepMs(int ms) = 0;
};
