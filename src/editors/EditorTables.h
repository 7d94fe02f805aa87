#pragma once
// The table rules the command editors share: entries of name=value lines,
// the fields of a send entry, the rows of a receive entry, sorting and the
// small list moves. QtCore only, so every rule is tested without widgets.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace EditorTables {

// The text before the first "="; empty for a line without "=".
QString EntryName(const QString& line);

// Index of the first line whose name equals name, letter case ignored;
// -1 when none. A line without "=" is found by no name.
int FindEntry(const QStringList& table, const QString& name);
bool HasEntry(const QStringList& table, const QString& name);
// The value of the first line named name; empty when none.
QString EntryValue(const QStringList& table, const QString& name);
// Replaces the value of the first line named name, or appends name=value.
void SetEntryValue(QStringList& table, const QString& name, const QString& value);
// Removes the first line named name; false when there is none.
bool RemoveEntry(QStringList& table, const QString& name);

// The names of the lines in order, without those named hidden (case ignored).
QStringList ListedNames(const QStringList& table, const QString& hidden);

// A table file read as lines: the header line (name "TITLE" with value
// header, case ignored everywhere) is removed and true returned; false when
// there is none, and lines are then left as they came.
bool TakeHeader(QStringList& lines, const QString& header);

// The three boxes of a send entry.
struct TSendFields {
    QString Command;
    QString Parameter;
    QString Terminator;
    bool operator==(const TSendFields&) const = default;
};
// The value split as the parts files split a line: the first field is the
// command, the last the terminator (so a single field is both), those between
// are the parameter joined again by ",". Nothing when the value has no field.
std::optional<TSendFields> SplitSendValue(const QString& value);
// command "," parameter "," terminator, nothing quoted.
QString JoinSendValue(const TSendFields& fields);
// What "send now" puts on the wire: the joined value, part values put in
// when it holds "[" (through substitute), then every "," removed. A CI-V
// panel's value always goes through substitute, which makes its bytes, and
// keeps every byte (a comma byte too).
QString SendNowText(const TSendFields& fields, const std::function<QString(const QString&)>& substitute,
                    bool civ = false);

// One row of the receive editor's grid: the digit count and the parts.
struct TGridRow {
    QString Key;
    QString Value;
    bool operator==(const TGridRow&) const = default;
};
using TGridRows = QVector<TGridRow>;
// Each field of the value is a row: the text before its first "[" is the
// key, the rest (from "[" on) the value; a field without "[" has no value.
TGridRows RowsOfValue(const QString& value);
// Rows run together as key + value, each "," of a value stored as ";" so it
// cannot split the field, joined by ",". A row with neither key nor value is
// left out (a row added and never filled).
QString ValueOfRows(const TGridRows& rows);

// A CI-V panel's entries: why the fields of a send entry or a receive
// entry's command and rows do not read (for the user); empty when they do.
QString CivSendProblem(const TSendFields& fields);
QString CivReceiveProblem(const QString& command, const TGridRows& rows);

// The receive editor refuses a command whose length differs from the
// command length box read as an integer (0 when it is not one).
bool CommandLengthMatches(const QString& lengthText, const QString& command);

// The one order of the editors' lists and tables: names compared without
// regard to letter case, plain character order; equal names keep their order.
bool NameLess(const QString& a, const QString& b);
void SortNames(QStringList& names);
// Sorted by the names of the lines with the same comparison, so a table and
// the list of its names come out in the same order.
void SortEntries(QStringList& table);

// Whether two paths name the same file, folders not compared, letter case
// ignored; "\" counts as a folder separator.
bool SameFileName(const QString& a, const QString& b);

// A number box read as the settings read integers (decimal, or hex after
// "0x" or "$"), blanks around ignored; def when it is not an integer.
int IntegerOr(const QString& text, int def);

// The periodic list's two moves. Nothing happens for an index outside.
void AppendSelected(QStringList& list, const QStringList& source, int selected);
void RemoveSelected(QStringList& list, int selected);

}   // namespace EditorTables
