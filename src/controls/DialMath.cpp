#include "DialMath.h"

namespace DialMath {

long long RoundHalfEven(long long num, long long den)
{
    long long q = num / den;
    long long r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    // now num = q * den + r with 0 <= r < den
    const long long twice = 2 * r;
    if (twice > den || (twice == den && (q & 1)))
        ++q;
    return q;
}

int DecimalDigits(long long value)
{
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

namespace {

long long Power10(int exponent)
{
    long long e = 1;
    for (int i = 0; i < exponent; ++i)
        e *= 10;
    return e;
}

struct TGap {
    long long Low;   // exclusive
    long long High;   // exclusive
    long long UpTo;
    long long DownTo;
};

// The transceiver's bands leave these ranges out; a step into one jumps to its edge.
constexpr TGap Gaps[] = {
    {5999999, 14200000, 14200000, 5999999},
    {15199999, 42000000, 42000000, 15199999},
    {45000000, 124000000, 124000000, 44999999},
};

}   // namespace

TStepResult StepFrequency(long long frequencyHz, int direction, int digit, const TStepLimits& limits)
{
    TStepResult result;
    result.StepWidth = limits.StepWidth < 1 ? 1 : limits.StepWidth;
    digit = std::max(digit, DecimalDigits(result.StepWidth));
    if (direction == 0 || digit < 1 || digit > 9)
        return result;

    const long long e = Power10(digit - 1);
    // The unit is compared with the frequency in Hz, not in 10 Hz units.
    if (direction < 0 && e > frequencyHz)
        return result;

    const long long base = frequencyHz / 10;
    long long f = base + direction * e;
    // f / e < 0.1: a step below a tenth of the digit's value is made with a tenth instead.
    if (f * 10 < e)
        f = RoundHalfEven(direction * e + 10 * base, 10);

    for (const TGap& gap : Gaps) {
        if (gap.Low < f && f < gap.High)
            f = direction > 0 ? gap.UpTo : gap.DownTo;
    }
    // The dial's own limits come last: a jump over a gap must not carry the
    // frequency past what the radio takes.
    f = std::max(f, limits.MinFrequency);
    f = std::min(f, limits.MaxFrequency);

    result.Stepped = true;
    result.FrequencyHz = f * 10;
    return result;
}

QString GroupDigits(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString GroupedText(long long value)
{
    if (value == 0)
        return QString();
    const bool negative = value < 0;
    const QString out = GroupDigits(QString::number(negative ? -value : value));
    return negative ? QLatin1Char('-') + out : out;
}

TDigitWalk WalkDigits(long long frequencyHz)
{
    TDigitWalk walk;
    const QString t = GroupedText(frequencyHz);
    int k = 0;   // digit labels filled
    int separator = 0;   // separators met
    // The last character is the 1 Hz digit, which the dial never shows.
    for (int i = t.size() - 2; i >= 0; --i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',')) {
            if (separator < 3)
                walk.Separators[separator] = true;
            ++separator;
        } else if (k < 9) {
            walk.Digits[k++] = QString(c);
        }
    }
    return walk;
}

TDialLayout LayoutDial(int width, int height, int mouseInversion)
{
    // R(a * Width / 400) and R(a * Height / 90), exact.
    auto x = [width](long long a) { return int(RoundHalfEven(a * width, 400)); };
    auto y = [height](long long a) { return int(RoundHalfEven(a * height, 90)); };

    TDialLayout l;
    const int lefts[3] = {267, 153, 39};
    for (int s = 0; s < 3; ++s)
        l.Separators[s] = QRect(x(lefts[s]), y(16), x(38), y(73));
    l.Unit = QRect(x(354), y(52), x(38), y(33));
    const bool inverted = mouseInversion != 0;
    const int plusTop = inverted ? y(6) : y(74);
    const int minusTop = inverted ? y(74) : y(6);
    for (int i = 1; i <= 9; ++i) {
        l.Digits[i - 1] = QRect(x(314 - 38 * (i - 1)), y(8), x(38), y(73));
        const int buttonLeft = x(320 - 38 * (i - 1));
        l.Plus[i - 1] = QRect(buttonLeft, plusTop, x(22), y(9));
        l.Minus[i - 1] = QRect(buttonLeft, minusTop, x(22), y(9));
    }
    return l;
}

int NumberInName(const QString& name, int position)
{
    bool ok = false;
    const int n = name.mid(position - 1, 2).toInt(&ok, 10);
    return ok ? n : 0;
}

TStepButtonName ParseStepButtonName(const QString& name)
{
    TStepButtonName r;
    const QString head = name.left(2).toUpper();
    if (head == QLatin1String("UP"))
        r.Direction = 1;
    else if (head == QLatin1String("DN"))
        r.Direction = -1;
    else
        return r;
    r.Digit = NumberInName(name, 3);
    return r;
}

}   // namespace DialMath
