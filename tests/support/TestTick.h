#pragma once
// The link's time-out tick of the tests that run the whole panel: the same
// link as the user's, ticking ten times as often. Long enough for a poll
// cycle and a rig's answer on a loaded machine; a test that waits for ticks
// counts them, never the seconds they take.
#include "Link.h"

constexpr int kTestTickMs = 300;

inline TLinkTimings TestLinkTimings()
{
    TLinkTimings timings;
    timings.TickMs = kTestTickMs;
    return timings;
}
