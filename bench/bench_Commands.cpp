// Replies dispatched and commands built per second, against what a 115 200
// bit/s line can carry (10 bits a character: 11 520 characters a second).
// "x_line" is how many times the line's own rate of such replies that is.
#include "Dial.h"
#include "PartEvents.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "RegistryPartAccess.h"
#include "RigLink.h"
#include "ikButton.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kLineCharsPerSecond = 115200.0 / 10.0;

// A panel as a user has it: the window shown, a visible dial, a visible
// meter and six mode buttons in one group, the program's own rig link on a
// port that is always open and counts what it is given.
struct TPanel : TCommandPort, TLinkPort, TEditModeView {
    TMainState state;
    QTemporaryDir home;
    QWidget window;
    std::unique_ptr<TPartRegistry> registry;
    std::unique_ptr<TRegistryPartAccess> parts;
    std::unique_ptr<TRigLink> link;
    std::unique_ptr<TPartKindControls> kinds;
    long long sentBytes = 0;

    bool PortOpen() override { return true; }
    bool SendString(const QString& t) override
    {
        sentBytes += t.size();
        return true;
    }
    bool OpenPort() override { return true; }
    void ClosePort() override {}
    bool EditModeActive() const override { return false; }

    TPanel()
    {
        registry = std::make_unique<TPartRegistry>(&window);
        parts = std::make_unique<TRegistryPartAccess>(*registry);
        link = std::make_unique<TRigLink>(state, *parts, home.path());
        link->SetPortStandIn(this, this);
        kinds = std::make_unique<TPartKindControls>(&window, *registry, state, *link, *this);
        registry->CreateAllParts();
        // The parts' clicks reach the engine as in the program.
        ConnectPartEventsToEngine(*registry, link->Engine(), link.get());
        state.SendTable = QStringList{"MODE=MD,1[201],;", "IFQ=IF,,;", "FREQ=FA,11[100],;"};
        state.ReceiveTable =
            QStringList{"IF=2,3[300d]", "SM=1,4[320d]", "MD=1[240;241;242;243;244;245]", "FA=11[100d]"};
        window.resize(800, 274);
        registry->Dial(100)->setGeometry(10, 10, 300, 60);
        registry->Dial(100)->show();
        registry->Meter(320)->setGeometry(10, 80, 200, 20);
        registry->Meter(320)->show();
        for (int n = 240; n <= 245; ++n) {
            TikButton* b = registry->Button(n);
            b->SetGroupIndex(1);
            b->SetAlternative(true);
            b->SetOn_cmd("MODE");
            b->show();
        }
        window.show();
        QApplication::processEvents();
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<TPanel> g_panel;
TPanel& Panel()
{
    if (!g_panel)
        g_panel = std::make_unique<TPanel>();
    return *g_panel;
}

void Report(benchmark::State& st, double charsPerOp)
{
    st.counters["ops"] = benchmark::Counter(double(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["x_line"] =
        benchmark::Counter(double(st.iterations()) * charsPerOp / kLineCharsPerSecond, benchmark::Counter::kIsRate);
}

void BM_DispatchFrequencyIntoVisibleDial(benchmark::State& st)
{
    TPanel& p = Panel();
    const QString replies[2] = {QStringLiteral("FA00014074000"), QStringLiteral("FA00014074010")};
    int i = 0;
    for (auto _ : st) {
        p.link->Engine().DispatchReply(replies[i ^= 1]);
    }
    // Repaints are coalesced: a burst of replies is painted once.
    QApplication::processEvents();
    Report(st, 14);   // "FA" + 11 digits + ";"
}
BENCHMARK(BM_DispatchFrequencyIntoVisibleDial);

void BM_DispatchMeterLevel(benchmark::State& st)
{
    TPanel& p = Panel();
    const QString replies[2] = {QStringLiteral("SM00005"), QStringLiteral("SM00012")};
    int i = 0;
    for (auto _ : st) {
        p.link->Engine().DispatchReply(replies[i ^= 1]);
    }
    QApplication::processEvents();
    Report(st, 8);
}
BENCHMARK(BM_DispatchMeterLevel);

void BM_DispatchModeSelectorOverSixButtons(benchmark::State& st)
{
    TPanel& p = Panel();
    const QString replies[2] = {QStringLiteral("MD1"), QStringLiteral("MD4")};
    int i = 0;
    for (auto _ : st) {
        p.link->Engine().DispatchReply(replies[i ^= 1]);
    }
    QApplication::processEvents();
    if (p.sentBytes != 0)
        st.SkipWithError("a reply's push sent a command");
    Report(st, 4);
}
BENCHMARK(BM_DispatchModeSelectorOverSixButtons);

void BM_ExecuteFrequencyCommand(benchmark::State& st)
{
    TPanel& p = Panel();
    for (auto _ : st)
        benchmark::DoNotOptimize(p.link->Engine().ExecuteCommandText(QStringLiteral("FREQ")));
    Report(st, 14);   // what goes out: "FA" + 11 digits + ";"
}
BENCHMARK(BM_ExecuteFrequencyCommand);

}   // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_panel.reset();
    return 0;
}
