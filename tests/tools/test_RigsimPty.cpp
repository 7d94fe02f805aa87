// rigsim over a real pseudo-terminal: what a serial port on the other end sees.
#include "RigsimProcess.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using rigtest::TPtyClient;
using rigtest::TRigsimProcess;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

class RigsimPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/rigsim-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        link_ = (dir_ / "rig").string();
    }
    void TearDown() override
    {
        rig_.Stop();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void StartRig(std::vector<std::string> args)
    {
        ASSERT_TRUE(rig_.Start(args)) << "rigsim did not print its slave path";
        ASSERT_TRUE(client_.Open(rig_.Path())) << rig_.Path();
    }

    fs::path dir_;
    std::string link_;
    TRigsimProcess rig_;
    TPtyClient client_;
};

}   // namespace

TEST_F(RigsimPty, AnswersSeveralCommandsInOneWrite)
{
    StartRig({});
    ASSERT_TRUE(client_.Write("ID;FA00007074000;FA;MD;ZZ;"));
    EXPECT_EQ(client_.ReadAnswers(4), "ID019;FA00007074000;MD2;?;");
}

TEST_F(RigsimPty, CommandSplitOverWritesIsAnsweredOnce)
{
    StartRig({});
    // The answer to ID proves the server has taken the partial "F" too.
    ASSERT_TRUE(client_.Write("ID;F"));
    ASSERT_EQ(client_.ReadAnswers(1), "ID019;");
    ASSERT_TRUE(client_.Write("A"));
    ASSERT_TRUE(client_.Write(";M"));
    ASSERT_TRUE(client_.Write("D;"));
    EXPECT_EQ(client_.ReadAnswers(2), "FA00014195000;MD2;");
}

TEST_F(RigsimPty, LinkPointsAtTheSlaveAndGoesAtExit)
{
    StartRig({"--link", link_});
    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(link_, ec).string(), rig_.Path());
    TPtyClient viaLink;
    ASSERT_TRUE(viaLink.Open(link_));
    ASSERT_TRUE(viaLink.Write("PS;"));
    EXPECT_EQ(viaLink.ReadAnswers(1), "PS1;");
    EXPECT_EQ(rig_.Stop(), 0);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link_)));
}

TEST_F(RigsimPty, RefusesToReplaceAFileThatIsNotALink)
{
    {
        FILE* f = fopen(link_.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs("keep", f);
        fclose(f);
    }
    EXPECT_FALSE(rig_.Start({"--link", link_}));
    EXPECT_EQ(rig_.Stop(), 1);
    EXPECT_TRUE(fs::is_regular_file(link_));
}

TEST_F(RigsimPty, BadOptionValueEndsWithUsageError)
{
    EXPECT_FALSE(rig_.Start({"--baud", "fast"}));
    EXPECT_EQ(rig_.Stop(), 2);
}

// Time bounds below are lower bounds only: a slow machine makes the answer
// later, never earlier, so they cannot fail from load.
TEST_F(RigsimPty, DelayHoldsTheAnswerBack)
{
    StartRig({"--delay", "300"});
    const auto start = Clock::now();
    ASSERT_TRUE(client_.Write("ID;"));
    EXPECT_EQ(client_.ReadAnswers(1), "ID019;");
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(RigsimPty, BaudPacesTheAnswer)
{
    // 38 characters at 1200 bit/s and 10 bits a character: at least 37 gaps of 8.3 ms.
    StartRig({"--baud", "1200"});
    const auto start = Clock::now();
    ASSERT_TRUE(client_.Write("IF;"));
    const std::string answer = client_.ReadAnswers(1);
    EXPECT_EQ(answer.size(), 38u);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(37 * 10000 / 1200));
}

TEST_F(RigsimPty, FaultFallsSilentAfterNCommands)
{
    StartRig({"--silent-after", "2", "--verbose"});
    ASSERT_TRUE(client_.Write("ID;PS;"));
    ASSERT_EQ(client_.ReadAnswers(2), "ID019;PS1;");
    ASSERT_TRUE(client_.Write("FA;"));
    ASSERT_TRUE(rig_.WaitForLogLine("< FA;"));
    rig_.Control("talk");
    ASSERT_TRUE(rig_.WaitForLogLine("# talk"));
    ASSERT_TRUE(client_.Write("MD;"));
    // The first bytes after the silence belong to MD: FA was never answered.
    EXPECT_EQ(client_.ReadAnswers(1), "MD2;");
}

TEST_F(RigsimPty, FaultAnswersGarbage)
{
    StartRig({"--garbage-after", "1", "--seed", "4", "--verbose"});
    ASSERT_TRUE(client_.Write("ID;"));
    ASSERT_EQ(client_.ReadAnswers(1), "ID019;");
    ASSERT_TRUE(client_.Write("FA;"));
    const std::string garbage = client_.ReadAnswers(1);
    EXPECT_EQ(garbage.size(), 14u);
    EXPECT_NE(garbage, "FA00014195000;");
    rig_.Control("clean");
    ASSERT_TRUE(rig_.WaitForLogLine("# clean"));
    ASSERT_TRUE(client_.Write("FA;"));
    EXPECT_EQ(client_.ReadAnswers(1), "FA00014195000;");
}

TEST_F(RigsimPty, FaultClosesAndReopensThePseudoTerminal)
{
    StartRig({"--link", link_, "--reopen-after", "2", "--reopen-gap", "200"});
    ASSERT_TRUE(client_.Write("FA00007010000;ID;"));
    ASSERT_EQ(client_.ReadAnswers(1), "ID019;");
    ASSERT_TRUE(client_.Write("FA;"));
    EXPECT_TRUE(client_.WaitHangup());
    client_.Close();

    const std::string again = rig_.NextPath();
    ASSERT_FALSE(again.empty()) << "a reopen prints the new slave path";
    ASSERT_TRUE(PumpUntil(
        [&] {
            std::error_code ec;
            return fs::read_symlink(link_, ec).string() == again;
        },
        rigtest::kHang));
    ASSERT_TRUE(client_.Open(link_));
    ASSERT_TRUE(client_.Write("FA;"));
    // The rig kept its settings; only the line went away.
    EXPECT_EQ(client_.ReadAnswers(1), "FA00007010000;");
}

TEST_F(RigsimPty, FrontPanelChangeIsPushedWhenAutoInformationIsOn)
{
    StartRig({});
    ASSERT_TRUE(client_.Write("AI2;AI;"));
    ASSERT_EQ(client_.ReadAnswers(1), "AI2;");
    rig_.Control("FA00021074000;");
    EXPECT_EQ(client_.ReadAnswers(1), "FA00021074000;");
}

TEST_F(RigsimPty, ControlPipeTakesLinesFromAnyWriter)
{
    const std::string pipe = (dir_ / "control").string();
    StartRig({"--control", pipe});
    struct stat st;
    ASSERT_EQ(stat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Two writers one after the other: the first one closing must not end the pipe.
    for (const char* line : {"FA00003700000;\n", "MD1;\nstate\n"}) {
        FILE* f = fopen(pipe.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(line, f);
        fclose(f);
    }
    const std::string state = rig_.WaitForLogStartingWith("state ");
    EXPECT_NE(state.find("FA00003700000;"), std::string::npos) << state;
    EXPECT_NE(state.find("MD1;"), std::string::npos) << state;
    EXPECT_EQ(rig_.Stop(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pipe))) << "the pipe goes with rigsim";
}

// --model: the radio's own dialect on the line, its faults and front panel too.
TEST_F(RigsimPty, ModelSpeaksThatRadiosDialect)
{
    StartRig({"--model", "ft991a", "--frequency", "433000000", "--silent-after", "3"});
    ASSERT_TRUE(client_.Write("ID;FA;MD0;RX;"));
    EXPECT_EQ(client_.ReadAnswers(3), "ID0670;FA433000000;MD02;");
    rig_.Control("talk");
    rig_.Control("AI1;");
    rig_.Control("FB007074000;");
    EXPECT_EQ(client_.ReadAnswers(1), "FB007074000;");
    ASSERT_TRUE(client_.Write("RX;"));
    EXPECT_EQ(client_.ReadAnswers(1), "?;") << "a Yaesu has no RX command";
}

// An Icom radio on a bus: the echo of the frame, then the answer; a knob
// turned on the front panel is sent to all with CI-V Transceive on.
TEST_F(RigsimPty, CivModelEchoesAnswersAndReportsTheFrontPanel)
{
    StartRig({"--model", "ic7300", "--echo", "--transceive", "--frequency", "7074000"});
    const std::string read("\xFE\xFE\x94\xE0\x03\xFD");
    ASSERT_TRUE(client_.Write(read));
    EXPECT_EQ(client_.ReadAnswers(2, '\xFD'), read + std::string("\xFE\xFE\xE0\x94\x03\x00\x40\x07\x07\x00\xFD", 11));
    rig_.Control("FA14074000;");
    EXPECT_EQ(client_.ReadAnswers(1, '\xFD'), std::string("\xFE\xFE\x00\x94\x00\x00\x40\x07\x14\x00\xFD", 11));
    TRigsimProcess ascii;
    EXPECT_FALSE(ascii.Start({"--echo"})) << "the echo is a CI-V bus's";
    EXPECT_EQ(ascii.Stop(), 2);
}

TEST_F(RigsimPty, UnknownModelOrAFrequencyOutsideTheModelsRangeIsAUsageError)
{
    EXPECT_FALSE(rig_.Start({"--model", "nosuchradio"}));
    EXPECT_EQ(rig_.Stop(), 2);
    TRigsimProcess qmx;
    // 433 MHz is a TS-2000's but not a QMX's.
    EXPECT_FALSE(qmx.Start({"--frequency", "433000000", "--model", "qmx"}));
    EXPECT_EQ(qmx.Stop(), 2);
}
