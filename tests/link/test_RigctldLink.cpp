// The rig link on Hamlib's rigctld (Debian's libhamlib-utils, its dummy
// radio): the rigctld the link starts and watches, and the whole way from a
// command text to rigctld and from its answer to a part.
#include "HamlibLink.h"
#include "HamlibSettings.h"
#include "MainState.h"
#include "MyutyFiles.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "RigctldProcess.h"
#include "SerialSettings.h"
#include "support/EngineFakes.h"
#include "support/RigctldAsk.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <memory>
#include <string>

namespace {
constexpr std::chrono::milliseconds kBound{30000};   // only a hung test reaches it

bool HaveRigctld() { return !QStandardPaths::findExecutable(QStringLiteral("rigctld")).isEmpty(); }

#define REQUIRE_RIGCTLD()                                                                                              \
    if (!HaveRigctld())                                                                                                \
    GTEST_SKIP() << "rigctld (Debian package libhamlib-utils) is not installed"

bool Alive(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

TRigctldTimings Quick()
{
    TRigctldTimings t;
    t.RestartWaitMs = 10;
    t.SlowRestartWaitMs = 600000;
    t.StableMs = 600000;   // every run counts as short
    t.FailuresBeforeNotice = 3;
    return t;
}

TEST(RigctldProcess, StartsListensOnLoopbackAndComesBackWhenKilled)
{
    REQUIRE_RIGCTLD();
    TRigctldTimings timings = Quick();
    timings.StableMs = 0;   // every run lasted: no notice however often it dies
    TRigctldProcess rigctld(timings);
    QSignalSpy problems(&rigctld, &TRigctldProcess::Problem);
    ASSERT_TRUE(rigctld.Start(TRigctldLaunch{}));
    EXPECT_EQ(rigctld.PortName(), QStringLiteral("tcp://127.0.0.1:%1").arg(rigctld.Port()));
    EXPECT_TRUE(rigctld.Arguments().contains(QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(PumpUntil([&] { return !AskRigctld(rigctld.Port(), "f").empty(); }, kBound));
    // rigctld now and then drops a connection unanswered: asked again.
    EXPECT_TRUE(PumpUntil([&] { return AskRigctld(rigctld.Port(), "F 7074000") == "RPRT 0"; }, kBound));
    EXPECT_TRUE(PumpUntil([&] { return AskRigctld(rigctld.Port(), "f") == "7074000"; }, kBound));

    for (int round = 2; round <= 4; ++round) {
        const qint64 old = rigctld.ProcessId();
        ::kill(static_cast<pid_t>(old), SIGKILL);
        ASSERT_TRUE(PumpUntil([&] { return rigctld.Starts() == round && rigctld.Running(); }, kBound)) << round;
        EXPECT_NE(rigctld.ProcessId(), old);
        ASSERT_TRUE(PumpUntil([&] { return !AskRigctld(rigctld.Port(), "f").empty(); }, kBound)) << round;
    }
    EXPECT_EQ(problems.count(), 0);

    const qint64 pid = rigctld.ProcessId();
    rigctld.Stop();
    EXPECT_FALSE(rigctld.Running());
    EXPECT_FALSE(Alive(pid));
}

TEST(RigctldProcess, StoppedWithItsOwner)
{
    REQUIRE_RIGCTLD();
    qint64 pid = 0;
    {
        TRigctldProcess rigctld(Quick());
        ASSERT_TRUE(rigctld.Start(TRigctldLaunch{}));
        pid = rigctld.ProcessId();
        ASSERT_TRUE(Alive(pid));
    }
    EXPECT_FALSE(Alive(pid));
}

TEST(RigctldProcess, MissingProgramNamesTheDebianPackageOnce)
{
    TRigctldTimings timings = Quick();
    timings.SlowRestartWaitMs = 1;
    TRigctldProcess rigctld(timings);
    QSignalSpy problems(&rigctld, &TRigctldProcess::Problem);
    TRigctldLaunch launch;
    launch.Program = QStringLiteral("/nonexistent/rigctld");
    EXPECT_FALSE(rigctld.Start(launch));
    ASSERT_TRUE(PumpUntil([&] { return problems.count() >= 1; }, kBound));
    EXPECT_TRUE(problems.at(0).at(0).toString().contains(QStringLiteral("libhamlib-utils")));
    // It is tried again (the user may install it meanwhile), but told once.
    ASSERT_TRUE(PumpUntil([&] { return rigctld.Starts() >= 4; }, kBound));
    EXPECT_EQ(problems.count(), 1);
}

TEST(RigctldProcess, RepeatedShortRunsAreToldOnceAndTriedLessOften)
{
    // A rigctld that ends at once, as one does whose radio is not there.
    TRigctldProcess rigctld(Quick());
    QSignalSpy problems(&rigctld, &TRigctldProcess::Problem);
    TRigctldLaunch launch;
    launch.Program = QStringLiteral("/bin/false");
    ASSERT_TRUE(rigctld.Start(launch));
    ASSERT_TRUE(PumpUntil([&] { return problems.count() >= 1; }, kBound));
    EXPECT_EQ(rigctld.Starts(), 3);
    EXPECT_TRUE(problems.at(0).at(0).toString().contains(QStringLiteral("3")));
    // The slow wait is long: no fourth start, no second message.
    QCoreApplication::processEvents();
    EXPECT_EQ(rigctld.Starts(), 3);
    EXPECT_EQ(problems.count(), 1);
}

TEST(RigctldProcess, ArgumentsForModelDeviceAndRate)
{
    struct TCase {
        int Model;
        const char* Port;
        int Rate;
        QStringList Expected;   // before "-T"
    };
    const TCase cases[] = {
        {2014, "/dev/ttyUSB0", 9600, {"-m", "2014", "-r", "/dev/ttyUSB0", "-s", "9600"}},
        {2014, "tcp://10.0.0.5:3000", 4800, {"-m", "2014", "-r", "tcp://10.0.0.5:3000", "-s", "4800"}},
        // A file that never named a device gives rigctld none.
        {2014, "COM1", 9600, {"-m", "2014"}},
        // The dummy radio drives no line.
        {1, "/dev/ttyUSB0", 9600, {"-m", "1", "-P", "RIG"}},
    };
    for (const auto& c : cases) {
        THamlibSettings settings;
        settings.Model = c.Model;
        settings.Program = QStringLiteral("/bin/true");
        THamlibLink link(settings, Quick());
        TSerialSettings serial;
        serial.Port = QString::fromLatin1(c.Port);
        serial.BaudRate = c.Rate;
        link.Start(serial);
        const QStringList args = link.Process()->Arguments();
        EXPECT_EQ(args.mid(0, args.indexOf(QStringLiteral("-T"))), c.Expected) << c.Port;
        // The port component connects to rigctld, unpaced.
        const TSerialSettings port = link.ForPort(serial);
        EXPECT_EQ(port.Port, link.PortName());
        EXPECT_TRUE(port.Port.startsWith(QStringLiteral("tcp://127.0.0.1:")));
        EXPECT_EQ(port.BaudRate, 115200);
    }
}

TEST(RigctldProcess, TheUsersOwnRigctldIsNotStarted)
{
    THamlibSettings settings;
    settings.Host = QStringLiteral("192.168.1.20");
    settings.Port = 4533;
    THamlibLink link(settings);
    link.Start(TSerialSettings{});
    EXPECT_EQ(link.Process(), nullptr);
    EXPECT_EQ(link.PortName(), QStringLiteral("tcp://192.168.1.20:4533"));
    settings.Host = QStringLiteral("::1");
    EXPECT_EQ(THamlibLink(settings).PortName(), QStringLiteral("tcp://[::1]:4533"));
}

TEST(HamlibSettings, ReadAndWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rigmo.ini"));
    EXPECT_FALSE(ReadHamlibSettings(file).Enabled());
    EXPECT_FALSE(ReadHamlibSettings(QString()).Enabled());
    THamlibSettings s;
    s.Model = 2014;
    ASSERT_TRUE(WriteHamlibSettings(file, s));
    const THamlibSettings back = ReadHamlibSettings(file);
    EXPECT_TRUE(back.Enabled());
    EXPECT_FALSE(back.OwnRigctld());
    EXPECT_EQ(back.Model, 2014);
    EXPECT_EQ(back.Program, QStringLiteral("rigctld"));
    s.Host = QStringLiteral("shack");
    s.Port = 4600;
    ASSERT_TRUE(WriteHamlibSettings(file, s));
    EXPECT_TRUE(ReadHamlibSettings(file).OwnRigctld());
    EXPECT_EQ(ReadHamlibSettings(file).Port, 4600);
    // Unusable values fall back.
    WriteSettingInt(file, QStringLiteral("Hamlib"), QStringLiteral("Port"), 70000);
    WriteSettingInt(file, QStringLiteral("Hamlib"), QStringLiteral("Model"), -3);
    EXPECT_EQ(ReadHamlibSettings(file).Port, 4532);
    EXPECT_EQ(ReadHamlibSettings(file).Model, 0);
}

// The whole link on rigctld's dummy radio.
class RigctldLinkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TMainState state;
    TFakeParts parts;
    QStringList failures, notices;
    std::unique_ptr<TRigLink> rig;

    void Make(const THamlibSettings& hamlib)
    {
        state.SettingsFileName = dir.filePath("rigmo.ini");
        ASSERT_TRUE(WriteHamlibSettings(state.SettingsFileName, hamlib));
        // The panel's own terminator: rigctld's lines are read as lines anyway.
        WriteSettingString(state.SettingsFileName, QStringLiteral("Parameter"), QStringLiteral("Terminator"),
                           QStringLiteral(";"));
        state.SendTable = QStringList{"FREQ=;F,0[0],11[100]",
                                      "FREQ READ=;f",
                                      "MODE READ=;m",
                                      "USB=;M,0[0],USB,0[0],0",
                                      "AF SET=;L,0[0],AF,0[0],3[300]",
                                      "NOPE=;L,0[0],STRENGTH,0[0],3"};
        state.ReceiveTable = QStringList{"FA=11[100d]", "MD=2[000;241;240]", "AG=3[300d]"};
        parts.Dials[100] = 14074000;
        parts.Displays[300] = {};
        for (int n : {240, 241})
            parts.Buttons[n] = {};
        TLinkTimings quick;
        quick.SettleMs = 10;
        quick.TickMs = 150;
        rig = std::make_unique<TRigLink>(state, parts, dir.path(), nullptr, TSerialTimings::Quick(), quick);
        QObject::connect(rig.get(), &TRigLink::Failed, [this](const QString& t) { failures << t; });
        QObject::connect(rig.get(), &TRigLink::Notice, [this](const QString& t) { notices << t; });
        rig->SetTimeOutTimer(true);
    }
    void TearDown() override { rig.reset(); }

    int Port() const { return rig->Hamlib()->Process()->Port(); }
    // Connected and answering: the poll brings the dummy radio's 145 MHz.
    void ConnectAndPoll(long long hz = 145000000)
    {
        state.PeriodicList = QStringList{"FREQ READ"};
        state.Period = 20;
        parts.Dials[100] = 0;
        rig->TrcvConnectAction();
        ASSERT_TRUE(PumpUntil([&] { return parts.Dials[100] == hz; }, kBound));
    }
};

TEST_F(RigctldLinkTest, CommandsReachRigctldAndItsAnswersTheParts)
{
    REQUIRE_RIGCTLD();
    THamlibSettings hamlib;
    hamlib.Model = 1;
    ASSERT_NO_FATAL_FAILURE(Make(hamlib));
    ASSERT_NE(rig->Hamlib(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndPoll());

    // A dial step goes out as the panel's value; the radio has it.
    parts.Dials[100] = 7074000;
    rig->Engine().ExecuteCommandText(QStringLiteral("FREQ"));
    ASSERT_TRUE(PumpUntil([&] { return AskRigctld(Port(), "f") == "7074000"; }, kBound));
    // A mode, then a poll of both: the answers move the parts.
    rig->Engine().ExecuteCommandText(QStringLiteral("USB,FREQ READ,MODE READ"));
    ASSERT_TRUE(PumpUntil([&] { return parts.Buttons[241].Push; }, kBound));
    EXPECT_FALSE(parts.Buttons[240].Push);
    EXPECT_TRUE(rig->Flags().ReplyReceived);
    EXPECT_TRUE(PumpUntil([&] { return AskRigctld(Port(), "m") == "USB"; }, kBound));

    // A level in percent goes as rigctld's fraction.
    parts.Displays[300].Text = QStringLiteral("40");
    rig->Engine().ExecuteCommandText(QStringLiteral("AF SET"));
    ASSERT_TRUE(PumpUntil([&] { return AskRigctld(Port(), "l AF") == "0.400000"; }, kBound));

    // A set rigctld refuses reaches the user with rigctld's code.
    rig->Engine().ExecuteCommandText(QStringLiteral("NOPE"));
    ASSERT_TRUE(PumpUntil([&] { return !notices.isEmpty(); }, kBound));
    EXPECT_TRUE(notices.at(0).contains(QStringLiteral("RPRT -11"))) << notices.at(0).toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(RigctldLinkTest, RigctldKilledIsALostLinkThatComesBackByItself)
{
    REQUIRE_RIGCTLD();
    THamlibSettings hamlib;
    hamlib.Model = 1;
    ASSERT_NO_FATAL_FAILURE(Make(hamlib));
    QSignalSpy lost(rig.get(), &TRigLink::DeviceLost);
    ASSERT_NO_FATAL_FAILURE(ConnectAndPoll());

    const qint64 pid = rig->Hamlib()->Process()->ProcessId();
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(PumpUntil([&] { return lost.count() >= 1; }, kBound));
    EXPECT_NE(rig->Health(), TLinkHealth::Answering);
    // rigctld is started again (a new dummy radio, on 145 MHz) and the
    // link's ticks find it: the poll moves the dial again.
    parts.Dials[100] = 0;
    ASSERT_TRUE(PumpUntil([&] { return parts.Dials[100] == 145000000; }, kBound));
    EXPECT_EQ(rig->Health(), TLinkHealth::Answering);
    EXPECT_NE(rig->Hamlib()->Process()->ProcessId(), pid);
    EXPECT_GE(rig->Hamlib()->Process()->Starts(), 2);
    parts.Dials[100] = 3573000;
    rig->Engine().ExecuteCommandText(QStringLiteral("FREQ"));
    ASSERT_TRUE(PumpUntil([&] { return AskRigctld(Port(), "f") == "3573000"; }, kBound));
}

TEST_F(RigctldLinkTest, TheUsersOwnRigctld)
{
    REQUIRE_RIGCTLD();
    TRigctldProcess own(Quick());
    ASSERT_TRUE(own.Start(TRigctldLaunch{}));
    THamlibSettings hamlib;
    hamlib.Host = QStringLiteral("127.0.0.1");
    hamlib.Port = own.Port();
    ASSERT_NO_FATAL_FAILURE(Make(hamlib));
    EXPECT_EQ(rig->Hamlib()->Process(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return AskRigctld(own.Port(), "F 10125000") == "RPRT 0"; }, kBound));
    ASSERT_NO_FATAL_FAILURE(ConnectAndPoll(10125000));
    // The serial settings file keeps the radio's own port: only the
    // component connects elsewhere.
    EXPECT_EQ(rig->SerialSettings().Port, TSerialSettings{}.Port);
}
}   // namespace
