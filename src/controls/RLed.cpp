#include "RLed.h"

#include "ColorResolve.h"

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
    if (v > m_maxValue || v == m_position)
        return;
    m_position = v;
    Changed();
}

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
    if (!m_loading)
        resize(height(), width());
    Changed();
}

void TRLed::SetBarSize(int v)
{
    if (v < 0 || v > 0xFFFF)
        return;
    const bool vertical = m_orientation == trVertical;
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
        QPainter p(&image);
        for (const RLedMath::TSegment& s : RLedMath::Segments(Geometry())) {
            int c = m_colorLow;
            switch (s.Zone) {
            case RLedMath::TZone::Hi: c = m_colorHi; break;
            case RLedMath::TZone::Upr: c = m_colorUpr; break;
            case RLedMath::TZone::Mid: c = m_colorMid; break;
            case RLedMath::TZone::Low: c = m_colorLow; break;
            }
            if (!s.Lit)
                c = RLedMath::DimColor(c);
            if (!s.Rect.isEmpty())
                p.fillRect(s.Rect, ResolveColor(c, pal));
        }
    }
    QPainter out(this);
    out.drawImage(0, 0, image);
}

// The bar's clicks are its own: the meter below does not see them.
void TRLed::mousePressEvent(QMouseEvent* e)
{
    m_leftDown = e->button() == Qt::LeftButton;
    e->accept();
}

void TRLed::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = m_leftDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_leftDown = false;
    if (click)
        emit OnClick(this);
    e->accept();
}

void TRLed::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit OnDblClick(this);
    e->accept();
}
