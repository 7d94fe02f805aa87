// "f" queries per second from one client over loopback: Rigmo's server beside
// Hamlib's own rigctld with its dummy rig (model 1), when that is installed.
#include "PumpUntil.h"
#include "RigctlServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

// A rig that answers from constants, so a query's time goes to the server and the loopback socket
// and not to a device. The "f" loop asks for nothing but the frequency; the other overrides are
// there because the interface needs them.
class TBenchRig : public TRigctlRig {
public:
    std::optional<long long> Frequency(TRigctlVfo) override { return 14074000; }
    int SetFrequency(TRigctlVfo, long long) override { return 0; }
    bool HasVfoB() override { return false; }
    std::pair<long long, long long> FrequencyRange() override { return {30000, 470000000}; }
    std::optional<std::string> Mode() override { return std::string("USB"); }
    std::vector<std::string> Modes() override { return {"USB"}; }
    int SetMode(const std::string&, long) override { return 0; }
    std::optional<long> Passband() override { return std::nullopt; }
    std::optional<bool> Ptt() override { return false; }
    int SetPtt(bool) override { return 0; }
    std::optional<bool> Split() override { return std::nullopt; }
    int SetSplit(bool) override { return RigctlError::NotAvailable; }
    bool CanSwapVfos() override { return false; }
    int SwapVfos() override { return RigctlError::NotAvailable; }
    std::vector<std::string> Levels(bool settable) override
    {
        return settable ? std::vector<std::string>{} : std::vector<std::string>{"STRENGTH"};
    }
    std::optional<double> Level(const std::string& token) override
    {
        return token == "STRENGTH" ? std::optional(0.0) : std::nullopt;
    }
    int SetLevel(const std::string&, double) override { return RigctlError::NotAvailable; }
    std::optional<bool> Power() override { return std::nullopt; }
    int SetPower(bool) override { return RigctlError::NotAvailable; }
};

// The server has its own event loop, as on the panel's GUI thread, while the
// benchmark's client blocks on this one.
class TServerThread : public QThread {
public:
    // Written by run() before it releases ready, so it may be read only after ready has been
    // acquired.
    quint16 port = 0;
    QSemaphore ready;

protected:
    void run() override
    {
        // Made inside run() so that they belong to this thread and its event loop. The rig comes
        // first because the server refers to it and is destroyed before it.
        TBenchRig rig;
        TRigctlServer server(rig);
        // Port 0 lets the system pick a free port; the number is read back on the next line.
        server.Listen(QHostAddress::LocalHost, 0);
        port = server.Port();
        ready.release();
        exec();
    }
};

int ConnectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    // Without this, Nagle's algorithm may hold a two-byte query back until earlier data is
    // acknowledged, and the figure would be that delay.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// One query is outstanding at a time on a blocking socket, so each iteration is a full round trip.
// The connection is made before the timed loop and is not part of the figure.
void QueryLoop(benchmark::State& state, quint16 port)
{
    const int fd = ConnectTo(port);
    if (fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    char buf[256];
    for (auto _ : state) {
        if (::write(fd, "f\n", 2) != 2) {
            state.SkipWithError("write failed");
            break;
        }
        std::string reply;
        // TCP keeps no message borders, so a reply may come in pieces; it is complete once a
        // newline has arrived.
        while (reply.find('\n') == std::string::npos) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                state.SkipWithError("read failed");
                ::close(fd);
                return;
            }
            reply.append(buf, static_cast<size_t>(n));
        }
        benchmark::DoNotOptimize(reply);
    }
    state.counters["queries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ::close(fd);
}

void BM_RigmoServer(benchmark::State& state)
{
    TServerThread thread;
    thread.start();
    // Blocks until the server thread has stored its port.
    thread.ready.acquire();
    QueryLoop(state, thread.port);
    thread.quit();
    // A QThread must not be destroyed while it runs, so the end of its event loop is awaited here.
    thread.wait();
}
// Wall time, because this thread mostly sleeps in read() while the server works; its own processor
// time would leave that work out.
BENCHMARK(BM_RigmoServer)->UseRealTime();

void BM_HamlibRigctldDummy(benchmark::State& state)
{
    const QString rigctld = QStandardPaths::findExecutable(QStringLiteral("rigctld"));
    if (rigctld.isEmpty()) {
        state.SkipWithError("rigctld (libhamlib-utils) is not installed");
        return;
    }
    quint16 port = 0;
    {
        // The probe is closed at the end of this block, which frees the port before rigctld is
        // told to use it.
        QTcpServer probe;   // a free port for rigctld to take
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    QProcess p;
    p.start(rigctld, {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port)});
    if (!p.waitForStarted()) {
        state.SkipWithError("rigctld did not start");
        return;
    }
    // Until rigctld listens (a benchmark may wait).
    int fd = -1;
    // A started process is not yet listening, so connecting is retried for up to two seconds.
    PumpUntil(
        [&] {
            fd = ConnectTo(port);
            return fd >= 0;
        },
        std::chrono::seconds(2));
    // This connection only proved that rigctld listens; QueryLoop opens its own, and reports the
    // error if none could be made.
    if (fd >= 0)
        ::close(fd);
    QueryLoop(state, port);
    p.terminate();
    p.waitForFinished();
}
BENCHMARK(BM_HamlibRigctldDummy)->UseRealTime();

}   // namespace

int main(int argc, char** argv)
{
    // QProcess and the server thread's event loop need an application object, so it is made before
    // any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
