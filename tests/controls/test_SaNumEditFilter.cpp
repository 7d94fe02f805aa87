/*
 * Checks the number edit's logic with no widget on screen, in three layers. Filter turns raw text
 * into a stored value, Format and its companions turn that value into the text shown, and
 * TNumEditCore holds a value, its selection and its undo copy while keys act on it. Layout is
 * tested apart from these, as pure arithmetic on widths and heights. Most tests are tables whose
 * rows carry their own format, and RunKeys drives the core from a string of one-letter keys.
 */
#include "SaNumEditFilter.h"

#include <gtest/gtest.h>

using namespace SaNumEditFilter;

namespace {
// A default format, on which most rows rely: minus allowed, up to nine integer digits and up to
// three decimals.
TNumFormat Fmt() { return TNumFormat{}; }
}

// Filter reads from the left and keeps what it has when it meets a character that cannot follow.
// Commas are the exception, since they are skipped. Too many decimals are cut, but too many
// integer digits empty the whole result, so a number never turns silently into a smaller one.
TEST(Filter, GivenTextsBecomeValues)
{
    TNumFormat noMinus = Fmt();
    noMinus.Minus = false;
    TNumFormat noDecimals = Fmt();
    // With no decimals allowed the point itself stops the reading, so "12.5" gives "12" and not
    // "125".
    noDecimals.DecimalLength = 0;
    struct Case {
        const char* name;
        QString text;
        TNumFormat format;
        QString expected;
    };
    // In "-0012.50" the sign stays, the two leading zeros go and the trailing zero stays, giving
    // "-12.50". A lone "-" is a valid result, because a negative number has to be typed through
    // that state.
    const Case cases[] = {
        {"leading zeros", "007", Fmt(), "7"},
        {"commas dropped, decimals cut", "1,234.5678", Fmt(), "1234.567"},
        {"stops at a letter", "12a3", Fmt(), "12"},
        {"too many integer digits", "1234567890", Fmt(), ""},
        {"nine digits fit", "123456789", Fmt(), "123456789"},
        {"empty", "", Fmt(), ""},
        {"negative", "-5", Fmt(), "-5"},
        {"inner minus stops", "5-3", Fmt(), "5"},
        {"second minus stops", "--5", Fmt(), "-"},
        {"minus not allowed", "-5", noMinus, ""},
        {"second point stops", "1.2.3", Fmt(), "1.2"},
        {"leading point", ".5", Fmt(), "0.5"},
        {"all zeros", "000", Fmt(), "0"},
        {"zeros before point", "00.5", Fmt(), "0.5"},
        {"sign and zeros kept right", "-0012.50", Fmt(), "-12.50"},
        {"point forbidden", "12.5", noDecimals, "12"},
        {"blank stops", " 12", Fmt(), ""},
        {"full-width digits", QString::fromUtf8("００７"), Fmt(), "7"},
        {"full-width comma and period", QString::fromUtf8("１，２３４．５"), Fmt(), "1234.5"},
        {"full-width minus", QString::fromUtf8("－３"), Fmt(), "-3"},
        {"minus sign", QString::fromUtf8("−３"), Fmt(), "-3"},
        {"other double-byte character stops", QString::fromUtf8("12日3"), Fmt(), "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filter(c.text, c.format), c.expected) << c.name;
}

// Format works on a value that is already filtered. DecimalFixed both pads and cuts: with two
// decimals "5" becomes "5.00" and "5.1234" becomes "5.12". Half-typed values such as "12." and "-"
// must come through unchanged, or the user would not see what was typed.
TEST(Format, ShowsGroupsAndFixedParts)
{
    // Minus and IntegerLength keep their defaults here.
    auto fmt = [](bool comma, int decLen, bool decFixed, bool intFixed) {
        TNumFormat f;
        f.Comma = comma;
        f.DecimalLength = decLen;
        f.DecimalFixed = decFixed;
        f.IntegerFixed = intFixed;
        return f;
    };
    struct Case {
        QString value;
        TNumFormat format;
        QString expected;
    };
    const Case cases[] = {
        {"1234567", fmt(true, 3, false, false), "1,234,567"},
        {"123456789", fmt(true, 3, false, false), "123,456,789"},
        {"123", fmt(true, 3, false, false), "123"},
        {"-1234.5", fmt(true, 3, false, false), "-1,234.5"},
        {"1234", fmt(false, 3, false, false), "1234"},
        {"12.", fmt(true, 3, false, false), "12."},
        {"5", fmt(true, 2, true, false), "5.00"},
        {"5.1234", fmt(true, 2, true, false), "5.12"},
        {"5", fmt(true, 0, true, false), "5"},
        {"", fmt(true, 3, false, true), "0"},
        {"", fmt(true, 3, false, false), ""},
        {"-", fmt(true, 3, false, false), "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value.toStdString();
}

// With IntegerFixed the template depends on the format: four integer digits give "-0,000" for the
// value "12", with room for a sign only while Minus is allowed. Without it the template follows
// the value's own digits. TypedText leaves out the padded decimals, so "5" stays "5" where the
// template says "5.00".
TEST(Format, TemplateAndTypedText)
{
    TNumFormat f;
    f.IntegerFixed = true;
    f.IntegerLength = 4;
    EXPECT_EQ(FieldTemplate(QStringLiteral("12"), f), QStringLiteral("-0,000"));
    f.Minus = false;
    EXPECT_EQ(FieldTemplate(QStringLiteral("12"), f), QStringLiteral("0,000"));
    TNumFormat d;
    d.DecimalFixed = true;
    d.DecimalLength = 2;
    EXPECT_EQ(FieldTemplate(QStringLiteral("5"), d), QStringLiteral("5.00"));
    EXPECT_EQ(FieldTemplate(QStringLiteral("1234"), d), QStringLiteral("1,234.00"));
    EXPECT_EQ(TypedText(QStringLiteral("5"), d), QStringLiteral("5"));
    EXPECT_EQ(TypedText(QStringLiteral("5.1"), d), QStringLiteral("5.1"));
}

namespace {

// Runs keys on a core: digits, '.', '-', 'b' backspace, 'a' select all,
// 'u' undo, 'x' cut, 'p' paste of the given text. Counts refusals and OnChange.
struct TRun {
    QString value;
    int refused = 0;
    int changes = 0;
    bool allSelected = false;
};

// The core is changed in place, so the caller sets its format and start value first and can
// inspect it afterwards. Every 'p' pastes the same clip.
TRun RunKeys(TNumEditCore& core, const QString& keys, const QString& clip = QString())
{
    TRun r;
    for (QChar k : keys) {
        // Selecting all returns no result, so it stays Silent and counts neither as a refusal nor
        // as a change.
        TKeyResult res = TKeyResult::Silent;
        if (k.isDigit())
            res = core.Digit(k);
        else if (k == QLatin1Char('.'))
            res = core.Point();
        else if (k == QLatin1Char('-'))
            res = core.MinusKey();
        else if (k == QLatin1Char('b'))
            res = core.Backspace();
        else if (k == QLatin1Char('a'))
            core.SetAllSelected(true);
        else if (k == QLatin1Char('u'))
            res = core.Undo();
        else if (k == QLatin1Char('x'))
            res = core.Cut();
        else if (k == QLatin1Char('p'))
            res = core.Paste(clip);
        r.refused += res == TKeyResult::Refused;
        r.changes += res == TKeyResult::Changed;
    }
    r.value = core.Value();
    r.allSelected = core.AllSelected();
    return r;
}

}   // namespace

TEST(Typing, KeyTable)
{
    TNumFormat noMinus;
    noMinus.Minus = false;
    TNumFormat noDecimals;
    noDecimals.DecimalLength = 0;
    struct Case {
        const char* name;
        QString start;
        QString keys;
        TNumFormat format;
        QString clip;
        QString value;
        int refused;
        int changes;
    };
    // In "undo twice redoes" the 3 makes "123", the first undo returns to "12" and the second to
    // "123", three changes in all. Backspace on "12.5" also takes the point, so no bare "12." is
    // left. Clearing a selection with backspace reports no change, while cutting it reports one.
    const Case cases[] = {
        {"tenth digit refused", "", "1234567890", {}, "", "123456789", 1, 9},
        {"minus removes the sign", "-5", "-", {}, "", "5", 0, 1},
        {"minus adds the sign", "5", "-", {}, "", "-5", 0, 1},
        {"minus refused", "5", "-", noMinus, "", "5", 1, 0},
        {"backspace takes the point with the decimal", "12.5", "b", {}, "", "12", 0, 1},
        {"backspace on a trailing point", "12.", "b", {}, "", "12", 0, 1},
        {"backspace on an integer", "12", "b", {}, "", "1", 0, 1},
        {"backspace on empty", "", "b", {}, "", "", 0, 0},
        {"digit replaces a selection", "123", "a7", {}, "", "7", 0, 1},
        {"backspace clears a selection silently", "123", "ab", {}, "", "", 0, 0},
        {"point alone", "", ".", {}, "", "0.", 0, 1},
        {"second point refused", "1.5", ".", {}, "", "1.5", 1, 0},
        {"point refused without decimals", "1", ".", noDecimals, "", "1", 1, 0},
        {"decimals full", "1.234", "5", {}, "", "1.234", 1, 0},
        {"zero then digit", "", "05", {}, "", "5", 0, 2},
        {"undo and redo", "12", "3u", {}, "", "12", 0, 2},
        {"undo twice redoes", "12", "3uu", {}, "", "123", 0, 3},
        {"paste appends", "12", "p", {}, "3,4", "1234", 0, 1},
        {"paste replaces a selection", "12", "ap", {}, QString::fromUtf8("５６"), "56", 0, 1},
        {"paste filtered", "12", "p", {}, "9x9", "129", 0, 1},
        {"cut with a selection", "12", "ax", {}, "", "", 0, 1},
        {"cut without a selection", "12", "x", {}, "", "12", 0, 0},
    };
    for (const Case& c : cases) {
        // A new core for each row keeps undo copies and selections from leaking into the next.
        TNumEditCore core;
        core.Format = c.format;
        core.SetValue(c.start);
        const TRun r = RunKeys(core, c.keys, c.clip);
        EXPECT_EQ(r.value, c.value) << c.name;
        EXPECT_EQ(r.refused, c.refused) << c.name;
        EXPECT_EQ(r.changes, c.changes) << c.name;
    }
}

// Undo leaves everything selected, so the next digit would replace the restored value and not
// extend it.
TEST(Typing, UndoSelectsAll)
{
    TNumEditCore core;
    RunKeys(core, "12");
    EXPECT_FALSE(core.AllSelected());
    core.Undo();
    EXPECT_TRUE(core.AllSelected());
    EXPECT_EQ(core.Value(), QStringLiteral("1"));
}

TEST(Typing, TooWideInputIsRefused)
{
    TNumEditCore core;
    // The callback is asked about the value as it would become. After "123" both the 4 and the
    // minus would make four characters, so both are refused and the value stays.
    core.TooWide = [](const QString& v) { return v.size() > 3; };
    const TRun r = RunKeys(core, "1234-");
    EXPECT_EQ(r.value, QStringLiteral("123"));
    EXPECT_EQ(r.refused, 2);
}

// The argument of Leave says whether a lone minus may stay, and the result says whether the value
// was changed. A minus with digits after it is kept either way.
TEST(Typing, LeavingDropsALoneMinus)
{
    TNumEditCore core;
    RunKeys(core, "-");
    EXPECT_FALSE(core.Leave(true));
    EXPECT_EQ(core.Value(), QStringLiteral("-"));
    EXPECT_TRUE(core.Leave(false));
    EXPECT_EQ(core.Value(), QString());
    core.SetValue(QStringLiteral("-5"));
    EXPECT_FALSE(core.Leave(false));
    EXPECT_EQ(core.Value(), QStringLiteral("-5"));
}

TEST(Typing, RefilterFollowsTheFormat)
{
    TNumEditCore core;
    core.SetValue(QStringLiteral("1234.567"));
    // Format is a plain field, so a new limit reaches the stored value only through Refilter.
    core.Format.DecimalLength = 1;
    core.Refilter();
    EXPECT_EQ(core.Value(), QStringLiteral("1234.5"));
    core.Format.IntegerLength = 3;
    core.Refilter();
    EXPECT_EQ(core.Value(), QString());
}

TEST(Layout, PlacesMarksAndNumber)
{
    TLayoutInput in;
    in.ClientWidth = 121;
    in.ClientHeight = 30;
    in.LineHeight = 12;
    in.FieldWidth = 50;
    in.NumberWidth = 30;
    in.LeftMarkWidth = 10;
    in.RightMarkWidth = 8;
    struct Case {
        THorz h;
        TVert v;
        int leftMark, field, number, rightMark, top;
    };
    // The number sits at the right end of its field, 50 - 30 = 20 past the field's left edge.
    // Centred, the marks and field take 10 + 50 + 8 = 68, so they start at (121 - 68) / 2 = 26,
    // rounded down. The tops are (30 - 12) / 2 = 9, then 2, then 30 - 12 - 2 = 16.
    const Case cases[] = {
        {THorz::Right, TVert::Center, 50, 60, 80, 110, 9},
        {THorz::Left, TVert::Top, 2, 12, 32, 62, 2},
        {THorz::Center, TVert::Bottom, 26, 36, 56, 86, 16},
    };
    for (const Case& c : cases) {
        in.Alignment = c.h;
        in.VertAlignment = c.v;
        const TLayout l = Layout(in);
        EXPECT_EQ(l.LeftMark, QRect(c.leftMark, c.top, 10, 12));
        EXPECT_EQ(l.Field, QRect(c.field, c.top, 50, 12));
        EXPECT_EQ(l.Number, QRect(c.number, c.top, 30, 12));
        EXPECT_EQ(l.RightMark, QRect(c.rightMark, c.top, 8, 12));
    }
}
