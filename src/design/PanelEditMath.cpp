/*
 * Turns pointer positions, drag offsets, arrow keys and clipboard text into plain values, without
 * touching a widget or keeping state. A drag uses HitZone to pick a zone, CursorOf to show it and
 * DragStep to turn the pointer's offset into new edges. ArrowKeyChange covers the keyboard, while
 * ClipboardPartNumber supplies the source number that PasteOffer compares with the target.
 */
#include "PanelEditMath.h"

#include "PartNumbers.h"

namespace PanelEdit {

namespace {
constexpr int Handle = 6;

// Both ends belong to the range, so a handle covers Handle + 1 positions.
bool Between(int v, int lo, int hi) { return lo <= v && v <= hi; }
}   // namespace

TGrabZone HitZone(int w, int h, int x, int y)
{
    // For a width of 100 the middle handle spans 47 to 53, the left one 0 to 6 and the right one
    // 94 to 100.
    const int mx = (w - Handle) / 2;
    const int my = (h - Handle) / 2;
    const bool left = Between(x, 0, Handle);
    const bool midX = Between(x, mx, mx + Handle);
    const bool right = Between(x, w - Handle, w);
    const bool top = Between(y, 0, Handle);
    const bool midY = Between(y, my, my + Handle);
    const bool bottom = Between(y, h - Handle, h);
    // The order settles overlaps. At width 10 the left handle covers 0 to 6 and the right one 4 to
    // 10, so x = 5 on the top edge gives TopLeft.
    if (left && top)
        return TGrabZone::TopLeft;
    if (midX && top)
        return TGrabZone::Top;
    if (right && top)
        return TGrabZone::TopRight;
    if (right && midY)
        return TGrabZone::Right;
    if (right && bottom)
        return TGrabZone::BottomRight;
    if (midX && bottom)
        return TGrabZone::Bottom;
    if (left && bottom)
        return TGrabZone::BottomLeft;
    if (left && midY)
        return TGrabZone::Left;
    return TGrabZone::Body;
}

TZoneCursor CursorOf(TGrabZone zone)
{
    switch (zone) {
    case TGrabZone::TopLeft:
    case TGrabZone::BottomRight: return TZoneCursor::SizeNWSE;
    case TGrabZone::Top:
    case TGrabZone::Bottom: return TZoneCursor::SizeNS;
    case TGrabZone::TopRight:
    case TGrabZone::BottomLeft: return TZoneCursor::SizeNESW;
    case TGrabZone::Right:
    case TGrabZone::Left: return TZoneCursor::SizeWE;
    case TGrabZone::Body: break;
    }
    return TZoneCursor::HandPoint;
}

TEditRect DragStep(TGrabZone zone, const TEditRect& atPress, int L, int T, int W, int H, int dx, int dy)
{
    TEditRect r = atPress;
    const bool movesLeft = zone == TGrabZone::TopLeft || zone == TGrabZone::BottomLeft || zone == TGrabZone::Left;
    const bool movesTop = zone == TGrabZone::TopLeft || zone == TGrabZone::Top || zone == TGrabZone::TopRight;
    const bool movesRight = zone == TGrabZone::TopRight || zone == TGrabZone::Right || zone == TGrabZone::BottomRight;
    const bool movesBottom =
        zone == TGrabZone::BottomRight || zone == TGrabZone::Bottom || zone == TGrabZone::BottomLeft;
    // The body keeps its size: L = 10, W = 50 and dx = 5 give Left 15 and Right 65.
    if (zone == TGrabZone::Body) {
        r.Left = L + dx;
        r.Top = T + dy;
        r.Right = r.Left + W;
        r.Bottom = r.Top + H;
        return r;
    }
    if (movesLeft)
        r.Left = L + dx;
    if (movesTop)
        r.Top = T + dy;
    // Nothing is clamped: with L = 10, W = 20 and dx = -30 Right becomes 0, left of Left. The
    // caller has to put the edges in order.
    if (movesRight)
        r.Right = L + W + dx;
    if (movesBottom)
        r.Bottom = T + H + dy;
    return r;
}

TBoundsChange ArrowKeyChange(TArrowKey key, bool ctrl, bool shift)
{
    TBoundsChange c;
    // Shift resizes only without Ctrl; with both held the part moves by 1.
    if (!ctrl && shift) {
        switch (key) {
        case TArrowKey::Left: c.DWidth = -1; break;
        case TArrowKey::Right: c.DWidth = 1; break;
        case TArrowKey::Up: c.DHeight = -1; break;
        case TArrowKey::Down: c.DHeight = 1; break;
        }
        return c;
    }
    const int step = ctrl ? 1 : 4;
    switch (key) {
    case TArrowKey::Left: c.DLeft = -step; break;
    case TArrowKey::Right: c.DLeft = step; break;
    case TArrowKey::Up: c.DTop = -step; break;
    case TArrowKey::Down: c.DTop = step; break;
    }
    return c;
}

int ClipboardPartNumber(const std::u16string& text)
{
    // Text without a comma, or with nothing before it, names no part.
    const auto comma = text.find(u',');
    if (comma == std::u16string::npos || comma == 0)
        return -1;
    // At most nine digits, so the number cannot overflow; a longer one is no part anyway.
    if (comma > 9)
        return -1;
    int n = 0;
    for (std::size_t i = 0; i < comma; ++i) {
        // Only plain digits pass, so a sign or a leading space gives -1, while "007," gives 7.
        const char16_t c = text[i];
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

TPasteOffer PasteOffer(bool hasText, int s, int t)
{
    TPasteOffer offer;
    using PartNumbers::IsButton, PartNumbers::IsDisplay;
    if (!hasText || !(IsButton(s) || IsDisplay(s)))
        return offer;
    offer.Submenu = true;
    // Whole and design paste need source and target of the same kind. A button's text over a
    // display still opens the submenu, but with both of these off.
    const bool buttons = IsButton(s) && IsButton(t);
    const bool displays = IsDisplay(s) && IsDisplay(t);
    offer.All = offer.Design = buttons || displays;
    return offer;
}

}   // namespace PanelEdit
