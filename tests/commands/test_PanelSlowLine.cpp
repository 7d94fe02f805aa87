// The whole panel on a line that is slow or stops taking bytes. A rigctld
// client bursting frequencies and closing while the line crawls leaves the
// panel working (nothing runs the event loop under the session's handler);
// a device that stops taking bytes and then takes them again sees only whole
// commands, and only the newest of the stale ones.
#include "PanelOnPtyFixture.h"

#include "RigctlPanel.h"
#include "RigctlServer.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int kLineRate = 9600;   // bit/s
constexpr int kCharsPerSecond = kLineRate / 10;

std::string FrequencyCommand(long long hz) { return QStringLiteral("FA%1;").arg(hz, 11, 10, QChar('0')).toStdString(); }

// Every command on the wire is one head and its digits: a command cut off
// and followed by the next one ("FA0000705FA00007050000;") is not.
std::vector<std::string> TornCommands(const std::string& wire)
{
    static const QRegularExpression whole(QStringLiteral("^[A-Z]{2}[0-9]*$"));
    std::vector<std::string> torn;
    std::size_t start = 0;
    for (std::size_t end = wire.find(';'); end != std::string::npos; end = wire.find(';', start)) {
        const std::string command = wire.substr(start, end - start);
        if (!whole.match(QString::fromStdString(command)).hasMatch())
            torn.push_back(command);
        start = end + 1;
    }
    return torn;
}

int CountOf(const std::string& wire, const std::string& prefix, std::size_t from = 0)
{
    int n = 0;
    for (std::size_t at = wire.find(prefix, from); at != std::string::npos; at = wire.find(prefix, at + 1))
        ++n;
    return n;
}

class PanelSlowLineTest : public PanelOnPtyFixture {
protected:
    void UseLine(const QString& flow)
    {
        TSerialSettings serial;
        serial.Port = link;
        serial.BaudRate = kLineRate;
        serial.FlowControl = flow;
        ASSERT_TRUE(WriteSerialSettings(home.filePath("Serial1.INI"), serial));
    }
    void TearDown() override
    {
        StopDrain();
        PanelOnPtyFixture::TearDown();
    }

    // The rig reads at the line's rate, by its own clock, from now on.
    void DrainSlowly()
    {
        m_draining = true;
        m_drain = std::thread([this] {
            const int master = pty->Master();
            const auto start = std::chrono::steady_clock::now();
            long long taken = 0;
            while (m_draining) {
                const auto due = static_cast<long long>(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * kCharsPerSecond);
                char buf[256];
                const long long want = std::min<long long>(static_cast<long long>(sizeof buf), due - taken);
                const ssize_t n = want > 0 ? ::read(master, buf, static_cast<std::size_t>(want)) : 0;
                if (n > 0) {
                    taken += n;
                    std::lock_guard lk(m_drainMx);
                    m_drained.append(buf, static_cast<std::size_t>(n));
                    continue;
                }
                pollfd p{master, 0, 0};
                ::poll(&p, 1, 5);   // until more may be taken
            }
        });
    }
    void StopDrain()
    {
        m_draining = false;
        if (m_drain.joinable())
            m_drain.join();
    }
    std::string Drained()
    {
        std::lock_guard lk(m_drainMx);
        return m_drained;
    }

private:
    std::atomic<bool> m_draining{false};
    std::thread m_drain;
    std::mutex m_drainMx;
    std::string m_drained;
};

// A client sends thousands of F commands at once and closes, while the line
// carries 960 characters a second. The server drops the client without
// touching what it freed; the line gets only whole commands, the last one
// carrying the dial's frequency, and the link stays up.
TEST_F(PanelSlowLineTest, ARigctlClientBurstingAndClosingOnASlowLineLeavesThePanelWorking)
{
    UseLine(QStringLiteral("NONE"));
    StartPanel();
    TRigctlServer* server = window->Rigctl().Server();
    ASSERT_NE(server, nullptr);
    const quint16 port = server->Port();
    DrainSlowly();

    constexpr int kBurst = 4000;   // far beyond what the line and the port's queue hold
    const long long last = 14000000 + 10LL * (kBurst - 1);
    std::string burst;
    for (int i = 0; i < kBurst; ++i)
        burst += "F " + std::to_string(14000000 + 10LL * i) + "\n";
    std::atomic<bool> clientDone{false};
    std::thread client([&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            std::size_t off = 0;
            while (off < burst.size()) {
                const ssize_t n = ::send(fd, burst.data() + off, burst.size() - off, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                off += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);   // without reading a single reply
        clientDone = true;
    });
    int mostClients = 0;
    QObject::connect(server, &TRigctlServer::ClientsChanged, [&](int n) { mostClients = std::max(mostClients, n); });
    EXPECT_TRUE(PumpUntil([&] { return clientDone && mostClients > 0 && server->ClientCount() == 0; }, kBound))
        << "the client was never dropped";
    client.join();
    // What the server had executed when the client went is where the dial
    // stays: a closed client's unread lines are not run for it.
    const long long reached = Dial(100)->Frequency();
    EXPECT_GE(reached, 14000000);
    EXPECT_LE(reached, last);

    const std::string lastCommand = FrequencyCommand(reached);
    EXPECT_TRUE(PumpUntil([&] { return Drained().find(lastCommand) != std::string::npos; }, kBound))
        << "the newest frequency never reached the rig";
    StopDrain();
    const std::string wire = Drained();
    EXPECT_EQ(TornCommands(wire), std::vector<std::string>{});
    EXPECT_LT(CountOf(wire, "FA000140"), kBurst) << "every stale frequency went out";
    EXPECT_TRUE(window->Link().Connected());
    EXPECT_TRUE(window->Link().PortOpen());
    EXPECT_EQ(deviceLost, 0);
}

// The rig says XOFF and takes nothing while the panel goes on tuning and
// polling. The link sees writes dropped by the time-out, tells the user once,
// and keeps at most the newest command of each title; when the rig says XON
// it gets whole commands only, the newest frequency last, with no backlog of
// the ones it missed.
TEST_F(PanelSlowLineTest, ADeviceThatStopsTakingCommandsGetsOnlyTheNewestWhenItResumes)
{
    UseLine(QStringLiteral("XON/XOFF"));
    StartPanel();
    TRigLink& rig = window->Link();
    // The XOFF, then an empty reply to show the line discipline has taken it.
    pty->WriteMaster("\x13;");
    ASSERT_TRUE(PumpUntil([&] { return replies.contains(QString()); }, kBound));
    wire += pty->ReadAvailable();
    const std::size_t held = wire.size();

    long long hz = 7000000;
    auto tune = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            Dial(100)->SetFrequency(hz += 100);
            SendDialCommand(rig, 100);
        }
    };
    tune(100);
    ASSERT_TRUE(PumpUntil([&] { return rig.SendStalled(); }, kBound)) << "the stall was never noticed";
    const long long replacedBefore = rig.SendQueue().Replaced();
    tune(2000);
    EXPECT_LE(rig.SendQueue().Size(), TSendQueue::MaxCommands);
    EXPECT_GE(rig.SendQueue().Replaced() - replacedBefore, 1999) << "stale frequencies were queued, not replaced";
    const QString notice = QStringLiteral("無線機がコマンドを受け取っていません。古くなったコマンドは送らずに捨てます");
    ASSERT_TRUE(PumpUntil([&] { return boxes.contains(notice); }, kBound)) << boxes.join(" | ").toStdString();
    EXPECT_EQ(wire.size(), held);
    EXPECT_EQ(pty->ReadAvailable(), "") << "the rig said XOFF";

    pty->WriteMaster("\x11");
    ASSERT_TRUE(WireGets(FrequencyCommand(hz))) << wire.substr(held);
    ASSERT_TRUE(PumpUntil([&] { return !rig.SendStalled(); }, kBound));
    const std::string resumed = wire.substr(held);
    EXPECT_EQ(TornCommands(resumed), std::vector<std::string>{});
    // What the port held when the rig stopped, then the newest one.
    EXPECT_LE(CountOf(resumed, "FA00007"), TRigLink::PortBlocksAhead + 1) << resumed;
    EXPECT_EQ(resumed.rfind("FA00007"), resumed.rfind(FrequencyCommand(hz))) << "the newest frequency came last";
    EXPECT_EQ(boxes.count(notice), 1) << "told once for the whole stall";
    EXPECT_TRUE(rig.Connected());
}

}   // namespace
