/*
 * Checks how SplitCommaFields cuts a text at its commas under two rule sets, and that a NUL ends
 * the text.
 */
#include "CommaText.h"

#include "support/QtGTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// The two rule sets differ only in blanks and in a final comma.
TEST(CommaFields, RulesDecideBlanksAndFinalComma)
{
    const TCommaRules keepBlanks{31, false};
    const TCommaRules splitBlanks{32, true};
    struct {
        const char* text;
        QStringList keep;
        QStringList split;
    } cases[] = {
        {"a, b,,c", {"a", " b", "", "c"}, {"a", "b", "", "c"}},
        {"a b", {"a b"}, {"a", "b"}},
        {"a,", {"a"}, {"a", ""}},
        {" \"x y\" ,z", {" \"x y\" ", "z"}, {"x y", "z"}},
        {"\"q\"\"q\",", {"q\"q"}, {"q\"q", ""}},
        {"\t\"open", {"open"}, {"open"}},
        {"", {}, {}},
    };
    // Each text runs under both sets: "a," gives one field with keepBlanks, and with splitBlanks a
    // second, empty one.
    for (const auto& c : cases) {
        EXPECT_EQ(SplitCommaFields(c.text, keepBlanks), c.keep) << c.text;
        EXPECT_EQ(SplitCommaFields(c.text, splitBlanks), c.split) << c.text;
    }
}

TEST(CommaFields, NulEndsTheText)
{
    // The NUL is added as a QChar because a C string literal would stop there. "c,d" after it must
    // not appear.
    const QString text = QString("a,b") + QChar(0) + QString("c,d");
    EXPECT_EQ(SplitCommaFields(text, TCommaRules{31, false}), (QStringList{"a", "b"}));
    EXPECT_EQ(SplitCommaFields(QString(QChar(0)), TCommaRules{32, true}), QStringList{});
}

}   // namespace
