/*
 * Cuts command texts, send-entry values and receive rules into their parts by plain character
 * scanning. The parsers share two building blocks: the strict integer reader and the part-number
 * reader, which looks at a fixed three characters after a bracket. Optional results tell "not this
 * form" apart from a form whose number could not be read, which comes out as 0. Nothing is kept
 * between calls.
 */
#include "CommandText.h"

#include <limits>

namespace CommandText {

namespace {
bool IsBlank(QChar c) { return c.unicode() <= 32; }
}

QString TrimBlanks(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

// Only spaces are skipped in front, and one stray character anywhere else makes the whole text no
// number: " +12" gives 12, while "12 " and "12]" give nothing.
std::optional<int> IntOf(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Stops long before the 64-bit sum could overflow. One past the int maximum is let through
        // because it is the magnitude of the int minimum: "-2147483648" is accepted, and the same
        // digits without the sign fail the range test below.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

int IntOrZero(const QString& text) { return IntOf(text).value_or(0); }

QString CopyChars(const QString& text, long long index, long long count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > text.size())
        return {};
    // Capping the count at the text's length keeps a huge count within the narrower type of the
    // cast.
    return text.mid(static_cast<qsizetype>(index - 1), static_cast<qsizetype>(std::min<long long>(count, text.size())));
}

int PartNumberAfterBracket(const QString& text)
{
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return 0;
    // Exactly three characters are taken, so the number has to fill them: "[012]" and "[ 12]" give
    // 12, but "[12]" yields "12]", which is not a number, and so 0.
    return IntOrZero(text.mid(open + 1, 3));
}

bool IsIfItem(const QString& item) { return item.contains(QStringLiteral("IF["), Qt::CaseInsensitive); }

std::optional<TIfItem> ParseIfItem(const QString& item)
{
    if (!IsIfItem(item))
        return std::nullopt;
    TIfItem out;
    out.Part = PartNumberAfterBracket(item);
    const qsizetype close = item.indexOf(u']');   // -1 when missing: the on-title starts at the item's start
    const qsizetype otherwise = item.indexOf(QStringLiteral("ELSE"), 0, Qt::CaseInsensitive);
    if (otherwise < 0) {
        out.OffTitle = TrimBlanks(item.mid(3));
        return out;
    }
    const qsizetype onStart = close + 1;
    // "IF[012]ON ELSE OFF" gives part 12 with the titles "ON" and "OFF". An ELSE directly after
    // the bracket leaves the on-title empty.
    if (otherwise > onStart)
        out.OnTitle = TrimBlanks(item.mid(onStart, otherwise - onStart));
    out.OffTitle = TrimBlanks(item.mid(otherwise + 4));
    return out;
}

std::optional<TPartAssignment> ParsePartAssignment(const QString& value)
{
    const qsizetype eq = value.indexOf(u'=');
    if (eq < 0 || !value.contains(u'['))
        return std::nullopt;
    return TPartAssignment{PartNumberAfterBracket(value), value.mid(eq + 1)};
}

std::optional<TPartReference> ParsePartReference(const QString& piece)
{
    const qsizetype open = piece.indexOf(u'[');
    if (open < 0)
        return std::nullopt;
    TPartReference ref;
    // "5[100]" asks for 5 digits; "[100]" has nothing before the bracket, reads as 0 and is raised
    // to 1.
    ref.Digits = std::clamp(IntOrZero(piece.left(open)), 1, MaxReferenceDigits);
    ref.Part = PartNumberAfterBracket(piece);
    return ref;
}

QString TerminatorCharacters(const QString& setting)
{
    if (setting.compare(QStringLiteral("CR+LF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\r\n");
    if (setting.compare(QStringLiteral("CR"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\r");
    if (setting.compare(QStringLiteral("LF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\n");
    if (setting.compare(QStringLiteral("ETX"), Qt::CaseInsensitive) == 0)
        return QString(QChar(3));
    return setting;
}

std::optional<int> SelectorIndex(const QString& field)
{
    // "C" gives 12. A small letter is no selector: it falls through to the integer reader and
    // gives nothing.
    if (field.size() == 1 && field[0] >= u'A' && field[0] <= u'Z')
        return field[0].unicode() - u'A' + 10;
    return IntOf(field);
}

// "5[100;101d]" becomes a field of width 5 with two targets, part 100 as a button's state and part
// 101 as a displayed value. A rule without "[" keeps only its text, integer and encoding.
TReplyRule ParseReplyRule(const QString& rule)
{
    TReplyRule out;
    out.Text = rule;
    out.AsInteger = IntOrZero(rule);
    const qsizetype open = rule.indexOf(u'[');
    out.Encoding = CivText::ParseEncoding(open < 0 ? QStringView(rule) : QStringView(rule).left(open));
    out.IsField = open >= 0;
    if (!out.IsField)
        return out;
    out.FieldWidth = IntOrZero(rule.left(open));

    // The last bracketed group holds the list; ";" separates its targets.
    QString list;
    bool inside = false;
    bool any = false;
    for (QChar c : rule) {
        if (c == u'[') {
            // Each "[" starts the list afresh, which is how the last group wins. A group that is
            // never closed runs to the end of the rule.
            list.clear();
            inside = true;
            any = true;
        } else if (c == u']') {
            inside = false;
        } else if (inside) {
            list += c;
        }
    }
    // Splitting an empty list would still give one empty piece, and with it a false target for
    // part 0.
    if (!any || list.isEmpty())
        return out;
    for (const QString& target : list.split(u';')) {
        TPartTarget s;
        s.Part = IntOrZero(target.left(3));
        s.Display = target.size() >= 4 && (target[3] == u'd' || target[3] == u'D');
        out.Targets.push_back(s);
    }
    return out;
}

}   // namespace CommandText
