#pragma once
// The monitor's lines, newest first, in a bounded buffer. A list view shows
// them without one widget item per line, so the log keeps up with a full
// serial line.
#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>

#include <deque>
#include <functional>

class TLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Past MaxLines the oldest lines go, down to KeptLines, so that a burst
    // of further lines costs no trimming.
    static constexpr int MaxLines = 3000;
    static constexpr int KeptLines = 2900;

    explicit TLogModel(QObject* parent = nullptr);

    // The local time a line is stamped with; tests set a fixed one.
    void SetNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    static QString Stamp(const QDateTime& t);   // "mmdd hh:MM:ss>"

    void AddLogLine(const QString& text);
    void Clear();
    QStringList Lines() const;   // newest first
    int Count() const { return static_cast<int>(m_lines.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::deque<QString> m_lines;
    std::function<QDateTime()> m_now;
};
