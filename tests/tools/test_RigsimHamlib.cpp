// rigsim driven by Hamlib's own TS-2000 backend (rigctl -m 2014): if Hamlib
// accepts our answers, real programs written for that rig will too. Each
// rigctl run is a fresh process, so a read-back cannot come from its cache.
#include "RigDialect.h"
#include "RigsimProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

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

namespace {

struct TRigctlRun {
    bool ok = false;
    std::vector<std::string> lines;   // standard output
    std::string errors;   // standard error
};

// One rigctl process that opens the radio with the backend of `model` and
// runs the commands in turn, as a program driving it would.
TRigctlRun RunRigctl(int model, const std::string& device, const std::string& commands, const std::string& errors)
{
    TRigctlRun run;
    const std::string line =
        "timeout 120 rigctl -m " + std::to_string(model) + " -r " + device + " " + commands + " 2>" + errors;
    FILE* p = popen(line.c_str(), "r");
    if (!p)
        return run;
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    run.ok = pclose(p) == 0;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        run.lines.push_back(out.substr(at, end - at));
        at = end == std::string::npos ? out.size() : end + 1;
    }
    if (FILE* e = std::fopen(errors.c_str(), "r")) {
        while (fgets(buf, sizeof buf, e))
            run.errors += buf;
        std::fclose(e);
    }
    return run;
}

class EachRadioOnHamlib : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> RadiosWithABackend()
{
    std::vector<std::string> ids;
    for (const auto& d : rigsim::RigDialects())
        if (d.hamlibModel > 0)
            ids.push_back(d.id);
    return ids;
}

}   // namespace

// Hamlib's own backend for each radio opens rigsim in that radio's dialect
// and operates it: every read it sends on the way is answered, every set
// reads back.
TEST_P(EachRadioOnHamlib, TheRadiosBackendOpensAndOperatesIt)
{
    if (!HaveRigctl())
        GTEST_SKIP() << "rigctl (Debian libhamlib-utils) is not installed";
    const rigsim::TRigDialect* radio = rigsim::FindDialect(GetParam());
    ASSERT_NE(radio, nullptr);
    TRigsimProcess rig;
    ASSERT_TRUE(rig.Start({"--model", radio->id}));
    char errors[] = "/tmp/rigsim-hamlib-XXXXXX";
    const int fd = mkstemp(errors);
    ASSERT_GE(fd, 0);
    close(fd);
    const TRigctlRun run =
        RunRigctl(radio->hamlibModel, rig.Path(),
                  "f F 7074000 f M CW 0 m V VFOB f V VFOA S 1 VFOB s S 0 VFOA s T 1 t T 0 t", errors);
    std::remove(errors);
    EXPECT_TRUE(run.ok) << radio->id << ": " << run.errors;
    // A refused or unanswered command is reported on standard error.
    EXPECT_EQ(run.errors, "") << radio->id;
    const std::vector<std::string> expected = {
        "14195000",   // f
        "7074000",   // f after F
        "CW",   // m after M CW, then its passband
    };
    ASSERT_GE(run.lines.size(), 4u) << radio->id;
    EXPECT_EQ(run.lines[0], expected[0]) << radio->id;
    EXPECT_EQ(run.lines[1], expected[1]) << radio->id;
    EXPECT_EQ(run.lines[2], expected[2]) << radio->id;
    const std::vector<std::string> rest(run.lines.begin() + 4, run.lines.end());
    const std::vector<std::string> after = {
        "7050000",   // f on VFO B
        "1",       "VFOB",   // s after S 1 VFOB
        "0",       "VFOA",   // s after S 0 VFOA
        "1",   // t after T 1
        "0",   // t after T 0
    };
    EXPECT_EQ(rest, after) << radio->id;
}

INSTANTIATE_TEST_SUITE_P(Radios, EachRadioOnHamlib, ::testing::ValuesIn(RadiosWithABackend()),
                         [](const auto& info) { return info.param; });

// rigsim as an Icom radio, driven by Hamlib's backend of the same radio: with
// and without the echo of a CI-V bus, which Hamlib finds out by itself.
struct TIcomCase {
    const char* model;
    const char* hamlib;
    bool echo;
    std::vector<const char*> frequencies;   // within the radio's bands
};

class RigsimHamlibIcom : public ::testing::TestWithParam<TIcomCase> {
protected:
    void SetUp() override
    {
        if (!HaveRigctl())
            GTEST_SKIP() << "rigctl (Debian libhamlib-utils) is not installed";
        std::vector<std::string> args{"--model", GetParam().model};
        if (GetParam().echo)
            args.push_back("--echo");
        ASSERT_TRUE(rig_.Start(args));
    }
    // Every line rigctl prints for the commands, in one run.
    std::vector<std::string> Run(const std::string& commands)
    {
        const std::string line = "timeout 60 rigctl -m " + std::string(GetParam().hamlib) + " -r " + rig_.Path() + " " +
                                 commands + " 2>/dev/null";
        std::vector<std::string> out;
        FILE* p = popen(line.c_str(), "r");
        if (!p)
            return out;
        char buf[256];
        while (fgets(buf, sizeof buf, p)) {
            std::string l = buf;
            out.push_back(l.substr(0, l.find('\n')));
        }
        EXPECT_EQ(pclose(p), 0) << "rigctl " << commands;
        return out;
    }
    TRigsimProcess rig_;
};

TEST_P(RigsimHamlibIcom, FrequencyModeAndPttAsTheRadioAnswers)
{
    for (const char* hz : GetParam().frequencies) {
        Run(std::string("F ") + hz);
        EXPECT_EQ(Run("f"), std::vector<std::string>{hz});
    }
    for (const char* mode : {"LSB", "CW", "AM", "FM", "RTTY", "CWR", "USB"}) {
        Run(std::string("M ") + mode + " 0");
        const auto got = Run("m");
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0], mode);
    }
    EXPECT_EQ(Run("T 1 t"), std::vector<std::string>{"1"});
    EXPECT_EQ(Run("T 0 t"), std::vector<std::string>{"0"});
}

const TIcomCase kIcomCases[] = {
    {"ic7300", "3073", false, {"7074000", "50313000", "1836000"}},
    {"ic7300", "3073", true, {"14074000", "70200000"}},
    {"ic705", "3085", false, {"14074000", "145500000", "432100000"}},
    {"ic9700", "3081", false, {"144174000", "432065000", "1296200000"}},
    {"ic9700", "3081", true, {"145500000"}},
};

INSTANTIATE_TEST_SUITE_P(Radios, RigsimHamlibIcom, ::testing::ValuesIn(kIcomCases), [](const auto& info) {
    return std::string(info.param.model) + (info.param.echo ? "_echo" : "");
});
