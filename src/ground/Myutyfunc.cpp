/*
 * Turns text into fields and integers, and numbers into text, with functions that depend on their
 * arguments alone. SplitCommaText only picks the rules for the shared field splitter. ParseInteger
 * and FormatZeroPadded work on an unsigned magnitude and treat the sign apart, so that the
 * smallest negative numbers pass without overflow.
 */
#include "Myutyfunc.h"

#include "CommaText.h"

#include <cmath>
#include <limits>

void SplitCommaText(QStringList& list, const QString& text)
{
    // The parts files split by the same steps, with blanks ending a field.
    list = SplitCommaFields(text, TCommaRules{31, false});
}

bool LooksNumeric(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return c == u'+' || c == u',' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || c == u'E' || c == u'e';
}

bool ParseInteger(const QString& text, int& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    int base = 10;
    bool negative = false;
    // A prefix and a sign exclude each other: "-0x10" takes the sign branch and then fails at the
    // x.
    if (text.startsWith(u'$')) {
        base = 16;
        i = 1;
    } else if (text.startsWith(QStringLiteral("0x")) || text.startsWith(QStringLiteral("0X"))) {
        base = 16;
        i = 2;
    } else if (n > 0 && (text.at(0) == u'+' || text.at(0) == u'-')) {
        negative = text.at(0) == u'-';
        i = 1;
    }
    // Nothing is left for digits: an empty text, or "$", "0x" or "-" alone.
    if (i >= n)
        return false;
    unsigned long long acc = 0;
    // The negative range reaches one further, so "-2147483648" is valid and "2147483648" is not.
    const unsigned long long limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        acc = acc * unsigned(base) + unsigned(digit);
        // Checked after each digit, so acc is within 32 bits before the next step and cannot
        // overflow, however long the text is.
        if (acc > limit)
            return false;
    }
    if (base == 16)
        value = int(static_cast<unsigned>(acc));
    else
        value = negative ? int(-static_cast<long long>(acc)) : int(acc);
    return true;
}

long long RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result = lower;
    // On a tie the even neighbour wins: 3.5 has the odd lower 3 and goes up to 4. For -2.5, lower
    // is -3 and fmod gives -1, so the test is against 0 and not for 1.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        result = lower + 1.0;
    return static_cast<long long>(result);
}

QString FormatZeroPadded(long long value, int digits)
{
    const bool negative = value < 0;
    // Through unsigned so that the smallest value has a magnitude too.
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    QString body = QString::number(magnitude);
    // digits counts the digits without the sign, and longer numbers are never cut: (-42, 4) gives
    // "-0042", (12345, 3) gives "12345".
    if (body.size() < digits)
        body = QString(digits - body.size(), u'0') + body;
    return negative ? u'-' + body : body;
}
