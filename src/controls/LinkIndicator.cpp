/*
 * Paints a small draggable badge, a lamp and a word for the link state, and works out where such a
 * badge may sit. A change comes in through SetState, which refits the size and asks for a repaint;
 * paintEvent then derives both colour and word from m_state. A drag runs from press through moves
 * to release, sharing m_dragging and m_grab, with KeepInside limiting each step and Moved
 * reporting the end. The two placement functions work on plain rectangles and need no widget.
 */
#include "LinkIndicator.h"

#include "ResourceStr.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kLamp = 10;
constexpr int kPad = 4;

QColor LampColour(TLinkIndicator::TState s)
{
    // With no default label a compiler can warn when a new state is not handled; CannotConnect
    // falls out to the red below.
    switch (s) {
    case TLinkIndicator::TState::Connected: return QColor(0x20, 0xB0, 0x40);
    case TLinkIndicator::TState::NotResponding: return QColor(0xE0, 0xA0, 0x10);
    case TLinkIndicator::TState::Disconnected: return QColor(0x90, 0x90, 0x90);
    case TLinkIndicator::TState::CannotConnect: break;
    }
    return QColor(0xD0, 0x30, 0x30);
}
}   // namespace

QPoint KeepInside(const QPoint& at, const QSize& badge, const QSize& parent)
{
    // The outer max decides when the badge is larger than the parent. Parent 100 wide, badge 60: x
    // 70 becomes 40. Badge 120: the limit is -20 and x becomes 0. std::clamp does not allow such
    // reversed limits.
    const int x = std::max(0, std::min(at.x(), parent.width() - badge.width()));
    const int y = std::max(0, std::min(at.y(), parent.height() - badge.height()));
    return {x, y};
}

std::optional<QPoint> FreeBadgePlace(const QPoint& wanted, const QSize& badge, const QSize& parent,
                                     const std::vector<QRect>& parts)
{
    const QRect inside(QPoint(0, 0), parent);
    auto free = [&](const QPoint& at) {
        const QRect r(at, badge);
        if (!inside.contains(r))
            return false;
        // Rectangles that merely touch share no pixel and do not count as intersecting, so a badge
        // may sit flush against a part.
        return std::none_of(parts.begin(), parts.end(), [&](const QRect& part) { return part.intersects(r); });
    };
    if (free(wanted))
        return wanted;
    // A step of a few pixels finds every gap a badge fits with room to spare.
    constexpr int kStep = 4;
    for (int y = kStep; y + badge.height() <= parent.height(); y += kStep)
        for (int x = kStep; x + badge.width() <= parent.width(); x += kStep)
            if (free({x, y}))
                return QPoint(x, y);
    return std::nullopt;
}

TLinkIndicator::TLinkIndicator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LinkIndicator"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::OpenHandCursor);
    setToolTip(tr("無線機との接続状態（ドラッグで移動できます）"));
    resize(sizeHint());
}

QString TLinkIndicator::Text() const
{
    switch (m_state) {
    case TState::Connected: return tr("接続中");
    case TState::NotResponding: return ResourceStr::NoReply();
    case TState::Disconnected: return tr("切断中");
    case TState::CannotConnect: break;
    }
    return ResourceStr::NotConnected();
}

void TLinkIndicator::SetState(TState state)
{
    // The badge starts as CannotConnect and is sized in the constructor, so setting that state
    // first changes nothing.
    if (state == m_state)
        return;
    m_state = state;
    resize(sizeHint());
    update();
}

QSize TLinkIndicator::sizeHint() const
{
    // The words measured below must be the ones Text() can return; one left out here could be cut
    // off when painted.
    const QFontMetrics fm(font());
    int widest = 0;
    // One width for every state, so the badge does not jump as the state changes.
    for (const QString& t : {tr("接続中"), ResourceStr::NoReply(), ResourceStr::NotConnected(), tr("切断中")})
        widest = std::max(widest, fm.horizontalAdvance(t));
    return {kPad + kLamp + kPad + widest + kPad, std::max(kLamp, fm.height()) + 2 * kPad};
}

void TLinkIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(LampColour(m_state));
    p.drawEllipse(QRect(kPad, (height() - kLamp) / 2, kLamp, kLamp));
    p.setPen(Qt::black);
    p.drawText(QRect(kPad + kLamp + kPad, 0, width() - 2 * kPad - kLamp, height()), Qt::AlignVCenter | Qt::AlignLeft,
               Text());
}

void TLinkIndicator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = true;
    m_grab = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void TLinkIndicator::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !parentWidget())
        return;
    // The event position is relative to the badge, which itself moves, so it is mapped to the
    // parent first. Badge at x 100, grabbed at 5, pointer now at 12: 112 - 5 puts it at 107.
    const QPoint at = mapToParent(event->position().toPoint()) - m_grab;
    move(KeepInside(at, size(), parentWidget()->size()));
}

void TLinkIndicator::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves the drag running. A press and release without movement still
    // emits Moved, with the unchanged place.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    emit Moved(pos());
}
