/*
 * Checks the segmented LED bar and the meter that contains one, mostly by grabbing the painted
 * widget and comparing single pixels. The bar tests cover segment colours, the ranges the setters
 * accept and the scale marks; the meter tests cover how the meter lays out its bar, passes on its
 * part number and chooses between the receive and transmit scales. Expected mark positions come
 * from MeterScale::Offset on the bar's own geometry, so painting and calculation are held to the
 * same result.
 */
#include "Meter.h"
#include "RLed.h"

#include "support/WidgetFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour values hold red in the lowest byte and blue in the third: 0x0000FF is red and
// 0x00FFFF is yellow.
QColor Rgb(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The middle pixel of segment a (1-based) of a bar.
QColor SegmentPixel(const QImage& img, const TRLed& bar, int a)
{
    const int pitch = bar.BarSize();
    // A segment begins 2 pixels into its pitch and fills the rest. With a pitch of 5, segment 1
    // covers 2 to 4 and its middle is 3; segment 16 has its middle at 75 + 3 = 78.
    const int along = (a - 1) * pitch + 2 + (pitch - 2) / 2;
    if (bar.Orientation() == TRLed::trHorizontal)
        return QColor(img.pixel(along, bar.height() / 2));
    // On a vertical bar the count runs from the top, so the highest number is the bottom segment.
    return QColor(img.pixel(bar.width() / 2, along));
}

}   // namespace

class LedBar : public TWidgetFixture {};

TEST_F(LedBar, DefaultsAndSegmentCount)
{
    TRLed bar;
    EXPECT_EQ(bar.size(), QSize(152, 25));
    // (152 - 2) / 5 = 30.
    EXPECT_EQ(bar.SegmentCount(), 30);
    EXPECT_EQ(bar.ColorLow(), 0x00FF00);
    // 111614 is 0x01B3FE: red 254, green 179, blue 1, an orange.
    EXPECT_EQ(bar.ColorUpr(), 111614);
    EXPECT_EQ(bar.ColorMid(), 0x00FFFF);
    EXPECT_EQ(bar.ColorHi(), 0x0000FF);
    EXPECT_EQ(bar.MaxValue(), 100);
    EXPECT_EQ(bar.BarSize(), 5);
    EXPECT_EQ(bar.BreakPos1(), 55);
    EXPECT_EQ(bar.BreakPos2(), 35);
    EXPECT_EQ(bar.BreakPos3(), 15);
    EXPECT_EQ(bar.Orientation(), TRLed::trHorizontal);
}

TEST_F(LedBar, HorizontalSegmentsByPixel)
{
    TRLed bar;
    bar.resize(170, 11);
    bar.SetPosition(50);   // 16 of 33 lit
    const QImage img = WidgetTest::Grab(bar);
    // The probes sit on both sides of the borders: the low zone ends at segment 15, the middle one
    // starts at 16, and the light ends between 16 and 17.
    EXPECT_EQ(SegmentPixel(img, bar, 1), Rgb(0x00FF00));   // low, lit
    EXPECT_EQ(SegmentPixel(img, bar, 15), Rgb(0x00FF00));
    EXPECT_EQ(SegmentPixel(img, bar, 16), Rgb(0x00FFFF));   // middle, lit
    // Dimming shifts each colour byte right by two, so 0xFF becomes 0x3F.
    EXPECT_EQ(SegmentPixel(img, bar, 17), Rgb(0x003F3F));   // middle, dimmed
    EXPECT_EQ(SegmentPixel(img, bar, 22), Rgb(RLedMath::DimColor(111614)));   // upper, dimmed
    EXPECT_EQ(SegmentPixel(img, bar, 33), Rgb(0x00003F));   // high, dimmed
    // The gap before a segment and the border rows show the background.
    EXPECT_EQ(QColor(img.pixel(6, 5)), QColor(Qt::black));
    // In a bar 11 high a segment fills rows 2 to 8, so rows 1 and 9 are the nearest ones outside
    // it.
    EXPECT_EQ(QColor(img.pixel(3, 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(3, 9)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(3, 8)), Rgb(0x00FF00));
}

TEST_F(LedBar, VerticalFillsFromTheBottomWithHighAtTheTop)
{
    TRLed bar;
    bar.resize(11, 170);
    // The size is already upright. Without the loading state the change of orientation would swap
    // it to 170 x 11.
    bar.SetLoading(true);
    bar.SetOrientation(TRLed::trVertical);
    bar.SetLoading(false);
    ASSERT_EQ(bar.size(), QSize(11, 170));
    bar.SetMaxValue(30);
    // 1 of 30 is 3 percent, and 3 percent of 33 segments is 0.99, rounded to 1.
    bar.SetPosition(1);   // lit = 1: only the bottom segment
    QImage img = WidgetTest::Grab(bar);
    EXPECT_EQ(SegmentPixel(img, bar, 33), Rgb(0x00FF00));
    EXPECT_EQ(SegmentPixel(img, bar, 32), Rgb(0x003F00));
    EXPECT_EQ(SegmentPixel(img, bar, 1), Rgb(0x00003F));
    bar.SetPosition(30);
    img = WidgetTest::Grab(bar);
    EXPECT_EQ(SegmentPixel(img, bar, 1), Rgb(0x0000FF));
    // Segments 4 and 5 are the border between the high and the upper zone, counted from the top.
    EXPECT_EQ(SegmentPixel(img, bar, 4), Rgb(0x0000FF));
    EXPECT_EQ(SegmentPixel(img, bar, 5), Rgb(111614));
    EXPECT_EQ(SegmentPixel(img, bar, 33), Rgb(0x00FF00));
}

TEST_F(LedBar, NoSegmentsPaintsOnlyTheBackground)
{
    TRLed bar;
    bar.resize(170, 11);
    bar.SetBackColor(0x123456);
    // A full scale of 0 counts as 0 percent; the segments are still drawn, only dimmed.
    bar.SetMaxValue(0);
    bar.SetPosition(0);
    QImage img = WidgetTest::Grab(bar);
    EXPECT_EQ(SegmentPixel(img, bar, 1), Rgb(0x003F00));   // MaxValue 0: nothing lit
    // The pitch has to be set while the bar is 170 wide, since the setter checks it against the
    // current length. Shrinking the bar afterwards keeps the pitch, and this is how a bar without
    // segments comes about.
    bar.SetBarSize(165);   // 168 div 165 = 1 segment
    ASSERT_EQ(bar.BarSize(), 165);
    bar.resize(100, 11);   // 98 div 165 = 0
    img = WidgetTest::Grab(bar);
    for (int x = 0; x < img.width(); x += 7)
        EXPECT_EQ(QColor(img.pixel(x, 5)), Rgb(0x123456)) << x;
}

TEST_F(LedBar, NegativePositionShowsAnEmptyBar)
{
    TRLed bar;
    bar.resize(170, 11);
    bar.SetPosition(-40);
    // The negative value is stored as given; it is the lit share that stops at 0.
    EXPECT_EQ(bar.Position(), -40);
    const QImage img = WidgetTest::Grab(bar);
    EXPECT_EQ(SegmentPixel(img, bar, 1), Rgb(0x003F00));
}

// A value out of range is dropped and the old one stays; it is not clamped to the limit. The pairs
// such as 154 and 155 show the last value taken and the first one refused.
TEST_F(LedBar, SettersRefuseOutOfRangeValues)
{
    TRLed bar;
    bar.resize(170, 11);
    bar.SetMaxValue(30);
    bar.SetPosition(30);
    bar.SetPosition(31);
    EXPECT_EQ(bar.Position(), 30);
    bar.SetPosition(12);
    EXPECT_EQ(bar.Position(), 12);

    bar.SetBreakPos1(155);
    EXPECT_EQ(bar.BreakPos1(), 55);
    bar.SetBreakPos1(154);
    EXPECT_EQ(bar.BreakPos1(), 154);
    bar.SetBreakPos3(200);
    EXPECT_EQ(bar.BreakPos3(), 15);

    bar.SetBarSize(166);   // Width - 4
    EXPECT_EQ(bar.BarSize(), 5);
    bar.SetBarSize(10);
    EXPECT_EQ(bar.BarSize(), 10);
    // (170 - 2) / 10 = 16.8, and only whole segments count.
    EXPECT_EQ(bar.SegmentCount(), 16);

    // Vertical: the height bounds the pitch.
    bar.SetOrientation(TRLed::trVertical);   // now 11 x 170
    bar.SetBarSize(166);
    EXPECT_EQ(bar.BarSize(), 10);
    // Accepted only because the height of 170 is the bound now; the width of 11 would refuse it.
    bar.SetBarSize(165);
    EXPECT_EQ(bar.BarSize(), 165);
}

TEST_F(LedBar, OrientationSwapsTheSizeUnlessLoading)
{
    TRLed bar;
    bar.resize(170, 11);
    bar.SetOrientation(TRLed::trVertical);
    EXPECT_EQ(bar.size(), QSize(11, 170));
    EXPECT_EQ(bar.SegmentCount(), 33);
    // Setting the same orientation again must not swap the size back.
    bar.SetOrientation(TRLed::trVertical);
    EXPECT_EQ(bar.size(), QSize(11, 170));
    bar.SetLoading(true);
    bar.SetOrientation(TRLed::trHorizontal);
    EXPECT_EQ(bar.size(), QSize(11, 170));
}

class MeterTest : public TWidgetFixture {};

TEST_F(MeterTest, CreationDefaults)
{
    TMeter m;
    EXPECT_EQ(m.size(), QSize(200, 13));
    EXPECT_FALSE(m.Activate());
    EXPECT_FALSE(m.Alternative());
    EXPECT_EQ(m.ButtonStyle(), bsFlat);
    EXPECT_EQ(m.CaptionA().Alignment(), taLeft);
    EXPECT_FALSE(m.Gradation());
    EXPECT_TRUE(m.ParentColor());
    EXPECT_EQ(m.Font().Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(m.Font().Color, 16777215);
    EXPECT_TRUE(m.Font().Style & TPartFont::fsBold);
    ASSERT_NE(m.LedBar(), nullptr);
    EXPECT_EQ(m.LedBar()->parentWidget(), &m);
    // The meter is 200 x 13. The bar leaves 29 pixels on the left for the caption and 1 on each
    // other side: 200 - 29 - 1 = 170 and 13 - 2 = 11.
    EXPECT_EQ(m.LedBar()->geometry(), QRect(29, 1, 170, 11));
    EXPECT_EQ(m.LedBar()->SegmentCount(), 33);
}

TEST_F(MeterTest, BarFollowsTheMeterShape)
{
    struct Case {
        QSize meter;
        TRLed::TRLedOrientation orientation;
        QSize bar;
    };
    // Only a meter taller than wide turns its bar upright, so the square one stays horizontal. A
    // horizontal bar is 30 narrower than the meter, an upright one 2 narrower; both are 2 lower.
    const Case cases[] = {
        {{200, 13}, TRLed::trHorizontal, {170, 11}},
        {{50, 50}, TRLed::trHorizontal, {20, 48}},
        {{13, 200}, TRLed::trVertical, {11, 198}},
        {{300, 20}, TRLed::trHorizontal, {270, 18}},
    };
    for (const Case& c : cases) {
        TMeter m;
        m.resize(c.meter);
        m.LayoutLedBar();
        EXPECT_EQ(m.LedBar()->Orientation(), c.orientation) << c.meter.width();
        EXPECT_EQ(m.LedBar()->size(), c.bar) << c.meter.width();
        EXPECT_EQ(m.LedBar()->pos(), QPoint(29, 1)) << c.meter.width();
    }
}

TEST_F(MeterTest, EditorAlignmentsPlaceTheBar)
{
    TMeter m;
    m.SetBarAlign(TMeter::alRight);
    m.LayoutLedBar();
    // Aligned right, the bar keeps its width of 170 and takes the full height, so it starts at 200
    // - 170 = 30.
    EXPECT_EQ(m.LedBar()->geometry(), QRect(30, 0, 170, 13));
    m.resize(13, 200);
    m.SetBarAlign(TMeter::alClient);
    m.LayoutLedBar();
    EXPECT_EQ(m.LedBar()->Orientation(), TRLed::trVertical);
    EXPECT_EQ(m.LedBar()->geometry(), QRect(0, 0, 13, 200));
}

TEST_F(MeterTest, TheBarsClicksAreItsOwn)
{
    TMeter m;
    m.show();
    QSignalSpy barClick(m.LedBar(), &TRLed::OnClick);
    QSignalSpy barDbl(m.LedBar(), &TRLed::OnDblClick);
    QSignalSpy meterClick(&m, &TikButton::OnClick);
    QSignalSpy meterDbl(&m, &TikButton::OnDblClick);
    QTest::mouseClick(m.LedBar(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_EQ(barClick.count(), 1);
    EXPECT_EQ(barClick[0][0].value<QWidget*>(), m.LedBar());
    QTest::mouseDClick(m.LedBar(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_EQ(barDbl.count(), 1);
    // Checked after both the click and the double click, so neither of them reached the meter as
    // well.
    EXPECT_EQ(meterClick.count(), 0);
    EXPECT_EQ(meterDbl.count(), 0);
    // The caption area is the meter's.
    QTest::mouseClick(&m, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // x = 5 lies left of the bar, which begins at 29.
    EXPECT_EQ(meterClick.count(), 1);
}

TEST_F(MeterTest, PartNumberReachesTheBar)
{
    TMeter m;
    m.SetPartNumber(325);
    EXPECT_EQ(m.Tag(), 325);
    EXPECT_EQ(m.objectName(), QStringLiteral("Parts325"));
    // The bar's clicks name the bar as their sender, so a handler needs the number there as well.
    EXPECT_EQ(m.LedBar()->Tag(), 325);
}

// The scale: a white tick at each calibration point, where the bar's lit
// segments for that reading end, and the label under it.
TEST_F(LedBar, AScaleMarksEachCalibrationPointWithItsTickAndLabel)
{
    TRLed bar;
    bar.resize(342, 24);
    bar.SetMaxValue(30);
    // Taken before a scale is set, as the reference for the comparisons below.
    const QImage plain = WidgetTest::Grab(bar);
    bar.SetScale(MeterScale::Parse("5:S3,15:S9,30:+60"));
    const QImage scaled = WidgetTest::Grab(bar);
    for (int raw : {5, 15, 30}) {
        const int x = MeterScale::Offset(raw, bar.Geometry());
        // The offset is the first pixel past the last lit segment, so the tick stands one to its
        // left. Raw 15 of 30 lights 34 of 68 segments: offset 170, tick at 169.
        EXPECT_EQ(QColor(scaled.pixel(x - 1, 1)), QColor(Qt::white)) << raw;
        // The same pixel without a scale is not white, so the white comes from the tick and not
        // from the bar.
        EXPECT_NE(QColor(plain.pixel(x - 1, 1)), QColor(Qt::white)) << raw;
        // Some of the label's ink lies in the lower half, about the point.
        bool ink = false;
        for (int dx = -12; dx <= 12 && !ink; ++dx)
            for (int y = bar.height() / 2; y < bar.height() && !ink; ++y) {
                // The last point has its offset at 340 in a bar 342 wide, so the search to its
                // right has to be kept inside the image.
                const int px = std::clamp(x + dx, 0, bar.width() - 1);
                ink = QColor(scaled.pixel(px, y)) == QColor(Qt::white);
            }
        EXPECT_TRUE(ink) << raw;
    }
    // Between the points the bar is as it was.
    const int between = MeterScale::Offset(10, bar.Geometry());
    EXPECT_EQ(scaled.pixel(between + 3, 2), plain.pixel(between + 3, 2));
    // Points beyond the full scale are not drawn; no scale draws nothing.
    bar.SetScale(MeterScale::Parse("40:+80"));
    // Equality with the plain image also shows that the three earlier marks are gone.
    EXPECT_EQ(WidgetTest::Grab(bar), plain);
    bar.SetScale({});
    EXPECT_EQ(WidgetTest::Grab(bar), plain);
}

// The marks are laid out once and kept: a change of size or full scale after
// they were drawn moves them to where the bar's segments now end.
TEST_F(LedBar, TheScaleFollowsTheBarsSizeAndFullScale)
{
    TRLed bar;
    bar.resize(342, 24);
    bar.SetMaxValue(30);
    bar.SetScale(MeterScale::Parse("15:S9"));
    const int before = MeterScale::Offset(15, bar.Geometry());
    EXPECT_EQ(QColor(WidgetTest::Grab(bar).pixel(before - 1, 1)), QColor(Qt::white));
    struct {
        QSize size;
        int maxValue;
    } const cases[] = {{{342, 24}, 60}, {{202, 24}, 60}, {{202, 24}, 30}};
    // One bar goes through all cases, and each step changes only one thing: full scale, then
    // width, then full scale. The offset starts at 170 and moves to 85, 50 and 100.
    for (const auto& c : cases) {
        bar.resize(c.size);
        bar.SetMaxValue(c.maxValue);
        const int x = MeterScale::Offset(15, bar.Geometry());
        // If the mark did not move, the last check would look for its absence exactly where it
        // belongs.
        ASSERT_NE(x, before) << c.size.width() << " " << c.maxValue;
        const QImage image = WidgetTest::Grab(bar);
        EXPECT_EQ(QColor(image.pixel(x - 1, 1)), QColor(Qt::white)) << c.size.width() << " " << c.maxValue;
        EXPECT_NE(QColor(image.pixel(before - 1, 1)), QColor(Qt::white)) << c.size.width() << " " << c.maxValue;
    }
}

TEST_F(MeterTest, WhileTransmittingTheMeterShowsItsTransmitScaleWhereItHasOne)
{
    TMeter meter;
    const MeterScale::TScale rx = MeterScale::Parse("15:S9,30:+60");
    const MeterScale::TScale tx = MeterScale::Parse("0:0W,30:100W");
    meter.SetScales(rx, tx);
    EXPECT_EQ(meter.LedBar()->Scale(), rx);
    meter.SetTransmitting(true);
    EXPECT_EQ(meter.LedBar()->Scale(), tx);
    meter.SetTransmitting(false);
    EXPECT_EQ(meter.LedBar()->Scale(), rx);
    // A meter without a transmit scale keeps its own.
    meter.SetScales(rx, {});
    meter.SetTransmitting(true);
    // An empty transmit scale means there is none: the receive scale stays instead of the marks
    // vanishing.
    EXPECT_EQ(meter.LedBar()->Scale(), rx);
}
