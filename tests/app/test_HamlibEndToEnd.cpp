// The Hamlib profile as a user gets it: the panel written for a model, the
// main window on the offscreen platform, Debian's rigctld started by the
// link, and behind it Hamlib's dummy radio or Hamlib's TS-2000 backend
// talking to rigsim's TS-2000 on a pseudo-terminal.
#include "DemoStart.h"
#include "Dial.h"
#include "HamlibProfile.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "PeerCodec.h"
#include "PeerLink.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigctldAsk.h"
#include "support/RigsimPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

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

class HamlibOnRadio : public TRigsimPanel<::testing::TestWithParam<TRadio>> {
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
        QString error;
        const auto model = FindHamlibModel(radio.Model, &error);
        ASSERT_TRUE(model) << error.toStdString();
        request.Model = *model;
        ASSERT_TRUE(WriteHamlibProfile(request, home_, &error)) << error.toStdString();
        FreeRigctldPort();
        if (radio.Rigsim) {
            ASSERT_NO_FATAL_FAILURE(StartRigsim(
                home_, {"--model", "ts2000", "--signal", QStringLiteral("%1:%2").arg(kStart).arg(kCarrier)}));
        }
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                boxes_ << text;
                return QMessageBox::Ok;
            });
        EnterHome();
        // A user's waits: rigctld stands between the panel and the radio.
        OpenWindow(TPanelTimings{});
    }
    void TearDown() override
    {
        TRigsimPanel::TearDown();
        MessageBoxes::SetResponder({});
    }

    int Port() { return window_->Link().Hamlib()->Process()->Port(); }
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
        return PumpUntil([&] {
            return AskRigctld(Port(), rigctld.substr(0, rigctld.find('='))) == rigctld.substr(rigctld.find('=') + 1);
        });
    }

    // One request to Rigmo's own rigctld server, which runs on this thread.
    QString AskPanel(const QString& request)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), window_->Rigctl().Server()->Port());
        if (!PumpUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }))
            return {};
        socket.write((request + u'\n').toLatin1());
        if (!PumpUntil([&] { return socket.canReadLine(); }))
            return {};
        return QString::fromLatin1(socket.readLine()).trimmed();
    }

    QStringList boxes_;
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

// A peer program's tuning reaches the radio as rigctld's own commands, set
// through the dial and the mode button: 702000 tens of hertz in CW (mode 2).
TEST_P(HamlibOnRadio, APeersTuningGoesThroughRigctld)
{
    ASSERT_TRUE(PumpUntil([&] { return window_->Link().Health() == TLinkHealth::Answering; }));
    window_->Peer().HandleMessage(kPeerTagTuning, PeerEncodeText(QStringLiteral("0002070") + QStringLiteral("22")));
    EXPECT_TRUE(RadioHas("f=7020000", QStringLiteral("FA00007020000;")));
    EXPECT_TRUE(RadioHas("m=CW", QStringLiteral("MD3;")));
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "7020000" && Button(232)->Push(); })) << Value(100).toStdString();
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

// The radio behind rigctld goes away and comes back: rigctld drops the
// connection meanwhile, the badge shows it, and the link finds the radio
// again by itself.
TEST_P(HamlibOnRadio, TheRadioVanishingBehindRigctldIsShownAndFoundAgain)
{
    if (!GetParam().Rigsim)
        GTEST_SKIP() << "Hamlib's dummy radio cannot go away";
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(kStart); }));
    const qint64 rigctld = window_->Link().Hamlib()->Process()->ProcessId();
    rig_.reset();
    EXPECT_TRUE(PumpUntil([&] { return window_->Link().Health() != TLinkHealth::Answering; }));
    // Back on another frequency.
    ASSERT_NO_FATAL_FAILURE(StartRigsim(home_, {"--model", "ts2000"}));
    Control("FA00007030000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == QStringLiteral("7030000"); })) << Value(100).toStdString();
    EXPECT_EQ(window_->Link().Health(), TLinkHealth::Answering);
    // The same rigctld: Hamlib opened the radio's port again itself.
    EXPECT_EQ(window_->Link().Hamlib()->Process()->ProcessId(), rigctld);
}

// Rigmo in the middle: a program on Rigmo's own rigctld server drives the
// radio behind Hamlib's rigctld.
TEST_P(HamlibOnRadio, RigmosOwnServerPassesRigctldsVerdicts)
{
    ASSERT_TRUE(PumpUntil([&] { return window_->Link().Health() == TLinkHealth::Answering; }));
    ASSERT_NE(window_->Rigctl().Server(), nullptr);
    EXPECT_EQ(AskPanel(QStringLiteral("F 7100000")), QStringLiteral("RPRT 0"));
    EXPECT_TRUE(RadioHas("f=7100000", QStringLiteral("FA00007100000;")));
    // The dial may show an older poll's answer for a moment.
    EXPECT_TRUE(PumpUntil([&] { return AskPanel(QStringLiteral("f")) == QStringLiteral("7100000"); }));
    EXPECT_EQ(AskPanel(QStringLiteral("M CW 0")), QStringLiteral("RPRT 0"));
    EXPECT_TRUE(RadioHas("m=CW", QStringLiteral("MD3;")));
}

INSTANTIATE_TEST_SUITE_P(Radios, HamlibOnRadio,
                         ::testing::Values(TRadio{"Dummy", 1, false}, TRadio{"Ts2000OnRigsim", 2014, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}   // namespace

namespace {
// The user's own rigctld, played by the test in rigctld's one-line form: a
// radio on 14.074 MHz USB that refuses every frequency (-9) and has no PTT
// (-11).
class TRefusingRigctld : public QObject {
public:
    TRefusingRigctld()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                while (client->canReadLine())
                    client->write(Answer(QString::fromLatin1(client->readLine()).trimmed()).toLatin1() + "\n");
            });
        });
    }
    QString Answer(const QString& request)
    {
        requests << request;
        const QString command = request.mid(1);
        if (command == u"f")
            return QStringLiteral("get_freq:;Frequency: 14074000;RPRT 0");
        if (command == u"m")
            return QStringLiteral("get_mode:;Mode: USB;Passband: 2400;RPRT 0");
        if (command.startsWith(u"l "))
            return QStringLiteral("get_level: %1;0.5;RPRT 0").arg(command.mid(2));
        if (command.startsWith(u"F "))
            return QStringLiteral("set_freq: %1;RPRT -9").arg(command.mid(2));
        if (command.startsWith(u"T "))
            return QStringLiteral("set_ptt: %1;RPRT -11").arg(command.mid(2));
        return QStringLiteral("get_other:;RPRT -11");
    }
    QTcpServer server;
    QStringList requests;
};
}   // namespace

// A set the radio refuses reaches the program on Rigmo's own server with the
// code rigctld gave, and the user with the same code.
TEST(HamlibOwnRigctld, RefusedSetsKeepRigctldsCode)
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/home";
    TRefusingRigctld rigctld;
    ASSERT_TRUE(rigctld.server.isListening());
    THamlibProfileRequest request;
    request.Template = QStringLiteral(RIGMO_DATA_DIR "/hamlib");
    request.Model = {1, QStringLiteral("Hamlib"), QStringLiteral("Dummy"), QStringLiteral("Stable")};
    request.Server = THamlibServer{QStringLiteral("127.0.0.1"), rigctld.server.serverPort()};
    QString error;
    if (QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty())
        GTEST_SKIP() << "rigctl (Debian package libhamlib-utils) is not installed";
    ASSERT_TRUE(WriteHamlibProfile(request, home, &error)) << error.toStdString();
    WriteSettingInt(home + "/rigmo.ini", QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
    QStringList boxes;
    MessageBoxes::SetResponder([&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        boxes << text;
        return QMessageBox::Ok;
    });
    const QString before = QDir::currentPath();
    QDir::setCurrent(home);
    {
        TRigmoMainForm window(home);
        window.show();
        // Rigmo starts no rigctld of its own for it.
        ASSERT_NE(window.Link().Hamlib(), nullptr);
        EXPECT_EQ(window.Link().Hamlib()->Process(), nullptr);
        ASSERT_TRUE(PumpUntil([&] { return window.Parts().FormatPartValue(100, 1) == QStringLiteral("14074000"); }))
            << rigctld.requests.join(u' ').toStdString();
        QSignalSpy notices(&window.Link(), &TRigLink::Notice);

        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), window.Rigctl().Server()->Port());
        ASSERT_TRUE(PumpUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
        for (const auto& [set, code] : {std::pair{"F 7100000", "-9"}, std::pair{"T 1", "-11"}}) {
            client.write(QByteArray(set) + "\n");
            ASSERT_TRUE(PumpUntil([&] { return client.canReadLine(); })) << set;
            EXPECT_EQ(QString::fromLatin1(client.readLine()).trimmed(), QStringLiteral("RPRT %1").arg(code)) << set;
        }
        ASSERT_TRUE(PumpUntil([&] { return notices.count() >= 2; }));
        EXPECT_TRUE(notices.at(0).at(0).toString().contains(QStringLiteral("set_freq 00007100000")));
        EXPECT_TRUE(notices.at(0).at(0).toString().contains(QStringLiteral("RPRT -9")));
        EXPECT_TRUE(notices.at(1).at(0).toString().contains(QStringLiteral("RPRT -11")));
        // What went to rigctld: the extended one-line form, a blank before each value.
        EXPECT_TRUE(rigctld.requests.contains(QStringLiteral(";F 00007100000")))
            << rigctld.requests.join(' ').toStdString();
        EXPECT_TRUE(rigctld.requests.contains(QStringLiteral(";T 1")));
        window.close();
    }
    MessageBoxes::SetResponder({});
    QDir::setCurrent(before);
}
