/*
 * Checks the rules behind the part editors by calling free functions and comparing their results,
 * with no window or part built. Larger sets of cases are tables run in one loop, and the input is
 * streamed into the message so that a failing row names itself. Number ranges are tried at their
 * ends and just beyond. The tests share no state, so their order does not matter.
 */
#include "PartEditRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PartEditRules;

TEST(PartEditRules, EditorByPartNumber)
{
    // The rows sit on the range ends: 103 is the last dial and 104 has no editor, while 299 is
    // followed directly by the displays at 300 and 319 by the meters at 320. Part 0 opens the
    // button editor although 1 does not.
    const struct {
        int number;
        TEditorKind kind;
    } cases[] = {
        {0, TEditorKind::Button},    {1, TEditorKind::None},      {99, TEditorKind::None},
        {100, TEditorKind::Dial},    {103, TEditorKind::Dial},    {104, TEditorKind::None},
        {199, TEditorKind::None},    {200, TEditorKind::Button},  {299, TEditorKind::Button},
        {300, TEditorKind::Display}, {319, TEditorKind::Display}, {320, TEditorKind::Meter},
        {329, TEditorKind::Meter},   {330, TEditorKind::None},    {-1, TEditorKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorFor(c.number), c.kind) << c.number;
}

TEST(PartEditRules, BoxIntegersAndTheirDefaults)
{
    // Blanks around a number are dropped and a leading $ means hexadecimal, so "$10" is 16. Empty
    // text, trailing letters, a fraction or a value too large for int give no result rather than
    // part of a number.
    const struct {
        const char* text;
        std::optional<int> strict;
    } cases[] = {
        {"305", 305},          {"-12", -12},          {" 42 ", 42},
        {"$10", 16},           {"", std::nullopt},    {"abc", std::nullopt},
        {"12a", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(StrictInt(text), c.strict) << c.text;
        EXPECT_EQ(IntOr(text, 55), c.strict.value_or(55)) << c.text;
    }
}

TEST(PartEditRules, DialLimitsAreShownInHzAndKeptIn10HzUnits)
{
    EXPECT_EQ(DialLimitText(3000), "30000");
    EXPECT_EQ(DialLimitText(130000000), "1300000000");
    // 2147483647 times 10 does not fit in an int, so the product needs a wider type.
    EXPECT_EQ(DialLimitText(std::numeric_limits<int>::max()), "21474836470") << "no overflow on the way";
    // Halves round away from zero: 1800005 Hz is 180000.5 units and gives 180001, -15 Hz is -1.5
    // and gives -2. 21474836470 lands exactly on the int maximum; ten more is one unit past it and
    // gives no result.
    const struct {
        const char* hz;
        std::optional<int> units;
    } cases[] = {
        {"30000", 3000},
        {"1800000", 180000},
        {" 7074000 ", 707400},
        {"1800004", 180000},   // to the nearest 10 Hz
        {"1800005", 180001},
        {"-15", -2},
        {"0", 0},
        {"21474836470", std::numeric_limits<int>::max()},
        {"21474836480", std::nullopt},   // past the units' range
        {"", std::nullopt},
        {"7.074", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialLimitFromText(QString::fromUtf8(c.hz)), c.units) << c.hz;
}

TEST(PartEditRules, GradientChoiceAndItsColourGroup)
{
    EXPECT_EQ(GradientChoice(false, false), gcNone);
    EXPECT_EQ(GradientChoice(true, false), gcGradient);
    // Inheriting wins over a gradient flag that is also set.
    EXPECT_EQ(GradientChoice(true, true), gcParent);

    const TColourGroupLook none = ColourGroupLook(gcNone);
    EXPECT_TRUE(none.GroupVisible);
    EXPECT_FALSE(none.EndVisible);
    EXPECT_FALSE(none.StartIsGradient);
    const TColourGroupLook grad = ColourGroupLook(gcGradient);
    EXPECT_TRUE(grad.GroupVisible);
    EXPECT_TRUE(grad.EndVisible);
    EXPECT_TRUE(grad.StartIsGradient);
    EXPECT_FALSE(ColourGroupLook(gcParent).GroupVisible);
}

TEST(PartEditRules, AnchorBoxesAreBits1248)
{
    // Box n stands for bit 1 << n. Leaving out box 1 gives 1 + 4 + 8 = 13; clearing box 3 then
    // takes off 8 and leaves 5.
    int anchors = 0;
    for (int box = 0; box < 4; ++box)
        anchors = SetAnchorBox(anchors, box, box != 1);
    EXPECT_EQ(anchors, 1 | 4 | 8);
    EXPECT_FALSE(AnchorBox(anchors, 1));
    EXPECT_TRUE(AnchorBox(anchors, 3));
    EXPECT_EQ(SetAnchorBox(anchors, 3, false), 1 | 4);
}

TEST(PartEditRules, MeterTurnsOnlyWhenTheShapeDiffersFromTheChoice)
{
    const struct {
        int w, h;
        bool vertical;
        bool changes;
        int newW, newH, bar;
    } cases[] = {
        {200, 13, true, true, 13, 200, 200},   // turned upright, the bar as long as the meter is high
        {200, 13, false, false, 200, 13, 0},   // already lying
        {13, 200, false, true, 200, 13, 170},   // laid down, the bar 30 shorter than the meter
        {13, 200, true, false, 13, 200, 0},   // already upright
        {50, 50, true, true, 50, 50, 50},   // a square reads as lying: no swap, the bar still turns
    };
    for (const auto& c : cases) {
        const TMeterTurn t = MeterTurn(c.w, c.h, c.vertical);
        EXPECT_EQ(t.Changes, c.changes) << c.w << "x" << c.h;
        EXPECT_EQ(t.Width, c.newW) << c.w << "x" << c.h;
        EXPECT_EQ(t.Height, c.newH) << c.w << "x" << c.h;
        if (c.changes) {
            EXPECT_EQ(t.BarLength, c.bar) << c.w << "x" << c.h;
        }
    }
    EXPECT_EQ(BreakPosByte(300), 44);
    EXPECT_EQ(BreakPosByte(55), 55);
}

TEST(PartEditRules, PartsListLinesAndPositions)
{
    EXPECT_EQ(PartsListLine(205, QStringLiteral("Parts205")), QStringLiteral("205 Parts205"));
    // Positions close the gaps between the number ranges: dials take 0 to 3, buttons 4 to 103,
    // displays 104 to 123 and meters 124 to 133. Button 205 is therefore at 4 + 5 = 9. Both
    // directions are checked on the same pairs so that they stay inverse.
    const struct {
        int number, position;
    } cases[] = {{100, 0}, {103, 3}, {200, 4}, {205, 9}, {299, 103}, {300, 104}, {319, 123}, {320, 124}, {329, 133}};
    for (const auto& c : cases) {
        EXPECT_EQ(PartsListPosition(c.number), c.position) << c.number;
        EXPECT_EQ(PartsListNumberAt(c.position), c.number) << c.position;
    }
    for (int n : {0, 104, 199, 330})
        EXPECT_EQ(PartsListPosition(n), -1) << n;
    EXPECT_EQ(PartsListNumberAt(-1), -1);
    EXPECT_EQ(PartsListNumberAt(PartsListCount), -1);
    // Every position holds a different part, in rising order.
    for (int p = 1; p < PartsListCount; ++p)
        EXPECT_LT(PartsListNumberAt(p - 1), PartsListNumberAt(p));

    EXPECT_EQ(PartsListLineNumber(QStringLiteral("305 Parts305")), 305);
    EXPECT_EQ(PartsListLineNumber(QStringLiteral("xy")), std::nullopt);
}

TEST(PartEditRules, CommandNamesLeaveOutTitle)
{
    // A name is the text before the equals sign, or the whole entry if there is none. TITLE is
    // left out in upper or lower case, and the rest keep their order.
    const QStringList table = {QStringLiteral("TITLE=My rig"), QStringLiteral("FA=FA;"), QStringLiteral("title=x"),
                               QStringLiteral("MD=MD;"), QStringLiteral("NOEQ")};
    EXPECT_EQ(SendCommandNames(table),
              (QStringList{QStringLiteral("FA"), QStringLiteral("MD"), QStringLiteral("NOEQ")}));
}

TEST(PartEditRules, DialPictureProposal)
{
    EXPECT_EQ(DialImageProposal(QStringLiteral("/home/r/image"), 101), QStringLiteral("/home/r/image/pt101.bmp"));
    EXPECT_EQ(DialImageProposal(QStringLiteral("/home/r/image/"), 100), QStringLiteral("/home/r/image/pt100.bmp"));
}
