// Request lines against a fake panel: the exact reply and the sets that reached it.
#include "RigctlFakeRig.h"
#include "RigctlProtocol.h"

#include <gtest/gtest.h>

namespace {

// One row of the request tables: Request is fed in a single call, then the output and the recorded
// sets are compared. An empty Sets is a check too: it says the request must reach the rig as no
// set at all. Closed defaults to false, so only rows that end the session spell it out.
struct TCase {
    const char* Name;
    // A null here marks the row whose text is too long to write out; AllCases() fills it in before
    // the row runs. As a C string it ends at the first NUL, so a request holding that byte cannot
    // be a row.
    const char* Request;   // bytes as the client sends them
    // The whole output of the request, all lines joined, so a missing or an extra line end fails
    // the row.
    const char* Reply;
    // The calls the fake rig recorded, in order. Recorded does not mean accepted: "F 500000000"
    // stands here although its reply is RPRT -1, whereas "F -5" is turned down before the rig sees
    // it.
    std::vector<std::string> Sets;
    bool Closed = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of TCase.
// Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

class RigctlProtocolCases : public ::testing::TestWithParam<TCase> {};

// Each row gets a rig and a session of its own, so a dial, mode or split changed by one row cannot
// show in the next. State carries over only within a row, as in "V VFOB\nv\nf\n", where the later
// gets read the second dial.
TEST_P(RigctlProtocolCases, AnswersExactly)
{
    const TCase& c = GetParam();
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed(c.Request, out);
    EXPECT_EQ(out, c.Reply);
    // The reply alone would not show a set that was acknowledged but sent to the wrong dial: "F
    // 7000000" after "V VFOB" must be recorded as "FB 7000000".
    EXPECT_EQ(rig.Sets, c.Sets);
    EXPECT_EQ(session.Closed(), c.Closed);
}

// Where Hamlib's rigctld (4.5.4, "rigctld -m 1") answers otherwise on purpose,
// its answer is in the comment.
const TCase Cases[] = {
    {"GetFreq", "f\n", "14074000\n", {}},
    {"GetFreqCrLf", "f\r\n", "14074000\n", {}},
    {"GetFreqLongForm", "\\get_freq\n", "14074000\n", {}},
    {"SetFreq", "F 7050000\n", "RPRT 0\n", {"F 7050000"}},
    {"SetFreqWithFraction", "F 7050000.000000\n", "RPRT 0\n", {"F 7050000"}},
    {"SetFreqLongForm", "\\set_freq 3573000\n", "RPRT 0\n", {"F 3573000"}},
    {"SetFreqTwoMetres", "F 145890000\n", "RPRT 0\n", {"F 145890000"}},
    {"SetFreqOutsideTheDial", "F 500000000\n", "RPRT -1\n", {"F 500000000"}},
    {"SetFreqNotANumber", "F 7.05MHz\n", "RPRT -1\n", {}},
    {"SetFreqNegative", "F -5\n", "RPRT -1\n", {}},
    {"SetFreqMissing", "F\n", "RPRT -1\n", {}},
    {"VfoTokenBeforeArgument", "F VFOA 10136000\n", "RPRT 0\n", {"F 10136000"}},
    {"VfoTokenOnGet", "f currVFO\n", "14074000\n", {}},
    // rigctld without --vfo: "145890000\nRPRT -1\n"; the panel reads the dial named.
    {"VfoBTokenOnGet", "f VFOB\nf\n", "14080000\n14074000\n", {}},
    {"SeveralOneLetter", "fm\n", "14074000\nUSB\n2400\n", {}},
    {"SeveralWithArguments", "F 7074000 f t\n", "RPRT 0\n7074000\n0\n", {"F 7074000"}},
    {"SeveralLines", "f\nv\n", "14074000\nVFOA\n", {}},
    {"GetMode", "m\n", "USB\n2400\n", {}},
    {"GetModeQuery", "\\get_mode ?\n", "USB\n2400\n", {}},
    {"SetMode", "M CW 0\n", "RPRT 0\n", {"M CW 0"}},
    {"SetModeWithoutPassband", "M LSB\n", "RPRT 0\n", {"M LSB -1"}},
    {"SetModeThenGet", "M CW 500 m\n", "RPRT 0\nCW\n500\n", {"M CW 500"}},
    {"SetDataMode", "M PKTUSB 0\nm\n", "RPRT 0\nPKTUSB\n2400\n", {"M PKTUSB 0"}},
    // rigctld -m 1: "RPRT 0" (it takes an unknown token as no mode).
    {"SetModeUnknownToken", "M QRP 0\n", "RPRT -1\n", {}},
    {"SetModeNotMapped", "M WFM 0\n", "RPRT -11\n", {"M WFM 0"}},
    {"SetModeBadPassband", "M USB wide\n", "RPRT -1\n", {}},
    // rigctld 4.5.4: "set_mode: ??AM CW USB ...\nRPRT 0\n".
    {"ModeList", "M ?\n", "LSB USB CW PKTUSB \nRPRT 0\n", {}},
    // rigctld -m 1 answers "Main" and "Sub" where the panel names its dials.
    {"GetVfo", "v\n", "VFOA\n", {}},
    {"SetVfoA", "V VFOA\n", "RPRT 0\n", {}},
    {"SetVfoB", "V VFOB\nv\nf\nF 7000000\n", "RPRT 0\nVFOB\n14080000\nRPRT 0\n", {"FB 7000000"}},
    {"SetVfoBackToA", "V VFOB\nV VFOA\nf\n", "RPRT 0\nRPRT 0\n14074000\n", {}},
    {"SetVfoCurrent", "V currVFO\n", "RPRT 0\n", {}},
    {"SetVfoC", "V VFOC\n", "RPRT -11\n", {}},
    {"SetVfoNonsense", "V VFOX\n", "RPRT -1\n", {}},
    {"VfoList", "V ?\n", "VFOA VFOB currVFO \nRPRT 0\n", {}},
    {"GetPtt", "t\n", "0\n", {}},
    {"SetPttOn", "T 1\n", "RPRT 0\n", {"T 1"}},
    {"SetPttData", "T 3\n", "RPRT 0\n", {"T 1"}},
    {"SetPttOff", "\\set_ptt 0\n", "RPRT 0\n", {"T 0"}},
    {"SetPttOutOfRange", "T 7\n", "RPRT -1\n", {}},
    {"GetSplit", "s\n", "0\nVFOA\n", {}},
    {"SetSplitOff", "S 0 VFOA\n", "RPRT 0\n", {"S 0"}},
    {"SetSplitOn", "S 1 VFOB\ns\n", "RPRT 0\n1\nVFOB\n", {"S 1"}},
    {"SetSplitOnTx", "S 1 TX\n", "RPRT 0\n", {"S 1"}},
    // rigctld -m 1: "RPRT 0"; the panel transmits on its second dial only.
    {"SetSplitReverse", "S 1 VFOA\n", "RPRT -11\n", {}},
    // rigctld -m 1: "RPRT 0".
    {"SetSplitNonsense", "S 2 VFOB\n", "RPRT -1\n", {}},
    {"SplitQuery", "S ?\n", "RPRT -1\n", {}},
    {"GetSplitFreq", "i\n", "14080000\n", {}},
    {"SetSplitFreq", "I 14090000\ni\n", "RPRT 0\n14090000\n", {"FB 14090000"}},
    {"GetSplitMode", "x\n", "USB\n2400\n", {}},
    {"SetSplitMode", "X USB -1\n", "RPRT 0\n", {"M USB -1"}},
    {"SplitRoundTrip",
     "S 1 VFOB\nI 14076000\nX USB -1\nS 0 VFOA\n",
     "RPRT 0\nRPRT 0\nRPRT 0\nRPRT 0\n",
     {"S 1", "FB 14076000", "M USB -1", "S 0"}},
    {"Strength", "l STRENGTH\n", "-12\n", {}},
    {"StrengthWithVfo", "l VFOA STRENGTH\n", "-12\n", {}},
    {"FractionLevel", "l AF\n", "0.500000\n", {}},
    {"IntegerLevel", "l KEYSPD\n", "25\n", {}},
    {"LevelNotMapped", "l RFPOWER\n", "RPRT -11\n", {}},
    {"LevelUnknown", "l FOO\n", "RPRT -1\n", {}},
    {"LevelList", "l ?\n", "AF KEYSPD STRENGTH \n", {}},
    {"SettableLevelList", "L ?\n", "AF KEYSPD \nRPRT 0\n", {}},
    {"SetLevel", "L AF 0.25\nl AF\n", "RPRT 0\n0.250000\n", {"L AF 0.250000"}},
    {"SetLevelReadOnly", "L STRENGTH 3\n", "RPRT -11\n", {}},
    {"SetLevelUnknown", "L FOO 1\n", "RPRT -11\n", {}},
    {"SetLevelNotANumber", "L AF x\n", "RPRT -1\n", {}},
    {"SetLevelMissingValue", "L AF\n", "RPRT -1\n", {}},
    // Found by fuzzing: no level at all.
    {"SetLevelNothing", "L\nf\n", "RPRT -1\n14074000\n", {}},
    {"VfoExchange", "G XCHG\nf\n", "RPRT 0\n14080000\n", {"G XCHG"}},
    {"VfoOpList", "G ?\n", "XCHG \nRPRT 0\n", {}},
    {"VfoOpUnknown", "G FOO\n", "RPRT -1\n", {}},
    {"ChkVfo", "\\chk_vfo\n", "0\n", {}},
    {"PowerStat", "\\get_powerstat\n", "1\n", {}},
    {"PowerOff", "\\set_powerstat 0\n\\get_powerstat\n", "RPRT 0\n0\n", {"P 0"}},
    {"LockMode", "\\get_lock_mode\n", "0\nRPRT 0\n", {}},
    {"SetLockMode", "\\set_lock_mode 1\n\\get_lock_mode\n", "RPRT 0\n1\nRPRT 0\n", {}},
    {"VfoInfo", "\\get_vfo_info VFOA\n", "14074000\nUSB\n2400\n0\n0\n", {}},
    {"ExtendedGet", "+f\n", "get_freq:\nFrequency: 14074000\nRPRT 0\n", {}},
    {"ExtendedSet", "+F 7000000\n", "set_freq: 7000000\nRPRT 0\n", {"F 7000000"}},
    {"ExtendedSemicolon", ";f\n", "get_freq:;Frequency: 14074000;RPRT 0\n", {}},
    {"ExtendedBar", "|m\n", "get_mode:|Mode: USB|Passband: 2400|RPRT 0\n", {}},
    {"ExtendedComma", ",t\n", "get_ptt:,PTT: 0,RPRT 0\n", {}},
    {"ExtendedLevel", "+\\get_level STRENGTH\n", "get_level: STRENGTH\n-12\nRPRT 0\n", {}},
    {"ExtendedLockMode", "+\\get_lock_mode\n", "get_lock_mode:\nLocked: 0\nRPRT 0\n", {}},
    {"ExtendedPowerStat", "+\\get_powerstat\n", "get_powerstat:\nPower Status: 1\nRPRT 0\n", {}},
    {"ExtendedSplit", "+s\n", "get_split_vfo:\nSplit: 0\nTX VFO: VFOA\nRPRT 0\n", {}},
    {"ExtendedSplitMode", "+x\n", "get_split_mode:\nTX Mode: USB\nTX Passband: 2400\nRPRT 0\n", {}},
    {"ExtendedSplitFreq", "+i\n", "get_split_freq:\nTX Frequency: 14080000\nRPRT 0\n", {}},
    {"ExtendedSetSplit", "+S 1 VFOB\n", "set_split_vfo: 1 VFOB\nRPRT 0\n", {"S 1"}},
    {"ExtendedSetVfo", "+V VFOB\n", "set_vfo: VFOB\nRPRT 0\n", {}},
    {"ExtendedLongForm",
     "+\\get_vfo_info VFOA\n",
     "get_vfo_info: VFOA\nFreq: 14074000\nMode: USB\nWidth: 2400\nSplit: 0\nSatMode: 0\nRPRT 0\n",
     {}},
    {"ExtendedError", "+F abc\n", "set_freq: abc\nRPRT -1\n", {}},
    {"UnknownLetter", "y\n", "RPRT -11\n", {}},
    {"UnknownLongForm", "\\set_bogus 0\n", "RPRT -11\n", {}},
    {"UnknownStopsTheLine", "f y f\n", "14074000\nRPRT -11\n", {}},
    {"EmptyLine", "\n", "", {}},
    {"BlankLine", "   \r\n", "", {}},
    {"Garbage", "\x01\x02\xff\n", "RPRT -1\n", {}},
    {"GarbageThenGood", "\x80\x81\nf\n", "RPRT -1\n14074000\n", {}},
    {"Quit", "q\n", "RPRT 0\n", {}, true},
    {"QuitStopsTheRest", "f\nq\nf\n", "14074000\nRPRT 0\n", {}, true},
    {"LineCutAtNoLf", "f", "", {}},
    {"TooLongLine", nullptr, "", {}, true},
};

// Without the parts for them, what Hamlib answers for a rig without the feature.
const TCase BareCases[] = {
    {"SetVfoB", "V VFOB\n", "RPRT -11\n", {}},
    {"VfoBToken", "f VFOB\n", "RPRT -11\n", {}},
    {"VfoList", "V ?\n", "VFOA currVFO \nRPRT 0\n", {}},
    {"SetSplitOn", "S 1 VFOB\n", "RPRT -11\n", {}},
    {"SetSplitOff", "S 0 VFOA\n", "RPRT 0\n", {}},
    {"GetSplit", "s\n", "0\nVFOA\n", {}},
    {"GetSplitFreq", "i\n", "14074000\n", {}},
    {"SetSplitFreq", "I 14080000\n", "RPRT -11\n", {}},
    {"VfoExchange", "G XCHG\n", "RPRT -11\n", {}},
    {"VfoOpList", "G ?\n", "\nRPRT 0\n", {}},
    {"PowerOff", "\\set_powerstat 0\n", "RPRT -11\n", {}},
    {"PowerStat", "\\get_powerstat\n", "1\n", {}},
    {"Passband", "m\n", "USB\n0\n", {}},
    // Memory requests take their arguments, so the rest of the line is served.
    {"SetMem", "E 5 f\n", "RPRT -11\n14074000\n", {}},
    {"GetMem", "e\n", "RPRT -11\n", {}},
    {"GetMemExtended", "+\\get_mem VFOA\n", "get_mem:\nRPRT -11\n", {}},
    {"SetChannel", "H 3\n", "RPRT -11\n", {}},
    {"GetChannel", "h 3 1\n", "RPRT -11\n", {}},
};

// A suite name of its own, since GoogleTest pairs parameters with tests by suite. Deriving both
// tables' tests from one fixture would run the bare rows against the full rig as well.
class RigctlBareCases : public ::testing::TestWithParam<TCase> {};

TEST_P(RigctlBareCases, AnswerAsARigWithoutTheFeature)
{
    const TCase& c = GetParam();
    TFakeRig rig;
    // Frequency, PTT, modes and levels stay on. That is why "i" still answers here, with the main
    // dial's 14074000 in place of the second dial's 14080000.
    rig.HasVfoBDial = rig.HasSplit = rig.HasSwap = rig.HasPower = rig.HasPassband = false;
    TRigctlSession session(rig);
    std::string out;
    session.Feed(c.Request, out);
    EXPECT_EQ(out, c.Reply);
    // The rows of this table all expect no sets, including "S 0 VFOA": switching off a split the
    // rig lacks is answered RPRT 0 without a call to the rig.
    EXPECT_EQ(rig.Sets, c.Sets);
}

// The row's Name becomes the end of the test name, so it must be unique within its table and hold
// no spaces or punctuation. The same name may stand in both tables, because the suites differ.
INSTANTIATE_TEST_SUITE_P(Requests, RigctlBareCases, ::testing::ValuesIn(BareCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Works on a copy, as the table itself is const and still holds the null request.
std::vector<TCase> AllCases()
{
    std::vector<TCase> cases(std::begin(Cases), std::end(Cases));
    // Static because the rows keep a bare pointer into it, and they are used long after this
    // function has returned. The text is one byte over the limit, and each 'f' in it would be a
    // valid get, so the empty reply expected shows that nothing of an overlong line is served.
    static const std::string longLine = std::string(TRigctlSession::MaxLine + 1, 'f') + "\n";
    for (TCase& c : cases)
        if (!c.Request)
            c.Request = longLine.c_str();
    return cases;
}

// Takes AllCases() and not Cases: the null request of the raw table must not reach Feed.
INSTANTIATE_TEST_SUITE_P(Requests, RigctlProtocolCases, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The pieces "F 70", "74000" and the line end make up one request, "F 7074000".
TEST(RigctlProtocol, LineSplitAcrossReadsIsOneRequest)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    session.Feed("F 70", out);
    session.Feed("74000", out);
    // "F 70" is already a complete set by its looks. Serving it before the line end would tune the
    // rig to 70 Hz.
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
    // One letter and MaxLine - 1 spaces make exactly MaxLine bytes; the line end is not counted.
    // Together with the TooLongLine row, one byte longer, this pins the limit from both sides.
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
    // No line end is sent, so the limit has to act on an unfinished line. Otherwise a client could
    // make the session store input without bound.
    session.Feed(std::string(TRigctlSession::MaxLine + 10, 'F'), out);
    ASSERT_TRUE(session.Closed());
    // The first byte would complete the overlong line and the rest is a valid set, so either one
    // would show if a closed session still read its input.
    session.Feed("\nF 7000000\n", out);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(rig.Sets.empty());
}

// Six requests, six times RPRT -11. A request with several values, such as \get_vfo_info, must
// give the one error line and not the values it could still read before it.
TEST(RigctlProtocol, MissingPartsAnswerNotAvailable)
{
    TFakeRig rig;
    rig.HasFreq = false;
    rig.HasPtt = false;
    rig.LevelValues.clear();
    // Without mode tokens neither "m" nor "x" has a mode to report, so both fail although the
    // frequency of a dial plays no part in them.
    rig.ModeTokens.clear();
    TRigctlSession session(rig);
    std::string out;
    session.Feed("f\nm\nt\nl STRENGTH\n\\get_vfo_info VFOA\nx\n", out);
    EXPECT_EQ(out, "RPRT -11\nRPRT -11\nRPRT -11\nRPRT -11\nRPRT -11\nRPRT -11\n");
}

// A set that went to the radio: nothing more is answered until its verdict,
// and what came meanwhile is answered after it, in order.
TEST(RigctlProtocol, SetWaitsForTheRadiosVerdict)
{
    struct TVerdictCase {
        const char* Name;
        const char* Request;
        // Handed to Resume as the rig's verdict; it becomes the number after RPRT.
        int Code;
        const char* Reply;
    };
    // The verdict changes only the reply of the set. The fake takes the new value when the set is
    // made, so "Refused" answers RPRT -9 and then still reads 7000000. In "QuitAfter" the second
    // RPRT 0 belongs to "q", and the "f" behind it gets nothing.
    const TVerdictCase cases[] = {
        {"Taken", "F 7000000 f\nt\n", RigctlError::Ok, "RPRT 0\n7000000\n0\n"},
        {"Refused", "F 7000000 f\nt\n", RigctlError::Rejected, "RPRT -9\n7000000\n0\n"},
        {"NoAnswer", "T 1\nt\n", RigctlError::TimedOut, "RPRT -5\n1\n"},
        {"Extended", "+F 7000000\n", RigctlError::Rejected, "set_freq: 7000000\nRPRT -9\n"},
        {"QuitAfter", "M CW 0\nq\nf\n", RigctlError::Ok, "RPRT 0\nRPRT 0\n"},
    };
    for (const TVerdictCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeRig rig;
        // Has to be on before the request is fed, since it makes the set return without a verdict.
        rig.Deferred = true;
        TRigctlSession session(rig);
        std::string out;
        session.Feed(c.Request, out);
        // Holds for the extended form too: its echo, "set_freq: 7000000", is held back along with
        // the verdict.
        EXPECT_EQ(out, "");
        ASSERT_TRUE(session.Waiting());
        // The ticket is what ties a later verdict to this session, so it must be the one the rig
        // gave out for this set.
        EXPECT_EQ(session.WaitingTicket(), rig.LastTicket());
        // Also serves what was held, in the same call: first the rest of the set's own line, then
        // the lines after it. No row has a second set, so the session is not waiting again
        // afterwards.
        session.Resume(c.Code, out);
        EXPECT_FALSE(session.Waiting());
        EXPECT_EQ(out, c.Reply);
    }
}

TEST(RigctlProtocol, InputHeldWhileWaitingIsBounded)
{
    TFakeRig rig;
    rig.Deferred = true;
    TRigctlSession session(rig);
    std::string out;
    session.Feed("F 7000000\n", out);
    ASSERT_TRUE(session.Waiting());
    // Complete lines are held, up to a limit.
    const std::string lines(TRigctlSession::MaxHeld / 2, '\n');
    // These are bare line ends, so no single line comes near MaxLine and only the total held can
    // close the session.
    session.Feed(lines, out);
    EXPECT_FALSE(session.Closed());
    // The two extra bytes pass the limit even when halving an odd MaxHeld rounds down: with 5, 2 +
    // 2 + 2 makes 6.
    session.Feed(lines + "\n\n", out);
    EXPECT_TRUE(session.Closed());
    // A verdict can still arrive for a session closed in the meantime; it must write nothing, not
    // even the RPRT of the set.
    session.Resume(RigctlError::Ok, out);
    EXPECT_EQ(out, "");
}

TEST(RigctlProtocol, ResumeWithoutAWaitDoesNothing)
{
    TFakeRig rig;
    TRigctlSession session(rig);
    std::string out;
    // No set is outstanding, so a stray verdict must not produce an RPRT line. The client would
    // take it for the reply to its next request.
    session.Resume(RigctlError::Ok, out);
    session.Feed("f\n", out);
    EXPECT_EQ(out, "14074000\n");
}

// The client reads the state line by line; the mapped modes, dials and levels show in it.
TEST(RigctlProtocol, DumpStateNamesWhatThePanelMaps)
{
    TFakeRig rig;
    rig.Range = {30000, 470000000};
    TRigctlSession session(rig);
    std::string out;
    // The mode word 0x80e is 0x800 + 0x8 + 0x4 + 0x2, one bit for each mapped mode. The readable
    // levels, 0x40004008, are STRENGTH 0x40000000, KEYSPD 0x4000 and AF 0x8; the settable word
    // 0x4008 is the same without STRENGTH.
    session.Feed("\\dump_state\n", out);
    // rfind with position 0 looks only at the start of the text, so this is a "begins with" test.
    ASSERT_EQ(out.rfind("1\n2\n0\n", 0), 0u) << out;
    // LSB USB CW PKTUSB; both dials.
    EXPECT_NE(out.find("\n30000.000000 470000000.000000 0x80e -1 -1 0x3 0x1\n"), std::string::npos) << out;
    // AF, KEYSPD and STRENGTH to read, AF and KEYSPD to set.
    EXPECT_NE(out.find("\n0x0\n0x0\n0x40004008\n0x4008\n0x0\n0x0\nvfo_ops=0x2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ptt_type=0x1\n"), std::string::npos);
    EXPECT_NE(out.find("\nrigctld_version="), std::string::npos);
    // The size check comes first because size() - 5 would wrap around on a shorter text.
    EXPECT_TRUE(out.size() > 5 && out.compare(out.size() - 5, 5, "done\n") == 0) << out;
    // The client reads up to "done"; an RPRT line after it would be left over as the reply to its
    // next request.
    EXPECT_EQ(out.find("RPRT"), std::string::npos);

    // The rig is changed under the same session, so the second dump shows that the state is read
    // anew for each request and not kept from the first.
    rig.LevelValues.clear();
    rig.SettableLevels.clear();
    rig.HasPtt = false;
    rig.HasVfoBDial = false;
    rig.HasSwap = false;
    rig.Range = {100000, 60000000};
    // A fresh string, as Feed appends: in the old one the first dump would still be there to
    // search.
    std::string bare;
    session.Feed("\\dump_state\n", bare);
    // The modes were left mapped, so 0x80e stays; the dial word falls from 0x3 to 0x1 with the
    // second dial gone.
    EXPECT_NE(bare.find("\n100000.000000 60000000.000000 0x80e -1 -1 0x1 0x1\n"), std::string::npos) << bare;
    EXPECT_NE(bare.find("\n0x0\n0x0\n0x0\n0x0\n0x0\n0x0\nvfo_ops=0x0\n"), std::string::npos) << bare;
    EXPECT_NE(bare.find("ptt_type=0x0\n"), std::string::npos);
}

// These values go over the wire in \dump_state, so they have to be Hamlib's own. Names are matched
// by case, and an unknown one gives 0, which adds nothing to a mask.
TEST(RigctlProtocol, LevelBits)
{
    EXPECT_EQ(RigctlLevelBit("STRENGTH"), 0x40000000u);
    EXPECT_EQ(RigctlLevelBit("RFPOWER"), 0x1000u);
    EXPECT_EQ(RigctlLevelBit("KEYSPD"), 0x4000u);
    EXPECT_EQ(RigctlLevelBit("af"), 0u);
    // The kind of level shows in the replies: "l AF" prints 0.500000, "l KEYSPD" plain 25.
    EXPECT_TRUE(RigctlLevelIsFloat("RFPOWER"));
    EXPECT_FALSE(RigctlLevelIsFloat("KEYSPD"));
    EXPECT_FALSE(RigctlLevelIsFloat("STRENGTH"));
}

// Each mode is a single bit, so the masks are built by or-ing them. The empty name must give 0
// like any unknown one, not the bit of some mode.
TEST(RigctlProtocol, ModeBits)
{
    EXPECT_EQ(RigctlModeBit("AM"), 0x1u);
    EXPECT_EQ(RigctlModeBit("USB"), 0x4u);
    EXPECT_EQ(RigctlModeBit("RTTYR"), 0x100u);
    EXPECT_EQ(RigctlModeBit("usb"), 0u);
    EXPECT_EQ(RigctlModeBit(""), 0u);
}

}   // namespace
