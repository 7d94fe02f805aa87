#pragma once
// The one view of a monitor's lines (the monitor log window and the basic
// settings dialog's receive monitor): rows of one height, a single column,
// no editing. Nothing is laid out per row: a row's place follows from its
// number, so a frame's new lines cost no layout of the rows held. A row is
// copied from pictures of its parts, drawn once. At the top, new lines move
// the rows already drawn down and only the new ones are painted; while the
// user reads older lines further down, new lines at the top do not push them
// away and nothing in view is painted again.
#include <QAbstractItemView>

class TLogView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit TLogView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RowsRemoved();
    int RowHeight() const;
    int Rows() const;
    int TopRow() const;
    int RowsInView() const;

    int m_width = 0;   // the widest first row seen, for the bar across
    bool m_shifting = false;   // the bar moved with the rows: nothing in view moves
    bool m_removing = false;   // rows in view are going
};
