/*
 * Checks the arithmetic of panel editing with plain numbers, so no window or widget is needed. The
 * tables follow a mouse edit from the point pressed, through the zone and cursor it gives, to the
 * rectangle after a drag. Further tables cover the arrow keys, the part number read from clipboard
 * text and the paste choices offered for a source and a target. A new rule is best pinned by
 * adding a row, since the test bodies just loop over the data.
 */
#include "PanelEditMath.h"

#include <gtest/gtest.h>

using namespace PanelEdit;
using Z = TGrabZone;

namespace {

// A part of size w by h, the pointer at x, y measured from the part's own top left corner, and the
// zone expected there.
struct HitCase {
    int w, h, x, y;
    Z zone;
};

class HitZoneTest : public ::testing::TestWithParam<HitCase> {};

// Handles are seven pixels wide with both ends included: on the 75x26 part the top one spans x 34
// to 40, so 40 is Top and 41 is Body. Where handles overlap, the order of testing decides. On the
// 10x10 part (6, 2) lies in both the top left and the top handle and gives TopLeft, while (8, 7)
// lies in both the right and the bottom right handle and gives Right. Reordering the tests in
// HitZone would change these results.
TEST_P(HitZoneTest, FirstMatchingHandleWins)
{
    const HitCase c = GetParam();
    // The enum values are compared as int so that a failure prints readable numbers.
    EXPECT_EQ(static_cast<int>(HitZone(c.w, c.h, c.x, c.y)), static_cast<int>(c.zone))
        << c.w << "x" << c.h << " at " << c.x << "," << c.y;
}

// A 75x26 part: mx = 34, my = 10.
INSTANTIATE_TEST_SUITE_P(Button75x26, HitZoneTest,
                         ::testing::Values(HitCase{75, 26, 3, 3, Z::TopLeft}, HitCase{75, 26, 0, 0, Z::TopLeft},
                                           HitCase{75, 26, 6, 6, Z::TopLeft}, HitCase{75, 26, 34, 2, Z::Top},
                                           HitCase{75, 26, 40, 6, Z::Top}, HitCase{75, 26, 41, 2, Z::Body},
                                           HitCase{75, 26, 69, 0, Z::TopRight}, HitCase{75, 26, 75, 6, Z::TopRight},
                                           HitCase{75, 26, 72, 10, Z::Right}, HitCase{75, 26, 72, 16, Z::Right},
                                           HitCase{75, 26, 75, 26, Z::BottomRight},
                                           HitCase{75, 26, 69, 20, Z::BottomRight}, HitCase{75, 26, 37, 24, Z::Bottom},
                                           HitCase{75, 26, 3, 23, Z::BottomLeft}, HitCase{75, 26, 2, 13, Z::Left},
                                           HitCase{75, 26, 37, 13, Z::Body}, HitCase{75, 26, 7, 7, Z::Body},
                                           HitCase{75, 26, 68, 13, Z::Body},
                                           // Outside the handles' bounds (a captured pointer can leave the part).
                                           HitCase{75, 26, -1, 3, Z::Body}, HitCase{75, 26, 76, 3, Z::Body}));

// A 10x10 part: mx = my = 2, every handle overlaps its neighbours.
INSTANTIATE_TEST_SUITE_P(Small10x10, HitZoneTest,
                         ::testing::Values(HitCase{10, 10, 3, 3, Z::TopLeft}, HitCase{10, 10, 6, 2, Z::TopLeft},
                                           HitCase{10, 10, 8, 2, Z::Top}, HitCase{10, 10, 8, 7, Z::Right},
                                           HitCase{10, 10, 10, 10, Z::BottomRight}, HitCase{10, 10, 3, 10, Z::Bottom},
                                           HitCase{10, 10, 1, 10, Z::BottomLeft}, HitCase{10, 10, 6, 6, Z::TopLeft}));

// A part narrower than a handle: mx goes below zero and the right handle covers the left one.
INSTANTIATE_TEST_SUITE_P(Tiny, HitZoneTest,
                         ::testing::Values(HitCase{3, 3, 2, 2, Z::TopLeft}, HitCase{0, 0, 0, 0, Z::TopLeft},
                                           HitCase{3, 40, 2, 20, Z::Right}));

TEST(CursorOf, EachZoneHasItsSizingCursor)
{
    const std::pair<Z, TZoneCursor> table[] = {
        {Z::Body, TZoneCursor::HandPoint}, {Z::TopLeft, TZoneCursor::SizeNWSE},
        {Z::Top, TZoneCursor::SizeNS},     {Z::TopRight, TZoneCursor::SizeNESW},
        {Z::Right, TZoneCursor::SizeWE},   {Z::BottomRight, TZoneCursor::SizeNWSE},
        {Z::Bottom, TZoneCursor::SizeNS},  {Z::BottomLeft, TZoneCursor::SizeNESW},
        {Z::Left, TZoneCursor::SizeWE},
    };
    for (const auto& [zone, cursor] : table)
        EXPECT_EQ(CursorOf(zone), cursor) << static_cast<int>(zone);
}

// dx and dy are the pointer's travel since the press, not since the last move; expected holds four
// edges, not a position and a size.
struct DragCase {
    Z zone;
    int dx, dy;
    TEditRect expected;
};

class DragStepTest : public ::testing::TestWithParam<DragCase> {};

// Part at Left 100, Top 50, 75 x 26; the press rectangle is its bounds.
TEST_P(DragStepTest, ZoneOwnsItsEdges)
{
    const DragCase c = GetParam();
    // The right edge is left plus width, 100 + 75 = 175, and the bottom is 50 + 26 = 76.
    const TEditRect atPress{100, 50, 175, 76};
    const TEditRect r = DragStep(c.zone, atPress, 100, 50, 75, 26, c.dx, c.dy);
    EXPECT_EQ(r.Left, c.expected.Left);
    EXPECT_EQ(r.Top, c.expected.Top);
    EXPECT_EQ(r.Right, c.expected.Right);
    EXPECT_EQ(r.Bottom, c.expected.Bottom);
}

// With a travel of (7, -3) the body shifts all four edges, giving 107, 47, 182, 73, while TopLeft
// shifts just the left and top ones and leaves 175 and 76. Dragging the right edge by -90 gives
// 175 - 90 = 85, which is left of 100: DragStep returns such a crossed rectangle as it is, so its
// caller has to cope with it.
INSTANTIATE_TEST_SUITE_P(
    EveryZone, DragStepTest,
    ::testing::Values(DragCase{Z::Body, 7, -3, {107, 47, 182, 73}}, DragCase{Z::TopLeft, 7, -3, {107, 47, 175, 76}},
                      DragCase{Z::Top, 7, -3, {100, 47, 175, 76}}, DragCase{Z::TopRight, 7, -3, {100, 47, 182, 76}},
                      DragCase{Z::Right, 7, -3, {100, 50, 182, 76}},
                      DragCase{Z::BottomRight, 7, -3, {100, 50, 182, 73}},
                      DragCase{Z::Bottom, 7, -3, {100, 50, 175, 73}},
                      DragCase{Z::BottomLeft, 7, -3, {107, 50, 175, 73}}, DragCase{Z::Left, 7, -3, {107, 50, 175, 76}},
                      // From (2, 10) to (-18, 10) on the left handle: the part grows 20 to the left.
                      DragCase{Z::Left, -20, 0, {80, 50, 175, 76}},
                      // The right edge dragged past the left one: no minimum size.
                      DragCase{Z::Right, -90, 0, {100, 50, 85, 76}}, DragCase{Z::Bottom, 0, -40, {100, 50, 175, 36}},
                      DragCase{Z::Body, 0, 0, {100, 50, 175, 76}}));

TEST(DragStep, EdgesTheZoneDoesNotOwnStayAsAtThePress)
{
    // Press rectangle deliberately different from the bounds: untouched edges must come from it.
    const TEditRect atPress{1, 2, 3, 4};
    // The right edge comes from the bounds, 100 + 75 + 5 = 180; the other three are the press
    // values 1, 2 and 4.
    EXPECT_EQ(DragStep(Z::Right, atPress, 100, 50, 75, 26, 5, 5), (TEditRect{1, 2, 180, 4}));
    EXPECT_EQ(DragStep(Z::Top, atPress, 100, 50, 75, 26, 5, 5), (TEditRect{1, 55, 3, 4}));
    // The body replaces all four.
    EXPECT_EQ(DragStep(Z::Body, atPress, 100, 50, 75, 26, 5, 5), (TEditRect{105, 55, 180, 81}));
}

// The change is given as left, top, width, height. A plain key moves by 4 and Ctrl by 1; Shift
// changes width or height by 1 and leaves the top left corner in place. With both held Ctrl wins,
// so Ctrl+Shift+Right gives {1, 0, 0, 0}.
TEST(ArrowKeyChange, CtrlMovesShiftResizesPlainMovesByFour)
{
    using K = TArrowKey;
    struct Case {
        K key;
        bool ctrl, shift;
        TBoundsChange change;
    };
    const Case table[] = {
        {K::Left, false, false, {-4, 0, 0, 0}}, {K::Right, false, false, {4, 0, 0, 0}},
        {K::Up, false, false, {0, -4, 0, 0}},   {K::Down, false, false, {0, 4, 0, 0}},
        {K::Left, true, false, {-1, 0, 0, 0}},  {K::Right, true, false, {1, 0, 0, 0}},
        {K::Up, true, false, {0, -1, 0, 0}},    {K::Down, true, false, {0, 1, 0, 0}},
        {K::Left, false, true, {0, 0, -1, 0}},  {K::Right, false, true, {0, 0, 1, 0}},
        {K::Up, false, true, {0, 0, 0, -1}},    {K::Down, false, true, {0, 0, 0, 1}},
        {K::Right, true, true, {1, 0, 0, 0}},   {K::Up, true, true, {0, -1, 0, 0}},
    };
    for (const Case& c : table) {
        const TBoundsChange got = ArrowKeyChange(c.key, c.ctrl, c.shift);
        EXPECT_EQ(got, c.change) << static_cast<int>(c.key) << " ctrl " << c.ctrl << " shift " << c.shift;
    }
}

// The comma is required but nothing need follow it: "310," gives 310 while "205" gives -1. A
// blank, a sign, a letter or a number too large for int also gives -1, which leaves 0 free as a
// valid part number.
TEST(ClipboardPartNumber, TheFieldBeforeTheFirstComma)
{
    const std::pair<std::u16string, int> table[] = {
        {u"205,Parts205,1", 205}, {u"0,panel0", 0}, {u"310,", 310},  {u"205", -1},           {u"", -1}, {u",205", -1},
        {u"2x5,a", -1},           {u" 205,a", -1},  {u"-205,a", -1}, {u"99999999999,a", -1},
    };
    for (const auto& [text, n] : table)
        EXPECT_EQ(ClipboardPartNumber(text), n) << std::string(text.begin(), text.end());
}

// s is the source part and t the target. A source from 200 to 299 or 300 to 319 opens the submenu
// for the targets listed, and pasting everything needs both parts in the same range. So 205 onto
// 210 offers all, 205 onto 305 opens the submenu without it, and 325 as a source offers nothing.
TEST(PasteOffer, WholeAndDesignOnlyBetweenTheSameKind)
{
    struct Case {
        bool hasText;
        int s, t;
        bool submenu, all;
    };
    const Case table[] = {
        {true, 205, 210, true, true},    {true, 205, 205, true, true},  {true, 205, 305, true, false},
        {true, 305, 310, true, true},    {true, 305, 205, true, false}, {true, 205, 0, true, false},
        {true, 205, 100, true, false},   {true, 205, 325, true, false}, {true, 325, 326, false, false},
        {true, 101, 205, false, false},  {true, -1, 205, false, false}, {true, 0, 205, false, false},
        {true, 199, 205, false, false},  {true, 319, 300, true, true},  {true, 200, 299, true, true},
        {false, 205, 210, false, false},
    };
    for (const Case& c : table) {
        const TPasteOffer o = PasteOffer(c.hasText, c.s, c.t);
        EXPECT_EQ(o.Submenu, c.submenu) << c.s << " onto " << c.t;
        EXPECT_EQ(o.All, c.all) << c.s << " onto " << c.t;
        // Pasting the design alone is expected to follow the same rule as pasting everything, so
        // the table has no column of its own for it.
        EXPECT_EQ(o.Design, c.all) << c.s << " onto " << c.t;
    }
}

}   // namespace
