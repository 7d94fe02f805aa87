// The port component on a recording device: call sequences, settings, the
// transmit queue and the hand-over of notifications, with a manual clock.
#include "CommX.h"
#include "FakeSerialDevice.h"
#include "ManualClock.h"
#include "ManualCommSink.h"
#include "PollUntil.h"
#include "ResourceStr.h"
#include "support/CommEventHandlers.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Runs TCommX against a fake device that records each call with its time, and checks what the port
// did from that record. The port's transmit and receive threads are real and run beside the test
// thread, so results that depend on them are awaited with PollUntil or WaitPosted before they are
// read. Notifications go the other way: a port thread posts them to the manual sink, and the
// handlers run on the test thread inside sink.Pump. Waits are measured on the manual clock, which
// lets the tests compare exact times. The fixture wires these parts together, and the
// parameterised classes below reuse it.
class CommXFake : public ::testing::Test {
protected:
    CommXFake()
    {
        // The raw pointer is taken before the device moves into the component, as the local
        // unique_ptr is empty afterwards. The component owns the device from then on, so dev must
        // not be used once comm has been reset.
        auto device = std::make_unique<TFakeSerialDevice>(clock);
        dev = device.get();
        comm = std::make_unique<TCommX>(std::move(device), &sink, TSerialTimings(), &clock);
        comm->SetEvents(&handlers);
    }
    ~CommXFake() override
    {
        // The component goes first, while the clock, the sink and the handlers it points to still
        // exist. The pump then clears calls that were posted but not run; they belong to an open
        // that has ended, so no handler sees them.
        comm.reset();
        sink.Pump();
    }

    std::vector<std::string> OpsSince(std::size_t from) const
    {
        const auto ops = dev->Ops();
        return {ops.begin() + static_cast<long>(std::min(from, ops.size())), ops.end()};
    }

    TManualClock clock;
    TManualCommSink sink;
    TFakeSerialDevice* dev = nullptr;
    TCommEventHandlers handlers;
    // Declared last on purpose: members are destroyed in reverse order, so the component never
    // outlives the clock, sink and handlers it was given pointers to.
    std::unique_ptr<TCommX> comm;
};

TEST_F(CommXFake, DefaultsOfEveryProperty)
{
    // Port numbers count from one and device names from zero, so port 1 is ttyS0; further down,
    // port 3 opens ttyS2 and port 7 opens ttyS6.
    EXPECT_EQ(comm->PortNo(), 1);
    EXPECT_EQ(comm->DeviceName(), "/dev/ttyS0");
    EXPECT_EQ(comm->BitRate(), 9600);
    EXPECT_EQ(comm->CharSize(), 8);
    EXPECT_EQ(comm->ParityBit(), cpbNone);
    EXPECT_EQ(comm->StopBit(), csb1);
    EXPECT_EQ(comm->FlowCtrl(), cfcRtsCts);
    EXPECT_EQ(comm->TimeOutTrans(), 3000);
    EXPECT_EQ(comm->TimeOutReceive(), 3000);
    EXPECT_EQ(comm->XonChar(), 17);
    EXPECT_EQ(comm->XoffChar(), 19);
    EXPECT_EQ(comm->BufLenTrans(), 2048);
    EXPECT_EQ(comm->BufLenReceive(), 2048);
    EXPECT_EQ(comm->Handle(), TCustomCommX::NoHandle);
    EXPECT_FALSE(comm->Silent());
    // The hold time follows the bit rate, as 1000 divided by a tenth of the rate, plus 1, in whole
    // numbers: at 9600 that is 1000 / 960 + 1 = 2.
    EXPECT_EQ(comm->RtsHoldTime(), 2);
}

TEST_F(CommXFake, OpenRunsItsStepsInOrderOneFieldAtATime)
{
    // The device starts with values that differ from the ones set below, so a field that was not
    // yet written can be told from one that was. XonXoff keeps its default here and is turned on
    // by the flow control step.
    TLineConfig initial;
    initial.BitRate = 1200;
    initial.CharSize = 5;
    initial.Parity = 1;
    initial.StopBits = 2;
    initial.XonChar = 1;
    initial.XoffChar = 2;
    dev->SetInitialConfig(initial);
    comm->SetPortNo(3);
    comm->SetBitRate(4800);
    comm->SetCharSize(7);
    comm->SetParityBit(cpbEven);
    comm->SetStopBit(csb1);
    comm->SetFlowCtrl(cfcXonXoff);
    comm->SetXonChar('A');
    comm->SetXoffChar('B');
    EXPECT_TRUE(dev->Calls().empty()) << "setters on a closed port touch no device";

    comm->Open();
    ASSERT_TRUE(comm->IsOpen());
    EXPECT_NE(comm->Handle(), TCustomCommX::NoHandle);
    EXPECT_TRUE(comm->TransmitRunning());
    EXPECT_TRUE(comm->ReceiveRunning());

    // Four preparing calls and one read of the configuration come first, then seven writes, in the
    // order bit rate, character size, parity, stop bits, flow control, Xon and Xoff. They take the
    // indexes 5 to 11 used below.
    const std::vector<std::string> expected = {"Open",      "SetQueueSizes", "PurgeOutput", "PurgeInput",
                                               "GetConfig", "SetConfig",     "SetConfig",   "SetConfig",
                                               "SetConfig", "SetConfig",     "SetConfig",   "SetConfig"};
    // A copy of the record, so calls made by the port's threads meanwhile do not disturb the
    // checks. It may hold more entries than the steps listed, hence the lower bound on its size.
    const auto calls = dev->Calls();
    ASSERT_GE(calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calls[i].op, expected[i]) << "step " << i;
    EXPECT_EQ(calls[0].data, "/dev/ttyS2");
    EXPECT_EQ(calls[1].data, "2048/2048");

    // Each write of the record changes one more field than the one before.
    const TLineConfig* c = &calls[5].config;
    // The pointer refers to the configuration inside one call entry, so only c[0] is valid. The
    // next write's configuration lies in the next entry, not at c[1], and has to be reached
    // through calls[6].
    EXPECT_EQ(c[0].BitRate, 4800);
    EXPECT_EQ(c[0].CharSize, 5);
    EXPECT_EQ(calls[6].config.CharSize, 7);
    EXPECT_EQ(calls[6].config.Parity, 1);
    EXPECT_EQ(calls[7].config.Parity, 2);
    EXPECT_EQ(calls[7].config.StopBits, 2);
    EXPECT_EQ(calls[8].config.StopBits, 0);
    EXPECT_FALSE(calls[8].config.XonXoff);
    EXPECT_TRUE(calls[9].config.XonXoff);
    EXPECT_EQ(calls[9].config.XonChar, 1);
    EXPECT_EQ(calls[10].config.XonChar, 'A');
    EXPECT_EQ(calls[10].config.XoffChar, 2);
    EXPECT_EQ(calls[11].config.XoffChar, 'B');
    EXPECT_EQ(clock.NowMs(), 100) << "the wait after starting the threads";
}

TEST_F(CommXFake, OpenTwiceRaisesOrWithSilentChangesNothing)
{
    comm->Open();
    try {
        comm->Open();
        // FAIL records the failure and returns from the test, so a call that does not throw cannot
        // slip through to the checks after the catch.
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommAlreadyOpen());
    }
    comm->SetSilent(true);
    const std::size_t before = dev->Calls().size();
    EXPECT_NO_THROW(comm->Open());
    // Silent suppresses the exception, not the check: the second Open is still turned away, and
    // the unchanged call count shows that it did not reach the device.
    EXPECT_EQ(dev->Calls().size(), before);
    EXPECT_TRUE(comm->IsOpen());
}

TEST_F(CommXFake, MissingDeviceRaisesOrWithSilentStaysClosed)
{
    dev->OpenResult = TSerialError::NotFound;
    try {
        comm->Open();
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommOpenFailed());
        EXPECT_EQ(e.Cause(), TSerialError::NotFound);
    }
    EXPECT_FALSE(comm->IsOpen());
    comm->SetSilent(true);
    EXPECT_NO_THROW(comm->Open());
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_FALSE(comm->TransmitRunning());
    EXPECT_FALSE(comm->ReceiveRunning());
    // Two attempts, one call each: when the device cannot be opened, neither a setup step nor a
    // Close follows. A setting refused later in the open does end in a Close, as the tests on
    // refused settings show.
    EXPECT_EQ(dev->Ops(), (std::vector<std::string>{"Open", "Open"}));
}

// One row per setting the driver may refuse.
struct RefusedCase {
    const char* name;
    // Makes the fake refuse the value that set is about to ask for. When it is called decides
    // which moment is tested: before Open, or with the port already open.
    std::function<void(TFakeSerialDevice&)> arrange;
    std::function<void(TCommX&)> set;
    // Reads the affected field from a configuration. It is null for the queue sizes, which are not
    // part of the line configuration, so callers must check it first.
    std::function<int(const TLineConfig&)> field;
    // A function rather than a text, so the message is fetched when it is compared and not while
    // the static table is being built.
    QString (*message)();
};

// Each predicate matches the value its own row sets and not the component's default, so the other
// steps of an open still pass and the error can be traced to one setting. For example, the parity
// row refuses 1, which cpbOdd produces and cpbNone does not.
const RefusedCase kRefused[] = {
    {"bit_rate", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.BitRate == 1234; }; },
     [](auto& c) { c.SetBitRate(1234); }, [](const TLineConfig& c) { return c.BitRate; },
     ResourceStr::CommBitRateFailed},
    {"char_size", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.CharSize == 4; }; },
     [](auto& c) { c.SetCharSize(4); }, [](const TLineConfig& c) { return c.CharSize; },
     ResourceStr::CommCharSizeFailed},
    {"parity", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.Parity == 1; }; },
     [](auto& c) { c.SetParityBit(cpbOdd); }, [](const TLineConfig& c) { return c.Parity; },
     ResourceStr::CommParityFailed},
    {"stop_bits", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.StopBits == 2; }; },
     [](auto& c) { c.SetStopBit(csb2); }, [](const TLineConfig& c) { return c.StopBits; },
     ResourceStr::CommStopBitFailed},
    {"flow_control", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.XonXoff; }; },
     [](auto& c) { c.SetFlowCtrl(cfcXonXoff); }, [](const TLineConfig& c) { return int(c.XonXoff); },
     ResourceStr::CommFlowCtrlFailed},
    {"xon_char", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.XonChar == 'Q'; }; },
     [](auto& c) { c.SetXonChar('Q'); }, [](const TLineConfig& c) { return int(c.XonChar); },
     ResourceStr::CommXonFailed},
    {"xoff_char", [](auto& d) { d.Refuse = [](const TLineConfig& c) { return c.XoffChar == 'R'; }; },
     [](auto& c) { c.SetXoffChar('R'); }, [](const TLineConfig& c) { return int(c.XoffChar); },
     ResourceStr::CommXoffFailed},
    {"queue_sizes", [](auto& d) { d.QueueSizesResult = TSerialError::Unsupported; },
     [](auto& c) { c.SetBufLenTrans(4096); }, nullptr, ResourceStr::CommBufferFailed},
};

// Each row of kRefused is run at three moments: set before an open, set while open, and set before
// an open with Silent on.
class CommXRefused : public CommXFake, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CommXRefused, AtOpenTheErrorClosesThePort)
{
    const RefusedCase& c = GetParam();
    c.arrange(*dev);
    // The port is still closed, so the setter just stores the value and does not throw. The
    // refusal comes out of Open, which is why only Open stands in the try block.
    c.set(*comm);
    try {
        comm->Open();
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), c.message());
    }
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_FALSE(comm->TransmitRunning());
    // By the time a setting is refused the device itself is open, so the failed Open has to close
    // it again. Without that the handle would stay taken although IsOpen is false.
    EXPECT_EQ(dev->Ops().back(), "Close");
}

TEST_P(CommXRefused, WhileOpenTheErrorLeavesTheDriversValue)
{
    const RefusedCase& c = GetParam();
    comm->Open();
    const TLineConfig before = dev->CurrentConfig();
    // Arranged after the open, because Open sets the queue sizes too: with the refusal in place
    // earlier, the queue row would fail there and never reach its setter.
    c.arrange(*dev);
    try {
        c.set(*comm);
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), c.message());
    }
    EXPECT_TRUE(comm->IsOpen());
    EXPECT_EQ(dev->CurrentConfig(), before);
    // The component's own copy must fall back along with the device. If it kept the refused value,
    // the next setter would send that value again together with its own change.
    EXPECT_EQ(comm->LineConfig(), before);
}

TEST_P(CommXRefused, WithSilentTheOpenGoesOn)
{
    const RefusedCase& c = GetParam();
    comm->SetSilent(true);
    // Taken before the open, since the refused field should keep the value the device had then,
    // while the other fields change to the component's settings.
    const TLineConfig initial = dev->CurrentConfig();
    c.arrange(*dev);
    c.set(*comm);
    EXPECT_NO_THROW(comm->Open());
    EXPECT_TRUE(comm->IsOpen());
    if (c.field) {
        EXPECT_EQ(c.field(dev->CurrentConfig()), c.field(initial));
    }
}

INSTANTIATE_TEST_SUITE_P(All, CommXRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommXFake, SettersApplyAtOnceWhileOpen)
{
    const struct {
        const char* name;
        std::function<void(TCommX&)> set;
        std::function<bool(const TLineConfig&)> applied;
    } rows[] = {
        {"bit_rate", [](auto& c) { c.SetBitRate(19200); }, [](const auto& l) { return l.BitRate == 19200; }},
        {"char_size", [](auto& c) { c.SetCharSize(6); }, [](const auto& l) { return l.CharSize == 6; }},
        {"parity", [](auto& c) { c.SetParityBit(cpbOdd); }, [](const auto& l) { return l.Parity == 1; }},
        {"stop_one_and_half", [](auto& c) { c.SetStopBit(csb1p5); }, [](const auto& l) { return l.StopBits == 1; }},
        {"xon", [](auto& c) { c.SetXonChar(0x11 + 1); }, [](const auto& l) { return l.XonChar == 0x12; }},
        {"xoff", [](auto& c) { c.SetXoffChar(0x14); }, [](const auto& l) { return l.XoffChar == 0x14; }},
        {"receive_queue_moves_limits", [](auto& c) { c.SetBufLenReceive(4000); },
         [](const auto& l) { return l.XonLimit == 1000 && l.XoffLimit == 1000; }},
    };
    comm->Open();
    for (const auto& r : rows) {
        const std::size_t before = dev->CallsOf("SetConfig").size();
        r.set(*comm);
        const auto after = dev->CallsOf("SetConfig");
        ASSERT_EQ(after.size(), before + 1) << r.name;
        EXPECT_TRUE(r.applied(after.back().config)) << r.name;
        EXPECT_TRUE(r.applied(dev->CurrentConfig())) << r.name;
    }
    // The rate of 19200 from the first row is still in force, so the hold time is 0 + 1 = 1 in
    // whole numbers, down from 2 at the default rate.
    EXPECT_EQ(comm->RtsHoldTime(), 1000 / 1920 + 1);
}

TEST_F(CommXFake, ValuesOutsideTheEnumerationsAreStoredNotApplied)
{
    comm->Open();
    const std::size_t before = dev->CallsOf("SetConfig").size();
    comm->SetParityBit(static_cast<TCommParityBits>(7));
    comm->SetStopBit(static_cast<TCommStopBits>(-1));
    // The property returns the odd value although no configuration was written, so after such a
    // call the property and the line no longer say the same.
    EXPECT_EQ(comm->ParityBit(), 7);
    EXPECT_EQ(dev->CallsOf("SetConfig").size(), before);
}

TEST_F(CommXFake, TooLowBitRateIsRefused)
{
    comm->Open();
    try {
        // No refusal is arranged on the device here, yet 9 raises the same error as a rate the
        // driver turns down, and the device stays at the default 9600.
        comm->SetBitRate(9);
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommBitRateFailed());
    }
    EXPECT_EQ(dev->CurrentConfig().BitRate, 9600);
}

TEST_F(CommXFake, EveryFlowControlRowSetsItsLines)
{
    // The two half duplex rows give the level at which RTS rests between batches: off for
    // cfcHalfHigh and on for cfcHalfLow, the opposite of the level each uses while sending. Only
    // cfcNone leaves DTR off.
    const struct {
        TCommFlowCtrls flow;
        bool rtsCts, xonXoff, dtrOn, rtsOn;
    } rows[] = {
        {cfcRtsCts, true, false, true, true},   {cfcDtrDsr, false, false, true, true},
        {cfcXonXoff, false, true, true, true},  {cfcHalfHigh, false, false, true, false},
        {cfcHalfLow, false, false, true, true}, {cfcNone, false, false, false, true},
    };
    // Starting from cfcNone makes the first row a real change; cfcRtsCts is the default and would
    // already be in force after Open.
    comm->SetFlowCtrl(cfcNone);
    comm->Open();
    for (const auto& r : rows) {
        comm->SetFlowCtrl(r.flow);
        const TLineConfig c = dev->CallsOf("SetConfig").back().config;
        EXPECT_EQ(c.RtsCts, r.rtsCts) << r.flow;
        EXPECT_EQ(c.XonXoff, r.xonXoff) << r.flow;
        EXPECT_EQ(c.DtrOn, r.dtrOn) << r.flow;
        EXPECT_EQ(c.RtsOn, r.rtsOn) << r.flow;
        // A quarter of the default receive queue, 2048 / 4, whichever flow control is chosen.
        EXPECT_EQ(c.XonLimit, 512) << r.flow;
    }
}

TEST_F(CommXFake, PortChangeReopensWhenOpenAndOnlyStoresWhenClosed)
{
    comm->SetPortNo(5);
    EXPECT_TRUE(dev->Calls().empty());
    comm->Open();
    const std::size_t mark = dev->Calls().size();
    comm->SetPortNo(7);
    EXPECT_TRUE(comm->IsOpen());
    const auto calls = dev->Calls();
    std::vector<std::string> opens;
    for (std::size_t i = mark; i < calls.size(); ++i)
        if (calls[i].op == "Close" || calls[i].op == "Open")
            opens.push_back(calls[i].op + " " + calls[i].data);
    // Close carries no data, which leaves the trailing blank in its entry. The old port is closed
    // before the new name is opened, and the other calls of the reopen are filtered out above.
    EXPECT_EQ(opens, (std::vector<std::string>{"Close ", "Open /dev/ttyS6"}));
}

TEST_F(CommXFake, CloseRunsItsStepsAndPutsTheSavedConfigurationBack)
{
    TLineConfig initial;
    initial.BitRate = 300;
    initial.CharSize = 7;
    initial.RtsCts = false;
    dev->SetInitialConfig(initial);
    comm->Open();
    // Guards the check after Close: if Open had not changed the configuration, finding the initial
    // one again would prove nothing.
    ASSERT_NE(dev->CurrentConfig(), initial);
    const std::size_t mark = dev->Calls().size();
    const auto t0 = clock.NowMs();
    comm->Close();
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_FALSE(comm->TransmitRunning());
    EXPECT_FALSE(comm->ReceiveRunning());
    EXPECT_EQ(comm->Handle(), TCustomCommX::NoHandle);
    EXPECT_EQ(dev->CurrentConfig(), initial);

    const auto calls = dev->Calls();
    std::vector<std::string> ops;
    // Repeated calls in a row are folded into one, and the on or off state is added to names that
    // begin with Set. No SetConfig is expected in the list: the saved configuration comes back
    // without a separate recorded write.
    for (std::size_t i = mark; i < calls.size(); ++i)
        if (ops.empty() || ops.back() != calls[i].op)
            ops.push_back(calls[i].op + (calls[i].op.rfind("Set", 0) == 0 ? (calls[i].on ? " on" : " off") : ""));
    EXPECT_EQ(ops, (std::vector<std::string>{"SetDtr off", "SetRts off", "PurgeOutput", "PurgeInput", "Close"}));
    EXPECT_EQ(calls.back().t - t0, 100 + 50) << "settle and stop waits before the device closes";
    // The device closes 150 ms after the start and another 200 ms pass before Close returns, 350
    // ms in all.
    EXPECT_EQ(clock.NowMs() - t0, 100 + 50 + 200);
    comm->Close();   // closed: nothing
    EXPECT_EQ(dev->Calls().size(), calls.size());
}

TEST_F(CommXFake, WriteSplitsIntoBlocksWrittenInOrder)
{
    comm->Open();
    std::string data(5000, '\0');
    // The letters repeat every 26 bytes and 2048 is not a multiple of 26, so the second block
    // starts with 'U' instead of 'A'. Blocks written in the wrong order would therefore show up in
    // the comparison.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>('A' + i % 26);
    ASSERT_TRUE(comm->SendString(QByteArray::fromStdString(data)));
    ASSERT_TRUE(PollUntil([&] { return dev->Written().size() == data.size(); }));
    const auto writes = dev->CallsOf("Write");
    ASSERT_EQ(writes.size(), 3u);
    // 5000 bytes at the default transmit queue length of 2048 make two full blocks and a rest of
    // 5000 - 4096 = 904.
    EXPECT_EQ(writes[0].data.size(), 2048u);
    EXPECT_EQ(writes[1].data.size(), 2048u);
    EXPECT_EQ(writes[2].data.size(), 904u);
    EXPECT_EQ(dev->Written(), data);
    // Waited for separately, because the bytes reach the device before the transmit thread has
    // taken the block off the queue.
    ASSERT_TRUE(PollUntil([&] { return comm->PendingBytes() == 0; }));
    EXPECT_EQ(comm->PendingBlocks(), 0);
}

TEST_F(CommXFake, EmptyTextAndClosedPort)
{
    EXPECT_FALSE(comm->SendString(QByteArray("FA;"))) << "closed";
    EXPECT_TRUE(comm->SendString(QByteArray())) << "nothing to send is never an error";
    comm->Open();
    EXPECT_TRUE(comm->SendString(QString()));
    EXPECT_EQ(comm->PendingBlocks(), 0);
    comm->Close();
    EXPECT_TRUE(dev->CallsOf("Write").empty());
    EXPECT_FALSE(comm->Write("x", 1));
}

// A full queue makes Write wait for the transmit thread, running none of the
// caller's events meanwhile (nothing posted to the sink runs), and HasRoom
// tells a caller that must not wait beforehand.
TEST_F(CommXFake, WriteWaitsForRoomWithoutRunningTheCallersEvents)
{
    // With a block length of 1 each byte takes a block of its own. The 31 bytes below then leave
    // one place of the queue free, so HasRoom(1) holds and HasRoom(2) does not. The long time-out
    // keeps the blocked head block from being dropped.
    comm->SetBufLenTrans(1);
    comm->SetTimeOutTrans(600000);
    comm->Open();
    dev->WritesBlocked = true;
    ASSERT_TRUE(comm->SendString(QByteArray(31, 'x')));
    EXPECT_TRUE(comm->HasRoom(1));
    EXPECT_FALSE(comm->HasRoom(2));
    const int postedBefore = sink.Posted();
    std::atomic<bool> runBeforeRoom{false};
    // SendString below blocks the test thread until there is room, so another thread has to notice
    // the full queue and release the device.
    std::thread far([&] {
        // The caller below is waiting: the queue is full and stays full.
        PollUntil([&] { return comm->PendingBlocks() == TCustomCommX::MaxPendingBlocks; });
        // Must be read before the device is released: once writes leave the queue, posts to the
        // sink are expected and would spoil the comparison.
        runBeforeRoom = sink.Posted() != postedBefore;
        dev->WritesBlocked = false;
    });
    const std::string data = "0123456789abcdefghijklmnopqrstuvwxyzABCD";   // 40 blocks, more than the queue
    EXPECT_TRUE(comm->SendString(QByteArray::fromStdString(data)));
    far.join();
    EXPECT_FALSE(runBeforeRoom.load());
    ASSERT_TRUE(PollUntil([&] { return dev->Written().size() == 31 + data.size(); }));
    EXPECT_EQ(dev->Written(), std::string(31, 'x') + data);
}

// A write the queue could hold goes in whole or waits; one that never finds
// room within the transmit time-out is not queued at all.
TEST_F(CommXFake, AWriteThatFindsNoRoomIsNotQueuedInPart)
{
    comm->SetBufLenTrans(4);
    comm->SetTimeOutTrans(600000);   // the head block waits, so the queue stays full
    comm->Open();
    dev->WritesBlocked = true;
    // 120 bytes in blocks of 4 fill 30 of the 32 places. The 14 bytes sent later need four blocks
    // (4 + 4 + 4 + 2) and find no room, while the three bytes of "FA;" need one.
    ASSERT_TRUE(comm->SendString(QByteArray(30 * 4, 'x')));
    ASSERT_EQ(comm->PendingBlocks(), 30);
    // The head block is on its way (its time-out counted from before the change).
    ASSERT_TRUE(PollUntil([&] { return dev->RefusedWrites.load() > 0; }));
    comm->SetTimeOutTrans(0);
    EXPECT_FALSE(comm->SendString(QByteArray("FA00007050000;")));   // four blocks, two free
    EXPECT_EQ(comm->PendingBlocks(), 30);
    EXPECT_TRUE(comm->SendString(QByteArray("FA;")));   // one block fits
    EXPECT_EQ(comm->PendingBlocks(), 31);
}

// A device that takes part of a command and then holds the line up gets the
// rest of it before anything else, however long it takes; a command it takes
// nothing of within the time-out is dropped whole. Either way every command
// on the wire is whole.
TEST_F(CommXFake, ACommandIsWrittenWholeOrNotAtAll)
{
    comm->SetTimeOutTrans(0);   // every wait for the device is past the time-out
    comm->Open();
    // The fake takes five bytes in all and then refuses. Three refusals at a time-out of 0 would
    // be reason enough to drop an untouched command, but "FA000" is already out, so the rest is
    // kept.
    dev->WriteRoom = 5;
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007050000;")));
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007060000;")));
    // The transmit thread is held up in the first command, again and again.
    ASSERT_TRUE(PollUntil([&] { return dev->RefusedWrites.load() >= 3; }));
    EXPECT_EQ(dev->Written(), "FA000");
    EXPECT_EQ(comm->WritesDropped(), 0u);
    dev->WriteRoom = -1;
    ASSERT_TRUE(PollUntil([&] { return comm->PendingBlocks() == 0; }));
    EXPECT_EQ(dev->Written(), "FA00007050000;FA00007060000;");
    EXPECT_EQ(comm->WritesDone(), 2u);

    // Nothing taken of it: dropped, and the next one goes out whole.
    dev->WriteRoom = 0;
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007070000;")));
    // The drop has to be seen before room is given again, or the command could still go out after
    // all.
    ASSERT_TRUE(PollUntil([&] { return comm->WritesDropped() == 1u; }));
    dev->WriteRoom = -1;
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007080000;")));
    ASSERT_TRUE(PollUntil([&] { return comm->WritesDone() == 3u; }));
    EXPECT_EQ(dev->Written(), "FA00007050000;FA00007060000;FA00007080000;");
}

// A driver that holds more than the write-ahead (a line held up by its flow
// control) gets no new write until it is down to it; one that stays up past
// the time-out makes the write drop, whole.
TEST_F(CommXFake, ADriverHoldingMoreThanTheWriteAheadGetsNoNewWrite)
{
    comm->SetTimeOutTrans(600000);
    comm->Open();   // 9600 bit/s: 96 bytes in the 100 ms write-ahead
    // One byte above the limit: a tenth of 9600 is 960 bytes a second, or 96 in 100 ms. The value
    // 96 set further down lets the write go, so the limit itself is still allowed.
    dev->OutQueued = 97;
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007050000;")));
    // Several questions to the driver with nothing written show that the transmit thread is
    // waiting, rather than not having got to the command yet.
    ASSERT_TRUE(PollUntil([&] { return dev->OutQueueAsked.load() >= 3; }));
    EXPECT_EQ(dev->Written(), "");
    dev->OutQueued = 96;
    ASSERT_TRUE(PollUntil([&] { return comm->WritesDone() == 1u; }));
    EXPECT_EQ(dev->Written(), "FA00007050000;");

    comm->SetTimeOutTrans(0);
    dev->OutQueued = 4000;
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007060000;")));
    ASSERT_TRUE(PollUntil([&] { return comm->WritesDropped() == 1u; }));
    dev->OutQueued = -1;   // a driver that cannot tell is not waited for
    ASSERT_TRUE(comm->SendString(QByteArray("FA00007070000;")));
    ASSERT_TRUE(PollUntil([&] { return comm->WritesDone() == 2u; }));
    EXPECT_EQ(dev->Written(), "FA00007050000;FA00007070000;");
}

// The owner hears of every write that left the queue, from its own event
// loop (a posted call), never from inside Write.
TEST_F(CommXFake, TransmittedIsPostedAfterWritesLeaveTheQueue)
{
    int transmitted = 0;
    // Starts at -1 so that a handler that never ran cannot be mistaken for one that saw an empty
    // queue.
    int pendingSeen = -1;
    handlers.OnTransmitted = [&](TCustomCommX&) {
        ++transmitted;
        pendingSeen = comm->PendingBlocks();
    };
    comm->Open();
    ASSERT_TRUE(comm->SendString(QByteArray("FA;")));
    // Holds even if the transmit thread has already written the bytes, because the posted call
    // cannot run before Pump.
    EXPECT_EQ(transmitted, 0);
    ASSERT_TRUE(PollUntil([&] { return comm->PendingBlocks() == 0; }));
    ASSERT_TRUE(sink.WaitPosted(1));
    sink.Pump();
    EXPECT_EQ(transmitted, 1);
    EXPECT_EQ(pendingSeen, 0);
    sink.Pump();
    EXPECT_EQ(transmitted, 1) << "one call for what left the queue";
}

TEST_F(CommXFake, CloseDiscardsQueuedBlocks)
{
    comm->SetTimeOutTrans(600000);
    comm->Open();
    dev->WritesBlocked = true;
    ASSERT_TRUE(comm->SendString(QByteArray(5000, 'x')));
    // The blocked device takes nothing and the long time-out prevents a drop, so all 5000 bytes
    // are still queued when Close begins. Their disappearance is then the work of Close alone.
    EXPECT_EQ(comm->PendingBytes(), 5000);
    comm->Close();
    EXPECT_EQ(comm->PendingBytes(), 0);
    EXPECT_EQ(comm->PendingBlocks(), 0);
    EXPECT_EQ(dev->Written(), "");
}

struct HalfDuplexCase {
    const char* name;
    TCommFlowCtrls flow;
    bool raise;   // RTS level while sending
};

class CommXHalfDuplex : public CommXFake, public ::testing::WithParamInterface<HalfDuplexCase> {};

TEST_P(CommXHalfDuplex, BatchIsFramedByRtsAndHoldTimes)
{
    const HalfDuplexCase& c = GetParam();
    comm->SetFlowCtrl(c.flow);
    comm->SetBufLenTrans(4);
    comm->Open();
    ASSERT_EQ(comm->RtsHoldTime(), 2);
    dev->ClearCalls();
    const auto t0 = clock.NowMs();
    ASSERT_TRUE(comm->SendString(QByteArray("abcdefgh")));
    // The second SetRts ends the batch, so once it is recorded the sequence is complete and can be
    // read.
    ASSERT_TRUE(PollUntil([&] { return dev->CallsOf("SetRts").size() == 2; }));

    std::vector<std::string> seq;
    for (const TFakeCall& call : dev->Calls()) {
        std::string line = std::to_string(call.t - t0) + " " + call.op;
        if (call.op == "SetRts")
            line += call.on ? " on" : " off";
        if (call.op == "Write")
            line += " " + call.data;
        seq.push_back(line);
    }
    const std::string on = c.raise ? " on" : " off";
    const std::string off = c.raise ? " off" : " on";
    // Eight bytes make two blocks of 4, and both go out in one frame. RTS switches at 50, the hold
    // time of 2 puts the writes at 52, and after another 2 it switches back at 54. Drain comes
    // before that second hold, so RTS does not change while bytes are still leaving.
    EXPECT_EQ(seq, (std::vector<std::string>{"50 SetRts" + on, "52 Write abcd", "52 Write efgh", "52 Drain",
                                             "54 SetRts" + off}));
}

INSTANTIATE_TEST_SUITE_P(All, CommXHalfDuplex,
                         ::testing::Values(HalfDuplexCase{"hdx_on", cfcHalfHigh, true},
                                           HalfDuplexCase{"hdx_off", cfcHalfLow, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommXFake, OtherFlowControlsLeaveRtsAlone)
{
    comm->Open();
    // Removes the calls made by Open, so what is found afterwards comes from the send.
    dev->ClearCalls();
    ASSERT_TRUE(comm->SendString(QByteArray("FA;")));
    ASSERT_TRUE(PollUntil([&] { return dev->Written() == "FA;"; }));
    EXPECT_TRUE(dev->CallsOf("SetRts").empty());
    EXPECT_TRUE(dev->CallsOf("Drain").empty());
}

TEST_F(CommXFake, ReceiveReachesTheHandlerOnThePumpingThread)
{
    std::vector<int> sizes;
    std::string got;
    std::thread::id where;
    handlers.OnReceive = [&](TCustomCommX& sender, int n) {
        sizes.push_back(n);
        where = std::this_thread::get_id();
        std::string buf(static_cast<std::size_t>(n), '\0');
        // Reading inside the handler works because it runs on the test thread during Pump; the
        // receive thread has merely posted the call.
        EXPECT_EQ(sender.Read(buf.data(), n), n);
        got += buf;
    };
    comm->Open();
    dev->InjectInput("IF001;");
    ASSERT_TRUE(sink.WaitPosted(1));
    sink.Pump();
    EXPECT_EQ(sizes, std::vector<int>{6});
    EXPECT_EQ(got, "IF001;");
    EXPECT_EQ(where, std::this_thread::get_id());
}

// Bytes that come while a handler runs were never offered to it: after it
// returns they are reported again, whether it read what it was offered or not.
struct ArrivalCase {
    const char* name;
    bool firstHandlerReads;
    // "FA7000;" has 7 bytes and "MD2;" has 4. A first handler that reads leaves 4 for the second
    // call; one that reads nothing leaves 7 + 4 = 11.
    std::vector<int> sizes;   // ReceiveSize of the two notifications
};

// Found by GoogleTest through the namespace of its argument, so a failing case is printed by name
// and not as raw bytes.
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class CommXArrival : public CommXFake, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(CommXArrival, BytesArrivingDuringTheHandlerAreReportedAgain)
{
    std::vector<int> sizes;
    std::string got;
    std::uint64_t wakeupsAfterFirst = 0;
    handlers.OnReceive = [&](TCustomCommX& sender, int n) {
        sizes.push_back(n);
        // The second call always reads, so both rows end with the same text and differ just in the
        // sizes reported.
        if (sizes.size() > 1 || GetParam().firstHandlerReads) {
            std::string buf(static_cast<std::size_t>(n), '\0');
            EXPECT_EQ(sender.Read(buf.data(), n), n);
            got += buf;
        }
        if (sizes.size() == 1) {
            // Injected inside the handler, after n was fixed, so these bytes cannot be part of the
            // size already offered.
            dev->InjectInput("MD2;");   // the second reply, while the first is handled
            wakeupsAfterFirst = sender.ReceiveWakeups();
        }
    };
    comm->Open();
    dev->InjectInput("FA7000;");
    ASSERT_TRUE(sink.WaitPosted(1));
    sink.Pump();
    // The second notification may already have been posted and handled in
    // this pump, when the thread is quick.
    ASSERT_FALSE(sizes.empty());
    // A second notification comes before the thread has looked at the device
    // again more than once; a thread that took the new bytes for unread ones
    // only keeps re-checking.
    ASSERT_TRUE(PollUntil([&] { return sink.Posted() >= 2 || comm->ReceiveWakeups() >= wakeupsAfterFirst + 3; }));
    // Runs the second notification if it is still waiting; if the first pump already handled it,
    // there is nothing left to do here.
    sink.Pump();
    EXPECT_EQ(sizes, GetParam().sizes);
    EXPECT_EQ(got, "FA7000;MD2;");
}

INSTANTIATE_TEST_SUITE_P(All, CommXArrival,
                         ::testing::Values(ArrivalCase{"HandlerRead", true, {7, 4}},
                                           ArrivalCase{"HandlerReadNothing", false, {7, 11}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommXFake, LineErrorsAndBreaksComeFromCounterDeltasBeforeTheData)
{
    const struct {
        const char* name;
        // Overrun comes first and break last, with the parity and framing counts between them.
        // Just whether a count rose matters, not by how much: 3 and 1 in the second row still give
        // one error call with both bits set.
        TLineCounters counts;
        int bits;
        bool brk;
    } rows[] = {
        {"overrun", {1, 0, 0, 0}, ceOverrun, false},
        {"parity_and_frame", {0, 3, 1, 0}, ceParity | ceFrame, false},
        {"break_only", {0, 0, 0, 1}, 0, true},
        {"all", {2, 1, 1, 1}, ceOverrun | ceParity | ceFrame, true},
    };
    for (const auto& r : rows) {
        std::vector<std::string> events;
        handlers.OnError = [&](TCustomCommX&, int bits) { events.push_back("error " + std::to_string(bits)); };
        handlers.OnBreak = [&](TCustomCommX&) { events.push_back("break"); };
        handlers.OnReceive = [&](TCustomCommX& sender, int n) {
            std::string buf(static_cast<std::size_t>(n), '\0');
            sender.Read(buf.data(), n);
            events.push_back("data " + buf);
        };
        // Cleared before Open so that the counts left by the previous row are not taken for new
        // errors; the row's own counts are set after it and appear as a rise.
        dev->SetCounters({});
        comm->Open();
        dev->SetCounters(r.counts);
        // The sink's count keeps growing over the rows, so each wait is measured from here. The
        // row "all" needs three posts, for error, break and data, with a pump after each.
        const int posted = sink.Posted();
        dev->InjectInput("x");
        std::vector<std::string> expected;
        if (r.bits)
            expected.push_back("error " + std::to_string(r.bits));
        if (r.brk)
            expected.push_back("break");
        expected.push_back("data x");
        // Each notification waits for the one before it to be handled.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_TRUE(sink.WaitPosted(posted + static_cast<int>(i) + 1)) << r.name;
            sink.Pump();
        }
        EXPECT_EQ(events, expected) << r.name;
        comm->Close();
    }
}

TEST_F(CommXFake, ReadOnClosedPortOrWithoutBufferFails)
{
    char buf[4];
    EXPECT_EQ(comm->Read(buf, 4), -1);
    comm->Open();
    EXPECT_EQ(comm->Read(nullptr, 4), -1);
    EXPECT_EQ(comm->InQueueCount(), 0);
    dev->InjectInput("ab");
    // Counted without any Pump, so the number does not depend on a notification having been
    // handled. After Close it is 0 although the two bytes were never read.
    EXPECT_EQ(comm->InQueueCount(), 2);
    comm->Close();
    EXPECT_EQ(comm->InQueueCount(), 0);
}

TEST_F(CommXFake, VanishedDeviceClosesThePortAndIsReportedOnce)
{
    int lost = 0;
    TSerialError cause = TSerialError::None;
    handlers.OnDeviceLost = [&](TCustomCommX& sender, TSerialError e) {
        ++lost;
        cause = e;
        EXPECT_FALSE(sender.IsOpen()) << "already closed when reported";
    };
    comm->Open();
    dev->Vanish();
    ASSERT_TRUE(sink.WaitPosted(1));
    // This is reached before Pump, so the receive thread must not wait for the handler when it
    // reports a lost device, unlike with received data. The port itself is closed during the pump,
    // before the handler is called.
    ASSERT_TRUE(PollUntil([&] { return !comm->ReceiveRunning(); })) << "the receive thread stops by itself";
    sink.Pump();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(cause, TSerialError::Vanished);
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_FALSE(comm->TransmitRunning());
    // Back again: the port opens as before.
    comm->Open();
    EXPECT_TRUE(comm->IsOpen());
}

TEST_F(CommXFake, CloseDoesNotWaitForAReceiveThreadThatWaitsForTheHandler)
{
    int handled = 0;
    handlers.OnReceive = [&](TCustomCommX&, int) { ++handled; };
    comm->Open();
    dev->InjectInput("FA;");
    ASSERT_TRUE(sink.WaitPosted(1));   // the receive thread now waits for us
    // The handler can run only in the Pump further down, on this same thread. If Close waited for
    // a receive thread that in turn waits for the handler, neither would ever end.
    comm->Close();   // must return
    EXPECT_FALSE(comm->ReceiveRunning());
    sink.Pump();   // the stale notification is dropped
    EXPECT_EQ(handled, 0);
}

TEST_F(CommXFake, HandlerMayCloseThePort)
{
    int handled = 0;
    handlers.OnReceive = [&](TCustomCommX& sender, int) {
        ++handled;
        // Close is called here while the receive thread is still waiting for this very handler to
        // return, so it has to release that thread itself before it can stop it.
        sender.Close();
    };
    comm->Open();
    dev->InjectInput("FA;");
    ASSERT_TRUE(sink.WaitPosted(1));
    sink.Pump();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(comm->IsOpen());
    EXPECT_FALSE(comm->ReceiveRunning());
}

TEST_F(CommXFake, NotificationOutlivingTheComponentIsHarmless)
{
    int handled = 0;
    handlers.OnReceive = [&](TCustomCommX&, int) { ++handled; };
    comm->Open();
    dev->InjectInput("FA;");
    ASSERT_TRUE(sink.WaitPosted(1));
    // Destroys the component with a call still in the sink. The device goes with it, so dev is not
    // touched afterwards, and the reset in the fixture's destructor then finds nothing to do.
    comm.reset();
    sink.Pump();
    EXPECT_EQ(handled, 0);
}

}   // namespace
