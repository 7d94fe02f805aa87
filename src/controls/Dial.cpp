/*
 * Builds the dial from child labels and buttons and turns clicks, key moves and typed text into
 * frequency changes. Step clicks and typed values both end in SetFrequency, which redraws the
 * digits and tells listeners, and then in Stepped if the dial has a command. Both are bracketed by
 * TuningStarted and TuningEnded. Click handlers find their digit through the sender's object name,
 * so the names given in the constructor are part of the logic. Frequencies are in Hz, while the
 * limits are in 10 Hz units.
 */
#include "Dial.h"

#include "DialMath.h"
#include "FrequencyEntry.h"
#include "ResourceStr.h"
#include "ScopeGuard.h"
#include "TypedFrequency.h"

#include <QLineEdit>
#include <QLocale>

namespace {

TPartFont Tahoma(int size, int color)
{
    TPartFont f;
    f.Name = QStringLiteral("Tahoma");
    f.Charset = 1;
    f.Size = size;
    f.Color = color;
    f.Style = 0;
    return f;
}

constexpr int Silver = 12632256;
constexpr int White = 16777215;

}   // namespace

TDial::TDial(QWidget* parent)
    : TikButton(parent), m_minFrequency(DialMath::DefaultMinFrequency), m_maxFrequency(DialMath::DefaultMaxFrequency)
{
    resize(380, 90);
    SetActivate(false);
    SetAlternative(false);
    SetButtonStyle(bsFlat);
    SetColor(0);
    SetGradation(false);

    auto makeLabel = [this](const QString& name, const QString& text, int size, int color, bool transparent) {
        auto* l = new TDialLabel(this);
        l->setObjectName(name);
        l->SetCaption(text);
        l->SetFont(Tahoma(size, color));
        l->SetTransparent(transparent);
        l->SetParentColor(true);
        return l;
    };
    // Created before the digits and step buttons, so these lie above the separators where they
    // overlap.
    m_separators[0] = makeLabel(QStringLiteral("C1"), QStringLiteral("."), 48, Silver, true);
    m_separators[1] = makeLabel(QStringLiteral("C2"), QStringLiteral("."), 48, Silver, false);
    m_separators[2] = makeLabel(QStringLiteral("C3"), QStringLiteral("."), 48, Silver, false);
    m_unit = makeLabel(QStringLiteral("unt"), QStringLiteral("10Hz"), 14, White, false);

    auto makeStep = [this](const QString& name, const QString& caption) {
        auto* b = new TikButton(this);
        b->SetOwner(this);
        b->setObjectName(name);
        b->CaptionA().SetCaption(caption);
        b->SetFont(Tahoma(5, 0));
        b->SetParentFont(false);
        b->SetGradation(true);
        // Grey to darker grey: 7105644 is 0x6C6C6C and 4210752 is 0x404040.
        b->SetGradBeginColor(7105644);
        b->SetGradEndColor(4210752);
        b->SetColor(4210752);
        b->SetButtonStyle(bsFlatNoFrame);
        b->SetAlternative(false);
        b->SetCaptionVertCenter(true);
        return b;
    };
    for (int i = 1; i <= 9; ++i) {
        m_digits[i - 1] = makeLabel(QStringLiteral("Freq%1").arg(i), QStringLiteral("0"), 48, White, true);
        m_plus[i - 1] = makeStep(QStringLiteral("up%1").arg(i), QStringLiteral("+"));
        m_minus[i - 1] = makeStep(QStringLiteral("dn%1").arg(i), QStringLiteral("-"));
        // Hover signals are connected outside m_tuningConnections, so they keep working while the
        // tuning handlers are detached.
        connect(m_digits[i - 1], &TDialLabel::OnMouseEnter, this, &TDial::FreqMouseEnter);
        connect(m_digits[i - 1], &TDialLabel::OnMouseLeave, this, &TDial::FreqMouseLeave);
    }
    // Both calls go through the sub-control arrays without null checks, so they must come after
    // the loop that fills them.
    SetTuningHandlersAttached(true);
    LayoutDial(0);
}

// The number becomes the Tag that Stepped later reports, so the owner can tell which dial was
// tuned.
void TDial::SetPartNumber(int number)
{
    SetTag(number);
    setObjectName(QStringLiteral("Parts%1").arg(number));
    for (QWidget* w : SubControls())
        w->setProperty("Tag", number);
}

std::vector<QWidget*> TDial::SubControls() const
{
    std::vector<QWidget*> out{m_separators[0], m_separators[1], m_separators[2], m_unit};
    for (int i = 0; i < 9; ++i) {
        out.push_back(m_digits[i]);
        out.push_back(m_plus[i]);
        out.push_back(m_minus[i]);
    }
    return out;
}

// The connection list doubles as the attached flag: it is empty exactly when detached. Without the
// early return a second attach would connect each button twice, and one click would step twice.
void TDial::SetTuningHandlersAttached(bool attached)
{
    if (attached == TuningHandlersAttached())
        return;
    if (!attached) {
        for (const QMetaObject::Connection& c : m_tuningConnections)
            disconnect(c);
        m_tuningConnections.clear();
        return;
    }
    for (int i = 0; i < 9; ++i) {
        m_tuningConnections.push_back(connect(m_digits[i], &TDialLabel::OnClick, this, &TDial::SelectDigit));
        m_tuningConnections.push_back(connect(m_plus[i], &TikButton::OnClick, this, &TDial::StepButtonClick));
        m_tuningConnections.push_back(connect(m_minus[i], &TikButton::OnClick, this, &TDial::StepButtonClick));
    }
}

// ---- frequency ----

void TDial::SetFrequency(long long hz)
{
    if (hz == m_frequency)
        return;
    m_frequency = hz;
    ShowFrequency();
    update();
    emit FrequencyChanged(hz);
}

void TDial::ShowFrequency()
{
    const DialMath::TDigitWalk walk = DialMath::WalkDigits(m_frequency);
    for (int s = 0; s < 3; ++s)
        m_separators[s]->setVisible(walk.Separators[s]);
    for (int i = 0; i < 9; ++i)
        m_digits[i]->SetCaption(walk.Digits[i]);
}

void TDial::StepFrequency(int direction, int digit)
{
    const DialMath::TStepResult r = DialMath::StepFrequency(
        m_frequency, direction, digit, DialMath::TStepLimits{m_stepWidth, m_minFrequency, m_maxFrequency});
    // Kept even when no step was made, since the step rules may hand back a different width from
    // the one passed in.
    m_stepWidth = r.StepWidth;
    if (!r.Stepped)
        return;
    SetFrequency(r.FrequencyHz);
    if (On_cmd().trimmed().isEmpty())
        return;
    emit Stepped(Tag());
}

// The step runs inside the tuning bracket, so directly connected Stepped handlers finish before
// TuningEnded is emitted.
void TDial::StepButtonClick(QWidget* sender)
{
    if (!sender)
        return;
    const DialMath::TStepButtonName n = DialMath::ParseStepButtonName(sender->objectName());
    emit TuningStarted();
    emit LogLine(ResourceStr::DialReplySuppressed());
    // Ended on every path, also when the command fails.
    TScopeExit release([this] {
        emit TuningEnded();
        emit LogLine(ResourceStr::DialReplyReleased());
    });
    StepFrequency(n.Direction, n.Digit);
}

bool TDial::TuneTo(long long hz)
{
    // Limits are scaled from 10 Hz units to Hz and both ends are allowed: a minimum of 3000
    // accepts 30000 Hz and refuses 29999.
    if (hz < m_minFrequency * 10 || hz > m_maxFrequency * 10)
        return false;
    emit TuningStarted();
    emit LogLine(ResourceStr::DialReplySuppressed());
    TScopeExit release([this] {
        emit TuningEnded();
        emit LogLine(ResourceStr::DialReplyReleased());
    });
    // Does nothing if the dial already shows hz, but Stepped below is still emitted, so the
    // command goes out again.
    SetFrequency(hz);
    if (!On_cmd().trimmed().isEmpty())
        emit Stepped(Tag());
    return true;
}

// ---- typed frequency ----

void TDial::OpenFrequencyEntry(const QString& typed)
{
    // Made on first use and then reused, so its signals are connected only once.
    if (!m_entry) {
        m_entry = new TFrequencyEntry(this);
        connect(m_entry, &TFrequencyEntry::Submitted, this, &TDial::SubmitTypedFrequency);
        connect(m_entry, &TFrequencyEntry::Cancelled, m_entry, &TFrequencyEntry::Close);
    }
    m_entry->Open(typed);
}

bool TDial::FrequencyEntryOpen() const { return m_entry && m_entry->isVisible(); }

void TDial::SubmitTypedFrequency(const QString& text)
{
    // The entry's own locale decides the decimal point, both for reading the text and for the
    // limits shown in the refusal.
    const QChar point = m_entry->Edit()->locale().decimalPoint().front();
    const TypedFrequency::TResult r = TypedFrequency::Check(text, point, m_minFrequency, m_maxFrequency);
    switch (r.Verdict) {
    case TypedFrequency::TVerdict::Ok:
        m_entry->Close();
        // The result can be ignored, as the text was checked against the same limits just before.
        TuneTo(r.Hz);
        return;
    case TypedFrequency::TVerdict::OutOfRange:
        m_entry->ShowReason(
            ResourceStr::TypedFrequencyOutOfRange().arg(TypedFrequency::FormatMHz(m_minFrequency * 10, point),
                                                        TypedFrequency::FormatMHz(m_maxFrequency * 10, point)),
            true);
        return;
    case TypedFrequency::TVerdict::Empty:
    case TypedFrequency::TVerdict::Unreadable:
        m_entry->ShowReason(ResourceStr::TypedFrequencyUnreadable(), true);
        return;
    }
}

// ---- selection ----

int TDial::SelectedDigitColor() const { return m_selectedDigitColor ? *m_selectedDigitColor : 0x808080; }

void TDial::SetLook(TikButton* b, const TLook& look)
{
    b->SetGradation(look.Gradation);
    b->SetColor(look.Color);
}

// The old digit is restored before the new one is painted, so from equal to to still ends up
// selected. An out-of-range from is skipped, because SetSelectedDigit stores any value; to must be
// 1-9, which both callers check.
void TDial::MoveSelection(int from, int to, const TLook& plusLook, const TLook& minusLook)
{
    if (from >= 1 && from <= 9) {
        SetLook(m_plus[from - 1], plusLook);
        SetLook(m_minus[from - 1], minusLook);
    }
    const TLook selected{false, SelectedDigitColor()};
    SetLook(m_plus[to - 1], selected);
    SetLook(m_minus[to - 1], selected);
    m_plus[to - 1]->setFocus(Qt::OtherFocusReason);
    m_selectedDigit = to;
}

void TDial::SelectDigit(QWidget* sender)
{
    if (!sender)
        return;
    const int n = DialMath::NumberInName(sender->objectName(), 5);
    if (n < 1 || n > 9)
        return;
    const int o = m_selectedDigit;
    // An unselected button to copy the look from.
    int source = 9;
    // The source is never the selected digit o. Clicking 5 with 1 selected copies from 3; with 3
    // selected, n - 2 is taken, so 9 serves. Clicking 2 with 9 selected copies from 8.
    if (n >= 4 && n - 2 != o)
        source = n - 2;
    else if (o == 9)
        source = 8;
    const TLook look = LookOf(m_plus[source - 1]);
    MoveSelection(o, n, look, look);
}

void TDial::MoveSelectionByKey(int digit)
{
    if (digit < 1 || digit > 9)
        return;
    // The looks are read before MoveSelection repaints the new digit's buttons, so the old digit
    // receives their unselected look.
    MoveSelection(m_selectedDigit, digit, LookOf(m_plus[digit - 1]), LookOf(m_minus[digit - 1]));
}

// Only paints the current digit and restores no other, for use after SetSelectedDigit, which
// changes the field alone.
void TDial::ShowSelection()
{
    if (m_selectedDigit < 1 || m_selectedDigit > 9)
        return;
    const TLook selected{false, SelectedDigitColor()};
    SetLook(m_plus[m_selectedDigit - 1], selected);
    SetLook(m_minus[m_selectedDigit - 1], selected);
}

// ---- layout ----

void TDial::LayoutDial(int mouseInversion)
{
    const DialMath::TDialLayout l = DialMath::LayoutDial(width(), height(), mouseInversion);
    for (int s = 0; s < 3; ++s)
        m_separators[s]->setGeometry(l.Separators[s]);
    m_unit->setGeometry(l.Unit);
    update();
    for (int i = 0; i < 9; ++i) {
        m_digits[i]->setGeometry(l.Digits[i]);
        m_plus[i]->setGeometry(l.Plus[i]);
        m_minus[i]->setGeometry(l.Minus[i]);
    }
    // An open entry covers the whole dial, so it has to follow a size change.
    if (FrequencyEntryOpen())
        m_entry->setGeometry(rect());
}

void TDial::PlaceStepButtons(int mouseInversion)
{
    const bool inverted = mouseInversion != 0;
    for (int i = 0; i < 9; ++i) {
        // Only the rows change, x stays: without inversion "+" sits at y 74 and "-" at 6, with it
        // they swap.
        m_plus[i]->move(m_plus[i]->x(), inverted ? 6 : 74);
        m_minus[i]->move(m_minus[i]->x(), inverted ? 74 : 6);
    }
}
