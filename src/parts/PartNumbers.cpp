/*
 * Sorts a part number into its kind by the ranges in the header, derives the part's name from that
 * kind, and works out the size of a meter's bar.
 */
#include "PartNumbers.h"

using namespace PartNumbers;

TPartKind PartKindOf(int n)
{
    if (n == Background)
        return TPartKind::Background;
    if (IsDial(n))
        return TPartKind::Dial;
    if (IsButton(n))
        return TPartKind::Button;
    if (IsDisplay(n))
        return TPartKind::Display;
    if (IsMeter(n))
        return TPartKind::Meter;
    return TPartKind::None;
}

QString PartName(int n)
{
    switch (PartKindOf(n)) {
    case TPartKind::None: return {};
    case TPartKind::Background: return QStringLiteral("panel0");
    default: return QStringLiteral("Parts") + QString::number(n);
    }
}

TMeterBarLayout MeterBarLayout(int w, int h)
{
    TMeterBarLayout l;
    l.Horizontal = w >= h;
    // A 200 x 40 meter gets a horizontal 170 x 38 bar.
    l.Width = l.Horizontal ? w - 30 : w - 2;
    l.Height = h - 2;
    return l;
}
