// The demo as a user gets it: the sample panel in a fresh home folder, the
// main window on the offscreen platform and rigsim on a pseudo-terminal. The
// panel is watched through its parts, the rig through its control pipe
// ("state" lines and the traffic log in rigsim.log).
#include "DemoStart.h"
#include "DspEdit.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "RigLink.h"
#include "RigModel.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigsimWatch.h"
#include "support/TestPanelTimings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Waits take PumpUntil's 30 s bound, generous here: the link's time-out tick
// is 3 s and a reconnect takes one or two.
class DemoEndToEnd : public ::testing::Test, protected TRigsimWatch {
protected:
    void SetUp() override { StartPanel({}); }
    // rigsimArguments: a fault for rigsim to play from its start.
    void StartPanel(const QStringList& rigsimArguments)
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/demo";
        rig_ = std::make_unique<TDemoRig>(home_);
        QString error;
        ASSERT_TRUE(rig_->Start(QStringLiteral(RIGSIM_PATH), &error, rigsimArguments)) << error.toStdString();
        Watch(*rig_);
        Control("trace on");
        // The sample's rigctld port is the well-known one; tests take a free port.
        WriteSettingInt(home_ + "/rigmo.ini", QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
        QDir::setCurrent(home_);
        window_ =
            std::make_unique<TRigmoMainForm>(home_, QStringLiteral("rigmo"), nullptr, nullptr, TestPanelTimings());
        // Counted from before the first showing, which connects.
        QObject::connect(&window_->Link(), &TRigLink::DeviceLost, [this] { ++deviceLost_; });
        window_->show();
    }
    void TearDown() override
    {
        if (window_)
            window_->close();
        window_.reset();
        rig_.reset();
    }

    // What the rig received after the marker line of a control word.
    bool WaitForTrafficAfter(const QString& marker, const QString& command)
    {
        bool seen = false;
        if (!WaitForLog([&](const QString& line) { return line == "# " + marker; }))
            return false;
        return WaitForLog([&](const QString& line) {
            seen = line.startsWith("< ") && line.contains(command);
            return seen;
        });
    }
    QString Value(int part) { return window_->Parts().FormatPartValue(part, 1); }
    TikButton* Button(int n) { return window_->Parts().Button(n); }

    QTemporaryDir dir_;
    QString home_;
    std::unique_ptr<TDemoRig> rig_;
    std::unique_ptr<TRigmoMainForm> window_;
    int deviceLost_ = 0;
};

// Faults that rigsim plays from its start, given on its command line.
class DemoStartupFaults : public DemoEndToEnd {
protected:
    void SetUp() override {}
};

bool AllDigits(const QString& v)
{
    bool digits = !v.isEmpty();
    for (QChar c : v)
        digits = digits && (c.isDigit() || c == u'-');
    return digits;
}

}   // namespace

TEST_F(DemoEndToEnd, RepliesReachDialsAndMeter)
{
    // The dials show the simulator's frequencies.
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; })) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Value(101) == "7050000"; })) << Value(101).toStdString();
    // Turned on the rig itself, the dial follows. The place is one where the
    // demo's stations (rigsim's default seed) leave the band quiet.
    long long quiet = 7000000;
    while (rigsim::TRigModel(1).SignalLevelAt(quiet) > 0)
        quiet += 1000;
    const QString hz = QString::number(quiet);
    Control(QStringLiteral("FA%1;").arg(quiet, 11, 10, QLatin1Char('0')));
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == hz; })) << Value(100).toStdString();

    // The S-meter follows the SM replies: RF gain down lifts the rig's needle
    // to 15 and more, and back up it falls to the band noise.
    Control("RG000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(320).toInt() >= 15; })) << Value(320).toStdString();
    Control("RG255;");
    EXPECT_TRUE(PumpUntil([&] { return Value(320).toInt() < 15; })) << Value(320).toStdString();
}

TEST_F(DemoEndToEnd, SilenceResendsTheStartupListAndAReopenReconnects)
{
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));

    Control("silent");
    // PC; is in the start-up list only.
    EXPECT_TRUE(WaitForTrafficAfter("silent", "PC;"));
    Control("talk");

    Control("reopen");
    EXPECT_TRUE(WaitForTrafficAfter("reopen", "PC;")) << "no start-up list on the new line";
    Control("FA00021100000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "21100000"; })) << Value(100).toStdString();
}

TEST_F(DemoEndToEnd, SilenceShowsNoReplyInTheCaptionAndTalkBringsRepliesBack)
{
    const QString noReply = QStringLiteral("応答ありません");
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));
    ASSERT_TRUE(PumpUntil([&] { return !window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();

    Control("silent");
    EXPECT_TRUE(PumpUntil([&] { return window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
    EXPECT_TRUE(WaitForTrafficAfter("silent", "PC;")) << "no start-up list at the time-out";

    Control("talk");
    Control("FA00018100000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "18100000"; })) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
}

// Broken answers keep their terminator, so each one reaches the reply rules.
// Whatever gets through, the dials and the meter hold numbers only.
TEST_F(DemoEndToEnd, GarbageAnswersLeaveNumbersInThePartsAndCleanRecovers)
{
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));
    Control("garbage");
    // Several poll rounds of garbage: the rig has seen the meter asked a few times.
    ASSERT_TRUE(WaitForLog([&](const QString& line) { return line == "# garbage"; }));
    for (int round = 0; round < 5; ++round)
        ASSERT_TRUE(WaitForLog([&](const QString& line) { return line.startsWith("< ") && line.contains("SM"); }));
    for (int part : {100, 101, 320})
        EXPECT_TRUE(AllDigits(Value(part))) << "part " << part << ": " << Value(part).toStdString();

    Control("clean");
    Control("FA00024900000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "24900000"; })) << Value(100).toStdString();
}

TEST_F(DemoEndToEnd, ButtonsAndDisplaysDriveTheRig)
{
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));

    // A band button moves the simulator, and the dial follows.
    QTest::mouseClick(Button(212), Qt::LeftButton);
    EXPECT_TRUE(WaitForState("FA00007050000;"));
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "7050000"; })) << Value(100).toStdString();

    // A mode button changes the simulator's mode; the group follows the rig.
    QTest::mouseClick(Button(232), Qt::LeftButton);
    EXPECT_TRUE(WaitForState("MD3;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(232)->Push() && !Button(231)->Push(); }));
    Control("MD1;");   // turned on the rig itself
    EXPECT_TRUE(PumpUntil([&] { return Button(230)->Push() && !Button(232)->Push(); }));

    // A display step changes the AF gain in the simulator.
    auto* af = qobject_cast<TDspEdit*>(window_->Parts().Display(300));
    ASSERT_NE(af, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Value(300) == "128"; }));
    af->UpClick();
    EXPECT_TRUE(WaitForState("AG0133;"));
}

// The start-up list is eleven commands and each poll round four more, so 23
// lets the rig answer the start and three rounds before the fault begins.
constexpr int kAnsweredCommands = 23;

TEST_F(DemoStartupFaults, SilenceAfterSomeCommandsShowsNoReplyAndResendsTheStartupList)
{
    StartPanel({"--silent-after", QString::number(kAnsweredCommands)});
    const QString noReply = QStringLiteral("応答ありません");
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; })) << Value(100).toStdString();
    // PC; is in the start-up list only: the first one is the connect's.
    ASSERT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("PC;"); }));

    EXPECT_TRUE(PumpUntil([&] { return window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
    EXPECT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("PC;"); }))
        << "no start-up list after the silence";
    // A silent rig is not a lost device: the port stays open throughout.
    EXPECT_TRUE(window_->Link().Connected());
    EXPECT_EQ(deviceLost_, 0);

    Control("talk");
    Control("FA00018100000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "18100000"; })) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
}

TEST_F(DemoStartupFaults, GarbageAfterSomeCommandsLeavesNumbersAndTheLinkUp)
{
    StartPanel({"--garbage-after", QString::number(kAnsweredCommands)});
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; })) << Value(100).toStdString();
    // The traffic log writes the bytes no answer has as escapes.
    ASSERT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("> ") && line.contains("\\x"); }))
        << "no garbage answer went out";
    // Well past the fault's start: every command up to here has been counted.
    for (int round = 0; round < 10; ++round)
        ASSERT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("SM"); }));
    for (int part : {100, 101, 320})
        EXPECT_TRUE(AllDigits(Value(part))) << "part " << part << ": " << Value(part).toStdString();
    EXPECT_TRUE(window_->Link().Connected());
    EXPECT_EQ(deviceLost_, 0);

    Control("clean");
    Control("FA00024900000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "24900000"; })) << Value(100).toStdString();
}

TEST_F(DemoStartupFaults, AReopenAfterSomeCommandsIsReportedOnceAndReconnected)
{
    StartPanel({"--reopen-after", QString::number(kAnsweredCommands), "--reopen-gap", "500"});
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; })) << Value(100).toStdString();
    ASSERT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("PC;"); }));

    ASSERT_TRUE(PumpUntil([&] { return deviceLost_ > 0; })) << "the reopen was not noticed";
    EXPECT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("PC;"); }))
        << "no start-up list on the new line";
    Control("FA00021100000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "21100000"; })) << Value(100).toStdString();
    EXPECT_TRUE(window_->Link().Connected());
    EXPECT_EQ(deviceLost_, 1);
}

// Hamlib's client on the demo as WSJT-X and fldigi use it: a 2 m frequency,
// VFO B as the split transmit frequency, split on and off, a data mode, and a
// frequency the rig refuses, which answers an error.
TEST_F(DemoEndToEnd, HamlibClientSplitDataModeAndRefusal)
{
    const QString rigctl = QStandardPaths::findExecutable(QStringLiteral("rigctl"));
    if (rigctl.isEmpty())
        GTEST_SKIP() << "rigctl (libhamlib-utils) is not installed";
    TRigctlServer* server = window_->Rigctl().Server();
    ASSERT_NE(server, nullptr) << "the demo enables the server";
    // rigctl exits with 0 whatever the server answers; it prints an error with its trace.
    QString errors;
    const auto ask = [&](const QStringList& command) {
        QProcess p;
        p.start(rigctl, QStringList{"-m", "2", "-r", QStringLiteral("127.0.0.1:%1").arg(server->Port())} + command);
        QSignalSpy finished(&p, &QProcess::finished);
        EXPECT_TRUE(PumpUntil([&] { return finished.count() > 0; })) << command.join(' ').toStdString();
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        errors = out + QString::fromLocal8Bit(p.readAllStandardError());
        return out.trimmed();
    };
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));

    ask({"F", "145890000"});
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("FA00145890000;"));
    EXPECT_EQ(ask({"f"}), QStringLiteral("145890000"));

    ask({"I", "145290000"});
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("FB00145290000;"));
    EXPECT_TRUE(PumpUntil([&] { return Value(101) == "145290000"; }));
    EXPECT_EQ(ask({"i"}), QStringLiteral("145290000"));

    ask({"S", "1", "VFOB"});
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("FT1;"));
    EXPECT_EQ(ask({"s"}), QStringLiteral("1\nVFOB"));
    ask({"S", "0", "VFOA"});
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("FT0;"));

    ask({"M", "PKTUSB", "0"});
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("MD2;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(231)->Push(); }));
    EXPECT_TRUE(ask({"m"}).startsWith(QStringLiteral("USB\n"))) << "a read follows the radio, which shows USB";

    // Inside the dial's limits, outside the rig's bands: the rig answers "?;".
    ask({"F", "99000000"});
    EXPECT_TRUE(errors.contains(QStringLiteral("rejected"), Qt::CaseInsensitive)) << errors.toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "145890000"; })) << "the dial follows the rig again";
}

// Hamlib's network client against the demo panel: it reads the panel, and
// its sets reach the simulator through the panel's own commands.
TEST_F(DemoEndToEnd, HamlibClientDrivesTheRigThroughThePanel)
{
    const QString rigctl = QStandardPaths::findExecutable(QStringLiteral("rigctl"));
    if (rigctl.isEmpty())
        GTEST_SKIP() << "rigctl (libhamlib-utils) is not installed";
    TRigctlServer* server = window_->Rigctl().Server();
    ASSERT_NE(server, nullptr) << "the demo enables the server";
    const auto ask = [&](const QStringList& command) {
        QProcess p;
        p.start(rigctl, QStringList{"-m", "2", "-r", QStringLiteral("127.0.0.1:%1").arg(server->Port())} + command);
        QSignalSpy finished(&p, &QProcess::finished);
        EXPECT_TRUE(PumpUntil([&] { return finished.count() > 0; })) << command.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    };
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == "14195000"; }));
    EXPECT_EQ(ask({"f"}), QStringLiteral("14195000"));

    ask({"F", "7050000"});
    EXPECT_TRUE(WaitForState("FA00007050000;"));
    EXPECT_EQ(ask({"f"}), QStringLiteral("7050000"));

    ask({"M", "CW", "0"});
    EXPECT_TRUE(WaitForState("MD3;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(232)->Push(); }));
    EXPECT_TRUE(ask({"m"}).startsWith(QStringLiteral("CW")));

    ask({"T", "1"});
    EXPECT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("TX;"); }));
    EXPECT_EQ(ask({"t"}), QStringLiteral("1"));
    ask({"T", "0"});
    EXPECT_TRUE(WaitForLog([](const QString& line) { return line.startsWith("< ") && line.contains("RX;"); }));
    EXPECT_EQ(ask({"t"}), QStringLiteral("0"));
}
