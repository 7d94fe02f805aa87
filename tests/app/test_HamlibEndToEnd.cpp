// The Hamlib profile as a user gets it: the panel written for a model, the
// main window on the offscreen platform, Debian's rigctld started by the
// link, and behind it Hamlib's dummy radio or Hamlib's TS-2000 backend
// talking to rigsim's TS-2000 on a pseudo-terminal.
#include "DemoStart.h"
#include "Dial.h"
#include "HamlibProfile.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigsimWatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

constexpr long long kStart = 14195000;
constexpr int kCarrier = 28;

struct TRadio {
    const char* Name;
    int Model;
    bool Rigsim;   // else Hamlib's dummy radio
};

void PrintTo(const TRadio& r, std::ostream* os) { *os << r.Name; }

// One request to rigctld and the first line of its answer.
std::string Ask(int port, const std::string& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string line = request + "\n";
        if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
            char c = 0;
            pollfd p{fd, POLLIN, 0};
            while (::poll(&p, 1, 20000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n')
                answer += c;
        }
    }
    ::close(fd);
    return answer;
}

class HamlibOnRadio : public ::testing::TestWithParam<TRadio>, protected TRigsimWatch {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("rigctld")).isEmpty())
            GTEST_SKIP() << "rigctld (Debian package libhamlib-utils) is not installed";
        const TRadio& radio = GetParam();
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/home";
        THamlibProfileRequest request;
        request.Template = QStringLiteral(RIGMO_DATA_DIR "/hamlib");
        request.Model = radio.Model;
        QString error;
        ASSERT_TRUE(WriteHamlibProfile(request, home_, &error)) << error.toStdString();
        // A test takes a free port for Rigmo's own rigctld server.
        WriteSettingInt(Ini(), QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
        if (radio.Rigsim) {
            rig_ = std::make_unique<TDemoRig>(home_, home_);
            ASSERT_TRUE(
                rig_->Start(QStringLiteral(RIGSIM_PATH), &error,
                            {"--model", "ts2000", "--signal", QStringLiteral("%1:%2").arg(kStart).arg(kCarrier)}))
                << error.toStdString();
            Watch(*rig_);
            Control("trace on");
        }
        before_ = QDir::currentPath();
        QDir::setCurrent(home_);
        window_ = std::make_unique<TRigmoMainForm>(home_);
        window_->show();
        window_->activateWindow();
    }
    void TearDown() override
    {
        if (window_)
            window_->close();
        window_.reset();
        rig_.reset();
        if (!before_.isEmpty())
            QDir::setCurrent(before_);
    }

    QString Ini() const { return home_ + "/rigmo.ini"; }
    int Port() { return window_->Link().Hamlib()->Process()->Port(); }
    QString Value(int part) { return window_->Parts().FormatPartValue(part, 1); }
    TikButton* Button(int n) { return window_->Parts().Button(n); }
    TDial* Dial(int n) { return qobject_cast<TDial*>(window_->Parts().Dial(n)); }
    void Notch(QWidget* over, bool down)
    {
        const QPoint local = over->rect().center();
        QTest::mouseMove(over, local);
        QWheelEvent e(QPointF(local), QPointF(over->mapToGlobal(local)), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }
    // What the radio has now: rigctld asked directly for the dummy, rigsim's
    // own state for the TS-2000.
    bool RadioHas(const std::string& rigctld, const QString& rigsim)
    {
        if (GetParam().Rigsim)
            return WaitForState(rigsim);
        return RigctldHas(rigctld);
    }
    // Whether the radio transmits: for the TS-2000 the TX flag of its
    // information answer.
    bool Transmitting(bool on)
    {
        if (GetParam().Rigsim)
            return WaitForState([&](const QString& state) {
                const qsizetype info = state.lastIndexOf("IF");
                return info >= 0 && state.mid(info + 2 + 26, 1) == (on ? "1" : "0");
            });
        return RigctldHas(on ? "t=1" : "t=0");
    }
    bool RigctldHas(const std::string& rigctld)
    {
        return PumpUntil(
            [&] { return Ask(Port(), rigctld.substr(0, rigctld.find('='))) == rigctld.substr(rigctld.find('=') + 1); });
    }

    QTemporaryDir dir_;
    QString home_;
    QString before_;
    std::unique_ptr<TDemoRig> rig_;
    std::unique_ptr<TRigmoMainForm> window_;
};

TEST_P(HamlibOnRadio, ThePanelDrivesTheRadioThroughRigctld)
{
    const bool rigsim = GetParam().Rigsim;
    ASSERT_NE(window_->Link().Hamlib(), nullptr);
    ASSERT_NE(Dial(100), nullptr);

    // It connects and polls: the dial shows VFO A.
    const long long start = rigsim ? kStart : 145000000;
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(start); })) << Value(100).toStdString();
    EXPECT_EQ(window_->Link().Health(), TLinkHealth::Answering);
    // The S meter reads: the carrier on the TS-2000, the dummy's noise.
    EXPECT_TRUE(PumpUntil([&] { return Value(320).toInt() >= (rigsim ? 15 : 1); })) << Value(320).toStdString();

    // A wheel notch over the 100 kHz digit tunes VFO A.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Notch(Dial(100)->DigitLabel(5), true);
    const long long tuned = Dial(100)->Frequency();
    EXPECT_EQ(std::llabs(tuned - start), 100000);
    EXPECT_TRUE(RadioHas("f=" + std::to_string(tuned), QStringLiteral("FA%1;").arg(tuned, 11, 10, QLatin1Char('0'))));

    // A mode button sets the mode; the group follows the radio's answer.
    QTest::mouseClick(Button(232), Qt::LeftButton);   // CW
    EXPECT_TRUE(RadioHas("m=CW", QStringLiteral("MD3;")));
    EXPECT_TRUE(PumpUntil([&] { return Button(232)->Push() && !Button(230)->Push(); }));

    // PTT on and off.
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(Transmitting(true));
    EXPECT_TRUE(PumpUntil([&] { return Button(241)->Push(); }));
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(Transmitting(false));
    EXPECT_TRUE(PumpUntil([&] { return !Button(241)->Push(); }));
}

TEST_P(HamlibOnRadio, RigctldKilledShowsOnTheBadgeAndTheLinkComesBack)
{
    ASSERT_TRUE(PumpUntil([&] {
        return window_->Link().Health() == TLinkHealth::Answering && !Value(100).isEmpty() &&
               Value(100) != QStringLiteral("0");
    }));
    TRigctldProcess* rigctld = window_->Link().Hamlib()->Process();
    const qint64 pid = rigctld->ProcessId();
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // The badge follows the link's health.
    EXPECT_TRUE(PumpUntil([&] { return window_->Link().Health() != TLinkHealth::Answering; }));
    // rigctld is started again and the link finds it without the user.
    ASSERT_TRUE(PumpUntil([&] { return rigctld->Starts() >= 2 && rigctld->Running(); }));
    EXPECT_NE(rigctld->ProcessId(), pid);
    ASSERT_TRUE(PumpUntil([&] { return window_->Link().Health() == TLinkHealth::Answering; }));
    // And the panel drives the radio again.
    Dial(100)->SetFrequency(7074000);
    window_->Link().DialCommand(100);
    EXPECT_TRUE(RadioHas("f=7074000", QStringLiteral("FA00007074000;")));
}

INSTANTIATE_TEST_SUITE_P(Radios, HamlibOnRadio,
                         ::testing::Values(TRadio{"Dummy", 1, false}, TRadio{"Ts2000OnRigsim", 2014, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}   // namespace
