#include "CommandTable.h"

#include "PartsCommaText.h"
#include "ResourceStr.h"
#include "TextFile.h"

#include <QDir>

namespace {

// The name part of a line, or nothing when it has no "=".
bool SplitLine(const QString& line, QStringView& name, QStringView& value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    name = QStringView(line).left(eq);
    value = QStringView(line).mid(eq + 1);
    return true;
}

void Report(const QString& text, TUserNotice& notice, const std::function<void(const QString&)>& log)
{
    notice.Inform(text);
    if (log)
        log(text);
}

}   // namespace

QString LookupCommandValue(const QStringList& table, const QString& name)
{
    QStringView n;
    QStringView v;
    for (const QString& line : table) {
        if (SplitLine(line, n, v) && n.compare(name, Qt::CaseInsensitive) == 0)
            return v.toString();
    }
    return {};
}

QStringList CommandTitles(const QStringList& table)
{
    QStringList out;
    out.reserve(table.size());
    for (const QString& line : table) {
        const qsizetype eq = line.indexOf(u'=');
        const QString title = eq < 0 ? QString() : line.left(eq);
        if (title.compare(QStringLiteral("TITLE"), Qt::CaseInsensitive) != 0)
            out << title;
    }
    return out;
}

TTableKind SendTableKind()
{
    return {QStringLiteral("Send Command List"), ResourceStr::SendTableReadError(), ResourceStr::NotSendTable()};
}

TTableKind ReceiveTableKind()
{
    return {QStringLiteral("Receive Command List"), ResourceStr::ReceiveTableReadError(),
            ResourceStr::NotReceiveTable()};
}

bool AcceptCommandTable(QStringList& table, QStringList lines, const TTableKind& kind, TUserNotice& notice,
                        const std::function<void(const QString&)>& log)
{
    // The header may stand on any line; only the first TITLE line counts and only it goes.
    QStringView n;
    QStringView v;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!SplitLine(lines[i], n, v) || n.compare(QLatin1String("TITLE"), Qt::CaseInsensitive) != 0)
            continue;
        if (v.compare(kind.HeaderValue, Qt::CaseInsensitive) != 0)
            break;
        lines.removeAt(i);
        table = std::move(lines);
        return true;
    }
    table.clear();
    Report(kind.WrongKindText, notice, log);
    return false;
}

namespace {
// A send entry's value has a command, a parameter and a separator; a
// receive entry's rules close every bracket they open.
bool LooksWholeEntry(const QString& line, const TTableKind& kind)
{
    QStringView name;
    QStringView value;
    if (!SplitLine(line, name, value))
        return false;
    if (kind.HeaderValue == SendTableKind().HeaderValue)
        return value.count(u',') >= 2;
    return value.count(u'[') == value.count(u']');
}
}   // namespace

bool LoadCommandTable(QStringList& table, const QString& fileName, const TTableKind& kind, TUserNotice& notice,
                      const std::function<void(const QString&)>& log)
{
    QByteArray bytes;
    QString error;
    if (!ReadFileBytes(fileName, bytes, &error)) {
        // error names the file and what is wrong with it.
        Report(kind.ReadErrorText + QStringLiteral(": ") + error, notice, log);
        return false;
    }
    QStringList lines = SplitTextLines(DecodeText(bytes));
    const QString shown = QDir::toNativeSeparators(fileName);
    QStringList problems;
    // A NUL ends the text.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype nul = lines[i].indexOf(QChar(0));
        if (nul >= 0) {
            lines[i].truncate(nul);
            lines.resize(i + 1);
            problems << ResourceStr::FileLineProblem().arg(shown).arg(i + 1).arg(ResourceStr::TableNulEndsText());
            break;
        }
    }
    // Written whole, a table ends in a line end: a last line without one
    // that is no whole entry was cut.
    const bool unended = EndsInsideALine(bytes) && problems.isEmpty();
    if (unended && !lines.isEmpty() && !LooksWholeEntry(lines.back(), kind))
        problems << ResourceStr::FileLineProblem().arg(shown).arg(lines.size()).arg(ResourceStr::TableLineMayBeCut());
    // No entry comes near this long; such a line is damage and is left out.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].size() > MaxTableLineLength) {
            problems.insert(0, ResourceStr::FileLineProblem().arg(shown).arg(i + 1).arg(
                                   ResourceStr::TableLineTooLong().arg(lines[i].size())));
            lines.removeAt(i);
        }
    }
    TTableKind named = kind;
    named.WrongKindText += u'\n' + shown;
    if (!AcceptCommandTable(table, std::move(lines), named, notice, log))
        return false;
    if (!problems.isEmpty()) {
        // An editor's save then keeps the user's file first.
        const QString backup = MarkDamagedFile(fileName);
        Report(ResourceStr::TableFileNotFullyUsed().arg(shown, problems.join(u'\n'), backup), notice, log);
    }
    return true;
}

void TReceiveRules::Rebuild(const QStringList& table)
{
    m_source = table;
    m_built = true;
    m_entries.clear();
    m_byHead.clear();
    m_entries.reserve(table.size());
    QStringView n;
    QStringView v;
    for (const QString& line : table) {
        if (!SplitLine(line, n, v))
            continue;
        const QString key = n.toString().toUpper();
        if (m_byHead.contains(key))
            continue;
        TEntry e;
        e.Rules = SplitPartsCommaText(v.toString());
        e.RuleText = BuildPartsCommaText(e.Rules);
        for (const QString& r : e.Rules)
            e.Parsed.push_back(CommandText::ParseReplyRule(r));
        m_byHead.insert(key, static_cast<int>(m_entries.size()));
        m_entries.push_back(std::move(e));
    }
}

const TReceiveRules::TEntry& TReceiveRules::Find(const QStringList& table, const QString& head)
{
    // A shared copy means the table is still the one the rules were made from.
    if (!m_built || !m_source.isSharedWith(table))
        Rebuild(table);
    const auto it = m_byHead.constFind(head.toUpper());
    return it == m_byHead.constEnd() ? m_none : m_entries[static_cast<size_t>(*it)];
}
