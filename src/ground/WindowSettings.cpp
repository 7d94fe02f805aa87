#include "WindowSettings.h"

#include "IniDocument.h"
#include "MyutyFiles.h"

namespace {

const QString kSection = QStringLiteral("Window");

QString Key(const TWindowGeometryKeys& keys, const char* what) { return keys.Prefix + u'_' + QLatin1String(what); }

}   // namespace

namespace WindowKeys {
const TWindowGeometryKeys& Main()
{
    static const TWindowGeometryKeys k{QStringLiteral("Main"), 800, 274, true};
    return k;
}
const TWindowGeometryKeys& BscProperty()
{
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
}   // namespace WindowKeys

TWindowGeometry ReadWindowGeometry(const TIniDocument& doc, const TWindowGeometryKeys& keys)
{
    TWindowGeometry g;
    g.Top = SettingIntValue(doc.Value(kSection, Key(keys, "Top")), 0);
    g.Left = SettingIntValue(doc.Value(kSection, Key(keys, "Left")), 0);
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
    doc.SetValue(kSection, Key(keys, "Top"), QString::number(geometry.Top));
    doc.SetValue(kSection, Key(keys, "Left"), QString::number(geometry.Left));
    if (keys.HasSize) {
        doc.SetValue(kSection, Key(keys, "Width"), QString::number(geometry.Width));
        doc.SetValue(kSection, Key(keys, "Height"), QString::number(geometry.Height));
    }
}

int WriteWindowGeometry(const QString& file, const TWindowGeometryKeys& keys, const TWindowGeometry& geometry)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return -1;
    WriteWindowGeometry(doc, keys, geometry);
    return doc.Save(file) ? 0 : -1;
}
