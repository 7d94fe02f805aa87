/*
 * Holds the number edit's rules without any widget: cleaning text into a plain value, formatting
 * that value for display, editing it key by key, and placing the parts on screen. Incoming text
 * goes through Filter, which converts, cuts and normalizes it; typed keys are checked one at a
 * time and then normalized. The stored value has no commas or padding, which Format adds for
 * display. Edits that go ahead store the old value first, so that one undo step is available.
 */
#include "SaNumEditFilter.h"

#include "DialMath.h"

namespace SaNumEditFilter {

// Cuts a value into sign, integer, point and decimals without checking it: "-12.5" gives "-",
// "12", "." and "5". Point is kept apart from Decimals so that "12." and "12" stay distinct while
// typing.
TNumParts Split(const QString& value)
{
    TNumParts p;
    QString rest = value;
    if (rest.startsWith(QLatin1Char('-'))) {
        p.Sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        p.Integer = rest.left(dot);
        p.Point = QStringLiteral(".");
        p.Decimals = rest.mid(dot + 1);
    } else {
        p.Integer = rest;
    }
    return p;
}

// Maps full-width digits, minus and point to ASCII and drops the full-width comma. The first other
// non-ASCII character ends the conversion, and what came before it is kept.
QString ConvertFullWidth(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out += c;
        else if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(u - 0xFF10 + '0');
        else if (u == 0xFF0D || u == 0x2212)
            out += QLatin1Char('-');
        else if (u == 0xFF0E)
            out += QLatin1Char('.');
        else if (u == 0xFF0C)
            continue;
        else
            break;
    }
    return out;
}

// Strips leading zeros but keeps one where a digit is needed: "007" becomes "7", "000" becomes "0"
// and "-.5" becomes "-0.5". An empty text or a lone "-" stays as it is, so that a negative number
// can be begun.
QString Normalize(const QString& value)
{
    TNumParts p = Split(value);
    const bool hadInteger = !p.Integer.isEmpty();
    int zeros = 0;
    while (zeros < p.Integer.size() && p.Integer[zeros] == QLatin1Char('0'))
        ++zeros;
    p.Integer.remove(0, zeros);
    if (p.Integer.isEmpty() && (hadInteger || !p.Point.isEmpty()))
        p.Integer = QStringLiteral("0");
    return p.Sign + p.Integer + p.Point + p.Decimals;
}

// Reads up to the first character that does not fit and skips commas. Excess decimals are cut, but
// too many integer digits empty the whole result, since cutting them would give a different
// number. With four integer and two decimal digits, "1,234.567" gives "1234.56" and "12345" gives
// "".
QString Filter(const QString& text, const TNumFormat& format)
{
    const QString t = ConvertFullWidth(text);
    QString taken;
    bool point = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 0x80) {
            taken += c;
        } else if (c == QLatin1Char(',')) {
            continue;
        } else if (c == QLatin1Char('.')) {
            if (format.DecimalLength <= 0 || point)
                break;
            point = true;
            taken += c;
        } else if (c == QLatin1Char('-')) {
            if (i != 0 || !format.Minus)
                break;
            taken += c;
        } else {
            break;
        }
    }
    TNumParts p = Split(taken);
    if (p.Decimals.size() > format.DecimalLength)
        p.Decimals.truncate(std::max(0, format.DecimalLength));
    if (p.Integer.size() > format.IntegerLength)
        return QString();
    return Normalize(p.Sign + p.Integer + p.Point + p.Decimals);
}

QString Format(const QString& value, const TNumFormat& format)
{
    TNumParts p = Split(value);
    if (format.Comma)
        p.Integer = DialMath::GroupDigits(p.Integer);
    if (format.DecimalFixed) {
        const int len = std::max(0, format.DecimalLength);
        p.Decimals = p.Decimals.left(len).leftJustified(len, QLatin1Char('0'));
        p.Point = len > 0 ? QStringLiteral(".") : QString();
    }
    if ((format.IntegerFixed || format.DecimalFixed) && p.Integer.isEmpty())
        p.Integer = QStringLiteral("0");
    return p.Sign + p.Integer + p.Point + p.Decimals;
}

// Builds the widest text the fixed parts can need, so that the field's width stays put while
// digits are typed. Parts that are not fixed keep their present text.
QString FieldTemplate(const QString& value, const TNumFormat& format)
{
    TNumParts p = Split(value);
    if (format.IntegerFixed) {
        p.Integer = QString(std::max(0, format.IntegerLength), QLatin1Char('0'));
        p.Sign = format.Minus ? QStringLiteral("-") : QString();
    }
    if (format.DecimalFixed) {
        const int len = std::max(0, format.DecimalLength);
        p.Decimals = QString(len, QLatin1Char('0'));
        p.Point = len > 0 ? QStringLiteral(".") : QString();
    }
    if ((format.IntegerFixed || format.DecimalFixed) && p.Integer.isEmpty())
        p.Integer = QStringLiteral("0");
    if (format.Comma)
        p.Integer = DialMath::GroupDigits(p.Integer);
    return p.Sign + p.Integer + p.Point + p.Decimals;
}

QString TypedText(const QString& value, const TNumFormat& format)
{
    TNumFormat plain = format;
    // Dropping only the decimal padding keeps commas and a leading 0, so the measured width
    // matches the painted text up to the caret.
    plain.DecimalFixed = false;
    return Format(value, plain);
}

// ---- typing ----

void TNumEditCore::SetValue(const QString& text) { m_value = Filter(text, Format); }

// Must run before m_value is changed. There is a single level, so each call overwrites the earlier
// text.
void TNumEditCore::StoreUndo()
{
    m_undo = m_value;
    m_hasUndo = true;
}

// A typed key's new text: refused when it would not fit, else it replaces
// the text (or the selection) and can be undone.
TKeyResult TNumEditCore::Replace(const QString& v)
{
    if (Wide(v))
        return TKeyResult::Refused;
    StoreUndo();
    m_value = v;
    m_allSelected = false;
    return TKeyResult::Changed;
}

TKeyResult TNumEditCore::Digit(QChar digit)
{
    QString v = m_allSelected ? QString() : m_value;
    const TNumParts p = Split(v);
    // Once there is a point the digit counts as a decimal, before that as an integer digit. A
    // selection starts from empty text, so its old length does not count.
    if (!p.Point.isEmpty() ? p.Decimals.size() >= Format.DecimalLength : p.Integer.size() >= Format.IntegerLength)
        return TKeyResult::Refused;
    v = Normalize(v + digit);
    return Replace(v);
}

TKeyResult TNumEditCore::Point()
{
    if (Format.DecimalLength <= 0 || m_value.contains(QLatin1Char('.')))
        return TKeyResult::Refused;
    QString v = m_allSelected ? QString() : m_value;
    v = Normalize(v + QLatin1Char('.'));
    return Replace(v);
}

TKeyResult TNumEditCore::MinusKey()
{
    if (!Format.Minus)
        return TKeyResult::Refused;
    QString v = m_allSelected ? QString() : m_value;
    // The key toggles the sign, whatever has been typed so far.
    if (v.startsWith(QLatin1Char('-')))
        v.remove(0, 1);
    else
        v.prepend(QLatin1Char('-'));
    return Replace(v);
}

TKeyResult TNumEditCore::Backspace()
{
    if (m_allSelected) {
        StoreUndo();
        m_value.clear();
        m_allSelected = false;
        return TKeyResult::Silent;
    }
    if (m_value.isEmpty())
        return TKeyResult::Silent;
    StoreUndo();
    m_value.chop(1);
    // A point left at the end goes along with its last decimal: "12.5" becomes "12", not "12.".
    if (m_value.endsWith(QLatin1Char('.')))
        m_value.chop(1);
    return TKeyResult::Changed;
}

TKeyResult TNumEditCore::Paste(const QString& clipboard)
{
    // The old value and the clipboard are filtered as one text, so the limits hold for the sum:
    // "12" plus "-5" stays "12", because a minus counts only at the start.
    const QString joined = m_allSelected ? clipboard : m_value + clipboard;
    StoreUndo();
    m_value = Filter(joined, Format);
    m_allSelected = false;
    return TKeyResult::Changed;
}

TKeyResult TNumEditCore::Cut()
{
    if (!m_allSelected)
        return TKeyResult::Silent;
    StoreUndo();
    m_value.clear();
    m_allSelected = false;
    return TKeyResult::Changed;
}

TKeyResult TNumEditCore::Undo()
{
    if (!m_hasUndo)
        return TKeyResult::Silent;
    // Swapping makes the next undo a redo: after "12" became "123", undo gives "12" and another
    // gives "123".
    std::swap(m_value, m_undo);
    m_allSelected = true;
    return TKeyResult::Changed;
}

TKeyResult TNumEditCore::Clear()
{
    if (!m_allSelected)
        return TKeyResult::Silent;
    return Backspace();
}

bool TNumEditCore::Leave(bool keepLoneMinus)
{
    if (m_value == QLatin1String("-") && !keepLoneMinus) {
        m_value.clear();
        return true;
    }
    return false;
}

// ---- layout ----

TLayout Layout(const TLayoutInput& in)
{
    // In all three alignments the number ends where its field ends, so spare room lies to its left
    // and fixed decimals stay in place.
    const int A = in.FieldWidth, B = in.NumberWidth, Lw = in.LeftMarkWidth, Rw = in.RightMarkWidth;
    int leftMark = 0, field = 0, number = 0, rightMark = 0;
    switch (in.Alignment) {
    case THorz::Left:
        leftMark = in.LeftMargin;
        field = in.LeftMargin + Lw;
        number = in.LeftMargin + Lw + A - B;
        rightMark = in.LeftMargin + Lw + A;
        break;
    case THorz::Right: {
        // X is where the field ends and the right mark begins. A client width of 117, margin 2,
        // marks of 10, field 60 and number 20 give X = 104, field at 44 and number at 84.
        const int X = in.ClientWidth - Rw - in.RightMargin - 1;
        leftMark = X - A - Lw;
        field = X - A;
        number = X - B;
        rightMark = X;
        break;
    }
    case THorz::Center: {
        // C is the middle of the space between the margins. With those same sizes and a left
        // margin of 2, C = 58 and half = 40, so the left mark is at 18, the field at 28, the
        // number at 68 and the right mark at 88.
        const int C = (in.ClientWidth - in.LeftMargin - in.RightMargin) / 2 + in.LeftMargin;
        const int half = (A + Lw + Rw) / 2;
        leftMark = C - half;
        field = leftMark + Lw;
        number = C + A - half - B + Lw;
        rightMark = C + half - Rw;
        break;
    }
    }
    int top = 0;
    switch (in.VertAlignment) {
    case TVert::Top: top = in.TopMargin; break;
    case TVert::Bottom: top = in.ClientHeight - in.LineHeight - in.BottomMargin; break;
    case TVert::Center:
        top = (in.ClientHeight - in.LineHeight - in.TopMargin - in.BottomMargin) / 2 + in.TopMargin;
        break;
    }
    const int H = in.LineHeight;
    return TLayout{QRect(leftMark, top, Lw, H), QRect(field, top, A, H), QRect(number, top, B, H),
                   QRect(rightMark, top, Rw, H)};
}

}   // namespace SaNumEditFilter
