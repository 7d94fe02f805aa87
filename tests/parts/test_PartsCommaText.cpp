/*
 * Checks the comma text format of one definition line in both directions. SplitPartsCommaText is
 * run on lines that are well formed and on ones that are not; BuildPartsCommaText is run on field
 * lists, and each line it should give is split again to get the same fields back. Both suites take
 * their cases from tables of values.
 */
#include "PartsCommaText.h"

#include "support/QtGTestPrinters.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    // Becomes part of the test name, so it has to be unique in the suite and made of letters and
    // digits.
    const char* name;
    QString line;
    QStringList fields;
};

class PartsCommaSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(PartsCommaSplit, GivesTheFields) { EXPECT_EQ(SplitPartsCommaText(GetParam().line), GetParam().fields); }

const QString kJapanese = QStringLiteral("周波数");

// Blanks and control characters end a field as a comma does, so "a b,c" gives three fields. A
// comma at the very end adds an empty field, but not when a blank follows it: "a,b," gives three
// and "a,b, " two. Inside quotes a doubled quote stands for one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartsCommaSplit,
    testing::Values(
        SplitCase{"Plain", "1,a,b", {"1", "a", "b"}}, SplitCase{"Empty", "", {}}, SplitCase{"OnlyBlanks", "  \t ", {}},
        SplitCase{"BlankEndsField", "a b,c", {"a", "b", "c"}},
        SplitCase{"LeadingBlanksDropped", "   a,  b", {"a", "b"}}, SplitCase{"BlanksAroundComma", "a , b", {"a", "b"}},
        SplitCase{"TwoCommasGiveEmpty", "a,,b", {"a", "", "b"}}, SplitCase{"LeadingComma", ",a", {"", "a"}},
        SplitCase{"TrailingCommaAddsEmpty", "a,b,", {"a", "b", ""}},
        SplitCase{"TrailingCommaThenBlankAddsNone", "a,b, ", {"a", "b"}}, SplitCase{"OnlyComma", ",", {"", ""}},
        SplitCase{"Quoted", "\"a b\",c", {"a b", "c"}}, SplitCase{"QuotedComma", "\"a,b\",c", {"a,b", "c"}},
        SplitCase{"DoubledQuote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}}, SplitCase{"EmptyQuoted", "\"\"", {""}},
        SplitCase{"TextAfterClosingQuote", "\"ab\"cd,e", {"ab", "cd", "e"}},
        SplitCase{"UnclosedQuoteRunsToEnd", "1,\"abc, d", {"1", "abc, d"}},
        SplitCase{"TabsAndControls", "a\tb\x01,c", {"a", "b", "c"}},
        SplitCase{"NulEndsText", QString("a,b") + QChar(0) + QString(",c"), {"a", "b"}},
        SplitCase{"DoubleByteKeptWhole", kJapanese + "," + kJapanese + kJapanese, {kJapanese, kJapanese + kJapanese}},
        SplitCase{"IdeographicSpaceIsNoBlank", QStringLiteral("a\u3000b,c"), {QStringLiteral("a\u3000b"), "c"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct BuildCase {
    const char* name;
    QStringList fields;
    QString line;
};

class PartsCommaBuild : public testing::TestWithParam<BuildCase> {};

TEST_P(PartsCommaBuild, WritesTheLineAndSplitsBack)
{
    const BuildCase& c = GetParam();
    EXPECT_EQ(BuildPartsCommaText(c.fields), c.line);
    EXPECT_EQ(SplitPartsCommaText(c.line), c.fields);
}

// Quotes are added for a blank, comma, quote or control character. A single empty field must be
// written as "", because an empty line splits into no fields at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartsCommaBuild,
    testing::Values(BuildCase{"Plain", {"1", "a", "-5"}, "1,a,-5"},
                    BuildCase{"EmptyFieldsAsNothing", {"1", "", "x", ""}, "1,,x,"},
                    BuildCase{"LeadingEmpty", {"", "x"}, ",x"}, BuildCase{"OneEmptyField", {""}, "\"\""},
                    BuildCase{"Blank", {"a b"}, "\"a b\""}, BuildCase{"Comma", {"FA,FB"}, "\"FA,FB\""},
                    BuildCase{"Quote", {"say \"x\""}, "\"say \"\"x\"\"\""},
                    BuildCase{"ControlCharacter", {QString("a\tb")}, QString("\"a\tb\"")},
                    BuildCase{"Japanese", {"200", QStringLiteral("送信 開始")}, QStringLiteral("200,\"送信 開始\"")},
                    BuildCase{"JapaneseNoQuotes", {QStringLiteral("受信")}, QStringLiteral("受信")},
                    BuildCase{"LeadingBlankKept", {" x"}, "\" x\""}),
    [](const testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

}   // namespace
