// The port component on real pseudo-terminals, its notifications carried to
// the GUI thread by the Qt bridge.
#include "CommQtBridge.h"
#include "CommX.h"
#include "PollUntil.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "ResourceStr.h"
#include "support/CommEventHandlers.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

// The factor 7 is odd, so 256 neighbouring indexes give nearly every byte value, control
// characters included: index 38 gives 266 & 0xFF = 10, a newline, and index 149 gives 0x13. The i
// / 251 term shifts the sequence so that it does not repeat every 256 bytes: index 0 gives 0,
// index 256 gives 1. A translated byte or a misplaced block therefore shows up in the comparison.
std::string Pattern(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

class CommXPty : public ::testing::Test {
protected:
    CommXPty() : comm(nullptr, &bridge, TSerialTimings::Quick())
    {
        comm.SetDevicePath(pty.SlavePath());
        comm.SetFlowCtrl(cfcNone);
        comm.SetEvents(&handlers);
    }

    // Declaration order matters: comm is built last, from the bridge and the terminal's path, and
    // destroyed first, while the bridge, the handlers and the terminal it refers to still exist.
    TPtyPair pty;
    TCommQtBridge bridge;
    TCommEventHandlers handlers;
    TCommX comm;
};

struct WireCase {
    const char* name;
    std::size_t size;
    int bitRate;
};

class CommXWire : public CommXPty, public ::testing::WithParamInterface<WireCase> {};

TEST_P(CommXWire, BytesArriveUnchangedAndInOrder)
{
    const WireCase& c = GetParam();
    comm.SetBitRate(c.bitRate);
    comm.Open();
    const std::string data = Pattern(c.size);
    // The reader starts on its own thread before the send, so the terminal is drained while the
    // 100000-byte case is still being written.
    auto far = std::async(std::launch::async, [&] { return pty.ReadMaster(data.size()); });
    ASSERT_TRUE(comm.SendString(QByteArray::fromStdString(data)));
    const std::string got = far.get();
    EXPECT_EQ(got.size(), data.size());
    // Compared inside EXPECT_TRUE, so a failure does not print up to 100000 binary bytes. The size
    // check above tells a short transfer from a changed one.
    EXPECT_TRUE(got == data) << "bytes changed or out of order";
}

// The sizes run from one short command to many blocks. The 64-byte cases use rates for which Linux
// termios has no B constant, so they need another way to be set than the standard codes.
INSTANTIATE_TEST_SUITE_P(All, CommXWire,
                         ::testing::Values(WireCase{"command_9600", 14, 9600}, WireCase{"blocks_5000", 5000, 9600},
                                           WireCase{"bulk_100000", 100000, 115200}, WireCase{"rate_14400", 64, 14400},
                                           WireCase{"rate_56000", 64, 56000}, WireCase{"rate_128000", 64, 128000},
                                           WireCase{"rate_256000", 64, 256000}, WireCase{"rate_31250", 64, 31250}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommXPty, PendingBlocksNeverPassThirtyTwo)
{
    // The far end stalls on purpose, so the transmit time-out is made long enough not to end the
    // send.
    comm.SetTimeOutTrans(600000);
    comm.Open();
    const std::string data = Pattern(300000);
    std::atomic<int> most{0};
    auto far = std::async(std::launch::async, [&] {
        // Let the queue fill up before the far end starts to read.
        PollUntil([&] { return comm.PendingBlocks() >= TCustomCommX::MaxPendingBlocks; });
        std::string got;
        while (got.size() < data.size()) {
            // Sampled before each read. The first sample follows the wait for a full queue, so the
            // peak is taken from the fullest moment on.
            most = std::max(most.load(), comm.PendingBlocks());
            // The request never exceeds what is still to come: after 73 full reads of 4096 bytes,
            // 300000 - 299008 leaves 992 for the last.
            got += pty.ReadMaster(std::min<std::size_t>(4096, data.size() - got.size()));
        }
        return got;
    });
    ASSERT_TRUE(comm.SendString(QByteArray::fromStdString(data)));
    const std::string got = far.get();
    // Equality checks both sides: the queue did reach the limit, and no sample was above it.
    EXPECT_EQ(most.load(), TCustomCommX::MaxPendingBlocks);
    EXPECT_TRUE(got == data);
}

TEST_F(CommXPty, XoffHoldsTheOutputAndCloseDiscardsWhatIsQueued)
{
    comm.SetFlowCtrl(cfcXonXoff);
    comm.SetTimeOutTrans(600000);
    comm.Open();
    // The far end says XOFF; the byte after it shows the line discipline has
    // taken the XOFF.
    pty.WriteMaster("\x13"
                    "a");
    // The count is 1 because the XOFF is consumed as flow control and only the "a" is data. The
    // literal is written in two pieces because "\x13a" would be read as a single hex escape.
    ASSERT_TRUE(PumpUntil([&] { return comm.InQueueCount() == 1; }));
    ASSERT_TRUE(comm.SendString(QByteArray::fromStdString(Pattern(5000))));
    // All 5000 bytes still count as pending, so the XOFF held back even the first block.
    EXPECT_EQ(comm.PendingBytes(), 5000);
    comm.Close();
    EXPECT_EQ(comm.PendingBytes(), 0);
    EXPECT_EQ(comm.PendingBlocks(), 0);
    EXPECT_EQ(pty.ReadAvailable(), "") << "queued blocks are discarded, not written";
}

TEST_F(CommXPty, ReceivedBytesReachOnReceiveOnTheGuiThread)
{
    std::string got;
    std::vector<int> sizes;
    bool onGuiThread = true;
    handlers.OnReceive = [&](TCustomCommX& sender, int n) {
        onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        sizes.push_back(n);
        std::string buf(static_cast<std::size_t>(n), '\0');
        EXPECT_EQ(sender.Read(buf.data(), n), n);
        got += buf;
    };
    comm.Open();
    pty.WriteMaster("FA00014250000;");
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 14; }));
    EXPECT_EQ(got, "FA00014250000;");
    EXPECT_TRUE(onGuiThread);
    for (int n : sizes)
        EXPECT_GT(n, 0);

    const std::string bulk = Pattern(20000);
    got.clear();
    sizes.clear();
    // The far end writes from its own thread: the pty holds only a few KB.
    auto far = std::async(std::launch::async, [&] { pty.WriteMaster(bulk); });
    // The GUI thread has to pump before it joins the writer: the handler that empties the pty runs
    // here, and a writer facing a full pty would otherwise never finish.
    ASSERT_TRUE(PumpUntil([&] { return got.size() >= bulk.size(); }));
    far.get();
    EXPECT_TRUE(got == bulk);
    // 20000 / 8 allows fewer than 2500 notifications, so they must average more than 8 bytes each.
    EXPECT_LT(sizes.size(), bulk.size() / 8) << "one notification reads everything waiting, not a byte each";
}

TEST_F(CommXPty, BytesLeftUnreadAreNotReportedAgainUntilMoreCome)
{
    std::vector<int> sizes;
    handlers.OnReceive = [&](TCustomCommX&, int n) { sizes.push_back(n); };
    comm.Open();
    pty.WriteMaster("ab");
    ASSERT_TRUE(PumpUntil([&] { return sizes.size() == 1; }));
    EXPECT_EQ(sizes[0], 2);
    const auto wakeups = comm.ReceiveWakeups();
    // Three further wakeups show that the receive thread has run again with the two bytes still
    // unread, so the unchanged count below is not just a matter of timing.
    ASSERT_TRUE(PumpUntil([&] { return comm.ReceiveWakeups() >= wakeups + 3; }));
    EXPECT_EQ(sizes.size(), 1u);
    pty.WriteMaster("c");
    ASSERT_TRUE(PumpUntil([&] { return sizes.size() == 2; }));
    // The number reported is everything waiting, the two old bytes plus the new one, not only what
    // arrived since the last notification.
    EXPECT_EQ(sizes[1], 3);
}

// The far end answers again while the first answer is being handled.
class CommXPtyArrival : public CommXPty, public ::testing::WithParamInterface<bool> {};

TEST_P(CommXPtyArrival, SecondReplyWrittenFromInsideTheFirstNotificationIsReported)
{
    const bool firstHandlerReads = GetParam();
    std::vector<int> sizes;
    std::string got;
    std::uint64_t wakeupsAfterFirst = 0;
    bool seen = true;
    handlers.OnReceive = [&](TCustomCommX& sender, int n) {
        sizes.push_back(n);
        const bool first = sizes.size() == 1;
        if (!first || firstHandlerReads) {
            std::string buf(static_cast<std::size_t>(n), '\0');
            EXPECT_EQ(sender.Read(buf.data(), n), n);
            got += buf;
        }
        if (first) {
            // With the parameter true the first reply has been read and this is 0; with false its
            // 14 bytes are still waiting, and the wait below is for 18.
            const int before = sender.InQueueCount();
            pty.WriteMaster("MD2;");
            // Return only once the tty holds the new bytes, so the thread finds them.
            seen = PumpUntil([&] { return sender.InQueueCount() >= before + 4; });
            wakeupsAfterFirst = sender.ReceiveWakeups();
        }
    };
    comm.Open();
    pty.WriteMaster("FA00007000000;");
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }));
    ASSERT_TRUE(seen);
    // The second condition ends the wait once the thread has woken three times without reporting,
    // so a missed reply fails at the next check instead of running into the pump's time limit.
    ASSERT_TRUE(PumpUntil([&] { return sizes.size() >= 2 || comm.ReceiveWakeups() >= wakeupsAfterFirst + 3; }));
    ASSERT_GE(sizes.size(), 2u) << "the second reply waited for bytes that never come";
    // 14 + 4 bytes. If the first handler read nothing, the second notification has to cover both
    // replies.
    ASSERT_TRUE(PumpUntil([&] { return got.size() >= 18; }));
    EXPECT_EQ(got, "FA00007000000;MD2;");
}

INSTANTIATE_TEST_SUITE_P(All, CommXPtyArrival, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "HandlerRead" : "HandlerReadNothing");
});

TEST_F(CommXPty, VanishedFarEndClosesThePortWithoutSpinning)
{
    int lost = 0;
    handlers.OnDeviceLost = [&](TCustomCommX&, TSerialError) { ++lost; };
    comm.Open();
    pty.CloseMaster();
    ASSERT_TRUE(PumpUntil([&] { return lost == 1; }));
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_FALSE(comm.ReceiveRunning());
    EXPECT_FALSE(comm.TransmitRunning());
    EXPECT_LT(comm.ReceiveWakeups(), 50u) << "the receive thread stopped instead of polling a dead device";
    EXPECT_FALSE(comm.SendString(QByteArray("FA;")));
    // The port already reads as closed after the loss; an explicit Close must still be accepted
    // and must not count as another loss.
    comm.Close();

    // The device is back (here: another pty): the port opens again.
    TPtyPair back;
    comm.SetDevicePath(back.SlavePath());
    comm.Open();
    ASSERT_TRUE(comm.SendString(QByteArray("IF;")));
    EXPECT_EQ(back.ReadMaster(3), "IF;");
    EXPECT_EQ(lost, 1);
}

TEST_F(CommXPty, VanishingWhileSendingIsReported)
{
    int lost = 0;
    handlers.OnDeviceLost = [&](TCustomCommX&, TSerialError) { ++lost; };
    comm.Open();
    // Nobody reads the far end, and 60000 bytes are more than the pty holds, so output is still
    // queued when the master closes.
    ASSERT_TRUE(comm.SendString(QByteArray::fromStdString(Pattern(60000))));
    pty.CloseMaster();
    ASSERT_TRUE(PumpUntil([&] { return lost == 1; }));
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.PendingBytes(), 0);
}

TEST_F(CommXPty, CloseWhileTheReceiveThreadWaitsForTheGuiThread)
{
    int handled = 0;
    handlers.OnReceive = [&](TCustomCommX&, int) { ++handled; };
    comm.Open();
    pty.WriteMaster("FA;");
    // Not pumping: the receive thread has posted and now waits for us.
    PollUntil([&] { return comm.NotificationsPosted() != 0; });
    // Exactly one: the thread does not post again while its first notification is unanswered.
    ASSERT_EQ(comm.NotificationsPosted(), 1u);
    // Close runs on the very thread the receive thread is waiting for, so it has to release that
    // wait; simply joining would hang.
    comm.Close();
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_FALSE(comm.ReceiveRunning());
    // Delivers whatever was posted before the close, which must now be dropped.
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, 0) << "a notification of a closed port reaches no handler";
}

TEST_F(CommXPty, HandlerMayCloseThePort)
{
    int handled = 0;
    handlers.OnReceive = [&](TCustomCommX& sender, int) {
        ++handled;
        // Here the close comes from inside the notification, while the receive thread still waits
        // for this handler to return.
        sender.Close();
    };
    comm.Open();
    pty.WriteMaster("FA;");
    ASSERT_TRUE(PumpUntil([&] { return handled == 1; }));
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_FALSE(comm.ReceiveRunning());
}

TEST_F(CommXPty, OpenFailures)
{
    TCommX missing(nullptr, &bridge, TSerialTimings::Quick());
    missing.SetDevicePath("/dev/rigmo-no-such-tty");
    try {
        missing.Open();
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommOpenFailed());
    }
    // A silent port reports the failed open through IsOpen alone, without an exception.
    missing.SetSilent(true);
    EXPECT_NO_THROW(missing.Open());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.ReceiveRunning());

    comm.Open();
    try {
        comm.Open();
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommAlreadyOpen());
    }
    TCommX second(nullptr, &bridge, TSerialTimings::Quick());
    second.SetDevicePath(pty.SlavePath());
    try {
        second.Open();
        FAIL() << "a second program got the port";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.Message(), ResourceStr::CommOpenFailed());
        // The message is the same as for a missing device; only the cause tells that the port is
        // in use.
        EXPECT_EQ(e.Cause(), TSerialError::Busy);
    }
}

TEST_F(CommXPty, DeviceChangeWhileOpenReopensOnTheNewOne)
{
    TPtyPair other;
    comm.Open();
    comm.SetDevicePath(other.SlavePath());
    // Open is not called again: setting the path on an open port closes the old device and opens
    // the new one.
    ASSERT_TRUE(comm.IsOpen());
    ASSERT_TRUE(comm.SendString(QByteArray("FA;")));
    EXPECT_EQ(other.ReadMaster(3), "FA;");
    EXPECT_EQ(pty.ReadAvailable(), "");
}

}   // namespace
