#pragma once
// A bounded list of monitor lines, newest first, as a list model. Lines are
// taken at any rate but reach the views at most once per frame, in one
// insertion, so a burst costs one layout and one repaint per frame however
// many lines it brings. A line keeps its time and text apart; the stamp is
// only written when a view shows the row or the log is saved.
#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// The log's frame: at most this often a view hears of new lines (about 30 per second).
constexpr int kLogFrameMs = 33;

class TLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Past MaxLines the oldest lines go, down to KeptLines, so that a burst
    // of further lines costs no trimming.
    static constexpr int MaxLines = 3000;
    static constexpr int KeptLines = 2900;
    // A row's parts for a view that draws them itself: the time in
    // milliseconds since the epoch (stamped lines only) and the text with
    // its prefix. The display role is the whole line as Lines() has it.
    enum TRole { TimeRole = Qt::UserRole, TextRole };

    // prefix goes before every line's text (the receive monitor's ">");
    // stamped lines start with their local time.
    explicit TLogModel(QObject* parent = nullptr, bool stamped = true, const QString& prefix = QString());

    // The clock, in milliseconds since the epoch; tests set a fixed one.
    void SetNow(std::function<qint64()> now) { m_now = std::move(now); }
    // "MMdd HH:mm:ss.zzz>" in local time; the part up to the second and the rest.
    static QString Stamp(qint64 msecsSinceEpoch);
    static QString StampSecond(qint64 msecsSinceEpoch);   // "MMdd HH:mm:ss."
    static QString StampMillisecond(qint64 msecsSinceEpoch);   // "zzz>"
    static QString Stamp(const QDateTime& t) { return Stamp(t.toMSecsSinceEpoch()); }

    void AddLogLine(const QString& text);
    void Clear();
    // Hands the lines taken since the last frame to the views now.
    void Flush();

    // Every line held, the ones not yet shown included, newest first, as
    // a view shows them and the saved log holds them.
    QStringList Lines() const;
    int Count() const { return m_count; }
    // Lines taken but not yet handed to the views.
    int PendingCount() const { return static_cast<int>(m_pending.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct TLine {
        qint64 At;
        QString Text;   // the prefix included
        mutable QString Shown;   // written the first time a view or a save asks
    };
    const QString& Format(const TLine& line) const;

    std::deque<TLine> m_rows;   // as the views know them, newest first
    std::deque<TLine> m_pending;   // not yet shown, oldest first
    int m_count = 0;   // lines held after the trimming rule: rows kept + pending kept
    bool m_stamped;
    QString m_prefix;
    std::function<qint64()> m_now;
    QTimer m_frame;
};
