/*
 * Holds the LED bar's arithmetic, free of any widget. Segments combines the helpers: the length
 * gives a segment count, the position becomes a whole percentage, and ShareOf turns percentages
 * into numbers of segments. MeterScale::Offset uses the same helpers, so a change in rounding here
 * moves bar and marks together.
 */
#include "RLedMath.h"

#include "DialMath.h"

namespace RLedMath {

int SegmentCount(int length, int barSize)
{
    if (barSize <= 0)
        return 0;
    const int n = (length - 2) / barSize;
    return n > 0 ? n : 0;
}

int Percentage(int position, int maxValue)
{
    if (maxValue == 0 || position < 0)
        return 0;
    // The 64-bit product cannot overflow for int readings. The result fits the 8 bits below while
    // position does not exceed maxValue.
    const long long p = DialMath::RoundHalfEven(100LL * position, maxValue);
    return int(std::uint8_t(p));
}

int ShareOf(int n, int percent) { return int(DialMath::RoundHalfEven(static_cast<long long>(n) * percent, 100)); }

std::vector<TSegment> Segments(const TBarGeometry& bar)
{
    const int n = SegmentCount(bar.Vertical ? bar.Height : bar.Width, bar.BarSize);
    const int lit = ShareOf(n, Percentage(bar.Position, bar.MaxValue));
    // With 20 segments and breaks 15, 35 and 55 these are 3, 7 and 11: a horizontal bar has Hi
    // from 18, Upr from 14, Mid from 10 and Low below.
    const int z3 = ShareOf(n, bar.BreakPos3);
    const int z2 = ShareOf(n, bar.BreakPos2);
    const int z1 = ShareOf(n, bar.BreakPos1);

    std::vector<TSegment> out;
    out.reserve(n);
    for (int a = 1; a <= n; ++a) {
        TSegment s;
        // Leaves two pixels dark before each segment: at BarSize 5 the first covers 2 to 4, the
        // second 7 to 9.
        const int from = (a - 1) * bar.BarSize + 2;
        const int to = a * bar.BarSize;
        if (!bar.Vertical) {
            s.Rect = QRect(from, 2, to - from, bar.Height - 2 - 2);
            s.Zone = a > n - z3 ? TZone::Hi : a > n - z2 ? TZone::Upr : a > n - z1 ? TZone::Mid : TZone::Low;
            s.Lit = a <= lit;
        } else {
            s.Rect = QRect(2, from, bar.Width - 2 - 2, to - from);
            s.Zone = a < z3 ? TZone::Hi : a < z2 ? TZone::Upr : a < z1 ? TZone::Mid : TZone::Low;
            // Vertical segments are numbered from the top, so the lit ones are the last.
            s.Lit = a > n - lit;
        }
        out.push_back(s);
    }
    return out;
}

int DimColor(int color)
{
    const unsigned c = static_cast<unsigned>(color);
    // Each channel drops to a quarter, with red in the low byte: 0x00FF00 becomes 0x003F00.
    const unsigned r = (c & 0xFF) >> 2;
    const unsigned g = ((c >> 8) & 0xFF) >> 2;
    const unsigned b = ((c >> 16) & 0xFF) >> 2;
    return int(r | (g << 8) | (b << 16));
}

}   // namespace RLedMath
