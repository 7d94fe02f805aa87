/*
 * Paints one caption and turns mouse events into OnClick, OnMouseEnter and OnMouseLeave. Setters
 * that affect the picture schedule a repaint only on a real change, and paintEvent resolves the
 * colours when it runs. A click needs a press and a release, linked by m_leftDown.
 */
#include "DialLabel.h"

#include "ColorResolve.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

TDialLabel::TDialLabel(QWidget* parent) : QWidget(parent) {}

void TDialLabel::SetCaption(const QString& v)
{
    if (v != m_caption) {
        m_caption = v;
        update();
    }
}

void TDialLabel::SetFont(const TPartFont& v)
{
    if (!(v == m_font)) {
        m_font = v;
        update();
    }
}

void TDialLabel::SetTransparent(bool v)
{
    if (v != m_transparent) {
        m_transparent = v;
        update();
    }
}

int TDialLabel::Color() const
{
    // The parent's property is looked up on each call; a parent without one gives an invalid
    // QVariant, and the label's own m_color applies.
    if (m_parentColor && parentWidget()) {
        const QVariant c = parentWidget()->property("Color");
        if (c.isValid())
            return c.toInt();
    }
    return m_color;
}

void TDialLabel::SetColor(int v)
{
    // Setting the same colour still counts as a change while the parent is followed, because it
    // ends the following.
    if (v != m_color || m_parentColor) {
        m_color = v;
        m_parentColor = false;
        update();
    }
}

void TDialLabel::SetParentColor(bool v)
{
    if (v != m_parentColor) {
        m_parentColor = v;
        update();
    }
}

void TDialLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), ResolveColor(Color(), palette()));
    if (m_caption.isEmpty())
        return;
    p.setFont(ToQFont(m_font));
    p.setPen(ResolveColor(m_font.Color, palette()));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, m_caption);
}

void TDialLabel::mousePressEvent(QMouseEvent* e)
{
    m_leftDown = e->button() == Qt::LeftButton;
    e->accept();
}

void TDialLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside the label drops the click.
    const bool click = m_leftDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_leftDown = false;
    if (click)
        emit OnClick(this);
    e->accept();
}

void TDialLabel::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    emit OnMouseEnter(this);
}

void TDialLabel::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    emit OnMouseLeave(this);
}
