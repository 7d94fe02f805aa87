#pragma once
// The arithmetic of panel edit mode: which handle the pointer is over, how a
// drag changes the proposed bounds, what the arrow keys do and which paste
// entries the popup menu offers. No toolkit.
#include <string>

namespace PanelEdit {

// 0 body, 1 top-left, 2 top middle, 3 top-right, 4 right middle,
// 5 bottom-right, 6 bottom middle, 7 bottom-left, 8 left middle.
enum class TGrabZone : int { Body = 0, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

enum class TZoneCursor { HandPoint, SizeNWSE, SizeNS, SizeNESW, SizeWE };

// Pointer (x, y) in the client coordinates of a part w x h; the first
// matching handle wins, so handles of a small part overlap.
TGrabZone HitZone(int w, int h, int x, int y);
TZoneCursor CursorOf(TGrabZone zone);

// Edges, not a width and height: a drag may leave Right < Left.
struct TEditRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TEditRect&) const = default;
};

// One drag step: `atPress` is DragRect as the press set it, (left, top,
// width, height) the part's present bounds and (dx, dy) the pointer's
// offset from the press point. Edges the zone does not own stay as at the press.
TEditRect DragStep(TGrabZone zone, const TEditRect& atPress, int left, int top, int width, int height, int dx, int dy);

enum class TArrowKey { Left, Right, Up, Down };

struct TBoundsChange {
    int DLeft = 0, DTop = 0, DWidth = 0, DHeight = 0;
    bool operator==(const TBoundsChange&) const = default;
};

// Ctrl moves by 1, else Shift resizes by 1, else the key moves by 4.
TBoundsChange ArrowKeyChange(TArrowKey key, bool ctrl, bool shift);

struct TPasteOffer {
    bool Submenu = false;   // "ペースト" itself
    bool All = false;   // whole and design paste
    bool Design = false;
};

// The number before the clipboard text's first comma, or -1.
int ClipboardPartNumber(const std::u16string& text);
// `hasText` false: nothing is offered. Size, left and top paste follow the submenu.
TPasteOffer PasteOffer(bool hasText, int sourceNumber, int targetTag);

}   // namespace PanelEdit
