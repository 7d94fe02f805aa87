// rigctld's answers, in each of its forms, as the receive table gets them.
#include "HamlibAdapter.h"
#include "ReplyFraming.h"
#include "RigctlPanel.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
struct TCase {
    const char* Name;
    QStringList Sent;   // commands as the panel sends them, in order
    QStringList Lines;   // what rigctld answered, one framed line each
    QStringList Replies;
    std::vector<THamlibFailure> Failures;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

class HamlibReplies : public ::testing::TestWithParam<TCase> {};

TEST_P(HamlibReplies, BecomeTheTablesReplies)
{
    const TCase& c = GetParam();
    THamlibAdapter adapter;
    for (const QString& s : c.Sent)
        adapter.Outgoing(s + u'\n');
    QStringList replies;
    std::vector<THamlibFailure> failures;
    for (const QString& line : c.Lines) {
        const THamlibOutput out = adapter.Incoming(line);
        for (const QString& r : out.Replies)
            replies << r;
        failures.insert(failures.end(), out.Failures.begin(), out.Failures.end());
    }
    EXPECT_EQ(replies, c.Replies);
    EXPECT_EQ(failures, c.Failures);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HamlibReplies,
    ::testing::Values(
        // One line with ";" or "|" between the named values.
        TCase{"SemicolonFrequency", {";f"}, {"get_freq:;Frequency: 14074000;RPRT 0"}, {"FA00014074000"}, {}},
        TCase{"BarFrequency", {"|f"}, {"get_freq:|Frequency: 7074000|RPRT 0"}, {"FA00007074000"}, {}},
        TCase{"ModeAndPassband", {";m"}, {"get_mode:;Mode: PKTUSB;Passband: 2400;RPRT 0"}, {"MD10", "PB02400"}, {}},
        TCase{"UnknownModeIsZero", {";m"}, {"get_mode:;Mode: XYZ;Passband: 0;RPRT 0"}, {"MD00", "PB00000"}, {}},
        TCase{"SplitAndTxVfo", {";s"}, {"get_split_vfo:;Split: 1;TX VFO: VFOB;RPRT 0"}, {"SP1"}, {}},
        TCase{"SplitFrequencyIsVfoB", {";i"}, {"get_split_freq:;TX Frequency: 7074500;RPRT 0"}, {"FB00007074500"}, {}},
        TCase{"Ptt", {";t"}, {"get_ptt:;PTT: 1;RPRT 0"}, {"TX1"}, {}},
        TCase{"PttOnData", {";t"}, {"get_ptt:;PTT: 3;RPRT 0"}, {"TX1"}, {}},
        // A level's value carries no name: the command's argument says which.
        TCase{"StrengthAtS9", {";l STRENGTH"}, {"get_level: STRENGTH;0;RPRT 0"}, {"SM015"}, {}},
        TCase{"StrengthBelowS9", {";l STRENGTH"}, {"get_level: STRENGTH;-54;RPRT 0"}, {"SM000"}, {}},
        TCase{"StrengthFarAbove", {";l STRENGTH"}, {"get_level: STRENGTH;60;RPRT 0"}, {"SM030"}, {}},
        TCase{"AfInPercent", {";l AF"}, {"get_level: AF;0.501961;RPRT 0"}, {"AG050"}, {}},
        TCase{"PowerInPercent", {";l RFPOWER"}, {"get_level: RFPOWER;1.000000;RPRT 0"}, {"PC100"}, {}},
        TCase{"UnknownLevelGivesNothing", {";l VOXDELAY"}, {"get_level: VOXDELAY;3;RPRT 0"}, {}, {}},
        // The "+" form: a line each, ended by RPRT.
        TCase{"PlusForm", {"+m"}, {"get_mode:", "Mode: USB", "Passband: 2400", "RPRT 0"}, {"MD01", "PB02400"}, {}},
        TCase{"PlusLevel", {"+l STRENGTH"}, {"get_level: STRENGTH", "-20", "RPRT 0"}, {"SM009"}, {}},
        // Hamlib 4.5 ends this one's value with a new line inside the answer.
        TCase{
            "PowerStatusOverTwoLines", {";\\get_powerstat"}, {"get_powerstat:;Power Status: 1", "RPRT 0"}, {"PS1"}, {}},
        // Sets: rigctld's verdict, the same code for the table and the user.
        TCase{"SetTaken", {";F 7074000"}, {"set_freq: 7074000;RPRT 0"}, {"RPRT 0"}, {}},
        TCase{"SetRejected", {";T 1"}, {"set_ptt: 1;RPRT -9"}, {"RPRT -9"}, {{"set_ptt 1", -9}}},
        TCase{"SetNotAvailable",
              {";L STRENGTH 3"},
              {"set_level: STRENGTH 3;RPRT -11"},
              {"RPRT -11"},
              {{"set_level STRENGTH 3", -11}}},
        TCase{"PlusSetRejected", {"+M USB 0"}, {"set_mode: USB 0", "RPRT -9"}, {"RPRT -9"}, {{"set_mode USB 0", -9}}},
        TCase{"VfoOp", {";G XCHG"}, {"vfo_op: XCHG;RPRT 0"}, {"RPRT 0"}, {}},
        // A get that fails changes no part and asks nothing of the user.
        TCase{"GetNotAvailable", {";t"}, {"get_ptt:;RPRT -11"}, {}, {}},
        // The plain form: the lines are matched with what was sent.
        TCase{"PlainFrequency", {"f"}, {"14074000"}, {"FA00014074000"}, {}},
        TCase{"PlainModeTwoLines", {"m"}, {"LSB", "2400"}, {"MD02", "PB02400"}, {}},
        TCase{"PlainLevel", {"l STRENGTH"}, {"-23"}, {"SM009"}, {}},
        TCase{"PlainSetAnswer", {"F 7074000"}, {"RPRT 0"}, {"RPRT 0"}, {}},
        TCase{"PlainSetRefused", {"\\set_powerstat 0"}, {"RPRT -9"}, {"RPRT -9"}, {{"set_powerstat 0", -9}}},
        TCase{"PlainInOrder",
              {"f", "T 1", "l AF", "m"},
              {"145000000", "RPRT -11", "0.250000", "CW", "500"},
              {"FA00145000000", "RPRT -11", "AG025", "MD03", "PB00500"},
              {{"set_ptt 1", -11}}},
        TCase{"PlainGetFailingAnswersRprt", {"t", "f"}, {"RPRT -11", "7000000"}, {"FA00007000000"}, {}},
        // Mixed: a named answer passes plain commands whose answers were lost.
        TCase{"NamedAfterLostPlain",
              {"m", ";f", "f"},
              {"get_freq:;Frequency: 1;RPRT 0", "2"},
              {"FA00000000001", "FA00000000002"},
              {}},
        // Lines that answer nothing, or are broken, give nothing.
        TCase{"Unasked", {}, {"14074000", "RPRT 0"}, {}, {}},
        TCase{"Junk",
              {";f"},
              {"get_freq:;Frequency: lots;RPRT 0", "get_freq:;Frequency: -5;RPRT x", "::::", ";;;"},
              {},
              {}},
        TCase{"FrequencyTooLong", {";f"}, {"get_freq:;Frequency: 123456789012;RPRT 0"}, {}, {}},
        // Found by the fuzzer: numbers beyond a field's digits are its most.
        TCase{"HugeNumbersHeldToTheirField",
              {";m", ";l KEYSPD", ";l AF"},
              {"get_mode:;Mode: USB;Passband: 066666666666666666666666666666;RPRT 0", "get_level: KEYSPD;1e300;RPRT 0",
               "get_level: AF;1e300;RPRT 0"},
              {"MD01", "PB99999", "KS999", "AG100"},
              {}},
        // Found by the fuzzer: a lone backslash names no command; its refusal
        // is told as the text that was sent.
        TCase{"LoneBackslashRefused", {"\\"}, {"RPRT -11"}, {"RPRT -11"}, {{"\\", -11}}},
        TCase{"FractionalHzRounded", {";f"}, {"get_freq:;Frequency: 14074000.6;RPRT 0"}, {"FA00014074001"}, {}},
        TCase{"CarriageReturnTrimmed", {";f"}, {"get_freq:;Frequency: 3;RPRT 0\r"}, {"FA00000000003"}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HamlibAdapter, LevelsInPercentGoAsFractions)
{
    struct TOut {
        const char* In;
        const char* Out;
    };
    const TOut cases[] = {
        {";L AF 050\n", ";L AF 0.50\n"},
        {"L RFPOWER 100\n", "L RFPOWER 1.00\n"},
        {"L RF 250\n", "L RF 1.00\n"},   // more than all of it is all of it
        {"\\set_level SQL 7\n", "\\set_level SQL 0.07\n"},
        {";L AF 0.5\n", ";L AF 0.5\n"},   // already a fraction
        {";L KEYSPD 020\n", ";L KEYSPD 020\n"},   // a number of its own
        {";L STRENGTH 3\n", ";L STRENGTH 3\n"},
        {";F 00014074000\n", ";F 00014074000\n"},
        {";f\n;L AF 10\n", ";f\n;L AF 0.10\n"},
        // Without its line end a command gets one; nothing stays nothing.
        {";f", ";f\n"},
        {";L AF 50", ";L AF 0.50\n"},
        {";f\r\n", ";f\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        THamlibAdapter adapter;
        EXPECT_EQ(adapter.Outgoing(QString::fromLatin1(c.In)), QString::fromLatin1(c.Out)) << c.In;
    }
}

TEST(HamlibAdapter, AnswersSplitAcrossReadsAreJoined)
{
    // The framer cuts at the line ends; the "+" form also spans lines.
    const QByteArray stream = "get_freq:;Frequency: 14074000;RPRT 0\nget_mode:\nMode: USB\nPassband: 2400\nRPRT 0\n"
                              "set_ptt: 1;RPRT -9\n";
    for (int chunk = 1; chunk <= 9; ++chunk) {
        THamlibAdapter adapter;
        adapter.Outgoing(QStringLiteral(";f\n+m\n;T 1\n"));
        TReplyFramer framer;
        framer.SetTerminator(QStringLiteral("LF"));
        QStringList replies;
        std::vector<THamlibFailure> failures;
        for (qsizetype off = 0; off < stream.size(); off += chunk)
            framer.Feed(stream.constData() + off, static_cast<int>(std::min<qsizetype>(chunk, stream.size() - off)),
                        [&](const QString& line) {
                            const THamlibOutput out = adapter.Incoming(line);
                            for (const QString& r : out.Replies)
                                replies << r;
                            failures.insert(failures.end(), out.Failures.begin(), out.Failures.end());
                        });
        EXPECT_EQ(replies, (QStringList{"FA00014074000", "MD01", "PB02400", "RPRT -9"})) << chunk;
        EXPECT_EQ(failures, (std::vector<THamlibFailure>{{"set_ptt 1", -9}})) << chunk;
        EXPECT_EQ(adapter.Awaited(), 0) << chunk;
    }
}

TEST(HamlibAdapter, AnUnansweringRigctldKeepsABoundedList)
{
    THamlibAdapter adapter;
    for (int i = 0; i < 1000; ++i)
        adapter.Outgoing(QStringLiteral("f\n"));
    EXPECT_EQ(adapter.Awaited(), THamlibAdapter::MaxAwaited);
    adapter.Reset();
    EXPECT_EQ(adapter.Awaited(), 0);
    // After a reconnect, an answer to a command of the old line is no answer.
    EXPECT_TRUE(adapter.Incoming(QStringLiteral("14074000")).Replies.empty());
}

TEST(HamlibAdapter, ResetDropsAHalfReadAnswer)
{
    THamlibAdapter adapter;
    adapter.Outgoing(QStringLiteral("+f\n"));
    adapter.Incoming(QStringLiteral("get_freq:"));
    adapter.Reset();
    adapter.Outgoing(QStringLiteral("f\n"));
    // Without the reset this would be read as the old answer's next field.
    EXPECT_EQ(adapter.Incoming(QStringLiteral("Frequency: 5")).Replies, std::vector<QString>{});
}

TEST(HamlibAdapter, MeterScaleMatchesTheServersReading)
{
    // Rigmo's own rigctld server reads the meter back with 6 dB a step below
    // S9 and 4 above; the round trip must stay within one step.
    for (int db = -54; db <= 60; ++db) {
        const int meter = THamlibAdapter::MeterFromStrength(db);
        ASSERT_GE(meter, 0);
        ASSERT_LE(meter, 30);
        const int back = RigctlStrengthFromMeter(meter);
        EXPECT_LE(std::abs(back - db), 4) << db;
    }
    EXPECT_EQ(THamlibAdapter::MeterFromStrength(-1000), 0);
    EXPECT_EQ(THamlibAdapter::MeterFromStrength(1000), 30);
}
}   // namespace
