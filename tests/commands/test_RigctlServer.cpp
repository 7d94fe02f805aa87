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

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Bound = 20000;   // only a hung test reaches it
// The same bound as a chrono type for PumpUntil; Qt's own waits take the plain int.
constexpr std::chrono::milliseconds BoundTime{Bound};

// A rig whose frequency set runs a hook first: the port's write that runs
// the event loop while it waits for room.
class THookedRig : public TFakeRig {
public:
    // Runs inside the server's handling of a request. A test whose hook captures locals by
    // reference has to clear it before later sets.
    std::function<void()> BeforeSet;
    // The hook comes first and the set is carried out regardless, so the new frequency is in the
    // rig even if the hook has dropped the client that asked for it.
    int SetFrequency(TRigctlVfo vfo, long long hz) override
    {
        if (BeforeSet)
            BeforeSet();
        return TFakeRig::SetFrequency(vfo, hz);
    }
};

// Server, fake rig and client sockets share the test's thread. Nothing is accepted, read or
// answered unless the event loop runs, hence the pumping helpers below.
class RigctlServerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // Timings are given at construction, so a test that needs others calls this again, which
    // replaces the server made in SetUp. Port 0 lets the system choose a free port, so sockets
    // must be connected after the last Start.
    void Start(TRigctlTimings timings = {})
    {
        server = std::make_unique<TRigctlServer>(rig, nullptr, timings);
        server->SetLog([this](const QString& t) { log << t; });
        ASSERT_TRUE(server->Listen(QHostAddress::LocalHost, 0)) << server->ErrorString().toStdString();
    }

    std::unique_ptr<QTcpSocket> Connect()
    {
        // A connected socket only means that the system has completed the connection. The server
        // counts the client later, when its event loop runs, so tests that depend on the count use
        // WaitClients as well.
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, server->Port());
        EXPECT_TRUE(s->waitForConnected(Bound));
        return s;
    }

    // Reads until the reply has as many lines as expected (or the peer closes).
    QByteArray Ask(QTcpSocket& s, const QByteArray& request, int lines)
    {
        s.write(request);
        QByteArray got;
        // A reply may come in pieces, so each pass adds what has arrived and counts the line ends
        // so far. If the bound runs out, the partial text is returned and the caller's comparison
        // fails with it.
        PumpUntil([&] { return (got += s.readAll()).count('\n') >= lines; }, BoundTime);
        return got;
    }

    bool WaitClients(int n)
    {
        return PumpUntil([&] { return server->ClientCount() == n; }, BoundTime);
    }

    bool Logged(const QString& part)
    {
        for (const QString& l : log)
            if (l.contains(part))
                return true;
        return false;
    }

    // Declared before the server, which refers to it, so that it is destroyed after it.
    THookedRig rig;
    std::unique_ptr<TRigctlServer> server;
    QStringList log;
};

TEST_F(RigctlServerTest, AnswersRequestsAndSetsOverTcp)
{
    auto s = Connect();
    EXPECT_EQ(Ask(*s, "f\n", 1), "14074000\n");
    // Four lines: the verdict, the frequency, then mode and passband, as "m" answers with two.
    EXPECT_EQ(Ask(*s, "F 7074000\nfm\n", 4), "RPRT 0\n7074000\nUSB\n2400\n");
    EXPECT_EQ(rig.Sets, std::vector<std::string>{"F 7074000"});
    // The log shows each request beside its reply.
    EXPECT_TRUE(log.contains(QStringLiteral("rigctld: < F 7074000  > RPRT 0"))) << log.join('|').toStdString();
}

TEST_F(RigctlServerTest, ClientClosingMidLineLeavesTheServerServing)
{
    {
        auto s = Connect();
        ASSERT_TRUE(WaitClients(1));
        // Without its line end this is not a request, though "F 70500" would parse as one. The
        // close that follows must not count as the end of the line.
        s->write("F 70500");
        // Makes sure the bytes have left before the socket closes, so the server does get the half
        // line.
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
    // One byte over the limit and no line end: the server has to act on the length alone.
    bad->write(QByteArray(int(TRigctlSession::MaxLine) + 1, 'F'));
    // The write above only fills a buffer and no events have run since, so the spy cannot miss the
    // close.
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
    // The connection itself succeeds even with the server full, because the system completes it
    // first. Being turned away therefore shows as a disconnect, not as a failed connect.
    auto extra = Connect();
    QSignalSpy closed(extra.get(), &QTcpSocket::disconnected);
    EXPECT_TRUE(PumpUntil([&] { return closed.count() > 0; }, BoundTime));
    EXPECT_EQ(server->ClientCount(), TRigctlServer::MaxClients);
    // The ones already in are still served.
    EXPECT_EQ(Ask(*clients.back(), "v\n", 1), "VFOA\n");
    clients.pop_back();
    // The freed place must be seen by the server before the next client comes, or that one would
    // be turned away too.
    ASSERT_TRUE(WaitClients(TRigctlServer::MaxClients - 1));
    auto again = Connect();
    EXPECT_EQ(Ask(*again, "f\n", 1), "14074000\n");
}

TEST_F(RigctlServerTest, GarbageGetsAnErrorAndTheClientStays)
{
    auto s = Connect();
    // The length is given because the text begins with a NUL; without it the array would be empty
    // and nothing would be sent.
    EXPECT_EQ(Ask(*s, QByteArray("\x00\x01\xfe\n", 4), 1), "RPRT -1\n");
    EXPECT_EQ(Ask(*s, "f\n", 1), "14074000\n");
}

// Clients that send a line and go at once, in every order of their line, its
// reply and their close; sets are answered late, after many clients are gone.
TEST_F(RigctlServerTest, TwoHundredShortLivedClientsLeaveTheServerServing)
{
    rig.Deferred = true;
    enum class TWay { CloseAtOnce, AbortAtOnce, CloseBeforeSending, HalfLine, QuitLine, ReadThenClose };
    const TWay ways[] = {TWay::CloseAtOnce, TWay::AbortAtOnce, TWay::CloseBeforeSending,
                         TWay::HalfLine,    TWay::QuitLine,    TWay::ReadThenClose};
    const QByteArray lines[] = {"F 7000000\n", "f\n", "\\dump_state\n", "F 7000000\nf\nT 1\n"};
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < 200; ++i) {
        const TWay way = ways[i % std::size(ways)];
        const QByteArray& line = lines[(i / std::size(ways)) % std::size(lines)];
        auto s = Connect();
        switch (way) {
        case TWay::CloseAtOnce:
            s->write(line);
            // Closes only after the pending bytes are written, whereas abort() below drops what is
            // unsent, which is why that case flushes first.
            s->disconnectFromHost();
            break;
        case TWay::AbortAtOnce:
            s->write(line);
            s->flush();
            s->abort();
            break;
        case TWay::CloseBeforeSending: s->disconnectFromHost(); break;
        case TWay::HalfLine:
            // Half of each of these texts ends before its first line end, for example "F 700" of
            // the first, so the server is left with an unfinished line.
            s->write(line.left(line.size() / 2));
            s->flush();
            s->close();
            break;
        case TWay::QuitLine:
            // The client does not close here; the server has to, once it reaches the "q". Behind a
            // set that waits for its verdict, that is only after the verdict.
            s->write(line + "q\n");
            s->flush();
            break;
        case TWay::ReadThenClose:
            s->write("f\n");
            // Waiting for a reply makes sure that the session is already being served when the
            // last line and the close arrive together.
            PumpUntil([&] { return s->canReadLine(); }, BoundTime);
            s->write(line);
            s->flush();
            s->close();
            break;
        }
        // Kept so that destroying the socket does not add a close of its own to the way being
        // tested.
        open.push_back(std::move(s));
        // Verdicts for sessions that are waiting, gone or never began to wait.
        if (i % 3 == 0)
            rig.Decide(rig.LastTicket(), RigctlError::Ok);
        // Events run only now and then, so the server often finds a client's connection, line and
        // close all at once.
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    // LastTicket is read again on each pass: a verdict can release a held "T 1", which takes a new
    // ticket that must be decided too. Tickets already decided above get a second verdict, which
    // must do no harm.
    for (long t = 1; t <= rig.LastTicket(); ++t)
        rig.Decide(t, RigctlError::Rejected);
    open.clear();
    ASSERT_TRUE(WaitClients(0));
    rig.Deferred = false;
    auto next = Connect();
    EXPECT_EQ(Ask(*next, "v\n", 1), "VFOA\n");
}

// The client goes while its set is inside the rig, which runs the event loop
// (as a port waiting for room does) and lets deleted objects go; the handler
// finds its client gone and touches nothing of it.
TEST_F(RigctlServerTest, ClientDroppedWhileItsSetRunsTheEventLoop)
{
    auto s = Connect();
    ASSERT_TRUE(WaitClients(1));
    int sets = 0;
    rig.BeforeSet = [&] {
        ++sets;
        // Drops the client while its own request is still on the call stack.
        server->Close();
        QCoreApplication::processEvents();
        // processEvents does not delete objects handed to deleteLater further out, so the deletion
        // is forced here. Otherwise the client's objects would still exist when the handler
        // returns, and a use after deletion would go unnoticed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    s->write("F 7000000\nF 7100000\nf\n");
    ASSERT_TRUE(PumpUntil([&] { return sets > 0; }, BoundTime));
    EXPECT_TRUE(PumpUntil([&] { return s->state() == QAbstractSocket::UnconnectedState; }, BoundTime));
    // The second "F" was already received together with the first, so only the handler's own check
    // keeps it from the rig.
    EXPECT_EQ(sets, 1) << "the rest of the gone client's input was still served";
    // The hook refers to a local and would close the server again on the next set.
    rig.BeforeSet = nullptr;
    // Close also ended the listening. The new port may differ, which Connect allows for by asking
    // the server.
    ASSERT_TRUE(server->Listen(QHostAddress::LocalHost, 0));
    auto next = Connect();
    // The first set was carried out after the hook returned; 7100000 would mean the second one was
    // served as well.
    EXPECT_EQ(Ask(*next, "f\n", 1), "7000000\n");
}

TEST_F(RigctlServerTest, SetIsAnsweredWhenTheRadioDecides)
{
    rig.Deferred = true;
    auto s = Connect();
    s->write("F 7000000\nf\n");
    ASSERT_TRUE(PumpUntil([&] { return rig.Sets.size() == 1; }, BoundTime));
    // Gives a reply sent too early the chance to arrive, so that the check below means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(s->bytesAvailable(), 0) << "answered before the verdict";
    rig.Decide(rig.LastTicket(), RigctlError::Rejected);
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] { return (got += s->readAll()).count('\n') >= 2; }, BoundTime));
    // The held "f" follows the verdict. It reads 7000000 despite the refusal because the fake
    // takes the value when the set is made.
    EXPECT_EQ(got, "RPRT -9\n7000000\n");
}

TEST_F(RigctlServerTest, SilentClientIsClosedAfterTheIdleTime)
{
    TRigctlTimings t;
    t.IdleMs = 50;
    // Replaces the server from SetUp, so the client must connect after this.
    Start(t);
    auto s = Connect();
    QSignalSpy closed(s.get(), &QTcpSocket::disconnected);
    EXPECT_TRUE(PumpUntil([&] { return closed.count() > 0; }, BoundTime));
    EXPECT_TRUE(WaitClients(0));
    EXPECT_TRUE(Logged(QStringLiteral("closed: silent"))) << log.join('|').toStdString();
}

// With every place taken, the client silent longest makes room; the others stay.
TEST_F(RigctlServerTest, NewClientReplacesTheOneSilentLongest)
{
    TRigctlTimings t;
    // With 0 any silence is long enough to lose the place; with the default timings a newcomer is
    // turned away, as in the test of the seventeenth client.
    t.ReplaceIdleMs = 0;
    Start(t);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < TRigctlServer::MaxClients; ++i)
        clients.push_back(Connect());
    ASSERT_TRUE(WaitClients(TRigctlServer::MaxClients));
    // Each of these clients has spoken since clients[0] last did anything, which leaves that one
    // as the one silent longest.
    for (int i = 1; i < TRigctlServer::MaxClients; ++i)
        ASSERT_EQ(Ask(*clients[i], "v\n", 1), "VFOA\n");
    QSignalSpy firstClosed(clients[0].get(), &QTcpSocket::disconnected);
    auto extra = Connect();
    EXPECT_EQ(Ask(*extra, "f\n", 1), "14074000\n");
    EXPECT_TRUE(PumpUntil([&] { return firstClosed.count() > 0; }, BoundTime));
    EXPECT_EQ(server->ClientCount(), TRigctlServer::MaxClients);
    for (int i = 1; i < TRigctlServer::MaxClients; ++i)
        EXPECT_EQ(clients[i]->state(), QAbstractSocket::ConnectedState) << i;
}

// A client that sends and never reads: its replies pile up to the cap, then it goes.
TEST_F(RigctlServerTest, ClientThatDoesNotReadIsClosedAtTheCap)
{
    TRigctlTimings t;
    t.MaxUnreadBytes = 64 * 1024;
    Start(t);
    // A plain socket, because QTcpSocket would read the replies into its own buffer whenever the
    // event loop runs, and nothing would pile up at the server.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // A small receive buffer makes the system stop taking replies early, so they collect in the
    // server instead. It is set before connecting, as the window is agreed on then.
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(server->Port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    ASSERT_TRUE(WaitClients(1));
    std::string request;
    // 64 requests of 12 bytes make 768 bytes to send, and each one brings a whole state dump in
    // return, so the cap is reached after few rounds.
    for (int i = 0; i < 64; ++i)
        request += "\\dump_state\n";
    bool refused = false;
    const bool closed = PumpUntil(
        [&] {
            if (Logged(QStringLiteral("does not read its replies")))
                return true;
            // The socket does not block, since a blocked send would stop the very thread that
            // serves it. MSG_NOSIGNAL turns a write to a closed connection into an error; the
            // SIGPIPE would end the test program.
            const ssize_t n = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            refused = refused || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            return false;
        },
        BoundTime);
    ::close(fd);
    EXPECT_TRUE(closed) << log.join('|').toStdString();
    EXPECT_TRUE(WaitClients(0));
    auto other = Connect();
    EXPECT_EQ(Ask(*other, "f\n", 1), "14074000\n");
}

// Hamlib's network client, run while this thread's event loop serves it.
class RigctlClientTest : public RigctlServerTest {
protected:
    // Runs one rigctl process per call, each a new client of the server. Only start() is used,
    // since a blocking wait for the process would stop the event loop that has to answer it.
    QString Rigctl(const QStringList& commands, int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Model 2 is Hamlib's network client, and -r names the server it talks to.
        QStringList args = {QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"),
                            QStringLiteral("127.0.0.1:%1").arg(server->Port())};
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
    // Starts at -1 so that the check for 0 cannot pass by a value that was never written.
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
    // Only the beginning is compared, because the passband follows on the next line.
    EXPECT_TRUE(Rigctl({QStringLiteral("m")}).startsWith(QStringLiteral("CW\n")));

    Rigctl({QStringLiteral("T"), QStringLiteral("1")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(rig.PttOn);
    EXPECT_EQ(Rigctl({QStringLiteral("t")}).trimmed(), QStringLiteral("1"));
    Rigctl({QStringLiteral("T"), QStringLiteral("0")});
    EXPECT_FALSE(rig.PttOn);
    EXPECT_EQ(Rigctl({QStringLiteral("l"), QStringLiteral("STRENGTH")}).trimmed(), QStringLiteral("-12"));
    // The full list also shows that what the client asks on connecting causes no sets. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(rig.Sets, (std::vector<std::string>{"F 7050000", "M CW 0", "T 1", "T 0"}));
}

}   // namespace
