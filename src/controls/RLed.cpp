/*
 * Draws a segmented level bar with optional scale marks and reports clicks on it. Setters store a
 * value and schedule a repaint; paintEvent passes a snapshot from Geometry to RLedMath::Segments,
 * fills the returned rectangles and lets PaintScale draw on top. The marks are cached between
 * paints, and SetScale drops that cache. Limits are checked against the current state, so the
 * order of setter calls matters: MaxValue before Position, and size and orientation before
 * BarSize.
 */
#include "RLed.h"

#include "ColorResolve.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TRLed::TRLed(QWidget* parent) : QWidget(parent) { resize(152, 25); }

RLedMath::TBarGeometry TRLed::Geometry() const
{
    RLedMath::TBarGeometry s;
    s.Vertical = m_orientation == trVertical;
    s.Width = width();
    s.Height = height();
    s.BarSize = m_barSize;
    s.MaxValue = m_maxValue;
    s.Position = m_position;
    s.BreakPos1 = m_breakPos[0];
    s.BreakPos2 = m_breakPos[1];
    s.BreakPos3 = m_breakPos[2];
    return s;
}

// Counted from the current size, so it is right after every resize as well.
int TRLed::SegmentCount() const
{
    return RLedMath::SegmentCount(m_orientation == trVertical ? height() : width(), m_barSize);
}

void TRLed::SetColorLow(int v)
{
    if (v != m_colorLow) {
        m_colorLow = v;
        Changed();
    }
}

void TRLed::SetColorUpr(int v)
{
    if (v != m_colorUpr) {
        m_colorUpr = v;
        Changed();
    }
}

void TRLed::SetColorMid(int v)
{
    if (v != m_colorMid) {
        m_colorMid = v;
        Changed();
    }
}

void TRLed::SetColorHi(int v)
{
    if (v != m_colorHi) {
        m_colorHi = v;
        Changed();
    }
}

void TRLed::SetBackColor(int v)
{
    if (v != m_backColor) {
        m_backColor = v;
        Changed();
    }
}

void TRLed::SetMaxValue(int v)
{
    if (v != m_maxValue) {
        m_maxValue = v;
        Changed();
    }
}

void TRLed::SetPosition(int v)
{
    // With MaxValue 100 a reading of 150 is dropped and the old one stays on show. Negative values
    // are stored and light nothing.
    if (v > m_maxValue || v == m_position)
        return;
    m_position = v;
    Changed();
}

// The index is not checked; the three public setters pass 0 to 2. Each value is a percentage of
// the segments, counted from the high end of the bar.
void TRLed::SetBreakPos(int index, int v)
{
    // Stored in 8 bits; 155 and above are refused.
    if (v < 0 || v >= 155 || v == m_breakPos[index])
        return;
    m_breakPos[index] = v;
    Changed();
}

void TRLed::SetOrientation(TRLedOrientation v)
{
    if (v == m_orientation)
        return;
    m_orientation = v;
    // The default 152 x 25 becomes 25 x 152. A caller that wants another size must resize after
    // this call.
    if (!m_loading)
        resize(height(), width());
    Changed();
}

void TRLed::SetBarSize(int v)
{
    if (v < 0 || v > 0xFFFF)
        return;
    const bool vertical = m_orientation == trVertical;
    // The limit is the present length: a horizontal bar 152 wide takes at most 147. Zero is
    // accepted and gives a bar without segments.
    const bool fits = vertical ? (v != m_barSize && v < height() - 4) : v < width() - 4;
    if (!fits)
        return;
    m_barSize = v;
    Changed();
}

void TRLed::paintEvent(QPaintEvent*)
{
    const QPalette& pal = palette();
    // One off-screen image copied in one step, so fast readings do not flicker.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(ResolveColor(m_backColor, pal));
    {
        // The enclosing block ends this painter before the image is copied to the widget.
        QPainter p(&image);
        for (const RLedMath::TSegment& s : RLedMath::Segments(Geometry())) {
            int c = m_colorLow;
            switch (s.Zone) {
            case RLedMath::TZone::Hi: c = m_colorHi; break;
            case RLedMath::TZone::Upr: c = m_colorUpr; break;
            case RLedMath::TZone::Mid: c = m_colorMid; break;
            case RLedMath::TZone::Low: c = m_colorLow; break;
            }
            // Dimming comes after the zone is chosen and before the colour is resolved, so an
            // unlit segment shows a darker shade of its own zone.
            if (!s.Lit)
                c = RLedMath::DimColor(c);
            // The rectangle is empty when BarSize is 2 or less, as the gap takes it all, or when
            // the bar is no more than 4 pixels thick.
            if (!s.Rect.isEmpty())
                p.fillRect(s.Rect, ResolveColor(c, pal));
        }
        PaintScale(p);
    }
    QPainter out(this);
    out.drawImage(0, 0, image);
}

void TRLed::SetScale(const MeterScale::TScale& scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    // Layout waits for the next paint. Without this the old labels would stay, since the geometry
    // and font checks cannot see a new scale.
    m_marksValid = false;
    update();
}

// The marks depend on the size, the bar's geometry and the font, not on the
// reading: they are laid out again only when one of those changed, not on
// every paint of a moving bar.
void TRLed::LayOutScale()
{
    const RLedMath::TBarGeometry bar = Geometry();
    // Position and the break points are left out on purpose: comparing them would force a new
    // layout for each reading.
    const auto same = [](const RLedMath::TBarGeometry& a, const RLedMath::TBarGeometry& b) {
        return a.Vertical == b.Vertical && a.Width == b.Width && a.Height == b.Height && a.BarSize == b.BarSize &&
               a.MaxValue == b.MaxValue;
    };
    if (m_marksValid && same(bar, m_marksBar) && font() == m_marksBaseFont)
        return;
    m_marksValid = true;
    m_marksBar = bar;
    // The widget's own font is kept for the comparison; m_marksFont is resized and made bold, so
    // it could not serve.
    m_marksBaseFont = font();
    m_marks.clear();
    const bool vertical = bar.Vertical;
    m_marksFont = font();
    // Half the bar's thickness, held between 7 and 12 pixels: 11 thick gives 7, 25 thick gives 12.
    m_marksFont.setPixelSize(std::clamp((vertical ? width() : height()) / 2, 7, 12));
    m_marksFont.setBold(true);
    const QFontMetrics fm(m_marksFont);
    int freeFrom = -1000;   // where the last label drawn ends: later ones do not overlap it
    for (const MeterScale::TPoint& point : m_scale) {
        // Offset would clamp such a point to the full end and mark a reading the bar cannot show.
        if (point.Raw > bar.MaxValue)
            continue;
        const int at = MeterScale::Offset(point.Raw, bar);
        TScaleMark mark;
        mark.Label = point.Label;
        if (!vertical) {
            mark.Tick = QRect(at - 1, 0, 2, height() / 3 + 1);
            const int w = fm.horizontalAdvance(point.Label);
            // The label is centred on its tick and pushed inwards at the ends. Width 152, label
            // 20: a tick at 75 gives left 65, one at 150 gives 131 instead of 140. The inner max
            // keeps the limits ordered when the label is wider than the bar.
            const int left = std::clamp(at - w / 2, 1, std::max(1, width() - w - 1));
            if (left >= freeFrom) {
                mark.Box = QRect(left, height() - fm.height() - 1, w, fm.height());
                freeFrom = left + w + 3;
            }
        } else {
            // Offsets count from the bottom and widget coordinates from the top. freeFrom also
            // counts from the bottom here: height 152, label height 12 and a last top of 100 give
            // 64, so the next top must be 88 or less.
            const int y = height() - at;
            mark.Tick = QRect(0, y - 1, width() / 3 + 1, 2);
            const int top = std::clamp(y - fm.height() / 2, 0, std::max(0, height() - fm.height()));
            if (height() - top >= freeFrom) {
                mark.Box = QRect(width() / 3 + 2, top, width() - width() / 3 - 2, fm.height());
                freeFrom = height() - top + fm.height();
            }
        }
        m_marks.push_back(mark);
    }
}

void TRLed::PaintScale(QPainter& p)
{
    if (m_scale.empty())
        return;
    // Must come before m_marksFont, m_marksBar and m_marks are used, as it refreshes all three.
    LayOutScale();
    p.setFont(m_marksFont);
    // White on a dark halo reads on lit and unlit segments alike.
    const QColor ink(Qt::white), halo(0, 0, 0, 200);
    const Qt::Alignment align = m_marksBar.Vertical ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    for (const TScaleMark& mark : m_marks) {
        p.fillRect(mark.Tick, ink);
        if (mark.Box.isNull())
            continue;
        if (!m_marksBar.Vertical)
            p.fillRect(mark.Box.adjusted(-1, 0, 1, 0), halo);
        p.setPen(ink);
        p.drawText(mark.Box, align, mark.Label);
    }
}

// The bar's clicks are its own: the meter below does not see them.
void TRLed::mousePressEvent(QMouseEvent* e)
{
    m_leftDown = e->button() == Qt::LeftButton;
    e->accept();
}

void TRLed::mouseReleaseEvent(QMouseEvent* e)
{
    // Both press and release must be the left button and the release must be inside the bar, so
    // dragging off cancels the click.
    const bool click = m_leftDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_leftDown = false;
    if (click)
        emit OnClick(this);
    e->accept();
}

// m_leftDown is not set here, so the release that follows a double click emits no second OnClick.
void TRLed::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit OnDblClick(this);
    e->accept();
}
