#pragma once
// The [Window] geometry keys of one window: <Prefix>_Top and <Prefix>_Left,
// and for windows whose size is stored also <Prefix>_Width and
// <Prefix>_Height. Every default position is 0. Plain ints, no toolkit.
#include <QString>

#include <vector>

struct TWindowGeometryKeys {
    QString Prefix;   // "Main", "SendCommand", ...
    int DefaultWidth = 0;   // used only when HasSize
    int DefaultHeight = 0;
    bool HasSize = false;   // false: the window keeps its designed size
};

struct TWindowGeometry {
    int Top = 0;
    int Left = 0;
    int Width = 0;   // meaningful only when the keys have a size
    int Height = 0;
};

namespace WindowKeys {
// The windows of the program and their keys.
const TWindowGeometryKeys& Main();   // 800 x 274
const TWindowGeometryKeys& BscProperty();
const TWindowGeometryKeys& PartsEdit();
const TWindowGeometryKeys& SendCommand();   // 640 x 480
const TWindowGeometryKeys& ReceiveCommand();   // 640 x 480
const TWindowGeometryKeys& EditorEdit();
const TWindowGeometryKeys& SKEDSend();
const TWindowGeometryKeys& Log();   // 460 x 700
const TWindowGeometryKeys& MeterEdit();
const TWindowGeometryKeys& PartsList();
const TWindowGeometryKeys& DialEdit();
const TWindowGeometryKeys& Memory();   // 560 x 380
const TWindowGeometryKeys& Help();
}   // namespace WindowKeys

// A screen's area for windows, in desktop coordinates.
struct TScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A stored place (the window's frame's top-left at Left, Top, width wide)
// moved as little as needed so that its top edge, where the title bar is,
// lies on a screen and at least `grip` pixels of the window show across and
// down: a place saved on a screen that has gone, or a file edited by hand,
// never leaves the window out of reach. A place that already satisfies this
// is kept exactly. No screens: kept.
TWindowGeometry KeepOnScreen(const TWindowGeometry& place, int width, const std::vector<TScreenArea>& screens,
                             int grip = 40);

class TIniDocument;

// Missing or malformed keys give the defaults.
TWindowGeometry ReadWindowGeometry(const QString& file, const TWindowGeometryKeys& keys);
TWindowGeometry ReadWindowGeometry(const TIniDocument& doc, const TWindowGeometryKeys& keys);
// 0, or -1 when the file could not be written (it is then left as it was).
int WriteWindowGeometry(const QString& file, const TWindowGeometryKeys& keys, const TWindowGeometry& geometry);
void WriteWindowGeometry(TIniDocument& doc, const TWindowGeometryKeys& keys, const TWindowGeometry& geometry);
