/*
 * Turns the text of meter scales into sorted calibration points and relates raw readings to them.
 * ReadSettings sorts entries by part and hands their values to Parse; DbPoints then keeps the
 * points whose labels LabelDb understands, and StrengthDb interpolates between those. Offset is
 * separate: it repeats the LED bar's own rounding so that a mark meets the lit end.
 */
#include "MeterScale.h"

#include <algorithm>
#include <cmath>

namespace MeterScale {

TScale Parse(const QString& text, QStringList* problems)
{
    TScale out;
    for (const QString& raw : text.split(u',', Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        const qsizetype colon = item.indexOf(u':');
        bool ok = false;
        // A missing colon, or one with nothing before it, leaves ok false, so the item is reported
        // below.
        const int value = colon > 0 ? item.left(colon).trimmed().toInt(&ok) : 0;
        const QString label = colon > 0 ? item.mid(colon + 1).trimmed() : QString();
        // The first item with a raw value wins; distinct values also keep StrengthDb from dividing
        // by zero.
        const bool repeated = std::any_of(out.begin(), out.end(), [value](const TPoint& p) { return p.Raw == value; });
        if (!ok || value < 0 || label.isEmpty() || repeated) {
            if (problems)
                *problems << item;
            continue;
        }
        out.push_back({value, label});
    }
    std::sort(out.begin(), out.end(), [](const TPoint& a, const TPoint& b) { return a.Raw < b.Raw; });
    return out;
}

std::optional<double> LabelDb(const QString& label)
{
    QString t = label.trimmed().toUpper();
    bool ok = false;
    if (t.startsWith(u'+')) {
        const double over = t.mid(1).toDouble(&ok);
        return ok ? std::optional<double>(over) : std::nullopt;
    }
    if (!t.startsWith(u'S'))
        return std::nullopt;
    t = t.mid(1);
    const qsizetype plus = t.indexOf(u'+');
    const int unit = (plus < 0 ? t : t.left(plus)).toInt(&ok);
    if (!ok || unit < 0 || unit > 9)
        return std::nullopt;
    // S7 gives (7 - 9) * 6 = -12, and S9 gives 0.
    if (plus < 0)
        return (unit - 9) * 6.0;
    const double over = t.mid(plus + 1).toDouble(&ok);
    // Only S9 may carry an addition: S9+20 gives 20, S5+10 gives none.
    if (!ok || unit != 9)
        return std::nullopt;
    return over;
}

TDbScale DbPoints(const TScale& scale)
{
    TDbScale points;
    for (const TPoint& p : scale)
        if (const auto db = LabelDb(p.Label))
            points.push_back({p.Raw, *db});
    return points;
}

std::optional<double> StrengthDb(int raw, const TDbScale& points)
{
    if (points.size() < 2)
        return std::nullopt;
    if (raw <= points.front().Raw)
        return points.front().Db;
    // Relies on ascending raw values, which Parse provides. With 0:S0, 15:S9 and 30:+60, a raw 10
    // gives -54 + 54 * 10 / 15 = -18, and a raw 20 gives 60 * 5 / 15 = 20.
    for (size_t i = 1; i < points.size(); ++i) {
        const TDbPoint& p0 = points[i - 1];
        const TDbPoint& p1 = points[i];
        if (raw <= p1.Raw)
            return p0.Db + (p1.Db - p0.Db) * double(raw - p0.Raw) / double(p1.Raw - p0.Raw);
    }
    return points.back().Db;
}

int Offset(int raw, const RLedMath::TBarGeometry& bar)
{
    const int length = bar.Vertical ? bar.Height : bar.Width;
    const int n = RLedMath::SegmentCount(length, bar.BarSize);
    // These must stay the same steps as in RLedMath::Segments, or marks drift from the lit end.
    // Length 152, BarSize 5, MaxValue 30, raw 15: 30 segments, 50 percent, 15 lit, offset 75.
    // MaxValue must not be negative, as clamp needs ordered limits.
    const int lit = RLedMath::ShareOf(n, RLedMath::Percentage(std::clamp(raw, 0, bar.MaxValue), bar.MaxValue));
    // Segment a ends at a x BarSize; nothing lit is the bar's start.
    return lit <= 0 ? 2 : lit * bar.BarSize;
}

TSettings ReadSettings(const QStringList& entries)
{
    TSettings s;
    for (const QString& entry : entries) {
        const QString key = entry.section(u'=', 0, 0).trimmed();
        // Everything after the first equals sign is the value, further equals signs included.
        const QString value = entry.section(u'=', 1);
        if (key.compare(QLatin1String("TransmitButton"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int n = value.trimmed().toInt(&ok);
            if (ok && n >= 200 && n <= 299)
                s.TransmitButton = n;
            else
                s.Problems << entry;
            continue;
        }
        if (!key.startsWith(QLatin1String("Meter"), Qt::CaseInsensitive)) {
            s.Problems << entry;
            continue;
        }
        // 5 and 8 are the lengths of "Meter" and "Transmit": Meter325Transmit leaves 325. When a
        // key is repeated, the later entry replaces the earlier scale.
        QString number = key.mid(5);
        const bool transmit = number.endsWith(QLatin1String("Transmit"), Qt::CaseInsensitive);
        if (transmit)
            number.chop(8);
        bool ok = false;
        const int part = number.toInt(&ok);
        if (!ok || part < 320 || part > 329) {
            s.Problems << entry;
            continue;
        }
        (transmit ? s.Transmit : s.Receive)[part] = Parse(value, &s.Problems);
    }
    return s;
}

}   // namespace MeterScale
