#pragma once
// The send-command and receive-command tables: string lists of name=value
// lines, looked up by name without regard to letter case, first match.
#include "CommandText.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// How a problem the user should see is reported: the information beep and a
// message box in the program, a recorder in tests.
class TUserNotice {
public:
    virtual ~TUserNotice() = default;
    virtual void Inform(const QString& text) = 0;
};

// The value of the first line whose name (the text before its first "=")
// equals name, letter case ignored; empty when none. Lines without "=" match
// nothing.
QString LookupCommandValue(const QStringList& table, const QString& name);

// Every line's name in order, without the header name "TITLE".
QStringList CommandTitles(const QStringList& table);

// What tells one kind of table file from the other.
struct TTableKind {
    QString HeaderValue;   // value of the TITLE line
    QString ReadErrorText;   // the file could not be read
    QString WrongKindText;   // not a table of this kind
};
TTableKind SendTableKind();
TTableKind ReceiveTableKind();

// No entry of a table comes near this long.
constexpr qsizetype MaxTableLineLength = 64 * 1024;

// Reads a table file into table. A file that cannot be read leaves table as
// it was; a file of the wrong kind (an empty one included) leaves it empty.
// Each problem is reported to notice (naming the file, and the line where
// there is one) and, through log when given, to the monitor: a NUL ends the
// text there, a line too long is left out, a last line without its line
// end may be cut. Such a file is copied to "<name>.bak" before it is first
// written over. Returns true when the file was read and is of the kind.
bool LoadCommandTable(QStringList& table, const QString& fileName, const TTableKind& kind, TUserNotice& notice,
                      const std::function<void(const QString&)>& log);

// Same as LoadCommandTable, for lines already read; false when they are not
// of the kind (then table is cleared).
bool AcceptCommandTable(QStringList& table, QStringList lines, const TTableKind& kind, TUserNotice& notice,
                        const std::function<void(const QString&)>& log);

// The receive table with every rule list parsed once. Rebuilt when the
// table it was made from is replaced (a load, an editor's copy).
class TReceiveRules {
public:
    struct TEntry {
        QStringList Rules;   // the rule list as comma text pieces
        QString RuleText;   // the same joined again, for the monitor
        std::vector<CommandText::TReplyRule> Parsed;
    };

    // The entry of head in table, or the empty entry.
    const TEntry& Find(const QStringList& table, const QString& head);
    void Rebuild(const QStringList& table);

private:
    QStringList m_source;
    bool m_built = false;
    std::vector<TEntry> m_entries;
    QHash<QString, int> m_byHead;   // upper-cased head -> first entry
    TEntry m_none;
};
