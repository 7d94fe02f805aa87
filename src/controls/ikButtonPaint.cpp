/*
 * Computes colours, positions and outlines for painting a button, purely from the arguments and
 * with no state kept between calls. A caption line takes its height from CaptionTops and its
 * horizontal start from CaptionPlace; a taEven line then passes that place on to EvenCharXs, which
 * gives each character its own x. FrameFor and FocusFor pick shapes by style, and some of their
 * colours are system colour values that still have to be resolved before drawing.
 */
#include "ikButtonPaint.h"

#include "ColorValue.h"

#include <cmath>

namespace ikPaint {

int GradientRow(int begin, int end, int y, int h)
{
    using namespace ColorValue;
    if (h <= 1)
        return Rgb(Red(begin), Green(begin), Blue(begin));
    // The last row, y = h - 1, gets exactly the end value. Division truncates toward zero: from
    // 255 to 192 over 5 rows, row 1 is 255 + (-63 / 4) = 240.
    auto mix = [&](int b, int e) { return (b + (e - b) * y / (h - 1)) & 0xFF; };
    return Rgb(mix(Red(begin), Red(end)), mix(Green(begin), Green(end)), mix(Blue(begin), Blue(end)));
}

std::vector<int> GradientRows(int begin, int end, int h)
{
    std::vector<int> rows;
    for (int y = 0; y < h; ++y)
        rows.push_back(GradientRow(begin, end, y, h));
    return rows;
}

TCaptionTops CaptionTops(const TCaptionTopInput& in)
{
    TCaptionTops t;
    t.CaptionTop = in.CaptionTop;
    if (in.VertCenter) {
        // Two lines are centred as a block of twice line A's height plus the space; HeightB plays
        // no part. Height 40, HeightA 12 and space 4 give TopA 6 and TopB 22. Line A alone sits
        // one pixel lower than the centre, here at 15.
        t.TopA = !in.EmptyB ? (in.Height - 2 * in.HeightA - in.LineSpace) / 2 : (in.Height - in.HeightA) / 2 + 1;
        t.CaptionTop = t.TopA;
        if (!in.EmptyA) {
            t.TopB = t.TopA + in.HeightA + in.LineSpace;
        } else {
            t.TopB = (in.Height - in.HeightB) / 2;
            t.CaptionTop = t.TopB;
        }
    } else {
        t.TopA = in.CaptionTop;
        t.TopB = in.CaptionTop + (!in.EmptyA ? in.HeightA + in.LineSpace : 0);
    }
    return t;
}

TCaptionPlace CaptionPlace(const TCaptionPlaceInput& in)
{
    TCaptionPlace p;
    p.Alignment = in.Alignment;
    // A single character has no gap to widen and would stay at the left edge, so it is centred
    // instead.
    if (p.Alignment == taEven && in.Chars == 1)
        p.Alignment = taCenter;
    switch (p.Alignment) {
    case taCenter:
        p.X = (in.Width + in.LedSize) / 2;
        p.Ref = TTextRef::Center;
        break;
    case taLeft:
        p.X = in.Left + in.LedSize + 2;
        p.Ref = TTextRef::Left;
        break;
    case taRight:
        p.X = in.Width - in.Right - 2;
        p.Ref = TTextRef::Right;
        break;
    case taEven: {
        p.X = in.Left + in.LedSize + 2;
        p.Ref = TTextRef::Left;
        if (in.Chars > 1) {
            // Text wider than the room makes this negative, and then quotient and remainder are
            // both negative or zero: 11 over 3 gaps gives 3 and 2, -11 gives -3 and -2.
            const int free = in.Width - p.X - in.Right - 2 - in.TextWidth;
            p.Gap = free / (in.Chars - 1);
            p.Remainder = free % (in.Chars - 1);
        }
        break;
    }
    }
    p.X += in.Offset;
    return p;
}

std::vector<int> EvenCharXs(const TCaptionPlace& place, const std::vector<int>& charWidths)
{
    std::vector<int> xs;
    int x = place.X;
    int r = place.Remainder;
    for (int w : charWidths) {
        xs.push_back(x);
        x += w + place.Gap;
        // The remainder is spent one pixel per gap from the left, so gap 3 with remainder 2 makes
        // gaps of 4, 4 and 3. A negative one narrows the first gaps likewise.
        if (r > 0) {
            ++x;
            --r;
        } else if (r < 0) {
            --x;
            ++r;
        }
    }
    return xs;
}

void SwitchCaptions(const TCaptionSwitchInput& in, QString& captionA, QString& captionB)
{
    // An inactive button, or one without ChgText, counts as off: its lines still receive their off
    // texts, even while pushed.
    const bool on = in.Activate && in.ChgText && in.Push;
    if (!in.OnA.isEmpty())
        captionA = on ? in.OnA : in.OffA;
    if (!in.OnB.isEmpty())
        captionB = on ? in.OnB : in.OffB;
}

namespace {
TRect Inset(TRect r, int d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }
}

TFrame FrameFor(TikButtonStyle style, TikBtnFrameType flat, bool pressedOrPushed, int width, int height)
{
    using namespace ColorValue;
    const TRect outer{0, 0, width, height};
    const TRect inner = Inset(outer, 1);
    TFrame f;
    switch (style) {
    case bsFlat:
        switch (flat) {
        case bffEtched: f.Bevels = {{outer, clBtnShadow, clBtnHighlight}, {inner, clBtnHighlight, clBtnShadow}}; break;
        case bffBump: f.Bevels = {{outer, cl3DLight, cl3DDkShadow}, {inner, clBtnShadow, clBtnHighlight}}; break;
        default: f.Bevels = {{outer, clBtnShadow, clBtnShadow}}; break;
        }
        break;
    case bsFlatNoFrame:
    case bsRoundRectNoFrame: break;
    case bsRoundRect:
        f.RoundOutline = true;
        f.RoundRect = outer;
        f.RoundColor = 0x757575;
        break;
    default:   // bsNormal and any unknown ordinal
        if (pressedOrPushed)
            f.Bevels = {{outer, clBtnShadow, clBtnShadow}, {inner, 0x808080, 0x808080}};
        else
            f.Bevels = {{outer, cl3DLight, cl3DDkShadow}, {inner, clBtnHighlight, clBtnShadow}};
        break;
    }
    return f;
}

TFocusMark FocusFor(TikButtonStyle style, TikBtnFrameType flat, int width, int height)
{
    TFocusMark m;
    if (IsRounded(style)) {
        m.Rounded = true;
        m.Rect = {2, 2, width - 2, height - 2};
        m.Corner = CornerSize - 2;
        m.Color = 0x202020;
        return m;
    }
    m.Rect = {3, 3, width - 3, height - 3};
    if (style == bsFlat && flat == bffBump) {
        ++m.Rect.Right;
        ++m.Rect.Bottom;
    } else if (style == bsFlat && flat == bffEtched) {
        --m.Rect.Right;
        --m.Rect.Bottom;
    }
    m.Color = ColorValue::clWhite;
    return m;
}

TRect LedRect(int ledSize, int height)
{
    if (ledSize <= 0)
        return {};
    const int t = (height - ledSize) / 2;
    return {2, t, ledSize + 2, t + ledSize};
}

TSpan RoundRowSpan(int y, int width, int height, int corner)
{
    if (width < 1 || height < 1 || y < 0 || y >= height)
        return {};
    const double r = corner / 2.0;
    // Distance of the row's centre from the nearer corner circle's centre line.
    double dy = 0;
    if (y + 0.5 < r)
        dy = r - (y + 0.5);
    else if (y + 0.5 > height - r)
        dy = (y + 0.5) - (height - r);
    int inset = 0;
    if (dy > 0) {
        const double s = r * r - dy * dy;
        // A pixel belongs to the row when its centre lies inside the corner circle. With corner
        // 10, row 0 has dy 4.5 and s 4.75, so the inset is ceil(5 - 2.18 - 0.5) = 3.
        inset = s <= 0 ? static_cast<int>(r) : static_cast<int>(std::ceil(r - std::sqrt(s) - 0.5));
        if (inset < 0)
            inset = 0;
    }
    // On a very narrow button the two insets cross; the span then becomes empty instead of having
    // a negative length.
    TSpan span{inset, width - inset};
    if (span.Last < span.First)
        span.Last = span.First;
    return span;
}

}   // namespace ikPaint
