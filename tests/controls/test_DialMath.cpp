/*
 * Checks the dial's arithmetic without creating a widget: rounding, a tuning step, the split of a
 * frequency over nine digit labels, the layout rectangles and the names of the step buttons.
 * Tables of inputs are run against their expected results. Frequencies go in and out in Hz, while
 * the limits handed to StepFrequency count in units of 10 Hz, so a maximum of 200000 means 2000000
 * Hz. Digit 1 is the 10 Hz place, and digit n steps by 10^n Hz. The tests share no state and can
 * run in any order.
 */
#include "DialMath.h"

#include <gtest/gtest.h>

using namespace DialMath;

// An exact half goes to the even neighbour: 5/2 is 2.5 and gives 2, 7/2 is 3.5 and gives 4. Other
// values go to the nearest integer, so -2/3 gives -1 where integer division would cut it to 0. The
// pixel values expected of LayoutDial below follow the same rule.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        long long num, den, expected;
    };
    const Case cases[] = {
        {5, 2, 2}, {7, 2, 4},  {-5, 2, -2}, {-7, 2, -4}, {1, 3, 0},
        {2, 3, 1}, {-1, 3, 0}, {-2, 3, -1}, {9, 3, 3},   {0, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

struct StepCase {
    const char* name;
    long long hz;
    int direction;
    // Counted from the right. 0 is raised to 1 or to what the step width asks for, and 10 gives no
    // step.
    int digit;
    // Its count of decimal digits, not its value, sets the lowest digit a step may use: 10 has two
    // digits, so a step asked of digit 1 moves digit 2.
    long long stepWidth;
    long long min;
    long long max;
    bool stepped;
    // Compared only when stepped is true; the cases that do nothing carry 0.
    long long expectedHz;
};

class StepFrequencyTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepFrequencyTest, GivesTheNewFrequency)
{
    const StepCase& c = GetParam();
    const TStepResult r = StepFrequency(c.hz, c.direction, c.digit, TStepLimits{c.stepWidth, c.min, c.max});
    EXPECT_EQ(r.Stepped, c.stepped);
    if (c.stepped) {
        EXPECT_EQ(r.FrequencyHz, c.expectedHz);
    }
}

constexpr long long Min = DefaultMinFrequency;
constexpr long long Max = DefaultMaxFrequency;

// A step down that would leave less than a tenth of its unit uses that tenth: 110000 - 100000
// leaves 10000 and stands, but 109990 would leave 9990, so it moves by 10000 to 99990. A result
// inside a band gap jumps to the far edge: 7000000 + 100000000 becomes 142000000. The dial's own
// limits apply after the jump. The gap edges differ: 450000000 can be reached from below, yet a
// step down from 1240000000 gives 449999990.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepFrequencyTest,
    ::testing::Values(StepCase{"Digit1Up", 7000000, +1, 1, 1, Min, Max, true, 7000010},
                      StepCase{"Digit3Down", 7050120, -1, 3, 1, Min, Max, true, 7049120},
                      StepCase{"Digit7DownFallsBackToATenth", 7000000, -1, 7, 1, Min, Max, true, 6000000},
                      StepCase{"ExactlyATenthIsKept", 110000, -1, 5, 1, 0, Max, true, 10000},
                      StepCase{"BelowATenthUsesATenth", 109990, -1, 5, 1, 0, Max, true, 99990},
                      StepCase{"Digit1TenthRoundsToTheSameValue", 5, -1, 1, 1, 0, Max, true, 0},
                      StepCase{"UnitComparedWithHzNotTenHz", 5000, -1, 4, 1, Min, Max, true, 30000},
                      StepCase{"DownUnitAboveFrequencyDoesNothing", 50, -1, 3, 1, Min, Max, false, 0},
                      StepCase{"DirectionZeroDoesNothing", 7000000, 0, 1, 1, Min, Max, false, 0},
                      StepCase{"DigitTenDoesNothing", 7000000, +1, 10, 1, Min, Max, false, 0},
                      StepCase{"DigitZeroRaisedToOne", 7000000, +1, 0, 1, Min, Max, true, 7000010},
                      StepCase{"StepWidth9StepsThePressedDigit", 7000000, +1, 1, 9, Min, Max, true, 7000010},
                      StepCase{"StepWidth10StepsDigit2", 7000000, +1, 1, 10, Min, Max, true, 7000100},
                      StepCase{"StepWidth10KeepsAHigherDigit", 7000000, +1, 4, 10, Min, Max, true, 7010000},
                      StepCase{"StepWidth100StepsDigit3", 7000000, +1, 1, 100, Min, Max, true, 7001000},
                      StepCase{"StepWidthZeroCountsAsOne", 7000000, +1, 1, 0, Min, Max, true, 7000010},
                      StepCase{"StepWidth1e9NeverSteps", 7000000, +1, 1, 1000000000, Min, Max, false, 0},
                      StepCase{"StepWidth9DigitsStepsDigit9", 7000000, +1, 1, 123456789, Min, Max, true, 1240000000},
                      StepCase{"ClampToMax", 1299999990, +1, 1, 1, Min, Max, true, 1299999990},
                      StepCase{"ClampToMin", 30050, -1, 2, 1, Min, Max, true, 30000},
                      StepCase{"ClampToOwnMax", 1999990, +1, 1, 1, 100000, 200000, true, 2000000},
                      StepCase{"ClampToOwnMin", 1000000, -1, 5, 1, 100000, 200000, true, 1000000},
                      StepCase{"Gap1Up", 59999990, +1, 1, 1, Min, Max, true, 142000000},
                      StepCase{"Gap1Down", 142000000, -1, 1, 1, Min, Max, true, 59999990},
                      StepCase{"Gap2Up", 151999990, +1, 1, 1, Min, Max, true, 420000000},
                      StepCase{"Gap2Down", 420000000, -1, 1, 1, Min, Max, true, 151999990},
                      StepCase{"Gap3Up", 450000000, +1, 1, 1, Min, Max, true, 1240000000},
                      StepCase{"Gap3Down", 1240000000, -1, 1, 1, Min, Max, true, 449999990},
                      StepCase{"Gap3LowEdgeIsReachable", 449999990, +1, 1, 1, Min, Max, true, 450000000},
                      StepCase{"Gap1LowEdgeIsReachable", 59999980, +1, 1, 1, Min, Max, true, 59999990},
                      StepCase{"LargeStepIntoGap1", 7000000, +1, 8, 1, Min, Max, true, 142000000},
                      StepCase{"LargeStepDownIntoGap3", 1300000000, -1, 8, 1, Min, Max, true, 449999990},
                      // A jump over a gap stops at the dial's own limits (an HF radio's 60 MHz top).
                      StepCase{"Gap1UpStopsAtOwnMax", 59999000, +1, 3, 1, Min, 6000000, true, 60000000},
                      StepCase{"LargeStepIntoGap3StopsAtOwnMax", 440000000, +1, 8, 1, Min, 46000000, true, 460000000}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The caller reads the width in force from the result: -5 comes back as 1, while 50 is valid and
// comes back unchanged.
TEST(StepFrequency, StepWidthBelowOneIsWrittenBackAsOne)
{
    EXPECT_EQ(StepFrequency(7000000, +1, 1, {-5, Min, Max}).StepWidth, 1);
    EXPECT_EQ(StepFrequency(7000000, +1, 1, {50, Min, Max}).StepWidth, 50);
}

// StepFrequency's lowest digit follows this count: 999999999 with nine digits still leaves digit 9
// to step, 1000000000 with ten leaves none.
TEST(DecimalDigits, CountsDigits)
{
    EXPECT_EQ(DecimalDigits(1), 1);
    EXPECT_EQ(DecimalDigits(9), 1);
    EXPECT_EQ(DecimalDigits(10), 2);
    EXPECT_EQ(DecimalDigits(999999999), 9);
    EXPECT_EQ(DecimalDigits(1000000000), 10);
}

// Zero gives an empty text and not "0", in line with the blank labels WalkDigits gives for it.
TEST(GroupedText, GroupsByThree)
{
    EXPECT_EQ(GroupedText(0), QString());
    EXPECT_EQ(GroupedText(5), QStringLiteral("5"));
    EXPECT_EQ(GroupedText(1234), QStringLiteral("1,234"));
    EXPECT_EQ(GroupedText(123456), QStringLiteral("123,456"));
    EXPECT_EQ(GroupedText(7050120), QStringLiteral("7,050,120"));
    EXPECT_EQ(GroupedText(-1000), QStringLiteral("-1,000"));
}

struct WalkCase {
    long long hz;
    const char* digits;   // digits 9..1, '_' for empty
    // The separators to the right of digits 3, 6 and 9; in these cases one shows when the digit to
    // its left is filled.
    bool c1, c2, c3;
};

// The 1 Hz place has no label, so 7050120 shows as 705012 and 5 shows nothing. What exceeds nine
// labels is cut at the left: 12345678901 loses its last digit to the missing place and its first
// to the width. A minus sign takes up a label.
TEST(WalkDigits, FillsLabelsFromTheRightAndShowsSeparators)
{
    const WalkCase cases[] = {
        {0, "_________", false, false, false},        {5, "_________", false, false, false},
        {999, "_______99", false, false, false},      {1000, "______100", true, false, false},
        {7050120, "___705012", true, true, false},    {1299999990, "129999999", true, true, true},
        {12345678901, "234567890", true, true, true}, {-1000, "_____-100", true, false, false},
    };
    for (const WalkCase& c : cases) {
        const TDigitWalk w = WalkDigits(c.hz);
        QString shown;
        // Digits[0] is digit 1, the rightmost, so counting down gives the order seen on the dial.
        for (int i = 8; i >= 0; --i)
            shown += w.Digits[i].isEmpty() ? QStringLiteral("_") : w.Digits[i];
        EXPECT_EQ(shown, QString::fromLatin1(c.digits)) << c.hz;
        EXPECT_EQ(w.Separators[0], c.c1) << c.hz;
        EXPECT_EQ(w.Separators[1], c.c2) << c.hz;
        EXPECT_EQ(w.Separators[2], c.c3) << c.hz;
    }
}

// At 400 by 90 nothing is scaled. The digits run from right to left, 38 pixels apart, so digit 9
// starts at 314 - 38 * 8 = 10. Inversion 0 puts plus below the digits and minus above them.
TEST(LayoutDial, DesignSizeGivesTheDesignCoordinates)
{
    const TDialLayout l = LayoutDial(400, 90, 0);
    EXPECT_EQ(l.Separators[0], QRect(267, 16, 38, 73));
    EXPECT_EQ(l.Separators[1], QRect(153, 16, 38, 73));
    EXPECT_EQ(l.Separators[2], QRect(39, 16, 38, 73));
    EXPECT_EQ(l.Unit, QRect(354, 52, 38, 33));
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(l.Digits[i - 1], QRect(314 - 38 * (i - 1), 8, 38, 73)) << i;
        EXPECT_EQ(l.Plus[i - 1], QRect(320 - 38 * (i - 1), 74, 22, 9)) << i;
        EXPECT_EQ(l.Minus[i - 1], QRect(320 - 38 * (i - 1), 6, 22, 9)) << i;
    }
}

// Both 1 and -3 swap the rows, so the setting works as a flag; its sign and size do not matter.
TEST(LayoutDial, InversionPutsPlusAboveTheDigits)
{
    const TDialLayout l = LayoutDial(400, 90, 1);
    EXPECT_EQ(l.Plus[0], QRect(320, 6, 22, 9));
    EXPECT_EQ(l.Minus[0], QRect(320, 74, 22, 9));
    EXPECT_EQ(LayoutDial(400, 90, -3).Plus[4].top(), 6);
}

TEST(LayoutDial, ScalesWithHalvesToEven)
{
    // 100 x 45 makes many products end in exactly .5.
    const TDialLayout l = LayoutDial(100, 45, 0);
    // Position and size are rounded separately, so neighbours can overlap by a pixel: digit 2
    // starts at 69 and is 10 wide, while digit 1 already starts at 78.
    EXPECT_EQ(l.Digits[0], QRect(78, 4, 10, 36));   // 78.5 -> 78, 9.5 -> 10, 36.5 -> 36
    EXPECT_EQ(l.Digits[1].left(), 69);
    EXPECT_EQ(l.Digits[2].left(), 60);   // 59.5 -> 60
    EXPECT_EQ(l.Plus[0], QRect(80, 37, 6, 4));   // 5.5 -> 6, 4.5 -> 4
    EXPECT_EQ(l.Minus[0], QRect(80, 3, 6, 4));
    EXPECT_EQ(l.Unit, QRect(88, 26, 10, 16));   // 88.5 -> 88, 16.5 -> 16
    EXPECT_EQ(l.Separators[1].left(), 38);
    EXPECT_EQ(l.Separators[2].left(), 10);

    // The default dial, 380 x 90.
    const TDialLayout d = LayoutDial(380, 90, 0);
    // 267 * 0.95 = 253.65 gives 254, and 38 * 0.95 = 36.1 gives 36; the height is the design
    // height, so the vertical values stay.
    EXPECT_EQ(d.Separators[0], QRect(254, 16, 36, 73));
    EXPECT_EQ(d.Digits[0].left(), 298);
    EXPECT_EQ(d.Digits[8].left(), 10);   // 9.5 -> 10
    EXPECT_EQ(d.Plus[0], QRect(304, 74, 21, 9));
    EXPECT_EQ(d.Unit.left(), 336);
}

// The prefix is matched in either case and gives the direction. Without a known prefix the digit
// is 0 too, even for xx3. The digit is not limited here: Dn12 gives 12.
TEST(StepButtonName, DirectionAndDigitFromTheName)
{
    struct Case {
        const char* name;
        int direction, digit;
    };
    const Case cases[] = {
        {"up1", 1, 1}, {"UP9", 1, 9}, {"dn3", -1, 3}, {"Dn12", -1, 12},
        {"upx", 1, 0}, {"up", 1, 0},  {"xx3", 0, 0},  {"", 0, 0},
    };
    for (const Case& c : cases) {
        const TStepButtonName n = ParseStepButtonName(QString::fromLatin1(c.name));
        EXPECT_EQ(n.Direction, c.direction) << c.name;
        EXPECT_EQ(n.Digit, c.digit) << c.name;
    }
    // The position counts from 1, so the number in Freq3 starts at 5. A missing or unreadable
    // number gives 0.
    EXPECT_EQ(NumberInName(QStringLiteral("Freq3"), 5), 3);
    EXPECT_EQ(NumberInName(QStringLiteral("Freq"), 5), 0);
    EXPECT_EQ(NumberInName(QStringLiteral("Freqa"), 5), 0);
}
