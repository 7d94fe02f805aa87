#include "LogModel.h"

TLogModel::TLogModel(QObject* parent) : QAbstractListModel(parent), m_now([] { return QDateTime::currentDateTime(); })
{
}

QString TLogModel::Stamp(const QDateTime& t) { return t.toString(QStringLiteral("MMdd HH:mm:ss>")); }

void TLogModel::AddLogLine(const QString& text)
{
    const int n = Count();
    if (n > MaxLines) {
        beginRemoveRows(QModelIndex(), KeptLines, n - 1);
        m_lines.resize(KeptLines);
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_lines.push_front(Stamp(m_now()) + text);
    endInsertRows();
}

void TLogModel::Clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QStringList TLogModel::Lines() const { return QStringList(m_lines.begin(), m_lines.end()); }

int TLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TLogModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count())
        return {};
    return m_lines[static_cast<size_t>(index.row())];
}
