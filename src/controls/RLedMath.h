#pragma once
// The LED bar's arithmetic, free of widgets: segment count, lit share,
// zones and segment rectangles.
#include <QRect>
#include <cstdint>
#include <vector>

namespace RLedMath {

enum class TZone { Low, Mid, Upr, Hi };

struct TBarGeometry {
    bool Vertical = false;
    int Width = 152;
    int Height = 25;
    int BarSize = 5;
    int MaxValue = 100;
    int Position = 0;
    int BreakPos1 = 55;
    int BreakPos2 = 35;
    int BreakPos3 = 15;
};

// (length - 2) div BarSize; a BarSize of 0 gives no segment.
int SegmentCount(int length, int barSize);

// Position as a percentage of MaxValue, rounded halves to even and kept in
// 8 bits; 0 when MaxValue is 0 or the position is negative.
int Percentage(int position, int maxValue);

// n x percent / 100 rounded halves to even.
int ShareOf(int n, int percent);

struct TSegment {
    QRect Rect;   // right and bottom exclusive, as QRect(left, top, w, h)
    TZone Zone;
    bool Lit;
};

// Every segment of the bar, segment 1 first (the left one, or the top one).
std::vector<TSegment> Segments(const TBarGeometry& bar);

// Each of the stored colour's red, green and blue bytes shifted right by two.
int DimColor(int color);

}   // namespace RLedMath
