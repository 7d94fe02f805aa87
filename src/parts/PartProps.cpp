/*
 * Reads and writes one field of a definition line on a live widget. ReadPartProp and WritePartProp
 * first handle visibility, enabling and geometry, which any widget has, then pass the field to the
 * helper pair for the widget's class. A field that pair doesn't know falls through to a font
 * record or a plain value kept as dynamic properties on the widget itself. Both directions must
 * therefore know the same fields: one known only to the writer would be set on the control but
 * read back from the kept values. ResolveTarget picks the widget to pass in.
 */
#include "PartProps.h"

#include "DialLabel.h"
#include "DspEdit.h"
#include "Meter.h"
#include "PartFont.h"
#include "RLed.h"
#include "ikButton.h"

#include <QVariant>
#include <QWidget>

namespace PartsDef {

namespace {

using P = TPartProp;

// Values a control has no property for are kept on the object, so that a
// line written back holds what was read.
QByteArray KeptName(P prop) { return "rigmo.kept." + QByteArray::number(int(prop)); }

// The fallback comes back only when nothing was kept. A kept empty text still counts as kept,
// because a QVariant holding an empty QString is valid.
TFieldValue Kept(const QWidget* w, P prop, const TFieldValue& fallback)
{
    const QVariant v = w->property(KeptName(prop).constData());
    if (!v.isValid())
        return fallback;
    // The stored type tells text from number, so the text flag given to Keep decides which half of
    // the TFieldValue is filled here.
    return v.typeId() == QMetaType::QString ? TFieldValue::Of(v.toString()) : TFieldValue::Of(v.toInt());
}

// Stores one half of the value, chosen by text, and drops the other. setProperty creates the
// dynamic property on first use.
void Keep(QWidget* w, P prop, const TFieldValue& value, bool text)
{
    w->setProperty(KeptName(prop).constData(), text ? QVariant(value.Text) : QVariant(value.Number));
}

// Lists the fields whose value lives in TFieldValue::Text. A text field missing here would have
// its Number kept instead, and its text would be lost on controls without a setter for it.
bool IsTextProp(P prop)
{
    switch (prop) {
    case P::FontName:
    case P::PsFontName:
    case P::PartsName:
    case P::On_cmd:
    case P::Off_cmd:
    case P::On_textA:
    case P::On_textB:
    case P::Off_textA:
    case P::Off_textB:
    case P::ImageFile:
    case P::Caption:
    case P::UpCommand:
    case P::DownCommand:
    case P::ComponentName: return true;
    default: return false;
    }
}

// Tells whether the field belongs to a font record and, through pushed, to which one. When it
// returns false, pushed is left as it was, so callers initialise it.
bool IsFontProp(P prop, bool& pushed)
{
    switch (prop) {
    case P::FontName:
    case P::FontCharset:
    case P::FontColor:
    case P::FontSize:
    case P::FontStyle: pushed = false; return true;
    case P::PsFontName:
    case P::PsFontCharset:
    case P::PsFontColor:
    case P::PsFontSize:
    case P::PsFontStyle: pushed = true; return true;
    default: return false;
    }
}

// The normal and pushed variants share a case, as the caller has already chosen the record. Style
// is the default branch, so call this and SetFontField only for fields IsFontProp accepts; any
// other would read or overwrite the style.
TFieldValue FontField(const TPartFont& f, P prop)
{
    switch (prop) {
    case P::FontName:
    case P::PsFontName: return TFieldValue::Of(f.Name);
    case P::FontCharset:
    case P::PsFontCharset: return TFieldValue::Of(f.Charset);
    case P::FontColor:
    case P::PsFontColor: return TFieldValue::Of(f.Color);
    case P::FontSize:
    case P::PsFontSize: return TFieldValue::Of(f.Size);
    default: return TFieldValue::Of(f.Style);
    }
}

void SetFontField(TPartFont& f, P prop, const TFieldValue& v)
{
    switch (prop) {
    case P::FontName:
    case P::PsFontName: f.Name = v.Text; break;
    case P::FontCharset:
    case P::PsFontCharset: f.Charset = v.Number; break;
    case P::FontColor:
    case P::PsFontColor: f.Color = v.Number; break;
    case P::FontSize:
    case P::PsFontSize: f.Size = v.Number; break;
    default: f.Style = v.Number; break;
    }
}

// The font record of a control that has none of its own: kept on the object
// and shown through the widget's font.
TPartFont KeptFont(const QWidget* w)
{
    TPartFont f;
    const QFont q = w->font();
    f.Name = q.family();
    // pointSize() is -1 for a font set in pixels; the record's own default size is used then.
    f.Size = q.pointSize() > 0 ? q.pointSize() : f.Size;
    f.Style = (q.bold() ? TPartFont::fsBold : 0) | (q.italic() ? TPartFont::fsItalic : 0) |
              (q.underline() ? TPartFont::fsUnderline : 0) | (q.strikeOut() ? TPartFont::fsStrikeOut : 0);
    // A kept field overrides what the widget's font gave. Charset and colour are not taken from
    // the QFont, so until something is kept they hold the record's defaults.
    for (P p : {P::FontName, P::FontCharset, P::FontColor, P::FontSize, P::FontStyle}) {
        const TFieldValue v = Kept(w, p, FontField(f, p));
        SetFontField(f, p, v);
    }
    return f;
}

// All five fields are kept, even when the caller changed only one. From then on KeptFont returns
// the kept values, and a setFont made elsewhere no longer shows in what is read.
void SetKeptFont(QWidget* w, const TPartFont& f)
{
    for (P p : {P::FontName, P::FontCharset, P::FontColor, P::FontSize, P::FontStyle})
        Keep(w, p, FontField(f, p), p == P::FontName);
    w->setFont(ToQFont(f));
}

// Zero means the field is no anchor, which lets callers test and use the bit in one condition.
int AnchorBit(P prop)
{
    switch (prop) {
    case P::AnchorLeft: return TikButton::akLeft;
    case P::AnchorTop: return TikButton::akTop;
    case P::AnchorRight: return TikButton::akRight;
    case P::AnchorBottom: return TikButton::akBottom;
    default: return 0;
    }
}

// nullopt means the button has no such field, and ReadPartProp then looks in the kept values; a
// field that is 0 or empty is still returned as a value.
std::optional<TFieldValue> ReadButton(const TikButton& b, P prop)
{
    bool pushed = false;
    if (IsFontProp(prop, pushed))
        return FontField(pushed ? b.PsFont() : b.Font(), prop);
    if (const int bit = AnchorBit(prop))
        return TFieldValue::Of((b.Anchors() & bit) ? 1 : 0);
    switch (prop) {
    case P::Alternative: return TFieldValue::Of(b.Alternative());
    case P::ButtonStyle: return TFieldValue::Of(int(b.ButtonStyle()));
    case P::ParentColor: return TFieldValue::Of(b.ParentColor());
    case P::Gradation: return TFieldValue::Of(b.Gradation());
    case P::GradBeginColor: return TFieldValue::Of(b.GradBeginColor());
    case P::GradEndColor: return TFieldValue::Of(b.GradEndColor());
    case P::Color: return TFieldValue::Of(b.Color());
    case P::PsGradBeginColor: return TFieldValue::Of(b.PsGradBeginColor());
    case P::PsGradEndColor: return TFieldValue::Of(b.PsGradEndColor());
    case P::PsColor: return TFieldValue::Of(b.PsColor());
    case P::PartsName: return TFieldValue::Of(b.PartsName());
    case P::Activate: return TFieldValue::Of(b.Activate());
    case P::GroupIndex: return TFieldValue::Of(b.GroupIndex());
    case P::On_cmd: return TFieldValue::Of(b.On_cmd());
    case P::Off_cmd: return TFieldValue::Of(b.Off_cmd());
    case P::On_textA: return TFieldValue::Of(b.On_textA());
    case P::On_textB: return TFieldValue::Of(b.On_textB());
    case P::Off_textA: return TFieldValue::Of(b.Off_textA());
    case P::Off_textB: return TFieldValue::Of(b.Off_textB());
    case P::Chg_text: return TFieldValue::Of(b.Chg_text());
    case P::ImageLeft: return TFieldValue::Of(b.Image().Left());
    case P::ImageTop: return TFieldValue::Of(b.Image().Top());
    case P::ImageHorzCenter: return TFieldValue::Of(b.Image().HorzCenter());
    case P::ImageVertCenter: return TFieldValue::Of(b.Image().VertCenter());
    case P::ImageStretch: return TFieldValue::Of(b.Image().Stretch());
    case P::ImageFile: return TFieldValue::Of(b.ImageFile());
    case P::Caption: return TFieldValue::Of(b.CaptionA().Caption());
    default: return std::nullopt;
    }
}

// Returns false without touching the button when the field is unknown, which makes WritePartProp
// keep the value instead. Its cases must match those of ReadButton.
bool WriteButton(TikButton& b, P prop, const TFieldValue& v)
{
    bool pushed = false;
    if (IsFontProp(prop, pushed)) {
        // The setter takes a whole record, so the current one is copied and one field changed: a
        // new FontSize leaves name, colour and style alone.
        TPartFont f = pushed ? b.PsFont() : b.Font();
        SetFontField(f, prop, v);
        pushed ? b.SetPsFont(f) : b.SetFont(f);
        return true;
    }
    if (const int bit = AnchorBit(prop)) {
        // An anchor field changes its own bit only. With left and top set, writing 0 to AnchorTop
        // leaves left set.
        b.SetAnchors(v.Number ? (b.Anchors() | bit) : (b.Anchors() & ~bit));
        return true;
    }
    const bool on = v.Number != 0;
    switch (prop) {
    case P::Alternative: b.SetAlternative(on); break;
    case P::ButtonStyle:
        // An unknown style number would be an invalid enum value: it counts
        // as a field that is no integer and takes the field's default.
        b.SetButtonStyle(v.Number >= bsNormal && v.Number <= bsRoundRectNoFrame ? static_cast<TikButtonStyle>(v.Number)
                                                                                : bsFlatNoFrame);
        break;
    case P::ParentColor: b.SetParentColor(on); break;
    case P::Gradation: b.SetGradation(on); break;
    case P::GradBeginColor: b.SetGradBeginColor(v.Number); break;
    case P::GradEndColor: b.SetGradEndColor(v.Number); break;
    case P::Color: b.SetColor(v.Number); break;
    case P::PsGradBeginColor: b.SetPsGradBeginColor(v.Number); break;
    case P::PsGradEndColor: b.SetPsGradEndColor(v.Number); break;
    case P::PsColor: b.SetPsColor(v.Number); break;
    case P::PartsName: b.SetPartsName(v.Text); break;
    case P::Activate: b.SetActivate(on); break;
    case P::GroupIndex: b.SetGroupIndex(v.Number); break;
    case P::On_cmd: b.SetOn_cmd(v.Text); break;
    case P::Off_cmd: b.SetOff_cmd(v.Text); break;
    case P::On_textA: b.SetOn_textA(v.Text); break;
    case P::On_textB: b.SetOn_textB(v.Text); break;
    case P::Off_textA: b.SetOff_textA(v.Text); break;
    case P::Off_textB: b.SetOff_textB(v.Text); break;
    case P::Chg_text: b.SetChg_text(on); break;
    case P::ImageLeft: b.Image().SetLeft(v.Number); break;
    case P::ImageTop: b.Image().SetTop(v.Number); break;
    case P::ImageHorzCenter: b.Image().SetHorzCenter(on); break;
    case P::ImageVertCenter: b.Image().SetVertCenter(on); break;
    case P::ImageStretch: b.Image().SetStretch(on); break;
    case P::ImageFile: b.SetImageFile(v.Text); break;
    case P::Caption: b.CaptionA().SetCaption(v.Text); break;
    default: return false;
    }
    return true;
}

std::optional<TFieldValue> ReadDisplay(const TDspEdit& d, P prop)
{
    bool pushed = false;
    // A display has one font. Pushed-font fields skip this branch, match no case below and end as
    // nullopt, so they are kept on the widget and don't alter the normal font.
    if (IsFontProp(prop, pushed) && !pushed)
        return FontField(d.Font(), prop);
    switch (prop) {
    case P::ParentColor: return TFieldValue::Of(d.ParentColor());
    case P::Color: return TFieldValue::Of(d.Color());
    case P::MinValue: return TFieldValue::Of(d.MinValue());
    case P::MaxValue: return TFieldValue::Of(d.MaxValue());
    case P::Increment: return TFieldValue::Of(d.Increment());
    case P::UpCommand: return TFieldValue::Of(d.UpCommand());
    case P::DownCommand: return TFieldValue::Of(d.DownCommand());
    default: return std::nullopt;
    }
}

bool WriteDisplay(TDspEdit& d, P prop, const TFieldValue& v)
{
    bool pushed = false;
    if (IsFontProp(prop, pushed) && !pushed) {
        TPartFont f = d.Font();
        SetFontField(f, prop, v);
        d.SetFont(f);
        return true;
    }
    switch (prop) {
    case P::ParentColor: d.SetParentColor(v.Number != 0); break;
    case P::Color: d.SetColor(v.Number); break;
    case P::MinValue: d.SetMinValue(v.Number); break;
    case P::MaxValue: d.SetMaxValue(v.Number); break;
    case P::Increment: d.SetIncrement(v.Number); break;
    case P::UpCommand: d.SetUpCommand(v.Text); break;
    case P::DownCommand: d.SetDownCommand(v.Text); break;
    default: return false;
    }
    return true;
}

// The bar has no font branch, so normal font fields go to the kept font record, which also sets
// the widget's own font.
std::optional<TFieldValue> ReadBar(const TRLed& r, P prop)
{
    switch (prop) {
    case P::BreakPos1: return TFieldValue::Of(r.BreakPos1());
    case P::BreakPos2: return TFieldValue::Of(r.BreakPos2());
    case P::BreakPos3: return TFieldValue::Of(r.BreakPos3());
    case P::MaxValue: return TFieldValue::Of(r.MaxValue());
    case P::ColorLow: return TFieldValue::Of(r.ColorLow());
    case P::ColorMid: return TFieldValue::Of(r.ColorMid());
    case P::ColorUpr: return TFieldValue::Of(r.ColorUpr());
    case P::ColorHi: return TFieldValue::Of(r.ColorHi());
    default: return std::nullopt;
    }
}

bool WriteBar(TRLed& r, P prop, const TFieldValue& v)
{
    switch (prop) {
    case P::BreakPos1: r.SetBreakPos1(v.Number); break;
    case P::BreakPos2: r.SetBreakPos2(v.Number); break;
    case P::BreakPos3: r.SetBreakPos3(v.Number); break;
    case P::MaxValue: r.SetMaxValue(v.Number); break;
    case P::ColorLow: r.SetColorLow(v.Number); break;
    case P::ColorMid: r.SetColorMid(v.Number); break;
    case P::ColorUpr: r.SetColorUpr(v.Number); break;
    case P::ColorHi: r.SetColorHi(v.Number); break;
    default: return false;
    }
    return true;
}

std::optional<TFieldValue> ReadLabel(const TDialLabel& l, P prop)
{
    bool pushed = false;
    if (IsFontProp(prop, pushed) && !pushed)
        return FontField(l.Font(), prop);
    switch (prop) {
    case P::Caption: return TFieldValue::Of(l.Caption());
    case P::ParentColor: return TFieldValue::Of(l.ParentColor());
    case P::Color: return TFieldValue::Of(l.Color());
    default: return std::nullopt;
    }
}

bool WriteLabel(TDialLabel& l, P prop, const TFieldValue& v)
{
    bool pushed = false;
    // The same split as for the display: without the !pushed test, a PsFontSize would change the
    // label's visible font.
    if (IsFontProp(prop, pushed) && !pushed) {
        TPartFont f = l.Font();
        SetFontField(f, prop, v);
        l.SetFont(f);
        return true;
    }
    switch (prop) {
    case P::Caption: l.SetCaption(v.Text); break;
    case P::ParentColor: l.SetParentColor(v.Number != 0); break;
    case P::Color: l.SetColor(v.Number); break;
    default: return false;
    }
    return true;
}

}   // namespace

// Sub-controls are found by object name at any depth below the part, so the names here must match
// those given where the controls are created; otherwise the result is null.
QWidget* ResolveTarget(QWidget* part, TPartTarget target)
{
    if (!part)
        return nullptr;
    auto child = [part](const char* name) { return part->findChild<QWidget*>(QLatin1String(name)); };
    switch (target) {
    case TPartTarget::Self: return part;
    // StepButtons resolves to up1, the same object as PlusButton; dn1 is reached only through
    // MinusButton.
    case TPartTarget::StepButtons:
    case TPartTarget::PlusButton: return child("up1");
    case TPartTarget::MinusButton: return child("dn1");
    case TPartTarget::DigitLabel: return child("Freq1");
    case TPartTarget::Separator: return child("C1");
    case TPartTarget::UnitLabel: return child("unt");
    case TPartTarget::LedBar:
        // A meter hands over its bar directly; any other part is searched for a TRLed below it,
        // which gives null when there is none.
        if (auto* meter = qobject_cast<TMeter*>(part))
            return meter->LedBar();
        return part->findChild<TRLed*>();
    }
    return nullptr;
}

// The widget must not be null, so check what ResolveTarget returned first.
TFieldValue ReadPartProp(const QWidget* w, TPartProp prop)
{
    switch (prop) {
    case P::Visible:
        // Not shown yet is not hidden: a part whose window is still closed keeps its flag.
        return TFieldValue::Of(w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : !w->isHidden());
    // WA_ForceDisabled is set when the widget itself was disabled. isEnabled() would also be false
    // under a disabled parent, and writing that back would disable the part itself.
    case P::Enabled: return TFieldValue::Of(!w->testAttribute(Qt::WA_ForceDisabled));
    case P::Left: return TFieldValue::Of(w->x());
    case P::Top: return TFieldValue::Of(w->y());
    case P::Width: return TFieldValue::Of(w->width());
    case P::Height: return TFieldValue::Of(w->height());
    default: break;
    }
    std::optional<TFieldValue> v;
    if (const auto* b = qobject_cast<const TikButton*>(w))
        v = ReadButton(*b, prop);
    else if (const auto* d = qobject_cast<const TDspEdit*>(w))
        v = ReadDisplay(*d, prop);
    else if (const auto* r = qobject_cast<const TRLed*>(w))
        v = ReadBar(*r, prop);
    else if (const auto* l = qobject_cast<const TDialLabel*>(w))
        v = ReadLabel(*l, prop);
    if (v)
        return *v;
    bool pushed = false;
    // Before any write, these fields show the widget's actual font and not zeros.
    if (IsFontProp(prop, pushed) && !pushed)
        return FontField(KeptFont(w), prop);
    return Kept(w, prop, IsTextProp(prop) ? TFieldValue{} : TFieldValue::Of(0));
}

void WritePartProp(QWidget* w, TPartProp prop, const TFieldValue& v)
{
    switch (prop) {
    // On a child whose window is still closed this sets only the flag, and the part appears with
    // the window; the read side returns that same flag.
    case P::Visible: w->setVisible(v.Number != 0); return;
    case P::Enabled: w->setEnabled(v.Number != 0); return;
    // A geometry field changes one number and takes the other from the widget: a Left of 40 on a
    // part at 10,20 moves it to 40,20.
    case P::Left: w->move(v.Number, w->y()); return;
    case P::Top: w->move(w->x(), v.Number); return;
    // resize() clamps to the widget's minimum and maximum size, so a Width outside them doesn't
    // read back as written.
    case P::Width: w->resize(v.Number, w->height()); return;
    case P::Height: w->resize(w->width(), v.Number); return;
    default: break;
    }
    bool done = false;
    if (auto* b = qobject_cast<TikButton*>(w))
        done = WriteButton(*b, prop, v);
    else if (auto* d = qobject_cast<TDspEdit*>(w))
        done = WriteDisplay(*d, prop, v);
    else if (auto* r = qobject_cast<TRLed*>(w))
        done = WriteBar(*r, prop, v);
    else if (auto* l = qobject_cast<TDialLabel*>(w))
        done = WriteLabel(*l, prop, v);
    if (done)
        return;
    bool pushed = false;
    if (IsFontProp(prop, pushed) && !pushed) {
        TPartFont f = KeptFont(w);
        SetFontField(f, prop, v);
        SetKeptFont(w, f);
        return;
    }
    // The last resort for a field the control has no setter for: no setting of the control
    // changes, but ReadPartProp returns the value.
    Keep(w, prop, v, IsTextProp(prop));
}

}   // namespace PartsDef
