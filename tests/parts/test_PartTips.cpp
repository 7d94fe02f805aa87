#include "MyutyFiles.h"
#include "PartTips.h"
#include "TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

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
    EXPECT_TRUE(WritePartTip(ini, 205, QString()));
    EXPECT_EQ(S(ReadPartTip(ini, 205)), "");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(ini, lines));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("205"))) << S(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("; note")));
}

}   // namespace
