/*
 * Checks the calibration of a meter, which pairs raw readings with labels. Parse turns text into
 * sorted points, LabelDb gives a label its dB over S9, and StrengthDb combines the two to read a
 * strength between points. Offset places a reading on a bar in pixels, and ReadSettings collects
 * the scales of several meters.
 */
#include "MeterScale.h"

#include <gtest/gtest.h>

using MeterScale::TPoint;
using MeterScale::TScale;

namespace {
// A TS-590's S meter: S9 at 15 of 30, +60 at the top.
const TScale kKenwood = MeterScale::Parse("2:S1,5:S3,8:S5,11:S7,15:S9,20:+20,25:+40,30:+60");
}   // namespace

TEST(MeterScale, ParsesPointsSortedAndNamesWhatItLeavesOut)
{
    QStringList problems;
    const TScale s = MeterScale::Parse(" 15:S9, 0:1 ,30:∞,x:2,5:,-1:S0,15:again,:S3,8", &problems);
    EXPECT_EQ(s, (TScale{{0, "1"}, {15, "S9"}, {30, "∞"}}));
    // Refused entries come back in the order of the text. Of two points with the same reading the
    // first wins, so "15:again" is refused.
    EXPECT_EQ(problems, (QStringList{"x:2", "5:", "-1:S0", "15:again", ":S3", "8"}));
    EXPECT_TRUE(MeterScale::Parse("").empty());
}

TEST(MeterScale, ReadsLabelsAsDbOverS9)
{
    const struct {
        const char* label;
        // Empty means the label has no dB value, unlike 0.0, which is S9. An S unit is 6 dB: S5 is
        // (5 - 9) * 6 = -24.
        std::optional<double> db;
    } cases[] = {
        {"S9", 0.0}, {"S1", -48.0}, {"s5", -24.0}, {"S0", -54.0}, {"+20", 20.0}, {"S9+40", 40.0}, {"+60", 60.0},
        {"S10", {}}, {"S5+10", {}}, {"1.5", {}},   {"50W", {}},   {"", {}},      {"S", {}},       {"+x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeterScale::LabelDb(QString::fromUtf8(c.label)), c.db) << c.label;
}

// Between points the dB run in a straight line: 13 lies halfway from S7 at 11 (-12) to S9 at 15
// (0), giving -6. Readings outside the scale take the end point's value.
TEST(MeterScale, StrengthIsReadOffTheCalibration)
{
    const struct {
        int raw;
        double db;
    } cases[] = {
        {15, 0.0}, {30, 60.0}, {20, 20.0}, {2, -48.0}, {0, -48.0}, {31, 60.0}, {13, -6.0}, {22, 28.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> db = MeterScale::StrengthDb(c.raw, kKenwood);
        ASSERT_TRUE(db.has_value()) << c.raw;
        EXPECT_DOUBLE_EQ(*db, c.db) << c.raw;
    }
    // A Yaesu's 255 scale: S9 at 130.
    EXPECT_DOUBLE_EQ(*MeterScale::StrengthDb(130, MeterScale::Parse("0:S0,130:S9,255:+60")), 0.0);
    // SWR or watts carry no dB: no strength from them.
    EXPECT_EQ(MeterScale::StrengthDb(10, MeterScale::Parse("0:1,8:2,30:∞")), std::nullopt);
    // A single point gives no strength, even though its label has a dB value.
    EXPECT_EQ(MeterScale::StrengthDb(10, MeterScale::Parse("15:S9")), std::nullopt);
}

TEST(MeterScale, APointFallsWhereTheBarsLitSegmentsEnd)
{
    RLedMath::TBarGeometry bar;   // 342 wide, 5 px segments: 68 of them
    bar.Width = 342;
    bar.Height = 24;
    bar.MaxValue = 30;
    EXPECT_EQ(MeterScale::Offset(15, bar), 34 * 5);
    EXPECT_EQ(MeterScale::Offset(30, bar), 68 * 5);
    // With nothing lit the offset is 2, where the first segment starts.
    EXPECT_EQ(MeterScale::Offset(0, bar), 2);
    EXPECT_EQ(MeterScale::Offset(99, bar), 68 * 5);   // beyond the top is the top
    bar.Vertical = true;
    bar.Width = 11;
    bar.Height = 102;   // 20 segments from the bottom
    EXPECT_EQ(MeterScale::Offset(15, bar), 10 * 5);
}

TEST(MeterScale, SettingsGiveEachMeterItsScalesAndTheTransmitButton)
{
    const MeterScale::TSettings s =
        MeterScale::ReadSettings({"Meter320=15:S9,30:+60", "Meter320Transmit=0:0W,30:100W", "Meter322=0:1,30:∞",
                                  "TransmitButton=241", "Meter319=1:x", "Meter=1:x", "Other=3", "TransmitButton=12"});
    EXPECT_EQ(s.Receive.at(320), (TScale{{15, "S9"}, {30, "+60"}}));
    EXPECT_EQ(s.Transmit.at(320), (TScale{{0, "0W"}, {30, "100W"}}));
    EXPECT_EQ(s.Receive.at(322).size(), 2u);
    EXPECT_EQ(s.Transmit.count(322), 0u);
    // The later value 12 is refused and does not replace 241.
    EXPECT_EQ(s.TransmitButton, 241);
    EXPECT_EQ(s.Problems, (QStringList{"Meter319=1:x", "Meter=1:x", "Other=3", "TransmitButton=12"}));
}
