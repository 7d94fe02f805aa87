#pragma once
// The button's painting arithmetic, free of the widget toolkit: the widget asks these
// functions where and in which colour to draw, so the rules can be checked
// without rendering.
#include <QString>

#include <vector>

// Stored ordinals: keep the order.
enum TikBtnAlignment { taCenter, taLeft, taRight, taEven };
enum TikButtonStyle { bsNormal, bsFlat, bsFlatNoFrame, bsRoundRect, bsRoundRectNoFrame };
enum TikBtnFrameType { bffFlat, bffEtched, bffBump };

namespace ikPaint {

// Right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

constexpr int CornerSize = 10;

// One gradient row's colour (0x00BBGGRR) for row y of a button h rows high;
// begin and end are already resolved to RGB.
int GradientRow(int begin, int end, int y, int h);
// Every row's colour, top first; empty when h < 1.
std::vector<int> GradientRows(int begin, int end, int h);

// Vertical places of the two caption lines.
struct TCaptionTops {
    int TopA = 0;
    int TopB = 0;
    int CaptionTop = 0;   // the value CaptionTop holds after the paint
};
struct TCaptionTopInput {
    int Height = 0;
    int HeightA = 0;   // text height of line A
    int HeightB = 0;   // text height of line B
    int LineSpace = 4;
    bool VertCenter = true;
    int CaptionTop = 0;
    bool EmptyA = true;
    bool EmptyB = true;
};
TCaptionTops CaptionTops(const TCaptionTopInput& in);

enum class TTextRef { Left, Center, Right };

// Horizontal start of a caption line. For taEven, Gap and Remainder spread
// the free width over the n - 1 gaps between characters.
struct TCaptionPlace {
    TikBtnAlignment Alignment = taCenter;   // taEven with one character becomes taCenter
    int X = 0;
    TTextRef Ref = TTextRef::Center;
    int Gap = 0;
    int Remainder = 0;
};
struct TCaptionPlaceInput {
    TikBtnAlignment Alignment = taCenter;
    int Chars = 0;   // characters in the caption
    int TextWidth = 0;   // width of the whole caption
    int Width = 0;   // button width
    int LedSize = 0;
    int Left = 0;
    int Right = 0;
    int Offset = 0;   // pressed offset, 0 or 1
};
TCaptionPlace CaptionPlace(const TCaptionPlaceInput& in);
// Left x of each character of a taEven line, from the place and the widths
// of the characters.
std::vector<int> EvenCharXs(const TCaptionPlace& place, const std::vector<int>& charWidths);

// Caption switching of a paint: the captions of lines A and B afterwards.
// A line switches only when its On_text is not empty, in both states.
struct TCaptionSwitchInput {
    bool Activate = true, ChgText = false, Push = false;
    QString OnA, OnB, OffA, OffB;
};
void SwitchCaptions(const TCaptionSwitchInput& in, QString& captionA, QString& captionB);

// A one-pixel 3D frame: top and left lines in TopLeft, bottom and right in
// BottomRight (colour values, system colours allowed).
struct TBevel {
    TRect Rect;
    int TopLeft = 0;
    int BottomRight = 0;
    bool operator==(const TBevel&) const = default;
};
struct TFrame {
    std::vector<TBevel> Bevels;   // outermost first
    bool RoundOutline = false;   // rounded rectangle outline over RoundRect
    TRect RoundRect;
    int RoundColor = 0;
    int RoundCorner = CornerSize;
};
TFrame FrameFor(TikButtonStyle style, TikBtnFrameType flat, bool pressedOrPushed, int width, int height);

struct TFocusMark {
    bool Rounded = false;
    TRect Rect;
    int Corner = 0;
    int Color = 0;   // pen colour of the rounded mark
};
TFocusMark FocusFor(TikButtonStyle style, TikBtnFrameType flat, int width, int height);

// The LED square, or an empty rectangle when there is none.
TRect LedRect(int ledSize, int height);

// Pixels of row y inside the rounded window shape of a w x h button:
// [first, last) in x. Empty when w or h < 1.
struct TSpan {
    int First = 0, Last = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};
TSpan RoundRowSpan(int y, int width, int height, int corner = CornerSize);

inline bool IsRounded(TikButtonStyle s) { return s == bsRoundRect || s == bsRoundRectNoFrame; }

// Picture places.
inline int CenteredStart(int outer, int inner) { return (outer - inner) / 2; }

}   // namespace ikPaint
