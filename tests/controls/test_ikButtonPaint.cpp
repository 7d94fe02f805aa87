/*
 * Tests the arithmetic behind painting a button, without painting one. Each function takes sizes,
 * colours and style values and returns plain data: row colours, caption positions, bevels, focus
 * rectangles and row spans. Most expected numbers are for a button 75 wide and 26 high. Halves and
 * shares are truncated toward zero, also for negative amounts, and several rows exist to catch a
 * change to rounding down. Rectangles are given as left, top, right, bottom, with right and bottom
 * just past the last pixel.
 */
#include "ColorValue.h"
#include "ikButtonPaint.h"

#include <gtest/gtest.h>

using namespace ikPaint;
using namespace ColorValue;

// One colour per row, with the first and last rows exactly the begin and end colours. Heights 0
// and 1 are listed because the step divides by the height less one, which would be -1 or 0 there.
TEST(GradientRows, EndRowsAndTruncationTowardZero)
{
    struct Case {
        int begin, end, h;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {0x6C6C6C, 0x404040, 0, {}},
        {0x6C6C6C, 0x404040, 1, {0x6C6C6C}},
        {0x6C6C6C, 0x404040, 2, {0x6C6C6C, 0x404040}},
        // Red falls, blue rises: -127.5 truncates to -127, +127.5 to +127.
        {0x0000FF, 0xFF0000, 3, {0x0000FF, 0x7F0080, 0xFF0000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradientRows(c.begin, c.end, c.h), c.rows) << "h=" << c.h;
}

TEST(GradientRows, ButtonOfHeight26)
{
    const std::vector<int> rows = GradientRows(0x6C6C6C, 0x404040, 26);
    // An ASSERT, since the loop below indexes up to row 25 and must not run on a shorter vector.
    ASSERT_EQ(rows.size(), 26u);
    // 108 + (64 - 108) * y / 25, truncated toward zero.
    const std::pair<int, int> expected[] = {{0, 108}, {1, 107}, {12, 87}, {13, 86}, {24, 66}, {25, 64}};
    // Row 1 shows the truncation: -44 / 25 is -1.76, cut to -1, so the grey is 107. Rounding down
    // would give 106.
    for (auto [y, v] : expected)
        EXPECT_EQ(rows[y], Rgb(v, v, v)) << "row " << y;
}

TEST(CaptionTops, VerticalPlaces)
{
    struct Case {
        const char* name;
        TCaptionTopInput in;
        TCaptionTops out;
    };
    // Height, hA, hB, space, vertCenter, captionTop, emptyA, emptyB.
    const Case cases[] = {
        {"A alone is one below the half", {26, 14, 14, 4, true, 0, false, true}, {7, 25, 7}},
        {"two lines centred as a block", {40, 14, 14, 4, true, 0, false, false}, {4, 22, 4}},
        {"B alone takes the centre and CaptionTop", {26, 14, 15, 4, true, 0, true, false}, {-3, 5, 5}},
        {"fixed top for both lines", {40, 14, 14, 4, false, 3, false, false}, {3, 21, 3}},
        {"fixed top, B alone starts at the top", {40, 14, 14, 4, false, 3, true, false}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        const TCaptionTops t = CaptionTops(c.in);
        EXPECT_EQ(t.TopA, c.out.TopA) << c.name;
        EXPECT_EQ(t.TopB, c.out.TopB) << c.name;
        EXPECT_EQ(t.CaptionTop, c.out.CaptionTop) << c.name;
    }
}

TEST(CaptionPlace, StartByAlignment)
{
    struct Case {
        const char* name;
        TCaptionPlaceInput in;
        TikBtnAlignment align;
        int x;
        TTextRef ref;
    };
    // Alignment, chars, textWidth, width, led, left, right, offset.
    const Case cases[] = {
        {"centre includes the LED", {taCenter, 3, 20, 75, 8, 0, 0, 0}, taCenter, 41, TTextRef::Center},
        {"left margin past the LED", {taLeft, 3, 20, 75, 8, 5, 0, 0}, taLeft, 15, TTextRef::Left},
        {"right margin", {taRight, 3, 20, 75, 8, 0, 6, 0}, taRight, 67, TTextRef::Right},
        {"even with one character is centred", {taEven, 1, 7, 75, 0, 5, 5, 0}, taCenter, 37, TTextRef::Center},
        {"pressed moves right by one", {taLeft, 3, 20, 75, 0, 0, 0, 1}, taLeft, 3, TTextRef::Left},
    };
    for (const Case& c : cases) {
        const TCaptionPlace p = CaptionPlace(c.in);
        EXPECT_EQ(p.Alignment, c.align) << c.name;
        EXPECT_EQ(p.X, c.x) << c.name;
        EXPECT_EQ(p.Ref, c.ref) << c.name;
    }
}

TEST(CaptionPlace, EvenSpreadsGapAndRemainderOverFirstGaps)
{
    // Free width 75 - 2 - 2 - 30 = 41 over 3 gaps: 13 each, 2 left over.
    const TCaptionPlace p = CaptionPlace({taEven, 4, 30, 75, 0, 0, 0, 0});
    EXPECT_EQ(p.Gap, 13);
    EXPECT_EQ(p.Remainder, 2);
    const std::vector<int> widths{10, 5, 10, 5};
    const std::vector<int> xs = EvenCharXs(p, widths);
    // The two spare pixels go one each to the first two gaps: 2 + 10 + 14 = 26, 26 + 5 + 14 = 45,
    // then 45 + 10 + 13 = 68.
    EXPECT_EQ(xs, (std::vector<int>{2, 26, 45, 68}));
    EXPECT_EQ(xs.back() + widths.back(), 75 - 0 - 2) << "last character ends at the right margin";
}

TEST(CaptionPlace, EvenWithLedMarginsAndTooLongText)
{
    // Start 4 + 6 + 2 = 12; free 50 - 12 - 3 - 2 - 38 = -5 over 2 gaps:
    // gap -2, remainder -1 (sign of the dividend) taken from the first gap.
    const TCaptionPlace p = CaptionPlace({taEven, 3, 38, 50, 6, 4, 3, 0});
    EXPECT_EQ(p.X, 12);
    EXPECT_EQ(p.Gap, -2);
    EXPECT_EQ(p.Remainder, -1);
    // The characters overlap: 12 + 12 - 3 = 21, then 21 + 14 - 2 = 33. The last one still ends at
    // 45, which is 50 less the margin of 3 and the inset of 2.
    EXPECT_EQ(EvenCharXs(p, {12, 14, 12}), (std::vector<int>{12, 21, 33}));
}

// A line takes part only if its on text is not empty. It then gets the on text when all three
// flags are true, and the off text otherwise, even an empty one, as the last row shows for line A.
TEST(SwitchCaptions, OnlyLinesWithAnOnTextSwitch)
{
    struct Case {
        const char* name;
        TCaptionSwitchInput in;
        QString a, b;
    };
    const Case cases[] = {
        {"pushed switches to the on texts", {true, true, true, "ONA", "ONB", "OFFA", "OFFB"}, "ONA", "ONB"},
        {"released shows the off texts", {true, true, false, "ONA", "ONB", "OFFA", "OFFB"}, "OFFA", "OFFB"},
        {"empty On_textA keeps line A", {true, true, true, "", "ONB", "OFFA", "OFFB"}, "oldA", "ONB"},
        {"Activate false shows the off texts", {false, true, true, "ONA", "", "OFFA", ""}, "OFFA", "oldB"},
        {"Chg_text false shows the off texts", {true, false, true, "ONA", "", "", ""}, "", "oldB"},
    };
    for (const Case& c : cases) {
        // Both strings are changed in place, and these start values reveal a line that was left
        // alone.
        QString a = "oldA", b = "oldB";
        SwitchCaptions(c.in, a, b);
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

// Bevels are listed from the outside in, the inner one a pixel smaller on each side. The rounded
// outline takes the place of bevels, and the styles without a frame give neither. A style value
// outside the known ones must still give the normal frame.
TEST(FrameFor, EachStyle)
{
    const TRect outer{0, 0, 75, 26}, inner{1, 1, 74, 25};
    struct Case {
        const char* name;
        TikButtonStyle style;
        TikBtnFrameType flat;
        bool down;
        std::vector<TBevel> bevels;
        bool round;
    };
    const Case cases[] = {
        {"normal raised",
         bsNormal,
         bffFlat,
         false,
         {{outer, cl3DLight, cl3DDkShadow}, {inner, clBtnHighlight, clBtnShadow}},
         false},
        {"normal pressed or pushed",
         bsNormal,
         bffFlat,
         true,
         {{outer, clBtnShadow, clBtnShadow}, {inner, 0x808080, 0x808080}},
         false},
        {"unknown ordinal acts as normal",
         static_cast<TikButtonStyle>(7),
         bffFlat,
         false,
         {{outer, cl3DLight, cl3DDkShadow}, {inner, clBtnHighlight, clBtnShadow}},
         false},
        {"flat one pixel", bsFlat, bffFlat, true, {{outer, clBtnShadow, clBtnShadow}}, false},
        {"flat etched",
         bsFlat,
         bffEtched,
         false,
         {{outer, clBtnShadow, clBtnHighlight}, {inner, clBtnHighlight, clBtnShadow}},
         false},
        {"flat bump",
         bsFlat,
         bffBump,
         false,
         {{outer, cl3DLight, cl3DDkShadow}, {inner, clBtnShadow, clBtnHighlight}},
         false},
        {"flat without frame", bsFlatNoFrame, bffEtched, true, {}, false},
        {"rounded outline", bsRoundRect, bffFlat, true, {}, true},
        {"rounded without frame", bsRoundRectNoFrame, bffFlat, false, {}, false},
    };
    for (const Case& c : cases) {
        const TFrame f = FrameFor(c.style, c.flat, c.down, 75, 26);
        EXPECT_EQ(f.Bevels, c.bevels) << c.name;
        EXPECT_EQ(f.RoundOutline, c.round) << c.name;
        // The outline's rectangle, colour and corner are checked only where an outline is drawn.
        if (c.round) {
            EXPECT_EQ(f.RoundRect, outer);
            EXPECT_EQ(f.RoundColor, 0x757575);
            EXPECT_EQ(f.RoundCorner, 10);
        }
    }
}

TEST(FocusFor, RectanglesByStyle)
{
    struct Case {
        const char* name;
        TikButtonStyle style;
        TikBtnFrameType flat;
        TFocusMark mark;
    };
    // The plain rectangle is the button inset by 3. Bump moves its right and bottom edges out by
    // one and etched moves them in by one. The rounded styles use an inset of 2 and ignore the
    // frame type.
    const Case cases[] = {
        {"normal", bsNormal, bffBump, {false, {3, 3, 72, 23}, 0, clWhite}},
        {"flat bump grows", bsFlat, bffBump, {false, {3, 3, 73, 24}, 0, clWhite}},
        {"flat etched shrinks", bsFlat, bffEtched, {false, {3, 3, 71, 22}, 0, clWhite}},
        {"flat", bsFlat, bffFlat, {false, {3, 3, 72, 23}, 0, clWhite}},
        {"rounded", bsRoundRect, bffEtched, {true, {2, 2, 73, 24}, 8, 0x202020}},
        {"rounded without frame", bsRoundRectNoFrame, bffFlat, {true, {2, 2, 73, 24}, 8, 0x202020}},
    };
    for (const Case& c : cases) {
        const TFocusMark m = FocusFor(c.style, c.flat, 75, 26);
        EXPECT_EQ(m.Rounded, c.mark.Rounded) << c.name;
        EXPECT_EQ(m.Rect, c.mark.Rect) << c.name;
        EXPECT_EQ(m.Corner, c.mark.Corner) << c.name;
        EXPECT_EQ(m.Color, c.mark.Color) << c.name;
    }
}

// A size of zero or less gives an empty rectangle. Otherwise the square starts 2 from the left,
// and the top is (26 - 8) / 2 = 9. Size 7 gives 9 as well, from 9.5.
TEST(LedRect, SquareCentredVertically)
{
    EXPECT_EQ(LedRect(0, 26), TRect{});
    EXPECT_EQ(LedRect(-3, 26), TRect{});
    EXPECT_EQ(LedRect(8, 26), (TRect{2, 9, 10, 17}));
    EXPECT_EQ(LedRect(7, 26), (TRect{2, 9, 9, 16}));
}

// First is the first pixel of the row and Last is one past its end, so a full row is 0 to 75. The
// corner rows are compared with each other and not with fixed numbers, which leaves the exact
// curve open.
TEST(RoundRowSpan, CornersCutMiddleRowsFull)
{
    const int w = 75, h = 26;
    const TSpan top = RoundRowSpan(0, w, h);
    EXPECT_GT(top.First, 0);
    EXPECT_EQ(top.First, w - top.Last) << "symmetric";
    const TSpan bottom = RoundRowSpan(h - 1, w, h);
    EXPECT_EQ(bottom.First, top.First) << "top and bottom corners match";
    const TSpan mid = RoundRowSpan(h / 2, w, h);
    EXPECT_EQ(mid.First, 0);
    EXPECT_EQ(mid.Last, w);
    // The cut narrows toward the edge row and is gone by the corner's radius.
    EXPECT_GE(RoundRowSpan(0, w, h).First, RoundRowSpan(1, w, h).First);
    // Row 5 is half the corner size of 10 that FrameFor gives, and the cut has ended there. Rows
    // above or below the button have Last at 0, so nothing of them is covered.
    EXPECT_EQ(RoundRowSpan(5, w, h).First, 0);
    EXPECT_EQ(RoundRowSpan(-1, w, h).Last, 0);
    EXPECT_EQ(RoundRowSpan(h, w, h).Last, 0);
}
