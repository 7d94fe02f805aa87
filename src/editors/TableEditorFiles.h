#pragma once
// The steps the send and the receive editor share on their table files and
// their list of names; what differs between the two tables is data.
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;
class TEditorDialogs;

struct TTableFileKind {
    QString Header;   // the value of the first line's TITLE=
    QString Filter;   // "name|pattern|..."
    QString Suffix;   // added to a saved name without one
    QString ReadError;   // shown when the file cannot be read
    QString WrongHeader;   // shown when its first line is not the header
};

// Asks for a file and reads it into table (first line taken off) and
// fileName; a file of another kind leaves an empty table. False when the
// user cancelled or the file could not be read: then both are unchanged.
bool OpenTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, QStringList& table,
                   QString& fileName);

// Asks for a name and writes the header line and the table; true when it was
// written, and fileName is then the new name. An empty table is not saved.
bool SaveTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                   QString& fileName);

// Sorts the names in the list box and the table's entries in the same order.
void SortListAndTable(QListWidget* list, QStringList& table);
