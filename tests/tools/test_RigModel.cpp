/*
 * Feeds command bytes to a simulated radio and compares the bytes that come back, or the state it
 * then holds, with fixed expectations. Each case starts from a rig of its own, so nothing carries
 * over between tests; within one test the order of the calls matters, since every set changes what
 * later reads show. The first and longer part speaks text commands ended by a semicolon to the
 * default radio, the last part binary CI-V frames written as hex. Besides the line, tests reach
 * the model through its front panel, its state and its fault switches. Meter and noise tests pass
 * fixed seeds to make their runs repeatable.
 */
#include "RigModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using rigsim::TRigModel;
using rigsim::TRigRandom;
using rigsim::TRigSignal;
using rigsim::TRigState;

namespace {

// The read tests put one command in sent; the set tests put a set and then a read in it. The
// unnamed namespace keeps this type apart from a TExchange with other fields in another test
// source.
struct TExchange {
    const char* sent;   // bytes on the line
    const char* answer;   // what the rig must answer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TExchange. Without it a failing case would be shown as raw bytes of the two pointers.
void PrintTo(const TExchange& e, std::ostream* os) { *os << '"' << e.sent << '"'; }

}   // namespace

// A fresh rig answers every read with its start state in the dialect's widths.
class RigReadAnswers : public ::testing::TestWithParam<TExchange> {};

TEST_P(RigReadAnswers, FreshRig)
{
    TRigModel rig;
    EXPECT_EQ(rig.Feed(GetParam().sent), GetParam().answer);
}

// AG; and AG0; get the same answer: a read may leave out the receiver digit, but the answer
// carries it. RX; is an order and not a read, hence the empty answer.
INSTANTIATE_TEST_SUITE_P(
    Commands, RigReadAnswers,
    ::testing::Values(TExchange{"ID;", "ID019;"}, TExchange{"PS;", "PS1;"}, TExchange{"AI;", "AI0;"},
                      TExchange{"FA;", "FA00014195000;"}, TExchange{"FB;", "FB00007050000;"}, TExchange{"FR;", "FR0;"},
                      TExchange{"FT;", "FT0;"}, TExchange{"MD;", "MD2;"}, TExchange{"SL;", "SL03;"},
                      TExchange{"SH;", "SH08;"}, TExchange{"FW;", "FW0000;"}, TExchange{"AG0;", "AG0128;"},
                      TExchange{"AG;", "AG0128;"}, TExchange{"RG;", "RG255;"}, TExchange{"SQ0;", "SQ0000;"},
                      TExchange{"PC;", "PC100;"}, TExchange{"IF;", "IF00014195000     +000000000020000000;"},
                      TExchange{"RX;", ""}, TExchange{"ZZ;", "?;"}));

// A set changes what the next read reports; sets themselves answer nothing.
class RigSetThenRead : public ::testing::TestWithParam<TExchange> {};

// Splits the text after its first semicolon: "AG050;AG0;" becomes the set "AG050;", which must be
// silent, and the read "AG0;". A new case therefore needs exactly one set in front of its read.
TEST_P(RigSetThenRead, ReadReportsTheNewValue)
{
    TRigModel rig;
    const std::string sent = GetParam().sent;
    const std::string set = sent.substr(0, sent.find(';') + 1);
    EXPECT_EQ(rig.Feed(set), "") << "a set is not answered";
    EXPECT_EQ(rig.Feed(sent.substr(set.size())), GetParam().answer);
}

// The pair FR1;FT; and FT1;FR; shows that the VFO choice is one-sided: choosing the receive VFO
// moves the transmit VFO along, while choosing the transmit VFO leaves reception on A. PS0;PS;
// shows that the power state can still be read when the rig is off.
INSTANTIATE_TEST_SUITE_P(Commands, RigSetThenRead,
                         ::testing::Values(TExchange{"FA00007050000;FA;", "FA00007050000;"},
                                           TExchange{"FB00021200000;FB;", "FB00021200000;"},
                                           TExchange{"FA00430000000;FA;", "FA00430000000;"},
                                           TExchange{"FA00000030000;FA;", "FA00000030000;"},
                                           TExchange{"MD3;MD;", "MD3;"}, TExchange{"MD9;MD;", "MD9;"},
                                           TExchange{"AG0200;AG0;", "AG0200;"}, TExchange{"AG050;AG0;", "AG0050;"},
                                           TExchange{"RG100;RG;", "RG100;"}, TExchange{"SQ0010;SQ0;", "SQ0010;"},
                                           TExchange{"PC005;PC;", "PC005;"}, TExchange{"SL05;SL;", "SL05;"},
                                           TExchange{"SH11;SH;", "SH11;"}, TExchange{"FW0500;FW;", "FW0500;"},
                                           TExchange{"FR1;FT;", "FT1;"}, TExchange{"FT1;FR;", "FR0;"},
                                           TExchange{"AI2;AI;", "AI2;"}, TExchange{"PS0;PS;", "PS0;"}));

// What the rig does not understand gets "?;" and leaves every setting as it was.
class RigRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(RigRejects, AnswersQuestionMarkAndKeepsState)
{
    TRigModel rig;
    // This must be a copy. A reference to the rig's state would compare the state with itself
    // below and pass whatever the command had changed.
    const TRigState before = rig.State();
    EXPECT_EQ(rig.Feed(GetParam()), "?;");
    EXPECT_EQ(rig.State(), before);
}

// The cases fail for different reasons: unknown or lower-case names, an empty command, too few or
// too many digits, a letter among digits, and well-formed values out of range. AG1100; is receiver
// 1 with level 100, refused for its receiver digit, while AG0256; is receiver 0 with a level one
// above the limit.
INSTANTIATE_TEST_SUITE_P(Commands, RigRejects,
                         ::testing::Values("ZZ;", "fa;", "X;", ";", "IDX;", "IF0;", "FA123;", "FA0000705000X;",
                                           "FA000070500000;", "FA00099000000;", "FA01400000000;", "MD0;", "MD8;",
                                           "MDx;", "MD12;", "AI4;", "PS2;", "FR3;", "FT7;", "AG1;", "AG0256;",
                                           "AG1100;", "RG256;", "RG12;", "SQ0999;", "PC004;", "PC101;", "SL12;",
                                           "SH-1;", "FW05000;", "SM1;", "TX3;", "RX1;"));

TEST(RigInformation, FieldsFollowTheState)
{
    struct TCase {
        const char* setup;
        const char* answer;
    };
    // Counting from zero, the transmit flag is at position 28, the mode at 29, the VFO at 30 and
    // split at 32. After FT1;TX; the answer has 1, 2, 1 and 1 there and 7050000 as its frequency,
    // because a transmitting rig reports the VFO it transmits on.
    const TCase cases[] = {
        {"", "IF00014195000     +000000000020000000;"},
        {"FA00007074000;MD1;", "IF00007074000     +000000000010000000;"},
        {"FR1;", "IF00007050000     +000000000021000000;"},
        {"FT1;", "IF00014195000     +000000000020010000;"},
        {"FT1;TX;", "IF00007050000     +000000000121010000;"},
        {"TX;RX;", "IF00014195000     +000000000020000000;"},
        {"MD7;TX1;", "IF00014195000     +000000000170000000;"},
    };
    for (const auto& c : cases) {
        TRigModel rig;
        rig.Feed(c.setup);
        const std::string answer = rig.Feed("IF;");
        EXPECT_EQ(answer, c.answer) << "after " << c.setup;
        // 2 letters, 11 frequency digits, 5 spaces, 19 characters of offset and flags, and the
        // semicolon make 38.
        EXPECT_EQ(answer.size(), 38u);
    }
}

TEST(RigInformation, RitOffsetAndMemoryChannelHaveTheirPlaces)
{
    TRigModel rig;
    // The offset appears as a sign and four digits, so -250 reads -0250, followed by 1 for RIT on,
    // a 0, and the channel 123. The frequency field stays at 14195000: the offset is not added to
    // it.
    rig.MutableState().ritOffset = -250;
    rig.MutableState().ritOn = true;
    rig.MutableState().memoryChannel = 123;
    EXPECT_EQ(rig.Feed("IF;"), "IF00014195000     -025010123020000000;");
}

TEST(RigState, ReportListsEverySettingAsItsReadAnswer)
{
    TRigModel rig;
    rig.Feed("FB00003550000;AG0010;");
    // The text is compared whole, so the order of the settings counts as well as their values,
    // with the IF answer last.
    EXPECT_EQ(rig.StateReport(),
              "PS1;AI0;FA00014195000;FB00003550000;FR0;FT0;MD2;AG0010;RG255;SQ0000;PC100;SL03;SH08;FW0000;"
              "IF00014195000     +000000000020000000;");
}

TEST(RigLine, SeveralCommandsInOneWriteAnswerInOrder)
{
    TRigModel rig;
    // The set of FA adds nothing to the output, and the refused ZZ; leaves its "?;" in its own
    // place without stopping PS; behind it.
    EXPECT_EQ(rig.Feed("ID;FA00007000000;FA;MD;ZZ;PS;"), "ID019;FA00007000000;MD2;?;PS1;");
}

TEST(RigLine, CommandSplitOverWritesIsAnsweredOnceComplete)
{
    TRigModel rig;
    // Even the last byte, the semicolon, returns nothing here, because the completed command is a
    // set. The reads below show the other half: ";ID" finishes FA; and leaves ID waiting for its
    // own semicolon.
    for (char c : std::string("FA00003573000;"))
        EXPECT_EQ(rig.Feed(std::string(1, c)), "");
    EXPECT_EQ(rig.Feed("F"), "");
    EXPECT_EQ(rig.Feed("A"), "");
    EXPECT_EQ(rig.Feed(";ID"), "FA00003573000;");
    EXPECT_EQ(rig.Feed(";"), "ID019;");
}

TEST(RigLine, LineEndsBetweenCommandsAreIgnored)
{
    TRigModel rig;
    // If the line ends were kept, the second command would begin with them and be refused instead
    // of answered with PS1;.
    EXPECT_EQ(rig.Feed("ID;\r\nPS;\n"), "ID019;PS1;");
}

TEST(RigLine, OverlongCommandIsRejectedAndTheNextOneWorks)
{
    TRigModel rig;
    const TRigState before = rig.State();
    const std::string flood(500, 'F');
    // The flood is not refused while it is still arriving. The single "?;" comes with the
    // semicolon that ends it, however many bytes were sent.
    EXPECT_EQ(rig.Feed(flood), "");
    EXPECT_EQ(rig.Feed(";ID;"), "?;ID019;");
    EXPECT_EQ(rig.State(), before);
}

TEST(RigLine, ResetLineDropsAPartialCommand)
{
    TRigModel rig;
    rig.Feed("FA0000");
    // Without the reset the leftover would join the next bytes as "FA0000ID;" and be refused.
    rig.ResetLine();
    EXPECT_EQ(rig.Feed("ID;"), "ID019;");
}

TEST(RigPower, SwitchedOffItAnswersOnlyThePowerCommand)
{
    TRigModel rig;
    EXPECT_EQ(rig.Feed("PS0;"), "");
    // Switched off, the rig gives no "?;" for ZZ either, and MD3 is dropped rather than kept for
    // later, so the mode is still 2.
    EXPECT_EQ(rig.Feed("FA;ID;ZZ;MD3;"), "");
    EXPECT_EQ(rig.State().mode, 2);
    EXPECT_EQ(rig.Feed("PS;"), "PS0;");
    // PS1 takes effect before the next command of the same write, and the frequency has outlasted
    // the time switched off.
    EXPECT_EQ(rig.Feed("PS1;FA;"), "FA00014195000;");
}

TEST(RigTransmit, TxAndRxSwitchAndTheMeterShowsPower)
{
    TRigModel rig;
    rig.Feed("PC050;TX;");
    EXPECT_TRUE(rig.State().transmitting);
    // While transmitting, the meter follows the power setting: 50 of 100 gives 15 on the scale of
    // 0 to 30.
    EXPECT_EQ(rig.Feed("SM0;"), "SM00015;");
    rig.Feed("RX;");
    EXPECT_FALSE(rig.State().transmitting);
}

TEST(RigSplit, ChoosingTheReceiveVfoEndsSplit)
{
    TRigModel rig;
    rig.Feed("FT1;");
    ASSERT_EQ(rig.State().transmitVfo, 1);
    // The transmit VFO is already 1 here, so this step alone cannot show that it follows the
    // receive VFO. The FR0 below does, by bringing it back to 0.
    rig.Feed("FR1;");
    EXPECT_EQ(rig.State().receiveVfo, 1);
    EXPECT_EQ(rig.State().transmitVfo, 1);
    rig.Feed("FR0;");
    EXPECT_EQ(rig.State().transmitVfo, 0);
}

// Auto-information: AI2 reports each changed setting, AI1 the IF status,
// AI3 both; a set to the value already held reports nothing.
TEST(RigAutoInformation, ReportsFollowTheMode)
{
    struct TCase {
        const char* ai;
        const char* commands;
        const char* reports;
    };
    // With AI1 a change of AG or of VFO B gives no report, since the IF status shows neither while
    // the rig receives on A. With AI3 the changed setting comes first and the IF status after it.
    // The "?;" for ZZ; is an ordinary refusal and not a report.
    const TCase cases[] = {
        {"AI0;", "FA00007000000;MD1;", ""},
        {"AI2;", "FA00007000000;", "FA00007000000;"},
        {"AI2;", "FA00014195000;", ""},
        {"AI2;", "MD3;MD3;AG0100;", "MD3;AG0100;"},
        {"AI2;", "FB00007100000;", "FB00007100000;"},
        {"AI2;", "TX;RX;", "TX0;RX0;"},
        {"AI1;", "FA00007000000;", "IF00007000000     +000000000020000000;"},
        {"AI1;", "AG0100;FB00007100000;", ""},
        {"AI3;", "MD1;", "MD1;IF00014195000     +000000000010000000;"},
        {"AI2;", "ZZ;", "?;"},
    };
    for (const auto& c : cases) {
        TRigModel rig;
        // Sent in a write of its own with the result dropped, so the comparison covers only what
        // the following commands cause.
        rig.Feed(c.ai);
        EXPECT_EQ(rig.Feed(c.commands), c.reports) << c.ai << c.commands;
    }
}

TEST(RigAutoInformation, FrontPanelChangesAreReportedOnlyWhenOn)
{
    TRigModel rig;
    EXPECT_EQ(rig.FrontPanel("FA00007050000;MD1;"), "");
    EXPECT_EQ(rig.State().frequencyA, 7050000);
    EXPECT_EQ(rig.State().mode, 1);

    rig.Feed("AI2;");
    // The mode is already 1 from the first panel change, so only the frequency is reported.
    EXPECT_EQ(rig.FrontPanel("FA00007060000;MD1;"), "FA00007060000;");
    // Reads and broken input on the front panel say nothing.
    EXPECT_EQ(rig.FrontPanel("FA;ZZ;FA123;"), "");
    EXPECT_EQ(rig.State().frequencyA, 7060000);
    // The one command counted is the AI2; sent through Feed.
    EXPECT_EQ(rig.CommandCount(), 1) << "front-panel changes are not line commands";
}

TEST(RigFaults, FallsSilentAfterNCommandsUntilToldToTalk)
{
    TRigModel rig;
    // The first two commands are still answered. From the third on, commands are neither answered
    // nor carried out, until SetSilent(false) lifts the silence.
    rig.Faults().silentAfter = 2;
    EXPECT_EQ(rig.Feed("ID;PS;"), "ID019;PS1;");
    EXPECT_EQ(rig.Feed("FA;MD3;ID;"), "");
    EXPECT_EQ(rig.State().mode, 2) << "a silent rig never got the command";
    rig.SetSilent(false);
    EXPECT_EQ(rig.Feed("ID;"), "ID019;");
}

TEST(RigFaults, SilentSwitchWorksAtAnyTime)
{
    TRigModel rig;
    rig.SetSilent(true);
    EXPECT_EQ(rig.Feed("ID;"), "");
    rig.Feed("AI2;");
    // A silent rig must not report panel changes either, since a report would be output on the
    // same line.
    EXPECT_EQ(rig.FrontPanel("FA00007000000;"), "");
    rig.SetSilent(false);
    EXPECT_EQ(rig.Feed("ID;"), "ID019;");
}

TEST(RigFaults, GarbageKeepsLengthAndTerminatorButNotTheAnswer)
{
    TRigModel rig(7);
    // The first answer is correct and garbling starts with the second.
    rig.Faults().garbageAfter = 1;
    EXPECT_EQ(rig.Feed("FA;"), "FA00014195000;");
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const std::string garbage = rig.Feed("FA;");
        ASSERT_EQ(garbage.size(), 14u);
        EXPECT_EQ(garbage.back(), ';');
        // A second semicolon inside the garbage would look like two answers to a reader that
        // splits at semicolons.
        EXPECT_EQ(std::count(garbage.begin(), garbage.end(), ';'), 1);
        // One differing answer in twenty is enough, so a garbled answer that happens to match the
        // true one does not fail the test.
        differs = differs || garbage != "FA00014195000;";
    }
    EXPECT_TRUE(differs);
    // The commands still reach the rig; only its answers are broken.
    rig.Feed("MD3;");
    EXPECT_EQ(rig.State().mode, 3);
    rig.SetGarbage(false);
    EXPECT_EQ(rig.Feed("MD;"), "MD3;");
}

TEST(RigMeter, StaysInRangeAndMoves)
{
    TRigModel rig(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = rig.ReadMeter();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, TRigModel::kMeterMax);
        seen.insert(v);
    }
    EXPECT_GE(seen.size(), 3u) << "band noise must move the needle";
}

TEST(RigMeter, SameSeedSameReadingsOtherSeedOther)
{
    // Builds a new rig for each call, so equal strings mean that the readings depend on the seed
    // and the commands alone.
    auto readings = [](std::uint64_t seed) {
        TRigModel rig(seed);
        std::string all;
        for (int i = 0; i < 50; ++i)
            all += rig.Feed("SM0;");
        return all;
    };
    EXPECT_EQ(readings(11), readings(11));
    EXPECT_NE(readings(11), readings(12));
}

TEST(RigMeter, ACarrierLiftsTheNeedleOnlyWhenTunedToIt)
{
    TRigModel rig(5);
    // The stations placed by the seed stay on the band beside this carrier, so the limits below
    // are tied to seed 5; another seed could put a station near one of the three frequencies.
    rig.AddSignal(TRigSignal{14200000, 25});
    // Averages 100 readings to even out the noise. The three points are the carrier itself, 1.5
    // kHz beside it, where it must still be heard but weaker, and 50 kHz away.
    auto average = [&](long long frequency) {
        rig.MutableState().frequencyA = frequency;
        double sum = 0;
        for (int i = 0; i < 100; ++i)
            sum += rig.ReadMeter();
        return sum / 100;
    };
    const double on = average(14200000);
    const double near = average(14201500);
    const double off = average(14250000);
    EXPECT_GT(on, 18);
    EXPECT_LT(off, 8);
    EXPECT_GT(near, off);
    EXPECT_LT(near, on);
}

TEST(RigMeter, RfGainDownLiftsTheFloor)
{
    TRigModel rig(5);
    // Stations could lift the needle by themselves; with none left, only the gain setting can hold
    // it at 15 or above.
    rig.ClearSignals();
    rig.Feed("RG000;");
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(rig.ReadMeter(), 15);
}

TEST(RigMeter, StationsFromTheSeedOccupySomeChannelsNotAll)
{
    TRigModel rig(9);
    int occupied = 0;
    int empty = 0;
    // Steps through 350 kHz in 500 Hz steps, 701 frequencies with both ends. The conditional picks
    // which of the two counters is incremented.
    for (long long f = 14000000; f <= 14350000; f += 500)
        (rig.SignalLevelAt(f) > 0 ? occupied : empty)++;
    EXPECT_GT(occupied, 0);
    EXPECT_GT(empty, 0);
}

TEST(RigRandom, DeterministicAndWithinBounds)
{
    TRigRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.Between(-3, 4);
        EXPECT_EQ(v, b.Between(-3, 4));
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
        const double u = a.Uniform();
        // The value is not needed, but the draw is: a has just taken one, and without this b would
        // fall a step behind and the next Between would differ.
        b.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(RigBands, EdgesOfTheCoverage)
{
    struct TCase {
        long long hz;
        bool in;
    };
    // The lowest part of the coverage includes both its ends, 30000 and 60000000. Above it there
    // are gaps: 144 MHz is in and 153 MHz is not.
    const TCase cases[] = {
        {29999, false},     {30000, true},     {60000000, true},   {60000001, false},   {144000000, true},
        {153000000, false}, {430000000, true}, {1295000000, true}, {1300000001, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRigModel::InBand(c.hz), c.in) << c.hz;
}

// ---- CI-V ------------------------------------------------------------------

namespace {

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned. Where char is signed, 0x94 would be negative and the shift would
    // give a negative index into digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Turns pairs of hex digits into bytes, zero bytes included, which is why it returns a
// std::string. A single digit left at the end is dropped.
std::string Bytes(const char* hex)
{
    std::string out;
    for (const char* p = hex; p[0] && p[1]; p += 2) {
        if (*p == ' ') {
            // Together with the loop's step of two this moves on by one character. In
            // "250000000507 00" the space is at 12, p goes back to 11 and then to 13, the start of
            // the last pair.
            --p;
            continue;
        }
        out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    }
    return out;
}

TEST(CivModel, AnswersEachCommandAsTheRadioDoes)
{
    const rigsim::TCivDialect* ic7300 = rigsim::FindCivDialect("ic7300");
    ASSERT_NE(ic7300, nullptr);
    EXPECT_EQ(ic7300->address, 0x94);
    // One rig goes through the whole list, so rows depend on those above them: 07A0 copies 7.050
    // MHz to the other VFO, 0701 changes to it, and only then does 03 read that frequency. Adding
    // or moving a row can change later answers.
    TRigModel rig(1, *ic7300);
    rig.MutableState().frequencyA = 14074000;
    rig.AddSignal({14074000, 0});
    // sent (hex, without FE FE 94 E0 and FD), answered (hex, without FE FE E0 94 and FD)
    const std::pair<const char*, const char*> cases[] = {
        {"03", "030040071400"},
        {"04", "040101"},
        {"050000050700", "FB"},   // 7.050 MHz
        {"03", "030000050700"},
        {"050000000099", "FA"},   // 990 MHz: not a band of the radio
        {"05004007", "FA"},   // too short
        {"0500A0071400", "FA"},   // not BCD
        {"060302", "FB"},
        {"04", "040302"},
        {"0606", "FA"},   // no such mode
        {"0617", "FA"},   // DV: not on the IC-7300
        {"1401", "14010128"},
        {"14010200", "FB"},
        {"1401", "14010200"},
        {"14010256", "FA"},   // above 255
        {"140A", "140A0100"},
        {"0F", "0F00"},
        {"0F01", "FB"},
        {"0F", "0F01"},
        {"07A0", "FB"},   // A=B
        {"0701", "FB"},
        {"03", "030000050700"},
        {"07B0", "FB"},
        {"1C00", "1C0000"},
        {"1C0001", "FB"},
        {"1C00", "1C0001"},
        {"1502", "15020000"},   // no S meter while transmitting
        {"1512", "15120036"},
        {"1C0000", "FB"},
        {"1900", "190094"},
        {"1A06", "1A060000"},
        {"1A060101", "FB"},
        {"1A06", "1A060101"},
        {"2500", "250000000507 00"},
        {"2601", "2601030002"},   // the other VFO: the mode A=B gave it, no data mode
        {"77", "FA"},
    };
    // Frequencies travel as ten decimal digits, two to a byte, lowest pair first: 14074000 is
    // 0014074000 and goes out as 00 40 07 14 00. In an answer the two address bytes change places,
    // and a set is answered with FB when taken and FA when refused.
    for (const auto& [sent, answered] : cases) {
        const std::string answer = rig.Feed(Bytes("FEFE94E0") + Bytes(sent) + Bytes("FD"));
        EXPECT_EQ(Hex(answer), "FEFEE094" + Hex(Bytes(answered)) + "FD") << sent;
    }
}

TEST(CivModel, FramesOfOthersEchoesStrayBytesAndFaults)
{
    TRigModel rig(1, *rigsim::FindCivDialect("ic705"));
    // The frame cut short has no FD, so the preamble that follows it must start a new frame.
    // Comparing ten hex digits covers the preamble, both addresses and the command, and leaves the
    // frequency out.
    const std::string read = Bytes("FEFEA4E003FD");
    // Noise before the preamble, a frame cut short, a frame for another radio.
    EXPECT_EQ(Hex(rig.Feed(Bytes("0012") + Bytes("FEFEA4E003") + read)).substr(0, 10), "FEFEE0A403");
    EXPECT_EQ(rig.Feed(Bytes("FEFE94E003FD")), "");
    // A frame with the right address but no command gets no answer at all, not even FA.
    EXPECT_EQ(rig.Feed(Bytes("FEFEA4E0FD")), "");
    // Split over reads.
    EXPECT_EQ(rig.Feed(Bytes("FEFEA4")), "");
    EXPECT_EQ(Hex(rig.Feed(Bytes("E01900FD"))), "FEFEE0A41900A4FD");
    // A frame longer than the radio's buffer is dropped whole; the next one is answered.
    EXPECT_EQ(rig.Feed(Bytes("FEFEA4E0") + std::string(80, '\x01') + Bytes("FD")), "");
    EXPECT_EQ(Hex(rig.Feed(read)).substr(0, 10), "FEFEE0A403");

    rig.CivOptions().echo = true;
    EXPECT_EQ(Hex(rig.Feed(Bytes("FEFEA4E01900FD"))), "FEFEA4E01900FD"
                                                      "FEFEE0A41900A4FD");
    // The bus echoes a frame for another radio too; that radio answers, not this one.
    EXPECT_EQ(Hex(rig.Feed(Bytes("FEFE94E003FD"))), "FEFE94E003FD");

    rig.SetSilent(true);
    // The echo is still on here, so the empty result shows that silence holds back the echo too.
    EXPECT_EQ(rig.Feed(read), "");
    rig.SetSilent(false);
    // With the echo on, its own FD would be counted below and the garbled answer could not be
    // judged alone.
    rig.CivOptions().echo = false;
    rig.SetGarbage(true);
    const std::string garbled = rig.Feed(read);
    ASSERT_FALSE(garbled.empty());
    // back() is a plain char, which may be signed; without the cast 0xFD could compare as a
    // negative number. The count below casts the other way for the same reason.
    EXPECT_EQ(static_cast<unsigned char>(garbled.back()), 0xFD);
    EXPECT_EQ(std::count(garbled.begin(), garbled.end(), static_cast<char>(0xFD)), 1);
}

TEST(CivModel, TransceiveReportsFrontPanelChanges)
{
    TRigModel rig(1, *rigsim::FindCivDialect("ic9700"));
    // The starting frequency has to suit the chosen radio, which does not tune the shortwave
    // frequency that the other rigs start on.
    EXPECT_TRUE(rigsim::FindCivDialect("ic9700")->Tunes(rig.State().frequencyA));
    // The panel takes text commands on a CI-V radio as well; only the reports are CI-V frames. The
    // change is made even when nothing is reported.
    EXPECT_EQ(rig.FrontPanel("FA432100000;"), "");   // transceive off: silence
    EXPECT_EQ(rig.State().frequencyA, 432100000);
    rig.CivOptions().transceive = true;
    // Reports go to address 00 from A2, one frame for each change. 1296200000 becomes 00 00 20 96
    // 12, and the digits of MD17 are read as hex, giving mode 0x17 followed by 01.
    EXPECT_EQ(Hex(rig.FrontPanel("FA1296200000;MD17;FA7000000;")),
              "FEFE00A2000000209612FD"
              "FEFE00A2011701FD");   // 7 MHz is no band of the IC-9700
    EXPECT_EQ(rig.State().mode, 0x17);
    // On this radio the report writes the frequency without leading zeros. It still shows 1296.2
    // MHz, so the refused 7 MHz left the setting alone.
    EXPECT_EQ(rig.StateReport().substr(0, 14), "FA1296200000;F");
}

}   // namespace
