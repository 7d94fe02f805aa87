#pragma once
// The one view of a monitor's lines (the monitor log window and the basic
// settings dialog's receive monitor): rows of one height, laid out from the
// first row alone, no editing. A row's text is shaped once and drawn from
// that as long as it stays in view, since new lines move every row down at
// each frame. While the user reads older lines further down, new lines at
// the top do not push them away.
#include <QListView>

class TLogView : public QListView {
    Q_OBJECT
public:
    explicit TLogView(QWidget* parent = nullptr);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};
