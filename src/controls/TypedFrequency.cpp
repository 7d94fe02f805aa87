#include "TypedFrequency.h"

namespace TypedFrequency {

namespace {

// Far above any dial's limit, far below overflow.
constexpr int kMaxDigits = 12;

bool AllDigits(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}   // namespace

TResult Parse(const QString& text, QChar point)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (point == u',')
        t.replace(u',', u'.');
    const qsizetype dot = t.indexOf(u'.');
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    const TResult unreadable{TVerdict::Unreadable, 0};
    if (!AllDigits(whole) || !AllDigits(fraction) || whole.size() + fraction.size() == 0 || whole.size() > kMaxDigits ||
        fraction.size() > kMaxDigits)
        return unreadable;

    const long long wholeValue = whole.isEmpty() ? 0 : whole.toLongLong();
    if (dot < 0 && whole.size() >= 8)
        return {TVerdict::Ok, wholeValue};
    // With a point, a whole part under 1000 is MHz (14.074, 145.89); anything
    // else is kHz (7030, 14074.5).
    const bool mhz = dot >= 0 && wholeValue < 1000;
    const int scaleDigits = mhz ? 6 : 3;
    if (fraction.size() > scaleDigits) {
        // Digits finer than 1 Hz are only accepted as zeros.
        for (qsizetype i = scaleDigits; i < fraction.size(); ++i)
            if (fraction[i] != u'0')
                return unreadable;
    }
    long long scale = 1;
    for (int i = 0; i < scaleDigits; ++i)
        scale *= 10;
    QString sub = fraction.left(scaleDigits);
    while (sub.size() < scaleDigits)
        sub += u'0';
    return {TVerdict::Ok, wholeValue * scale + sub.toLongLong()};
}

TResult Check(const QString& text, QChar point, long long minUnits, long long maxUnits)
{
    TResult r = Parse(text, point);
    if (r.Verdict == TVerdict::Ok && (r.Hz < minUnits * 10 || r.Hz > maxUnits * 10))
        r.Verdict = TVerdict::OutOfRange;
    return r;
}

QString FormatMHz(long long hz, QChar point)
{
    QString digits = QString::number(hz % 1000000).rightJustified(6, u'0');
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    return QString::number(hz / 1000000) + point + digits;
}

}   // namespace TypedFrequency
