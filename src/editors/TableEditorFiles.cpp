/*
 * Moves an editor's table between memory and a file, with the questions and messages going through
 * the dialogs object. The header line exists only on disk: it is taken off after reading and put
 * back in front when writing. The caller's table and file name change only once the read or write
 * has succeeded, so a cancelled or failed step leaves the editor as it was.
 */
#include "TableEditorFiles.h"

#include "EditorDialogs.h"
#include "EditorTables.h"
#include "MessageBoxes.h"
#include "ResourceStr.h"
#include "TextFile.h"

#include <QListWidget>
#include <QSignalBlocker>

bool OpenTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, QStringList& table,
                   QString& fileName)
{
    const QString file = dialogs.OpenFileName(parent, fileName, kind.Filter);
    if (file.isEmpty())
        return false;
    // Read into a local list first, so that a failed read cannot spoil the caller's table.
    QStringList lines;
    if (!ReadTextLines(file, lines)) {
        dialogs.Inform(parent, kind.ReadError);
        return false;
    }
    table = lines;
    fileName = file;
    // A wrong header still counts as opened: the result is true and fileName names that file, with
    // an empty table.
    if (!EditorTables::TakeHeader(table, kind.Header)) {
        dialogs.Inform(parent, kind.WrongHeader);
        table.clear();
    }
    return true;
}

namespace {
bool WriteTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                    const QString& file)
{
    QString error;
    // The header goes into a temporary list, so two entries make three lines on disk and table
    // itself stays without it.
    if (!WriteTextLines(file, QStringList{QStringLiteral("TITLE=") + kind.Header} + table, &error)) {
        // The old file is whole and the changes are still unsaved.
        dialogs.Inform(parent, ResourceStr::EditorSaveFailed().arg(error));
        return false;
    }
    return true;
}
}   // namespace

bool SaveTableFile(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                   QString& fileName)
{
    if (fileName.isEmpty())
        return SaveTableFileAs(dialogs, parent, kind, table, fileName);
    // An empty table gives false without a message.
    return !table.isEmpty() && WriteTableFile(dialogs, parent, kind, table, fileName);
}

bool SaveTableFileAs(TEditorDialogs& dialogs, QWidget* parent, const TTableFileKind& kind, const QStringList& table,
                     QString& fileName)
{
    if (table.isEmpty())
        return false;
    const QString file = dialogs.SaveFileName(parent, fileName, kind.Filter, kind.Suffix);
    if (file.isEmpty() || !WriteTableFile(dialogs, parent, kind, table, file))
        return false;
    // Set after the write, so a failed save under a new name keeps the old name for the next one.
    fileName = file;
    return true;
}

int SelectedRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

void SortListAndTable(QListWidget* list, QStringList& table)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    EditorTables::SortNames(names);
    {
        // The list's signals are held back, so that no row handler runs while the names are sorted
        // and the table is not yet.
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(names);
    }
    EditorTables::SortEntries(table);
}

// modified is a reference because save() is expected to clear the caller's flag; a copy would
// still be true after a good save and keep the editor open.
bool AskToSaveChanges(TEditorDialogs& dialogs, QWidget* parent, const bool& modified, const QString& text,
                      const std::function<void()>& save)
{
    if (!modified)
        return true;
    switch (dialogs.AskSaveChanges(parent, text)) {
    case TSaveAnswer::Discard: return true;
    case TSaveAnswer::Save: save(); break;
    case TSaveAnswer::Cancel: break;
    }
    return !modified || MessageBoxes::Dismissing();
}
