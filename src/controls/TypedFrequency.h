#pragma once
// A frequency typed over a dial, in the forms hams write: 7030 and 14074.5
// are kHz, 14.074 and 145.89 MHz, eight or more digits without a point Hz.
#include <QChar>
#include <QString>

namespace TypedFrequency {

enum class TVerdict {
    Ok,
    Empty,   // nothing typed yet
    Unreadable,   // not one of the forms above (or finer than 1 Hz)
    OutOfRange,   // a frequency, but outside the dial's limits
};

struct TResult {
    TVerdict Verdict = TVerdict::Empty;
    long long Hz = 0;   // the frequency read (also when out of range), else 0
};

// point: the locale's decimal point. "." always counts as the point; ","
// only where the locale writes it so (elsewhere it is a thousands mark that
// a ham would not type here, so the text is refused rather than guessed).
TResult Parse(const QString& text, QChar point);

// Parse, then hold the result to a dial's limits (10 Hz units, inclusive).
TResult Check(const QString& text, QChar point, long long minUnits, long long maxUnits);

// A limit for the entry's reason: MHz with the decimals it needs (at least one).
QString FormatMHz(long long hz, QChar point);

}   // namespace TypedFrequency
