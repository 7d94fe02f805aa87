#pragma once
// The waits of an in-process panel test: the program's own, on the tests' tick.
#include "RigmoMain.h"
#include "TestTick.h"

inline TPanelTimings TestPanelTimings()
{
    TPanelTimings timings;
    timings.Link.TickMs = kTestTickMs;
    return timings;
}
