#include "LogView.h"

#include <QScrollBar>

TLogView::TLogView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TLogView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    QListView::rowsInserted(parent, start, end);
    // At the top the newest lines show; further down the same lines stay in view.
    if (value > 0 && start == 0) {
        bar->setMaximum(bar->maximum() + (end - start + 1));
        bar->setValue(value + (end - start + 1));
    }
}
