#include "PartKindControls.h"

#include "Dial.h"
#include "DialInput.h"
#include "DspEdit.h"
#include "MainHooks.h"
#include "MainState.h"
#include "Meter.h"
#include "Myutyfunc.h"
#include "PartRegistry.h"

#include <climits>

namespace {

class TDialKind : public TPartKindOps {
public:
    TDialKind(TMainState& state, TMainHooks& hooks) : m_state(state), m_hooks(hooks) {}

    QWidget* Create(int, QWidget* background) override
    {
        auto* d = new TDial(background);
        d->SetContext(&m_state, &m_hooks);
        return d;
    }

    void SetUp(QWidget* part, int number, TPartWiring& wiring) override
    {
        auto* d = static_cast<TDial*>(part);
        d->SetPartNumber(number);
        TMainHooks* h = &wiring.Hooks();
        QObject::connect(d, &TDial::FreqMouseEnter, d, [h](QWidget* s) { Call(h->FreqMouseEnter, s); });
        QObject::connect(d, &TDial::FreqMouseLeave, d, [h](QWidget* s) { Call(h->FreqMouseLeave, s); });
    }

    void SetValue(QWidget* part, const QString& text) override
    {
        static_cast<TDial*>(part)->SetFrequency(PartIntegerValue(text));
    }

    long long Value(const QWidget* part) const override { return static_cast<const TDial*>(part)->Frequency(); }

    void Refresh(QWidget* part) override { part->update(); }

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
};

class TDisplayKind : public TPartKindOps {
public:
    explicit TDisplayKind(TPartRegistry& registry) : m_registry(registry) {}

    QWidget* Create(int, QWidget* background) override { return new TDspEdit(background); }

    void SetUp(QWidget* part, int number, TPartWiring& wiring) override
    {
        auto* d = static_cast<TDspEdit*>(part);
        d->SetTag(number);
        d->resize(75, 26);
        d->SetColor(4210752);
        TPartFont f;
        if (TikButton* panel = m_registry.Background()) {
            f.Name = panel->Font().Name;
            f.Charset = panel->Font().Charset;
        }
        f.Color = 16777215;
        f.Size = 9;
        f.Style = TPartFont::fsBold;
        d->SetFont(f);

        TMainHooks* h = &wiring.Hooks();
        QObject::connect(d, &TDspEdit::OnMouseDown, d,
                         [h](QWidget* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                             Call(h->ComponentMouseDown, s, b, m, x, y);
                         });
        QObject::connect(d, &TDspEdit::OnMouseMove, d, [h](QWidget* s, Qt::KeyboardModifiers m, int x, int y) {
            Call(h->ComponentMouseMove, s, m, x, y);
        });
        QObject::connect(d, &TDspEdit::OnMouseUp, d,
                         [h](QWidget* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                             Call(h->ComponentMouseUp, s, b, m, x, y);
                         });
        QObject::connect(d, &TDspEdit::OnDblClick, d, [h](QWidget* s) { Call(h->ComponentDblClick, s); });
        QObject::connect(d, &TDspEdit::OnClick, d, [h](QWidget* s) { Call(h->ComponentClick, s); });
        QObject::connect(d, &TDspEdit::OnChange, d, [h](QWidget* s) { Call(h->EditorOnChange, s); });
        QObject::connect(d, &TDspEdit::OnMouseEnter, d, [h](QWidget* s) { Call(h->SpinEditMouseEnter, s); });
        QObject::connect(d, &TDspEdit::OnMouseLeave, d, [h](QWidget* s) { Call(h->SpinEditMouseLeave, s); });
    }

    void SetValue(QWidget* part, const QString& text) override { static_cast<TDspEdit*>(part)->SetText(text); }

    long long Value(const QWidget* part) const override { return static_cast<const TDspEdit*>(part)->Value(); }

    void Refresh(QWidget* part) override { part->update(); }

private:
    TPartRegistry& m_registry;
};

class TMeterKind : public TPartKindOps {
public:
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
        TMainHooks* h = &wiring.Hooks();
        QObject::connect(bar, &TRLed::OnDblClick, bar, [h](QWidget* s) { Call(h->ComponentDblClick, s); });
        QObject::connect(bar, &TRLed::OnClick, bar, [h](QWidget* s) { Call(h->ComponentClick, s); });
        bar->SetOrientation(TRLed::trHorizontal);
        bar->SetColorLow(16777215);
    }

    void SetValue(QWidget* part, const QString& text) override
    {
        const long long v = PartIntegerValue(text);
        static_cast<TMeter*>(part)->LedBar()->SetPosition(int(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    }

    long long Value(const QWidget* part) const override
    {
        return static_cast<const TMeter*>(part)->LedBar()->Position();
    }

    void Refresh(QWidget* part) override { static_cast<TMeter*>(part)->LayoutLedBar(); }
};

}   // namespace

long long PartIntegerValue(const QString& text)
{
    // The same integer rule as the settings and the buttons' values.
    int v = 0;
    return ParseInteger(text, v) ? v : 0;
}

TPartKindControls::TPartKindControls(QWidget* window, TPartRegistry& registry, TMainState& state, TMainHooks& hooks)
    : m_registry(registry), m_hooks(hooks)
{
    registry.SetKindOps(TPartKind::Dial, std::make_unique<TDialKind>(state, hooks));
    registry.SetKindOps(TPartKind::Display, std::make_unique<TDisplayKind>(registry));
    registry.SetKindOps(TPartKind::Meter, std::make_unique<TMeterKind>());

    m_input = std::make_unique<TDialInput>(
        state, hooks, [&registry](int n) { return qobject_cast<TDial*>(registry.Dial(n)); },
        [&registry](int n) { return qobject_cast<TDspEdit*>(registry.Display(n)); });
    if (window)
        m_input->Install(window);

    TDialInput* in = m_input.get();
    hooks.FreqMouseEnter = [in](QWidget* s) { in->FreqMouseEnter(s); };
    hooks.FreqMouseLeave = [in](QWidget* s) { in->FreqMouseLeave(s); };
    hooks.SpinEditMouseEnter = [in](QWidget* s) { in->SpinEditMouseEnter(s); };
    hooks.SpinEditMouseLeave = [in](QWidget* s) { in->SpinEditMouseLeave(s); };
    hooks.LayoutDial = [in](int n) { in->LayoutDial(n); };
    TPartRegistry* reg = &registry;
    hooks.PlaceDialStepButtons = [reg](int inversion) {
        for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
            if (auto* d = qobject_cast<TDial*>(reg->Dial(n)))
                d->PlaceStepButtons(inversion);
    };
}

TPartKindControls::~TPartKindControls()
{
    // The hooks must not outlive the input they call into.
    m_hooks.FreqMouseEnter = nullptr;
    m_hooks.FreqMouseLeave = nullptr;
    m_hooks.SpinEditMouseEnter = nullptr;
    m_hooks.SpinEditMouseLeave = nullptr;
    m_hooks.LayoutDial = nullptr;
    m_hooks.PlaceDialStepButtons = nullptr;
}
