/*
 * Checks the arithmetic behind the LED bar without painting anything. A length and a pitch give
 * the number of segments, position and full scale give a percentage, and ShareOf turns percentages
 * into segment counts. Segments combines these into a list from left to right or top to bottom,
 * each entry with its zone, lit state and rectangle.
 */
#include "RLedMath.h"

#include <gtest/gtest.h>

using namespace RLedMath;

TEST(SegmentCount, LengthLessTwoDividedByPitch)
{
    struct Case {
        int length, barSize, expected;
    };
    // A pitch of 0 gives no segments instead of a division by zero, and lengths up to the 2 pixel
    // margin give none either.
    const Case cases[] = {{170, 5, 33}, {152, 5, 30}, {170, 0, 0}, {2, 5, 0}, {0, 5, 0}, {11, 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(SegmentCount(c.length, c.barSize), c.expected) << c.length << "/" << c.barSize;
}

TEST(Percentage, RoundsHalvesToEvenAndKeepsEightBits)
{
    struct Case {
        int position, maxValue, expected;
    };
    // 1 of 8 is 12.5 and goes to the even 12, while 3 of 8 is 37.5 and goes to 38. Only the low
    // eight bits are kept: 300 - 256 = 44. Negative positions and a full scale of 0 give 0.
    const Case cases[] = {
        {1, 30, 3}, {30, 30, 100}, {0, 30, 0}, {1, 8, 12}, {3, 8, 38}, {5, 0, 0}, {-5, 100, 0}, {300, 100, 44},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Percentage(c.position, c.maxValue), c.expected) << c.position << "/" << c.maxValue;
    // The share is rounded, not cut off, which would give 0 and 4 here.
    EXPECT_EQ(ShareOf(33, 3), 1);   // 0.99
    EXPECT_EQ(ShareOf(33, 15), 5);   // 4.95
}

namespace {

struct ZoneCount {
    int low = 0, mid = 0, upr = 0, hi = 0;
};

ZoneCount CountZones(const std::vector<TSegment>& segments)
{
    ZoneCount z;
    for (const TSegment& s : segments) {
        switch (s.Zone) {
        case TZone::Low: ++z.low; break;
        case TZone::Mid: ++z.mid; break;
        case TZone::Upr: ++z.upr; break;
        case TZone::Hi: ++z.hi; break;
        }
    }
    return z;
}

int CountLit(const std::vector<TSegment>& segments)
{
    int n = 0;
    for (const TSegment& s : segments)
        n += s.Lit ? 1 : 0;
    return n;
}

// Sets only the direction and the size and leaves the other fields at their defaults. Both
// directions have a length of 170, hence 33 segments.
TBarGeometry Bar(bool vertical)
{
    TBarGeometry b;
    b.Vertical = vertical;
    b.Width = vertical ? 11 : 170;
    b.Height = vertical ? 170 : 11;
    return b;
}

}   // namespace

TEST(Segments, HorizontalZonesOfTheDefaultBar)
{
    const auto segs = Segments(Bar(false));
    ASSERT_EQ(segs.size(), 33u);
    const ZoneCount z = CountZones(segs);
    // The breaks are percentages counted from the high end: 15, 35 and 55 percent of 33 are 5, 12
    // and 18 segments. That makes 5 high, 12 - 5 = 7 upper, 18 - 12 = 6 middle and 33 - 18 = 15
    // low.
    EXPECT_EQ(z.low, 15);
    EXPECT_EQ(z.mid, 6);
    EXPECT_EQ(z.upr, 7);
    EXPECT_EQ(z.hi, 5);
    // Ordered from the left: low first, high last.
    EXPECT_EQ(segs[14].Zone, TZone::Low);
    EXPECT_EQ(segs[15].Zone, TZone::Mid);
    EXPECT_EQ(segs[21].Zone, TZone::Upr);
    EXPECT_EQ(segs[28].Zone, TZone::Hi);
}

TEST(Segments, VerticalZonesAreOneSmallerFromTheTop)
{
    const auto segs = Segments(Bar(true));
    ASSERT_EQ(segs.size(), 33u);
    const ZoneCount z = CountZones(segs);
    // Each border lies one segment nearer the top, at 4, 11 and 17, so the low zone gains the one
    // that the high zone loses.
    EXPECT_EQ(z.hi, 4);
    EXPECT_EQ(z.upr, 7);
    EXPECT_EQ(z.mid, 6);
    EXPECT_EQ(z.low, 16);
    EXPECT_EQ(segs[0].Zone, TZone::Hi);
    EXPECT_EQ(segs[4].Zone, TZone::Upr);
    EXPECT_EQ(segs[32].Zone, TZone::Low);
}

TEST(Segments, BreakAboveTheOneBelowHidesThatZone)
{
    TBarGeometry b = Bar(false);
    b.BreakPos3 = 40;   // above BreakPos2 (35)
    const ZoneCount z = CountZones(Segments(b));
    EXPECT_EQ(z.upr, 0);
    // 40 percent of 33 is 13, past the 12 where the upper zone would end.
    EXPECT_EQ(z.hi, 13);
}

TEST(Segments, LitShareFromTheLeftOrTheBottom)
{
    struct Case {
        bool vertical;
        int maxValue, position, lit;
    };
    // 50 percent of 33 is 16.5, rounded to the even 16.
    const Case cases[] = {
        {false, 30, 1, 1},    {false, 30, 30, 33},  {false, 30, 0, 0},   {false, 0, 0, 0},
        {false, 100, -20, 0}, {false, 100, 50, 16}, {true, 100, 50, 16}, {true, 30, 30, 33},
    };
    for (const Case& c : cases) {
        TBarGeometry b = Bar(c.vertical);
        b.MaxValue = c.maxValue;
        b.Position = c.position;
        const auto segs = Segments(b);
        EXPECT_EQ(CountLit(segs), c.lit) << c.vertical << " " << c.position << "/" << c.maxValue;
        // With no segment or all of them lit, both ends look alike and say nothing about the
        // direction.
        if (c.lit > 0 && c.lit < 33) {
            // horizontal: the first ones; vertical: the last ones (the bottom)
            EXPECT_EQ(segs.front().Lit, !c.vertical);
            EXPECT_EQ(segs.back().Lit, c.vertical);
        }
    }
}

TEST(Segments, RectanglesLeaveATwoPixelGap)
{
    const auto h = Segments(Bar(false));
    EXPECT_EQ(h[0].Rect, QRect(2, 2, 3, 7));
    EXPECT_EQ(h[1].Rect, QRect(7, 2, 3, 7));
    // Segment i starts at 2 + 5 * i, so the last one, with i = 32, starts at 162.
    EXPECT_EQ(h[32].Rect, QRect(162, 2, 3, 7));
    const auto v = Segments(Bar(true));
    EXPECT_EQ(v[0].Rect, QRect(2, 2, 7, 3));
    EXPECT_EQ(v[1].Rect, QRect(2, 7, 7, 3));
    TBarGeometry none = Bar(false);
    none.BarSize = 200;
    EXPECT_TRUE(Segments(none).empty());
}

TEST(DimColor, EachByteShiftedRightByTwo)
{
    EXPECT_EQ(DimColor(0x00FF00), 0x003F00);
    // Byte by byte: 01 becomes 00, B3 becomes 2C and FE becomes 3F, with no bits carried into the
    // neighbour.
    EXPECT_EQ(DimColor(0x01B3FE), 0x002C3F);
    EXPECT_EQ(DimColor(0xFFFFFF), 0x3F3F3F);
    EXPECT_EQ(DimColor(0), 0);
    // a system colour is dimmed from its stored bytes, not resolved
    EXPECT_EQ(DimColor(-16777201), 0x000003);
}
