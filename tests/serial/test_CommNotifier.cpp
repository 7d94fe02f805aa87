// The hand-over from the port's threads to the owner's thread, alone.
#include "CommNotifier.h"
#include "ManualCommSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct TBetweenPostAndRun {
    const char* Name;
    // What happens after a call was posted and before the owner's thread runs it.
    std::function<void(std::unique_ptr<TCommNotifier>& notifier)> Meanwhile;
    bool Runs;
};

// A call belongs to the open it was posted in: a close, a reopen or the
// component's end in between leaves it unrun.
TEST(CommNotifier, APostedCallRunsOnlyInTheOpenItWasPostedIn)
{
    const std::vector<TBetweenPostAndRun> rows = {
        {"nothing", [](std::unique_ptr<TCommNotifier>&) {}, true},
        {"closed or reopened", [](std::unique_ptr<TCommNotifier>& n) { n->NewSession(); }, false},
        {"component gone", [](std::unique_ptr<TCommNotifier>& n) { n.reset(); }, false},
    };
    for (const TBetweenPostAndRun& row : rows) {
        TManualCommSink sink;
        auto notifier = std::make_unique<TCommNotifier>(&sink);
        bool ran = false;
        notifier->Post([&] { ran = true; });
        row.Meanwhile(notifier);
        sink.Pump();
        EXPECT_EQ(ran, row.Runs) << row.Name;
        if (notifier) {
            EXPECT_EQ(notifier->Posted(), 1u) << row.Name;
        }
    }
}

TEST(CommNotifier, WithoutASinkNothingIsPosted)
{
    TCommNotifier notifier(nullptr);
    std::atomic<bool> stop{false};
    bool ran = false;
    notifier.Post([&] { ran = true; });
    notifier.PostAndWait([&] { ran = true; }, stop);   // returns: nobody could run it
    EXPECT_FALSE(ran);
    EXPECT_EQ(notifier.Posted(), 0u);
    EXPECT_FALSE(notifier.HasSink());
}

// A thread that waits for the owner's thread waits until the call ran, or
// until it is told to stop, so a close never waits for a handler.
TEST(CommNotifier, AWaitingPostEndsWhenTheCallRanOrWhenStopIsRaised)
{
    TManualCommSink sink;
    TCommNotifier notifier(&sink);
    std::atomic<bool> stop{false};
    std::atomic<bool> ran{false};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        notifier.PostAndWait([&] { ran = true; }, stop);
        returned = true;
    });
    ASSERT_TRUE(sink.WaitPosted(1));
    EXPECT_FALSE(returned.load());
    sink.Pump();
    worker.join();
    EXPECT_TRUE(ran.load());

    ran = false;
    returned = false;
    std::thread stopped([&] {
        notifier.PostAndWait([&] { ran = true; }, stop);
        returned = true;
    });
    ASSERT_TRUE(sink.WaitPosted(2));
    notifier.Raise(stop);
    stopped.join();
    EXPECT_TRUE(returned.load());
    EXPECT_FALSE(ran.load()) << "not run until the owner's thread runs it";
    sink.Pump();   // the owner's thread still may run it later
    EXPECT_TRUE(ran.load());
}

}   // namespace
