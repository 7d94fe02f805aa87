// Throughput of the port component against a plain write() loop on the same
// kind of pseudo-terminal, and the time from SendString to readable bytes.
#include "CommX.h"
#include "PtyPair.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t kBytes = 1 << 20;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Bytes per second through the component: queued by SendString, written by
// the transmit thread, read on the master by another thread.
double ComponentRate()
{
    TPtyPair pty;
    TCommX comm(nullptr, nullptr, TSerialTimings::Quick());
    comm.SetDevicePath(pty.SlavePath());
    comm.SetFlowCtrl(cfcNone);
    comm.SetBitRate(115200);
    comm.Open();
    const QByteArray data(static_cast<int>(kBytes), 'x');
    const auto t0 = std::chrono::steady_clock::now();
    std::thread reader([&] { pty.ReadMaster(kBytes); });
    comm.SendString(data);
    reader.join();
    const auto t1 = std::chrono::steady_clock::now();
    comm.Close();
    return kBytes / Seconds(t1 - t0);
}

// The same bytes by write() on a raw, non-blocking slave descriptor.
double PlainRate()
{
    TPtyPair pty;
    const int fd = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    const std::string data(kBytes, 'x');
    const auto t0 = std::chrono::steady_clock::now();
    std::thread reader([&] { pty.ReadMaster(kBytes); });
    std::size_t off = 0;
    while (off < data.size()) {
        const ssize_t n = ::write(fd, data.data() + off, std::min<std::size_t>(2048, data.size() - off));
        if (n > 0) {
            off += static_cast<std::size_t>(n);
        } else {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        }
    }
    reader.join();
    const auto t1 = std::chrono::steady_clock::now();
    ::close(fd);
    return kBytes / Seconds(t1 - t0);
}

void BM_SendStringToReadable(benchmark::State& state)
{
    TPtyPair pty;
    TCommX comm(nullptr, nullptr, TSerialTimings::Quick());
    comm.SetDevicePath(pty.SlavePath());
    comm.SetFlowCtrl(cfcNone);
    // The component sends no faster than the line's rate: at this one a
    // command's line time is far below what is measured.
    comm.SetBitRate(4000000);
    comm.Open();
    const QByteArray command("FA00014250000;");
    for (auto _ : state) {
        comm.SendString(command);
        benchmark::DoNotOptimize(pty.ReadMaster(static_cast<std::size_t>(command.size())));
    }
    comm.Close();
}
BENCHMARK(BM_SendStringToReadable)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char** argv)
{
    double component = 0, plain = 0;
    for (int run = 0; run < 3; ++run) {
        component = std::max(component, ComponentRate());
        plain = std::max(plain, PlainRate());
    }
    std::printf("1 MB to a pty: TCommX %.1f MB/s, plain write() %.1f MB/s, ratio %.2f\n", component / 1e6, plain / 1e6,
                component / plain);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
