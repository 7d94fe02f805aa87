// The demo panel's link on a local pseudo-terminal and on the same kind of
// terminal served by ser2net over the loopback, raw and RFC 2217, in one
// run: command round trips per second, and the time from a wheel notch on
// dial 100 to its command arriving at the terminal. The rig is the bench
// itself on the terminal's master, answering "ID;" at once, so the figures
// are the program's and the path's. Slowness is a figure, not a failure: the
// exit code is not 0 only when the set-up did not work. The notches are
// measured twice: on a quiet link, and with a poll cycle before each.
#include "DemoStart.h"
#include "Dial.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "PtyPair.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "SerialSettings.h"
#include "test_NetSer2net.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The rig on the master: "ID;" and "FA;" are answered, and the arrival of
// every dial command (FA and digits) is counted with its time.
class TBenchRig {
public:
    explicit TBenchRig(TPtyPair& pty) : m_pty(pty), m_thread([this] { Run(); }) {}
    ~TBenchRig()
    {
        m_stop = true;
        m_thread.join();
    }
    int DialCommands() const { return m_dialCommands.load(); }
    Clock::time_point LastDialCommand() const { return Clock::time_point(Clock::duration(m_lastDial.load())); }

private:
    void Run()
    {
        std::string line;
        char buf[512];
        while (!m_stop) {
            pollfd p{m_pty.Master(), POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(m_pty.Master(), buf, sizeof buf);
            if (n <= 0)
                continue;
            const auto now = Clock::now();
            for (ssize_t i = 0; i < n; ++i) {
                if (buf[i] != ';') {
                    line += buf[i];
                    continue;
                }
                if (line == "ID") {
                    [[maybe_unused]] ssize_t w = ::write(m_pty.Master(), "ID0570;", 7);
                } else if (line == "FA") {
                    // The dial's place to start from.
                    [[maybe_unused]] ssize_t w = ::write(m_pty.Master(), "FA00014195000;", 14);
                } else if (line.size() > 2 && line.compare(0, 2, "FA") == 0) {
                    m_lastDial = now.time_since_epoch().count();
                    ++m_dialCommands;
                }
                line.clear();
            }
        }
    }

    TPtyPair& m_pty;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_dialCommands{0};
    std::atomic<Clock::rep> m_lastDial{0};
    std::thread m_thread;
};

template <typename F>
bool PumpFor(F cond, int boundMs)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct TFigures {
    double CommandsPerSecond = 0;
    double LatencyMedianMs = 0;
    double LatencyP95Ms = 0;
    double LatencyMaxMs = 0;
    // The same notches, each one after a poll cycle has gone out.
    double PolledMedianMs = 0;
    double PolledP95Ms = 0;
};

double Percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

std::optional<TFigures> Measure(const QString& home, const QString& port, const TBenchRig& rig, int commands,
                                int notches)
{
    TSerialSettings serial;
    serial.Port = port;
    serial.BaudRate = 115200;
    serial.FlowControl = QStringLiteral("NONE");
    WriteSerialSettings(ChooseSerialSettingsFile(home), serial);

    TRigmoMainForm window(home);
    int replies = 0;
    QObject::connect(&window.Link(), &TRigLink::Replied, [&](const QString&) { ++replies; });
    window.show();
    if (!PumpFor([&] { return window.Link().Connected(); }, 30000)) {
        std::fprintf(stderr, "bench_netlink: %s did not connect\n", qPrintable(port));
        return std::nullopt;
    }
    // Only the bench's traffic from here on.
    window.Link().SendDisableAction();
    window.Link().SetTimeOutTimer(false);
    auto* dial = qobject_cast<TDial*>(window.Parts().Dial(100));
    if (!dial || !PumpFor([&] { return dial->Frequency() == 14195000; }, 10000)) {
        std::fprintf(stderr, "bench_netlink: dial 100 did not get the rig's frequency on %s\n", qPrintable(port));
        return std::nullopt;
    }
    PumpFor([] { return false; }, 300);

    TFigures f;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < commands; ++i) {
        const int before = replies;
        window.Link().SendString(QStringLiteral("ID;"));
        if (!PumpFor([&] { return replies > before; }, 5000)) {
            std::fprintf(stderr, "bench_netlink: no answer on %s\n", qPrintable(port));
            return std::nullopt;
        }
    }
    f.CommandsPerSecond = commands / (static_cast<double>(t.nsecsElapsed()) / 1e9);

    QWidget* digit = dial->DigitLabel(4);
    const QPoint local = digit->rect().center();
    // The pointer comes to rest over the digit.
    QTest::mouseMove(digit, local);
    const QPointF at(local);
    QEnterEvent enter(at, at, QPointF(digit->mapToGlobal(local)));
    QApplication::sendEvent(digit, &enter);
    if (QApplication::widgetAt(digit->mapToGlobal(local)) != digit)
        std::fprintf(stderr, "bench_netlink: the digit is not under the pointer (%s)\n",
                     QApplication::widgetAt(digit->mapToGlobal(local))
                         ? QApplication::widgetAt(digit->mapToGlobal(local))->metaObject()->className()
                         : "nothing");
    std::vector<double> ms;
    std::vector<double> polled;
    TLink& link = window.Link().Link();
    for (int i = 0; i < 2 * notches; ++i) {
        const bool polling = i >= notches;
        if (i == notches) {
            // Polls every few milliseconds from here on: a notch comes while
            // a cycle's commands and answers are on the line.
            window.State().Period = 5;
            window.Link().SendEnableAction();
        }
        if (polling) {
            const long long cycles = link.PeriodicCycles();
            if (!PumpFor([&] { return link.PeriodicCycles() > cycles; }, 5000)) {
                std::fprintf(stderr, "bench_netlink: no poll cycle on %s\n", qPrintable(port));
                return std::nullopt;
            }
        }
        const int before = rig.DialCommands();
        // Up and down in turn, so the dial stays in its band.
        QWheelEvent e(QPointF(local), QPointF(digit->mapToGlobal(local)), QPoint(), QPoint(0, i % 2 ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        const auto t0 = Clock::now();
        QApplication::sendEvent(digit, &e);
        if (!PumpFor([&] { return rig.DialCommands() > before; }, 5000)) {
            std::fprintf(stderr, "bench_netlink: a notch sent nothing on %s\n", qPrintable(port));
            return std::nullopt;
        }
        (polling ? polled : ms)
            .push_back(std::chrono::duration<double, std::milli>(rig.LastDialCommand() - t0).count());
    }
    f.PolledMedianMs = Percentile(polled, 0.5);
    f.PolledP95Ms = Percentile(polled, 0.95);
    f.LatencyMedianMs = Percentile(ms, 0.5);
    f.LatencyP95Ms = Percentile(ms, 0.95);
    f.LatencyMaxMs = *std::max_element(ms.begin(), ms.end());
    window.close();
    return f;
}

}   // namespace

int main(int argc, char** argv)
{
    int commands = 2000;
    int notches = 300;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--commands") && i + 1 < argc)
            commands = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--notches") && i + 1 < argc)
            notches = std::max(1, std::atoi(argv[++i]));
        else {
            std::fputs("usage: bench_netlink [--commands N] [--notches N]\n", stderr);
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (TSer2net::Program().isEmpty()) {
        std::fputs("bench_netlink: ser2net is not installed (scripts/setup.sh installs it)\n", stderr);
        return 1;
    }
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    TDemoRig::CopyMissingSamples(QStringLiteral(":/demo"), home);
    WriteSettingInt(home + QStringLiteral("/rigmo.ini"), QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
    QDir::setCurrent(home);

    struct TPath {
        const char* Name;
        std::optional<TSer2net::TKind> Kind;
        bool CharDelay;
    };
    const TPath paths[] = {{"local pty", std::nullopt, false},
                           {"ser2net tcp://", TSer2net::TKind::Raw, true},
                           {"ser2net rfc2217://", TSer2net::TKind::Rfc2217, true},
                           {"  chardelay off", TSer2net::TKind::Rfc2217, false}};
    std::printf("%d command round trips (ID; -> ID0570;) and %d wheel notches on dial 100, 115200 bit/s\n", commands,
                notches);
    std::printf("%-22s %12s %14s %11s %11s %15s %11s\n", "path", "commands/s", "notch median", "notch p95", "notch max",
                "polled median", "polled p95");
    for (const TPath& path : paths) {
        TPtyPair pty;
        TBenchRig rig(pty);
        QString port = QString::fromStdString(pty.SlavePath());
        std::unique_ptr<TSer2net> server;
        if (path.Kind) {
            server = std::make_unique<TSer2net>(dir.path(), port, *path.Kind);
            server->SetCharDelay(path.CharDelay);
            QString error;
            if (!server->Start(&error)) {
                std::fprintf(stderr, "bench_netlink: %s\n", qPrintable(error));
                return 1;
            }
            port = server->PortName();
        }
        const std::optional<TFigures> f = Measure(home, port, rig, commands, notches);
        if (!f)
            return 1;
        std::printf("%-22s %12.0f %11.3f ms %8.3f ms %8.3f ms %12.3f ms %8.3f ms\n", path.Name, f->CommandsPerSecond,
                    f->LatencyMedianMs, f->LatencyP95Ms, f->LatencyMaxMs, f->PolledMedianMs, f->PolledP95Ms);
        std::fflush(stdout);
    }
    return 0;
}
