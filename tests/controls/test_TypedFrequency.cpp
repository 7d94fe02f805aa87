#include "TypedFrequency.h"

#include <gtest/gtest.h>

using TypedFrequency::TVerdict;

namespace {

struct ParseCase {
    const char* text;
    char point;   // the locale's decimal point
    TVerdict verdict;
    long long hz;
};

const ParseCase kParse[] = {
    // kHz: up to seven digits without a point, or a point after four or more.
    {"7030", '.', TVerdict::Ok, 7030000},
    {"14074.5", '.', TVerdict::Ok, 14074500},
    {"1840", '.', TVerdict::Ok, 1840000},
    {"145890", '.', TVerdict::Ok, 145890000},
    {"1296100", '.', TVerdict::Ok, 1296100000},
    {"14074.505", '.', TVerdict::Ok, 14074505},
    {"7030.", '.', TVerdict::Ok, 7030000},
    // MHz: a point after fewer than four digits.
    {"14.074", '.', TVerdict::Ok, 14074000},
    {"145.89", '.', TVerdict::Ok, 145890000},
    {"7.0305", '.', TVerdict::Ok, 7030500},
    {"0.475", '.', TVerdict::Ok, 475000},
    {".475", '.', TVerdict::Ok, 475000},
    {"50.", '.', TVerdict::Ok, 50000000},
    {"14.074000", '.', TVerdict::Ok, 14074000},
    {"14.07400000", '.', TVerdict::Ok, 14074000},   // zeros below 1 Hz say nothing
    // Hz: eight or more digits without a point.
    {"14074000", '.', TVerdict::Ok, 14074000},
    {"00007030000", '.', TVerdict::Ok, 7030000},
    {"430000000", '.', TVerdict::Ok, 430000000},
    // Blanks round the text and the keypad's digits are the same digits.
    {"  7030 ", '.', TVerdict::Ok, 7030000},
    // A comma is the point only where the locale writes it so.
    {"14,074", ',', TVerdict::Ok, 14074000},
    {"14074,5", ',', TVerdict::Ok, 14074500},
    {"14.074", ',', TVerdict::Ok, 14074000},
    {"14,074", '.', TVerdict::Unreadable, 0},
    // Not a frequency.
    {"", '.', TVerdict::Empty, 0},
    {"   ", '.', TVerdict::Empty, 0},
    {".", '.', TVerdict::Unreadable, 0},
    {"14.07.4", '.', TVerdict::Unreadable, 0},
    {"14 074", '.', TVerdict::Unreadable, 0},
    {"-7030", '.', TVerdict::Unreadable, 0},
    {"+7030", '.', TVerdict::Unreadable, 0},
    {"7030k", '.', TVerdict::Unreadable, 0},
    {"1e4", '.', TVerdict::Unreadable, 0},
    {"14.0740001", '.', TVerdict::Unreadable, 0},   // finer than 1 Hz
    {"7030.0001", '.', TVerdict::Unreadable, 0},
    {"1234567890123", '.', TVerdict::Unreadable, 0},   // beyond any dial, never overflows
    {"\xef\xbc\x97\xef\xbc\x90\xef\xbc\x93\xef\xbc\x90", '.', TVerdict::Unreadable, 0},   // full-width digits
};

}   // namespace

TEST(TypedFrequency, ReadsTheFormsHamsType)
{
    for (const ParseCase& c : kParse) {
        const TypedFrequency::TResult r = TypedFrequency::Parse(QString::fromUtf8(c.text), QChar(c.point));
        EXPECT_EQ(r.Verdict, c.verdict) << '"' << c.text << "\" point " << c.point;
        EXPECT_EQ(r.Hz, c.hz) << '"' << c.text << "\" point " << c.point;
    }
}

TEST(TypedFrequency, HoldsTheValueToTheDialsLimits)
{
    // The dial's limits are 10 Hz units and both ends are reachable.
    struct Case {
        const char* text;
        TVerdict verdict;
    } const cases[] = {
        {"1800", TVerdict::Ok},           {"1799.99", TVerdict::OutOfRange},
        {"54000", TVerdict::Ok},          {"54000.01", TVerdict::OutOfRange},
        {"145.89", TVerdict::OutOfRange}, {"1.8", TVerdict::Ok},
        {"7.030.", TVerdict::Unreadable},
    };
    for (const Case& c : cases) {
        const auto r = TypedFrequency::Check(QString::fromLatin1(c.text), u'.', 180000, 5400000);
        EXPECT_EQ(r.Verdict, c.verdict) << c.text;
    }
    // Out of range keeps what was read, for the reason shown.
    EXPECT_EQ(TypedFrequency::Check("145.89", u'.', 180000, 5400000).Hz, 145890000);
}

TEST(TypedFrequency, FormatsALimitAsMHzInTheLocalesWay)
{
    EXPECT_EQ(TypedFrequency::FormatMHz(30000, u'.'), "0.03");
    EXPECT_EQ(TypedFrequency::FormatMHz(1299999990, u'.'), "1299.99999");
    EXPECT_EQ(TypedFrequency::FormatMHz(7000000, u','), "7,0");
    EXPECT_EQ(TypedFrequency::FormatMHz(14074500, u'.'), "14.0745");
}
