/*
 * Works on command tables held as plain name=value lines, with no state of its own. FindEntry
 * decides which line a name means, and the lookup, change, removal and header functions all build
 * on it, so they agree on letter case and duplicates. The send and receive functions turn an
 * entry's value into editor fields or rows and back, and check them for CI-V.
 */
#include "EditorTables.h"

#include "CivText.h"
#include "Myutyfunc.h"
#include "PartsCommaText.h"

#include <QCoreApplication>

#include <algorithm>

namespace EditorTables {

QString EntryName(const QString& line)
{
    const int eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

int FindEntry(const QStringList& table, const QString& name)
{
    for (int i = 0; i < table.size(); ++i) {
        const QString& line = table[i];
        const int eq = line.indexOf(u'=');
        // An "=" at position 0 makes an empty name, which an empty search name finds; a line
        // without "=" is passed over even then.
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool HasEntry(const QStringList& table, const QString& name) { return FindEntry(table, name) >= 0; }

QString EntryValue(const QStringList& table, const QString& name)
{
    const int i = FindEntry(table, name);
    // Cuts at the first "=" only, so "A=B=C" gives "B=C". A missing entry and an empty value look
    // the same here; HasEntry tells them apart.
    return i < 0 ? QString() : table[i].mid(table[i].indexOf(u'=') + 1);
}

void SetEntryValue(QStringList& table, const QString& name, const QString& value)
{
    const int i = FindEntry(table, name);
    const QString line = name + u'=' + value;
    if (i < 0)
        table.append(line);
    else
        table[i] = table[i].left(table[i].indexOf(u'=') + 1) + value;
}

bool RemoveEntry(QStringList& table, const QString& name)
{
    const int i = FindEntry(table, name);
    if (i < 0)
        return false;
    table.removeAt(i);
    return true;
}

QStringList ListedNames(const QStringList& table, const QString& hidden)
{
    QStringList names;
    for (const QString& line : table) {
        const QString name = EntryName(line);
        // A line without "=" is listed as an empty name, so apart from hidden lines the positions
        // still follow the table.
        if (name.compare(hidden, Qt::CaseInsensitive) != 0)
            names.append(name);
    }
    return names;
}

bool TakeHeader(QStringList& lines, const QString& header)
{
    const int i = FindEntry(lines, QStringLiteral("TITLE"));
    // Only the first TITLE line is looked at; a matching one further down does not count.
    if (i < 0 || EntryValue(lines, QStringLiteral("TITLE")).compare(header, Qt::CaseInsensitive) != 0)
        return false;
    lines.removeAt(i);
    return true;
}

std::optional<TSendFields> SplitSendValue(const QString& value)
{
    const QStringList f = SplitPartsCommaText(value);
    if (f.isEmpty())
        return std::nullopt;
    TSendFields out;
    out.Command = f.first();
    out.Terminator = f.last();
    // "A,B,C,D" gives command A, parameter "B,C" and terminator D. With two fields there is
    // nothing between them and the parameter stays empty.
    if (f.size() >= 3)
        out.Parameter = f.mid(1, f.size() - 2).join(u',');
    return out;
}

QString JoinSendValue(const TSendFields& fields)
{
    return fields.Command + u',' + fields.Parameter + u',' + fields.Terminator;
}

QString SendNowText(const TSendFields& fields, const std::function<QString(const QString&)>& substitute, bool civ)
{
    QString t = JoinSendValue(fields);
    // Without substitute there is nothing to make the CI-V bytes, so the result is empty.
    if (civ)
        return substitute ? substitute(t) : QString();
    if (t.contains(u'[') && substitute)
        t = substitute(t);
    // Removed after the substitution, so commas in the inserted values go too. Command "FA",
    // parameter "014" and terminator ";" join to "FA,014,;" and leave as "FA014;".
    t.remove(u',');
    return t;
}

QString CivSendProblem(const TSendFields& fields)
{
    const auto error = CivText::CheckSendText(JoinSendValue(fields));
    return error ? QCoreApplication::translate("EditorTables", "CI-V のコマンドとして読めません。%1")
                       .arg(CivText::ErrorText(*error))
                 : QString();
}

QString CivReceiveProblem(const QString& command, const TGridRows& rows)
{
    if (!CivText::IsReplyHead(command))
        return QCoreApplication::translate(
            "EditorTables", "CI-V の受信コマンドは $03 や $15$02 のように 1 バイトか 2 バイトで書きます");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Checks the rule in the form ValueOfRows stores, with ";" for ",", and skips blank rows
        // as it does. The first bad row is reported, counted from 1.
        const QString rule = rows[i].Key + QString(rows[i].Value).replace(u',', u';');
        if (rule.isEmpty() || CivText::IsReplyRule(rule))
            continue;
        return QCoreApplication::translate("EditorTables", "%1 行目の「%2」は CI-V の規則として読めません "
                                                           "(例: bcd5le[100d]、bcd1be[230;231]、2)")
            .arg(i + 1)
            .arg(rule);
    }
    return {};
}

TGridRows RowsOfValue(const QString& value)
{
    TGridRows rows;
    for (const QString& field : SplitPartsCommaText(value)) {
        const int b = field.indexOf(u'[');
        // The bracket stays with the value, so "3[a;b],2" gives the rows "3" with "[a;b]" and "2"
        // with nothing, and ValueOfRows needs only to join key and value.
        if (b < 0)
            rows.append({field, QString()});
        else
            rows.append({field.left(b), field.mid(b)});
    }
    return rows;
}

QString ValueOfRows(const TGridRows& rows)
{
    QStringList fields;
    for (const TGridRow& row : rows) {
        if (row.Key.isEmpty() && row.Value.isEmpty())
            continue;
        QString v = row.Value;
        v.replace(u',', u';');
        fields.append(row.Key + v);
    }
    return fields.join(u',');
}

bool CommandLengthMatches(const QString& lengthText, const QString& command)
{
    int n = 0;
    // Text that is no integer counts as 0 and so matches only an empty command.
    if (!ParseInteger(lengthText.trimmed(), n))
        n = 0;
    return n == command.size();
}

bool NameLess(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// Stability matters for duplicates: FindEntry takes the first line of a name, and an unstable sort
// could change which one that is.
void SortNames(QStringList& names) { std::stable_sort(names.begin(), names.end(), NameLess); }

void SortEntries(QStringList& table)
{
    std::stable_sort(table.begin(), table.end(),
                     [](const QString& a, const QString& b) { return NameLess(EntryName(a), EntryName(b)); });
}

namespace {
QString FilePart(const QString& path)
{
    // lastIndexOf gives -1 for a missing separator, so a bare name is cut at 0 and returned whole.
    // With both kinds present the later one counts: "a\b/c.txt" gives "c.txt".
    const int cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}
}   // namespace

bool SameFileName(const QString& a, const QString& b)
{
    return FilePart(a).compare(FilePart(b), Qt::CaseInsensitive) == 0;
}

int IntegerOr(const QString& text, int def)
{
    int v = def;
    // Returns def itself on failure, whatever the parse left in v.
    return ParseInteger(text.trimmed(), v) ? v : def;
}

void AppendSelected(QStringList& list, const QStringList& source, int selected)
{
    // The range check covers -1, which Qt's lists use for no selection. An entry already in the
    // list is added again.
    if (selected >= 0 && selected < source.size())
        list.append(source[selected]);
}

void RemoveSelected(QStringList& list, int selected)
{
    if (selected >= 0 && selected < list.size())
        list.removeAt(selected);
}

}   // namespace EditorTables
