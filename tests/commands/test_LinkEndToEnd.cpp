// The rig link whole (port, framing, command engine and link), with
// a pseudo-terminal as the transceiver: what goes out is read off the wire,
// what comes back is written onto it.
#include "PtyLink.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "SerialSettings.h"
#include "support/EngineFakes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kBound{20000};   // only a hung test reaches it

class LinkEndToEndTest : public ::testing::Test, protected TPtyLink {
protected:
    QTemporaryDir dir;
    TMainState state;
    TFakeParts parts;
    QStringList frameMessages;
    std::unique_ptr<TRigLink> rig;

    void SetUp() override
    {
        link = dir.filePath("rig");
        TSerialSettings s;
        s.Port = link;
        s.BaudRate = 115200;
        s.FlowControl = QStringLiteral("NONE");
        WriteSerialSettings(dir.filePath("Serial1.INI"), s);
        state.SettingsFileName = dir.filePath("rigmo.ini");
        state.SendTable = QStringList{"FREQ=FA,11[100],;", "IFQ=IF,,;", "AI=AI,0,;", "A=AA,;", "B=BB,;"};
        state.ReceiveTable = QStringList{"FA=11[100d]", "MD=1[240;241;242]"};
        state.StartupList = QStringList{"AI", "FREQ"};
        parts.Dials[100] = 14074000;
        for (int n : {240, 241, 242})
            parts.Buttons[n] = {};
        parts.OnClick = [this](int n) { rig->Engine().ComponentClick(n); };

        TLinkTimings quick;
        quick.SettleMs = 10;
        quick.TickMs = 150;
        rig = std::make_unique<TRigLink>(state, parts, dir.path(), nullptr, TSerialTimings::Quick(), quick);
        QObject::connect(rig.get(), &TRigLink::Failed, [this](const QString& t) { frameMessages << t; });
    }
    void TearDown() override { rig.reset(); }

    void Connect()
    {
        rig->TrcvConnectAction();
        ASSERT_TRUE(PumpUntil([&] { return rig->Flags().Connected; }, kBound));
    }
};

TEST_F(LinkEndToEndTest, ConnectSendsTheStartupListAndClicksSendTheirEntries)
{
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    EXPECT_TRUE(WireGets("AI0;FA00014074000;"));

    parts.Buttons[210] = {};
    parts.Buttons[210].OnCmd = "IFQ";
    rig->Engine().ComponentClick(210);
    EXPECT_TRUE(WireGets("IF;"));

    // An alternate button: on when pushed, off when released.
    parts.Buttons[211] = {};
    parts.Buttons[211].Alternative = true;
    parts.Buttons[211].OnCmd = "A";
    parts.Buttons[211].OffCmd = "B";
    parts.Buttons[211].Push = true;
    rig->Engine().ComponentClick(211);
    parts.Buttons[211].Push = false;
    rig->Engine().ComponentClick(211);
    EXPECT_TRUE(WireGets("AA;BB;"));

    // A dial step: periodic sending paused around the dial's command.
    parts.DialCommands[100] = "FREQ";
    parts.Dials[100] = 14074010;
    rig->SendDisableAction();
    rig->DialCommand(100);
    rig->SendEnableAction();
    EXPECT_TRUE(WireGets("FA00014074010;"));
}

TEST_F(LinkEndToEndTest, RepliesMoveThePartsAndSendNothingBack)
{
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    ASSERT_TRUE(WireGets("FA00014074000;"));
    parts.Buttons[242].OnCmd = "A";
    // The frequency, then a mode that pushes a button: the transceiver sends
    // the second reply while the first is still being handled.
    bool secondSent = false;
    parts.OnValue = [&](int n) {
        if (n == 100 && !secondSent) {
            secondSent = true;
            pty->WriteMaster("MD2;");
        }
    };
    pty->WriteMaster("FA00007000000;");
    ASSERT_TRUE(PumpUntil([&] { return parts.Buttons[242].Push; }, kBound));
    EXPECT_EQ(parts.Dials[100], 7000000);
    EXPECT_TRUE(rig->Flags().ReplyReceived);
    // The transceiver answers a probe; nothing came back from the push before it.
    rig->Engine().ExecuteCommandText("IFQ");
    ASSERT_TRUE(WireGets("IF;"));
    EXPECT_EQ(wire.find("AA;"), std::string::npos);
}

TEST_F(LinkEndToEndTest, ThePeriodicListGoesOutAtTheInterval)
{
    state.StartupList.clear();
    state.PeriodicList = QStringList{"IFQ"};
    state.Period = 30;
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    EXPECT_TRUE(WireGets("IF;IF;IF;"));
    rig->SendDisableAction();
    EXPECT_FALSE(rig->Link().SKEDTimer().Enabled);
}

TEST_F(LinkEndToEndTest, ASilentTransceiverGetsTheStartupListAtEveryTick)
{
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    rig->SetTimeOutTimer(true);
    ASSERT_TRUE(WireGets("AI0;FA00014074000;"));
    EXPECT_TRUE(WireGets("AI0;FA00014074000;"));   // the first tick
    EXPECT_TRUE(WireGets("AI0;FA00014074000;"));   // and the next
}

TEST_F(LinkEndToEndTest, APortMissingAtStartIsConnectedAtTheFirstTickAfterItAppears)
{
    rig->TrcvConnectAction();
    rig->SetTimeOutTimer(true);
    ASSERT_TRUE(PumpUntil([&] { return rig->Link().Checks().DisConnect && !rig->Link().ConnectPending(); }, kBound));
    EXPECT_FALSE(rig->Flags().Connected);
    EXPECT_FALSE(frameMessages.isEmpty());   // the frame said why

    ASSERT_NO_FATAL_FAILURE(NewPty());
    EXPECT_TRUE(PumpUntil([&] { return rig->Flags().Connected; }, kBound));
    EXPECT_TRUE(WireGets("AI0;FA00014074000;"));
}

TEST_F(LinkEndToEndTest, APtyClosedAndReopenedUnderTheSamePathIsReconnected)
{
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    rig->SetTimeOutTimer(true);
    ASSERT_TRUE(WireGets("FA00014074000;"));

    pty->CloseMaster();   // the adapter is pulled
    ASSERT_TRUE(PumpUntil([&] { return !rig->Flags().Connected; }, kBound));
    ASSERT_NO_FATAL_FAILURE(NewPty());   // ...and plugged back in
    EXPECT_TRUE(PumpUntil([&] { return rig->Flags().Connected; }, kBound));
    EXPECT_TRUE(WireGets("AI0;FA00014074000;"));
}

// A transceiver that streams without terminator: the reply buffer is bounded,
// nothing hangs, and the first terminated reply after it is read as usual.
TEST_F(LinkEndToEndTest, AStreamWithoutTerminatorIsDroppedAndTheNextReplyGetsThrough)
{
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    ASSERT_TRUE(WireGets("FA00014074000;"));

    std::string endless;
    while (endless.size() < 256 * 1024)
        endless += "FA0000123456MD2";
    // Written from another thread: the receive side needs the GUI thread.
    std::atomic<bool> written{false};
    std::thread writer([&] {
        pty->WriteMaster(endless);
        written = true;
    });
    const bool done = PumpUntil([&] { return written.load(); }, kBound);
    writer.join();
    ASSERT_TRUE(done);

    // One terminator ends whatever the buffer kept; then a proper reply.
    pty->WriteMaster(";FA00007000000;");
    EXPECT_TRUE(PumpUntil([&] { return parts.Dials[100] == 7000000; }, kBound)) << parts.Dials[100];
    EXPECT_TRUE(rig->Flags().Connected);
    rig->Engine().ExecuteCommandText("IFQ");
    EXPECT_TRUE(WireGets("IF;"));
}

// An Icom radio on a CI-V bus: its echo of each frame comes first, then the
// answer; a collision and stray bytes are dropped; FD ends the frames.
TEST_F(LinkEndToEndTest, CivFramesGoOutAsBytesAndRepliesMoveTheParts)
{
    state.CivProtocol = true;
    state.CivRigAddress = 0x94;
    state.CivControllerAddress = 0xE0;
    state.SendTable = QStringList{"FREQ=$FE$FE$RIG$PC$05,bcd5le[100],$FD", "READ=$FE$FE$RIG$PC$03,,$FD"};
    state.ReceiveTable = QStringList{"$03=bcd5le[100d]", "$04=bcd1be[240;241;242],1"};
    state.StartupList = QStringList{"READ"};
    QStringList monitor;
    QStringList replied;
    rig->SetReceiveMonitor(true);
    QObject::connect(rig.get(), &TRigLink::ReplyFramed, [&](const QString& t) { monitor << t; });
    QObject::connect(rig.get(), &TRigLink::Replied, [&](const QString& t) { replied << t; });
    ASSERT_NO_FATAL_FAILURE(NewPty());
    Connect();
    EXPECT_TRUE(WireGets(QByteArray::fromHex("FEFE94E003FD").toStdString()));

    // The echo carries a frequency the panel must not take as the radio's.
    pty->WriteMaster(QByteArray::fromHex("FEFE94E0030000000000FD").toStdString());
    pty->WriteMaster(QByteArray::fromHex("FEFEFCFCFD").toStdString());
    pty->WriteMaster(QByteArray::fromHex("00FEFEE094030000000700FD").toStdString() +
                     QByteArray::fromHex("FEFEE094040201FD").toStdString());
    ASSERT_TRUE(PumpUntil([&] { return parts.Buttons[242].Push; }, kBound));
    EXPECT_EQ(parts.Dials[100], 7000000);
    EXPECT_EQ(replied, (QStringList{QString::fromLatin1(QByteArray::fromHex("030000000700")),
                                    QString::fromLatin1(QByteArray::fromHex("040201"))}));
    ASSERT_EQ(monitor.size(), 4);
    EXPECT_TRUE(monitor[0].startsWith("FE FE 94 E0 03 00 00 00 00 00 (frequency) ")) << monitor[0].toStdString();
    EXPECT_EQ(monitor[2], QStringLiteral("FE FE E0 94 03 00 00 00 07 00 (frequency)"));

    parts.Dials[100] = 14074000;
    rig->Engine().ExecuteCommandText("FREQ");
    EXPECT_TRUE(WireGets(QByteArray::fromHex("FEFE94E0050040071400FD").toStdString()));
}

}   // namespace
