/*
 * Checks the text helpers that read command strings, from the smallest up: whole numbers,
 * substrings, then the bracket forms built on them, and last terminators and trimming. Input and
 * expected result stand side by side, in tables where there are many forms. Malformed text is
 * expected to give an empty optional, a zero or a default width. The tests share no state, so they
 * can run in any order.
 */
#include "CommandText.h"

#include <gtest/gtest.h>

using namespace CommandText;

namespace {

TEST(CommandTextTest, IntegersAreDecimalOrZero)
{
    // An empty value means the text is no number. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {" 20", 20},
        {"007", 7},
        {"", {}},
        {"1a", {}},
        {"abc", {}},
        {"0x10", {}},
        {"5]", {}},
        {"-", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntOf(QString::fromUtf8(c.text)), c.value) << c.text;
        // With zero as the fallback, "abc" and a real 0 look alike; only IntOf tells them apart.
        EXPECT_EQ(IntOrZero(QString::fromUtf8(c.text)), c.value.value_or(0)) << c.text;
    }
}

TEST(CommandTextTest, CopyCharsFollowsTheOldSubstringRules)
{
    // Positions count from 1, so start 1 with count 2 gives "12".
    const QString t = QStringLiteral("12345");
    EXPECT_EQ(CopyChars(t, 1, 2), "12");
    EXPECT_EQ(CopyChars(t, 4, 10), "45");
    EXPECT_EQ(CopyChars(t, 6, 1), "");
    // A start below 1 moves up to 1 and the count stays whole: 0 with 2 still gives two
    // characters.
    EXPECT_EQ(CopyChars(t, 0, 2), "12");
    EXPECT_EQ(CopyChars(t, -3, 2), "12");
    EXPECT_EQ(CopyChars(t, 2, 0), "");
    EXPECT_EQ(CopyChars(t, 2, -4), "");
    // 1LL << 40 cut to 32 bits would be 0, and start 0 would wrongly give "123".
    EXPECT_EQ(CopyChars(t, 1LL << 40, 3), "");
    EXPECT_EQ(CopyChars(t, 3, 1LL << 40), "345");
}

TEST(CommandTextTest, IfItemsChooseBetweenTwoTitles)
{
    const struct {
        const char* item;
        int part;
        const char* on;
        const char* off;
    } cases[] = {
        {"IF[201]LOCK ON ELSE LOCK OFF", 201, "LOCK ON", "LOCK OFF"},
        {"if[201]A else B", 201, "A", "B"},
        {"If[202]  A\t Else  B ", 202, "A", "B"},
        {"IF[201]A", 201, "", "201]A"},   // no ELSE: off-title from the fourth character
        {"IF[150]X ELSE Y", 150, "X", "Y"},
        {"IF[abc]X ELSE Y", 0, "X", "Y"},
        {"IF[5]X ELSE Y", 0, "X", "Y"},   // "5]X" is not a number
        {"IF[201ELSE B]C", 201, "", "B]C"},   // ELSE before "]": empty on-title
    };
    for (const auto& c : cases) {
        const auto r = ParseIfItem(QString::fromUtf8(c.item));
        // The optional is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(r) << c.item;
        EXPECT_EQ(r->Part, c.part) << c.item;
        EXPECT_EQ(r->OnTitle, QString::fromUtf8(c.on)) << c.item;
        EXPECT_EQ(r->OffTitle, QString::fromUtf8(c.off)) << c.item;
    }
    EXPECT_FALSE(ParseIfItem(QStringLiteral("LOCK ON")));
    // The bracket must follow IF directly; a blank between them makes it an ordinary item.
    EXPECT_FALSE(ParseIfItem(QStringLiteral("IF [201]A ELSE B")));
}

TEST(CommandTextTest, AssignmentsAndReferences)
{
    // The text after "=" stays whole, with its own bracketed reference and terminator.
    const auto a = ParsePartAssignment(QStringLiteral("[100]=FA,11[100],;"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Target, 100);
    EXPECT_EQ(a->Text, "FA,11[100],;");
    EXPECT_FALSE(ParsePartAssignment(QStringLiteral("FA,11[100],;")));   // no "="
    EXPECT_FALSE(ParsePartAssignment(QStringLiteral("X=1,;")));   // no "["

    // A width that is missing, unreadable or below 1 becomes 1, and a huge one is held to
    // MaxReferenceDigits. An unreadable part becomes 0, while the "d" after 300 is dropped.
    const struct {
        const char* piece;
        int digits;
        int part;
    } refs[] = {
        {"11[100]", 11, 100}, {"0[100]", 1, 100},  {"[100]", 1, 100},
        {"x[100]", 1, 100},   {"-3[100]", 1, 100}, {"[0]", 1, 0},
        {"[abc]", 1, 0},      {"2[300d]", 2, 300}, {"999999999[100]", MaxReferenceDigits, 100},
    };
    for (const auto& c : refs) {
        const auto r = ParsePartReference(QString::fromUtf8(c.piece));
        ASSERT_TRUE(r) << c.piece;
        EXPECT_EQ(r->Digits, c.digits) << c.piece;
        EXPECT_EQ(r->Part, c.part) << c.piece;
    }
    EXPECT_FALSE(ParsePartReference(QStringLiteral("FA")));
}

TEST(CommandTextTest, ReplyRulesKeepTheLastBracketedGroup)
{
    const auto skip = ParseReplyRule(QStringLiteral("2"));
    EXPECT_FALSE(skip.IsField);
    EXPECT_EQ(skip.AsInteger, 2);

    const auto one = ParseReplyRule(QStringLiteral("11[100d]"));
    EXPECT_TRUE(one.IsField);
    EXPECT_EQ(one.FieldWidth, 11);
    // The size is asserted first because indexing an empty list is undefined.
    ASSERT_EQ(one.Targets.size(), 1u);
    EXPECT_EQ(one.Targets[0].Part, 100);
    EXPECT_TRUE(one.Targets[0].Display);
    // "11[100d]" as a whole is no integer, so this is 0.
    EXPECT_EQ(one.AsInteger, 0);

    // The display mark belongs to a single target: 242 has it, 241 does not.
    const auto group = ParseReplyRule(QStringLiteral("1[240;241;242D]"));
    ASSERT_EQ(group.Targets.size(), 3u);
    EXPECT_EQ(group.Targets[1].Part, 241);
    EXPECT_FALSE(group.Targets[1].Display);
    EXPECT_TRUE(group.Targets[2].Display);

    const auto last = ParseReplyRule(QStringLiteral("1[200]x[201;202]"));
    ASSERT_EQ(last.Targets.size(), 2u);
    EXPECT_EQ(last.Targets[0].Part, 201);

    EXPECT_TRUE(ParseReplyRule(QStringLiteral("1[]")).Targets.empty());
    EXPECT_TRUE(ParseReplyRule(QStringLiteral("3[")).Targets.empty());
    // Unlike a part reference, a rule with an unreadable width gets 0, not 1.
    EXPECT_EQ(ParseReplyRule(QStringLiteral("q[200]")).FieldWidth, 0);
}

TEST(CommandTextTest, TerminatorNamesBecomeControlCharacters)
{
    EXPECT_EQ(TerminatorCharacters(";"), ";");
    EXPECT_EQ(TerminatorCharacters("CR+LF"), "\r\n");
    EXPECT_EQ(TerminatorCharacters("cr"), "\r");
    EXPECT_EQ(TerminatorCharacters("LF"), "\n");
    EXPECT_EQ(TerminatorCharacters("ETX"), QString(QChar(3)));
    EXPECT_EQ(TerminatorCharacters(""), "");
}

TEST(CommandTextTest, TrimBlanksTakesControlCharactersToo)
{
    // The blank after \x01 also ends the hex escape; the one between A and B is kept.
    EXPECT_EQ(TrimBlanks(QStringLiteral(" \t\r\nA B\x01 ")), "A B");
    EXPECT_EQ(TrimBlanks(QStringLiteral(" \t")), "");
}

}   // namespace
