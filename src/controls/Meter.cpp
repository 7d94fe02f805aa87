/*
 * Builds a flat caption label with an LED bar inside it, and decides where the bar sits and which
 * scale it draws. Alignment and size changes end in PlaceBar, while SetScales and SetTransmitting
 * end in ShowScale, which chooses between the stored scales.
 */
#include "Meter.h"

TMeter::TMeter(QWidget* parent) : TikButton(parent)
{
    SetActivate(false);
    SetAlternative(false);
    SetButtonStyle(bsFlat);
    CaptionA().SetAlignment(taLeft);
    SetFlatFrameType(bffFlat);
    SetGradation(false);
    SetParentColor(true);
    TPartFont f;
    f.Name = QStringLiteral("Tahoma");
    f.Charset = 1;
    f.Color = 16777215;
    f.Style = TPartFont::fsBold;
    SetFont(f);
    SetParentFont(false);
    resize(200, 13);

    m_ledBar = new TRLed(this);
    m_ledBar->setGeometry(29, 1, 170, height() - 2);
}

void TMeter::SetPartNumber(int number)
{
    SetTag(number);
    setObjectName(QStringLiteral("Parts%1").arg(number));
    m_ledBar->SetTag(number);
}

void TMeter::SetBarAlign(TBarAlign v)
{
    if (v != m_barAlign) {
        m_barAlign = v;
        PlaceBar();
    }
}

void TMeter::LayoutLedBar()
{
    const bool horizontal = width() >= height();
    m_ledBar->SetOrientation(horizontal ? TRLed::trHorizontal : TRLed::trVertical);
    // The size is set after the orientation because SetOrientation may swap width and height, and
    // before PlaceBar because right alignment uses the bar's width. A 200 x 13 meter gets a
    // 170-wide bar, which alRight puts at x 30.
    m_ledBar->resize(horizontal ? width() - 30 : width() - 2, height() - 2);
    PlaceBar();
    update();
}

void TMeter::PlaceBar()
{
    switch (m_barAlign) {
    case alNone: break;
    case alRight: m_ledBar->setGeometry(width() - m_ledBar->width(), 0, m_ledBar->width(), height()); break;
    case alClient: m_ledBar->setGeometry(rect()); break;
    }
}

void TMeter::resizeEvent(QResizeEvent* e)
{
    TikButton::resizeEvent(e);
    PlaceBar();
}

void TMeter::SetScales(const MeterScale::TScale& receive, const MeterScale::TScale& transmit)
{
    m_receiveScale = receive;
    // Taken from the receive scale alone, so ReceiveStrengthDb does not change its basis while
    // transmitting.
    m_receiveDb = MeterScale::DbPoints(receive);
    m_transmitScale = transmit;
    ShowScale();
}

void TMeter::SetTransmitting(bool transmitting)
{
    if (transmitting == m_transmitting)
        return;
    m_transmitting = transmitting;
    ShowScale();
}

void TMeter::ShowScale()
{
    m_ledBar->SetScale(m_transmitting && !m_transmitScale.empty() ? m_transmitScale : m_receiveScale);
}
