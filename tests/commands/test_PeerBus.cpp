// Runs on a private session bus (dbus-run-session), with rigmo-peer as the
// other program.
#include "CommQtBridge.h"
#include "CommX.h"
#include "Dial.h"
#include "PeerBus.h"
#include "PeerCodec.h"
#include "PeerLink.h"
#include "PtyPair.h"
#include "support/FakeLinkControl.h"
#include "support/PumpUntil.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

QDBusConnection Bus() { return QDBusConnection::sessionBus(); }

// Seven digits of n in tens of hertz, least significant first.
QString Reversed7(long long tens)
{
    QString digits = QString::number(tens).rightJustified(7, u'0');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// "rigmo-peer listen CLASS" in its own process; its printed lines.
class TListener {
public:
    explicit TListener(const QString& className)
    {
        m_process.setProgram(QStringLiteral(RIGMO_PEER_TOOL));
        m_process.setArguments({QStringLiteral("listen"), className});
        m_process.start();
        const TPeerClient client(Bus());
        m_ready = m_process.waitForStarted() && PumpUntil([&] { return client.Exists(className); });
    }
    ~TListener()
    {
        if (m_process.state() != QProcess::NotRunning) {
            GoOn();
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool Ready() const { return m_ready; }
    qint64 Pid() const { return m_process.processId(); }
    // A stopped listener leaves every call to it unanswered until it goes on.
    bool Stop() { return ::kill(pid_t(Pid()), SIGSTOP) == 0; }
    bool GoOn() { return ::kill(pid_t(Pid()), SIGCONT) == 0; }

    // The next printed line, or "<none>" when the process ends without one.
    std::string NextLine()
    {
        PumpUntil([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; });
        if (!m_process.canReadLine())
            return "<none>";
        return m_process.readLine().trimmed().toStdString();
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

// "rigmo-peer ARGS" run to its end while this process keeps serving the bus.
int RunTool(const QStringList& args, QByteArray* err = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(RIGMO_PEER_TOOL), args);
    if (!p.waitForStarted())
        return -100;
    if (!PumpUntil([&] { return p.state() == QProcess::NotRunning; }))
        return -101;
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -102;
}

TEST(PeerBus, PrivateBusIsThere) { ASSERT_TRUE(Bus().isConnected()) << "run under dbus-run-session"; }

TEST(PeerSenderAllowed, OnlyOurOwnUser)
{
    EXPECT_TRUE(PeerSenderAllowed(true, 1000, 1000));
    EXPECT_FALSE(PeerSenderAllowed(true, 1001, 1000));
    EXPECT_FALSE(PeerSenderAllowed(false, 1000, 1000)) << "unknown sender";
}

// A dial's frequency reaches the peer link as the main window connects it.
void ConnectDialToPeer(TDial& dial, TPeerLink& link)
{
    QObject::connect(&dial, &TDial::FrequencyChanged, &link, &TPeerLink::DialFrequencyChanged);
}

// A rig link that records what an incoming message did, in order.
class TEventLink : public TFakeLinkControl {
public:
    void PausePeriodic() override { Events.push_back("disable"); }
    void ResumePeriodic() override { Events.push_back("enable"); }
    bool SendString(const QString& text) override
    {
        Events.push_back("send " + text.toStdString());
        return true;
    }

    std::vector<std::string> Events;
};

class PeerLinkTest : public ::testing::Test {
protected:
    TEventLink m_link;
};

TEST_F(PeerLinkTest, NoPeerNoMessagesNothingReported)
{
    TPeerLink link(m_link, Bus());
    link.Start();
    EXPECT_FALSE(link.LookupPeer());
    EXPECT_FALSE(link.PeerPresent());
    link.SendToPeer(PeerStartText());   // must simply return
    QString error;
    EXPECT_FALSE(TPeerClient(Bus()).Send(PeerProgramClass(), 950, "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PeerLinkTest, StartFrequencyAndExitMessagesReachThePeer)
{
    TListener peer(PeerProgramClass());
    ASSERT_TRUE(peer.Ready());
    TPeerLink link(m_link, Bus());
    link.Start();
    TDial dial;   // a reply writes a dial's value through SetFrequency
    ConnectDialToPeer(dial, link);

    ASSERT_TRUE(link.LookupPeer());
    EXPECT_TRUE(link.PeerPresent());
    link.SendToPeer(PeerStartText());
    EXPECT_EQ(peer.NextLine(), "950 b0000000000");

    dial.SetFrequency(14250000);
    EXPECT_EQ(peer.NextLine(), "950 00014250000");
    dial.SetFrequency(7050120);
    EXPECT_EQ(peer.NextLine(), "950 00007050120");
    dial.SetFrequency(59999990);
    EXPECT_EQ(peer.NextLine(), "950 00059999990");
    // 60 MHz and above are not reported: the next line is the exit text.
    dial.SetFrequency(60000000);
    dial.SetFrequency(142000000);
    dial.SetFrequency(144300000);
    link.DialFrequencyChanged(60000000LL);
    link.SendToPeer(PeerExitText());
    EXPECT_EQ(peer.NextLine(), "950 e0000000000");
}

// A peer the link has found, stopped before the test's first frequency.
class StoppedPeerTest : public PeerLinkTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Ready());
        ASSERT_TRUE(link.LookupPeer());
        ASSERT_TRUE(peer.Stop());
    }
    TListener peer{PeerProgramClass()};
    TPeerLink link{m_link, Bus()};
};

// Tuning never waits on the peer: a frequency is handed to the bus and the
// call returns; while the peer has not answered, only the newest frequency
// waits to follow.
TEST_F(StoppedPeerTest, AStoppedPeerHoldsUpNoTuningAndGetsTheNewestFrequency)
{
    link.DialFrequencyChanged(7000000LL);
    EXPECT_TRUE(link.FrequencyInFlight()) << "the call waited for the peer";
    link.DialFrequencyChanged(7000010LL);
    link.DialFrequencyChanged(7000020LL);
    ASSERT_TRUE(peer.GoOn());
    EXPECT_EQ(peer.NextLine(), "950 00007000000");
    EXPECT_EQ(peer.NextLine(), "950 00007000020");
    ASSERT_TRUE(PumpUntil([&] { return !link.FrequencyInFlight(); }));
    // Nothing else was on its way: the next line is the exit text.
    link.DialFrequencyChanged(7000030LL);
    link.SendToPeer(PeerExitText());
    EXPECT_EQ(peer.NextLine(), "950 00007000030");
    EXPECT_EQ(peer.NextLine(), "950 e0000000000");
}

TEST_F(StoppedPeerTest, AFrequencyNotSentYetGivesWayToTheExitText)
{
    link.DialFrequencyChanged(7000000LL);
    link.DialFrequencyChanged(7000010LL);   // waits behind the first
    ASSERT_TRUE(peer.GoOn());
    link.SendToPeer(PeerExitText());
    EXPECT_EQ(peer.NextLine(), "950 00007000000");
    EXPECT_EQ(peer.NextLine(), "950 e0000000000");
    // Once the first call is answered anything still waiting would go; a
    // marker sent after that is the next line the peer prints.
    ASSERT_TRUE(PumpUntil([&] { return !link.FrequencyInFlight(); }));
    ASSERT_TRUE(TPeerClient(Bus()).Send(PeerProgramClass(), 950, QStringLiteral("marker")));
    EXPECT_EQ(peer.NextLine(), "950 marker") << "nothing follows the exit text";
}

TEST_F(PeerLinkTest, PeerThatAppearsLaterIsNoticedAtADialChange)
{
    TPeerLink link(m_link, Bus());
    link.Start();
    TDial dial;
    ConnectDialToPeer(dial, link);
    ASSERT_FALSE(link.LookupPeer());
    dial.SetFrequency(3500000);   // no peer yet: nothing to tell

    TListener peer(PeerProgramClass());
    ASSERT_TRUE(peer.Ready());
    ASSERT_TRUE(PumpUntil([&] { return link.PeerPresent(); })) << "the bus reports the new owner";
    dial.SetFrequency(7000000);
    EXPECT_EQ(peer.NextLine(), "950 00007000000");
}

TEST_F(PeerLinkTest, PeerThatWentAwayIsForgotten)
{
    TPeerLink link(m_link, Bus());
    link.Start();
    TDial dial;
    ConnectDialToPeer(dial, link);
    {
        TListener peer(PeerProgramClass());
        ASSERT_TRUE(peer.Ready());
        ASSERT_TRUE(PumpUntil([&] { return link.PeerPresent(); }));
        dial.SetFrequency(7000000);
        ASSERT_EQ(peer.NextLine(), "950 00007000000");
    }
    ASSERT_TRUE(PumpUntil([] { return !TPeerClient(Bus()).Exists(PeerProgramClass()); }));
    ASSERT_TRUE(PumpUntil([&] { return !link.PeerPresent(); })) << "the bus reports the owner gone";
    dial.SetFrequency(7100000);
    EXPECT_FALSE(link.PeerPresent());
}

TEST_F(PeerLinkTest, PresenceFollowsThePeerAppearingAndVanishing)
{
    TPeerLink link(m_link, Bus());
    std::vector<bool> changes;
    QObject::connect(&link, &TPeerLink::PeerPresenceChanged, [&](bool present) { changes.push_back(present); });
    EXPECT_FALSE(link.LookupPeer());
    {
        TListener peer(PeerProgramClass());
        ASSERT_TRUE(peer.Ready());
        ASSERT_TRUE(PumpUntil([&] { return link.PeerPresent(); }));
    }
    ASSERT_TRUE(PumpUntil([&] { return !link.PeerPresent(); }));
    TListener again(PeerProgramClass());
    ASSERT_TRUE(again.Ready());
    ASSERT_TRUE(PumpUntil([&] { return link.PeerPresent(); }));
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(PeerLinkTest, PeerThereBeforeTheLinkIsFoundByTheFirstAnswer)
{
    TListener peer(PeerProgramClass());
    ASSERT_TRUE(peer.Ready());
    TPeerLink link(m_link, Bus());
    // No owner change comes: only the question asked at creation can tell.
    EXPECT_TRUE(PumpUntil([&] { return link.PeerPresent(); }));
    EXPECT_TRUE(link.LookupPeer());
}

TEST_F(PeerLinkTest, OtherClassesDoNotCount)
{
    TPeerLink link(m_link, Bus());
    TListener other(QStringLiteral("TOtherForm"));
    ASSERT_TRUE(other.Ready());
    EXPECT_FALSE(link.LookupPeer());
    // The link's own bus name is not the peer either.
    ASSERT_TRUE(link.Start());
    TListener peer(PeerProgramClass());
    ASSERT_TRUE(peer.Ready());
    ASSERT_TRUE(PumpUntil([&] { return link.PeerPresent(); }));
    link.DialFrequencyChanged(3500000);
    EXPECT_EQ(peer.NextLine(), "950 00003500000");
}

// dbus-monitor on the private bus, showing the method calls this process
// makes: "Member", or "Member first-text-argument".
class TCallMonitor {
public:
    TCallMonitor()
    {
        const QString rule = QStringLiteral("type='method_call',sender='%1'").arg(Bus().baseService());
        m_process.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--session"), rule});
        // Once it monitors, it reports that it lost its own name.
        m_ready = m_process.waitForStarted() && PumpUntil([&] {
                      ReadLines();
                      return m_monitoring || m_process.state() == QProcess::NotRunning;
                  }) &&
                  m_monitoring;
    }
    ~TCallMonitor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool Ready() const { return m_ready; }

    // Makes a marker call and returns the calls seen before it.
    std::vector<std::string> CallsBeforeMarker()
    {
        const std::string marker = "NameHasOwner " + PeerBusName(QStringLiteral("TMarkerForm")).toStdString();
        TPeerClient(Bus()).Exists(QStringLiteral("TMarkerForm"));
        const auto seen = [&] { return std::find(m_calls.begin(), m_calls.end(), marker); };
        PumpUntil([&] {
            ReadLines();
            return seen() != m_calls.end() || m_process.state() == QProcess::NotRunning;
        });
        if (seen() == m_calls.end())
            return {"<no marker>"};
        return {m_calls.begin(), seen()};
    }

private:
    void ReadLines()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine());
            const QString text = line.trimmed();
            if (!line.startsWith(u' ')) {
                m_argumentDue = false;
                if (line.startsWith(QLatin1String("signal")) && line.contains(QLatin1String("member=NameLost")))
                    m_monitoring = true;
                const qsizetype at = line.indexOf(QLatin1String("member="));
                if (line.startsWith(QLatin1String("method call")) && at >= 0) {
                    m_calls.push_back(line.mid(at + 7).trimmed().toStdString());
                    m_argumentDue = true;
                }
            } else if (m_argumentDue && text.startsWith(QLatin1String("string \"")) && text.endsWith(u'"')) {
                m_calls.back() += " " + text.mid(8, text.size() - 9).toStdString();
                m_argumentDue = false;
            }
        }
    }

    QProcess m_process;
    std::vector<std::string> m_calls;
    bool m_argumentDue = false;
    bool m_monitoring = false;
    bool m_ready = false;
};

TEST(CallMonitor, SeesALookUp)
{
    TCallMonitor monitor;
    ASSERT_TRUE(monitor.Ready());
    TPeerClient(Bus()).Exists(PeerProgramClass());
    EXPECT_EQ(monitor.CallsBeforeMarker(), std::vector<std::string>{"NameHasOwner rigmo.Window.TAmpzoMainForm"});
}

// A frequency change reads the watched presence: the only call on the bus is
// the message to a peer that is there, so a hung bus cannot stall tuning.
TEST_F(PeerLinkTest, FrequencyChangesMakeNoLookUp)
{
    auto peer = std::make_unique<TListener>(PeerProgramClass());
    ASSERT_TRUE(peer->Ready());
    TPeerLink link(m_link, Bus());
    ASSERT_TRUE(link.Start());
    TDial dial;
    QObject::connect(&dial, &TDial::FrequencyChanged, &link, &TPeerLink::DialFrequencyChanged);
    ASSERT_TRUE(link.LookupPeer());
    TCallMonitor monitor;
    ASSERT_TRUE(monitor.Ready());

    dial.SetFrequency(7000000);
    EXPECT_EQ(peer->NextLine(), "950 00007000000");
    dial.SetFrequency(70000000);
    link.DialFrequencyChanged(70000000);
    peer.reset();
    ASSERT_TRUE(PumpUntil([&] { return !link.PeerPresent(); }));
    dial.SetFrequency(7100000);
    link.DialFrequencyChanged(7100000);
    EXPECT_EQ(monitor.CallsBeforeMarker(), std::vector<std::string>{"CopyData"});
}

// The panel's service, driven by "rigmo-peer send".
class PeerServiceTest : public PeerLinkTest {
protected:
    void SetUp() override { Make(); }
    void Make(TPeerTimings timings = TPeerTimings{})
    {
        m_peer.reset();
        m_peer = std::make_unique<TPeerLink>(m_link, Bus(), &m_dial, timings);
        ASSERT_TRUE(m_peer->Start());
    }
    // One message from another process, acted on.
    int Send(const QStringList& args)
    {
        const int code = RunTool(args);
        return PumpUntil([&] { return !m_peer->Pending(); }) ? code : -200;
    }

    // A text panel unless told otherwise; then it records its tuning in the
    // link's events.
    struct TDialLimits : TPeerDial {
        explicit TDialLimits(std::vector<std::string>& events) : Events(events) {}
        TPeerFrequencyRange Range{3000, 129999999};
        bool Text = true;
        std::vector<std::string>& Events;
        TPeerFrequencyRange FrequencyRange() override { return Range; }
        bool TakesPeerText() override { return Text; }
        void TuneDial(long long hz) override { Events.push_back("dial " + std::to_string(hz)); }
        bool PressMode(const std::string& token) override
        {
            Events.push_back("mode " + token);
            return true;
        }
    } m_dial{m_link.Events};
    std::unique_ptr<TPeerLink> m_peer;
    std::vector<std::string>& m_events = m_link.Events;
};

TEST_F(PeerServiceTest, TuningMessageGoesToThePort)
{
    // 1425000 tens of hertz, filter 2, mode 1.
    ASSERT_EQ(Send({"send", "930", "000524121"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "send FA00014248500;FR0;MD2;SL00;SH08;\r", "enable"}));
}

// A CI-V or Hamlib panel: the same message tunes its dial and presses its
// mode button; no text command reaches the port. The protocol is asked at
// each send, so a panel switched back to text gets the text again.
TEST_F(PeerServiceTest, APanelOfAnotherProtocolIsTunedThroughItsDial)
{
    m_dial.Text = false;
    ASSERT_EQ(Send({"send", "930", "000524121"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "dial 14248500", "mode USB", "enable"}));

    m_events.clear();
    m_dial.Text = true;
    ASSERT_EQ(Send({"send", "930", "000524121"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "send FA00014248500;FR0;MD2;SL00;SH08;\r", "enable"}));
}

TEST_F(PeerServiceTest, OtherTagOnlyTogglesPeriodicSending)
{
    ASSERT_EQ(Send({"send", "931", "000524121"}), 0);
    ASSERT_EQ(Send({"send", "930", "short"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "enable", "disable", "enable"}));
}

TEST_F(PeerServiceTest, ClosedPortSendsNothing)
{
    m_link.Open = false;
    ASSERT_EQ(Send({"send", "930", "000524121", "TRigmoMainForm"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "enable"}));
}

// A frequency that is not seven ASCII digits or lies outside the dial's
// limits never reaches the rig; the monitor says what was ignored.
TEST_F(PeerServiceTest, BadFrequenciesAreIgnoredAndLogged)
{
    m_dial.Range = {3000, 54000000};
    m_link.Monitor = true;
    const struct {
        const char* text;
        const char* logged;   // a piece of the log line
    } rows[] = {
        {"-00524121", "数字ではありません"},
        {"０００５２４１21", "数字ではありません"},
        {"000000000", "1500 Hz"},
        {"000000001", "-1500 Hz"},
        {"999999999", "99999990 Hz"},
        {"0052412", "9文字未満"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        m_link.Log.clear();
        m_events.clear();
        ASSERT_EQ(Send({"send", "930", QString::fromUtf8(r.text)}), 0);
        EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "enable"})) << "nothing went to the port";
        ASSERT_EQ(m_link.Log.size(), 1);
        EXPECT_TRUE(m_link.Log[0].contains(QString::fromUtf8(r.text))) << m_link.Log[0].toStdString();
        EXPECT_TRUE(m_link.Log[0].contains(QString::fromUtf8(r.logged))) << m_link.Log[0].toStdString();
    }
    // At the limit it goes; with the monitor off nothing is logged.
    m_link.Log.clear();
    m_events.clear();
    m_link.Monitor = false;
    ASSERT_EQ(Send({"send", "930",
                    "0000045"
                    "02"}),
              0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "send FA00054000000;FR0;MD3;FW0300;\r", "enable"}));
    ASSERT_EQ(Send({"send", "930", "-00524121"}), 0);
    EXPECT_TRUE(m_link.Log.isEmpty());
}

// A flood of calls from one client: every call is answered, the port gets
// the newest good tuning and not a command per call, the log one line for
// the bad ones, and the sender's user is asked of the bus once.
TEST_F(PeerServiceTest, AFloodIsCoalescedToTheNewestTuning)
{
    Make(TPeerTimings{60000});   // after the first send, nothing goes until asked
    m_link.Monitor = true;
    QDBusConnection flooder = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "flooder");
    ASSERT_TRUE(flooder.isConnected());
    TCallMonitor calls;
    ASSERT_TRUE(calls.Ready());
    constexpr int kCalls = 3000;
    int answered = 0;
    int failed = 0;
    auto* counter = new QObject;
    for (int i = 0; i < kCalls; ++i) {
        // Every third text is bad; the last good one is 7.000 MHz + (kCalls - 2) * 10 Hz.
        const QString text = i % 3 == 2 ? QStringLiteral("-%1").arg(i) : Reversed7(700000 + i) + "22";
        QDBusMessage call = QDBusMessage::createMethodCall(PeerBusName(PeerPanelClass()), PeerObjectPath(),
                                                           PeerInterface(), QStringLiteral("CopyData"));
        call << uint(930) << PeerEncodeText(text);
        auto* watcher = new QDBusPendingCallWatcher(flooder.asyncCall(call), counter);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, counter, [&](QDBusPendingCallWatcher* w) {
            (w->isError() ? failed : answered)++;
            w->deleteLater();
        });
    }
    ASSERT_TRUE(PumpUntil([&] { return answered + failed == kCalls; })) << answered << " answered";
    EXPECT_EQ(failed, 0);
    delete counter;
    m_peer->SendPending();
    EXPECT_FALSE(m_peer->Pending());

    std::vector<std::string> sent;
    for (const std::string& e : m_events)
        if (e.rfind("send ", 0) == 0)
            sent.push_back(e);
    ASSERT_GE(sent.size(), 1u);
    EXPECT_LE(sent.size(), 2u) << "a command per call";
    EXPECT_EQ(sent.back(), QStringLiteral("send FA%1;FR0;MD3;FW2000;\r")
                               .arg((700000 + kCalls - 2) * 10LL, 11, 10, QLatin1Char('0'))
                               .toStdString());
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "disable"),
              std::count(m_events.begin(), m_events.end(), "enable"));
    ASSERT_GE(m_link.Log.size(), 1);
    EXPECT_LE(m_link.Log.size(), 2) << "a log line per bad call";
    EXPECT_TRUE(m_link.Log.last().contains(QStringLiteral("-%1").arg(kCalls - 1))) << m_link.Log.last().toStdString();
    EXPECT_TRUE(m_link.Log.last().contains(QStringLiteral("ほか"))) << m_link.Log.last().toStdString();

    const std::vector<std::string> seen = calls.CallsBeforeMarker();
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& c) { return c.rfind("GetConnectionUnixUser", 0) == 0; }),
              1);
    QDBusConnection::disconnectFromBus("flooder");
}

// Tuning that comes within the coalescing time of a send waits for the
// next, and only the newest of what came meanwhile goes.
TEST_F(PeerServiceTest, TuningWithinTheCoalescingTimeWaitsForTheNext)
{
    Make(TPeerTimings{300});
    std::vector<QString> sends;
    QObject::connect(m_peer.get(), &TPeerLink::PendingSent, [&](const QString& s) { sends.push_back(s); });
    m_peer->HandleMessage(930, PeerEncodeText(Reversed7(700000) + "22"));
    m_peer->HandleMessage(930, PeerEncodeText(Reversed7(700001) + "22"));
    ASSERT_TRUE(PumpUntil([&] { return sends.size() == 1; }));
    EXPECT_EQ(sends[0], "FA00007000010;FR0;MD3;FW2000;\r") << "the first goes at once, the newest of a batch";
    m_peer->HandleMessage(930, PeerEncodeText(Reversed7(700002) + "22"));
    m_peer->HandleMessage(930, PeerEncodeText(Reversed7(700003) + "22"));
    EXPECT_TRUE(m_peer->Pending());
    ASSERT_TRUE(PumpUntil([&] { return sends.size() == 2; }));
    EXPECT_EQ(sends[1], "FA00007000030;FR0;MD3;FW2000;\r");
    EXPECT_FALSE(m_peer->Pending());
}

TEST_F(PeerServiceTest, SecondPanelCannotTakeTheName)
{
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-panel");
    {
        TPeerEndpoint second(other);
        QString error;
        EXPECT_FALSE(second.Open(PeerPanelClass(), &error));
        EXPECT_TRUE(error.contains("rigmo.Window.TRigmoMainForm")) << error.toStdString();
    }
    QDBusConnection::disconnectFromBus("second-panel");
    ASSERT_EQ(RunTool({"send", "931", "x"}), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"disable", "enable"})) << "the first panel still serves";
}

// The whole way: rigmo-peer, the bus, the panel's service, the serial port
// component, and the bytes on a pseudo-terminal.
class TCommLink : public TFakeLinkControl {
public:
    explicit TCommLink(TCommX& comm) : m_comm(comm) {}
    bool PortOpen() override { return m_comm.IsOpen(); }
    bool SendString(const QString& text) override { return m_comm.SendString(text); }

private:
    TCommX& m_comm;
};

TEST_F(PeerLinkTest, TuningReachesThePseudoTerminal)
{
    TPtyPair pty;
    TCommQtBridge bridge;
    TCommX comm(nullptr, &bridge);
    comm.SetDevicePath(pty.SlavePath());
    comm.SetFlowCtrl(cfcNone);
    comm.Open();
    ASSERT_TRUE(comm.IsOpen());
    TCommLink port(comm);
    TPeerLink link(port, Bus());
    ASSERT_TRUE(link.Start());
    const auto send = [&](const QStringList& args) {
        return RunTool(args) == 0 && PumpUntil([&] { return !link.Pending(); });
    };

    ASSERT_TRUE(send({"send", "930", "000524121"}));
    const std::string expected = "FA00014248500;FR0;MD2;SL00;SH08;\r";
    EXPECT_EQ(pty.ReadMaster(expected.size()), expected);

    ASSERT_TRUE(send({"send", "930", "000524127"}));   // mode 7
    EXPECT_EQ(pty.ReadMaster(19), "FA00014250000;FR0;\r");

    ASSERT_TRUE(send({"send", "931", "000524121"}));
    comm.Close();
    ASSERT_TRUE(send({"send", "930", "000524121"}));   // closed port: nothing
    EXPECT_EQ(pty.ReadAvailable(), "");
}

TEST(PeerClient, HungPeerCostsOnlyTheTimeOut)
{
    TListener peer(QStringLiteral("THungForm"));
    ASSERT_TRUE(peer.Ready());
    ASSERT_TRUE(peer.Stop());
    const TPeerClient client(Bus());
    EXPECT_EQ(kPeerTimeoutMs, 2000);
    QString error;
    EXPECT_FALSE(client.Send(QStringLiteral("THungForm"), 950, "b0000000000", &error));
    EXPECT_TRUE(error.contains("NoReply")) << error.toStdString();
}

TEST(PeerClient, NoBusMeansNoPeer)
{
    QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nobus");
    ASSERT_FALSE(none.isConnected());
    TFakeLinkControl rig;
    TPeerLink link(rig, none);
    EXPECT_FALSE(link.Start());
    EXPECT_FALSE(link.LookupPeer());
    link.SendToPeer(PeerStartText());
    link.DialFrequencyChanged(7000000LL);
    EXPECT_FALSE(link.PeerPresent());
    QDBusConnection::disconnectFromBus("nobus");
}

TEST(RigmoPeerTool, ArgumentsAndMissingPeer)
{
    EXPECT_EQ(RunTool({}), 2);
    EXPECT_EQ(RunTool({"send", "930"}), 2);
    EXPECT_EQ(RunTool({"send", "x930", "t"}), 2);
    EXPECT_EQ(RunTool({"talk"}), 2);
    QByteArray err;
    EXPECT_EQ(RunTool({"send", "930", "000524121", "TNobodyForm"}, &err), 1);
    EXPECT_TRUE(err.contains("rigmo.Window.TNobodyForm")) << err.toStdString();
}

TEST(RigmoPeerTool, ListenPrintsDataWithoutNulAsIs)
{
    TListener peer(QStringLiteral("TRawForm"));
    ASSERT_TRUE(peer.Ready());
    const TPeerClient client(Bus());
    ASSERT_TRUE(client.SendData(QStringLiteral("TRawForm"), 7, QByteArray("raw")));
    EXPECT_EQ(peer.NextLine(), "7 raw");
    ASSERT_TRUE(client.Send(QStringLiteral("TRawForm"), 950, QStringLiteral("テスト")));
    EXPECT_EQ(peer.NextLine(), "950 テスト");
}

}   // namespace
