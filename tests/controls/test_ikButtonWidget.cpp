/*
 * Drives a button widget through its setters, synthetic mouse and key events and picture files,
 * then judges it by grabbed pixels, signal counts and getters. Painting tests reduce the button to
 * one flat colour and a fixed font, so that a pixel tells which painting step reached it. Some
 * values, such as the caption's top, the switched captions and a centred picture's position, are
 * worked out during painting, so the tests grab the button before reading them back. Behaviour
 * tests add buttons to one shared window and have to show and activate it before they rely on
 * focus. Picture tests write their own files into a temporary folder, damaging some of them on
 * purpose.
 */
#include "ColorValue.h"
#include "ImageFile.h"
#include "ikButton.h"
#include "support/WidgetFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace WidgetTest;

namespace {

// Integer colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the
// reverse of the argument order of QColor. This value and BackColor describe the same colour and
// must be changed together.
constexpr int Back = 0x204060;   // R 0x60, G 0x40, B 0x20
const QColor BackColor(0x60, 0x40, 0x20);
constexpr int Ink = 0xFFFFFF;

// Only the colour varies between callers. Two fonts made here with different colours have the same
// glyph shapes, so the ink colour alone shows which of them was used.
TPartFont TestFont(int color = Ink)
{
    TPartFont f;
    f.Name = QStringLiteral("DejaVu Sans");
    f.Color = color;
    f.Size = 12;
    f.Style = TPartFont::fsBold;
    return f;
}

// A plain button: one colour, no frame, a fixed font, so a pixel's colour
// says which painting step touched it.
void MakePlain(TikButton& b, int w = 120, int h = 40)
{
    // The style is forced to bsFlatNoFrame below, so a test that wants another style has to set it
    // after calling this helper.
    b.SetGradation(false);
    b.SetColor(Back);
    b.SetButtonStyle(bsFlatNoFrame);
    // The pushed look fills with PsColor. Giving it the same value keeps the background equal to
    // BackColor when a test pushes the button.
    b.SetPsColor(Back);
    b.SetFont(TestFont());
    b.SetPsFont(TestFont());
    b.resize(w, h);
}

QColor Rgb(int value) { return QColor(ColorValue::Red(value), ColorValue::Green(value), ColorValue::Blue(value)); }

// The button is passed as the paint device so that the metrics use its resolution, which keeps
// measured widths comparable with grabbed pixels.
QFontMetrics Metrics(const TikButton& b) { return QFontMetrics(ToQFont(b.Font()), &b); }

// Counts paints, to tell a setter that repaints from one that does not.
class TCountingButton : public TikButton {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++Paints;
        TikButton::paintEvent(e);
    }
};

}   // namespace

// ---------------- painting ----------------

class ButtonPaint : public TWidgetFixture {};

// The expected greys drop the fraction of the distance covered: 0x6C is 108, 0x40 is 64, so row y
// loses 44 * y / (h - 1). At height 26, row 13 loses 572 / 25 = 22.88, taken as 22, which gives
// 86; row 1 loses 1.76, taken as 1, which gives 107.
TEST_F(ButtonPaint, GradientRowsOnScreen)
{
    struct Case {
        int h;
        std::vector<std::pair<int, int>> rows;   // row, grey level
    };
    // Height 1 is the edge case: there is no second row to reach the end colour and h - 1 is zero,
    // so the single row must show the begin colour.
    const Case cases[] = {
        {1, {{0, 0x6C}}},
        {2, {{0, 0x6C}, {1, 0x40}}},
        {26, {{0, 108}, {1, 107}, {13, 86}, {25, 64}}},
    };
    for (const Case& c : cases) {
        TikButton b;
        b.SetButtonStyle(bsFlatNoFrame);
        b.SetGradBeginColor(0x6C6C6C);
        b.SetGradEndColor(0x404040);
        b.resize(75, c.h);
        const QImage img = Grab(b);
        for (auto [y, v] : c.rows)
            EXPECT_EQ(At(img, 40, y), QColor(v, v, v)) << "height " << c.h << " row " << y;
    }
}

// With three rows the middle one is halfway between red and blue. Half of 255 is 127.5 and the
// step is cut to 127, so red falls to 128 while blue rises to 127.
TEST_F(ButtonPaint, PushedLookUsesPushedColours)
{
    TikButton b;
    b.SetButtonStyle(bsFlatNoFrame);
    b.SetPsGradBeginColor(0x0000FF);
    b.SetPsGradEndColor(0xFF0000);
    // The pushed look needs Alternative and Push together; the last check of this test turns
    // Alternative off again while Push stays on.
    b.SetAlternative(true);
    b.SetPush(true);
    b.resize(20, 3);
    QImage img = Grab(b);
    EXPECT_EQ(At(img, 5, 0), QColor(255, 0, 0));
    EXPECT_EQ(At(img, 5, 1), QColor(128, 0, 127));
    EXPECT_EQ(At(img, 5, 2), QColor(0, 0, 255));

    // Without the gradient the flat colours count. Green as PsColor and red as Color tell which of
    // the two was painted.
    b.SetGradation(false);
    b.SetPsColor(0x00FF00);
    b.SetColor(0x0000FF);
    EXPECT_EQ(At(Grab(b), 5, 1), QColor(0, 255, 0));
    b.SetAlternative(false);   // Push alone is not the pushed look
    EXPECT_EQ(At(Grab(b), 5, 1), QColor(255, 0, 0));
}

TEST_F(ButtonPaint, SystemColoursComeFromThePalette)
{
    TikButton b;
    MakePlain(b);
    // The property holds a system colour constant, not a colour value, so painting has to resolve
    // it to the palette colour that the fixture names ButtonFace.
    b.SetColor(ColorValue::clBtnFace);
    EXPECT_EQ(At(Grab(b), 30, 13), ButtonFace);
    b.SetColor(ColorValue::clWindow);
    EXPECT_EQ(At(Grab(b), 30, 13), WindowBack);
}

TEST_F(ButtonPaint, ParentColourFollowsTheParent)
{
    TikButton parent;
    MakePlain(parent, 200, 100);
    auto* child = new TikButton(&parent);
    MakePlain(*child);
    // MakePlain has already given the child the parent's colour. Without this different value the
    // next checks would pass even if SetParentColor did nothing.
    child->SetColor(0x0000FF);
    child->SetParentColor(true);
    EXPECT_EQ(child->Color(), Back);
    EXPECT_EQ(At(Grab(*child), 5, 5), BackColor);
    // No setter of the child is called here, so the green pixel shows that a later change of the
    // parent reaches the child.
    parent.SetColor(0x00FF00);
    EXPECT_EQ(At(Grab(*child), 5, 5), QColor(0, 255, 0));
    child->SetGradation(true);
    EXPECT_FALSE(child->ParentColor()) << "turning the gradient on drops the parent colour";
}

TEST_F(ButtonPaint, CaptionPlacesByAlignment)
{
    // Margins and an LED wide enough that forgetting one moves the ink
    // further than the glyph's side bearing.
    const int W = 160, H = 40, Led = 12, L = 9, R = 11;
    struct Case {
        const char* name;
        TikBtnAlignment align;
        int expectedStart;   // where the text's box starts
    };
    TikButton probe;
    MakePlain(probe, W, H);
    const int tw = Metrics(probe).horizontalAdvance("HH");
    // With the numbers above, centring uses the room right of the LED, so the middle is (160 + 12)
    // / 2 = 86 whatever the margins are. Left alignment starts at 9 + 12 + 2 = 23, and right
    // alignment ends at 160 - 11 - 2 = 147.
    const Case cases[] = {
        {"centre", taCenter, (W + Led) / 2 - tw / 2},
        {"left", taLeft, L + Led + 2},
        {"right", taRight, W - R - 2 - tw},
    };
    for (const Case& c : cases) {
        TikButton b;
        MakePlain(b, W, H);
        b.SetLed_Size(0);
        b.CaptionA().SetCaption("HH");
        b.CaptionA().SetAlignment(c.align);
        b.CaptionA().SetLeft(L);
        b.CaptionA().SetRight(R);
        b.SetLed_Size(Led);
        const QImage img = Grab(b);
        // Look right of the LED only.
        QImage text = img.copy(Led + 2, 0, W - Led - 2, H);
        auto [first, last] = InkColumns(text, BackColor, 0, H);
        // The searched copy begins at column Led + 2 = 14, so 14 is added to get back to button
        // coordinates.
        first += Led + 2;
        last += Led + 2;
        ASSERT_GE(first, 0) << c.name;
        // The box and the ink differ by the side bearings of the glyphs, hence the tolerance of
        // two pixels. The last ink column is inclusive, so one is added below to compare it with
        // the end of the box.
        EXPECT_NEAR(first, c.expectedStart, 2) << c.name;
        EXPECT_NEAR(last + 1, c.expectedStart + tw, 2) << c.name;
    }
}

TEST_F(ButtonPaint, EvenCaptionSpreadsCharacters)
{
    const int W = 150, H = 30, L = 5, R = 7;
    TikButton b;
    MakePlain(b, W, H);
    b.CaptionA().SetCaption("HHHH");
    b.CaptionA().SetAlignment(taEven);
    b.CaptionA().SetLeft(L);
    b.CaptionA().SetRight(R);
    const QImage img = Grab(b);
    const QFontMetrics fm = Metrics(b);
    auto [first, last] = InkColumns(img, BackColor, 0, H);
    // The text runs from L + 2 = 7 to W - R - 2 = 141. The bearings are the blank strips inside
    // the character boxes, so the ink starts a little later and ends a little earlier than those
    // limits.
    EXPECT_NEAR(first, L + 2 + fm.leftBearing('H'), 1) << "first character at the left margin";
    EXPECT_NEAR(last + 1, W - R - 2 - fm.rightBearing('H'), 1) << "last character ends at the right margin";
    // Four separate glyphs with wide gaps: the ink has four runs.
    int runs = 0;
    // A run is counted when an inked column follows a blank one, so the width of a stroke does not
    // matter. This works only while the gaps between the glyphs stay fully blank.
    bool inInk = false;
    for (int x = 0; x < W; ++x) {
        bool ink = false;
        // The row loop stops at the first pixel that differs from the background, since one is
        // enough to make the column inked.
        for (int y = 0; y < H && !ink; ++y)
            ink = At(img, x, y) != BackColor;
        if (ink && !inInk)
            ++runs;
        inInk = ink;
    }
    EXPECT_EQ(runs, 4);
    // Four characters share three gaps. The room left over, 150 - 5 - 7 - 4 = 134 less the width
    // of the text, must exceed 30, or an average of ten pixels per gap, for the count of runs to
    // mean anything.
    EXPECT_GT(W - L - R - 4 - fm.horizontalAdvance("HHHH"), 3 * 10) << "the gaps are wide enough to see";
}

// A single character has no gaps to share the free room between, so even spacing needs a rule of
// its own: it must give the same picture as centring.
TEST_F(ButtonPaint, EvenCaptionOfOneCharacterIsCentred)
{
    TikButton even, centre;
    for (TikButton* b : {&even, &centre}) {
        MakePlain(*b);
        b->CaptionA().SetCaption("W");
        // The wide left margin makes a mistake visible, since a glyph placed at the left margin
        // would not match the centred one.
        b->CaptionA().SetLeft(30);
    }
    even.CaptionA().SetAlignment(taEven);
    centre.CaptionA().SetAlignment(taCenter);
    EXPECT_EQ(Grab(even), Grab(centre));
}

TEST_F(ButtonPaint, TwoLinesAndCaptionTop)
{
    TikButton b;
    MakePlain(b, 120, 60);
    b.CaptionA().SetCaption("HH");
    b.CaptionB().SetCaption("HH");
    const int h = Metrics(b).height();
    const int space = b.CaptionLineSpace();
    // CaptionTop is read further down only after this grab, because centring stores its result
    // while painting.
    QImage img = Grab(b);
    // The block is two text lines and one gap. With a text height of 18 and a gap of 4, for
    // example, it would start at (60 - 36 - 4) / 2 = 10.
    const int yA = (60 - 2 * h - space) / 2;
    EXPECT_EQ(b.CaptionTop(), yA) << "centring rewrites CaptionTop";
    EXPECT_TRUE(b.CaptionVertCenter());
    auto [top, bottom] = InkRows(img, BackColor, 0, 120);
    // The ink has to stay within the two line boxes, and its lowest row must lie past the top of
    // the second box. Two captions drawn over each other would fail the third of these checks.
    EXPECT_GE(top, yA);
    EXPECT_LT(bottom, yA + 2 * h + space);
    EXPECT_GE(bottom, yA + h + space) << "line B lies below line A";

    b.SetCaptionTop(2);
    EXPECT_FALSE(b.CaptionVertCenter()) << "a fixed top ends the centring";
    img = Grab(b);
    auto [top2, bottom2] = InkRows(img, BackColor, 0, 120);
    EXPECT_GE(top2, 2);
    EXPECT_LT(top2, yA) << "moved up";
    EXPECT_LT(bottom2, 2 + 2 * h + space);

    b.SetCaptionVertCenter(true);
    // The grab is made for its side effect: painting replaces the fixed top of 2 with the centred
    // value.
    Grab(b);
    EXPECT_EQ(b.CaptionTop(), yA);
}

// The two lines round differently when they stand alone. With a text height of 18, (41 - 18) / 2
// is cut to 11, so line A is placed at 12 and line B at 11.
TEST_F(ButtonPaint, SingleLinesAreCentredOnTheirOwnRules)
{
    TikButton a;
    MakePlain(a, 100, 41);
    a.CaptionA().SetCaption("H");
    Grab(a);
    const int h = Metrics(a).height();
    EXPECT_EQ(a.CaptionTop(), (41 - h) / 2 + 1) << "line A alone sits one below the half";

    TikButton b;
    MakePlain(b, 100, 41);
    b.CaptionB().SetCaption("H");
    Grab(b);
    EXPECT_EQ(b.CaptionTop(), (41 - h) / 2) << "line B alone takes the exact half";
}

TEST_F(ButtonPaint, PressedOffsetMovesContentByOnePixel)
{
    TikButton b;
    MakePlain(b);
    b.CaptionA().SetCaption("Hi");
    b.show();
    // This resting picture is the reference for both halves of the test, for the shifted content
    // and for the passive button that must not move.
    const QImage up = Grab(b);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(b.Pressed());
    const QImage down = Grab(b);
    // The button is released before the pixels are compared, because a failing ASSERT leaves the
    // test at once.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    // The loops start at 1 because row 0 and column 0 of the pressed picture have no source pixel
    // at -1.
    for (int y = 1; y < up.height(); ++y)
        for (int x = 1; x < up.width(); ++x)
            ASSERT_EQ(down.pixel(x, y), up.pixel(x - 1, y - 1)) << x << "," << y;

    // Without HasFocus the content stays put.
    b.SetHasFocus(false);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Grab(b), up);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
}

// Columns 0 and W - 1 probe the outer line of the frame, 1 and W - 2 the inner line, and column 2
// the first pixel inside a double frame. Swapped light and dark colours are what tell raised,
// etched and bump apart.
TEST_F(ButtonPaint, FrameOfEachStyle)
{
    const int W = 60, H = 24;
    struct Px {
        int x, y;
        QColor c;
    };
    struct Case {
        const char* name;
        TikButtonStyle style;
        // Only bsFlat draws by this type: the case with bsFlatNoFrame asks for bffEtched and still
        // expects bare background.
        TikBtnFrameType flat;
        bool pushed;
        std::vector<Px> px;
    };
    const QColor grey80(0x80, 0x80, 0x80);
    // The rounded styles are probed at the middle of an edge, where the outline is straight,
    // because their corners are cut away.
    const Case cases[] = {
        {"normal raised",
         bsNormal,
         bffFlat,
         false,
         {{0, 5, Light3D}, {W - 1, 5, DarkShadow}, {1, 5, Highlight}, {W - 2, 5, Shadow}, {2, 5, BackColor}}},
        {"normal pushed",
         bsNormal,
         bffFlat,
         true,
         {{0, 5, Shadow}, {W - 1, 5, Shadow}, {1, 5, grey80}, {5, H - 2, grey80}, {2, 5, BackColor}}},
        {"flat", bsFlat, bffFlat, false, {{0, 5, Shadow}, {W - 1, 5, Shadow}, {1, 5, BackColor}}},
        {"etched",
         bsFlat,
         bffEtched,
         false,
         {{0, 5, Shadow}, {W - 1, 5, Highlight}, {1, 5, Highlight}, {W - 2, 5, Shadow}}},
        {"bump",
         bsFlat,
         bffBump,
         false,
         {{0, 5, Light3D}, {W - 1, 5, DarkShadow}, {1, 5, Shadow}, {W - 2, 5, Highlight}}},
        {"flat pushed shows no pressed frame", bsFlat, bffFlat, true, {{0, 5, Shadow}, {1, 5, BackColor}}},
        {"no frame", bsFlatNoFrame, bffEtched, false, {{0, 5, BackColor}, {W - 1, 5, BackColor}}},
        {"rounded outline",
         bsRoundRect,
         bffFlat,
         false,
         {{W / 2, 0, Rgb(0x757575)}, {0, H / 2, Rgb(0x757575)}, {W / 2, 1, BackColor}}},
        {"rounded without frame", bsRoundRectNoFrame, bffFlat, false, {{W / 2, 0, BackColor}}},
    };
    for (const Case& c : cases) {
        TikButton b;
        MakePlain(b, W, H);
        b.SetButtonStyle(c.style);
        // This has to follow MakePlain, which sets bsFlatNoFrame.
        b.SetFlatFrameType(c.flat);
        b.SetPsColor(Back);
        // Both flags come from the case, as either alone does not give the pushed look. The
        // background does not change with them, since Color and PsColor are equal.
        b.SetAlternative(c.pushed);
        b.SetPush(c.pushed);
        const QImage img = Grab(b);
        for (const Px& p : c.px)
            EXPECT_EQ(At(img, p.x, p.y), p.c) << c.name << " at " << p.x << "," << p.y;
    }
}

// The LED is centred vertically: (26 - 10) / 2 = 8, so its ten rows are 8 to 17. Probes at rows 7
// and 18 and at column 12 lie just outside and catch a square that is one pixel too large.
TEST_F(ButtonPaint, LedInBothStates)
{
    TikButton b;
    MakePlain(b, 80, 26);
    b.SetLed_Size(10);
    b.SetLed_OnColor(0x00FF00);
    b.SetLed_OffColor(0x0000FF);
    // The square spans x 2..11 and y 8..17; its outline is the shadow colour.
    QImage img = Grab(b);
    EXPECT_EQ(At(img, 6, 12), QColor(255, 0, 0));
    EXPECT_EQ(At(img, 2, 12), Shadow);
    EXPECT_EQ(At(img, 11, 17), Shadow);
    EXPECT_EQ(At(img, 6, 8), Shadow) << "top edge";
    EXPECT_EQ(At(img, 6, 17), Shadow) << "bottom edge";
    EXPECT_EQ(At(img, 6, 18), BackColor);
    EXPECT_EQ(At(img, 12, 12), BackColor);
    EXPECT_EQ(At(img, 6, 7), BackColor);
    // The LED takes its on colour when the button is pushed in alternate mode; until here it
    // showed the off colour.
    b.SetAlternative(true);
    b.SetPush(true);
    img = Grab(b);
    EXPECT_EQ(At(img, 6, 12), QColor(0, 255, 0));
    // Size 0 means no LED at all, outline included, so the background returns at a point that was
    // inside it.
    b.SetLed_Size(0);
    EXPECT_EQ(At(Grab(b), 6, 12), BackColor);
}

TEST_F(ButtonPaint, FocusMarkInvertsDottedOutline)
{
    QWidget window;
    // The line edit gives the focus somewhere else to be, so that the reference picture is taken
    // without a focus mark.
    auto* edit = new QLineEdit(&window);
    auto* b = new TikButton(&window);
    b->move(0, 30);
    MakePlain(*b, 60, 24);
    window.resize(100, 80);
    window.show();
    window.activateWindow();
    // A widget reports the focus only while its window is active, so the test cannot go on before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    const QImage before = Grab(*b);
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    const QImage focused = Grab(*b);
    // Inversion works on each channel by itself: 0x60, 0x40 and 0x20 become 0x9F, 0xBF and 0xDF.
    const QColor inverted(255 - 0x60, 255 - 0x40, 255 - 0x20);
    EXPECT_EQ(At(before, 3, 3), BackColor);
    // The outline begins at (3, 3) and inverts every second pixel, so columns 3 and 5 change while
    // column 4 keeps the background.
    EXPECT_EQ(At(focused, 3, 3), inverted);
    EXPECT_EQ(At(focused, 4, 3), BackColor) << "dotted";
    EXPECT_EQ(At(focused, 5, 3), inverted);
    EXPECT_EQ(At(focused, 2, 2), BackColor) << "inset by three";
    b->SetHasFocus(false);
    EXPECT_EQ(Grab(*b), before) << "no mark without HasFocus";

    // Rounded styles: a dotted rounded outline two pixels in, in a dark pen.
    b->SetHasFocus(true);
    b->SetButtonStyle(bsRoundRectNoFrame);
    const QImage rounded = Grab(*b);
    int dark = 0, back = 0;
    // The 28 columns from 12 to 39 keep clear of the rounded corners. Both counts must pass 8,
    // which rules out a solid line as well as a missing one. Each comparison adds 0 or 1.
    for (int x = 12; x < 40; ++x) {
        dark += At(rounded, x, 2) == QColor(0x20, 0x20, 0x20);
        back += At(rounded, x, 2) == BackColor;
    }
    EXPECT_GT(dark, 8);
    EXPECT_GT(back, 8) << "dotted";
    // Rows 1 and 3 stay plain at this column, so the outline lies in row 2 and is one pixel thick.
    EXPECT_EQ(At(rounded, 30, 3), BackColor);
    EXPECT_EQ(At(rounded, 30, 1), BackColor);
}

TEST_F(ButtonPaint, DisabledLook)
{
    TikButton b;
    MakePlain(b);
    b.CaptionA().SetCaption("HH");
    const QImage enabled = Grab(b);
    b.setEnabled(false);
    const QImage disabled = Grab(b);
    bool shadow = false, highlight = false;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) {
            // The flags gather over the whole picture, as the position of the glyph strokes
            // depends on the font. One exact match of each colour is enough.
            shadow |= At(disabled, x, y) == Shadow;
            highlight |= At(disabled, x, y) == Highlight;
        }
    EXPECT_TRUE(shadow) << "caption in the shadow colour";
    EXPECT_TRUE(highlight) << "with a highlight copy one pixel lower right";
    b.SetHasFocus(false);
    // The grab made before disabling is the reference, so this compares the whole picture and not
    // just the caption.
    EXPECT_EQ(Grab(b), enabled) << "a passive panel looks the same disabled";
}

TEST_F(ButtonPaint, RoundedMaskFollowsResize)
{
    TikButton b;
    MakePlain(b, 75, 26);
    // Qt delivers a resize event at once only to a visible widget and defers it for a hidden one.
    // The button must be visible for the resize further down to update the mask immediately.
    b.show();
    EXPECT_TRUE(b.mask().isEmpty());
    b.SetButtonStyle(bsRoundRect);
    // The mask is read anew at each call. Corner pixels must be cut out while the middles of the
    // edges stay in, which tells a rounded mask from a full rectangle and from one that is too
    // small.
    auto check = [&](int w, int h) {
        const QRegion m = b.mask();
        EXPECT_EQ(m.boundingRect(), QRect(0, 0, w, h)) << w << "x" << h;
        EXPECT_FALSE(m.contains(QPoint(0, 0)));
        EXPECT_FALSE(m.contains(QPoint(w - 1, h - 1)));
        EXPECT_FALSE(m.contains(QPoint(w - 1, 0)));
        EXPECT_TRUE(m.contains(QPoint(w / 2, 0)));
        EXPECT_TRUE(m.contains(QPoint(0, h / 2)));
        EXPECT_TRUE(m.contains(QPoint(w - 1, h / 2)));
        EXPECT_TRUE(m.contains(QPoint(5, 5)));
    };
    check(75, 26);
    b.resize(140, 50);
    check(140, 50);
    // Changing between the two rounded styles must keep the mask, as they differ in the frame and
    // not in the shape.
    b.SetButtonStyle(bsRoundRectNoFrame);
    check(140, 50);
    b.SetButtonStyle(bsFlat);
    EXPECT_TRUE(b.mask().isEmpty()) << "back to a rectangle";
}

// The mask is exactly the rows of the round outline, and a part file's huge
// height makes a mask of a few rectangles (row by row it hung the panel).
TEST_F(ButtonPaint, RoundedMaskIsTheRowSpansInFewRectangles)
{
    // The sizes cover the default button, a narrow one where the left and right corners are close
    // together, and a height where one rectangle per row would mean three million of them.
    for (const QSize size : {QSize(75, 26), QSize(9, 40), QSize(60, 3000000)}) {
        TikButton b;
        MakePlain(b, size.width(), size.height());
        // The size is set before the style and the button is never shown, so the mask has to be
        // built from the current size when the style changes.
        b.SetButtonStyle(bsRoundRect);
        const QRegion m = b.mask();
        EXPECT_EQ(m.boundingRect(), QRect(QPoint(0, 0), size));
        // At most one rectangle for each corner row at the top and at the bottom, plus one for the
        // straight part between them. The limit does not depend on the height.
        EXPECT_LE(m.rectCount(), 2 * ikPaint::CornerSize + 1) << size.height();
        // Three rows at the top, two at the bottom and one in the middle are compared pixel by
        // pixel; walking through all rows of the tallest case would take far too long.
        for (int y : {0, 1, 2, size.height() / 2, size.height() - 2, size.height() - 1}) {
            // The span is half open: First belongs to the row and Last is the first column after
            // it.
            const ikPaint::TSpan span = ikPaint::RoundRowSpan(y, size.width(), size.height());
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(m.contains(QPoint(x, y)), x >= span.First && x < span.Last)
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
        }
    }
}

TEST_F(ButtonPaint, PushedFontWithParentFont)
{
    // Pushed with ParentFont: an even line keeps Font, every other line takes PsFont.
    const QColor red(255, 0, 0), green(0, 255, 0);
    TikButton parent;
    MakePlain(parent, 200, 100);
    // The parent's red can reach a child only through ParentFont, and green only through PsFont,
    // so the ink names its source.
    parent.SetFont(TestFont(0x0000FF));
    struct Case {
        const char* name;
        TikBtnAlignment align;
        QColor ink;
    };
    const Case cases[] = {{"even", taEven, red}, {"left", taLeft, green}, {"centre", taCenter, green}};
    for (const Case& c : cases) {
        auto* b = new TikButton(&parent);
        MakePlain(*b);
        // This follows MakePlain, which gives the child a font of its own; set earlier, the
        // parent's font would have to survive that call.
        b->SetParentFont(true);
        b->SetPsFont(TestFont(0x00FF00));
        b->SetAlternative(true);
        b->SetPush(true);
        b->CaptionA().SetCaption("HHH");
        b->CaptionA().SetAlignment(c.align);
        const QImage img = Grab(*b);
        bool seen = false, other = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor px = At(img, x, y);
                seen |= px == c.ink;
                // Only the rival colour counts as wrong. Blended pixels at the edges of the
                // strokes match neither exact value and are ignored.
                other |= px == (c.ink == red ? green : red);
            }
        EXPECT_TRUE(seen) << c.name;
        EXPECT_FALSE(other) << c.name;
        delete b;
    }
}

// ---------------- properties ----------------

class ButtonProperties : public TWidgetFixture {};

TEST_F(ButtonProperties, Defaults)
{
    TikButton b;
    EXPECT_EQ(b.size(), QSize(75, 26));
    EXPECT_EQ(b.Color(), ColorValue::clBtnFace);
    EXPECT_EQ(b.PsColor(), ColorValue::clBtnFace);
    EXPECT_EQ(b.ButtonStyle(), bsNormal);
    EXPECT_TRUE(b.Gradation());
    EXPECT_EQ(b.GradBeginColor(), 0xFFFFFF);
    EXPECT_EQ(b.GradEndColor(), 0xC0C0C0);
    EXPECT_TRUE(b.HasFocus());
    EXPECT_EQ(b.CaptionLineSpace(), 4);
    EXPECT_TRUE(b.CaptionVertCenter());
    EXPECT_EQ(b.FlatFrameType(), bffFlat);
    EXPECT_TRUE(b.Activate());
    EXPECT_FALSE(b.Alternative());
    EXPECT_FALSE(b.Push());
    EXPECT_EQ(b.Led_Size(), 0);
    EXPECT_EQ(b.Led_OnColor(), 0x008000);
    EXPECT_EQ(b.Led_OffColor(), 0x0000FF);
    EXPECT_EQ(b.Image().Left(), 10);
    EXPECT_TRUE(b.Image().VertCenter());
    EXPECT_FALSE(b.Image().HorzCenter());
    EXPECT_TRUE(b.Image().Visible());
    EXPECT_EQ(b.CaptionA().Alignment(), taCenter);
    EXPECT_EQ(b.PsFont(), b.Font());
    // Qt itself moves the focus here by Tab only. Focus gained through a mouse press therefore has
    // to come from the button's own handling of the press.
    EXPECT_EQ(b.focusPolicy(), Qt::TabFocus);
    // Published through Qt's property system under the same names.
    EXPECT_EQ(b.property("Led_OffColor").toInt(), 0x0000FF);
    // setProperty returns false for a name the class has not declared, even though it then stores
    // a dynamic property. The true result shows that the property is a declared one.
    EXPECT_TRUE(b.setProperty("GroupIndex", 3));
    EXPECT_EQ(b.GroupIndex(), 3);
    EXPECT_TRUE(b.setProperty("On_cmd", QStringLiteral("FA")));
    EXPECT_EQ(b.On_cmd(), "FA");
}

TEST_F(ButtonProperties, CrossEffectsOfSetters)
{
    TikButton b;
    b.SetCaptionTop(7);
    EXPECT_FALSE(b.CaptionVertCenter());
    b.Image().SetLeft(3);
    EXPECT_FALSE(b.Image().HorzCenter());
    // Turned on first, so that the checks after SetTop can show that a fixed top ends only the
    // vertical centring.
    b.Image().SetHorzCenter(true);
    b.Image().SetTop(4);
    EXPECT_FALSE(b.Image().VertCenter());
    EXPECT_TRUE(b.Image().HorzCenter());

    TikButton other;
    other.CaptionA().SetCaption("x");
    other.CaptionA().SetAlignment(taRight);
    other.CaptionA().SetRight(6);
    b.SetCaptionA(other.CaptionA());
    EXPECT_EQ(b.CaptionA().Caption(), "x");
    EXPECT_EQ(b.CaptionA().Alignment(), taRight);
    EXPECT_EQ(b.CaptionA().Right(), 6);

    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    other.Image().SetPicture({TikPicture::Bitmap, red});
    other.Image().SetStretch(true);
    b.SetImage(other.Image());
    EXPECT_TRUE(b.Image().Stretch());
    // The source is emptied after the copy; a picture shared between the two buttons would
    // disappear from both.
    other.Image().ClearPicture();
    EXPECT_TRUE(b.Image().Picture().HasGraphic()) << "the copy owns its own picture";

    // The button still holds the copied red bitmap at this point, so the result also shows that a
    // refused graphic does not leave the earlier one in place.
    b.Image().SetPicture({TikPicture::Other, red});
    EXPECT_FALSE(b.Image().Picture().HasGraphic()) << "another kind of graphic is refused";
}

TEST_F(ButtonProperties, SettersRepaintOnlyOnRealChange)
{
    TCountingButton b;
    b.show();
    // The first exposure brings paints of its own, which must not be counted for a setter.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    // Repaints are queued, not done inside the setter. The first processEvents clears what was
    // already pending, and the second delivers what the change asked for. Requests may be merged,
    // so callers test for zero or more than zero and not for an exact number.
    auto paintsAfter = [&](auto change) {
        QApplication::processEvents();
        const int before = b.Paints;
        change();
        QApplication::processEvents();
        return b.Paints - before;
    };
    EXPECT_EQ(paintsAfter([&] { b.SetGradBeginColor(b.GradBeginColor()); }), 0);
    EXPECT_GT(paintsAfter([&] { b.SetGradBeginColor(0x123456); }), 0);
    EXPECT_EQ(paintsAfter([&] { b.CaptionA().SetCaption(b.CaptionA().Caption()); }), 0);
    EXPECT_GT(paintsAfter([&] { b.CaptionA().SetCaption("new"); }), 0);
    // This is a real change of value that still requests no paint; the new size shows at the next
    // paint made for another reason.
    EXPECT_EQ(paintsAfter([&] { b.SetLed_Size(9); }), 0) << "plain fields do not repaint";
    EXPECT_EQ(paintsAfter([&] { b.SetCaptionVertCenter(false); }), 0) << "turning centring off waits";
    EXPECT_GT(paintsAfter([&] { b.SetCaptionVertCenter(true); }), 0);
    EXPECT_GT(paintsAfter([&] { b.SetButtonStyle(b.ButtonStyle()); }), 0) << "the style always repaints";
    EXPECT_EQ(paintsAfter([&] { b.SetPush(false); }), 0);
}

TEST_F(ButtonProperties, CaptionSwitchingWithPush)
{
    TikButton b;
    MakePlain(b);
    b.SetAlternative(true);
    b.SetChg_text(true);
    b.SetOn_textB("ON B");
    b.SetOff_textB("OFF B");
    b.CaptionA().SetCaption("keep");
    b.SetPush(true);
    // The grab forces a paint before the captions are read, here and after the release below.
    Grab(b);
    EXPECT_EQ(b.CaptionA().Caption(), "keep") << "no On_textA: line A never switches";
    EXPECT_EQ(b.CaptionB().Caption(), "ON B");
    b.SetPush(false);
    Grab(b);
    EXPECT_EQ(b.CaptionB().Caption(), "OFF B");

    TikButton c;
    MakePlain(c);
    c.SetOn_textA("ON");
    // The caption is written after On_textA, so the paint that follows has something to overwrite:
    // the released text was never set and is empty.
    c.CaptionA().SetCaption("stale");
    Grab(c);
    EXPECT_EQ(c.CaptionA().Caption(), "") << "with On_textA and no Off_textA a released line is empty";
}

TEST_F(ButtonProperties, FirstPlacingNamesTheCaption)
{
    TikButton loose;
    loose.setObjectName("Button7");
    QWidget parent;
    // The button takes its object name as caption when it first gets a parent, so the name has to
    // be set before this call.
    loose.setParent(&parent);
    EXPECT_EQ(loose.CaptionA().Caption(), "Button7");
    loose.setParent(nullptr);
    loose.setObjectName("Other");
    loose.setParent(&parent);
    EXPECT_EQ(loose.CaptionA().Caption(), "Button7") << "once only";
    // The parent is declared after this button and is destroyed first. It would delete a child
    // that lives on the stack, so the button has to be detached before the test ends.
    loose.setParent(nullptr);

    // Here the parent is given to the constructor, when the object name is still empty. Naming the
    // button afterwards does not fill the caption.
    TikButton placed(&parent);
    placed.setObjectName("Named");
    EXPECT_EQ(placed.CaptionA().Caption(), "");
}

// ---------------- behaviour ----------------

class ButtonBehaviour : public TWidgetFixture {
protected:
    // Buttons owned by one window, shown so that events reach them.
    TikButton* Add(int tag, int group, bool alternative = true, QWidget* owner = nullptr)
    {
        auto* b = new TikButton(&window);
        // The owner is kept apart from the Qt parent: the button always becomes a child of the
        // window here, while group and dialog tests depend on the owner as well.
        b->SetOwner(owner ? owner : &window);
        b->SetTag(tag);
        b->SetGroupIndex(group);
        b->SetAlternative(alternative);
        // The new button is already among the children, so the first one lands at y 30 and the
        // next at 60. The default height of 26 fits into that step without overlap.
        b->move(0, 30 * static_cast<int>(window.children().size()));
        b->show();
        return b;
    }
    // Call this after adding the buttons and before relying on focus. A failing ASSERT in here
    // leaves only this function, not the test that called it.
    void Show()
    {
        window.resize(300, 600);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
};

TEST_F(ButtonBehaviour, AlternatePressAndReleaseInside)
{
    TikButton* b = Add(1, 0);
    Show();
    std::vector<bool> pushAtClick;
    // The handler stores the Push state seen during the click, which shows that the flip on the
    // press comes before the click on the release.
    QObject::connect(b, &TikButton::OnClick, b, [&](QWidget*) { pushAtClick.push_back(b->Push()); });
    QSignalSpy downs(b, &TikButton::OnMouseDown);
    QSignalSpy ups(b, &TikButton::OnMouseUp);

    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b->Pressed());
    EXPECT_TRUE(b->Push()) << "flipped on the press";
    EXPECT_TRUE(pushAtClick.empty()) << "no click on the press";
    EXPECT_EQ(downs.count(), 1);
    EXPECT_TRUE(b->hasFocus());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(pushAtClick, std::vector<bool>{true});
    EXPECT_EQ(ups.count(), 1);

    // The second full click flips the state back, so the handler now sees false.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pushAtClick, (std::vector<bool>{true, false}));
}

TEST_F(ButtonBehaviour, ReleaseOutsideFlipsButDoesNotClick)
{
    TikButton* b = Add(1, 0);
    Show();
    QSignalSpy clicks(b, &TikButton::OnClick);
    QSignalSpy ups(b, &TikButton::OnMouseUp);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    // Column 200 is far outside the 75 pixel wide button. Push was already flipped by the press
    // and stays so; only the click is lost.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_TRUE(b->Push());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_FALSE(b->Pressed());
}

TEST_F(ButtonBehaviour, MomentaryButtonClicksWithoutPush)
{
    // With Alternative off the button only clicks, and two clicks leave Push untouched.
    TikButton* b = Add(1, 0, false);
    Show();
    QSignalSpy clicks(b, &TikButton::OnClick);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(b->Push());
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 2) << "only the left button clicks";
}

TEST_F(ButtonBehaviour, GroupReleaseByTagAndGroupIndex)
{
    QWidget otherOwner;
    TikButton* clicked = Add(1, 5);
    TikButton* member = Add(2, 5);
    TikButton* member2 = Add(3, 5);
    TikButton* sameTag = Add(1, 5);
    TikButton* otherGroup = Add(4, 6);
    // This one is a child of the same window and in the same group; only its owner differs, which
    // is enough to leave it out of the release.
    TikButton* foreign = Add(7, 5, true, &otherOwner);
    // Activate must be off while pushing, since a push from code counts as a full click and would
    // release the buttons pushed before it. It is turned on again because the clicked button needs
    // it to release its group.
    for (TikButton* b : {clicked, member, member2, sameTag, otherGroup, foreign}) {
        b->SetActivate(false);   // pushing without releasing the others
        b->SetPush(true);
        b->SetActivate(true);
    }
    QSignalSpy memberClicks(member, &TikButton::OnClick);
    Show();

    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(clicked->Push()) << "its own press flipped it; the click does not touch it";
    EXPECT_FALSE(member->Push());
    EXPECT_FALSE(member2->Push());
    EXPECT_TRUE(sameTag->Push()) << "equal Tag: not released";
    EXPECT_TRUE(otherGroup->Push());
    EXPECT_TRUE(foreign->Push()) << "owned by another component";
    EXPECT_EQ(memberClicks.count(), 0) << "a released member is not clicked";
}

// Membership is decided at the click: a group number, owner or tag changed
// after the buttons were made is what counts.
TEST_F(ButtonBehaviour, GroupReleaseFollowsLaterChanges)
{
    QWidget otherOwner;
    struct Case {
        const char* name;
        std::function<void(TikButton& clicked, TikButton& member, QWidget& other, QWidget& window)> change;
        bool released;
    };
    // Taken together, a member is released when it shares the clicked button's nonzero group, its
    // owner and its parent, and has a different tag. Each change either breaks one of these
    // conditions or restores it before the click.
    const Case cases[] = {
        {"unchanged", [](TikButton&, TikButton&, QWidget&, QWidget&) {}, true},
        {"member joined the group", [](TikButton&, TikButton& m, QWidget&, QWidget&) { m.SetGroupIndex(5); }, true},
        {"member left the group", [](TikButton&, TikButton& m, QWidget&, QWidget&) { m.SetGroupIndex(6); }, false},
        {"member left every group", [](TikButton&, TikButton& m, QWidget&, QWidget&) { m.SetGroupIndex(0); }, false},
        {"clicked button moved to the member's group",
         [](TikButton& c, TikButton& m, QWidget&, QWidget&) {
             m.SetGroupIndex(6);
             c.SetGroupIndex(6);
         },
         true},
        {"member given another owner", [](TikButton&, TikButton& m, QWidget& o, QWidget&) { m.SetOwner(&o); }, false},
        {"member given no owner", [](TikButton&, TikButton& m, QWidget&, QWidget&) { m.SetOwner(nullptr); }, false},
        {"member owned by a part of the window", [](TikButton& c, TikButton& m, QWidget&, QWidget&) { m.SetOwner(&c); },
         false},
        {"member moved back from another owner",
         [](TikButton&, TikButton& m, QWidget& o, QWidget& w) {
             m.SetOwner(&o);
             m.SetOwner(&w);
         },
         true},
        {"clicked button given the member's new owner",
         [](TikButton& c, TikButton& m, QWidget& o, QWidget&) {
             // Parent and owner are moved together for both buttons. Moving the parent alone is a
             // later case, and there the member is not released.
             m.setParent(&o);
             m.SetOwner(&o);
             c.setParent(&o);
             c.SetOwner(&o);
         },
         true},
        {"member owned by the window but placed elsewhere",
         [](TikButton&, TikButton& m, QWidget& o, QWidget&) { m.setParent(&o); }, false},
        {"member took the clicked button's tag", [](TikButton&, TikButton& m, QWidget&, QWidget&) { m.SetTag(1); },
         false},
    };
    for (const Case& c : cases) {
        auto* clicked = Add(1, 5);
        auto* member = Add(2, 5);
        member->SetActivate(false);   // pushed without releasing anything
        member->SetPush(true);
        member->SetActivate(true);
        c.change(*clicked, *member, otherOwner, window);
        // Click is called directly and needs no visible window, so this also works for buttons
        // that setParent has hidden. It does not flip Push of the clicked button.
        clicked->Click();
        EXPECT_EQ(!member->Push(), c.released) << c.name;
        // Both are deleted before the next case; buttons left behind in group 5 would take part in
        // the following clicks.
        delete clicked;
        delete member;
    }
}

// A button that is gone is no longer a member: clicking after its deletion
// must not reach it (ASan reports it if it does).
TEST_F(ButtonBehaviour, DeletedMemberIsForgotten)
{
    TikButton* clicked = Add(1, 5);
    TikButton* gone = Add(2, 5);
    TikButton* kept = Add(3, 5);
    // This push is itself a full click and runs over the group while the second button still
    // exists, so the deletion comes after the group has already been used once.
    kept->SetPush(true);
    delete gone;
    clicked->Click();
    EXPECT_FALSE(kept->Push());
}

TEST_F(ButtonBehaviour, NoReleaseWithoutGroupOrActivate)
{
    struct Case {
        const char* name;
        int group;
        bool activate;
    };
    const Case cases[] = {{"group 0", 0, true}, {"Activate false", 5, false}};
    for (const Case& c : cases) {
        TikButton* a = Add(1, c.group);
        TikButton* b = Add(2, c.group);
        // Only the clicked button's Activate is changed. The other button keeps its own switched
        // on and is still not released, so the clicked button's setting decides.
        a->SetActivate(c.activate);
        b->SetPush(true);
        a->Click();
        EXPECT_TRUE(b->Push()) << c.name;
        delete a;
        delete b;
    }
}

TEST_F(ButtonBehaviour, PushFromOutsideIsAFullClick)
{
    TikButton* a = Add(1, 5);
    TikButton* b = Add(2, 5);
    b->SetPush(true);
    // The spy is attached after the other button was pushed, so that it counts only what SetPush
    // on this button causes.
    QSignalSpy clicks(a, &TikButton::OnClick);
    a->SetPush(true);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(b->Push()) << "the group was released";
    a->SetPush(true);
    EXPECT_EQ(clicks.count(), 1) << "the same value does nothing";
    a->SetPush(false);
    EXPECT_EQ(clicks.count(), 1) << "releasing is not a click";
}

TEST_F(ButtonBehaviour, EnterOnTheFocusedButtonClicks)
{
    TikButton* a = Add(1, 5, false);
    TikButton* b = Add(2, 5);
    b->SetPush(true);
    Show();
    a->setFocus();
    QSignalSpy clicks(a, &TikButton::OnClick);
    std::vector<int> keyDowns;
    // The filter keeps only the two Enter keys, because keyClick with a modifier may also report
    // the modifier key itself.
    QObject::connect(a, &TikButton::OnKeyDown, a, [&](QWidget*, int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            keyDowns.push_back(key);
    });
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(b->Push()) << "a full click releases the group";
    EXPECT_EQ(keyDowns.size(), 0u) << "the dialog key is handled first";
    QTest::keyClick(a, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(keyDowns.size(), 1u) << "with Shift the key goes to key handling";
    EXPECT_EQ(clicks.count(), 2) << "which fires OnClick alone";

    // A passive panel with the focus: OnKeyDown, then OnClick alone.
    a->SetHasFocus(false);
    // The first Enter released this button, so it is pushed again to give the passive case
    // something it could wrongly release.
    b->SetPush(true);
    QTest::keyClick(a, Qt::Key_Enter);
    EXPECT_EQ(keyDowns.size(), 2u);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_TRUE(b->Push()) << "OnClick alone releases nothing";
}

TEST_F(ButtonBehaviour, EscapeClicksTheCancelButton)
{
    TikButton* cancel = Add(1, 0, false);
    TikButton* other = Add(2, 0, false);
    Show();
    other->setFocus();
    QSignalSpy clicks(cancel, &TikButton::OnClick);
    // The key goes to the focused button, yet the click is expected on the other one, which shows
    // that Cancel works across the window.
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 0) << "Cancel is off";
    cancel->SetCancel(true);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(other, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 1) << "not with Ctrl";
    cancel->SetHasFocus(false);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1) << "not on a passive panel";
}

TEST_F(ButtonBehaviour, PassivePanelTakesNoFocusAndFiresNoEnter)
{
    TikButton* a = Add(1, 0, false);
    a->SetHasFocus(false);
    TikButton* b = Add(2, 0, false);
    Show();
    b->setFocus();
    QSignalSpy enters(a, &TikButton::OnEnter);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b->hasFocus()) << "a press does not take the focus";
    // Setting the focus from code is different from a press: it does move the focus to the passive
    // panel, but OnEnter is still not fired.
    a->setFocus();
    EXPECT_EQ(enters.count(), 0);

    QSignalSpy enterB(b, &TikButton::OnEnter), exitB(b, &TikButton::OnExit);
    b->setFocus();
    // The focus moves to the passive panel here, and the normal button reports its OnExit as
    // usual.
    a->setFocus();
    EXPECT_EQ(enterB.count(), 1);
    EXPECT_EQ(exitB.count(), 1);
}

TEST_F(ButtonBehaviour, DoubleClickAndPointerEvents)
{
    TikButton* b = Add(1, 0);
    Show();
    QSignalSpy dbl(b, &TikButton::OnDblClick);
    QSignalSpy clicks(b, &TikButton::OnClick);
    QSignalSpy moves(b, &TikButton::OnMouseMove);
    // The toolkit's sequence: press, release, double-click (a second press), release.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    // Only the double-click event itself is sent, since the click above already supplied the first
    // press and release. The first press set Push to true and this one flips it back to false.
    QMouseEvent dclick(QEvent::MouseButtonDblClick, QPointF(10, 10), b->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &dclick);
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_TRUE(b->Pressed()) << "the double-click presses again";
    EXPECT_FALSE(b->Push()) << "an alternate button flips twice";
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 2);
    QTest::mouseMove(b, QPoint(20, 12));
    ASSERT_GE(moves.count(), 1);
    // The position is in arguments 2 and 3 of the signal. The last move is read because more than
    // one may have been delivered.
    EXPECT_EQ(moves.last().at(2).toInt(), 20);
    EXPECT_EQ(moves.last().at(3).toInt(), 12);

    QSignalSpy enter(b, &TikButton::OnMouseEnter), leave(b, &TikButton::OnMouseLeave);
    QEnterEvent in(QPointF(7, 8), QPointF(7, 8), b->mapToGlobal(QPointF(7, 8)));
    QApplication::sendEvent(b, &in);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.first().at(2).toInt(), 7);
    EXPECT_EQ(enter.first().at(3).toInt(), 8);
    // The button is pressed again so that the leave event has a pressed look to end.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(b, &out);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_FALSE(b->Pressed()) << "leaving ends the pressed look";
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 10));
}

// The button finds the dialog through its owner. The click must both store the result and close
// the dialog, which is why visibility is checked too.
TEST_F(ButtonBehaviour, ModalResultGoesToTheOwningDialog)
{
    QDialog dlg;
    auto* ok = new TikButton(&dlg);
    ok->SetOwner(&dlg);
    ok->SetModalResult(QDialog::Accepted);
    dlg.show();
    ok->Click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

// ---------------- pictures ----------------

class ButtonImage : public TWidgetFixture {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // EXPECT is used in this helper and the next because ASSERT works only in functions that
    // return nothing.
    QString Write(const QString& name, const char* format, const QImage& img)
    {
        const QString p = Path(name);
        EXPECT_TRUE(img.save(p, format)) << name.toStdString();
        return p;
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes)
    {
        // The file object closes the file as the function returns, so the bytes are on disk before
        // the caller loads the path.
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }
    static QImage Solid(int w, int h, QColor c)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }
    QTemporaryDir dir;
};

TEST_F(ButtonImage, LoadsEachFormatByExtensionInAnyCase)
{
    struct Case {
        const char* file;
        const char* format;
        bool exact;   // JPEG is lossy
    };
    const Case cases[] = {
        {"a.png", "PNG", true}, {"b.Png", "PNG", true},   {"c.bmp", "BMP", true},
        {"d.BMP", "BMP", true}, {"e.jpg", "JPEG", false}, {"f.JPEG", "JPEG", false},
    };
    for (const Case& c : cases) {
        // The format is passed explicitly, so the content is correct whatever the spelling of the
        // extension; the test then depends only on how the button reads the name.
        const QString p = Write(c.file, c.format, Solid(6, 4, QColor(200, 30, 40)));
        TikButton b;
        b.SetImageFile(p);
        EXPECT_EQ(b.ImageFile(), p) << c.file;
        const TikPicture& pic = b.Image().Picture();
        ASSERT_EQ(pic.Type, TikPicture::Bitmap) << c.file;
        ASSERT_EQ(pic.Image.size(), QSize(6, 4)) << c.file;
        const QColor px = pic.Image.pixelColor(2, 2);
        if (c.exact)
            EXPECT_EQ(px, QColor(200, 30, 40)) << c.file;
        else
            EXPECT_TRUE(std::abs(px.red() - 200) < 12 && std::abs(px.green() - 30) < 12 && px.blue() < 60)
                << c.file << " " << px.name().toStdString();
    }
}

TEST_F(ButtonImage, OtherExtensionsClearTheName)
{
    const QString gif = Write("g.gif", "PNG", Solid(3, 3, Qt::red));   // content does not matter
    TikButton b;
    // A valid picture is loaded first, so the empty picture after the next call shows that the old
    // one was dropped.
    b.SetImageFile(Write("ok.png", "PNG", Solid(3, 3, Qt::red)));
    b.SetImageFile(gif);
    EXPECT_EQ(b.ImageFile(), "");
    EXPECT_TRUE(b.Image().Picture().Image.isNull()) << "an empty picture";
    b.SetImageFile(Write("ok2.png", "PNG", Solid(3, 3, Qt::red)));
    b.SetImageFile("");
    EXPECT_FALSE(b.Image().Picture().HasGraphic());
}

TEST_F(ButtonImage, ReadErrorsReachTheCaller)
{
    const QByteArray junk("this is not a picture at all, just some text bytes");
    QImage png = Solid(8, 8, Qt::blue);
    QByteArray truncated;
    {
        const QString p = Write("full.png", "PNG", png);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Forty bytes keep the 8-byte signature and the 25-byte IHDR chunk, 33 in total. The
        // remaining 7 do not even hold the length and type of the next chunk, so the header is
        // valid and the pixel data is absent.
        truncated = f.readAll().left(40);
    }
    QByteArray truncatedJpeg;
    {
        const QString p = Write("full.jpg", "JPEG", png);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Thirty bytes keep the start of the JPEG but end long before any pixel data.
        truncatedJpeg = f.readAll().left(30);
    }
    const QString cases[] = {
        WriteBytes("junk.png", junk),     WriteBytes("junk.jpg", junk),          WriteBytes("junk.bmp", junk),
        WriteBytes("cut.png", truncated), WriteBytes("cut.jpeg", truncatedJpeg), Path("missing.png"),
    };
    for (const QString& p : cases) {
        TikButton b;
        EXPECT_THROW(b.SetImageFile(p), EImageFileError) << p.toStdString();
        EXPECT_EQ(b.ImageFile(), p) << "the name is stored before the read";
        // The file is loaded a second time to get at the message, which must name the file so that
        // the caller can report which one failed.
        try {
            b.SetImageFile(p);
        } catch (const EImageFileError& e) {
            EXPECT_NE(std::string(e.what()).find(QFileInfo(p).fileName().toStdString()), std::string::npos)
                << "the message names the file: " << e.what();
        }
    }
}

namespace {

// The CRC-32 used by PNG, worked out bit by bit: the register starts with all bits set and is
// inverted at the end. Both steps are needed for a decoder to accept the patched header.
quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast stops a byte above 0x7F from being sign-extended where char is signed, which
        // would disturb the upper 24 bits of the register.
        crc ^= static_cast<unsigned char>(ch);
        // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
        // applied only when the bit shifted out was set.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites bytes in place with the highest byte first, so at + bytes must not pass the end of
// the array. For example 60000 is 0xEA60: two bytes become EA 60, four become 00 00 EA 60.
void PutBig(QByteArray& b, int at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<char>((v >> (8 * (bytes - 1 - i))) & 0xFF);
}

}   // namespace

TEST_F(ButtonImage, HeadersClaimingHugeSizesAreRefused)
{
    auto bytesOf = [&](const char* name, const char* format) {
        QFile f(Write(name, format, Solid(8, 8, Qt::blue)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // PNG: IHDR follows the 8-byte signature; width and height, then a CRC over type and data.
    QByteArray png = bytesOf("big.png", "PNG");
    ASSERT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    // The signature takes bytes 0 to 7, the chunk length 8 to 11 and the type 12 to 15. Width is
    // therefore at 16 and height at 20, and the 13 data bytes end at 28.
    PutBig(png, 16, 60000, 4);
    PutBig(png, 20, 60000, 4);
    // This must come after both sizes are written. The 17 bytes from 12 are the type and data;
    // with an old checksum the file would be refused as damaged and not for its size.
    PutBig(png, 29, Crc32(png.mid(12, 17)), 4);
    // JPEG: the frame header after FFC0 holds height then width.
    QByteArray jpg = bytesOf("big.jpg", "JPEG");
    // The length is given explicitly so that exactly these two bytes are searched. After them come
    // two bytes of segment length and one of precision, which puts height at +5 and width at +7.
    const int sof = jpg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    PutBig(jpg, sof + 5, 60000, 2);
    PutBig(jpg, sof + 7, 60000, 2);
    for (const QString& p : {WriteBytes("huge.png", png), WriteBytes("huge.jpg", jpg)}) {
        TikButton b;
        try {
            b.SetImageFile(p);
            // Reached only when the load did not throw, so an accepted file counts as a failure.
            ADD_FAILURE() << "accepted " << p.toStdString();
        } catch (const EImageFileError& e) {
            // The wording matters here: a general read error would also be an EImageFileError, but
            // would not show that the claimed size was the reason.
            EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ButtonImage, PicturePlaceTransparencyAndStretch)
{
    QImage pic = Solid(10, 6, QColor(0, 255, 0));
    pic.setPixelColor(0, 5, QColor(255, 0, 255));   // lower-left: the transparent colour
    // A second pixel of the key colour, away from the corner that defines it. On the button it
    // appears at 10 + 9 = 19, 12 + 0 = 12, the point probed below.
    pic.setPixelColor(9, 0, QColor(255, 0, 255));
    TikButton b;
    MakePlain(b, 80, 30);
    b.Image().SetPicture({TikPicture::Bitmap, pic});
    QImage img = Grab(b);
    // Left 10, vertically centred: top (30 - 6) / 2 = 12.
    EXPECT_EQ(b.Image().Top(), 12);
    EXPECT_TRUE(b.Image().VertCenter());
    EXPECT_EQ(At(img, 10 + 3, 12 + 3), QColor(0, 255, 0));
    EXPECT_EQ(At(img, 9, 14), BackColor);
    EXPECT_EQ(At(img, 19, 12), QColor(255, 0, 255)) << "opaque: the key colour is drawn";

    b.Image().SetTransParent(true);
    img = Grab(b);
    EXPECT_EQ(At(img, 19, 12), BackColor) << "transparent where the lower-left colour is";
    EXPECT_EQ(At(img, 13, 15), QColor(0, 255, 0));

    // Pressed: a transparent picture stays, an opaque one moves by one.
    b.show();
    // The press lands at (50, 5), outside the picture. The probe at (10, 12) is the picture's
    // upper left pixel, which shows background as soon as the picture moves by one.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(At(Grab(b), 10, 12), QColor(0, 255, 0));
    // The setting is changed while the button is held down, so the same press is seen with both
    // kinds of drawing.
    b.Image().SetTransParent(false);
    EXPECT_EQ(At(Grab(b), 10, 12), BackColor);
    EXPECT_EQ(At(Grab(b), 11, 13), QColor(0, 255, 0));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 5));

    b.Image().SetHorzCenter(true);
    // Centring is worked out while painting: (80 - 10) / 2 = 35 replaces the old Left of 10.
    Grab(b);
    EXPECT_EQ(b.Image().Left(), 35);

    b.Image().SetStretch(true);
    // Painting a stretched picture rewrites Left and Top to 0 and ends the centring. The picture
    // grows 8 times in width and 5 times in height, so the key-coloured corner pixels stay clear
    // of both green probes.
    img = Grab(b);
    EXPECT_EQ(b.Image().Left(), 0);
    EXPECT_EQ(b.Image().Top(), 0);
    EXPECT_FALSE(b.Image().VertCenter());
    EXPECT_EQ(At(img, 40, 15), QColor(0, 255, 0)) << "stretched over the whole button";
    EXPECT_EQ(At(img, 2, 2), QColor(0, 255, 0));

    b.Image().SetVisible(false);
    EXPECT_EQ(At(Grab(b), 40, 15), BackColor);
}

TEST_F(ButtonImage, GreyedWhenDisabledUnlessTransparent)
{
    TikButton b;
    MakePlain(b, 80, 30);
    QImage pic = Solid(10, 6, QColor(0, 255, 0));
    pic.setPixelColor(0, 5, QColor(255, 0, 255));
    b.Image().SetPicture({TikPicture::Bitmap, pic});
    b.setEnabled(false);
    // The point (13, 14) is column 3, row 2 of the picture, well inside the green area and away
    // from the key-coloured corner.
    EXPECT_NE(At(Grab(b), 13, 14), QColor(0, 255, 0)) << "greyed";
    b.Image().SetTransParent(true);
    EXPECT_EQ(At(Grab(b), 13, 14), QColor(0, 255, 0)) << "a transparent picture is never greyed";
    b.Image().SetTransParent(false);
    b.SetHasFocus(false);
    EXPECT_EQ(At(Grab(b), 13, 14), QColor(0, 255, 0)) << "a passive panel is never greyed";

    // An icon has no transparency setting of its own: greyed and moved like an opaque bitmap.
    b.SetHasFocus(true);
    // Transparency is switched on before the icon is set, so the greying and the shift that follow
    // show that an icon ignores it.
    b.Image().SetTransParent(true);
    b.Image().SetPicture({TikPicture::Icon, pic});
    EXPECT_NE(At(Grab(b), 13, 14), QColor(0, 255, 0)) << "greyed icon";
    b.setEnabled(true);
    // At rest the icon's upper left pixel is at (10, 12); this is the reference for the shift to
    // (11, 13) checked below.
    EXPECT_EQ(At(Grab(b), 10, 12), QColor(0, 255, 0));
    b.show();
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 5));
    const QImage down = Grab(b);
    EXPECT_EQ(At(down, 10, 12), BackColor) << "an icon moves by the pressed offset";
    EXPECT_EQ(At(down, 11, 13), QColor(0, 255, 0));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 5));
}
