// The server on 127.0.0.1 with a fake panel: raw sockets for the line rules
// and the client limit, Hamlib's own rigctl as a real client.
#include "RigctlFakeRig.h"
#include "RigctlServer.h"
#include "support/PumpUntil.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int Bound = 20000;   // only a hung test reaches it
constexpr std::chrono::milliseconds BoundTime{Bound};

class RigctlServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.SetLog([this](const QString& t) { log << t; });
        ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0)) << server.ErrorString().toStdString();
    }

    std::unique_ptr<QTcpSocket> Connect()
    {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, server.Port());
        EXPECT_TRUE(s->waitForConnected(Bound));
        return s;
    }

    // Reads until the reply has as many lines as expected (or the peer closes).
    QByteArray Ask(QTcpSocket& s, const QByteArray& request, int lines)
    {
        s.write(request);
        QByteArray got;
        PumpUntil([&] { return (got += s.readAll()).count('\n') >= lines; }, BoundTime);
        return got;
    }

    bool WaitClients(int n)
    {
        return PumpUntil([&] { return server.ClientCount() == n; }, BoundTime);
    }

    TFakeRig rig;
    TRigctlServer server{rig};
    QStringList log;
};

TEST_F(RigctlServerTest, AnswersRequestsAndSetsOverTcp)
{
    auto s = Connect();
    EXPECT_EQ(Ask(*s, "f\n", 1), "14074000\n");
    EXPECT_EQ(Ask(*s, "F 7074000\nfm\n", 4), "RPRT 0\n7074000\nUSB\n0\n");
    EXPECT_EQ(rig.Sets, std::vector<std::string>{"F 7074000"});
    // The log shows each request beside its reply.
    EXPECT_TRUE(log.contains(QStringLiteral("rigctld: < F 7074000  > RPRT 0"))) << log.join('|').toStdString();
}

TEST_F(RigctlServerTest, ClientClosingMidLineLeavesTheServerServing)
{
    {
        auto s = Connect();
        ASSERT_TRUE(WaitClients(1));
        s->write("F 70500");
        ASSERT_TRUE(s->waitForBytesWritten(Bound));
        s->disconnectFromHost();
    }
    ASSERT_TRUE(WaitClients(0));
    EXPECT_TRUE(rig.Sets.empty());
    auto other = Connect();
    EXPECT_EQ(Ask(*other, "f\n", 1), "14074000\n");
}

TEST_F(RigctlServerTest, TooLongLineClosesOnlyThatClient)
{
    auto good = Connect();
    auto bad = Connect();
    ASSERT_TRUE(WaitClients(2));
    bad->write(QByteArray(int(TRigctlSession::MaxLine) + 1, 'F'));
    QSignalSpy closed(bad.get(), &QTcpSocket::disconnected);
    EXPECT_TRUE(PumpUntil([&] { return closed.count() > 0; }, BoundTime));
    EXPECT_TRUE(WaitClients(1));
    EXPECT_EQ(Ask(*good, "t\n", 1), "0\n");
    EXPECT_TRUE(rig.Sets.empty());
}

TEST_F(RigctlServerTest, SeventeenthClientIsTurnedAway)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < TRigctlServer::MaxClients; ++i)
        clients.push_back(Connect());
    ASSERT_TRUE(WaitClients(TRigctlServer::MaxClients));
    auto extra = Connect();
    QSignalSpy closed(extra.get(), &QTcpSocket::disconnected);
    EXPECT_TRUE(PumpUntil([&] { return closed.count() > 0; }, BoundTime));
    EXPECT_EQ(server.ClientCount(), TRigctlServer::MaxClients);
    // The ones already in are still served.
    EXPECT_EQ(Ask(*clients.back(), "v\n", 1), "VFOA\n");
    clients.pop_back();
    ASSERT_TRUE(WaitClients(TRigctlServer::MaxClients - 1));
    auto again = Connect();
    EXPECT_EQ(Ask(*again, "f\n", 1), "14074000\n");
}

TEST_F(RigctlServerTest, GarbageGetsAnErrorAndTheClientStays)
{
    auto s = Connect();
    EXPECT_EQ(Ask(*s, QByteArray("\x00\x01\xfe\n", 4), 1), "RPRT -1\n");
    EXPECT_EQ(Ask(*s, "f\n", 1), "14074000\n");
}

// Hamlib's network client, run while this thread's event loop serves it.
class RigctlClientTest : public RigctlServerTest {
protected:
    QString Rigctl(const QStringList& commands, int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args = {QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"),
                            QStringLiteral("127.0.0.1:%1").arg(server.Port())};
        p.start(rigctl, args + commands);
        QSignalSpy finished(&p, &QProcess::finished);
        EXPECT_TRUE(PumpUntil([&] { return finished.count() > 0; }, BoundTime)) << "rigctl did not finish";
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromLocal8Bit(p.readAll());
    }
    const QString rigctl = QStandardPaths::findExecutable(QStringLiteral("rigctl"));
};

TEST_F(RigctlClientTest, HamlibClientGetsAndSetsFrequencyModeAndPtt)
{
    if (rigctl.isEmpty())
        GTEST_SKIP() << "rigctl (libhamlib-utils) is not installed";
    int code = -1;
    EXPECT_EQ(Rigctl({QStringLiteral("f")}, &code).trimmed(), QStringLiteral("14074000"));
    EXPECT_EQ(code, 0);

    Rigctl({QStringLiteral("F"), QStringLiteral("7050000")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.Freq, 7050000);
    EXPECT_EQ(Rigctl({QStringLiteral("f")}).trimmed(), QStringLiteral("7050000"));

    Rigctl({QStringLiteral("M"), QStringLiteral("CW"), QStringLiteral("0")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.CurrentMode, "CW");
    EXPECT_TRUE(Rigctl({QStringLiteral("m")}).startsWith(QStringLiteral("CW\n")));

    Rigctl({QStringLiteral("T"), QStringLiteral("1")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(rig.PttOn);
    EXPECT_EQ(Rigctl({QStringLiteral("t")}).trimmed(), QStringLiteral("1"));
    Rigctl({QStringLiteral("T"), QStringLiteral("0")});
    EXPECT_FALSE(rig.PttOn);
    EXPECT_EQ(Rigctl({QStringLiteral("l"), QStringLiteral("STRENGTH")}).trimmed(), QStringLiteral("-12"));
    EXPECT_EQ(rig.Sets, (std::vector<std::string>{"F 7050000", "M CW", "T 1", "T 0"}));
}

}   // namespace
