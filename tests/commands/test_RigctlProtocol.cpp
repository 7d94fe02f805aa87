// Request lines against a fake panel: the exact reply and the sets that reached it.
#include "RigctlFakeRig.h"
#include "RigctlProtocol.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* Name;
    const char* Request;   // bytes as the client sends them
    const char* Reply;
    std::vector<std::string> Sets;
    bool Closed = false;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

class RigctlProtocolCases : public ::testing::TestWithParam<TCase> {};

TEST_P(RigctlProtocolCases, AnswersExactly)
{
    const TCase& c = GetParam();
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed(c.Request, out);
    EXPECT_EQ(out, c.Reply);
    EXPECT_EQ(rig.Sets, c.Sets);
    EXPECT_EQ(session.Closed(), c.Closed);
}

const TCase Cases[] = {
    {"GetFreq", "f\n", "14074000\n", {}},
    {"GetFreqCrLf", "f\r\n", "14074000\n", {}},
    {"GetFreqLongForm", "\\get_freq\n", "14074000\n", {}},
    {"SetFreq", "F 7050000\n", "RPRT 0\n", {"F 7050000"}},
    {"SetFreqWithFraction", "F 7050000.000000\n", "RPRT 0\n", {"F 7050000"}},
    {"SetFreqLongForm", "\\set_freq 3573000\n", "RPRT 0\n", {"F 3573000"}},
    {"SetFreqNotANumber", "F 7.05MHz\n", "RPRT -1\n", {}},
    {"SetFreqNegative", "F -5\n", "RPRT -1\n", {}},
    {"SetFreqMissing", "F\n", "RPRT -1\n", {}},
    {"VfoTokenBeforeArgument", "F VFOA 10136000\n", "RPRT 0\n", {"F 10136000"}},
    {"VfoTokenOnGet", "f currVFO\n", "14074000\n", {}},
    {"SeveralOneLetter", "fm\n", "14074000\nUSB\n0\n", {}},
    {"SeveralWithArguments", "F 7074000 f t\n", "RPRT 0\n7074000\n0\n", {"F 7074000"}},
    {"SeveralLines", "f\nv\n", "14074000\nVFOA\n", {}},
    {"GetMode", "m\n", "USB\n0\n", {}},
    {"SetMode", "M CW 0\n", "RPRT 0\n", {"M CW"}},
    {"SetModeWithoutPassband", "M LSB\n", "RPRT 0\n", {"M LSB"}},
    {"SetModeThenGet", "M CW 500 m\n", "RPRT 0\nCW\n0\n", {"M CW"}},
    {"SetModeUnknownToken", "M QRP 0\n", "RPRT -1\n", {}},
    {"SetModeNotMapped", "M AM 0\n", "RPRT -11\n", {"M AM"}},
    {"SetModeBadPassband", "M USB wide\n", "RPRT -1\n", {}},
    {"ModeList", "M ?\n", "LSB USB CW \nRPRT 0\n", {}},
    {"GetVfo", "v\n", "VFOA\n", {}},
    {"SetVfoA", "V VFOA\n", "RPRT 0\n", {}},
    {"SetVfoB", "V VFOB\n", "RPRT -11\n", {}},
    {"SetVfoNonsense", "V VFOX\n", "RPRT -1\n", {}},
    {"GetPtt", "t\n", "0\n", {}},
    {"SetPttOn", "T 1\n", "RPRT 0\n", {"T 1"}},
    {"SetPttData", "T 3\n", "RPRT 0\n", {"T 1"}},
    {"SetPttOff", "\\set_ptt 0\n", "RPRT 0\n", {"T 0"}},
    {"SetPttOutOfRange", "T 7\n", "RPRT -1\n", {}},
    {"GetSplit", "s\n", "0\nVFOA\n", {}},
    {"SetSplitOff", "S 0 VFOA\n", "RPRT 0\n", {}},
    {"SetSplitOn", "S 1 VFOB\n", "RPRT -11\n", {}},
    {"GetSplitFreq", "i\n", "14074000\n", {}},
    {"SetSplitFreq", "I 14080000\n", "RPRT -11\n", {}},
    {"Strength", "l STRENGTH\n", "-12\n", {}},
    {"StrengthWithVfo", "l VFOA STRENGTH\n", "-12\n", {}},
    {"OtherLevel", "l RFPOWER\n", "RPRT -11\n", {}},
    {"LevelList", "l ?\n", "STRENGTH \nRPRT 0\n", {}},
    {"ChkVfo", "\\chk_vfo\n", "0\n", {}},
    {"PowerStat", "\\get_powerstat\n", "1\n", {}},
    {"LockMode", "\\get_lock_mode\n", "0\n", {}},
    {"VfoInfo", "\\get_vfo_info VFOA\n", "14074000\nUSB\n0\n0\n0\n", {}},
    {"ExtendedGet", "+f\n", "get_freq:\nFrequency: 14074000\nRPRT 0\n", {}},
    {"ExtendedSet", "+F 7000000\n", "set_freq: 7000000\nRPRT 0\n", {"F 7000000"}},
    {"ExtendedSemicolon", ";f\n", "get_freq:;Frequency: 14074000;RPRT 0\n", {}},
    {"ExtendedBar", "|m\n", "get_mode:|Mode: USB|Passband: 0|RPRT 0\n", {}},
    {"ExtendedComma", ",t\n", "get_ptt:,PTT: 0,RPRT 0\n", {}},
    {"ExtendedLongForm",
     "+\\get_vfo_info VFOA\n",
     "get_vfo_info: VFOA\nFreq: 14074000\nMode: USB\nWidth: 0\nSplit: 0\nSatMode: 0\nRPRT 0\n",
     {}},
    {"ExtendedError", "+F abc\n", "set_freq: abc\nRPRT -1\n", {}},
    {"UnknownLetter", "y\n", "RPRT -4\n", {}},
    {"UnknownLongForm", "\\set_powerstat 0\n", "RPRT -4\n", {}},
    {"UnknownStopsTheLine", "f y f\n", "14074000\nRPRT -4\n", {}},
    {"EmptyLine", "\n", "", {}},
    {"BlankLine", "   \r\n", "", {}},
    {"Garbage", "\x01\x02\xff\n", "RPRT -1\n", {}},
    {"GarbageThenGood", "\x80\x81\nf\n", "RPRT -1\n14074000\n", {}},
    {"Quit", "q\n", "", {}, true},
    {"QuitStopsTheRest", "f\nq\nf\n", "14074000\n", {}, true},
    {"LineCutAtNoLf", "f", "", {}},
    {"TooLongLine", nullptr, "", {}, true},
};

std::vector<TCase> AllCases()
{
    std::vector<TCase> cases(std::begin(Cases), std::end(Cases));
    static const std::string longLine = std::string(TRigctlSession::MaxLine + 1, 'f') + "\n";
    for (TCase& c : cases)
        if (!c.Request)
            c.Request = longLine.c_str();
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Requests, RigctlProtocolCases, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RigctlProtocol, LineSplitAcrossReadsIsOneRequest)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed("F 70", out);
    session.Feed("74000", out);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(rig.Sets.empty());
    session.Feed("\n", out);
    EXPECT_EQ(out, "RPRT 0\n");
    EXPECT_EQ(rig.Sets, std::vector<std::string>{"F 7074000"});
}

TEST(RigctlProtocol, LineOfExactlyTheLimitIsServed)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string line = "f" + std::string(TRigctlSession::MaxLine - 1, ' ') + "\n";
    std::string out;
    session.Feed(line, out);
    EXPECT_EQ(out, "14074000\n");
    EXPECT_FALSE(session.Closed());
}

TEST(RigctlProtocol, ClosedSessionTakesNothingMore)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed(std::string(TRigctlSession::MaxLine + 10, 'F'), out);
    ASSERT_TRUE(session.Closed());
    session.Feed("\nF 7000000\n", out);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(rig.Sets.empty());
}

TEST(RigctlProtocol, MissingPartsAnswerNotAvailable)
{
    TFakeRig rig;
    rig.HasFreq = false;
    rig.HasPtt = false;
    rig.HasStrength = false;
    rig.ModeTokens.clear();
    TRigctlSession session(rig);
    std::string out;
    session.Feed("f\nm\nt\nl STRENGTH\n\\get_vfo_info VFOA\n", out);
    EXPECT_EQ(out, "RPRT -11\nRPRT -11\nRPRT -11\nRPRT -11\nRPRT -11\n");
}

// The client reads the state line by line; the mapped modes and the meter show in it.
TEST(RigctlProtocol, DumpStateNamesTheMappedModesAndLevel)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed("\\dump_state\n", out);
    ASSERT_EQ(out.rfind("1\n2\n0\n", 0), 0u) << out;
    EXPECT_NE(out.find("30000.000000 470000000.000000 0xe -1 -1 0x1 0x1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n0x40000000\n"), std::string::npos);
    EXPECT_NE(out.find("ptt_type=0x1\n"), std::string::npos);
    EXPECT_TRUE(out.size() > 5 && out.compare(out.size() - 5, 5, "done\n") == 0) << out;
    EXPECT_EQ(out.find("RPRT"), std::string::npos);

    rig.HasStrength = false;
    rig.HasPtt = false;
    std::string bare;
    session.Feed("\\dump_state\n", bare);
    EXPECT_EQ(bare.find("0x40000000"), std::string::npos);
    EXPECT_NE(bare.find("ptt_type=0x0\n"), std::string::npos);
}

TEST(RigctlProtocol, ModeBits)
{
    EXPECT_EQ(RigctlModeBit("AM"), 0x1u);
    EXPECT_EQ(RigctlModeBit("USB"), 0x4u);
    EXPECT_EQ(RigctlModeBit("RTTYR"), 0x100u);
    EXPECT_EQ(RigctlModeBit("usb"), 0u);
    EXPECT_EQ(RigctlModeBit(""), 0u);
}

}   // namespace
