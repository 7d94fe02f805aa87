#pragma once
// A level meter: a flat label with its caption at the left and an LED bar
// as its only child. The bar's Position is the meter's value.
#include "RLed.h"
#include "ikButton.h"

class TMeter : public TikButton {
    Q_OBJECT
public:
    // How the meter editor has placed the bar: kept at its place, right-aligned
    // (horizontal) or filling the meter (vertical).
    enum TBarAlign { alNone, alRight, alClient };
    Q_ENUM(TBarAlign)

    explicit TMeter(QWidget* parent = nullptr);

    TRLed* LedBar() const { return m_ledBar; }
    TBarAlign BarAlign() const { return m_barAlign; }
    void SetBarAlign(TBarAlign v);

    // The part number: the meter's Tag and name and the bar's Tag.
    void SetPartNumber(int number);

    // The bar follows the meter's shape: horizontal and 30 narrower when the
    // meter is at least as wide as high, else vertical and 2 narrower; always 2 lower.
    void LayoutLedBar();

    // The scales the bar draws: the receive one, and while transmitting the
    // transmit one when there is one (a radio whose S meter reads power then).
    void SetScales(const MeterScale::TScale& receive, const MeterScale::TScale& transmit);
    void SetTransmitting(bool transmitting);
    bool Transmitting() const { return m_transmitting; }
    // A reading in dB relative to S9 off the receive scale; none when its
    // labels carry no dB.
    std::optional<double> ReceiveStrengthDb(int raw) const { return MeterScale::StrengthDb(raw, m_receiveDb); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceBar();

    TRLed* m_ledBar = nullptr;
    TBarAlign m_barAlign = alNone;
    MeterScale::TScale m_receiveScale;
    MeterScale::TDbScale m_receiveDb;
    MeterScale::TScale m_transmitScale;
    bool m_transmitting = false;
    void ShowScale();
};
