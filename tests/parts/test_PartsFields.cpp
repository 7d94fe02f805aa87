/*
 * Checks the tables that describe a definition line field by field, and the two ways through them.
 * PlanApply turns a part number, the split fields and a mode into an ordered list of steps plus an
 * outcome, without touching a widget; BuildFields goes the other way and asks a reader function
 * for the values. Helpers reduce a plan to the field indexes it takes and to its effects. FakePart
 * joins both ways: it stores the values of a plan and hands them back to the writer, so a line can
 * be sent round and compared.
 */
#include "PartsCommaText.h"
#include "PartsFields.h"

#include "support/QtGTestPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace PartsDef;

namespace {

std::set<int> Range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i)
        s.insert(i);
    return s;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> s;
    for (const auto& p : parts)
        s.insert(p.begin(), p.end());
    return s;
}

// A full line of the kind whose fields all read as valid values.
QStringList FullLine(int ownNumber, int count)
{
    // The text "1" reads as a valid integer, boolean, font style and text, so no field falls back
    // to its default or fails. The count can be smaller than the table, which gives the cut-off
    // lines used below.
    QStringList f{QString::number(ownNumber), "Name"};
    while (f.size() < count)
        f << "1";
    return f;
}

// Steps that carry just an effect have a negative index and are skipped. The result is a set, so
// the order of the steps has to be tested separately.
std::set<int> TakenFields(const TApplyPlan& plan)
{
    std::set<int> s;
    for (const TApplyStep& st : plan.Steps) {
        if (st.Index >= 0)
            s.insert(st.Index);
    }
    return s;
}

std::vector<TApplyEffect> Effects(const TApplyPlan& plan)
{
    std::vector<TApplyEffect> e;
    for (const TApplyStep& st : plan.Steps) {
        if (st.Effect != TApplyEffect::None)
            e.push_back(st.Effect);
    }
    return e;
}

// Number 0 is of the button kind here, since panel0 is defined by the same 48 fields as a button,
// while PartKindOf keeps it apart as Background.
TEST(PartsFieldTables, KindsByNumber)
{
    struct {
        int n;
        TLineKind kind;
    } cases[] = {
        {0, TLineKind::Button},   {1, TLineKind::None},      {99, TLineKind::None},     {100, TLineKind::Dial},
        {103, TLineKind::Dial},   {104, TLineKind::None},    {199, TLineKind::None},    {200, TLineKind::Button},
        {299, TLineKind::Button}, {300, TLineKind::Display}, {319, TLineKind::Display}, {320, TLineKind::Meter},
        {329, TLineKind::Meter},  {330, TLineKind::None},    {-1, TLineKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOfPart(c.n), c.kind) << c.n;
}

TEST(PartsFieldTables, LineLengthsAndSharedPlaces)
{
    struct {
        TLineKind kind;
        size_t fields;
    } cases[] = {{TLineKind::Button, 48}, {TLineKind::Dial, 59}, {TLineKind::Display, 23}, {TLineKind::Meter, 27}};
    for (const auto& c : cases) {
        const auto table = FieldTable(c.kind);
        ASSERT_EQ(table.size(), c.fields);
        EXPECT_EQ(table[0].Prop, TPartProp::Number);
        EXPECT_EQ(table[1].Prop, TPartProp::ComponentName);
        // Position and size can be pasted between kinds only because they agree.
        EXPECT_EQ(table[4].Prop, TPartProp::Left);
        EXPECT_EQ(table[5].Prop, TPartProp::Top);
        EXPECT_EQ(table[6].Prop, TPartProp::Width);
        EXPECT_EQ(table[7].Prop, TPartProp::Height);
        EXPECT_EQ(table[4].Default, 10);
        EXPECT_EQ(table[6].Default, 75);
        EXPECT_EQ(table[7].Default, 26);
        // Every font group is five fields ending in the style, gated on its end.
        for (size_t i = 0; i < table.size(); ++i) {
            // Needs is a count of fields, one more than the index of the style. In a button line
            // the first style is field 19, so fields 15 to 19 all need a line of 20.
            if (table[i].Kind != TValueKind::FontStyle)
                continue;
            ASSERT_GE(i, 4u);
            for (size_t j = i - 4; j <= i; ++j)
                EXPECT_EQ(table[j].Needs, static_cast<int>(i) + 1) << table[j].Name;
        }
    }
    EXPECT_TRUE(FieldTable(TLineKind::None).empty());
}

struct ReadCase {
    const char* name;
    TPartField field;
    QString text;
    std::optional<TFieldValue> value;
};

class PartsFieldRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PartsFieldRead, ValueOrDefault) { EXPECT_EQ(ReadField(GetParam().field, GetParam().text), GetParam().value); }

const TPartField kInt{"I", TPartTarget::Self, TPartProp::Left, TValueKind::Integer, 10, AllModes};
const TPartField kColour{"C", TPartTarget::Self, TPartProp::Color, TValueKind::Colour, 4210752, AllModes};
const TPartField kBoolOn{"B", TPartTarget::Self, TPartProp::ParentColor, TValueKind::Boolean, 1, AllModes};
const TPartField kStyle{"S", TPartTarget::Self, TPartProp::FontStyle, TValueKind::FontStyle, 0, AllModes};
const TPartField kText{"T", TPartTarget::Self, TPartProp::On_cmd, TValueKind::Text, 0, AllModes};

// Bad text gives the default, except for a font style, which has no fallback and fails. A boolean
// looks at the low bits: 2 and -1 are true, while 256 has none of its low eight bits set and is
// false. Text is passed on with its blanks and commas.
INSTANTIATE_TEST_SUITE_P(Cases, PartsFieldRead,
                         testing::Values(ReadCase{"Integer", kInt, "123", TFieldValue::Of(123)},
                                         ReadCase{"Negative", kInt, "-40", TFieldValue::Of(-40)},
                                         ReadCase{"NotIntegerTakesDefault", kInt, "12a", TFieldValue::Of(10)},
                                         ReadCase{"EmptyTakesDefault", kInt, "", TFieldValue::Of(10)},
                                         ReadCase{"RealTakesDefault", kInt, "1.5", TFieldValue::Of(10)},
                                         ReadCase{"SystemColour", kColour, "-16777201", TFieldValue::Of(-16777201)},
                                         ReadCase{"ColourDefault", kColour, "red", TFieldValue::Of(4210752)},
                                         ReadCase{"BoolZero", kBoolOn, "0", TFieldValue::Of(0)},
                                         ReadCase{"BoolAnyLowBits", kBoolOn, "2", TFieldValue::Of(1)},
                                         ReadCase{"BoolHighBitsOnlyIsFalse", kBoolOn, "256", TFieldValue::Of(0)},
                                         ReadCase{"BoolNegativeOne", kBoolOn, "-1", TFieldValue::Of(1)},
                                         ReadCase{"BoolDefault", kBoolOn, "yes", TFieldValue::Of(1)},
                                         ReadCase{"StyleInteger", kStyle, "15", TFieldValue::Of(15)},
                                         ReadCase{"StyleNotIntegerFails", kStyle, "bold", std::nullopt},
                                         ReadCase{"StyleEmptyFails", kStyle, "", std::nullopt},
                                         ReadCase{"TextAsItIs", kText, " a,b ", TFieldValue::Of(QString(" a,b "))}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Which fields each apply mode takes, for a full line of the part's own kind.
struct ModeCase {
    const char* name;
    int n;
    int mode;
    std::set<int> taken;
};

class PartsApplyModes : public testing::TestWithParam<ModeCase> {};

TEST_P(PartsApplyModes, TakesTheFieldsOfTheMode)
{
    const ModeCase& c = GetParam();
    const int count = static_cast<int>(FieldTable(KindOfPart(c.n)).size());
    const TApplyPlan plan = PlanApply(c.n, FullLine(c.n == 0 ? 0 : c.n, count), c.mode);
    EXPECT_EQ(plan.Outcome, TApplyOutcome::Complete);
    EXPECT_TRUE(plan.Refresh());
    EXPECT_EQ(TakenFields(plan), c.taken);
}

// Pasting all leaves the target its visibility, field 3 and position, and also field 28, the parts
// name; pasting the design leaves out field 8 and 28 to 37 too. Modes 3, 4 and 5 take the size,
// the left edge or the top edge alone.
INSTANTIATE_TEST_SUITE_P(Button, PartsApplyModes,
                         testing::Values(ModeCase{"Load", 200, 0, Range(2, 47)},
                                         ModeCase{"PasteAll", 200, 1, Join({Range(6, 27), Range(29, 47)})},
                                         ModeCase{"PasteDesign", 200, 2, Join({{6, 7}, Range(9, 27), Range(38, 47)})},
                                         ModeCase{"PasteSize", 200, 3, {6, 7}}, ModeCase{"PasteLeft", 200, 4, {4}},
                                         ModeCase{"PasteTop", 200, 5, {5}},
                                         // The background panel keeps its place, visibility, enabled state and anchors.
                                         ModeCase{"Panel0Load", 0, 0, Join({Range(9, 43)})},
                                         ModeCase{"Panel0PasteAll", 0, 1, Join({Range(9, 27), Range(29, 43)})},
                                         ModeCase{"Panel0PasteSize", 0, 3, {}}, ModeCase{"Panel0PasteLeft", 0, 4, {}}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Unlike a button, a dial takes field 3 when pasted, and its two wide paste modes take the same
// fields; fields 2, 4 and 5 stay with the target in both.
INSTANTIATE_TEST_SUITE_P(Dial, PartsApplyModes,
                         testing::Values(ModeCase{"Load", 101, 0, Range(2, 58)},
                                         ModeCase{"PasteAll", 101, 1, Join({{3}, Range(6, 58)})},
                                         ModeCase{"PasteDesign", 101, 2, Join({{3}, Range(6, 58)})},
                                         ModeCase{"PasteSize", 101, 3, {6, 7}}, ModeCase{"PasteLeft", 101, 4, {4}},
                                         ModeCase{"PasteTop", 101, 5, {5}}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Display, PartsApplyModes,
                         testing::Values(ModeCase{"Load", 305, 0, Range(2, 22)},
                                         ModeCase{"PasteAll", 305, 1, Join({{3}, Range(6, 22)})},
                                         // Range and commands stay with the target.
                                         ModeCase{"PasteDesign", 305, 2, Join({{3}, Range(6, 17)})},
                                         ModeCase{"PasteSize", 305, 3, {6, 7}}, ModeCase{"PasteLeft", 305, 4, {4}},
                                         ModeCase{"PasteTop", 305, 5, {5}}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Meter, PartsApplyModes,
                         testing::Values(ModeCase{"Load", 329, 0, Range(2, 26)},
                                         ModeCase{"PasteAll", 329, 1, Join({{3}, Range(6, 26)})},
                                         ModeCase{"PasteDesign", 329, 2, Join({{3}, Range(6, 26)})},
                                         ModeCase{"PasteSize", 329, 3, {6, 7}}, ModeCase{"PasteLeft", 329, 4, {4}},
                                         ModeCase{"PasteTop", 329, 5, {5}}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// The steps do not follow the line: fields 4 to 7 go ahead of 2 and 3, so a part has its place and
// size before its visibility is set.
TEST(PartsApplyPlan, PositionAndSizeComeFirst)
{
    const TApplyPlan plan = PlanApply(200, FullLine(200, 48), 0);
    ASSERT_GE(plan.Steps.size(), 6u);
    EXPECT_EQ(plan.Steps[0].Index, 4);
    EXPECT_EQ(plan.Steps[1].Index, 5);
    EXPECT_EQ(plan.Steps[2].Index, 6);
    EXPECT_EQ(plan.Steps[3].Index, 7);
    EXPECT_EQ(plan.Steps[4].Index, 2);
    EXPECT_EQ(plan.Steps[5].Index, 3);
}

// Another kind's line brings position and size only, and stops before the refresh.
struct CrossCase {
    const char* name;
    int target;
    int source;
    int mode;
    std::set<int> taken;
};

class PartsApplyAcrossKinds : public testing::TestWithParam<CrossCase> {};

TEST_P(PartsApplyAcrossKinds, GeometryOnly)
{
    const CrossCase& c = GetParam();
    // Number 150 is no part and has no table, so its line gets the 48 fields of a button line.
    const size_t own = FieldTable(KindOfPart(c.source)).size();
    const int count = static_cast<int>(own > 0 ? own : 48);
    const TApplyPlan plan = PlanApply(c.target, FullLine(c.source, count), c.mode);
    EXPECT_EQ(plan.Outcome, TApplyOutcome::KindMismatch);
    EXPECT_FALSE(plan.Refresh());
    EXPECT_EQ(TakenFields(plan), c.taken);
    EXPECT_TRUE(Effects(plan).empty());
}

// What is taken is the position and size fields the target would take in that mode. Pasting all
// onto a button brings 6 and 7, as a button keeps its own position; loading a meter line into a
// dial brings 4 to 7; panel0 takes none. A source number that names no part counts as another kind
// and is not rejected.
INSTANTIATE_TEST_SUITE_P(Cases, PartsApplyAcrossKinds,
                         testing::Values(CrossCase{"DisplaySizeOntoButton", 200, 300, 3, {6, 7}},
                                         CrossCase{"DisplayAllOntoButton", 200, 300, 1, {6, 7}},
                                         CrossCase{"MeterLoadOntoDial", 100, 320, 0, {4, 5, 6, 7}},
                                         CrossCase{"ButtonLeftOntoMeter", 325, 250, 4, {4}},
                                         CrossCase{"DialTopOntoDisplay", 301, 103, 5, {5}},
                                         CrossCase{"DialDesignOntoPanel0", 0, 100, 2, {}},
                                         CrossCase{"NoPartNumberOntoButton", 200, 150, 3, {6, 7}}),
                         [](const testing::TestParamInfo<CrossCase>& info) { return info.param.name; });

TEST(PartsApplyPlan, Panel0AndButtonsShareTheirKind)
{
    EXPECT_EQ(PlanApply(0, FullLine(250, 48), 2).Outcome, TApplyOutcome::Complete);
    EXPECT_EQ(PlanApply(250, FullLine(0, 48), 2).Outcome, TApplyOutcome::Complete);
}

// A line is refused if its first field is missing, -1 or not an integer, or if the target number
// names no part. The plan is then empty in each mode, so the part stays as it was.
TEST(PartsApplyPlan, RejectedLinesChangeNothing)
{
    struct {
        const char* name;
        int n;
        QStringList fields;
    } cases[] = {
        {"NoField", 200, {}},
        {"MinusOne", 200, FullLine(-1, 48)},
        {"TextNumber", 200,
         [] {
             auto f = FullLine(200, 48);
             f[0] = "Parts200";
             return f;
         }()},
        {"EmptyNumber", 200,
         [] {
             auto f = FullLine(200, 48);
             f[0] = "";
             return f;
         }()},
        {"TargetIsNoPart", 150, FullLine(200, 48)},
        {"TargetAboveMeters", 330, FullLine(330, 48)},
    };
    for (const auto& c : cases) {
        for (int mode = 0; mode < ApplyModeCount; ++mode) {
            const TApplyPlan plan = PlanApply(c.n, c.fields, mode);
            EXPECT_EQ(plan.Outcome, TApplyOutcome::Rejected) << c.name << " mode " << mode;
            EXPECT_TRUE(plan.Steps.empty()) << c.name << " mode " << mode;
        }
    }
}

TEST(PartsApplyPlan, LineEndingAfterActivateTakesBothFonts)
{
    const TApplyPlan plan = PlanApply(210, FullLine(210, 30), 0);
    EXPECT_EQ(plan.Outcome, TApplyOutcome::Complete);
    EXPECT_EQ(TakenFields(plan), Range(2, 29));
    EXPECT_EQ(Effects(plan), (std::vector{TApplyEffect::PsColorFromColor, TApplyEffect::ClickHandler}));
}

// A font group is taken whole or not at all. With 16 fields the line does hold field 15, but its
// group runs to 19, so the fields taken end at 14; with 20 they end at 19. The second group is 23
// to 27: 25 fields give up to 22 and 28 give up to 27. A short line is still Complete.
TEST(PartsApplyPlan, IncompleteFontGroupIsIgnored)
{
    struct {
        int count;
        std::set<int> taken;
    } cases[] = {
        {16, Range(2, 14)}, {19, Range(2, 14)},
        {20, Range(2, 19)}, {25, Range(2, 22)},   // pushed font cut off after its name and charset
        {27, Range(2, 22)}, {28, Range(2, 27)},
    };
    for (const auto& c : cases) {
        const TApplyPlan plan = PlanApply(200, FullLine(200, c.count), 0);
        EXPECT_EQ(plan.Outcome, TApplyOutcome::Complete) << c.count;
        EXPECT_EQ(TakenFields(plan), c.taken) << c.count;
    }
}

// Dial lines have longer groups as well: fields 30 to 35 count as one run, so 35 fields give up to
// 29 and 36 give up to 35. Fields 54 and 55 lie past the last group, and a line of 56 takes them
// both. The propagation effect is planned once at each of these lengths.
TEST(PartsApplyPlan, DialGroupsNeedTheirWholeRun)
{
    struct {
        int count;
        std::set<int> taken;
    } cases[] = {
        {29, Range(2, 24)}, {30, Range(2, 29)}, {35, Range(2, 29)}, {36, Range(2, 35)}, {41, Range(2, 35)},
        {42, Range(2, 41)}, {47, Range(2, 41)}, {53, Range(2, 47)}, {54, Range(2, 53)}, {56, Range(2, 55)},
    };
    for (const auto& c : cases) {
        const TApplyPlan plan = PlanApply(102, FullLine(102, c.count), 0);
        EXPECT_EQ(TakenFields(plan), c.taken) << c.count;
        EXPECT_EQ(Effects(plan), std::vector{TApplyEffect::DialPropagation}) << c.count;
    }
}

// A style that is not an integer ends the plan there. Steps already planned stay in it, so for a
// button with a bad field 19 the plan still holds 2 to 18, font name included, but the refresh and
// the fields after the style are gone.
TEST(PartsApplyPlan, NonIntegerStyleStopsAtTheStyle)
{
    struct {
        const char* name;
        int n;
        int count;
        int style;
        std::set<int> taken;
    } cases[] = {
        {"ButtonFont", 200, 48, 19, Join({Range(2, 18)})},   {"ButtonPsFont", 200, 48, 27, Join({Range(2, 26)})},
        {"DialUnitFont", 100, 59, 53, Join({Range(2, 52)})}, {"DisplayFont", 300, 23, 13, Join({Range(2, 12)})},
        {"MeterFont", 320, 27, 13, Join({Range(2, 12)})},
    };
    for (const auto& c : cases) {
        QStringList f = FullLine(c.n, c.count);
        f[c.style] = "bold";
        const TApplyPlan plan = PlanApply(c.n, f, 0);
        EXPECT_EQ(plan.Outcome, TApplyOutcome::Failed) << c.name;
        EXPECT_FALSE(plan.Refresh()) << c.name;
        EXPECT_EQ(plan.FailedField, c.style) << c.name;
        EXPECT_EQ(TakenFields(plan), c.taken) << c.name;
        for (const TApplyStep& st : plan.Steps)
            EXPECT_NE(st.Effect, TApplyEffect::DialPropagation) << c.name;
    }
}

TEST(PartsApplyPlan, BadStyleMattersOnlyWhereTheFontIsTaken)
{
    QStringList f = FullLine(200, 48);
    f[19] = "bold";
    for (int mode : {3, 4, 5})
        EXPECT_EQ(PlanApply(200, f, mode).Outcome, TApplyOutcome::Complete) << mode;
    f.resize(19);   // the group is incomplete, so the style is never read
    EXPECT_EQ(PlanApply(200, f, 0).Outcome, TApplyOutcome::Complete);
}

// The click handler is planned in all six modes, even where field 29 is not taken.
// PsColorFromColor comes with the modes that take the colour fields and is absent from size and
// position pastes.
TEST(PartsApplyPlan, EffectsByMode)
{
    struct {
        int mode;
        std::vector<TApplyEffect> effects;
    } cases[] = {
        {0, {TApplyEffect::PsColorFromColor, TApplyEffect::ClickHandler}},
        {1, {TApplyEffect::PsColorFromColor, TApplyEffect::ClickHandler}},
        {2, {TApplyEffect::PsColorFromColor, TApplyEffect::ClickHandler}},
        {3, {TApplyEffect::ClickHandler}},
        {4, {TApplyEffect::ClickHandler}},
        {5, {TApplyEffect::ClickHandler}},
    };
    for (const auto& c : cases) {
        const TApplyPlan plan = PlanApply(200, FullLine(200, 48), c.mode);
        EXPECT_EQ(Effects(plan), c.effects) << c.mode;
    }
    // Each effect runs right after its field.
    const TApplyPlan plan = PlanApply(200, FullLine(200, 48), 0);
    // An effect is never the first step, as a load begins with fields 4 to 7, so i - 1 stays in
    // range.
    for (size_t i = 0; i < plan.Steps.size(); ++i) {
        if (plan.Steps[i].Effect == TApplyEffect::PsColorFromColor) {
            EXPECT_EQ(plan.Steps[i - 1].Index, 22);
        }
        if (plan.Steps[i].Effect == TApplyEffect::ClickHandler) {
            EXPECT_EQ(plan.Steps[i - 1].Index, 29);
        }
    }
}

// Reads single values out of a load plan: bad text has become the default, field 4 giving 10,
// while -3 for field 9 passes through unclamped, since the plan does not check its range. The 512
// in field 10 has no low bit set and gives 0.
TEST(PartsApplyPlan, ValuesAndDefaultsReachTheSteps)
{
    QStringList f = FullLine(200, 48);
    f[4] = "x";   // left: not an integer
    f[9] = "-3";   // style out of range is handed on
    f[10] = "512";   // boolean with only high bits
    f[15] = "MS Gothic";
    f[31] = "FA;, x";
    const TApplyPlan plan = PlanApply(200, f, 0);
    std::map<int, TFieldValue> byIndex;
    for (const TApplyStep& st : plan.Steps) {
        if (st.Index >= 0)
            byIndex[st.Index] = st.Value;
    }
    EXPECT_EQ(byIndex[4], TFieldValue::Of(10));
    EXPECT_EQ(byIndex[9], TFieldValue::Of(-3));
    EXPECT_EQ(byIndex[10], TFieldValue::Of(0));
    EXPECT_EQ(byIndex[15], TFieldValue::Of(QString("MS Gothic")));
    EXPECT_EQ(byIndex[31], TFieldValue::Of(QString("FA;, x")));
}

TEST(PartsApplyPlan, UnknownModeTakesNothingButTheEffects)
{
    const TApplyPlan plan = PlanApply(200, FullLine(200, 48), 9);
    EXPECT_TRUE(TakenFields(plan).empty());
}

// An in-memory part: applying a plan stores values; the writer reads them.
class FakePart {
public:
    void Apply(const TApplyPlan& plan)
    {
        for (const TApplyStep& st : plan.Steps) {
            if (st.Field)
                values[Key(*st.Field)] = st.Value;
        }
    }
    // A field that the plan did not take gives a default-constructed value; for panel0 those are
    // fields 2 to 8 and 44 to 47.
    TFieldValue Read(const TPartField& f) const
    {
        auto it = values.find(Key(f));
        return it == values.end() ? TFieldValue{} : it->second;
    }
    std::map<std::pair<int, int>, TFieldValue> values;

private:
    // Keyed by target and property rather than by index, so reading back depends on what a field
    // sets and not on its place. Two fields of one table sharing both would overwrite each other.
    static std::pair<int, int> Key(const TPartField& f) { return {int(f.Target), int(f.Prop)}; }
};

// Values unlike every default, texts that need quoting.
QStringList Unusual(int n)
{
    const auto table = FieldTable(KindOfPart(n));
    QStringList f;
    for (size_t i = 0; i < table.size(); ++i) {
        const TPartField& d = table[i];
        switch (d.Kind) {
        case TValueKind::PartNumber: f << QString::number(n); break;
        case TValueKind::ComponentName: f << ComponentNameOf(n); break;
        case TValueKind::Boolean: f << QString::number((d.Default + 1) % 2); break;
        // Stays within 0 to 15, which the writer leaves as it is; field 19 gets 19 % 16 = 3.
        case TValueKind::FontStyle: f << QString::number(i % 16); break;
        case TValueKind::Text:
        case TValueKind::FileName: f << QStringLiteral("t%1 \"q\", 周波数").arg(i); break;
        // Charsets are kept within a byte, at most 128 + 58 = 186 for the longest table, as the
        // writer drops higher bits. Other integers are negative and differ by field: field 4 gets
        // -1000 - 28 = -1028.
        default:
            if (d.Prop == TPartProp::FontCharset || d.Prop == TPartProp::PsFontCharset)
                f << QString::number(128 + int(i));
            else
                f << QString::number(-1000 - int(i) * 7);
            break;
        }
    }
    return f;
}

// Goes from fields to a plan, a part and a line, and through the same path again. The second line
// must equal the first, and the first line, split, must equal the source.
TEST(PartsBuild, RoundTripThroughTheLineForEveryKind)
{
    for (int n : {0, 100, 103, 200, 299, 300, 319, 320, 329}) {
        const QStringList source = Unusual(n);
        FakePart first;
        first.Apply(PlanApply(n, source, 0));
        const QString line = BuildPartsCommaText(BuildFields(n, [&](const TPartField& f) { return first.Read(f); }));
        FakePart second;
        second.Apply(PlanApply(n, SplitPartsCommaText(line), 0));
        const QString again = BuildPartsCommaText(BuildFields(n, [&](const TPartField& f) { return second.Read(f); }));
        EXPECT_EQ(again, line) << n;
        // Panel0 is left out because a load does not take all its fields and the writer puts its
        // own values for some, so the line differs from the source.
        if (n != 0) {
            EXPECT_EQ(SplitPartsCommaText(line), source) << n;
        }
    }
}

// The reader gives 0 for everything. The number and name still come out right, as they are made
// from the part number, and panel0 gets 1 in fields 2 and 3, while field 8 and the visibility of
// button 200 follow the reader.
TEST(PartsBuild, Panel0WritesOneForVisibleAndEnabled)
{
    const QStringList f = BuildFields(0, [](const TPartField&) { return TFieldValue::Of(0); });
    ASSERT_EQ(f.size(), 48);
    EXPECT_EQ(f[0], "0");
    EXPECT_EQ(f[1], "panel0");
    EXPECT_EQ(f[2], "1");
    EXPECT_EQ(f[3], "1");
    EXPECT_EQ(f[8], "0");
    const QStringList b = BuildFields(200, [](const TPartField&) { return TFieldValue::Of(0); });
    EXPECT_EQ(b[1], "Parts200");
    EXPECT_EQ(b[2], "0");
}

// Values outside what a line holds are brought into range: 7 becomes 1 for a boolean, 0x10F loses
// its high bit and gives 15, and 0x180 gives 0x80, which is 128. A colour keeps its sign. A
// carriage return with its line feed turns into one blank, not two.
TEST(PartsBuild, NormalisesWhatTheReaderExpects)
{
    const QStringList f = BuildFields(200, [](const TPartField& d) {
        switch (d.Prop) {
        case TPartProp::Visible: return TFieldValue::Of(7);
        case TPartProp::FontStyle: return TFieldValue::Of(0x10F);
        case TPartProp::FontCharset: return TFieldValue::Of(0x180);
        case TPartProp::PartsName: return TFieldValue::Of(QString("a\r\nb\nc\rd"));
        case TPartProp::Color: return TFieldValue::Of(-16777201);
        default: return TFieldValue{};
        }
    });
    EXPECT_EQ(f[2], "1");
    EXPECT_EQ(f[19], "15");
    EXPECT_EQ(f[16], "128");
    EXPECT_EQ(f[14], "-16777201");
    // A line break would split the definition over two lines of the file.
    EXPECT_EQ(f[28], "a b c d");
}

// The counter shows that the reader is not even called, so a caller's reader need not cope with
// such numbers.
TEST(PartsBuild, NoLineForANumberThatNamesNoPart)
{
    int reads = 0;
    for (int n : {-1, 1, 104, 199, 330}) {
        EXPECT_TRUE(BuildFields(n,
                                [&](const TPartField&) {
                                    ++reads;
                                    return TFieldValue{};
                                })
                        .isEmpty())
            << n;
    }
    EXPECT_EQ(reads, 0);
}

}   // namespace
