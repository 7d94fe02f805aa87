#pragma once
// The link's time-out tick of the tests that run the whole panel (in-process
// through TestPanelTimings.h, the built program through the variable below):
// the same link as the user's, ticking ten times as often. Long enough for a
// poll cycle and a rig's answer on a loaded machine; a test that waits for
// ticks counts them, never the seconds they take.
constexpr int kTestTickMs = 300;
constexpr const char* kTestTickVariable = "RIGMO_TEST_LINK_TICK_MS";
