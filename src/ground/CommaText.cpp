/*
 * Scans the text once from left to right. Each round reads one field, quoted or plain, then passes
 * skipped characters and at most one comma. The comma is optional, so a closing quote or a skipped
 * character also separates fields: with LastSkipped 32, "a b" gives two.
 */
#include "CommaText.h"

namespace {

bool IsSkipped(QChar c, const TCommaRules& rules)
{
    const char16_t u = c.unicode();
    return u >= 1 && u <= rules.LastSkipped;
}

}   // namespace

QStringList SplitCommaFields(const QString& input, const TCommaRules& rules)
{
    // Text after a NUL was never seen by the line-based readers this mirrors.
    const qsizetype nul = input.indexOf(QChar(u'\0'));
    const QStringView text = nul < 0 ? QStringView(input) : QStringView(input).left(nul);
    const qsizetype end = text.size();

    QStringList fields;
    qsizetype pos = 0;
    auto skip = [&] {
        while (pos < end && IsSkipped(text[pos], rules))
            ++pos;
    };

    skip();
    while (pos < end) {
        QString field;
        if (text[pos] == u'"') {
            ++pos;
            while (pos < end) {
                if (text[pos] == u'"') {
                    // A doubled quote adds one quote and the field goes on.
                    if (pos + 1 < end && text[pos + 1] == u'"') {
                        field += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += text[pos++];
            }
        } else {
            const qsizetype start = pos;
            // A comma right here gives an empty field, so ",a" yields an empty one and "a". A NUL
            // would stop this loop without being passed, so the cut above also keeps the scan
            // moving.
            while (pos < end && text[pos] != u',' && text[pos].unicode() > rules.LastSkipped)
                ++pos;
            field = text.mid(start, pos - start).toString();
        }
        fields.append(field);
        skip();
        if (pos < end && text[pos] == u',') {
            // With the rule set "a," gives "a" and an empty field; a blank after the comma
            // prevents that.
            if (pos == end - 1 && rules.TrailingCommaAddsField)
                fields.append(QString());
            ++pos;
            skip();
        }
    }
    return fields;
}
