// A transceiver gone mad: a minute's worth of random bytes at the full line
// rate, and the minute's time-out ticks, under the whole panel with the
// monitor on. The load is counted (bytes and ticks), not timed: each tick's
// share of the noise comes as fast as the panel takes it. Memory stays bounded, the GUI thread
// keeps handling posted events while the bytes come, the monitor log keeps to
// its cap, the link stays up, and a clean reply afterwards reaches a dial.
#include "PanelOnPtyFixture.h"

#include "CommandModule.h"
#include "LogModel.h"

#include <QEventLoop>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <poll.h>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFloodSeconds = 60;
constexpr int kLineRate = 115200;   // bit/s
constexpr int kCharsPerSecond = kLineRate / 10;   // start, eight data bits, stop
constexpr long long kFloodBytes = 1LL * kFloodSeconds * kCharsPerSecond;
constexpr int kFloodTicks = kFloodSeconds * 1000 / 3000;   // the user's ticks in that minute
constexpr int kSamples = 10;   // spread over the flood by the bytes written
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed blocks in its quarantine (256 MB by default).
constexpr long long kRssGrowthBound = (64LL + 256LL) << 20;
#else
constexpr long long kRssGrowthBound = 64LL << 20;
#endif

long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Noise of three shapes: random bytes with a terminator now and then, runs
// longer than any reply without one, and reply heads the receive table knows
// followed by rubbish.
class TNoise {
public:
    explicit TNoise(unsigned seed) : m_random(seed) {}
    std::string Next()
    {
        std::string out;
        const int shape = Pick(0, 19);
        switch (shape < 9 ? 0 : shape == 9 ? 1 : 2) {
        case 0:
            for (int i = Pick(1, 200); i > 0; --i)
                out += Pick(0, 15) == 0 ? ';' : static_cast<char>(Pick(0, 255));
            break;
        case 1:
            for (int i = Pick(1001, 4000); i > 0; --i)
                out += NotTerminator();
            break;
        default: {
            static const char* const heads[] = {"FA", "FB", "SM0", "IF", "MD", "AG0", "RG", "PC", "SL", "SH"};
            out += heads[Pick(0, 9)];
            for (int i = Pick(0, 40); i > 0; --i)
                out += Pick(0, 1) ? static_cast<char>('0' + Pick(0, 9)) : NotTerminator();
            out += ';';
        }
        }
        return out;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    char NotTerminator()
    {
        char c;
        do
            c = static_cast<char>(Pick(0, 255));
        while (c == ';');
        return c;
    }
    std::mt19937 m_random;
};

struct TSample {
    long long Beats;   // the writer's posted calls handled so far
    long long Replies;   // replies dispatched so far
    long long Written;   // bytes of noise on the line so far
    long long Resident;
    int LogLines;
};

class PanelFloodTest : public PanelOnPtyFixture {};

TEST_F(PanelFloodTest, AMinuteOfNoiseAtTheLineRateLeavesThePanelWorking)
{
    keepReplies = false;
    StartPanel(/*monitor=*/true);
    ASSERT_TRUE(window->Link().MonitorOn());
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000)) << Dial(100)->Frequency();

    // The writer owns the master for the flood: it writes each tick's share
    // of the noise as fast as the line takes it, reads off whatever the panel sends, posts a call
    // to the GUI thread every round and asks it for a sample at even steps of
    // the bytes; it stops once both the minute's bytes and its ticks are done.
    std::atomic<long long> written{0};
    std::atomic<long long> ticks{0};
    std::atomic<bool> beatPending{false};   // time-out ticks since the flood began, as the GUI thread saw them
    const TLink& link = window->Link().Link();
    const long long ticksBefore = link.TimeOutTicks();
    QEventLoop loop;
    std::vector<TSample> samples;
    long long beats = 0;
    const TLogModel& log = window->Commands().LogForm().Model();
    int mostLogLines = 0;
    auto takeSample = [&] {
        mostLogLines = std::max(mostLogLines, log.Count());
        samples.push_back({beats, replyCount, written.load(), ResidentBytes(), log.Count()});
    };
    const int master = pty->Master();
    std::thread writer([&] {
        TNoise noise(20261230);
        std::string pending;
        int sampled = 0;
        while (written.load() < kFloodBytes || ticks.load() < kFloodTicks) {
            // Each tick brings its share of the minute's bytes, as the line
            // rate would between two of the user's ticks.
            const long long due = std::min(kFloodBytes, (ticks.load() + 1) * kFloodBytes / kFloodTicks);
            for (int chunk = 0; chunk < 16 && written.load() < due; ++chunk) {
                if (pending.empty())
                    pending = noise.Next();
                const ssize_t n =
                    ::write(master, pending.data(),
                            std::min<std::size_t>(pending.size(), static_cast<std::size_t>(due - written.load())));
                if (n <= 0)
                    break;   // the line is full: the panel is behind, as a real one would be
                pending.erase(0, static_cast<std::size_t>(n));
                written += n;
            }
            char sink[4096];
            while (::read(master, sink, sizeof sink) > 0) {}
            if (sampled < kSamples && written.load() * kSamples >= kFloodBytes * (sampled + 1)) {
                ++sampled;
                QMetaObject::invokeMethod(&loop, takeSample, Qt::QueuedConnection);
            }
            // A call for the GUI thread, one at a time: handled only when it
            // gets back to its loop.
            if (!beatPending.exchange(true))
                QMetaObject::invokeMethod(
                    &loop,
                    [&] {
                        ++beats;
                        ticks = link.TimeOutTicks() - ticksBefore;
                        beatPending = false;
                    },
                    Qt::QueuedConnection);
            // Until there is room on the line, or the next tick when its share is out.
            pollfd p{master, static_cast<short>(written.load() < due ? POLLOUT : 0), 0};
            ::poll(&p, 1, 5);
        }
        QMetaObject::invokeMethod(
            &loop, [&] { loop.quit(); }, Qt::QueuedConnection);
    });

    loop.exec();
    writer.join();

    EXPECT_EQ(written.load(), kFloodBytes);
    EXPECT_GE(link.TimeOutTicks() - ticksBefore, kFloodTicks);
    ASSERT_GE(samples.size(), 3u);
    const long long baseline = samples.front().Resident;   // after the first tenth: warmed up
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const TSample& a = samples[i - 1];
        const TSample& b = samples[i];
        SCOPED_TRACE(testing::Message() << "sample " << i);
        // Asked for at steps of the bytes and taken when handled: a GUI thread
        // stuck until the end would see one total.
        EXPECT_GT(b.Written, a.Written) << "the sample waited for the noise to end";
        EXPECT_GT(b.Beats, a.Beats) << "the GUI thread handled no posted call while the noise came";
        EXPECT_GT(b.Replies, a.Replies) << "the panel stopped reading";
        EXPECT_LE(b.Resident - baseline, kRssGrowthBound) << "resident memory grew by " << (b.Resident - baseline);
    }
    // The line past the cap is the one that makes the next line trim.
    EXPECT_LE(mostLogLines, TLogModel::MaxLines + 1);
    EXPECT_GE(mostLogLines, TLogModel::KeptLines) << "the flood never filled the monitor log";
    EXPECT_TRUE(window->Link().Connected());
    EXPECT_EQ(deviceLost, 0);

    // A terminator ends whatever noise is still held; then a clean reply.
    pty->WriteMaster(";FA00007123450;");
    EXPECT_TRUE(DialReaches(7123450)) << Dial(100)->Frequency();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
}

}   // namespace
