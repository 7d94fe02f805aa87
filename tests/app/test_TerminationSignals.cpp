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
    ASSERT_TRUE(PumpUntil([&] { return spy.count() >= 2; }));
    EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
    EXPECT_EQ(spy.at(1).at(0).toInt(), SIGHUP);
}
