/*
 * Draws a log as single-line rows of equal height, so built that lines arriving at the top cost
 * little painting. Positions follow from the vertical bar's value, which is the number of the top
 * row, and the row height. Insertions move pixels already drawn where that is possible, and
 * m_shifting keeps bar changes made on the way from scrolling them a second time. A removal takes
 * two steps: rowsAboutToBeRemoved notes whether it touches the view, and RowsRemoved paints
 * accordingly. The delegate puts rows together from cached pictures, and the scroll bar ignores
 * range changes that leave its look as it was.
 */
#include "LogView.h"

#include "LogModel.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace {

// Plain text on one line: no eliding, no icons, no wrapping. At a busy poll
// every row in view is new at each frame, and drawing glyphs is most of what
// a shown monitor costs, so a row is put together from small pictures of its
// parts drawn once and kept, each copied in one go: its text (the same few
// commands and replies come again and again), the stamp's second (shared by
// a second's lines) and the characters of its milliseconds. The time is read
// from the model as a number, so no line's stamp is written just to be drawn.
// A selected row, in other colours, is drawn as text.
class TLogRowDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (option.state & QStyle::State_Selected) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
            painter->save();
            painter->setFont(option.font);
            painter->setPen(option.palette.color(group, QPalette::HighlightedText));
            const QFontMetrics metrics(option.font);
            // The text starts one pixel below the row's top, as in the cached pictures, so it does
            // not jump when the row is selected.
            painter->drawText(option.rect.left() + kMargin, option.rect.top() + 1 + metrics.ascent(),
                              index.data(Qt::DisplayRole).toString());
            painter->restore();
            return;
        }
        // Has to come before any piece is fetched, since it empties the caches when the look has
        // changed. The pieces cover only their own width; the rest of the row is the viewport's
        // background.
        Follow(option, group, painter->device()->devicePixelRatioF());
        const QPoint origin(option.rect.left() + kMargin, option.rect.top());
        qreal advance = 0;
        ForEachPiece(index, [&](const TPiece& piece) {
            // Only the drawing position is rounded, never the sum, so errors do not pile up: with
            // advances of 6.4 the third piece goes to 12.8, drawn at 13, where rounded widths
            // would give 12.
            painter->drawImage(origin + QPoint(qRound(advance), 0), piece.Image);
            advance += piece.Advance;
        });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        // There is no paint device here, so the last painted ratio is passed; another one would
        // empty the caches at each measuring.
        Follow(option, group, m_ratio);
        qreal width = 0;
        ForEachPiece(index, [&](const TPiece& piece) { width += piece.Advance; });
        // A text 100.2 wide gives 101 + 6 = 107 pixels.
        return {int(std::ceil(width)) + 2 * kMargin, RowHeight()};
    }

private:
    static constexpr int kMargin = 3;
    // Pictures of texts past this many bytes are dropped and drawn again as they come.
    static constexpr qsizetype kTextBytes = 1024 * 1024;
    // More seconds than a screen of rows spans at any rate.
    static constexpr qsizetype kSeconds = 8;

    // Advance is in logical pixels and says where the next piece starts; the image is a little
    // wider than that.
    struct TPiece {
        QImage Image;
        qreal Advance = 0;
    };

    // Has to agree with TLogView::RowHeight, which places the rows: otherwise pictures would
    // overlap or leave gaps.
    int RowHeight() const { return QFontMetrics(m_font).height() + 2; }

    // Hands over the pieces of a row from left to right. Each is a reference into a cache and
    // holds only until the next insertion or clearing, so use must be done with it when it
    // returns.
    template <class Use>
    void ForEachPiece(const QModelIndex& index, Use use) const
    {
        const QVariant time = index.data(TLogModel::TimeRole);
        // A row without a time consists of its text alone.
        if (time.isValid()) {
            const qint64 ms = time.toLongLong();
            // The key is the whole second: lines at 5200 and 5900 ms share key 5 and so one
            // picture.
            use(Piece(m_seconds, ms / 1000, kSeconds, [ms] { return TLogModel::StampSecond(ms); }));
            for (const QChar c : TLogModel::StampMillisecond(ms))
                use(Piece(m_chars, c, 64, [c] { return QString(c); }));
        }
        const QString text = index.data(TLogModel::TextRole).toString();
        // Checked before the next picture is made, so the total can pass the limit by that one
        // picture until the next row is handled.
        if (m_textBytes > kTextBytes) {
            m_texts.clear();
            m_textBytes = 0;
        }
        const TPiece& piece = Piece(m_texts, text, -1, [&text] { return text; });
        use(piece);
    }

    // Finds a picture or draws and keeps it. A full cache is emptied as a whole, so no order of
    // use has to be tracked: with kept at 8, the ninth second clears the other eight. A negative
    // kept sets no limit by number; ForEachPiece then limits the bytes.
    template <class Key, class Make>
    const TPiece& Piece(QHash<Key, TPiece>& cache, const Key& key, qsizetype kept, Make make) const
    {
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
        if (kept >= 0 && cache.size() >= kept)
            cache.clear();
        const QString text = make();
        TPiece piece;
        piece.Advance = QFontMetricsF(m_font).horizontalAdvance(text);
        // Opaque, so that drawing it is a copy; a pixel wider than its advance
        // for what antialiasing puts past it, covered by the next piece.
        const QSize size(int(std::ceil((piece.Advance + 1) * m_ratio)), int(std::ceil(RowHeight() * m_ratio)));
        piece.Image = QImage(size, QImage::Format_RGB32);
        // The size was worked out in device pixels, and this makes the image draw at its logical
        // size. At ratio 1.5 an advance of 10 gives 11 * 1.5 = 16.5, so 17 device pixels.
        piece.Image.setDevicePixelRatio(m_ratio);
        piece.Image.fill(m_base);
        {
            // The block ends the painter before the picture is copied into the cache.
            QPainter p(&piece.Image);
            p.setFont(m_font);
            p.setPen(m_text);
            p.drawText(QPointF(0, 1 + QFontMetricsF(m_font).ascent()), text);
        }
        // Only the text cache has QString keys, so the byte count covers it alone; the other two
        // are limited by number.
        if constexpr (std::is_same_v<Key, QString>)
            m_textBytes += piece.Image.sizeInBytes();
        return *cache.insert(key, piece);
    }

    // Every cached picture holds for one font, one pair of colours and one pixel ratio. When any
    // of them changes, all three caches go together, and the byte count with them.
    void Follow(const QStyleOptionViewItem& option, QPalette::ColorGroup group, qreal ratio) const
    {
        const QColor base = option.palette.color(group, QPalette::Base);
        const QColor text = option.palette.color(group, QPalette::Text);
        if (option.font == m_font && base == m_base && text == m_text && ratio == m_ratio)
            return;
        m_font = option.font;
        m_base = base;
        m_text = text;
        m_ratio = ratio;
        m_seconds.clear();
        m_chars.clear();
        m_texts.clear();
        m_textBytes = 0;
    }

    // Mutable because paint and sizeHint are const in the base class yet have to fill the caches.
    mutable QFont m_font;
    mutable QColor m_base;
    mutable QColor m_text;
    mutable qreal m_ratio = 1;
    mutable QHash<qint64, TPiece> m_seconds;
    mutable QHash<QChar, TPiece> m_chars;
    mutable QHash<QString, TPiece> m_texts;
    mutable qsizetype m_textBytes = 0;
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
        // Compared with what was last painted, not with the previous range, so small changes add
        // up until the handle has really moved. Before the first painting there is nothing to
        // compare with. Value changes always go through.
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
    // The two ends belong to the look because a style may draw the arrow buttons differently
    // there.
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

TLogView::TLogView(QWidget* parent) : QAbstractItemView(parent)
{
    setVerticalScrollBar(new TLogScrollBar(Qt::Vertical, this));
    setItemDelegate(new TLogRowDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Makes the vertical bar count rows, which TopRow and scrollContentsBy depend on; across, the
    // bar counts pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScroll(false);
}

int TLogView::RowHeight() const { return fontMetrics().height() + 2; }

int TLogView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int TLogView::TopRow() const { return verticalScrollBar()->value(); }

// Counts whole rows only: 105 pixels with rows of 20 give 5, and the row cut off at the bottom is
// left out. At least 1, so paging still moves in a very low viewport.
int TLogView::RowsInView() const { return std::max(1, viewport()->height() / RowHeight()); }

QRect TLogView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    const int h = RowHeight();
    // At least as wide as the viewport, so a short line's selection reaches the right edge. With
    // row 10 at the top and rows of 20 pixels, row 12 lies at y 40; rows above the view get a
    // negative y.
    return {-horizontalOffset(), (index.row() - TopRow()) * h, std::max(viewport()->width(), m_width), h};
}

QModelIndex TLogView::indexAt(const QPoint& point) const
{
    // Integer division rounds towards zero, so without this check a point at y -5 would hit the
    // top row.
    if (!model() || point.y() < 0)
        return {};
    const int row = TopRow() + point.y() / RowHeight();
    return row < Rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void TLogView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int top = TopRow();
    const int inView = RowsInView();
    QScrollBar* bar = verticalScrollBar();
    // The bar clamps values outside its range, so none of the results needs a check. With 10 rows
    // in view, PositionAtBottom for row 30 sets the top row to 21. EnsureVisible leaves the bar
    // alone when the row is already wholly in view.
    switch (hint) {
    case PositionAtTop: bar->setValue(row); break;
    case PositionAtBottom: bar->setValue(row - inView + 1); break;
    case PositionAtCenter: bar->setValue(row - inView / 2); break;
    case EnsureVisible:
        if (row < top)
            bar->setValue(row);
        else if (row >= top + inView)
            bar->setValue(row - inView + 1);
        break;
    }
}

QModelIndex TLogView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = Rows();
    if (rows == 0)
        return {};
    // Without a current row, -1 lets MoveDown arrive at row 0; the clamp at the end takes the
    // other negative results there too.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious: row = current - 1; break;
    case MoveDown:
    case MoveNext: row = current + 1; break;
    case MovePageUp: row = current - RowsInView(); break;
    case MovePageDown: row = current + RowsInView(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    default: break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

int TLogView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int TLogView::verticalOffset() const { return TopRow() * RowHeight(); }

bool TLogView::isIndexHidden(const QModelIndex&) const { return false; }

void TLogView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    if (!model() || !selectionModel())
        return;
    const int rows = Rows();
    if (rows == 0)
        return;
    const QRect r = rect.normalized();
    const int h = RowHeight();
    // The rectangle is in viewport coordinates, and parts outside the rows count as the nearest
    // row. bottom() is the last pixel inside: with row 0 at the top and rows of 20 pixels, 20 to
    // 39 selects row 1 alone.
    const int first = std::clamp(TopRow() + std::max(0, r.top()) / h, 0, rows - 1);
    const int last = std::clamp(TopRow() + std::max(0, r.bottom()) / h, 0, rows - 1);
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())), flags);
}

QRegion TLogView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex())
            continue;
        const int first = std::max(range.top(), TopRow());
        // One row more than RowsInView counts, for the row partly visible at the bottom. Clipping
        // to the view keeps the cost the same however many rows are selected; the united rectangle
        // covers the rows between.
        const int last = std::min(range.bottom(), TopRow() + RowsInView());
        if (first <= last)
            region += visualRect(model()->index(first, 0, rootIndex()))
                          .united(visualRect(model()->index(last, 0, rootIndex())));
    }
    return region;
}

void TLogView::updateGeometries()
{
    const int rows = Rows();
    if (rows > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Only the first row is measured, where new lines come in, so the cost does not grow with
        // the log. The width never shrinks here; reset, setModel and a font change start it again
        // from 0.
        m_width = std::max(m_width, itemDelegate()->sizeHint(option, model()->index(0, 0, rootIndex())).width());
    }
    const int inView = RowsInView();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(inView);
    // With 100 rows and 30 in view the range is 0 to 70, so at its end the last row sits at the
    // bottom. When all rows fit, it is 0 to 0.
    bar->setRange(0, std::max(0, rows - inView));
    QScrollBar* across = horizontalScrollBar();
    across->setSingleStep(std::max(1, RowHeight()));
    across->setPageStep(viewport()->width());
    across->setRange(0, std::max(0, m_width - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

void TLogView::reset()
{
    m_width = 0;
    QAbstractItemView::reset();
    updateGeometries();
    viewport()->update();
}

void TLogView::scrollContentsBy(int dx, int dy)
{
    // The caller has placed the bar to suit changed row numbers and deals with the pixels itself.
    if (m_shifting)
        return;
    // dy comes in rows, as the vertical bar counts them, and has to be turned into pixels; dx
    // already is in pixels.
    viewport()->scroll(isRightToLeft() ? -dx : dx, dy * RowHeight());
}

void TLogView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    const int added = end - start + 1;
    const int top = TopRow();
    if (top > 0 && start == 0) {
        // Further down the same lines stay in view; nothing there is painted again.
        m_shifting = true;
        // The range has to grow first, or the bar could clamp the new value to the old maximum.
        // With row 5 at the top and 3 lines added, row 8 becomes the top and shows the same line.
        updateGeometries();
        verticalScrollBar()->setValue(top + added);
        m_shifting = false;
        return;
    }
    // At the top the rows already drawn move down and only the new ones are painted.
    const int y = (start - top) * RowHeight();
    updateGeometries();
    // Scrolling leaves only the uncovered strip at the top to paint. When the new rows fill the
    // viewport, or go in elsewhere, everything from their y down is painted; rows starting below
    // the bottom edge need nothing.
    if (start == top && added * RowHeight() < viewport()->height())
        viewport()->scroll(0, added * RowHeight());
    else if (y < viewport()->height())
        viewport()->update(QRect(0, std::max(0, y), viewport()->width(), viewport()->height()));
}

void TLogView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    if (parent != rootIndex())
        return;
    // Has to be decided before the removal, while row numbers still match what is on the screen.
    // The partly visible row at the bottom counts as in view.
    m_removing = end >= TopRow() && start <= TopRow() + RowsInView();
}

// Rows removed below the view cost no painting, unless the shorter range pulls the top row up.
// Scrolling is held back because the whole viewport is painted in that case.
void TLogView::RowsRemoved()
{
    const int top = TopRow();
    m_shifting = true;
    updateGeometries();
    m_shifting = false;
    if (m_removing || TopRow() != top)
        viewport()->update();
    m_removing = false;
}

void TLogView::setModel(QAbstractItemModel* model)
{
    // The base class drops only the connections it made itself, so the one to RowsRemoved has to
    // be cut here, or the old model would go on calling it.
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TLogView::RowsRemoved);
    m_width = 0;
    updateGeometries();
}

void TLogView::paintEvent(QPaintEvent* event)
{
    if (!model())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int h = RowHeight();
    const QRect area = event->rect();
    const int rows = Rows();
    // Only rows touching the exposed area are drawn: with row 10 at the top and rows of 20 pixels,
    // an area from 40 to 59 draws row 12 alone. In an empty log last is -1 and the loop does not
    // run.
    const int first = TopRow() + std::max(0, area.top()) / h;
    const int last = std::min(rows - 1, TopRow() + area.bottom() / h);
    const QModelIndex current = currentIndex();
    QItemSelectionModel* selection = selectionModel();
    // The option is reused for every row; starting each from this state keeps one row's selection
    // or focus from carrying over to the next.
    const QStyle::State base = option.state;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        option.state = base;
        if (selection && selection->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void TLogView::changeEvent(QEvent* event)
{
    QAbstractItemView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Widths measured in the old font no longer hold, and the new row height changes how many
        // rows fit. The delegate notices the font itself at its next call.
        m_width = 0;
        updateGeometries();
        viewport()->update();
    }
}
