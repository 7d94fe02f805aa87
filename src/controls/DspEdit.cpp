/*
 * Keeps a number as the text of the line edit, with no second copy: Value parses that text and
 * SetValue writes it back clamped. A text change leaves synchronously as OnChange, so a handler
 * called during Step still sees the m_spinDirection that Step set. The event filter watches both
 * the spin box and its inner line edit, and reports the mouse in spin box coordinates.
 */
#include "DspEdit.h"

#include "ColorResolve.h"
#include "ScopeGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <climits>

TDspEdit::TDspEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setText(QStringLiteral("0"));
    // Connected after the initial "0" is written, so that text raises no OnChange.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
    lineEdit()->installEventFilter(this);
    installEventFilter(this);
}

QString TDspEdit::Text() const { return lineEdit()->text(); }

void TDspEdit::SetText(const QString& text) { lineEdit()->setText(text); }

int TDspEdit::Value() const
{
    bool ok = false;
    const int v = Text().trimmed().toInt(&ok);
    return ok ? v : m_minValue;
}

int TDspEdit::Clamp(long long v) const
{
    // Equal limits, as in the initial 0 and 0, mean no limits: 12 stays 12 then, but becomes 10
    // with limits 0 and 10.
    if (m_minValue != m_maxValue) {
        if (v < m_minValue)
            v = m_minValue;
        else if (v > m_maxValue)
            v = m_maxValue;
    }
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void TDspEdit::SetValue(int v) { SetText(QString::number(Clamp(v))); }

int TDspEdit::Color() const
{
    if (m_parentColor && parentWidget()) {
        const QVariant c = parentWidget()->property("Color");
        if (c.isValid())
            return c.toInt();
    }
    return m_color;
}

void TDspEdit::SetColor(int v)
{
    if (v == m_color && !m_parentColor)
        return;
    m_color = v;
    m_parentColor = false;
    ApplyColors();
}

void TDspEdit::SetParentColor(bool v)
{
    if (v == m_parentColor)
        return;
    m_parentColor = v;
    ApplyColors();
}

void TDspEdit::SetFont(const TPartFont& v)
{
    if (v == m_font)
        return;
    m_font = v;
    setFont(ToQFont(v));
    ApplyColors();
}

void TDspEdit::ApplyColors()
{
    QPalette pal = palette();
    // System colours are resolved against the application's palette, not the widget's own, which
    // already carries the colours set by an earlier call.
    const QPalette base = QApplication::palette(this);
    pal.setColor(QPalette::Base, ResolveColor(Color(), base));
    pal.setColor(QPalette::Text, ResolveColor(m_font.Color, base));
    setPalette(pal);
    lineEdit()->setPalette(pal);
}

void TDspEdit::Step(int direction, long long delta)
{
    m_spinDirection = direction;
    // The direction belongs to this step's change alone: a step the limits
    // stopped, or one whose change sent nothing (edit mode), must not make
    // the next change (a reply, typing) send a command.
    TScopeExit clear([this] { m_spinDirection = NoSpin; });
    // The sum is made in 64 bits, so 2147483647 + 1 ends at INT_MAX instead of overflowing.
    // SetValue then applies the limits; if the text stays the same, no OnChange fires.
    SetValue(int(std::clamp<long long>(static_cast<long long>(Value()) + delta, INT_MIN, INT_MAX)));
}

void TDspEdit::UpClick() { Step(SpinUp, m_increment); }

// Widened before the negation, since the negative of INT_MIN does not fit an int.
void TDspEdit::DownClick() { Step(SpinDown, -static_cast<long long>(m_increment)); }

void TDspEdit::stepBy(int steps)
{
    // The arrows, their auto-repeat and the Up and Down keys come here.
    if (steps > 0)
        UpClick();
    else if (steps < 0)
        DownClick();
}

QAbstractSpinBox::StepEnabled TDspEdit::stepEnabled() const
{
    // A step at a limit still runs: it marks the direction and changes nothing.
    return StepUpEnabled | StepDownEnabled;
}

void TDspEdit::enterEvent(QEnterEvent* e)
{
    QAbstractSpinBox::enterEvent(e);
    emit OnMouseEnter(this);
}

void TDspEdit::leaveEvent(QEvent* e)
{
    QAbstractSpinBox::leaveEvent(e);
    emit OnMouseLeave(this);
}

// An ignored wheel event travels on to the parent widget, and the base class's own wheel stepping
// never runs.
void TDspEdit::wheelEvent(QWheelEvent* e) { e->ignore(); }

bool TDspEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched != lineEdit())
        return QAbstractSpinBox::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // The position is relative to the watched widget; mapTo gives events from the line edit
        // the same origin as those from the spin box itself.
        const QPoint p = w->mapTo(this, m->position().toPoint());
        m_leftDown = m->button() == Qt::LeftButton;
        emit OnMouseDown(this, m->button(), m->modifiers(), p.x(), p.y());
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint p = w->mapTo(this, m->position().toPoint());
        emit OnMouseMove(this, m->modifiers(), p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint p = w->mapTo(this, m->position().toPoint());
        const bool click = m_leftDown && m->button() == Qt::LeftButton && rect().contains(p);
        m_leftDown = false;
        // OnClick goes out before OnMouseUp, and m_leftDown is already cleared when handlers run.
        if (click)
            emit OnClick(this);
        emit OnMouseUp(this, m->button(), m->modifiers(), p.x(), p.y());
        break;
    }
    // Qt sends this in place of the second press, so m_leftDown stays false and the release that
    // follows raises no second OnClick.
    case QEvent::MouseButtonDblClick: emit OnDblClick(this); break;
    default: break;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}
