/*
 * Describes each kind of definition line as an ordered table and uses it both ways: to plan which
 * fields of a split line reach a part, and to write a part's line. An entry's place in its table
 * is the field's place in the line, which keeps reading and writing in step. Planning touches no
 * part; it returns steps in the order they must be carried out, with an outcome that tells how far
 * the line got. Effect steps stand among the field steps, after the fields they depend on.
 */
#include "PartsFields.h"

#include "Myutyfunc.h"
#include "PartNumbers.h"

#include <array>

namespace PartsDef {

namespace {

using K = TValueKind;
using T = TPartTarget;
using P = TPartProp;
using E = TApplyEffect;

// Bit m of a set stands for apply mode m, so kLoad is 1 and kDesign is 1 + 2 + 4 = 7.
constexpr TModeSet kLoad = Modes(0);
constexpr TModeSet kLoadAll = Modes(0, 1);
constexpr TModeSet kDesign = Modes(0, 1, 2);
// Left and top are taken on load and by their own paste modes only, so even a paste of everything
// leaves the target part where it stands.
constexpr TModeSet kLeft = Modes(0, 4);
constexpr TModeSet kTop = Modes(0, 5);
constexpr TModeSet kSize = Modes(0, 1, 2, 3);

// The empty mode set keeps the number and name from ever being applied. PlanApply checks field 0
// itself and does not look at field 1.
constexpr TPartField Head0{"Number", T::Self, P::Number, K::PartNumber, 0, 0};
constexpr TPartField Head1{"Name", T::Self, P::ComponentName, K::ComponentName, 0, 0};

// Fields 4 to 7 stand in the same place in every kind's line.
constexpr TPartField GeoLeft{"Left", T::Self, P::Left, K::Integer, 10, kLeft, true};
// All four geometry fields are barred from part 0, so no line moves or resizes the background
// panel.
constexpr TPartField GeoTop{"Top", T::Self, P::Top, K::Integer, 10, kTop, true};
constexpr TPartField GeoWidth{"Width", T::Self, P::Width, K::Integer, 75, kSize, true};
constexpr TPartField GeoHeight{"Height", T::Self, P::Height, K::Integer, 26, kSize, true};

// A font group is five fields taken only when the line holds all of them.
#define RIGMO_FONT(prefix, target, propName, last, colour)                                                             \
    TPartField{prefix ".Name", target, P::propName##Name, K::Text, 0, kDesign, false, last},                           \
        TPartField{prefix ".Charset", target, P::propName##Charset, K::Integer, 1, kDesign, false, last},              \
        TPartField{prefix ".Color", target, P::propName##Color, K::Colour, colour, kDesign, false, last},              \
        TPartField{prefix ".Size", target, P::propName##Size, K::Integer, 9, kDesign, false, last}, TPartField         \
    {                                                                                                                  \
        prefix ".Style", target, P::propName##Style, K::FontStyle, 0, kDesign, false, last                             \
    }

// The parameter is NotPart0 for all four anchors: true in the button table, which the background
// panel shares, and false in the kinds that cannot be part 0.
#define RIGMO_ANCHORS(notPart0)                                                                                        \
    TPartField{"Anchors.Left", T::Self, P::AnchorLeft, K::Boolean, 0, kDesign, notPart0},                              \
        TPartField{"Anchors.Top", T::Self, P::AnchorTop, K::Boolean, 0, kDesign, notPart0},                            \
        TPartField{"Anchors.Right", T::Self, P::AnchorRight, K::Boolean, 0, kDesign, notPart0}, TPartField             \
    {                                                                                                                  \
        "Anchors.Bottom", T::Self, P::AnchorBottom, K::Boolean, 0, kDesign, notPart0                                   \
    }

// The order is the file format: a field inserted in the middle shifts all later ones and makes the
// Needs counts wrong. Font fills fields 15 to 19 and so needs 20 fields; PsFont fills 23 to 27 and
// needs 28. The effect of PsColor comes after ParentColor and Color have had their turn, and that
// of Activate after Activate itself.
const std::array<TPartField, 48> kButton{{
    Head0,
    Head1,
    {"Visible", T::Self, P::Visible, K::Boolean, 0, kLoad, true},
    {"Enabled", T::Self, P::Enabled, K::Boolean, 0, kLoad, true},
    GeoLeft,
    GeoTop,
    GeoWidth,
    GeoHeight,
    {"Alternative", T::Self, P::Alternative, K::Boolean, 0, kLoadAll, true},
    {"ButtonStyle", T::Self, P::ButtonStyle, K::Enumeration, 2, kDesign},
    {"ParentColor", T::Self, P::ParentColor, K::Boolean, 1, kDesign},
    {"Gradation", T::Self, P::Gradation, K::Boolean, 1, kDesign},
    {"GradBeginColor", T::Self, P::GradBeginColor, K::Colour, 7105644, kDesign},
    {"GradEndColor", T::Self, P::GradEndColor, K::Colour, 4210752, kDesign},
    {"Color", T::Self, P::Color, K::Colour, 4210752, kDesign},
    RIGMO_FONT("Font", T::Self, Font, 20, 16777215),
    {"PsGradBeginColor", T::Self, P::PsGradBeginColor, K::Colour, 8421504, kDesign},
    {"PsGradEndColor", T::Self, P::PsGradEndColor, K::Colour, 12632256, kDesign},
    {"PsColor", T::Self, P::PsColor, K::Colour, 12632256, kDesign, false, 0, E::PsColorFromColor, kDesign},
    RIGMO_FONT("PsFont", T::Self, PsFont, 28, 8388863),
    {"PartsName", T::Self, P::PartsName, K::Text, 0, kLoad},
    {"Activate", T::Self, P::Activate, K::Boolean, 1, kLoadAll, false, 0, E::ClickHandler, AllModes},
    {"GroupIndex", T::Self, P::GroupIndex, K::Integer, 0, kLoadAll},
    {"On_cmd", T::Self, P::On_cmd, K::Text, 0, kLoadAll},
    {"Off_cmd", T::Self, P::Off_cmd, K::Text, 0, kLoadAll},
    {"On_textA", T::Self, P::On_textA, K::Text, 0, kLoadAll},
    {"On_textB", T::Self, P::On_textB, K::Text, 0, kLoadAll},
    {"Off_textA", T::Self, P::Off_textA, K::Text, 0, kLoadAll},
    {"Off_textB", T::Self, P::Off_textB, K::Text, 0, kLoadAll},
    {"Chg_text", T::Self, P::Chg_text, K::Boolean, 0, kLoadAll},
    {"Image.Left", T::Self, P::ImageLeft, K::Integer, 10, kDesign},
    {"Image.Top", T::Self, P::ImageTop, K::Integer, 0, kDesign},
    {"Image.HorzCenter", T::Self, P::ImageHorzCenter, K::Boolean, 0, kDesign},
    {"Image.VertCenter", T::Self, P::ImageVertCenter, K::Boolean, 0, kDesign},
    {"Image.Stretch", T::Self, P::ImageStretch, K::Boolean, 0, kDesign},
    {"ImageFile", T::Self, P::ImageFile, K::FileName, 0, kDesign},
    RIGMO_ANCHORS(true),
}};

// Each caption shares the Needs count of the font that follows it, so the two are taken together
// or not at all. The caption of up1 is field 30 and its font fields 31 to 35, hence 36 for all
// six.
const std::array<TPartField, 59> kDial{{
    Head0,
    Head1,
    {"Visible", T::Self, P::Visible, K::Boolean, 0, kLoad},
    {"Enabled", T::Self, P::Enabled, K::Boolean, 1, kDesign},
    GeoLeft,
    GeoTop,
    GeoWidth,
    GeoHeight,
    {"ButtonStyle", T::Self, P::ButtonStyle, K::Enumeration, 2, kDesign},
    {"ParentColor", T::Self, P::ParentColor, K::Boolean, 1, kDesign},
    {"Gradation", T::Self, P::Gradation, K::Boolean, 1, kDesign},
    {"GradBeginColor", T::Self, P::GradBeginColor, K::Colour, 7105644, kDesign},
    {"GradEndColor", T::Self, P::GradEndColor, K::Colour, 4210752, kDesign},
    {"Color", T::Self, P::Color, K::Colour, 4210752, kDesign},
    {"Image.Left", T::Self, P::ImageLeft, K::Integer, 10, kDesign},
    {"Image.Top", T::Self, P::ImageTop, K::Integer, 0, kDesign},
    {"Image.HorzCenter", T::Self, P::ImageHorzCenter, K::Boolean, 0, kDesign},
    {"Image.VertCenter", T::Self, P::ImageVertCenter, K::Boolean, 0, kDesign},
    {"Image.Stretch", T::Self, P::ImageStretch, K::Boolean, 0, kDesign},
    {"ImageFile", T::Self, P::ImageFile, K::FileName, 0, kDesign},
    {"up.ParentColor", T::StepButtons, P::ParentColor, K::Boolean, 1, kDesign},
    {"up.Gradation", T::StepButtons, P::Gradation, K::Boolean, 1, kDesign},
    {"up.GradBeginColor", T::StepButtons, P::GradBeginColor, K::Colour, 7105644, kDesign},
    {"up.GradEndColor", T::StepButtons, P::GradEndColor, K::Colour, 4210752, kDesign},
    {"up.Color", T::StepButtons, P::Color, K::Colour, 4210752, kDesign},
    RIGMO_FONT("Freq1.Font", T::DigitLabel, Font, 30, 16777215),
    {"up1.CaptionA", T::PlusButton, P::Caption, K::Text, 0, kDesign, false, 36},
    RIGMO_FONT("up1.Font", T::PlusButton, Font, 36, 16777215),
    {"dn1.CaptionA", T::MinusButton, P::Caption, K::Text, 0, kDesign, false, 42},
    RIGMO_FONT("dn1.Font", T::MinusButton, Font, 42, 16777215),
    {"C1.Caption", T::Separator, P::Caption, K::Text, 0, kDesign, false, 48},
    RIGMO_FONT("C1.Font", T::Separator, Font, 48, 16777215),
    {"unt.Caption", T::UnitLabel, P::Caption, K::Text, 0, kDesign, false, 54},
    RIGMO_FONT("unt.Font", T::UnitLabel, Font, 54, 16777215),
    {"On_cmd", T::Self, P::On_cmd, K::Text, 0, kDesign},
    RIGMO_ANCHORS(false),
}};

// Field 3 is ParentColor here, where buttons and dials hold Enabled, so only the number, name,
// visibility and geometry have the same place in all four tables.
const std::array<TPartField, 23> kDisplay{{
    Head0,
    Head1,
    {"Visible", T::Self, P::Visible, K::Boolean, 0, kLoad},
    {"ParentColor", T::Self, P::ParentColor, K::Boolean, 1, kDesign},
    GeoLeft,
    GeoTop,
    GeoWidth,
    GeoHeight,
    {"Color", T::Self, P::Color, K::Colour, 4210752, kDesign},
    RIGMO_FONT("Font", T::Self, Font, 14, 16777215),
    RIGMO_ANCHORS(false),
    {"MinValue", T::Self, P::MinValue, K::Integer, 10, kLoadAll},
    {"MaxValue", T::Self, P::MaxValue, K::Integer, 10, kLoadAll},
    {"UpCommand", T::Self, P::UpCommand, K::Text, 0, kLoadAll},
    {"DownCommand", T::Self, P::DownCommand, K::Text, 0, kLoadAll},
    {"Increment", T::Self, P::Increment, K::Integer, 1, kLoadAll},
}};

// The first 18 fields match the display's in order; the bar's settings follow as fields 18 to 25
// and the caption closes the line as field 26.
const std::array<TPartField, 27> kMeter{{
    Head0,
    Head1,
    {"Visible", T::Self, P::Visible, K::Boolean, 0, kLoad},
    {"ParentColor", T::Self, P::ParentColor, K::Boolean, 1, kDesign},
    GeoLeft,
    GeoTop,
    GeoWidth,
    GeoHeight,
    {"Color", T::Self, P::Color, K::Colour, 0, kDesign},
    RIGMO_FONT("Font", T::Self, Font, 14, 16777215),
    RIGMO_ANCHORS(false),
    {"LedBar.BreakPos1", T::LedBar, P::BreakPos1, K::Integer, 55, kDesign},
    {"LedBar.BreakPos2", T::LedBar, P::BreakPos2, K::Integer, 35, kDesign},
    {"LedBar.BreakPos3", T::LedBar, P::BreakPos3, K::Integer, 15, kDesign},
    {"LedBar.MaxValue", T::LedBar, P::MaxValue, K::Integer, 30, kDesign},
    {"LedBar.ColorLow", T::LedBar, P::ColorLow, K::Colour, 16777215, kDesign},
    {"LedBar.ColorMid", T::LedBar, P::ColorMid, K::Colour, 65535, kDesign},
    {"LedBar.ColorUpr", T::LedBar, P::ColorUpr, K::Colour, 111614, kDesign},
    {"LedBar.ColorHi", T::LedBar, P::ColorHi, K::Colour, 255, kDesign},
    {"CaptionA", T::Self, P::Caption, K::Text, 0, kDesign},
}};

#undef RIGMO_FONT
#undef RIGMO_ANCHORS

// A short line is legal and merely leaves its absent fields untouched. A button line of 18 fields
// does hold fields 15 to 17, but they belong to a font that needs 20, so they are skipped as well.
bool Taken(const TPartField& f, int index, int n, qsizetype count, int mode)
{
    const int needs = f.Needs > 0 ? f.Needs : index + 1;
    return count >= needs && InModes(f.Modes, mode) && !(f.NotPart0 && n == 0);
}

QString OneLine(QString text)
{
    // The pair must go first, or a CR LF would turn into two blanks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}   // namespace

TLineKind KindOfPart(int number)
{
    // The background panel has number 0 but is described by the button table.
    if (number == PartNumbers::Background || PartNumbers::IsButton(number))
        return TLineKind::Button;
    if (PartNumbers::IsDial(number))
        return TLineKind::Dial;
    if (PartNumbers::IsDisplay(number))
        return TLineKind::Display;
    if (PartNumbers::IsMeter(number))
        return TLineKind::Meter;
    return TLineKind::None;
}

// The spans and the field pointers taken from them refer to constant tables that live as long as
// the program, so a plan may keep them. A number without a kind gives an empty span.
std::span<const TPartField> FieldTable(TLineKind kind)
{
    switch (kind) {
    case TLineKind::Button: return kButton;
    case TLineKind::Dial: return kDial;
    case TLineKind::Display: return kDisplay;
    case TLineKind::Meter: return kMeter;
    case TLineKind::None: break;
    }
    return {};
}

TApplyEffect FinalEffect(TLineKind kind)
{
    return kind == TLineKind::Dial ? TApplyEffect::DialPropagation : TApplyEffect::None;
}

// Tells which member of TFieldValue carries the value: Number for the kinds listed as true, Text
// for the others.
bool IsNumeric(TValueKind kind)
{
    switch (kind) {
    case K::Integer:
    case K::Boolean:
    case K::Colour:
    case K::Enumeration:
    case K::FontStyle:
    case K::PartNumber: return true;
    case K::ComponentName:
    case K::Text:
    case K::FileName: break;
    }
    return false;
}

std::optional<int> ReadFieldInteger(const QString& text)
{
    int value = 0;
    if (!ParseInteger(text, value))
        return std::nullopt;
    return value;
}

std::optional<TFieldValue> ReadField(const TPartField& field, const QString& text)
{
    if (!IsNumeric(field.Kind))
        return TFieldValue::Of(text);
    const std::optional<int> value = ReadFieldInteger(text);
    if (!value) {
        // These two kinds have no usable default, so the caller gets no value and must stop. The
        // other numeric kinds fall back to the table's default.
        if (field.Kind == K::FontStyle || field.Kind == K::PartNumber)
            return std::nullopt;
        return TFieldValue::Of(field.Kind == K::Boolean ? (field.Default & 0xFF ? 1 : 0) : field.Default);
    }
    // Only the lowest 8 bits count: 256 reads as false, while 257 and -1 read as true.
    if (field.Kind == K::Boolean)
        return TFieldValue::Of((*value & 0xFF) != 0 ? 1 : 0);
    return TFieldValue::Of(*value);
}

// Here n is the part that receives the line, while field 0 names the part the line was written
// for. The two may differ, as long as their kinds agree: the line of button 205 fits button 210.
TApplyPlan PlanApply(int n, const QStringList& fields, int mode)
{
    TApplyPlan plan;
    if (fields.isEmpty())
        return plan;
    const std::optional<int> own = ReadFieldInteger(fields.front());
    // A line without a non-negative number at its front is rejected before any step is planned,
    // geometry included.
    if (!own || *own < 0)
        return plan;
    plan.Kind = KindOfPart(n);
    if (plan.Kind == TLineKind::None)
        return plan;

    const std::span<const TPartField> table = FieldTable(plan.Kind);
    const qsizetype count = fields.size();
    // A field that is not taken counts as success and adds no step; false means only that a taken
    // field had no value. Taken comes first because it also ensures that fields[i] exists.
    auto take = [&](int i) -> bool {
        const TPartField& f = table[i];
        if (!Taken(f, i, n, count, mode))
            return true;
        const std::optional<TFieldValue> value = ReadField(f, fields[i]);
        if (!value) {
            plan.FailedField = i;
            return false;
        }
        plan.Steps.push_back({i, &f, *value, TApplyEffect::None});
        return true;
    };

    // Geometry goes before the kind check, so a dial's line pasted on a button still passes on its
    // size in the modes that take it. The result can be ignored because integer fields always have
    // a default.
    for (int i = 4; i <= 7; ++i)
        take(i);

    // A number that names no part, such as 50, has the kind None and ends here as well.
    if (KindOfPart(*own) != plan.Kind) {
        plan.Outcome = TApplyOutcome::KindMismatch;
        return plan;
    }

    for (int i = 2; i < static_cast<int>(table.size()); ++i) {
        if (i >= 4 && i <= 7)
            continue;
        // In this loop only a font style can fail. The steps planned before it stay in the plan
        // and are meant to be applied.
        if (!take(i)) {
            plan.Outcome = TApplyOutcome::Failed;
            return plan;
        }
        const TPartField& f = table[i];
        // An effect depends on its own modes and not on whether its field was taken. A size paste
        // of a full button line therefore still queues the ClickHandler step, though Activate is
        // taken in modes 0 and 1 only.
        if (f.Effect != TApplyEffect::None && count > i && InModes(f.EffectModes, mode))
            plan.Steps.push_back({-1, nullptr, {}, f.Effect});
    }
    // Propagation comes last so that it copies the finished look of the first sub-controls. It is
    // queued in every mode once the kinds agree.
    if (FinalEffect(plan.Kind) != TApplyEffect::None)
        plan.Steps.push_back({-1, nullptr, {}, FinalEffect(plan.Kind)});
    plan.Outcome = TApplyOutcome::Complete;
    return plan;
}

QString ComponentNameOf(int n) { return n == 0 ? QStringLiteral("panel0") : QStringLiteral("Parts%1").arg(n); }

// Writes one field per table entry, so a button always gets 48 and a dial 59, and each lands at
// the index PlanApply reads.
QStringList BuildFields(int n, const TFieldReader& read)
{
    const TLineKind kind = KindOfPart(n);
    QStringList out;
    if (kind == TLineKind::None)
        return out;
    const std::span<const TPartField> table = FieldTable(kind);
    for (const TPartField& f : table) {
        switch (f.Kind) {
        // Number and name come from n, and continue moves on to the next field without asking the
        // reader.
        case K::PartNumber: out << QString::number(n); continue;
        case K::ComponentName: out << ComponentNameOf(n); continue;
        default: break;
        }
        // Both fields are NotPart0 in the button table, so the fixed 1 never reaches the panel
        // when the line is applied.
        if (n == 0 && (f.Prop == P::Visible || f.Prop == P::Enabled)) {
            out << QStringLiteral("1");
            continue;
        }
        const TFieldValue v = read(f);
        switch (f.Kind) {
        // Any nonzero number is written as 1; a raw 256 would read back as false, since reading
        // looks at the lowest 8 bits.
        case K::Boolean: out << QString::number(v.Number != 0 ? 1 : 0); break;
        case K::FontStyle: out << QString::number(v.Number & 0xFF); break;
        case K::Text:
        case K::FileName: out << OneLine(v.Text); break;
        default:
            // Character sets are cut to one byte, so -1 is written as 255; other numbers keep
            // their sign and full range.
            out << QString::number(f.Prop == P::FontCharset || f.Prop == P::PsFontCharset ? (v.Number & 0xFF)
                                                                                          : v.Number);
            break;
        }
    }
    return out;
}

}   // namespace PartsDef
