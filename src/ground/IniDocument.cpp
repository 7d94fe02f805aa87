/*
 * Reads and edits settings as a list of text lines, finding sections and keys by scanning the
 * lines afresh on each call, so no index can go stale after an insert or a removal. Lookups go
 * from the section's line range to the key's line within it, and single-line helpers decide what
 * counts as a header or an entry. Edits change only memory; the file changes when the document is
 * saved.
 */
#include "IniDocument.h"

#include "Myutyfunc.h"
#include "TextFile.h"

#include <QFile>

#include <QSet>

#include <cerrno>
#include <unistd.h>

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Cut(const QString& value)
{
    // Applied when values are read; SetValue stores a longer text whole.
    return value.size() > TIniDocument::MaxValueLength ? value.left(TIniDocument::MaxValueLength) : value;
}

}   // namespace

bool IniLineIsSection(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    if (name) {
        // A missing ']' is tolerated: "[Main" and "[Main] x" both give "Main".
        const qsizetype close = t.indexOf(u']');
        *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    }
    return true;
}

bool IniLineIsEntry(const QString& line, QString* key, QString* rawValue)
{
    // The outputs are set only when the result is true. The first '=' splits the line, so "a=b=c"
    // gives key "a" and raw value "b=c", while "=x" has no key and is no entry.
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    const QString k = line.left(eq).trimmed();
    if (k.isEmpty())
        return false;
    if (key)
        *key = k;
    if (rawValue)
        *rawValue = line.mid(eq + 1);
    return true;
}

QString IniCleanValue(const QString& rawValue)
{
    QString v = rawValue.trimmed();
    // Needs two characters, so a lone quote is not taken for a pair. Blanks inside the quotes
    // survive, as the text is not trimmed again.
    if (v.size() >= 2) {
        const QChar first = v.front();
        if ((first == u'"' || first == u'\'') && v.back() == first)
            v = v.mid(1, v.size() - 2);
    }
    return Cut(v);
}

bool TIniDocument::Load(const QString& path, QString* error)
{
    m_lines.clear();
    // Missing means no entry at all, or a link to a file not made yet; a
    // link loop or a folder in the way is an error.
    const QByteArray native = QFile::encodeName(path);
    // access() follows links, so a dangling link also gives ENOENT and counts as missing. Other
    // failures go on to the read, which reports them.
    if (::access(native.constData(), F_OK) != 0 && errno == ENOENT)
        return true;
    return ReadTextLines(path, m_lines, error);
}

bool TIniDocument::Save(const QString& path, QString* error) const { return WriteTextLines(path, m_lines, error); }

TIniDocument::TRange TIniDocument::FindSection(const QString& section) const
{
    TRange range;
    const qsizetype n = m_lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        QString name;
        if (!IniLineIsSection(m_lines.at(i), &name))
            continue;
        // The next header of whatever name ends the section, even a second one of the same name.
        // For "[A]", "x=1", "[B]" the range of A is header 0, end 2.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (SameName(name, section))
            range.header = i;
    }
    // No header followed, so the section runs to the end of the document.
    if (range.header >= 0)
        range.end = n;
    return range;
}

qsizetype TIniDocument::FindKey(const TRange& range, const QString& key) const
{
    if (range.header < 0)
        return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        QString k;
        if (IniLineIsEntry(m_lines.at(i), &k) && SameName(k, key))
            return i;
    }
    return -1;
}

bool TIniDocument::HasSection(const QString& section) const { return FindSection(section).header >= 0; }

std::optional<QString> TIniDocument::Value(const QString& section, const QString& key) const
{
    const qsizetype line = FindKey(FindSection(section), key);
    if (line < 0)
        return std::nullopt;
    QString raw;
    IniLineIsEntry(m_lines.at(line), nullptr, &raw);
    return IniCleanValue(raw);
}

void TIniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    QString safe = value;
    // The pair goes first so that a CRLF becomes one blank, not two.
    safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    safe.replace(u'\r', u' ');
    safe.replace(u'\n', u' ');
    const QString line = key + u'=' + safe;

    const TRange range = FindSection(section);
    if (range.header < 0) {
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
        return;
    }
    const qsizetype existing = FindKey(range, key);
    if (existing >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and old quotes go.
        m_lines[existing] = line;
        return;
    }
    qsizetype insertAt = range.header + 1;
    for (qsizetype i = range.end - 1; i > range.header; --i) {
        if (!m_lines.at(i).trimmed().isEmpty()) {
            insertAt = i + 1;
            break;
        }
    }
    m_lines.insert(insertAt, line);
}

bool TIniDocument::DeleteKey(const QString& section, const QString& key)
{
    TRange range = FindSection(section);
    bool removed = false;
    for (qsizetype line = FindKey(range, key); line >= 0; line = FindKey(range, key)) {
        m_lines.removeAt(line);
        // The section is now one line shorter; without this the search would run into the next
        // section and delete its keys too.
        --range.end;
        removed = true;
    }
    return removed;
}

QStringList TIniDocument::SectionEntries(const QString& section) const
{
    QStringList entries;
    const TRange range = FindSection(section);
    if (range.header < 0)
        return entries;
    QSet<QString> seen;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        QString key, raw;
        if (!IniLineIsEntry(m_lines.at(i), &key, &raw))
            continue;
        // The first entry of a key wins regardless of case, as in FindKey, so lists and single
        // values agree on duplicates.
        const QString folded = key.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        entries.append(key + u'=' + Cut(raw.trimmed()));
    }
    return entries;
}

int TIniDocument::WriteList(const QString& section, const QString& prefix, const QStringList& list)
{
    // Every key of the section counts, not only the numbered ones: with no
    // gaps in the old numbering that reaches every old entry.
    const qsizetype count = SectionEntries(section).size();
    // Deleting before writing lets a list shrink: going from five entries to two leaves no 2, 3 or
    // 4 behind. With three numbered entries and one other key the count is 4, and the try at
    // number 3 just finds nothing.
    for (qsizetype i = 0; i < count; ++i)
        DeleteKey(section, prefix + QString::number(i));
    for (qsizetype i = 0; i < list.size(); ++i)
        SetValue(section, prefix + QString::number(i), list.at(i));
    return int(list.size());
}

QStringList TIniDocument::ReadList(const QString& section, const QString& prefix) const
{
    QStringList list;
    for (const QString& entry : SectionEntries(section)) {
        // A key holds no '=', so the first one ends it and a value with '=' stays whole.
        const qsizetype eq = entry.indexOf(u'=');
        const QString key = entry.left(eq);
        if (!key.contains(prefix, Qt::CaseInsensitive))
            continue;
        // Only the presence of a number matters; the list follows file order, not the numbers.
        if (LooksNumeric(key.mid(prefix.size())))
            list.append(entry.mid(eq + 1));
    }
    return list;
}

void TIniDocument::SetIntValue(const QString& section, const QString& key, int value, int def)
{
    int parsed = 0;
    // With "Period=fast" and default 200, writing 200 leaves the line alone and writing 250
    // replaces it. A missing key is written even at its default.
    if (const std::optional<QString> old = Value(section, key); old && !ParseInteger(*old, parsed) && value == def)
        return;
    SetValue(section, key, QString::number(value));
}
