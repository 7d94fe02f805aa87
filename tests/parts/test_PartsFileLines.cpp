/*
 * Checks the text rules behind two line formats, part definitions and dial tuning, without
 * building any controls. DefinitionTarget decides which part a line addresses, and ApplyPartsLines
 * hands such lines to a callback and reports how far it got. Lambdas stand in for the real parts,
 * so the order of calls and the stop can be seen directly. Dial lines go through a separate parser
 * and builder that must agree with each other.
 */
#include "PartsFileLines.h"

#include "support/QtGTestPrinters.h"

#include <gtest/gtest.h>

using namespace PartsDef;

namespace {

TEST(PartsFileOrder, PanelDialsThenTheRest)
{
    const std::vector<int> order = PartsFileOrder();
    ASSERT_EQ(order.size(), 135u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{0, 100, 101, 102, 103, 200}));
    // From index 5 the numbers run on without a gap, so index 5 holds 200 and the last one, 134,
    // holds 329.
    for (size_t i = 5; i < order.size(); ++i)
        EXPECT_EQ(order[i], 200 + int(i) - 5);
}

TEST(PartsFileLines, WhichLinesAreDefinitions)
{
    // A definition needs a comma and a beginning that could start a number, and E passes as one.
    // Text that passes but is no integer yields 0, the panel's own number, and not a rejection.
    struct {
        const char* line;
        std::optional<int> n;
    } cases[] = {
        {"201,Parts201,1", 201},
        {"0,panel0", 0},
        {"-1,x", -1},
        {"+5,x", 5},
        {".5,x", 0},   // looks numeric, is no integer
        {"E,x", 0},
        {",x", std::nullopt},
        {"", std::nullopt},
        {"201", std::nullopt},   // no comma
        {"[TrcvParts]", std::nullopt},
        {"DefFile=C:\\a,b.DEF", std::nullopt},
        {"Parts201,1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefinitionTarget(c.line), c.n) << c.line;
}

TEST(PartsFileLines, AppliesInOrderAndStopsAtTheFailingLine)
{
    const QStringList lines{"[x]", "201,a", "", "202,b", "203,bad", "204,c", "DefFile=q"};
    std::vector<int> applied;
    const TLoadOutcome out = ApplyPartsLines(lines, [&](int n, const QString& line, QString* error) {
        if (line.endsWith("bad")) {
            *error = "style";
            return false;
        }
        applied.push_back(n);
        return true;
    });
    EXPECT_EQ(applied, (std::vector<int>{201, 202}));
    EXPECT_FALSE(out.Ok());
    // A zero-based index into the whole list: the section line and the blank one count here, but
    // not in Applied.
    EXPECT_EQ(out.FailedLine, 4);
    EXPECT_EQ(out.Applied, 2);
    EXPECT_EQ(out.Error, "style");
}

TEST(PartsFileLines, AppliesEveryDefinitionWhenAllSucceed)
{
    const QStringList lines{"202,b", "202,c", "0,p"};
    std::vector<std::pair<int, QString>> applied;
    const TLoadOutcome out = ApplyPartsLines(lines, [&](int n, const QString& line, QString*) {
        applied.emplace_back(n, line);
        return true;
    });
    EXPECT_TRUE(out.Ok());
    EXPECT_EQ(out.Applied, 3);
    ASSERT_EQ(applied.size(), 3u);
    // Part 202 is defined twice and both lines reach the callback; duplicates are not merged.
    EXPECT_EQ(applied[1], std::make_pair(202, QString("202,c")));
}

TEST(DialPartsLines, ReadsWithDefaults)
{
    // Unreadable or empty fields fall back one by one: "102,x,-4,,7" gives 0 for the x and
    // 129999999 for the gap. A readable -4 is kept, as no range is checked. Numbers 99 and 104 lie
    // just outside the dials and give no result.
    const TDialTuning d;
    struct {
        const char* line;
        std::optional<int> n;
        TDialTuning t;
    } cases[] = {
        {"100,3,5000,6000000,10", 100, {3, 5000, 6000000, 10}},
        {"103,1,3000,129999999,1", 103, {1, 3000, 129999999, 1}},
        {"101", 101, d},
        {"102,x,-4,,7", 102, {0, -4, 129999999, 7}},
        {"101,2", 101, {2, 3000, 129999999, 1}},
        {"104,1,2,3,4", std::nullopt, d},
        {"99,1,2,3,4", std::nullopt, d},
        {"", std::nullopt, d},
        {"abc,1", std::nullopt, d},
        {"[x]", std::nullopt, d},
    };
    for (const auto& c : cases) {
        const auto got = ParseDialPartsLine(c.line);
        ASSERT_EQ(got.has_value(), c.n.has_value()) << c.line;
        if (!got)
            continue;
        EXPECT_EQ(got->Number, *c.n) << c.line;
        EXPECT_EQ(got->Tuning, c.t) << c.line;
    }
}

TEST(DialPartsLines, WritesAndReadsBack)
{
    EXPECT_EQ(BuildDialPartsLine(100, {1, 3000, 129999999, 1}), "100,1,3000,129999999,1");
    // No value equals its default, so a field lost on the way would show.
    const TDialTuning t{-2, 12, 345, 1000};
    const auto back = ParseDialPartsLine(BuildDialPartsLine(102, t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Number, 102);
    EXPECT_EQ(back->Tuning, t);
}

}   // namespace
