/*
 * Raises real signals in the test process and checks that the watcher hands each one on as a Qt
 * signal from the event loop. The watcher has to exist before the raise, because the default
 * action of these signals would end the test program.
 */
#include "TerminationSignals.h"
#include "support/PumpUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ArrivesInTheEventLoopInsteadOfEndingTheProcess)
{
    TTerminationSignals watcher;
    ASSERT_TRUE(watcher.Installed());
    QSignalSpy spy(&watcher, &TTerminationSignals::Received);
    ASSERT_EQ(::raise(GetParam()), 0);
    ASSERT_TRUE(PumpUntil([&] { return spy.count() > 0; }));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(TerminationSignals, TwoSignalsInARowAreBothReported)
{
    TTerminationSignals watcher;
    QSignalSpy spy(&watcher, &TTerminationSignals::Received);
    ::raise(SIGTERM);
    ::raise(SIGHUP);
    // Nothing is delivered until the loop runs, so both signals are pending here and must come out
    // in the order they were raised.
    ASSERT_TRUE(PumpUntil([&] { return spy.count() >= 2; }));
    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
    EXPECT_EQ(spy.at(1).at(0).toInt(), SIGHUP);
}

// Before the event loop's application exists the signals are caught and
// wait: none ends the process, and each arrives once watched.
TEST(TerminationSignals, CaughtBeforeWatchingArriveOnceWatched)
{
    // With false the watcher catches signals but does not yet deliver them, so Installed stays
    // false until Watch is called.
    TTerminationSignals watcher(nullptr, false);
    EXPECT_FALSE(watcher.Installed());
    EXPECT_FALSE(watcher.Waiting());
    QSignalSpy spy(&watcher, &TTerminationSignals::Received);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(watcher.Waiting());
    watcher.Watch();
    ASSERT_TRUE(watcher.Installed());
    ASSERT_TRUE(PumpUntil([&] { return spy.count() > 0; }));
    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
    EXPECT_FALSE(watcher.Waiting());
}
