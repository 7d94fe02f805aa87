// The device goes away under the whole panel, in the middle of a reply and
// in the middle of a write: the loss is reported once, nothing hangs, the
// panel reconnects to the device plugged back in, and nothing of the old line
// (half a reply, the rest of a write) turns up on the new one.
#include "PanelOnPtyFixture.h"

#include "BasicProperty.h"
#include "MainForms.h"
#include "SetSerial.h"

#include <QTimer>

#include <functional>

namespace {

const QString kNotConnected = QStringLiteral("接続できません");

class PanelVanishTest : public PanelOnPtyFixture {
protected:
    // After a vanish: the loss reported in the caption, the device back and
    // the start-up list first on the new line.
    void ExpectReconnectAfterTheLoss()
    {
        ++losses;
        ASSERT_TRUE(PumpUntil([&] { return deviceLost >= losses; }, kBound)) << "the loss was not noticed";
        EXPECT_FALSE(window->Link().Connected());
        NewPty();
        EXPECT_TRUE(PumpUntil([&] { return CaptionHas(kNotConnected); }, kBound))
            << window->windowTitle().toStdString();
        ASSERT_TRUE(WireGets(kStartupList)) << wire;
        EXPECT_EQ(wire.substr(0, kStartupList.size()), kStartupList) << "the old line's bytes came first";
        EXPECT_TRUE(PumpUntil([&] { return window->Link().Connected(); }, kBound));
    }
    // Then replies reach the dial again, and each loss was reported once.
    void ExpectTheNewLineWorks(long long hz = 21000000)
    {
        pty->WriteMaster("FA" + std::to_string(hz + 100000000000LL).substr(1) + ";");
        EXPECT_TRUE(DialReaches(hz)) << Dial(100)->Frequency();
        EXPECT_TRUE(PumpUntil([&] { return !CaptionHas(kNotConnected); }, kBound))
            << window->windowTitle().toStdString();
        EXPECT_EQ(deviceLost, losses);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    }

    int losses = 0;   // the vanishes so far
};

TEST_F(PanelVanishTest, ADeviceGoneInTheMiddleOfAReplyDropsTheHalfItSent)
{
    StartPanel();
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000)) << Dial(100)->Frequency();

    // Half a reply, taken off the line by the panel, then the device goes.
    pty->WriteMaster("FA000070");
    const TReplyFramer& framer = window->Link().Framer();
    ASSERT_TRUE(PumpUntil([&] { return framer.Buffer() == "FA000070"; }, kBound)) << framer.Buffer().toStdString();
    pty->CloseMaster();
    ExpectReconnectAfterTheLoss();

    // The new device's first bytes would complete the old half.
    pty->WriteMaster("50000;");
    ExpectTheNewLineWorks();
    EXPECT_TRUE(replies.contains("50000")) << replies.join(" | ").toStdString();
    for (const QString& r : replies)
        EXPECT_FALSE(r.startsWith("FA000070")) << "a reply made of both lines: " << r.toStdString();
}

// Each open arms the loss report again: a device that keeps going and
// coming back is followed every time.
TEST_F(PanelVanishTest, ADeviceThatComesAndGoesIsFollowedEveryTime)
{
    StartPanel();
    for (long long hz : {21000000LL, 21100000LL, 21200000LL}) {
        SCOPED_TRACE(hz);
        pty->CloseMaster();
        ExpectReconnectAfterTheLoss();
        ExpectTheNewLineWorks(hz);
    }
}

// What the panel is busy sending when the device goes: more than the line
// holds, so most of it still waits (in the port or the link) when the device
// has read some (Taken bytes) and is pulled.
struct TSendCase {
    const char* Name;
    std::size_t Taken;
    std::function<void(TRigmoMainForm&)> Send;
};

const TSendCase kSendCases[] = {
    {"OneLongCommand", 16 * 1024,
     [](TRigmoMainForm& w) {
         QString text;
         while (text.size() < 48 * 1024)
             text += QStringLiteral("FA00007050000;");
         ASSERT_TRUE(w.Link().SendString(text));
     }},
    {"ABurstOfDialSteps", 1,
     [](TRigmoMainForm& w) {
         auto* dial = qobject_cast<TDial*>(w.Parts().Dial(100));
         ASSERT_NE(dial, nullptr);
         for (int step = 0; step < 5000; ++step)
             dial->StepButtonClick(step % 2 ? dial->MinusButton(3) : dial->PlusButton(2));
     }},
};

class PanelVanishWhileSendingTest : public PanelVanishTest, public ::testing::WithParamInterface<TSendCase> {};

TEST_P(PanelVanishWhileSendingTest, IsReportedOnceAndTheRestOfTheWriteStaysOffTheNewLine)
{
    StartPanel();
    bool gone = false;
    std::string taken;   // what the device read of the send before it went
    QTimer puller;
    puller.setInterval(0);
    QObject::connect(&puller, &QTimer::timeout, [&] {
        if (gone)
            return;
        if (taken.size() < GetParam().Taken) {
            taken += pty->ReadAvailable();
            return;
        }
        pty->CloseMaster();
        gone = true;
    });
    GetParam().Send(*window);
    puller.start();
    ASSERT_TRUE(PumpUntil([&] { return gone; }, kBound)) << "the device never got the send";
    puller.stop();
    ExpectReconnectAfterTheLoss();
    ExpectTheNewLineWorks();
}

INSTANTIATE_TEST_SUITE_P(Senders, PanelVanishWhileSendingTest, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}   // namespace
