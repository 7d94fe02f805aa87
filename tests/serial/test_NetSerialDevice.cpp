// The network device against a TCP server played by the test: raw bytes
// both ways, RFC 2217 settings in their place among the data, a server that
// never answers, one that goes away and one that is not there yet. Port
// names are checked in a table first.
#include "NetPortName.h"
#include "NetSerialDevice.h"
#include "PortDevice.h"
#include "TelnetCodec.h"
#include "support/PollUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

using namespace Telnet;

struct TNameCase {
    const char* Name;
    bool Ok;
    TNetPortName Parsed;
};

const TNameCase kNameCases[] = {
    {"tcp://127.0.0.1:7000", true, {TNetPortName::TKind::Raw, "127.0.0.1", 7000}},
    {"rfc2217://shack.local:2217", true, {TNetPortName::TKind::Rfc2217, "shack.local", 2217}},
    {"RFC2217://Shack:1", true, {TNetPortName::TKind::Rfc2217, "Shack", 1}},
    {"tcp://[::1]:65535", true, {TNetPortName::TKind::Raw, "::1", 65535}},
    {"tcp://[fe80::1%eth0]:3000", true, {TNetPortName::TKind::Raw, "fe80::1%eth0", 3000}},
    {"tcp://[::1/8]:3000", false, {}},
    {"tcp://host:0", false, {}},
    {"tcp://host:65536", false, {}},
    {"tcp://host:", false, {}},
    {"tcp://host", false, {}},
    {"tcp://:7000", false, {}},
    {"tcp://[::1]7000", false, {}},
    {"tcp://[]:7000", false, {}},
    {"tcp://ho st:7000", false, {}},
    {"tcp://host/x:7000", false, {}},
    {"tcp://host:70a0", false, {}},
    {"tcp://host:7000/", false, {}},
    {"telnet://host:23", false, {}},
    {"COM3", false, {}},
};

TEST(NetPortName, Table)
{
    for (const TNameCase& c : kNameCases) {
        SCOPED_TRACE(c.Name);
        TNetPortName parsed;
        EXPECT_EQ(ParseNetPortName(c.Name, parsed), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(parsed, c.Parsed);
        }
        // A malformed name of either scheme still belongs to the network device.
        const std::string name = c.Name;
        const bool scheme =
            name.rfind("tcp://", 0) == 0 || name.rfind("rfc2217://", 0) == 0 || name.rfind("RFC2217://", 0) == 0;
        EXPECT_EQ(IsNetPortName(name), scheme);
    }
}

// One listening socket on the loopback and the connection it accepted.
class TTestServer {
public:
    TTestServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~TTestServer()
    {
        Drop();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    int Port() const { return m_port; }
    std::string Name(const char* scheme) const { return std::string(scheme) + "127.0.0.1:" + std::to_string(m_port); }
    // Until now nobody is listening: a connect is refused.
    void Listen() { ::listen(m_listen, 4); }
    void StopListening()
    {
        ::close(m_listen);
        m_listen = -1;
    }
    bool Accept()
    {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1)
            return false;
        m_conn = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        return m_conn >= 0;
    }
    void Send(const std::string& bytes) { ::send(m_conn, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Reads until what came ends with tail (or the bound).
    std::string ReadUntil(const std::string& tail)
    {
        PollUntil([&] {
            char buf[512];
            const ssize_t n = ::recv(m_conn, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0)
                m_got.append(buf, static_cast<std::size_t>(n));
            return m_got.size() >= tail.size() && m_got.compare(m_got.size() - tail.size(), tail.size(), tail) == 0;
        });
        std::string got;
        got.swap(m_got);
        return got;
    }
    void Drop()
    {
        if (m_conn >= 0)
            ::close(m_conn);
        m_conn = -1;
    }

private:
    int m_listen = -1;
    int m_conn = -1;
    int m_port = 0;
    std::string m_got;
};

std::string B(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

std::string Offers()
{
    TTelnetCodec codec;
    return codec.Start();
}

// Everything the device has received, once it came.
std::string ReadAll(TNetSerialDevice& dev, std::size_t count)
{
    std::string got;
    PollUntil([&] {
        char buf[256];
        TSerialError err;
        const long n = dev.Read(buf, sizeof buf, err);
        if (n > 0)
            got.append(buf, static_cast<std::size_t>(n));
        return got.size() >= count || n < 0;
    });
    return got;
}

bool HangsUp(int fd)
{
    return PollUntil([&] {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR));
    });
}

void WriteAll(TNetSerialDevice& dev, const std::string& bytes)
{
    TSerialError err;
    ASSERT_EQ(dev.Write(bytes.data(), bytes.size(), err), static_cast<long>(bytes.size()));
}

class NetSerialDevice : public ::testing::Test {
protected:
    TTestServer server;
    TNetSerialDevice dev{TNetTimings::Quick()};
};

// For the tests where the server answers the option: the device waits for
// the answer as long as the test may take, so a slow machine cannot make it
// give up first.
TNetTimings Patient()
{
    TNetTimings t = TNetTimings::Quick();
    t.NegotiateMs = 600000;
    return t;
}

class NetSerialDeviceAnswered : public ::testing::Test {
protected:
    TTestServer server;
    TNetSerialDevice dev{Patient()};
};

TEST_F(NetSerialDevice, RawBytesGoBothWaysUntouchedAndSettingsStayHere)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("tcp://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    TLineConfig c;
    c.BitRate = 19200;
    ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
    ASSERT_EQ(dev.SetRts(false), TSerialError::None);
    WriteAll(dev, B({'F', 'A', ';', IAC, '\r', 0}) + "END");
    EXPECT_EQ(server.ReadUntil("END"), B({'F', 'A', ';', IAC, '\r', 0}) + "END");

    server.Send(B({'F', 'A', '1', ';', IAC, IAC}));
    TSerialError err;
    ASSERT_TRUE(PollUntil([&] { return dev.InQueue(err) == 6; }));
    EXPECT_EQ(ReadAll(dev, 6), B({'F', 'A', '1', ';', IAC, IAC}));
    EXPECT_TRUE(dev.Connected());
}

TEST_F(NetSerialDeviceAnswered, Rfc2217SettingsGoOutInTheirPlaceAmongTheData)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("rfc2217://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    EXPECT_EQ(server.ReadUntil(Offers()), Offers());

    // As the port component opens: the whole line first, then data, a line
    // change, more data. Nothing may pass before the server took the option.
    TLineConfig c;
    c.BitRate = 19200;
    ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
    WriteAll(dev, B({'F', 'A', ';', IAC}));
    ASSERT_EQ(dev.SetRts(false), TSerialError::None);
    WriteAll(dev, "END");
    server.Send(B({IAC, DO, OptComPort, IAC, WILL, OptBinary, IAC, DO, OptBinary}));
    TLineConfig rtsOff = c;
    rtsOff.RtsOn = false;
    EXPECT_EQ(server.ReadUntil("END"), TTelnetCodec::LineCommands(nullptr, c) + B({'F', 'A', ';', IAC, IAC}) +
                                           TTelnetCodec::LineCommands(&c, rtsOff) + "END");

    // The server's data without its telnet; its rate report is kept.
    server.Send(B({'A', IAC, IAC, IAC, SB, OptComPort, 101, 0, 0, 0x4b, 0, IAC, SE, 'B'}));
    EXPECT_EQ(ReadAll(dev, 3), B({'A', IAC, 'B'}));
    EXPECT_EQ(dev.ServerBitRate(), 19200);
}

TEST_F(NetSerialDevice, AServerThatNeverAnswersTheOptionStillGetsTheDataButNoTelnetCommands)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("rfc2217://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    ASSERT_EQ(dev.SetConfig(TLineConfig{}), TSerialError::None);
    WriteAll(dev, "ID;");
    EXPECT_EQ(server.ReadUntil("ID;"), Offers() + "ID;");
    // Past the wait for the answer the thread sleeps until something comes.
    server.Send("ID0570;");
    EXPECT_EQ(ReadAll(dev, 7), "ID0570;");
    WriteAll(dev, "FA;");
    EXPECT_EQ(server.ReadUntil("FA;"), "FA;");
    EXPECT_LT(dev.ThreadTurns(), 50u) << "the connection's thread spins";
}

// Data held back until the server answers can still be purged; the server
// is told to purge its own buffers as well.
TEST_F(NetSerialDeviceAnswered, PurgesDropWhatWaitsHereAndAskTheServerToo)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("rfc2217://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    ASSERT_EQ(server.ReadUntil(Offers()), Offers());
    const TLineConfig c;
    ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
    WriteAll(dev, "STALE;");
    ASSERT_EQ(dev.PurgeOutput(), TSerialError::None);
    WriteAll(dev, "ID;");
    server.Send(B({IAC, DO, OptComPort}));
    const std::string purgeToLine = TTelnetCodec::ComPortCommand(CpPurgeData, std::string(1, PurgeToLine));
    EXPECT_EQ(server.ReadUntil("ID;"), TTelnetCodec::LineCommands(nullptr, c) + purgeToLine + "ID;");

    server.Send("OLD;");
    TSerialError err;
    ASSERT_TRUE(PollUntil([&] { return dev.InQueue(err) == 4; }));
    ASSERT_EQ(dev.PurgeInput(), TSerialError::None);
    EXPECT_EQ(dev.InQueue(err), 0);
    const std::string purgeFromLine = TTelnetCodec::ComPortCommand(CpPurgeData, std::string(1, PurgeFromLine));
    EXPECT_EQ(server.ReadUntil(purgeFromLine), purgeFromLine);
}

// A slow server: what was sent meanwhile stays, the line settings follow whole.
TEST_F(NetSerialDevice, AServerThatTakesTheOptionLateGetsTheWholeLineThen)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("rfc2217://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    TLineConfig c;
    c.BitRate = 4800;
    ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
    WriteAll(dev, "ID;");
    ASSERT_EQ(server.ReadUntil("ID;"), Offers() + "ID;");
    server.Send(B({IAC, DO, OptComPort}));
    const std::string line = TTelnetCodec::LineCommands(nullptr, c);
    EXPECT_EQ(server.ReadUntil(line), line);
}

TEST_F(NetSerialDeviceAnswered, AServerThatRefusesTheOptionGetsNoSettings)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("rfc2217://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    server.Send(B({IAC, DONT, OptComPort}));
    ASSERT_EQ(dev.SetConfig(TLineConfig{}), TSerialError::None);
    WriteAll(dev, "ID;");
    EXPECT_EQ(server.ReadUntil("ID;"), Offers() + "ID;");
}

TEST_F(NetSerialDevice, AServerThatGoesAwayHangsUpTheDevice)
{
    server.Listen();
    ASSERT_EQ(dev.Open(server.Name("tcp://")), TSerialError::None);
    ASSERT_TRUE(server.Accept());
    server.Drop();
    EXPECT_TRUE(HangsUp(dev.PollHandle()));
    EXPECT_FALSE(dev.Connected());
}

// The first open is made in the background and its failure is a device that
// vanished; the opens after it fail at once until the server is back.
TEST_F(NetSerialDevice, AServerThatIsNotThereIsOneLossThenOpenFailuresUntilItIsBack)
{
    const std::string name = server.Name("tcp://");
    ASSERT_EQ(dev.Open(name), TSerialError::None);
    EXPECT_TRUE(HangsUp(dev.PollHandle()));
    dev.Close();
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(dev.Open(name), TSerialError::NotFound) << attempt;
        EXPECT_FALSE(dev.IsOpen());
    }
    server.Listen();
    ASSERT_TRUE(PollUntil([&] { return dev.Open(name) == TSerialError::None; }));
    ASSERT_TRUE(server.Accept());
    WriteAll(dev, "ID;");
    EXPECT_EQ(server.ReadUntil("ID;"), "ID;");
    // A good connection closed by its owner: the next open is made at once.
    dev.Close();
    server.Drop();
    EXPECT_EQ(dev.Open(name), TSerialError::None);
}

TEST_F(NetSerialDevice, MalformedNamesDoNotOpen)
{
    for (const char* name : {"tcp://127.0.0.1", "rfc2217://:1", "tcp://host:99999"})
        EXPECT_EQ(dev.Open(name), TSerialError::NotFound) << name;
    EXPECT_FALSE(dev.IsOpen());
    EXPECT_EQ(dev.PollHandle(), -1);
}

TEST(PortDevice, TheNameChoosesTheKindAtEachOpen)
{
    TTestServer server;
    server.Listen();
    TPortDevice dev(nullptr, nullptr, TNetTimings::Quick());
    EXPECT_EQ(dev.Open("/nonexistent/tty"), TSerialError::NotFound);
    EXPECT_EQ(dev.Chosen(), &dev.Local());
    EXPECT_FALSE(dev.IsOpen());
    ASSERT_EQ(dev.Open(server.Name("tcp://")), TSerialError::None);
    EXPECT_EQ(dev.Chosen(), &dev.Net());
    EXPECT_TRUE(dev.IsOpen());
    EXPECT_EQ(dev.Open("/dev/null"), TSerialError::Busy);
    dev.Close();
    EXPECT_FALSE(dev.IsOpen());
}

}   // namespace
