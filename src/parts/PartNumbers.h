#pragma once
// The fixed numbering of the panel's 135 parts, without the toolkit.
#include <QString>

enum class TPartKind { None, Background, Dial, Button, Display, Meter };

namespace PartNumbers {
constexpr int Background = 0;
constexpr int FirstDial = 100, LastDial = 103;
constexpr int FirstButton = 200, LastButton = 299;
constexpr int FirstDisplay = 300, LastDisplay = 319;
constexpr int FirstMeter = 320, LastMeter = 329;
constexpr int DialCount = LastDial - FirstDial + 1;

constexpr bool IsDial(int n) { return n >= FirstDial && n <= LastDial; }
constexpr bool IsButton(int n) { return n >= FirstButton && n <= LastButton; }
constexpr bool IsDisplay(int n) { return n >= FirstDisplay && n <= LastDisplay; }
constexpr bool IsMeter(int n) { return n >= FirstMeter && n <= LastMeter; }
}   // namespace PartNumbers

TPartKind PartKindOf(int number);
// "panel0" for the background panel, "Parts" + number for the others, ""
// for a number that names no part.
QString PartName(int number);

// The meter's LED bar for a meter of w x h: horizontal when w >= h.
struct TMeterBarLayout {
    bool Horizontal = true;
    int Width = 0;
    int Height = 0;
};
TMeterBarLayout MeterBarLayout(int meterWidth, int meterHeight);
