#pragma once
// A meter's scale: calibration points (a raw reading and the label the
// radio's own meter shows there: S1 ... S9, +20, SWR 1.5, 50W), where they
// fall on the LED bar, and a reading in dB relative to S9 read off them.
#include "RLedMath.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace MeterScale {

struct TPoint {
    int Raw = 0;
    QString Label;
    bool operator==(const TPoint&) const = default;
};
using TScale = std::vector<TPoint>;

// "0:S0,15:S9,30:+60": items raw:label, sorted by raw; an item that is not
// one (or repeats a raw value) is named in problems and left out.
TScale Parse(const QString& text, QStringList* problems = nullptr);

// A label as dB relative to S9: S0 ... S9 (6 dB each), +20, S9+20; else none.
std::optional<double> LabelDb(const QString& label);

// A scale's points whose labels carry dB relative to S9, in raw order: read
// once when a scale is set, for every reading after it.
struct TDbPoint {
    int Raw = 0;
    double Db = 0;
};
using TDbScale = std::vector<TDbPoint>;
TDbScale DbPoints(const TScale& scale);

// A reading in dB relative to S9, straight between the points that carry
// dB (clamped at the first and the last); none with fewer than two.
std::optional<double> StrengthDb(int raw, const TDbScale& points);
inline std::optional<double> StrengthDb(int raw, const TScale& scale) { return StrengthDb(raw, DbPoints(scale)); }

// How far along the bar (pixels from its left, or from its bottom when
// vertical) a reading's lit segments reach, as the bar paints them.
int Offset(int raw, const RLedMath::TBarGeometry& bar);

// A meter's scales from the [MeterScales] entries ("key=value"):
// Meter<part>=points, Meter<part>Transmit=points shown while transmitting,
// TransmitButton=<button whose Push means transmitting>.
struct TSettings {
    std::map<int, TScale> Receive;
    std::map<int, TScale> Transmit;
    int TransmitButton = 0;
    QStringList Problems;
};
TSettings ReadSettings(const QStringList& entries);

}   // namespace MeterScale
