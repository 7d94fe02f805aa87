/*
 * Checks that a TScopeExit callback runs once, when its scope ends, whether that scope is left
 * normally or by an exception, and that TFlagGuard holds a bool true only for its own lifetime.
 */
#include "ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The fail argument picks the way out, a plain return or a throw past the guard, so one loop
// covers both.
void Leave(bool& flag, bool fail)
{
    TFlagGuard guard(flag);
    EXPECT_TRUE(flag) << "raised inside the scope";
    if (fail)
        throw std::runtime_error("command failed");
}

}   // namespace

TEST(ScopeGuard, RunsOnceWhenTheScopeEnds)
{
    int runs = 0;
    {
        TScopeExit guard([&] { ++runs; });
        EXPECT_EQ(runs, 0) << "not before the scope ends";
    }
    EXPECT_EQ(runs, 1);
}

TEST(ScopeGuard, RunsWhenAnExceptionLeavesTheScope)
{
    bool ran = false;
    try {
        TScopeExit guard([&] { ran = true; });
        throw std::runtime_error("command failed");
    } catch (const std::runtime_error&) {
        EXPECT_TRUE(ran) << "ran while unwinding";
    }
}

TEST(FlagGuard, ClearsTheFlagOnEveryPath)
{
    for (const bool fail : {false, true}) {
        bool flag = false;
        try {
            Leave(flag, fail);
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(flag) << (fail ? "after a throw" : "after a return");
    }
}
