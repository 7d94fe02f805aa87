// The main window with its peer link on a private session bus: a reply that
// moves dial 100 reaches the peer program (played by rigmo-peer).
#include "MainMenu.h"
#include "MyutyFiles.h"
#include "PanelEditMode.h"
#include "PartRegistry.h"
#include "PeerBus.h"
#include "PeerCodec.h"
#include "PeerLink.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PeerMainWindow, ReplyThatMovesDial100IsReportedBelow60MHz)
{
    QProcess peer;
    peer.start(QStringLiteral(RIGMO_PEER_TOOL), {QStringLiteral("listen")});
    ASSERT_TRUE(peer.waitForStarted());
    const TPeerClient client(QDBusConnection::sessionBus());
    ASSERT_TRUE(PumpUntil([&] { return client.Exists(PeerProgramClass()); }));

    QTemporaryDir home;
    TRigmoMainForm form(home.path());
    EXPECT_TRUE(client.Exists(PeerPanelClass())) << "the window owns its bus name";
    form.State().ReceiveTable = QStringList{"FA=11[100d]"};

    auto nextLine = [&] {
        PumpUntil([&] { return peer.canReadLine(); });
        return peer.readLine().trimmed().toStdString();
    };
    EXPECT_EQ(nextLine(), "950 b0000000000") << "a peer that is there is greeted at start";
    form.Link().Engine().DispatchReply(QStringLiteral("FA00014250000"));
    EXPECT_EQ(nextLine(), "950 00014250000");
    EXPECT_TRUE(form.Peer().PeerPresent());

    // 60 MHz or more: not reported, so the next line is the exit text.
    form.Link().Engine().DispatchReply(QStringLiteral("FA00060000000"));
    form.Peer().SendToPeer(PeerExitText());
    EXPECT_EQ(nextLine(), "950 e0000000000");

    peer.kill();
    peer.waitForFinished();
}

// The dial keeps its limits in 10 Hz units; a peer's frequency is checked
// against them in Hz.
TEST(PeerMainWindow, APeersFrequencyIsHeldToTheMainDialsLimitsInHz)
{
    QTemporaryDir home;
    TRigmoMainForm form(home.path());
    QWidget* dial = form.Parts().FindPartByNumber(100);
    ASSERT_NE(dial, nullptr);
    dial->setProperty("MinFrequency", 180000);   // 1.8 MHz
    dial->setProperty("MaxFrequency", 5400000);   // 54 MHz
    const TPeerFrequencyRange range = form.Peer().Range();
    EXPECT_EQ(range.Min, 1800000);
    EXPECT_EQ(range.Max, 54000000);
    EXPECT_TRUE(range.Holds(50313000));
    EXPECT_FALSE(range.Holds(145000000));
    EXPECT_FALSE(range.Holds(1500));
}

// The window asks its protocol at each tuning: a text panel's port gets the
// peer's text command, a CI-V panel's gets none and its dial is tuned.
TEST(PeerMainWindow, TheProtocolChoosesTextOrTheDial)
{
    struct TOpenPort : TCommandPort, TLinkPort {
        QStringList Sent;
        bool PortOpen() override { return true; }
        bool SendString(const QString& text) override
        {
            Sent << text;
            return true;
        }
        bool OpenPort() override { return true; }
        void ClosePort() override {}
    } port;
    QTemporaryDir home;
    WriteSettingString(home.filePath(QStringLiteral("rigmo.ini")), QStringLiteral("Rigctld"),
                       QStringLiteral("ModeButtons"), QStringLiteral("USB:231"));
    TRigmoMainForm form(home.path());
    form.Link().SetPortStandIn(&port, &port);
    TikButton* usbButton = form.Parts().Button(231);
    usbButton->SetAlternative(true);
    const QByteArray usb = PeerEncodeText(QStringLiteral("000524121"));

    form.Peer().HandleMessage(kPeerTagTuning, usb);
    form.Peer().SendPending();
    EXPECT_EQ(port.Sent, QStringList{QStringLiteral("FA00014248500;FR0;MD2;SL00;SH08;\r")});

    port.Sent.clear();
    form.State().CivProtocol = true;
    form.Peer().HandleMessage(kPeerTagTuning, usb);
    form.Peer().SendPending();
    EXPECT_FALSE(port.Sent.join(QString()).contains(QStringLiteral("FR0;"))) << port.Sent.join(' ').toStdString();
    EXPECT_EQ(form.Parts().FindPartByNumber(100)->property("Frequency").toLongLong(), 14248500);
    EXPECT_TRUE(usbButton->Push()) << "the mode's button was pressed";

    // In edit mode a press would select the button: its command goes out
    // alone and the button stays as it is.
    form.State().SendTable << QStringLiteral("USB=$FE$FE$RIG$PC$06$01,,$FD");
    usbButton->SetActivate(true);
    usbButton->SetOn_cmd(QStringLiteral("USB"));
    usbButton->SetPush(false);
    form.Menu().ModifyModeAction->trigger();
    ASSERT_TRUE(form.EditMode().Active());
    port.Sent.clear();
    form.Peer().HandleMessage(kPeerTagTuning, PeerEncodeText(QStringLiteral("000534121")));
    form.Peer().SendPending();
    EXPECT_EQ(port.Sent.size(), 1) << "the mode's command";
    EXPECT_TRUE(port.Sent.value(0).endsWith(QChar(0x06) + QString(QChar(0x01)) + QChar(0xFD)))
        << port.Sent.join(' ').toStdString();
    EXPECT_FALSE(usbButton->Push());
    EXPECT_EQ(form.Parts().FindPartByNumber(100)->property("Frequency").toLongLong(), 14348500);
    form.Menu().ModifyModeAction->trigger();
    form.Link().SetPortStandIn(nullptr, nullptr);
}

// The window watches the bus: a peer started after it hears the next change.
TEST(PeerMainWindow, PeerStartedLaterHearsTheNextFrequency)
{
    QTemporaryDir home;
    TRigmoMainForm form(home.path());
    form.State().ReceiveTable = QStringList{"FA=11[100d]"};
    EXPECT_FALSE(form.Peer().PeerPresent()) << "no peer at start";

    QProcess peer;
    peer.start(QStringLiteral(RIGMO_PEER_TOOL), {QStringLiteral("listen")});
    ASSERT_TRUE(peer.waitForStarted());
    ASSERT_TRUE(PumpUntil([&] { return form.Peer().PeerPresent(); }));
    form.Link().Engine().DispatchReply(QStringLiteral("FA00007050000"));
    PumpUntil([&] { return peer.canReadLine(); });
    EXPECT_EQ(peer.readLine().trimmed().toStdString(), "950 00007050000");

    peer.kill();
    peer.waitForFinished();
    EXPECT_TRUE(PumpUntil([&] { return !form.Peer().PeerPresent(); }));
}

}   // namespace
