/*
 * Buffers incoming lines in m_pending and moves them to m_rows, the only lines the views know,
 * when the frame timer fires. m_count is settled as each line arrives and can be less than both
 * queues hold together, so Flush and Lines count the pending lines first and fill up with the
 * newest rows.
 */
#include "LogModel.h"

TLogModel::TLogModel(QObject* parent, bool stamped, const QString& prefix)
    : QAbstractListModel(parent), m_stamped(stamped), m_prefix(prefix),
      m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_frame.setSingleShot(true);
    m_frame.setInterval(kLogFrameMs);
    connect(&m_frame, &QTimer::timeout, this, &TLogModel::Flush);
}

QString TLogModel::Stamp(qint64 msecsSinceEpoch)
{
    return StampSecond(msecsSinceEpoch) + StampMillisecond(msecsSinceEpoch);
}

QString TLogModel::StampSecond(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("MMdd HH:mm:ss."));
}

QString TLogModel::StampMillisecond(qint64 msecsSinceEpoch)
{
    // The second modulo keeps times before 1970 within 0 to 999: -1 gives 999, not -1.
    const auto ms = static_cast<int>(((msecsSinceEpoch % 1000) + 1000) % 1000);
    return QStringLiteral("%1>").arg(ms, 3, 10, QLatin1Char('0'));
}

void TLogModel::AddLogLine(const QString& text)
{
    // The count follows the trimming rule line by line, so a frame's batch
    // leaves exactly the lines that adding them one at a time would.
    if (m_count > MaxLines)
        m_count = KeptLines;
    ++m_count;
    m_pending.push_back({m_stamped ? m_now() : 0, m_prefix.isEmpty() ? text : m_prefix + text, {}});
    // A burst longer than the log: its oldest lines would be trimmed anyway.
    while (m_pending.size() > static_cast<size_t>(m_count))
        m_pending.pop_front();
    // A running frame is left alone; restarting it for each line would let a steady stream put off
    // the flush.
    if (!m_frame.isActive())
        m_frame.start();
}

void TLogModel::Flush()
{
    m_frame.stop();
    if (m_pending.empty())
        return;
    const int pending = PendingCount();
    const int kept = m_count - pending;   // of the rows the views know
    const int rows = static_cast<int>(m_rows.size());
    // With 3001 rows shown and 5 lines pending, m_count is 2905 and kept is 2900, so rows 2900 to
    // 3000 go. This comes before the insertion because kept refers to the old row numbers.
    if (kept < rows) {
        beginRemoveRows(QModelIndex(), kept, rows - 1);
        m_rows.resize(static_cast<size_t>(kept));
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, pending - 1);
    // Oldest first, each to the front, so the newest ends at row 0.
    for (TLine& line : m_pending)
        m_rows.push_front(std::move(line));
    m_pending.clear();
    endInsertRows();
}

void TLogModel::Clear()
{
    beginResetModel();
    m_frame.stop();
    m_rows.clear();
    m_pending.clear();
    m_count = 0;
    endResetModel();
}

const QString& TLogModel::Format(const TLine& line) const
{
    if (line.Shown.isNull())
        line.Shown = m_stamped ? Stamp(line.At) + line.Text : line.Text;
    return line.Shown;
}

QStringList TLogModel::Lines() const
{
    QStringList lines;
    lines.reserve(m_count);
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it)
        lines << Format(*it);
    // Rows from kept on may still be on view, but the next Flush removes them, so they are left
    // out.
    const size_t kept = static_cast<size_t>(m_count) - m_pending.size();
    for (size_t i = 0; i < kept; ++i)
        lines << Format(m_rows[i]);
    return lines;
}

int TLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TLine& line = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return Format(line);
    // An invalid time makes the row delegate draw no stamp.
    case TimeRole: return m_stamped ? QVariant(line.At) : QVariant();
    case TextRole: return line.Text;
    default: return {};
    }
}
