// A soak of the demo panel: the sample panel, rigsim on a pseudo-terminal
// and the main window on the offscreen platform, polling every 20 ms with
// the monitor log and the receive monitor on, for a set time. It prints the
// resident memory at the start and while it runs (growth is a leak), the
// processor time per poll cycle and how full the two monitors are. With
// --show-monitors the same run follows with both monitor windows shown, and
// the two are printed side by side with their ratio. Slowness is a figure,
// not a failure: the exit code is not 0 only when the set-up did not work
// (no rigsim, no replies).
#include "BasicProperty.h"
#include "CommandModule.h"
#include "DemoStart.h"
#include "MainForms.h"
#include "MyutyFiles.h"
#include "RigLink.h"
#include "RigmoApplication.h"
#include "RigmoMain.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Written to the settings as the poll period and printed with the results, so both stay in step.
constexpr int kPeriodMs = 20;
// Up to the first reply: rigsim's start, the settle wait and a time-out tick or two.
constexpr int kFirstReplyBoundMs = 30000;
// Filling both monitors to their trim point takes seconds at this rate.
constexpr int kFullBoundMs = 120000;

// The defaults are repeated in the usage text. An empty Home means a folder under a temporary
// directory that is removed at exit.
struct TOptions {
    int Seconds = 30;
    int WarmupSeconds = 5;
    int Samples = 10;
    bool ShowMonitors = false;
    QString Home;
};

void Usage(FILE* to)
{
    std::fputs("usage: bench_soak [--seconds N] [--warmup N] [--samples N] [--show-monitors] [--home DIR]\n"
               "  --seconds N      length of the measured run (default 30)\n"
               "  --warmup N       least time before the first figures, after both monitors are full (default 5)\n"
               "  --samples N      memory samples printed during the run (default 10)\n"
               "  --show-monitors  after the run, the same again with the monitor log and the basic\n"
               "                   settings dialog shown, so their lists paint; both are printed\n"
               "  --home DIR       the demo's home folder (default: a new temporary folder)\n",
               to);
}

// The whole text must be a number from 1 to 1000000: "30" passes, while "30s", "0" and an empty
// text do not. A value too big for long is returned by strtol as its limit and fails the upper
// bound. *out is left alone on failure.
bool ParsePositive(const char* text, int* out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v <= 0 || v > 1000000)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// 0 when parsed, else the exit code.
int ParseOptions(int argc, char** argv, TOptions* o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        // Points at the field a numeric option fills, or is null for any other argument, so the
        // three share one parse and one error message.
        int* number = a == "--seconds"   ? &o->Seconds
                      : a == "--warmup"  ? &o->WarmupSeconds
                      : a == "--samples" ? &o->Samples
                                         : nullptr;
        if (number) {
            // argv[++i] is reached only when a value follows, so the index cannot run past the
            // end.
            if (!hasValue || !ParsePositive(argv[++i], number)) {
                std::fprintf(stderr, "bench_soak: %s needs a positive whole number\n", a.c_str());
                return 1;
            }
        } else if (a == "--home" && hasValue) {
            o->Home = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--show-monitors") {
            o->ShowMonitors = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            // Negative tells main to stop with exit code 0, since asking for help is no error.
            return -1;
        } else {
            std::fprintf(stderr, "bench_soak: unknown option %s\n", a.c_str());
            Usage(stderr);
            return 1;
        }
    }
    return 0;
}

// VmRSS or VmHWM of this process, in KiB.
long StatusKiB(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole key match, not just the beginning of a longer one.
    const QByteArray want = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n')) {
        // From "VmRSS:   51200 kB" the text after the key is trimmed to "51200 kB", and the part
        // before the space gives 51200.
        if (line.startsWith(want))
            return line.mid(want.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// User and system time of all threads of this process; rigsim, being another process, is not in
// it. The total includes start-up and warm-up, so only differences between two calls are
// meaningful.
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

QString LoadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A snapshot. Cpu, Cycles and Replies are running totals, so a run's share is the difference of
// two snapshots, while the memory and line counts are momentary values.
struct TFigures {
    double At = 0;   // seconds since the start of the measured run
    long RssKiB = 0;
    double Cpu = 0;
    long long Cycles = 0;
    long long Replies = 0;
    int LogLines = 0;
    int ReceiveLines = 0;
};

// One measured run: from its first figures to its last.
struct TRun {
    const char* Name = "";
    TFigures Start;
    TFigures End;
    long PeakRss = 0;
    long long Cycles() const { return End.Cycles - Start.Cycles; }
    long long Replies() const { return End.Replies - Start.Replies; }
    double Cpu() const { return End.Cpu - Start.Cpu; }
    // 0.6 s of processor time over 1500 cycles gives 400 us. A run without cycles gives 0 rather
    // than a division by zero.
    double CpuPerCycleUs() const { return Cycles() ? Cpu() / Cycles() * 1e6 : 0.0; }
};

// Drives the soak from a 100 ms timer on the window's own event loop: wait for the first reply,
// warm up, measure with the monitors hidden, and with --show-monitors show them, let them settle
// and measure again. It keeps references to the window, the options and the reply counter, so all
// three must outlive it.
class TSoak {
public:
    TSoak(TRigmoMainForm& window, const TOptions& options, long long& replies)
        : m_window(window), m_options(options), m_replies(replies)
    {
        m_clock.start();
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }

    int ExitCode() const { return m_exitCode; }

private:
    TLogModel& Log() const { return m_window.Commands().LogForm().Model(); }
    TLogModel& ReceiveMonitor() const { return m_window.Forms().BasicPropertyForm->ReceiveMonitor(); }

    TFigures Take() const
    {
        TFigures f;
        // Needs m_measuring and m_startMs to be set already, which is why StartRun does that
        // before its first snapshot.
        f.At = m_measuring ? (m_clock.elapsed() - m_startMs) / 1000.0 : 0;
        f.RssKiB = StatusKiB("VmRSS");
        f.Cpu = CpuSeconds();
        f.Cycles = m_window.Link().Link().PeriodicCycles();
        f.Replies = m_replies;
        f.LogLines = Log().Count();
        f.ReceiveLines = ReceiveMonitor().Count();
        return f;
    }
    static void PrintSample(const TFigures& f)
    {
        std::printf("  t=%7.1f s  rss=%7ld KiB  cycles=%9lld  replies=%9lld  log=%5d  rx monitor=%5d\n", f.At, f.RssKiB,
                    f.Cycles, f.Replies, f.LogLines, f.ReceiveLines);
        std::fflush(stdout);
    }
    // Stopping the timer keeps a further tick from starting or reporting anything; quit() then
    // ends app.exec() in main, which picks up the exit code.
    void Fail(const char* why)
    {
        std::fprintf(stderr, "bench_soak: %s\n", why);
        m_exitCode = 2;
        m_timer.stop();
        QCoreApplication::quit();
    }

    // Both lists must be nearly at their cap before measuring: while they still fill, memory grows
    // by their lines and would look like a leak.
    bool Full() const
    {
        const auto full = [](int n) { return n >= 2900; };
        return full(Log().Count()) && full(ReceiveMonitor().Count());
    }

    void StartRun(const char* name, qint64 now)
    {
        m_measuring = true;
        m_samplesPrinted = 0;
        m_startMs = now;
        // A fresh record, so that no peak or end figure of the hidden run is carried into the
        // shown one.
        m_run = TRun();
        m_run.Name = name;
        m_run.Start = Take();
        m_run.PeakRss = m_run.Start.RssKiB;
        std::printf("%s run\n", name);
        PrintSample(m_run.Start);
    }

    void ShowMonitors()
    {
        m_window.Forms().LogForm->show();
        m_window.Forms().BasicPropertyForm->show();
    }

    // Before and between runs a tick only decides whether a run may start; during a run it
    // samples. Each tick handles one step and returns to the event loop, so the polling being
    // measured goes on.
    void Tick()
    {
        const qint64 now = m_clock.elapsed();
        if (!m_measuring) {
            if (m_replies == 0) {
                if (now > kFirstReplyBoundMs)
                    Fail("no reply from rigsim");
                return;
            }
            if (!m_firstReplyMs)
                m_firstReplyMs = now;
            // Set only after the hidden run, and tested before the warm-up rule, which is still
            // fulfilled then and would start a second "hidden" run.
            if (m_settleUntilMs) {
                if (now < *m_settleUntilMs)
                    return;
                StartRun("shown", now);
                return;
            }
            // The long long factor matters: the largest accepted warm-up, 1000000 s, is more
            // milliseconds than an int holds.
            const bool warm = now - *m_firstReplyMs >= m_options.WarmupSeconds * 1000LL;
            // The later of the warm-up time and full monitors decides, but waiting for the
            // monitors ends after 120 s. With the default 5 s, monitors full after 3 s mean a
            // start at 5 s, full after 40 s a start at 40 s. A warm-up longer than 120 s is still
            // waited out.
            if (!warm || (!Full() && now - *m_firstReplyMs < kFullBoundMs))
                return;
            if (!Full())
                std::printf("warm-up: the monitors did not fill in %d s\n", kFullBoundMs / 1000);
            std::printf("warm-up done after %.1f s (first reply after %.1f s)\n", now / 1000.0,
                        *m_firstReplyMs / 1000.0);
            StartRun("hidden", now);
            return;
        }
        const TFigures f = Take();
        // Taken on every tick, so the peak also catches rises between two printed samples.
        m_run.PeakRss = std::max(m_run.PeakRss, f.RssKiB);
        const qint64 elapsed = now - m_startMs;
        // 30 s and 10 samples give one every 3000 ms. The lower limit of 1 covers more samples
        // than milliseconds, where the division gives 0.
        const qint64 every = std::max<qint64>(1, m_options.Seconds * 1000LL / m_options.Samples);
        // Tested before the sample below, so the last line comes from EndRun: with the defaults,
        // nine samples at about 3 to 27 s and the tenth at the end.
        if (elapsed >= m_options.Seconds * 1000LL) {
            EndRun(f, now);
            return;
        }
        // At most one sample is printed per tick, so intervals shorter than 100 ms yield fewer
        // lines than asked for.
        if (elapsed >= (m_samplesPrinted + 1) * every) {
            ++m_samplesPrinted;
            PrintSample(f);
        }
    }

    void EndRun(const TFigures& end, qint64 now)
    {
        PrintSample(end);
        m_run.End = end;
        // Sends later ticks back to the waiting branch, where the settle time is counted.
        m_measuring = false;
        // Replies before the run do not count here: a rig that fell silent would give figures for
        // polling without answers.
        if (m_run.Replies() == 0) {
            Fail("rigsim stopped answering during the run");
            return;
        }
        m_runs.push_back(m_run);
        // The size test lets this happen once, after the hidden run; the timer keeps going, and
        // the second end falls through to the summary.
        if (m_options.ShowMonitors && m_runs.size() == 1) {
            // The windows' first layout and painting are not what is measured.
            ShowMonitors();
            m_settleUntilMs = now + 2000;
            return;
        }
        m_timer.stop();
        PrintSummary();
        QCoreApplication::quit();
    }

    void PrintSummary() const
    {
        // Prints one figure for every run side by side. The format goes straight to printf, so its
        // conversion must match the type the callable returns: %lld for long long, %ld for long,
        // %d for int.
        const auto row = [this](const char* label, const char* format, auto value) {
            std::printf("%-18s", label);
            for (const TRun& r : m_runs)
                std::printf(format, value(r));
            std::printf("\n");
        };
        std::printf("%-18s", "");
        for (const TRun& r : m_runs)
            std::printf("%14s", r.Name);
        std::printf("\n");
        row("measured s", "%14.1f", [](const TRun& r) { return r.End.At; });
        row("poll cycles", "%14lld", [](const TRun& r) { return r.Cycles(); });
        // End.At cannot be 0: a run ends only after its full length, which is at least one second.
        row("cycles per s", "%14.1f", [](const TRun& r) { return r.Cycles() / r.End.At; });
        row("replies per cycle", "%14.2f",
            [](const TRun& r) { return r.Cycles() ? double(r.Replies()) / r.Cycles() : 0.0; });
        row("cpu user+sys s", "%14.2f", [](const TRun& r) { return r.Cpu(); });
        // 0.6 s of processor time in a 30 s run is 2 %. Several busy threads can take it above
        // 100.
        row("cpu % of a core", "%14.1f", [](const TRun& r) { return 100.0 * r.Cpu() / r.End.At; });
        row("cpu per cycle us", "%14.1f", [](const TRun& r) { return r.CpuPerCycleUs(); });
        row("rss start KiB", "%14ld", [](const TRun& r) { return r.Start.RssKiB; });
        row("rss end KiB", "%14ld", [](const TRun& r) { return r.End.RssKiB; });
        row("rss peak KiB", "%14ld", [](const TRun& r) { return r.PeakRss; });
        row("monitor log", "%14d", [](const TRun& r) { return r.End.LogLines; });
        row("receive monitor", "%14d", [](const TRun& r) { return r.End.ReceiveLines; });
        // The ratio needs both runs, and a hidden cost above 0 to divide by.
        if (m_runs.size() == 2 && m_runs[0].CpuPerCycleUs() > 0)
            std::printf("shown / hidden    %14.2f (cpu per cycle)\n",
                        m_runs[1].CpuPerCycleUs() / m_runs[0].CpuPerCycleUs());
        // VmHWM also covers start-up and warm-up, so it can be higher than the peaks in the table,
        // which are sampled within the runs.
        std::printf("rss after the run %ld KiB, VmHWM %ld KiB (whole process life)\n", StatusKiB("VmRSS"),
                    StatusKiB("VmHWM"));
        std::printf("line caps         %d (log and receive monitor), period %d ms\n", TLogModel::MaxLines + 1,
                    kPeriodMs);
        std::printf("load average      %s\n", qPrintable(LoadAverage()));
        std::fflush(stdout);
    }

    TRigmoMainForm& m_window;
    const TOptions& m_options;
    // Refers to the counter in main that the Replied connection increments; this class only reads
    // it.
    long long& m_replies;
    QElapsedTimer m_clock;
    QTimer m_timer;
    // Empty until a tick has seen a reply, so it is exact only to the timer's interval.
    std::optional<qint64> m_firstReplyMs;
    std::optional<qint64> m_settleUntilMs;
    bool m_measuring = false;
    qint64 m_startMs = 0;
    TRun m_run;
    std::vector<TRun> m_runs;
    qint64 m_samplesPrinted = 0;
    int m_exitCode = 0;
};

}   // namespace

int main(int argc, char** argv)
{
    TOptions options;
    if (const int code = ParseOptions(argc, argv, &options))
        return code < 0 ? 0 : code;

    // Qt chooses its platform when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TRigmoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rigmo"));
    // The end of the soak is decided by TSoak alone, not by a window being closed.
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir temp;
    const QString home = options.Home.isEmpty() ? temp.path() + QStringLiteral("/demo") : options.Home;
    if (!QDir().mkpath(home) || !QDir::setCurrent(home)) {
        std::fprintf(stderr, "bench_soak: cannot use the folder %s\n", qPrintable(home));
        return 2;
    }
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString rigsim = TDemoRig::FindRigsim(appDir);
    if (rigsim.isEmpty()) {
        std::fprintf(stderr, "bench_soak: rigsim is neither beside %s nor on PATH\n", qPrintable(appDir));
        return 2;
    }
    // Declared before the window's block, so the simulated rig is still there when the window is
    // taken down.
    TDemoRig rig(home, TDemoRig::FindSampleFolder(appDir));
    QString error;
    if (!rig.Start(rigsim, &error)) {
        std::fprintf(stderr, "bench_soak: %s\n", qPrintable(error));
        return 2;
    }
    const QString ini = home + QStringLiteral("/rigmo.ini");
    // These settings must be in the file before the main window is made from the same folder;
    // MonitorOn() below checks that they took effect.
    WriteSettingInt(ini, QStringLiteral("SKED Send"), QStringLiteral("Period"), kPeriodMs);
    WriteSettingInt(ini, QStringLiteral("TRCV_DEBUG"), QStringLiteral("TRCV_DEBUG"), 1);
    // A free port: the well-known one may belong to a panel already running.
    WriteSettingInt(ini, QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);

    std::printf("bench_soak: %d s after warm-up, period %d ms, home %s, rigsim %s\n", options.Seconds, kPeriodMs,
                qPrintable(home), qPrintable(rigsim));
    std::printf("load average      %s (%d cores)\n", qPrintable(LoadAverage()), QThread::idealThreadCount());
    std::fflush(stdout);

    // Declared outside the block so that the result survives the window, which is destroyed at its
    // end.
    int code = 0;
    {
        TRigmoMainForm window(home);
        // Counted here, on the way from the framing to the reply rules.
        long long replies = 0;
        // Connected before the window is shown and the event loop runs, so that early replies are
        // counted too.
        QObject::connect(&window.Link(), &TRigLink::Replied, [&replies] { ++replies; });
        window.show();
        if (!window.Link().MonitorOn()) {
            std::fputs("bench_soak: the monitor did not come on from the settings\n", stderr);
            return 2;
        }
        TBasicPropertyForm& basic = *window.Forms().BasicPropertyForm;
        // Found by object name, so renaming the widget in the dialog makes the set-up fail here
        // with a message.
        auto* receiveMonitor = basic.findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
        if (!receiveMonitor || !basic.findChild<QAbstractItemView*>(QStringLiteral("ListBox1"))) {
            std::fputs("bench_soak: the receive monitor is not in the basic settings dialog\n", stderr);
            return 2;
        }
        // Without it the receive monitor might stay empty, and the warm-up would last until its
        // 120 s bound.
        receiveMonitor->setChecked(true);
        // Its timer starts now but first fires inside app.exec(). As the last object made in this
        // block it is destroyed first, before the window and the counter it refers to.
        TSoak soak(window, options, replies);
        app.exec();
        code = soak.ExitCode();
        window.close();
    }
    return code;
}
