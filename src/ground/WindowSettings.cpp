/*
 * Stores window places in the settings file and moves a place that lies off the screens back
 * within reach. A TWindowGeometryKeys gives each window its key prefix, its default size and
 * whether a size is stored at all. Reading and writing build their key names and defaults from it,
 * and the overloads that take a file name wrap those that work on a loaded document. KeepOnScreen
 * touches no settings: it takes a place and the screen areas and returns the place to use.
 */
#include "WindowSettings.h"

#include "IniDocument.h"
#include "MyutyFiles.h"

#include <algorithm>
#include <climits>

namespace {

const QString kSection = QStringLiteral("Window");

// Prefix "Main" and what "Top" give "Main_Top". Changing this form would orphan the places already
// stored.
QString Key(const TWindowGeometryKeys& keys, const char* what) { return keys.Prefix + u'_' + QLatin1String(what); }

}   // namespace

namespace WindowKeys {
const TWindowGeometryKeys& Main()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const TWindowGeometryKeys k{QStringLiteral("Main"), 800, 274, true};
    return k;
}
const TWindowGeometryKeys& BscProperty()
{
    // With false as the last field no size is read or written, so the two zeros are not used as
    // defaults.
    static const TWindowGeometryKeys k{QStringLiteral("BscProperty"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& PartsEdit()
{
    static const TWindowGeometryKeys k{QStringLiteral("PartsEdit"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& SendCommand()
{
    static const TWindowGeometryKeys k{QStringLiteral("SendCommand"), 640, 480, true};
    return k;
}
const TWindowGeometryKeys& ReceiveCommand()
{
    static const TWindowGeometryKeys k{QStringLiteral("ReceiveCommand"), 640, 480, true};
    return k;
}
const TWindowGeometryKeys& EditorEdit()
{
    static const TWindowGeometryKeys k{QStringLiteral("EditorEdit"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& SKEDSend()
{
    static const TWindowGeometryKeys k{QStringLiteral("SKEDSend"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& Log()
{
    static const TWindowGeometryKeys k{QStringLiteral("Log"), 460, 700, true};
    return k;
}
const TWindowGeometryKeys& MeterEdit()
{
    static const TWindowGeometryKeys k{QStringLiteral("MeterEdit"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& PartsList()
{
    static const TWindowGeometryKeys k{QStringLiteral("PartsList"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& DialEdit()
{
    static const TWindowGeometryKeys k{QStringLiteral("DialEdit"), 0, 0, false};
    return k;
}
const TWindowGeometryKeys& Memory()
{
    static const TWindowGeometryKeys k{QStringLiteral("Memory"), 560, 380, true};
    return k;
}
const TWindowGeometryKeys& Help()
{
    static const TWindowGeometryKeys k{QStringLiteral("Help"), 0, 0, false};
    return k;
}
}   // namespace WindowKeys

TWindowGeometry ReadWindowGeometry(const TIniDocument& doc, const TWindowGeometryKeys& keys)
{
    TWindowGeometry g;
    g.Top = SettingIntValue(doc.Value(kSection, Key(keys, "Top")), 0);
    g.Left = SettingIntValue(doc.Value(kSection, Key(keys, "Left")), 0);
    // Without a stored size, Width and Height keep what a new TWindowGeometry starts with.
    if (keys.HasSize) {
        g.Width = SettingIntValue(doc.Value(kSection, Key(keys, "Width")), keys.DefaultWidth);
        g.Height = SettingIntValue(doc.Value(kSection, Key(keys, "Height")), keys.DefaultHeight);
    }
    return g;
}

TWindowGeometry ReadWindowGeometry(const QString& file, const TWindowGeometryKeys& keys)
{
    TIniDocument doc;
    doc.Load(file);   // an unreadable file reads as empty: all defaults
    return ReadWindowGeometry(doc, keys);
}

void WriteWindowGeometry(TIniDocument& doc, const TWindowGeometryKeys& keys, const TWindowGeometry& geometry)
{
    // The defaults passed here match those ReadWindowGeometry falls back to; change them together.
    doc.SetIntValue(kSection, Key(keys, "Top"), geometry.Top, 0);
    doc.SetIntValue(kSection, Key(keys, "Left"), geometry.Left, 0);
    if (keys.HasSize) {
        doc.SetIntValue(kSection, Key(keys, "Width"), geometry.Width, keys.DefaultWidth);
        doc.SetIntValue(kSection, Key(keys, "Height"), geometry.Height, keys.DefaultHeight);
    }
}

int WriteWindowGeometry(const QString& file, const TWindowGeometryKeys& keys, const TWindowGeometry& geometry)
{
    TIniDocument doc;
    // Loaded first so that the other settings are kept. After a failed load nothing is saved, or
    // the file would be replaced by one with only this window's keys.
    if (!doc.Load(file))
        return -1;
    WriteWindowGeometry(doc, keys, geometry);
    return doc.Save(file) ? 0 : -1;
}

namespace {
// Tells whether enough of the window's top edge is on the screen to take hold of; its height plays
// no part. With grip 40, width 800 and a screen from 0 to 1920, Left -760 leaves 40 in view and
// passes, -761 does not. A window narrower than grip must lie wholly within the screen's width.
bool Reachable(const TWindowGeometry& g, int width, const TScreenArea& s, int grip)
{
    const int across = std::min(grip, std::max(width, 1));
    const int overlap = std::min(g.Left + width, s.Left + s.Width) - std::max(g.Left, s.Left);
    return g.Top >= s.Top && g.Top <= s.Top + s.Height - grip && overlap >= across;
}

// Zero for a point inside the area; no root is taken, as the results are only compared. For a 1920
// by 1080 screen at 0,0 the point 2000,-30 gives 80 * 80 + 30 * 30 = 7300.
long long DistanceSquared(int x, int y, const TScreenArea& s)
{
    const long long dx = x < s.Left ? s.Left - x : (x > s.Left + s.Width ? x - (s.Left + s.Width) : 0);
    const long long dy = y < s.Top ? s.Top - y : (y > s.Top + s.Height ? y - (s.Top + s.Height) : 0);
    return dx * dx + dy * dy;
}
}   // namespace

TWindowGeometry KeepOnScreen(const TWindowGeometry& place, int width, const std::vector<TScreenArea>& screens, int grip)
{
    // The search below starts from the first screen, so there must be one.
    if (screens.empty())
        return place;
    // A place reachable on any screen is returned unchanged, even when part of the window hangs
    // over an edge.
    for (const TScreenArea& s : screens)
        if (Reachable(place, width, s, grip))
            return place;
    // The screen nearest to the window's top-left takes it.
    const TScreenArea* nearest = &screens.front();
    // On equal distance the earlier screen in the list stays chosen.
    for (const TScreenArea& s : screens)
        if (DistanceSquared(place.Left, place.Top, s) < DistanceSquared(place.Left, place.Top, *nearest))
            nearest = &s;
    const TScreenArea& s = *nearest;
    const int across = std::min(grip, std::max(width, 1));
    TWindowGeometry kept = place;
    // The inner max keeps the upper bound from falling below the lower one on a screen shorter
    // than grip, which std::clamp does not allow. With height 1080 and grip 40, a Top of 2000
    // becomes 1040.
    kept.Top = std::clamp(place.Top, s.Top, std::max(s.Top, s.Top + s.Height - grip));
    // The same bounds as in Reachable: with width 800, grip 40 and a screen from 0 to 1920, Left
    // is held between -760 and 1880, so 40 stay in view at either side.
    kept.Left =
        std::clamp(place.Left, s.Left - width + across, std::max(s.Left - width + across, s.Left + s.Width - across));
    return kept;
}
