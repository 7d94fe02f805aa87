/*
 * Joins fields into one comma line, quoting only those that need it, and splits such a line
 * through the shared comma splitter.
 */
#include "PartsCommaText.h"

#include "CommaText.h"

namespace {

bool NeedsQuotes(const QString& field)
{
    for (QChar c : field) {
        if (c.unicode() <= 32 || c == u'"' || c == u',')
            return true;
    }
    return false;
}

}   // namespace

QStringList SplitPartsCommaText(const QString& line) { return SplitCommaFields(line, TCommaRules{32, true}); }

QString BuildPartsCommaText(const QStringList& fields)
{
    // A single empty field must still read back as one field.
    if (fields.size() == 1 && fields.front().isEmpty())
        return QStringLiteral("\"\"");

    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        const QString& field = fields[i];
        // An empty field between others needs no quotes: a, empty, b becomes a,,b.
        if (NeedsQuotes(field)) {
            line += u'"';
            // Inner quotes are doubled on a copy, so a"b is written as "a""b".
            line += QString(field).replace(u'"', QStringLiteral("\"\""));
            line += u'"';
        } else {
            line += field;
        }
    }
    return line;
}
