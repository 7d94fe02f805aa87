#pragma once
// The link's timings of an in-process panel test: the user's, on the tests' tick.
#include "Link.h"
#include "TestTick.h"

inline TLinkTimings TestLinkTimings()
{
    TLinkTimings timings;
    timings.TickMs = kTestTickMs;
    return timings;
}
