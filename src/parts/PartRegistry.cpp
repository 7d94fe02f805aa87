/*
 * Builds the panel's parts and gives access to them by number or name. CreateAllParts makes the
 * background first, since it is the parent of the other parts, then the buttons itself and the
 * dials, displays and meters through the TPartKindOps plugged in by SetKindOps, which must
 * therefore come earlier. Register files a part under its lower-case name. Values are set,
 * formatted and refreshed by number: buttons are handled here, the other kinds by their ops. Click
 * connections are stored per widget, so that a click can be detached and attached again without
 * touching the other signals.
 */
#include "PartRegistry.h"

#include "ColorValue.h"
#include "Myutyfunc.h"
#include "ikButton.h"

#include <QEvent>
#include <QMainWindow>

namespace {

TPartFont TahomaBold(int color)
{
    TPartFont f;
    f.Name = QStringLiteral("Tahoma");
    f.Charset = 1;
    f.Color = color;
    f.Size = 9;
    f.Style = TPartFont::fsBold;
    return f;
}

// Text that ParseInteger refuses counts as 0.
long long IntegerOf(const QString& text)
{
    int v = 0;
    return ParseInteger(text, v) ? v : 0;
}

// Keeps the background panel over the whole client area of a plain owner.
class TFillOwner : public QObject {
public:
    // The filter is a child of the panel, so it is destroyed with it and m_panel cannot dangle; Qt
    // drops a destroyed object's event filters by itself.
    TFillOwner(QWidget* owner, QWidget* panel) : QObject(panel), m_panel(panel) { owner->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            m_panel->setGeometry(static_cast<QWidget*>(o)->rect());
        // False lets the owner handle the resize as well.
        return false;
    }

private:
    QWidget* m_panel;
};

// Window updates held back for one refresh, released on every path.
class TUpdatesLock {
public:
    // The previous state is remembered, so a lock taken while updates are already off leaves them
    // off at its end. A null widget makes the lock do nothing.
    explicit TUpdatesLock(QWidget* w) : m_w(w), m_was(w && w->updatesEnabled())
    {
        if (m_w)
            m_w->setUpdatesEnabled(false);
    }
    ~TUpdatesLock()
    {
        // Switching updates back on makes Qt schedule a repaint, so update() calls ignored in
        // between are not lost.
        if (m_w)
            m_w->setUpdatesEnabled(m_was);
    }
    TUpdatesLock(const TUpdatesLock&) = delete;
    TUpdatesLock& operator=(const TUpdatesLock&) = delete;

private:
    QWidget* m_w;
    bool m_was;
};

}   // namespace

// ---- wiring ----

void TPartWiring::WireMouse(TikButton* c, bool withRelease)
{
    QObject::connect(c, &TikButton::OnMouseDown, &m_registry, &TPartRegistry::PartMouseDown);
    QObject::connect(c, &TikButton::OnMouseMove, &m_registry, &TPartRegistry::PartMouseMove);
    if (withRelease)
        QObject::connect(c, &TikButton::OnMouseUp, &m_registry, &TPartRegistry::PartMouseUp);
}

void TPartWiring::WireDblClick(TikButton* c)
{
    QObject::connect(c, &TikButton::OnDblClick, &m_registry, &TPartRegistry::PartDblClicked);
}

// The connection handle is returned because SetClickWired needs it to cut the click alone.
QMetaObject::Connection TPartWiring::WireClick(TikButton* c)
{
    return QObject::connect(c, &TikButton::OnClick, &m_registry, &TPartRegistry::PartClicked);
}

// ---- registry ----

TPartRegistry::TPartRegistry(QWidget* owner) : m_owner(owner), m_wiring(*this) {}

TPartRegistry::~TPartRegistry()
{
    // The parts go first, while whatever their last events reach still exists.
    delete m_backgroundGuard.data();
}

// Takes over the ops and frees any earlier ones of that kind. Call it before CreateAllParts: a
// kind without ops gets no parts, and a repeated CreateAllParts returns at once.
void TPartRegistry::SetKindOps(TPartKind kind, std::unique_ptr<TPartKindOps> ops)
{
    switch (kind) {
    case TPartKind::Dial: m_dialOps = std::move(ops); break;
    case TPartKind::Display: m_displayOps = std::move(ops); break;
    case TPartKind::Meter: m_meterOps = std::move(ops); break;
    default: break;   // the background panel and the buttons are the registry's own
    }
}

TPartKindOps* TPartRegistry::KindOps(TPartKind kind) const
{
    switch (kind) {
    case TPartKind::Dial: return m_dialOps.get();
    case TPartKind::Display: return m_displayOps.get();
    case TPartKind::Meter: return m_meterOps.get();
    default: return nullptr;
    }
}

void TPartRegistry::CreateAllParts()
{
    if (m_background)
        return;   // the parts exist from start to exit; a second call changes nothing
    CreateBackground();
    CreateKindParts(TPartKind::Dial, PartNumbers::FirstDial, PartNumbers::LastDial, m_dials);
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastButton; ++n)
        CreateButton(n);
    CreateKindParts(TPartKind::Display, PartNumbers::FirstDisplay, PartNumbers::LastDisplay, m_displays);
    CreateKindParts(TPartKind::Meter, PartNumbers::FirstMeter, PartNumbers::LastMeter, m_meters);
}

// Names the part and files it under that name in lower case, so FindPartByName finds Parts205
// under any capitalisation.
void TPartRegistry::Register(QWidget* part, int n)
{
    part->setProperty("Tag", n);
    part->setObjectName(PartName(n));
    m_byName.insert(PartName(n).toLower(), part);
}

void TPartRegistry::CreateBackground()
{
    auto* b = new TikButton;   // no parent yet: the first placing names the caption
    b->setObjectName(QStringLiteral("Panel0"));
    // The window's design of the panel.
    b->SetColor(3026478);
    b->setFocusPolicy(Qt::NoFocus);
    b->SetHasFocus(false);
    b->Image().SetTop(-1);
    b->Image().SetVertCenter(false);
    b->SetCaptionTop(201);
    b->SetCaptionVertCenter(false);
    b->SetFlatFrameType(bffEtched);
    b->SetActivate(false);
    // A main window's layout sizes its central widget; with any other owner the panel is sized
    // here and kept in step by TFillOwner.
    if (auto* main = qobject_cast<QMainWindow*>(m_owner)) {
        main->setCentralWidget(b);
    } else {
        b->setParent(m_owner);
        if (m_owner) {
            b->setGeometry(m_owner->rect());
            new TFillOwner(m_owner, b);
        }
    }
    b->SetOwner(m_owner);
    m_wiring.WireMouse(b, false);
    m_wiring.WireDblClick(b);
    m_clicks.insert(b, m_wiring.WireClick(b));

    // Start-up settings.
    Register(b, PartNumbers::Background);
    b->SetTag(PartNumbers::Background);
    // A widget given its parent by setParent stays hidden until shown.
    b->show();
    b->SetAlternative(false);
    b->SetButtonStyle(bsFlatNoFrame);
    b->SetGradation(false);
    b->SetGradBeginColor(7105644);
    b->SetGradEndColor(4210752);
    b->SetColor(4210752);
    b->SetFont(TahomaBold(ColorValue::clWindowText));
    b->SetPsGradBeginColor(16777215);
    b->SetPsGradEndColor(12632256);
    b->SetPsColor(12632256);
    b->SetPsFont(TahomaBold(ColorValue::clWindowText));
    // CreateAllParts tests this pointer to see whether the parts exist, and the parts made later
    // take it as their parent.
    m_background = b;
    m_backgroundGuard = b;
}

void TPartRegistry::CreateButton(int n)
{
    auto* b = new TikButton(m_background);
    b->SetOwner(m_owner);
    b->SetTag(n);
    Register(b, n);
    // An explicit hide keeps the button out of sight when the panel is shown; otherwise Qt would
    // show it along with its parent.
    b->hide();
    b->SetAlternative(false);
    b->SetButtonStyle(bsNormal);
    b->SetGradation(true);
    b->SetGradBeginColor(7105644);
    b->SetGradEndColor(4210752);
    b->SetColor(4210752);
    b->SetFont(TahomaBold(ColorValue::clWhite));
    b->SetPsGradBeginColor(8421504);
    b->SetPsGradEndColor(13948116);
    b->SetPsColor(12632256);
    b->SetPsFont(TahomaBold(8421440));
    // Staggers the buttons by 4 pixels: 205 starts at 20,20 and 299 at 396,396.
    const int at = (n - PartNumbers::FirstButton) * 4;
    b->setGeometry(at, at, 75, 26);
    m_wiring.WireMouse(b);
    m_wiring.WireDblClick(b);
    m_clicks.insert(b, m_wiring.WireClick(b));
    b->SetPartsName(QString());
    b->SetActivate(true);
    b->SetGroupIndex(0);
    // With Alternative false, RefreshPart takes this text, so a fresh button 205 gets the caption
    // 205.
    b->SetOff_textA(QString::number(n));
    m_buttons[n - PartNumbers::FirstButton] = b;
}

// The store has 20 slots indexed by n - first, so a kind's range may not exceed 20 numbers;
// displays use all of them, dials 4 and meters 10.
void TPartRegistry::CreateKindParts(TPartKind kind, int first, int last, std::array<QWidget*, 20>& store)
{
    TPartKindOps* ops = KindOps(kind);
    if (!ops)
        return;
    for (int n = first; n <= last; ++n) {
        QWidget* part = ops->Create(n, m_background);
        // A number whose Create gives null isn't registered, so lookups by number or name return
        // null for it.
        if (!part)
            continue;
        if (part->parentWidget() != m_background)
            part->setParent(m_background);
        if (auto* b = qobject_cast<TikButton*>(part))
            b->SetOwner(m_owner);
        Register(part, n);
        part->hide();
        const int at = (n - first) * 4;
        part->move(at, at);
        // Runs after registering, hiding and placing, so the ops can override those defaults.
        ops->SetUp(part, n, m_wiring);
        store[n - first] = part;
    }
}

TikButton* TPartRegistry::Button(int n) const
{
    // The kind test also guards the index: 205 gives slot 5, while 300 never reaches the array.
    return PartKindOf(n) == TPartKind::Button ? m_buttons[n - PartNumbers::FirstButton] : nullptr;
}

QWidget* TPartRegistry::Dial(int n) const
{
    return PartKindOf(n) == TPartKind::Dial ? m_dials[n - PartNumbers::FirstDial] : nullptr;
}

QWidget* TPartRegistry::Display(int n) const
{
    return PartKindOf(n) == TPartKind::Display ? m_displays[n - PartNumbers::FirstDisplay] : nullptr;
}

QWidget* TPartRegistry::Meter(int n) const
{
    return PartKindOf(n) == TPartKind::Meter ? m_meters[n - PartNumbers::FirstMeter] : nullptr;
}

QWidget* TPartRegistry::FindPartByName(const QString& name) const { return m_byName.value(name.toLower(), nullptr); }

QWidget* TPartRegistry::FindPartByNumber(int n) const
{
    // The background is filed as panel0, so number 0 asks for Parts0 and gives null.
    return FindPartByName(QStringLiteral("Parts") + QString::number(n));
}

void TPartRegistry::SetPartValue(int n, const QString& text)
{
    const TPartKind kind = PartKindOf(n);
    if (kind == TPartKind::Button) {
        auto* b = qobject_cast<TikButton*>(FindPartByNumber(n));
        if (!b)
            return;
        // The off text and the caption change in either state, On_textA only while the button is
        // pushed; a released one keeps its old on text.
        if (b->Push())
            b->SetOn_textA(text);
        b->SetOff_textA(text);
        b->CaptionA().SetCaption(text);
        return;
    }
    if (kind == TPartKind::None || kind == TPartKind::Background)
        return;
    TPartKindOps* ops = KindOps(kind);
    QWidget* part = FindPartByNumber(n);
    if (ops && part)
        ops->SetValue(part, text);
}

QString TPartRegistry::FormatPartValue(int n, int digits) const
{
    const TPartKind kind = PartKindOf(n);
    if (kind == TPartKind::None || kind == TPartKind::Background)
        return {};
    QWidget* part = FindPartByNumber(n);
    if (!part)
        return {};
    long long value = 0;
    if (kind == TPartKind::Button) {
        const auto* b = qobject_cast<const TikButton*>(part);
        if (!b)
            return {};
        // The caption now shown counts, not the stored on or off text.
        value = IntegerOf(b->CaptionA().Caption());
    } else {
        const TPartKindOps* ops = KindOps(kind);
        if (!ops)
            return {};
        value = ops->Value(part);
    }
    return FormatZeroPadded(value, digits < 0 ? 0 : digits);
}

void TPartRegistry::RefreshPart(int n)
{
    TUpdatesLock lock(m_owner);
    switch (PartKindOf(n)) {
    case TPartKind::Background:
        if (m_background)
            m_background->update();
        break;
    case TPartKind::Button:
        if (TikButton* b = Button(n)) {
            // The on text needs all three: a pushed button with Chg_text off still gets Off_textA.
            const bool on = b->Chg_text() && b->Alternative() && b->Push();
            b->CaptionA().SetCaption(on ? b->On_textA() : b->Off_textA());
            b->update();
        }
        break;
    case TPartKind::Dial:
    case TPartKind::Display:
    case TPartKind::Meter: {
        TPartKindOps* ops = KindOps(PartKindOf(n));
        QWidget* part = FindPartByNumber(n);
        if (ops && part)
            ops->Refresh(part);
        else if (part)
            part->update();
        break;
    }
    case TPartKind::None: break;
    }
}

void TPartRegistry::SetPartClickHandler(int n, bool attached)
{
    if (TikButton* b = n == PartNumbers::Background ? Background() : Button(n))
        SetClickWired(b, attached);
}

void TPartRegistry::SetClickWired(TikButton* part, bool wired)
{
    if (!part)
        return;
    auto it = m_clicks.find(part);
    // An entry whose connection is no longer valid counts as not wired and is replaced by the
    // insert below. Without this check, attaching twice would connect twice and one click would be
    // reported twice.
    const bool has = it != m_clicks.end() && static_cast<bool>(it.value());
    if (wired && !has)
        m_clicks.insert(part, m_wiring.WireClick(part));
    else if (!wired && has) {
        // Disconnect comes first, as erase invalidates the iterator.
        QObject::disconnect(it.value());
        m_clicks.erase(it);
    }
}
