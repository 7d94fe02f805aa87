#pragma once
// A two-column grid of keys and values. Rows are added with Insert, with
// the down arrow on the last row and from the context menu, and deleted with
// Ctrl+Delete and from the context menu.
#include "EditorTables.h"

#include <QTableWidget>

class TValueListEditor : public QTableWidget {
    Q_OBJECT
public:
    explicit TValueListEditor(QWidget* parent = nullptr);

    EditorTables::TGridRows Rows() const;
    void SetRows(const EditorTables::TGridRows& rows);
    void Clear();

    // A new empty row after the current one (at the end when none is current).
    void InsertRow();
    void AppendRow();
    void DeleteCurrentRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
