/*
 * Gives the part registry its makers and setters for dials, displays and meters, and joins the
 * tuning signals to the rig link. TPartKindControls builds the tuning input first, then hands the
 * registry one TPartKindOps per kind, which makes a part, connects its signals and passes values
 * in and out. Tuning by a dial or by the wheel takes a hold on the link, and a dial's step sends
 * its command. The kind objects keep references to what the constructor passes them, which must
 * live as long as the registry uses them.
 */
#include "PartKindControls.h"

#include "Dial.h"
#include "DialInput.h"
#include "DspEdit.h"
#include "LinkControl.h"
#include "MainState.h"
#include "Meter.h"
#include "Myutyfunc.h"
#include "PartRegistry.h"

#include <climits>
#include <memory>

namespace {

// A source's tuning holds the link once, however deep its starts nest.
struct TTuningHold {
    TLinkHold Hold;
    int Depth = 0;
};

template <typename T>
void ConnectTuning(T& source, TLinkControl& link)
{
    // The two tuning lambdas share this state and are its only owners once the function returns.
    // When the source is destroyed in the middle of tuning, its connections take the state with
    // them, and TLinkHold's destructor lets the link resume. The link must therefore outlive the
    // source.
    auto tuning = std::make_shared<TTuningHold>();
    QObject::connect(&source, &T::TuningStarted, &source, [&link, tuning] {
        // Start, start, end, end takes the hold as Depth goes from 0 to 1 and releases it as Depth
        // goes from 1 to 0; the inner pair changes only the count. An end without a start is
        // ignored, so Depth cannot fall below 0.
        if (tuning->Depth++ == 0)
            tuning->Hold = TLinkHold(link, TLinkHold::TKind::PeriodicAndReplies);
    });
    QObject::connect(&source, &T::TuningEnded, &source, [tuning] {
        if (tuning->Depth > 0 && --tuning->Depth == 0)
            tuning->Hold.Release();
    });
    QObject::connect(&source, &T::LogLine, &source, [&link](const QString& text) {
        if (link.MonitorOn())
            link.AddLogLine(text);
    });
}

class TDialKind : public TPartKindOps {
public:
    TDialKind(TPartKindControls& owner, TDialInput& input, const TMainState& state, TLinkControl& link)
        : m_owner(owner), m_input(input), m_state(state), m_link(link)
    {
    }

    QWidget* Create(int, QWidget* background) override
    {
        auto* d = new TDial(background);
        d->SetSelectedDigitColorSource(&m_state.SelectedDigitColor);
        return d;
    }

    void SetUp(QWidget* part, int number, TPartWiring&) override
    {
        auto* d = static_cast<TDial*>(part);
        d->SetPartNumber(number);
        QObject::connect(d, &TDial::FreqMouseEnter, &m_input, &TDialInput::FreqMouseEnter);
        QObject::connect(d, &TDial::FreqMouseLeave, &m_input, &TDialInput::FreqMouseLeave);
        QObject::connect(d, &TDial::FrequencyChanged, &m_owner, &TPartKindControls::DialFrequencyChanged);
        ConnectDialToLink(*d, m_link);
    }

    void SetValue(QWidget* part, const QString& text) override
    {
        static_cast<TDial*>(part)->SetFrequency(PartIntegerValue(text));
    }

    long long Value(const QWidget* part) const override { return static_cast<const TDial*>(part)->Frequency(); }

    void Refresh(QWidget* part) override { part->update(); }

private:
    TPartKindControls& m_owner;
    TDialInput& m_input;
    const TMainState& m_state;
    TLinkControl& m_link;
};

class TDisplayKind : public TPartKindOps {
public:
    TDisplayKind(TPartRegistry& registry, TDialInput& input) : m_registry(registry), m_input(input) {}

    QWidget* Create(int, QWidget* background) override { return new TDspEdit(background); }

    void SetUp(QWidget* part, int number, TPartWiring& wiring) override
    {
        auto* d = static_cast<TDspEdit*>(part);
        d->SetTag(number);
        d->resize(75, 26);
        d->SetColor(4210752);
        // Only the name and character set follow the background panel; without a panel they keep
        // TPartFont's defaults. The rest is the same for each new display.
        TPartFont f;
        if (TikButton* panel = m_registry.Background()) {
            f.Name = panel->Font().Name;
            f.Charset = panel->Font().Charset;
        }
        f.Color = 16777215;
        f.Size = 9;
        f.Style = TPartFont::fsBold;
        d->SetFont(f);

        TPartRegistry* r = &wiring.Registry();
        QObject::connect(d, &TDspEdit::OnMouseDown, r, &TPartRegistry::PartMouseDown);
        QObject::connect(d, &TDspEdit::OnMouseMove, r, &TPartRegistry::PartMouseMove);
        QObject::connect(d, &TDspEdit::OnMouseUp, r, &TPartRegistry::PartMouseUp);
        QObject::connect(d, &TDspEdit::OnDblClick, r, &TPartRegistry::PartDblClicked);
        QObject::connect(d, &TDspEdit::OnClick, r, &TPartRegistry::PartClicked);
        QObject::connect(d, &TDspEdit::OnChange, r, &TPartRegistry::DisplayChanged);
        QObject::connect(d, &TDspEdit::OnMouseEnter, &m_input, &TDialInput::SpinEditMouseEnter);
        QObject::connect(d, &TDspEdit::OnMouseLeave, &m_input, &TDialInput::SpinEditMouseLeave);
    }

    void SetValue(QWidget* part, const QString& text) override { static_cast<TDspEdit*>(part)->SetText(text); }

    long long Value(const QWidget* part) const override { return static_cast<const TDspEdit*>(part)->Value(); }

    void Refresh(QWidget* part) override { part->update(); }

private:
    TPartRegistry& m_registry;
    TDialInput& m_input;
};

class TMeterKind : public TPartKindOps {
public:
    // transmitButton is kept as a reference to the owner's m_transmitButton, so a number set later
    // by ApplyMeterScales holds for meters already made.
    TMeterKind(TPartRegistry& registry, const int& transmitButton)
        : m_registry(registry), m_transmitButton(transmitButton)
    {
    }

    QWidget* Create(int, QWidget* background) override { return new TMeter(background); }

    void SetUp(QWidget* part, int number, TPartWiring& wiring) override
    {
        auto* m = static_cast<TMeter*>(part);
        m->SetPartNumber(number);
        m->SetButtonStyle(bsFlatNoFrame);
        wiring.WireMouse(m);
        wiring.WireDblClick(m);
        wiring.WireClick(m);
        TRLed* bar = m->LedBar();
        QObject::connect(bar, &TRLed::OnDblClick, &wiring.Registry(), &TPartRegistry::PartDblClicked);
        QObject::connect(bar, &TRLed::OnClick, &wiring.Registry(), &TPartRegistry::PartClicked);
        bar->SetOrientation(TRLed::trHorizontal);
        bar->SetColorLow(16777215);
    }

    void SetValue(QWidget* part, const QString& text) override
    {
        const long long v = PartIntegerValue(text);
        // The transmit state is set before the position, as the two scales may differ. With no
        // transmit button chosen, or none found under its number, the meter keeps the state it
        // had.
        auto* meter = static_cast<TMeter*>(part);
        // The reading is read on the scale of the moment it was taken.
        if (m_transmitButton > 0)
            if (const TikButton* ptt = m_registry.Button(m_transmitButton))
                meter->SetTransmitting(ptt->Push());
        meter->LedBar()->SetPosition(int(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    }

    long long Value(const QWidget* part) const override
    {
        return static_cast<const TMeter*>(part)->LedBar()->Position();
    }

    void Refresh(QWidget* part) override { static_cast<TMeter*>(part)->LayoutLedBar(); }

private:
    TPartRegistry& m_registry;
    const int& m_transmitButton;
};

}   // namespace

// Text that ParseInteger refuses gives 0, so a caller cannot tell it from a real 0. Dials and
// meters take their values through here; a display gets the text itself.
long long PartIntegerValue(const QString& text)
{
    // The same integer rule as the settings and the buttons' values.
    int v = 0;
    return ParseInteger(text, v) ? v : 0;
}

// These answers are read from the live objects at each call, so a changed setting counts from the
// next notch or key.
bool TStateTuningSettings::PanelEditMode() const { return m_editMode.EditModeActive(); }

int TStateTuningSettings::WheelStep(bool down) const { return down ? m_state.WheelDownStep : m_state.WheelUpStep; }

int TStateTuningSettings::MouseInversion() const { return m_state.MouseInversion; }

unsigned TStateTuningSettings::SavedWheelLines() const { return m_state.SavedWheelLines; }

// The tuning hold stops periodic sending and replies while the dial tunes, and SendDialCommand
// adds a short hold around the command. When that runs inside the tuning, its release leaves the
// outer hold in place, and periodic sending resumes only after TuningEnded.
void ConnectDialToLink(TDial& dial, TLinkControl& link)
{
    ConnectTuning(dial, link);
    QObject::connect(&dial, &TDial::Stepped, &dial, [&link](int dialNumber) { SendDialCommand(link, dialNumber); });
}

void ConnectTuningInputToLink(TDialInput& input, TLinkControl& link) { ConnectTuning(input, link); }

TPartKindControls::TPartKindControls(QWidget* window, TPartRegistry& registry, const TMainState& state,
                                     TLinkControl& link, const TEditModeView& editMode)
    : m_registry(registry), m_settings(state, editMode)
{
    // m_input keeps a reference to m_settings, and the dial and display kinds below keep one to
    // *m_input, so this order must stay. qobject_cast turns an absent part, or one of another
    // class, into null, which TDialInput checks for.
    m_input = std::make_unique<TDialInput>(
        m_settings, [&registry](int n) { return qobject_cast<TDial*>(registry.Dial(n)); },
        [&registry](int n) { return qobject_cast<TDspEdit*>(registry.Display(n)); });
    ConnectTuningInputToLink(*m_input, link);
    if (window)
        m_input->Install(window);

    registry.SetKindOps(TPartKind::Dial, std::make_unique<TDialKind>(*this, *m_input, state, link));
    registry.SetKindOps(TPartKind::Display, std::make_unique<TDisplayKind>(registry, *m_input));
    registry.SetKindOps(TPartKind::Meter, std::make_unique<TMeterKind>(registry, m_transmitButton));
}

TPartKindControls::~TPartKindControls() = default;

void TPartKindControls::LayoutDial(int number) { m_input->LayoutDial(number); }

void TPartKindControls::PlaceDialStepButtons(int mouseInversion)
{
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
        if (auto* d = qobject_cast<TDial*>(m_registry.Dial(n)))
            d->PlaceStepButtons(mouseInversion);
}

void TPartKindControls::ApplyMeterScales(const MeterScale::TSettings& scales)
{
    m_transmitButton = scales.TransmitButton;
    for (int n = PartNumbers::FirstMeter; n <= PartNumbers::LastMeter; ++n) {
        auto* meter = qobject_cast<TMeter*>(m_registry.FindPartByNumber(n));
        if (!meter)
            continue;
        // A number without an entry gets a default TScale, which clears a scale dropped from the
        // settings. A meter with only a Receive entry gets that one and a default transmit scale.
        // The loop reaches only meters that exist at this moment.
        const auto rx = scales.Receive.find(n);
        const auto tx = scales.Transmit.find(n);
        meter->SetScales(rx == scales.Receive.end() ? MeterScale::TScale{} : rx->second,
                         tx == scales.Transmit.end() ? MeterScale::TScale{} : tx->second);
    }
}
