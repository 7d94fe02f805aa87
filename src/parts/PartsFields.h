#pragma once
// The four kinds of definition line, one table of fields per kind, and the
// apply-mode rules that decide which fields of a line reach a part. All of it
// is data and pure functions; the widgets side only moves values in and out.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace PartsDef {

enum class TLineKind { None, Button, Dial, Display, Meter };

// 0 and 200-299 button or panel, 100-103 dial, 300-319 display, 320-329 meter.
TLineKind KindOfPart(int number);

// Apply modes: 0 load, 1 paste all, 2 paste design, 3 paste size, 4 paste left, 5 paste top.
enum TApplyMode : int { Load = 0, PasteAll = 1, PasteDesign = 2, PasteSize = 3, PasteLeft = 4, PasteTop = 5 };
constexpr int ApplyModeCount = 6;

using TModeSet = unsigned;
constexpr TModeSet Modes() { return 0; }
template <typename... M>
constexpr TModeSet Modes(int first, M... rest)
{
    return (1u << first) | Modes(rest...);
}
constexpr TModeSet AllModes = Modes(0, 1, 2, 3, 4, 5);
constexpr bool InModes(TModeSet set, int mode) { return mode >= 0 && mode < ApplyModeCount && (set >> mode) & 1u; }

// What a field holds and how a text becomes its value.
enum class TValueKind {
    PartNumber,   // field 0
    ComponentName,   // field 1: written, never read
    Integer,
    Boolean,   // true when the integer's lowest 8 bits are not all 0
    Colour,   // 0x00BBGGRR; negative values are system colours
    Enumeration,   // stored by position
    Text,
    FileName,   // set only when the file exists
    FontStyle,   // no default: a value that is not an integer fails the line
};

// The object inside a part that a field belongs to.
enum class TPartTarget {
    Self,
    StepButtons,   // the dial's step buttons' look (written from the first "+" button)
    PlusButton,   // up1, copied to up2..up9
    MinusButton,   // dn1, copied to dn2..dn9
    DigitLabel,   // Freq1, font copied to Freq2..Freq9
    Separator,   // C1, copied to C2 and C3
    UnitLabel,   // unt
    LedBar,   // the meter's bar
};

enum class TPartProp {
    Number,
    ComponentName,
    Visible,
    Enabled,
    Left,
    Top,
    Width,
    Height,
    Alternative,
    ButtonStyle,
    ParentColor,
    Gradation,
    GradBeginColor,
    GradEndColor,
    Color,
    FontName,
    FontCharset,
    FontColor,
    FontSize,
    FontStyle,
    PsGradBeginColor,
    PsGradEndColor,
    PsColor,
    PsFontName,
    PsFontCharset,
    PsFontColor,
    PsFontSize,
    PsFontStyle,
    PartsName,
    Activate,
    GroupIndex,
    On_cmd,
    Off_cmd,
    On_textA,
    On_textB,
    Off_textA,
    Off_textB,
    Chg_text,
    ImageLeft,
    ImageTop,
    ImageHorzCenter,
    ImageVertCenter,
    ImageStretch,
    ImageFile,
    AnchorLeft,
    AnchorTop,
    AnchorRight,
    AnchorBottom,
    Caption,   // line 1 of CaptionA, or a label's text
    MinValue,
    MaxValue,
    UpCommand,
    DownCommand,
    Increment,
    BreakPos1,
    BreakPos2,
    BreakPos3,
    ColorLow,
    ColorMid,
    ColorUpr,
    ColorHi,
};

// A step that runs at a fixed place of the apply, after a field's slot.
enum class TApplyEffect {
    None,
    PsColorFromColor,   // ParentColor set: PsColor := Color
    ClickHandler,   // Activate decides OnClick and HasFocus
    DialPropagation,   // sub-controls 2..9 follow the first ones
};

struct TPartField {
    const char* Name;
    TPartTarget Target;
    TPartProp Prop;
    TValueKind Kind;
    int Default;   // for the numeric kinds
    TModeSet Modes;   // the apply modes that take the field
    bool NotPart0 = false;   // never applied to the background panel
    int Needs = 0;   // the line must have this many fields (0: just this one)
    TApplyEffect Effect = TApplyEffect::None;
    TModeSet EffectModes = 0;
};

// The table of a kind: entry i describes field i of the line.
std::span<const TPartField> FieldTable(TLineKind kind);

// The step that follows the last field of a kind (the dial's propagation).
TApplyEffect FinalEffect(TLineKind kind);

// A value as read from a field, or as given to the writer.
struct TFieldValue {
    int Number = 0;
    QString Text;
    static TFieldValue Of(int n) { return {n, {}}; }
    static TFieldValue Of(const QString& t) { return {0, t}; }
    bool operator==(const TFieldValue&) const = default;
};

bool IsNumeric(TValueKind kind);

// The integer a field's text holds, read as the settings read integers.
std::optional<int> ReadFieldInteger(const QString& text);

// The value a field's text gives, with the field's default for a numeric text
// that is not an integer; empty for a font style that is not an integer.
std::optional<TFieldValue> ReadField(const TPartField& field, const QString& text);

struct TApplyStep {
    int Index = -1;   // the field, or -1 for a pure effect step
    const TPartField* Field = nullptr;
    TFieldValue Value;
    TApplyEffect Effect = TApplyEffect::None;
};

enum class TApplyOutcome {
    Rejected,   // nothing changes
    KindMismatch,   // position and size applied, the rest not, no refresh
    Failed,   // the steps up to the failing field applied, no refresh
    Complete,   // every step applied; the part is refreshed
};

struct TApplyPlan {
    TApplyOutcome Outcome = TApplyOutcome::Rejected;
    TLineKind Kind = TLineKind::None;
    std::vector<TApplyStep> Steps;
    int FailedField = -1;
    bool Refresh() const { return Outcome == TApplyOutcome::Complete; }
};

// Which fields of a split line reach part n in the given mode, in order.
TApplyPlan PlanApply(int n, const QStringList& fields, int mode);

// The fields of part n's line, each value given by read; part 0 always writes
// 1 for visible and enabled. Empty for a number that names no part.
// Text fields lose their line breaks, which would split the line in the file.
using TFieldReader = std::function<TFieldValue(const TPartField& field)>;
QStringList BuildFields(int n, const TFieldReader& read);

// "panel0" for part 0, "Parts" followed by the number otherwise.
QString ComponentNameOf(int n);

}   // namespace PartsDef
