#include "LogView.h"

#include "LogModel.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionSlider>

#include <array>
#include <cmath>

namespace {

// Plain text on one line: no eliding, no icons, no wrapping. At a busy poll
// every row in view is new at each frame, so what a row draws is shaped once
// and kept: its text (the same few commands and replies come again and
// again), the stamp's second (shared by a second's lines) and its
// milliseconds (a thousand of them). The time is read from the model as a
// number, so no line's stamp is written just to be drawn.
class TLogRowDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Follow(option.font);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        QPointF at(option.rect.left() + kMargin, option.rect.top() + 1);
        for (const QStaticText* part : Parts(index)) {
            if (!part)
                continue;
            painter->drawStaticText(at, *part);
            at.rx() += part->size().width();
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Follow(option.font);
        qreal width = 0;
        for (const QStaticText* part : Parts(index))
            width += part ? part->size().width() : 0;
        return {int(std::ceil(width)) + 2 * kMargin, QFontMetrics(option.font).height() + 2};
    }

private:
    static constexpr int kMargin = 3;
    // Far more rows than a screen shows; past it a cache starts again.
    static constexpr qsizetype kKept = 1024;

    std::array<const QStaticText*, 3> Parts(const QModelIndex& index) const
    {
        std::array<const QStaticText*, 3> parts{};
        const QVariant time = index.data(TLogModel::TimeRole);
        if (time.isValid()) {
            const qint64 ms = time.toLongLong();
            parts[0] = &Shaped(m_seconds, ms / 1000, [ms] { return TLogModel::StampSecond(ms); });
            parts[1] = &Shaped(m_millis, ms % 1000, [ms] { return TLogModel::StampMillisecond(ms); });
        }
        const QString text = index.data(TLogModel::TextRole).toString();
        parts[2] = &Shaped(m_texts, text, [&text] { return text; });
        return parts;
    }

    template <class Key, class Make>
    const QStaticText& Shaped(QHash<Key, QStaticText>& cache, const Key& key, Make make) const
    {
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
        if (cache.size() >= kKept)
            cache.clear();
        QStaticText text(make());
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), m_font);
        return *cache.insert(key, text);
    }

    void Follow(const QFont& font) const
    {
        if (font == m_font)
            return;
        m_font = font;
        m_seconds.clear();
        m_millis.clear();
        m_texts.clear();
    }

    mutable QFont m_font;
    mutable QHash<qint64, QStaticText> m_seconds;
    mutable QHash<qint64, QStaticText> m_millis;
    mutable QHash<QString, QStaticText> m_texts;
};

// The log's length changes at every frame, which changes the bar's range;
// its handle, already as small as it gets on a long log, mostly stays where
// it was. The bar is painted again only when something on it moved.
class TLogScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderRangeChange && m_painted && Look() == m_shown)
            return;
        QScrollBar::sliderChange(change);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        m_shown = Look();
        m_painted = true;
    }

private:
    struct TLook {
        QRect Handle;
        bool AtMinimum;
        bool AtMaximum;
        bool operator==(const TLook&) const = default;
    };
    TLook Look() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum()};
    }

    TLook m_shown{};
    bool m_painted = false;
};

}   // namespace

TLogView::TLogView(QWidget* parent) : QListView(parent)
{
    setVerticalScrollBar(new TLogScrollBar(Qt::Vertical, this));
    setItemDelegate(new TLogRowDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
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
