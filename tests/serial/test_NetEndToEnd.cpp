// The demo panel with its radio on the network: rigsim on a pseudo-terminal,
// the real ser2net serving that terminal on a loopback port, and the panel's
// port set to tcp:// or rfc2217:// that port. The panel polls and tunes
// through it; over RFC 2217 a rate set in the settings dialog reaches the
// terminal; and when ser2net stops and starts again, the panel reports the
// loss once and finds the server again by itself.
#include "BasicProperty.h"
#include "DemoStart.h"
#include "MainForms.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "SerialSettings.h"
#include "SetSerial.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/TestPanelTimings.h"
#include "test_NetSer2net.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

class NetEndToEnd : public ::testing::TestWithParam<TSer2net::TKind> {
protected:
    void SetUp() override
    {
        if (TSer2net::Program().isEmpty())
            GTEST_SKIP() << "ser2net is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/demo";
        rig_ = std::make_unique<TDemoRig>(home_);
        QString error;
        ASSERT_TRUE(rig_->Start(QStringLiteral(RIGSIM_PATH), &error)) << error.toStdString();
        ser2net_ = std::make_unique<TSer2net>(dir_.path(), rig_->LinkPath(), GetParam());
        if (ServerFirst()) {
            ASSERT_TRUE(ser2net_->Start(&error)) << error.toStdString();
        }

        // The sample's rigctld port is the well-known one; tests take a free port.
        WriteSettingInt(home_ + "/rigmo.ini", QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
        serialFile_ = ChooseSerialSettingsFile(home_);
        ASSERT_TRUE(WriteSettingString(serialFile_, QStringLiteral("SerialPort"), QStringLiteral("Port"),
                                       ser2net_->PortName()) >= 0);
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                boxes_ << text;
                return QMessageBox::No;
            });
        QDir::setCurrent(home_);
        window_ =
            std::make_unique<TRigmoMainForm>(home_, QStringLiteral("rigmo"), nullptr, nullptr, TestPanelTimings());
        QObject::connect(&window_->Link(), &TRigLink::DeviceLost, [this] { ++deviceLost_; });
        window_->show();
    }
    // Whether the server is up before the panel starts.
    virtual bool ServerFirst() const { return true; }
    void TearDown() override
    {
        if (window_)
            window_->close();
        window_.reset();
        MessageBoxes::SetResponder({});
        ser2net_.reset();
        rig_.reset();
    }

    void Control(const QString& line)
    {
        QFile pipe(rig_->ControlPath());
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write((line + "\n").toUtf8());
    }
    // rigsim's "state" line, once it contains what is asked for.
    bool WaitForState(const QString& contains)
    {
        return PumpUntil([&] {
            Control("state");
            QFile log(rig_->LogPath());
            if (!log.open(QIODevice::ReadOnly))
                return false;
            log.seek(logOffset_);
            const QByteArray data = log.readAll();
            const qsizetype end = data.lastIndexOf('\n');
            if (end < 0)
                return false;
            logOffset_ += end + 1;
            for (const QByteArray& line : data.left(end).split('\n')) {
                if (line.startsWith("state ") && line.contains(contains.toLatin1()))
                    return true;
            }
            return false;
        });
    }
    QString Value(int part) { return window_->Parts().FormatPartValue(part, 1); }
    bool DialShows(const QString& hz)
    {
        return PumpUntil([&] { return Value(100) == hz; });
    }
    int OpenFailures() const
    {
        int n = 0;
        for (const QString& box : boxes_)
            n += box.contains(ser2net_->PortName()) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir_;
    QString home_;
    QString serialFile_;
    std::unique_ptr<TDemoRig> rig_;
    std::unique_ptr<TSer2net> ser2net_;
    std::unique_ptr<TRigmoMainForm> window_;
    QStringList boxes_;
    qint64 logOffset_ = 0;
    int deviceLost_ = 0;
};

TEST_P(NetEndToEnd, ThePanelPollsAndTunesThroughTheServer)
{
    ASSERT_TRUE(DialShows("14195000")) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Value(101) == "7050000"; })) << Value(101).toStdString();
    // Turned on the rig itself: the poll brings it.
    Control("FA00021074000;");
    EXPECT_TRUE(DialShows("21074000")) << Value(100).toStdString();
    // A band button tunes the rig.
    QTest::mouseClick(window_->Parts().Button(212), Qt::LeftButton);
    EXPECT_TRUE(WaitForState("FA00007050000;"));
    EXPECT_TRUE(DialShows("7050000")) << Value(100).toStdString();
    EXPECT_EQ(deviceLost_, 0);
    // The name stays as typed in the serial settings.
    EXPECT_EQ(ReadSerialSettings(serialFile_).Port, ser2net_->PortName());
}

// The loss is one report; while the server is away each reconnect is an
// open failure (shown here, the port being made not silent), and once it is
// back the link finds it by itself.
TEST_P(NetEndToEnd, AServerStoppedAndStartedAgainIsOneLossAndAReconnect)
{
    ASSERT_TRUE(DialShows("14195000")) << Value(100).toStdString();
    window_->Link().SetSilent(false);
    ser2net_->Stop();
    ASSERT_TRUE(PumpUntil([&] { return deviceLost_ > 0; })) << "the loss was not reported";
    EXPECT_TRUE(PumpUntil([&] { return !window_->Link().PortOpen(); }));
    ASSERT_TRUE(PumpUntil([&] { return OpenFailures() >= 2; })) << boxes_.join(" | ").toStdString();
    EXPECT_EQ(deviceLost_, 1);

    QString error;
    ASSERT_TRUE(ser2net_->Start(&error)) << error.toStdString();
    EXPECT_TRUE(PumpUntil([&] { return window_->Link().Connected(); }));
    Control("FA00018100000;");
    EXPECT_TRUE(DialShows("18100000")) << Value(100).toStdString();
    EXPECT_EQ(deviceLost_, 1);
}

// The panel starts while the server is not there yet: the first connect's
// failure is the one loss, the reconnects are open failures, and the server
// is found once it is up.
class NetEndToEndServerLater : public NetEndToEnd {
protected:
    bool ServerFirst() const override { return false; }
};

TEST_P(NetEndToEndServerLater, ThePanelStartedBeforeTheServerFindsItOnceItIsUp)
{
    window_->Link().SetSilent(false);
    ASSERT_TRUE(PumpUntil([&] { return deviceLost_ > 0; })) << "the failed connect was not reported";
    ASSERT_TRUE(PumpUntil([&] { return OpenFailures() >= 2; })) << boxes_.join(" | ").toStdString();
    EXPECT_EQ(deviceLost_, 1);
    EXPECT_FALSE(window_->Link().Connected());

    QString error;
    ASSERT_TRUE(ser2net_->Start(&error)) << error.toStdString();
    EXPECT_TRUE(DialShows("14195000")) << Value(100).toStdString();
    EXPECT_TRUE(window_->Link().Connected());
    EXPECT_EQ(deviceLost_, 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, NetEndToEndServerLater, ::testing::Values(TSer2net::TKind::Rfc2217),
                         [](const auto&) { return std::string("Rfc2217"); });

INSTANTIATE_TEST_SUITE_P(Servers, NetEndToEnd, ::testing::Values(TSer2net::TKind::Raw, TSer2net::TKind::Rfc2217),
                         [](const auto& info) {
                             return std::string(info.param == TSer2net::TKind::Raw ? "RawTcp" : "Rfc2217");
                         });

using NetEndToEndRfc2217 = NetEndToEnd;
using NetEndToEndQuiet = NetEndToEnd;

// A port that takes connections and never says anything (the kernel
// accepts them; nobody reads).
class TDeafServer {
public:
    TDeafServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~TDeafServer() { ::close(m_fd); }
    QString Name() const { return QStringLiteral("tcp://127.0.0.1:") + QString::number(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Connected but never answered: the link's own time-out shows it, the panel
// goes on running and nothing is lost; back on the real server it answers.
TEST_P(NetEndToEndQuiet, AServerThatAcceptsAndNeverAnswersIsTheLinksTimeOut)
{
    ASSERT_TRUE(DialShows("14195000")) << Value(100).toStdString();
    TDeafServer deaf;
    TSerialSettings settings = window_->Link().SerialSettings();
    const QString real = settings.Port;
    settings.Port = deaf.Name();
    window_->Link().ApplySerialSettings(settings);
    const QString noReply = QStringLiteral("応答ありません");
    EXPECT_TRUE(PumpUntil([&] { return window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
    EXPECT_TRUE(window_->Link().PortOpen());
    EXPECT_EQ(deviceLost_, 0);

    settings.Port = real;
    window_->Link().ApplySerialSettings(settings);
    Control("FA00010100000;");
    EXPECT_TRUE(DialShows("10100000")) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !window_->windowTitle().contains(noReply); }))
        << window_->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, NetEndToEndQuiet, ::testing::Values(TSer2net::TKind::Raw),
                         [](const auto&) { return std::string("RawTcp"); });

speed_t PtySpeed(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    termios t{};
    const speed_t speed = ::tcgetattr(fd, &t) == 0 ? cfgetospeed(&t) : 0;
    ::close(fd);
    return speed;
}

// The rate set in the basic settings dialog's serial frame goes to the
// server, which sets it on the terminal it serves.
TEST_P(NetEndToEndRfc2217, ARateSetInTheSettingsReachesTheTerminal)
{
    ASSERT_TRUE(DialShows("14195000")) << Value(100).toStdString();
    EXPECT_EQ(PtySpeed(rig_->LinkPath()), static_cast<speed_t>(B9600));

    TSetSerialFrame* frame = window_->Forms().BasicPropertyForm->SerialFrame();
    ASSERT_NE(frame, nullptr);
    auto* rate = frame->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    auto* set = frame->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_TRUE(rate && set);
    rate->setCurrentText(QStringLiteral("19200"));
    set->click();
    EXPECT_TRUE(PumpUntil([&] { return PtySpeed(rig_->LinkPath()) == static_cast<speed_t>(B19200); }))
        << "speed code " << PtySpeed(rig_->LinkPath());
    EXPECT_EQ(ReadSerialSettings(serialFile_).BaudRate, 19200);
    // The link goes on at the new rate.
    Control("FA00014074000;");
    EXPECT_TRUE(DialShows("14074000")) << Value(100).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, NetEndToEndRfc2217, ::testing::Values(TSer2net::TKind::Rfc2217),
                         [](const auto&) { return std::string("Rfc2217"); });

}   // namespace
