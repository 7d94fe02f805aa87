/*
 * Shows key and value pairs in a table widget and converts them to and from TGridRows. The context
 * menu and the keys lead to the same insert and delete methods, so both ways behave alike. A new
 * row has no cell items until something is entered, which is why reading the grid has to allow for
 * missing ones.
 */
#include "ValueListEditor.h"

#include "ResourceStr.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>

TValueListEditor::TValueListEditor(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // With this policy the menu is built from the widget's own actions, in the order of the
    // addAction calls below.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* add = new QAction(ResourceStr::GridAddRow(), this);
    add->setObjectName(QStringLiteral("GridAddRowAction"));
    connect(add, &QAction::triggered, this, &TValueListEditor::InsertRow);
    auto* del = new QAction(ResourceStr::GridDeleteRow(), this);
    del->setObjectName(QStringLiteral("GridDeleteRowAction"));
    connect(del, &QAction::triggered, this, &TValueListEditor::DeleteCurrentRow);
    addAction(add);
    addAction(del);
}

EditorTables::TGridRows TValueListEditor::Rows() const
{
    EditorTables::TGridRows rows;
    for (int r = 0; r < rowCount(); ++r) {
        // item() is null for a cell that was never filled; it reads as an empty string, and blank
        // rows are kept in the result.
        const QTableWidgetItem* k = item(r, 0);
        const QTableWidgetItem* v = item(r, 1);
        rows.append({k ? k->text() : QString(), v ? v->text() : QString()});
    }
    return rows;
}

void TValueListEditor::SetRows(const EditorTables::TGridRows& rows)
{
    Clear();
    setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        setItem(r, 0, new QTableWidgetItem(rows[r].Key));
        setItem(r, 1, new QTableWidgetItem(rows[r].Value));
    }
}

void TValueListEditor::Clear()
{
    // clearContents leaves the rows in place, so they are removed separately; the two columns and
    // their headings stay.
    clearContents();
    setRowCount(0);
}

void TValueListEditor::InsertRow()
{
    // With three rows and row 1 current the new row is 2; with none current it is 3.
    const int at = currentRow() < 0 ? rowCount() : currentRow() + 1;
    insertRow(at);
    setCurrentCell(at, 0);
}

void TValueListEditor::AppendRow()
{
    insertRow(rowCount());
    // The cursor stays in its column, or goes to column 0 when no cell was current.
    setCurrentCell(rowCount() - 1, currentColumn() < 0 ? 0 : currentColumn());
}

void TValueListEditor::DeleteCurrentRow()
{
    const int r = currentRow();
    if (r >= 0)
        removeRow(r);
}

void TValueListEditor::keyPressEvent(QKeyEvent* event)
{
    // While a cell is being edited these keys keep their usual meaning, so Down in the last row
    // adds nothing.
    if (state() != QAbstractItemView::EditingState) {
        // Modifiers are compared exactly: Shift+Insert goes on to the base class.
        if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
            InsertRow();
            return;
        }
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
            DeleteCurrentRow();
            return;
        }
        if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
            (rowCount() == 0 || currentRow() == rowCount() - 1)) {
            AppendRow();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}
