#pragma once
// The steps the send and the receive editor share on their table files and
// their list of names; what differs between the two tables is data.
#include <QString>
#include <QStringList>

#include <functional>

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

// Writes the header line and the table to fileName, asking for a name only
// when there is none; true when it was written. An empty table is not saved.
bool SaveTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                   QString& fileName);
// The same under a name the user chooses; fileName is then the new name.
bool SaveTableFileAs(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                     QString& fileName);

// The row the user selected, or -1. A list's current row alone is no choice:
// the list makes its first row current when it takes the focus.
int SelectedRow(const QListWidget* list);

// Sorts the names in the list box and the table's entries in the same order.
void SortListAndTable(QListWidget* list, QStringList& table);

// The question when an editor with unsaved changes closes. True when it may
// close: nothing to save, the changes saved or given up, or the program must
// end. False when the user cancelled or the save did not happen (modified
// is read again after save).
bool AskToSaveChanges(TEditorDialogs& dialogs, QWidget* parent, const bool& modified, const QString& text,
                      const std::function<void()>& save);
