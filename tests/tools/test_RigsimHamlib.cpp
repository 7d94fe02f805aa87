// rigsim driven by Hamlib's own TS-2000 backend (rigctl -m 2014): if Hamlib
// accepts our answers, real programs written for that rig will too. Each
// rigctl run is a fresh process, so a read-back cannot come from its cache.
#include "RigsimProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using rigtest::TRigsimProcess;

namespace {

bool HaveRigctl() { return std::system("command -v rigctl >/dev/null 2>&1") == 0; }

// The first line rigctl prints, and whether it succeeded.
std::string Rigctl(const std::string& device, const std::string& command, bool& ok)
{
    const std::string line = "timeout 60 rigctl -m 2014 -r " + device + " " + command + " 2>/dev/null";
    FILE* p = popen(line.c_str(), "r");
    if (!p) {
        ok = false;
        return {};
    }
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    ok = pclose(p) == 0;
    return out.substr(0, out.find('\n'));
}

class RigsimHamlib : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveRigctl())
            GTEST_SKIP() << "rigctl (Debian libhamlib-utils) is not installed";
        ASSERT_TRUE(rig_.Start({}));
    }
    std::string Run(const std::string& command)
    {
        bool ok = false;
        std::string first = Rigctl(rig_.Path(), command, ok);
        EXPECT_TRUE(ok) << "rigctl " << command;
        return first;
    }
    TRigsimProcess rig_;
};

}   // namespace

TEST_F(RigsimHamlib, FrequencyRoundTrips)
{
    EXPECT_EQ(Run("f"), "14195000");
    for (const char* hz : {"7074000", "145500000", "432100000", "1836000"}) {
        Run(std::string("F ") + hz);
        EXPECT_EQ(Run("f"), hz);
    }
}

TEST_F(RigsimHamlib, ModeRoundTrips)
{
    EXPECT_EQ(Run("m"), "USB");
    for (const char* mode : {"LSB", "CW", "AM", "FM", "RTTY", "CWR", "USB"}) {
        Run(std::string("M ") + mode + " 0");
        EXPECT_EQ(Run("m"), mode);
    }
}
