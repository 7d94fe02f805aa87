#include "DspEdit.h"

#include "ColorResolve.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <climits>

TDspEdit::TDspEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

QString TDspEdit::Text() const
{
    return lineEdit()->text();
}

void TDspEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

int TDspEdit::Value() const
{
    bool ok = false;
    const int v = Text().trimmed().toInt(&ok);
    return ok ? v : m_minValue;
}

int TDspEdit::Clamp(long long v) const
{
    if (m_minValue != m_maxValue) {
        if (v < m_minValue)
            v = m_minValue;
        else if (v > m_maxValue)
            v = m_maxValue;
    }
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void TDspEdit::SetValue(int v)
{
    SetText(QString::number(Clamp(v)));
}

void TDspEdit::SetColor(int v)
{
    if (v == m_color)
        return;
    m_color = v;
    ApplyColors();
}

void TDspEdit::SetFontColor(int v)
{
    if (v == m_fontColor)
        return;
    m_fontColor = v;
    ApplyColors();
}

void TDspEdit::ApplyColors()
{
    QPalette pal = palette();
    const QPalette base = QApplication::palette(this);
    pal.setColor(QPalette::Base, ResolveColor(m_color, base));
    pal.setColor(QPalette::Text, ResolveColor(m_fontColor, base));
    setPalette(pal);
    lineEdit()->setPalette(pal);
}

void TDspEdit::UpClick()
{
    m_spinDirection = SpinUp;
    SetValue(int(std::clamp<long long>(static_cast<long long>(Value()) + m_increment, INT_MIN, INT_MAX)));
}

void TDspEdit::DownClick()
{
    m_spinDirection = SpinDown;
    SetValue(int(std::clamp<long long>(static_cast<long long>(Value()) - m_increment, INT_MIN, INT_MAX)));
}

void TDspEdit::stepBy(int steps)
{
    // The arrows, their auto-repeat and the Up and Down keys come here.
    if (steps > 0)
        UpClick();
    else if (steps < 0)
        DownClick();
}

QString TDspEdit::TakePendingCommand(bool panelEditMode)
{
    if (panelEditMode)
        return QString();
    const int direction = m_spinDirection;
    m_spinDirection = NoSpin;
    if (direction == SpinUp)
        return m_upCommand;
    if (direction == SpinDown)
        return m_downCommand;
    return QString();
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

void TDspEdit::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}
