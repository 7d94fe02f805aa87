#include "Link.h"
#include "ManualClock.h"
#include "ResourceStr.h"
#include "support/EngineFakes.h"
#include "support/FakeEditMode.h"

#include <gtest/gtest.h>

namespace {

struct TSent {
    long long At;
    QString Text;
    bool operator==(const TSent&) const = default;
};

class LinkTest : public ::testing::Test {
protected:
    TMainState state;
    TLinkFlags flags;
    TFakeLinkPort port;
    TManualClock clock{1000};
    QList<TSent> sent;
    long long cycleMs = 0;   // how long a command text takes to run
    QStringList logged;
    int captions = 0;
    TFakeLinkOwner host{[this](const QString& t) {
        if (!port.Open)
            return -1;
        sent << TSent{clock.NowMs(), t};
        clock.Advance(cycleMs);
        return 1;
    }};
    // The owner of a second link: each command text recorded and run at once.
    TFakeLinkOwner recording{[this](const QString& t) {
        sent << TSent{clock.NowMs(), t};
        return 1;
    }};
    TLink link{state, flags, host, port, clock};

    void SetUp() override
    {
        state.StartupList = QStringList{"A", "B C"};
        state.PeriodicList = QStringList{"P"};
        state.Period = 200;
        for (TFakeLinkOwner* owner : {&host, &recording}) {
            owner->OnLog = [this](const QString& t) { logged << t; };
            owner->OnTick = [this] { ++captions; };
        }
    }

    // Moves time to t, firing every deadline of on the way at its own moment.
    void AdvanceTo(long long t, TLink& on)
    {
        while (const auto next = on.NextDue()) {
            if (*next > t)
                break;
            clock.AdvanceTo(*next);
            on.RunDue();
        }
        clock.AdvanceTo(t);
    }
    void AdvanceTo(long long t) { AdvanceTo(t, link); }
    void Advance(long long ms) { AdvanceTo(clock.NowMs() + ms); }

    QStringList TextsSent() const
    {
        QStringList out;
        for (const auto& s : sent)
            out << s.Text;
        return out;
    }
};

TEST_F(LinkTest, ConnectClosesWaitsOpensAndStartsTheLink)
{
    flags.MonitorOn = true;
    flags.Connected = true;
    flags.ReplyReceived = true;
    link.TrcvConnectAction();
    EXPECT_EQ(port.Closes, 1);
    EXPECT_FALSE(flags.Connected);
    EXPECT_FALSE(flags.ReplyReceived);
    EXPECT_TRUE(link.Checks().DisConnect);
    EXPECT_FALSE(link.Checks().Connect);
    EXPECT_EQ(port.Opens, 0);   // the port settles first

    Advance(199);
    EXPECT_EQ(port.Opens, 0);
    Advance(1);
    EXPECT_EQ(port.Opens, 1);
    EXPECT_TRUE(flags.Connected);
    EXPECT_EQ(sent, (QList<TSent>{{1200, "A,\"B C\""}}));
    EXPECT_TRUE(link.Checks().Connect);
    EXPECT_FALSE(link.Checks().DisConnect);
    EXPECT_TRUE(link.Checks().SendEnable);
    EXPECT_FALSE(link.Checks().SendDisable);
    EXPECT_TRUE(link.SKEDTimer().Enabled);
    EXPECT_EQ(logged, (QStringList{ResourceStr::LogStartupCommands(), "A,\"B C\"", ResourceStr::LogPeriodicStarted(),
                                   ResourceStr::LogConnected()}));
}

TEST_F(LinkTest, AMissingPortIsRetriedAtEveryTick)
{
    port.Available = false;
    link.TrcvConnectAction();
    link.SetTimeOutTimer(true);
    Advance(200);
    EXPECT_FALSE(flags.Connected);
    EXPECT_TRUE(link.Checks().DisConnect);
    EXPECT_TRUE(sent.isEmpty());

    Advance(2800);   // the first tick: reconnect, shown in the caption
    EXPECT_EQ(captions, 1);
    EXPECT_TRUE(link.ConnectPending());
    Advance(200);
    EXPECT_EQ(port.Opens, 2);
    EXPECT_FALSE(flags.Connected);

    port.Available = true;   // plugged in
    Advance(2800);
    EXPECT_EQ(port.Opens, 2);
    Advance(200);
    EXPECT_EQ(port.Opens, 3);
    EXPECT_TRUE(flags.Connected);
    EXPECT_EQ(TextsSent(), QStringList{"A,\"B C\""});
    EXPECT_TRUE(link.SKEDTimer().Enabled);
}

TEST_F(LinkTest, ASilentTransceiverGetsTheStartupListAtEveryTick)
{
    link.TrcvConnectAction();
    Advance(200);
    state.PeriodicList.clear();
    link.SetTimeOutTimer(true);
    sent.clear();
    for (int tick = 1; tick <= 3; ++tick) {
        Advance(3000);
        EXPECT_EQ(TextsSent().count("A,\"B C\""), tick);
    }
    // A reply between two ticks keeps the next one quiet.
    flags.ReplyReceived = true;
    Advance(3000);
    EXPECT_EQ(TextsSent().count("A,\"B C\""), 3);
    EXPECT_FALSE(flags.ReplyReceived);   // each tick starts a new watch
    Advance(3000);
    EXPECT_EQ(TextsSent().count("A,\"B C\""), 4);
}

TEST_F(LinkTest, PeriodicCyclesRunFromTheEndOfTheLastCycle)
{
    state.StartupList.clear();
    state.Period = 500;
    cycleMs = 100;
    link.TrcvConnectAction();
    Advance(200);
    ASSERT_TRUE(flags.Connected);
    const long long t0 = clock.NowMs();
    Advance(2000);
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent[0], (TSent{t0 + 500, "P"}));
    EXPECT_EQ(sent[1], (TSent{t0 + 1100, "P"}));
    EXPECT_EQ(sent[2], (TSent{t0 + 1700, "P"}));
}

// The count a soak reads: periodic cycles only, none while stopped.
TEST_F(LinkTest, PeriodicCyclesAreCountedButStartupSendsAreNot)
{
    link.TrcvConnectAction();
    Advance(200);
    ASSERT_TRUE(flags.Connected);
    ASSERT_EQ(TextsSent(), QStringList{"A,\"B C\""});
    EXPECT_EQ(link.PeriodicCycles(), 0);
    Advance(1000);   // five periods of 200 ms
    EXPECT_EQ(link.PeriodicCycles(), 5);
    EXPECT_EQ(TextsSent().count("P"), 5);
    link.SendDisableAction();
    link.SendStartupCommands();
    Advance(1000);
    EXPECT_EQ(link.PeriodicCycles(), 5);
    link.SendEnableAction();
    Advance(400);
    EXPECT_EQ(link.PeriodicCycles(), 7);
}

TEST_F(LinkTest, DisconnectStopsTheLinkButTheTickDoesNotReconnect)
{
    link.TrcvConnectAction();
    link.SetTimeOutTimer(true);
    Advance(200);
    flags.MonitorOn = true;
    link.TrcvDisConnectAction();
    EXPECT_FALSE(port.Open);
    EXPECT_TRUE(flags.Connected);
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    EXPECT_TRUE(link.Checks().SendDisable);
    EXPECT_TRUE(link.Checks().DisConnect);
    EXPECT_EQ(logged, (QStringList{ResourceStr::LogPeriodicStopped(), ResourceStr::LogDisconnected()}));

    const int opens = port.Opens;
    sent.clear();
    Advance(3000);
    EXPECT_EQ(port.Opens, opens);
    EXPECT_TRUE(sent.isEmpty());   // nothing can be sent on a closed port
    EXPECT_TRUE(link.SKEDTimer().Enabled);   // ...but periodic sending is switched on again
}

TEST_F(LinkTest, DisconnectWhileWaitingToOpenGivesUpTheConnect)
{
    link.TrcvConnectAction();
    link.TrcvDisConnectAction();
    Advance(1000);
    EXPECT_EQ(port.Opens, 0);
    EXPECT_FALSE(flags.Connected);
}

TEST_F(LinkTest, ALostDeviceIsReconnectedAtTheNextTick)
{
    link.TrcvConnectAction();
    link.SetTimeOutTimer(true);
    Advance(200);
    ASSERT_TRUE(flags.Connected);
    port.Available = false;
    link.DeviceLost();
    EXPECT_FALSE(flags.Connected);
    EXPECT_FALSE(port.Open);
    Advance(2800 + 200);
    EXPECT_FALSE(flags.Connected);
    port.Available = true;
    sent.clear();
    Advance(3000);
    EXPECT_TRUE(flags.Connected);
    EXPECT_EQ(TextsSent().value(0), "A,\"B C\"");
}

TEST_F(LinkTest, EmptyListsSendAndLogNothing)
{
    state.StartupList.clear();
    state.PeriodicList.clear();
    flags.MonitorOn = true;
    link.TrcvConnectAction();
    Advance(200);
    EXPECT_TRUE(flags.Connected);
    EXPECT_TRUE(link.Checks().SendEnable);
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    EXPECT_EQ(logged, QStringList{ResourceStr::LogConnected()});
    Advance(5000);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LinkTest, SendEnableAndDisableAreARadioPair)
{
    link.TrcvConnectAction();
    Advance(200);
    link.SendDisableAction();
    EXPECT_EQ(link.Checks(), (TLink::TChecks{true, false, false, true}));
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    const auto before = sent.size();
    Advance(1000);
    EXPECT_EQ(sent.size(), before);
    link.SendEnableAction();   // e.g. at the end of a dial step
    EXPECT_EQ(link.Checks(), (TLink::TChecks{true, false, true, false}));
    Advance(200);
    EXPECT_EQ(sent.size(), before + 1);
}

TEST_F(LinkTest, TimersWithoutAPositiveIntervalNeverFire)
{
    state.Period = 0;
    state.StartupList.clear();
    link.TrcvConnectAction();
    Advance(200);
    EXPECT_TRUE(flags.Connected);
    Advance(10000);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(link.NextDue());
    EXPECT_EQ(link.TimeOutTimer().Interval, 60000);   // the designed interval until start-up sets the tick
}

TEST_F(LinkTest, ShortTimingsShortenEveryWait)
{
    TLinkTimings quick;
    quick.TickMs = 30;
    quick.SettleMs = 0;
    TLink fast{state, flags, recording, port, clock, quick};
    fast.TrcvConnectAction();   // no settle wait: open at once
    EXPECT_TRUE(flags.Connected);
    fast.SetTimeOutTimer(true);
    clock.Advance(30);
    fast.RunDue();
    EXPECT_EQ(fast.TimeOutTimer().Interval, 30);
    EXPECT_EQ(*fast.NextDue(), std::min<long long>(clock.NowMs() + 30, fast.SKEDTimer().Due));
}

// The port's own waits are steps on the settle timer: the device opens after
// the connect's settle time, the port counts as open only after the open's,
// and a disconnect or a lost device meanwhile ends the open where it is. A
// reopen for new settings takes the same steps and leaves Connected alone.
class LinkOpenStepsTest : public LinkTest {
protected:
    static TLinkTimings Timings()
    {
        TLinkTimings t;
        t.OpenSettleMs = 500;
        t.ReopenWaitMs = 300;
        return t;
    }
    TLink stepped{state, flags, recording, port, clock, Timings()};

    void AdvanceStepped(long long ms) { AdvanceTo(clock.NowMs() + ms, stepped); }
};

TEST_F(LinkOpenStepsTest, TheDeviceOpensAfterTheSettleTimeAndCountsAsOpenAfterTheOpens)
{
    stepped.TrcvConnectAction();
    AdvanceStepped(200);
    EXPECT_EQ(port.DeviceOpens, 1);
    EXPECT_EQ(port.Settles, 0);
    EXPECT_FALSE(flags.Connected);
    EXPECT_TRUE(stepped.ConnectPending());
    AdvanceStepped(499);
    EXPECT_EQ(port.Settles, 0);
    AdvanceStepped(1);
    EXPECT_EQ(port.Settles, 1);
    EXPECT_TRUE(flags.Connected);
    EXPECT_FALSE(stepped.ConnectPending());
    EXPECT_EQ(sent, (QList<TSent>{{1700, "A,\"B C\""}}));
}

// A tick shorter than the open (200 ms settle, 500 ms before the port
// counts) waits for it instead of starting it again, so the link connects.
TEST_F(LinkOpenStepsTest, ATickShorterThanTheOpenLetsItFinish)
{
    stepped.SetTimeOutTimer(true);
    const int tick = stepped.TimeOutTimer().Interval;
    TLinkTimings quick = Timings();
    quick.TickMs = 100;
    TFakeLinkOwner quiet{[](const QString&) { return 1; }};
    TLink fast{state, flags, quiet, port, clock, quick};
    fast.TrcvConnectAction();
    fast.SetTimeOutTimer(true);
    for (int i = 0; i < 10 && !flags.Connected; ++i) {
        clock.Advance(100);
        fast.RunDue();
    }
    EXPECT_TRUE(flags.Connected) << "the tick kept starting the open again";
    EXPECT_EQ(port.Settles, 1);
    EXPECT_EQ(tick, 3000) << "the user's tick";
}

// A port reopened for new settings has not been heard yet: a tick while the
// reopen is on its way gives no verdict and sends nothing.
TEST_F(LinkOpenStepsTest, ATickDuringAReopenJudgesNothing)
{
    stepped.TrcvConnectAction();
    AdvanceStepped(700);
    ASSERT_TRUE(flags.Connected);
    flags.ReplyReceived = true;
    stepped.ReplySeen();
    ASSERT_EQ(stepped.Health(), TLinkHealth::Answering);
    TLinkTimings quick = Timings();
    quick.TickMs = 100;
    TLink fast{state, flags, recording, port, clock, quick};
    fast.SetTimeOutTimer(true);
    flags.ReplyReceived = false;
    sent.clear();
    fast.ReopenPort();
    clock.Advance(100);
    fast.RunDue();   // the tick, with the reopen still waiting
    EXPECT_TRUE(fast.ConnectPending());
    EXPECT_NE(fast.Health(), TLinkHealth::NotResponding);
    EXPECT_TRUE(sent.isEmpty()) << "the start-up list went to a port not yet open";
    // Once it is open, silence is judged as always.
    for (int i = 0; i < 10 && fast.Health() != TLinkHealth::NotResponding; ++i) {
        clock.Advance(100);
        fast.RunDue();
    }
    EXPECT_FALSE(fast.ConnectPending());
    EXPECT_EQ(fast.Health(), TLinkHealth::NotResponding);
}

TEST_F(LinkOpenStepsTest, ADisconnectOrALostDeviceEndsTheOpenWhereItIs)
{
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        port.DeviceOpens = port.Settles = 0;
        stepped.TrcvConnectAction();
        AdvanceStepped(250);
        ASSERT_EQ(port.DeviceOpens, 1);
        if (how == 0)
            stepped.TrcvDisConnectAction();
        else
            stepped.DeviceLost();
        AdvanceStepped(5000);
        EXPECT_EQ(port.Settles, 0);
        EXPECT_FALSE(flags.Connected);
        EXPECT_FALSE(stepped.ConnectPending());
    }
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LinkOpenStepsTest, AReopenTakesTheSameStepsAndLeavesTheLinkAsItWas)
{
    stepped.TrcvConnectAction();
    AdvanceStepped(700);
    ASSERT_TRUE(flags.Connected);
    sent.clear();
    port.ClosePort();   // as the new settings are applied
    stepped.ReopenPort();
    AdvanceStepped(299);
    EXPECT_EQ(port.DeviceOpens, 1);
    AdvanceStepped(1);
    EXPECT_EQ(port.DeviceOpens, 2);
    EXPECT_EQ(port.Settles, 1);
    AdvanceStepped(500);
    EXPECT_EQ(port.Settles, 2);
    EXPECT_TRUE(port.Open);
    EXPECT_TRUE(flags.Connected);
    EXPECT_FALSE(TextsSent().contains("A,\"B C\"")) << "a reopen sends no start-up list";
    EXPECT_TRUE(stepped.Checks().Connect);
}

TEST_F(LinkTest, HealthFollowsTheLinkAtOnceAndSilenceIsTheTicksVerdict)
{
    std::vector<TLinkHealth> told;
    host.OnTick = [&] { told.push_back(link.Health()); };
    port.Available = false;
    link.SetTimeOutTimer(true);
    link.TrcvConnectAction();
    Advance(200);
    EXPECT_EQ(link.Health(), TLinkHealth::CannotConnect);

    port.Available = true;
    Advance(2800);   // the tick starts a reconnect
    told.clear();
    Advance(200);   // the port opens: no waiting for the next tick
    EXPECT_EQ(link.Health(), TLinkHealth::Answering);
    EXPECT_EQ(told, std::vector<TLinkHealth>{TLinkHealth::Answering});

    Advance(2800);   // a tick without a reply
    EXPECT_EQ(link.Health(), TLinkHealth::NotResponding);
    told.clear();
    flags.ReplyReceived = true;   // what the engine does with a reply
    link.ReplySeen();
    EXPECT_EQ(link.Health(), TLinkHealth::Answering);
    EXPECT_EQ(told, std::vector<TLinkHealth>{TLinkHealth::Answering});
    link.ReplySeen();   // no change, nothing to tell
    EXPECT_EQ(told.size(), 1u);

    port.Available = false;
    link.DeviceLost();
    EXPECT_EQ(link.Health(), TLinkHealth::CannotConnect);
    EXPECT_EQ(told.back(), TLinkHealth::CannotConnect);
}

TEST_F(LinkTest, EditModeIsQuietAndLeavingItResumes)
{
    TFakeEditMode editMode;
    link.SetEditModeView(&editMode);
    link.TrcvConnectAction();
    link.SetTimeOutTimer(true);
    Advance(200);
    ASSERT_EQ(link.Health(), TLinkHealth::Answering);
    flags.ReplyReceived = true;
    editMode.Active = true;
    link.SendDisableAction();   // what entering edit mode does
    sent.clear();
    const int opensBefore = port.Opens;
    for (int tick = 0; tick < 4; ++tick)
        Advance(3000);
    EXPECT_TRUE(sent.isEmpty()) << TextsSent().join(u' ').toStdString();
    EXPECT_EQ(link.Health(), TLinkHealth::Answering);
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    EXPECT_EQ(port.Opens, opensBefore);

    // A port lost in edit mode is not reopened until edit mode ends.
    port.Available = false;
    link.DeviceLost();
    port.Available = true;
    Advance(3000);
    EXPECT_EQ(port.Opens, opensBefore);
    EXPECT_FALSE(flags.Connected);

    editMode.Active = false;
    Advance(3000);   // the next tick reconnects as always
    Advance(200);
    EXPECT_TRUE(flags.Connected);
    EXPECT_EQ(TextsSent().value(0), "A,\"B C\"");
    sent.clear();
    Advance(2800);
    Advance(3000);   // and a silent rig is found silent again
    EXPECT_EQ(link.Health(), TLinkHealth::NotResponding);
    EXPECT_TRUE(TextsSent().contains("A,\"B C\""));
}

TEST_F(LinkTest, ThePeriodCutShortByLeavingEditModeIsNotJudged)
{
    TFakeEditMode editMode;
    link.SetEditModeView(&editMode);
    link.TrcvConnectAction();
    link.SetTimeOutTimer(true);
    Advance(200);
    editMode.Active = true;
    Advance(3000);   // a tick in edit mode
    editMode.Active = false;
    sent.clear();
    Advance(3000);   // the first tick after it: no verdict yet
    EXPECT_EQ(link.Health(), TLinkHealth::Answering);
    EXPECT_FALSE(TextsSent().contains("A,\"B C\""));
    Advance(3000);   // the next one judges the silence
    EXPECT_EQ(link.Health(), TLinkHealth::NotResponding);
}

// Holds nest and stand apart from the menu's switch: periodic sending runs
// only while the switch is on and nobody holds it, and only the first hold
// and the last release change the link.
TEST_F(LinkTest, PeriodicSendingWaitsWhileAnyHolderHoldsIt)
{
    port.Open = true;
    int changes = 0;
    host.OnChanged = [&] { ++changes; };
    link.SendEnableAction();
    ASSERT_TRUE(link.SKEDTimer().Enabled);

    link.HoldPeriodic();   // edit mode
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    changes = 0;
    link.HoldPeriodic();   // a notch inside it
    link.HoldPeriodic();   // the dial's command
    link.ReleasePeriodic();
    link.ReleasePeriodic();
    EXPECT_EQ(changes, 0) << "an inner hold flipped the pause";
    EXPECT_TRUE(link.PeriodicHeld());
    Advance(1000);
    EXPECT_TRUE(sent.isEmpty()) << "a poll went out while held";

    // The switch turned on while held starts nothing; the last release does.
    link.SendEnableAction();
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    link.ReleasePeriodic();
    EXPECT_FALSE(link.PeriodicHeld());
    EXPECT_TRUE(link.SKEDTimer().Enabled);
    Advance(state.Period);
    EXPECT_EQ(TextsSent(), QStringList{"P"});

    // A release never turns on what the user switched off, and one too many
    // is no hold of anybody's.
    link.SendDisableAction();
    link.HoldPeriodic();
    link.ReleasePeriodic();
    link.ReleasePeriodic();
    EXPECT_FALSE(link.SKEDTimer().Enabled);
    link.HoldPeriodic();
    EXPECT_TRUE(link.PeriodicHeld());
}

}   // namespace
