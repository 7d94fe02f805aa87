/*
 * Checks the hint texts of the parts: how they are built from command texts and how they are
 * stored by part number in the settings file. CommandTextTitles and BuildPartTip work on strings
 * alone. WritePartTip, ReadPartTip and ReadPartTips work on an ini file in a temporary directory,
 * so each test that needs a file has its own.
 */
#include "MyutyFiles.h"
#include "PartTips.h"
#include "TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// Pieces are split at commas, trimmed, and joined with ", "; blank pieces vanish, so " TX , ,RX "
// becomes "TX, RX".
TEST(PartTips, TitlesOfACommandText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FA SET", "FA SET"},
        {"FA SET,MD", "FA SET, MD"},
        {" TX , ,RX ", "TX, RX"},
        {",,", ""},
        {"", ""},
        {"IF 231=USB:LSB,MD", "IF 231=USB:LSB, MD"},
    };
    for (const auto& [text, titles] : cases)
        EXPECT_EQ(S(CommandTextTitles(QString::fromUtf8(text))), titles) << text;
}

// A part's own text, once trimmed, replaces the action lines; a blank one counts as none, and the
// lines are built from the actions.
TEST(PartTips, OwnTextOrOneLinePerActionThatSends)
{
    using A = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(S(BuildPartTip({}, A{{"ON", "TX"}, {"OFF", "RX"}})), "ON: TX\nOFF: RX");
    EXPECT_EQ(S(BuildPartTip({}, A{{"ON", "TX"}, {"OFF", ""}})), "ON: TX")
        << "an action that sends nothing is left out";
    EXPECT_EQ(S(BuildPartTip(QStringLiteral(" Transmit "), A{{"ON", "TX"}})), "Transmit");
    EXPECT_EQ(S(BuildPartTip(QStringLiteral("  "), A{{"ON", ""}})), "");
}

// The texts go to their own section; the rest of the file stays as it was.
TEST(PartTips, KeptInTheirOwnSectionOfTheSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.path() + QStringLiteral("/rigmo.ini");
    ASSERT_TRUE(
        WriteTextLines(ini, {QStringLiteral("[Main]"), QStringLiteral("Title=Mine"), QStringLiteral("; note")}));
    EXPECT_EQ(S(ReadPartTip(ini, 205)), "");
    EXPECT_TRUE(WritePartTip(ini, 205, QStringLiteral("Tune the ATU ")));
    EXPECT_EQ(S(ReadPartTip(ini, 205)), "Tune the ATU");
    EXPECT_EQ(S(ReadSettingString(ini, QStringLiteral("Main"), QStringLiteral("Title"), {})), "Mine");
    // An empty text takes the whole entry out, which is why the file may no longer contain 205
    // below.
    EXPECT_TRUE(WritePartTip(ini, 205, QString()));
    EXPECT_EQ(S(ReadPartTip(ini, 205)), "");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(ini, lines));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("205"))) << S(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("; note")));
}

// Read at once, the texts are the ones each part's own lookup finds.
TEST(PartTips, AllReadAtOnceAsEachPartFindsItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.path() + QStringLiteral("/rigmo.ini");
    ASSERT_TRUE(
        WriteTextLines(ini, {"[Main]", "205=not a tip", "[parttips]", "205= 'Tune' ", "205=second", "0206=padded",
                             "+207=signed", "208=", "209=Band up", "x=junk", "[Other]", "210=elsewhere"}));
    // Of the entries, the first 205 wins and loses its quotes, 0206 and +207 are not taken as part
    // numbers, and the empty 208 is left out.
    const std::map<int, QString> tips = ReadPartTips(ini);
    QStringList found;
    for (const auto& [number, text] : tips)
        found << QString::number(number) + u'=' + text;
    EXPECT_EQ(S(found.join(u';')), "205=Tune;209=Band up");
    for (int n = 204; n <= 210; ++n) {
        const auto own = tips.find(n);
        EXPECT_EQ(S(own == tips.end() ? QString() : own->second), S(ReadPartTip(ini, n))) << n;
    }
    EXPECT_TRUE(ReadPartTips(dir.path() + QStringLiteral("/none.ini")).empty());
}

}   // namespace
