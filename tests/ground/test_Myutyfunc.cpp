/*
 * Checks the small text and number helpers: splitting comma-separated text, recognising and
 * parsing integers, rounding, and padding with zeros. Each helper is called directly with rows of
 * input and expected result, many of them at the edge of what is accepted.
 */
#include "Myutyfunc.h"
#include "TempDir.h"

#include <limits>

namespace {

struct SplitCase {
    const char* name;
    QString text;
    QStringList fields;
};

class SplitCommaTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommaTextTest, Fields)
{
    // The old entry must be gone afterwards, since the result replaces the list.
    QStringList list{"stale"};
    SplitCommaText(list, GetParam().text);
    EXPECT_EQ(list, GetParam().fields);
}

// Blanks belong to a field, while a control character outside quotes ends it or is skipped before
// it starts. A closing quote also ends the field: "ab"cd,e gives ab, then cd at once, then e. The
// literal after \x01 is split because the following a would otherwise be read as a hex digit. In
// the last row the length 6 is passed so that the text really contains the NUL.
const SplitCase kSplitCases[] = {
    {"empty", "", {}},
    {"blank_kept_empty_field", "a, b,,c", {"a", " b", "", "c"}},
    {"leading_comma", ",a", {"", "a"}},
    {"trailing_comma_adds_nothing", "a,b,", {"a", "b"}},
    {"only_comma", ",", {""}},
    {"blanks_around_kept", " a ,  b  ", {" a ", "  b  "}},
    {"controls_skipped_at_start_and_after_comma",
     "\t\x01"
     "a,\r\n b",
     {"a", " b"}},
    {"control_ends_field", "a\tb,c", {"a", "b", "c"}},
    {"quoted_with_comma", "\"a,b\",c", {"a,b", "c"}},
    {"doubled_quote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
    {"quoted_empty", "\"\",x", {"", "x"}},
    {"text_after_closing_quote_is_next_field", "\"ab\"cd,e", {"ab", "cd", "e"}},
    {"quote_inside_unquoted_field", "a\"b,c", {"a\"b", "c"}},
    {"unclosed_quote_runs_to_end", "x,\"ab,c", {"x", "ab,c"}},
    {"japanese_kept_whole", QStringLiteral("周波数,ソ表"), {QStringLiteral("周波数"), QStringLiteral("ソ表")}},
    {"nul_ends_text", QString::fromLatin1("a,b\0,c", 6), {"a", "b"}},
};

INSTANTIATE_TEST_SUITE_P(All, SplitCommaTextTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumericCase {
    const char* text;
    bool expected;
};

TEST(LooksNumeric, OnlyTheFirstCharacterCounts)
{
    // True does not promise a number: a lone E or comma passes, as either may begin one here,
    // while a leading blank fails.
    const NumericCase cases[] = {
        {"", false}, {"0", true},  {"9x", true},  {"+", true},   {"-1", true}, {",", true},  {".5", true},
        {"E", true}, {"e1", true}, {"a1", false}, {" 1", false}, {"f", false}, {"D", false},
    };
    for (const NumericCase& c : cases)
        EXPECT_EQ(LooksNumeric(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

struct IntCase {
    const char* text;
    bool ok;
    int value;
};

TEST(ParseInteger, DecimalAndHexForms)
{
    // Hexadecimal input may fill all 32 bits and wraps to a negative int, so 0xFFFFFFFF is -1, but
    // a decimal above 2147483647 is refused. A sign before a hexadecimal number and a leading
    // blank are refused too.
    const IntCase cases[] = {
        {"0", true, 0},
        {"800", true, 800},
        {"+12", true, 12},
        {"-16777201", true, -16777201},
        {"0x320", true, 800},
        {"0X1f", true, 31},
        {"$FF", true, 255},
        {"0xFFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"0x100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"0x", false, 0},
        {"$", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {" 1", false, 0},
        {"-0x10", false, 0},
        {"0xG", false, 0},
        {"１２", false, 0},   // full-width digits are not digits here
    };
    for (const IntCase& c : cases) {
        // The odd start value shows that a failed parse leaves the caller's variable untouched.
        int value = 4242;
        EXPECT_EQ(ParseInteger(QString::fromUtf8(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 4242) << c.text;
    }
}

TEST(RoundHalfEven, HalvesGoToEven)
{
    // 2.5 is equally far from 2 and 3 and goes to the even 2, while 3.5 goes to 4. These halves
    // are exact in binary, so they are true ties; 2.4999 and 2.5001 simply go to the nearer
    // integer.
    const std::pair<double, long long> cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},  {0.0, 0},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(FormatZeroPadded, LikeCPrecision)
{
    // The count is a minimum of digits without the sign, so -5 with 3 gives -005, and 12345 is not
    // cut. Zero with a count of 0 still gives "0", where C's %.0d prints nothing. The smallest
    // long long has no positive counterpart, so it cannot be formatted by negating it first.
    const std::tuple<long long, int, const char*> cases[] = {
        {5, 3, "005"},
        {-5, 3, "-005"},
        {12345, 3, "12345"},
        {0, 0, "0"},
        {0, 2, "00"},
        {7, 0, "7"},
        {7, -1, "7"},
        {14250000, 11, "00014250000"},
        {std::numeric_limits<long long>::min(), 1, "-9223372036854775808"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(FormatZeroPadded(value, digits), QString::fromLatin1(text)) << value << " " << digits;
}

}   // namespace
