// The sample panel's English files are the same panel as the Japanese ones:
// only texts differ, and those carry no Japanese.
#include "IniDocument.h"
#include "PartsCommaText.h"
#include "TextFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Both tests read a file from this build-time folder and its English counterpart under en/, then
// compare the two by position.
const QString kData = QStringLiteral(RIGMO_DATA_DIR);

bool HasJapanese(const QString& text)
{
    // Hiragana and katakana, the common kanji, and half- and full-width forms, so a full-width Ａ
    // (U+FF21) counts as Japanese too.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// A failed read marks the test failed but does not stop it, since gtest's ASSERT macros cannot be
// used in a function that returns a value.
QStringList Lines(const QString& path)
{
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(path, lines)) << path.toStdString();
    return lines;
}

// The sizes are asserted first because the Japanese file's indexes are used on the English one.
TEST(EnglishSamples, PartsFileIsTheSamePanelWithEnglishCaptions)
{
    const QStringList ja = Lines(kData + QStringLiteral("/MyParts.DEF"));
    const QStringList en = Lines(kData + QStringLiteral("/en/MyParts.DEF"));
    ASSERT_FALSE(ja.isEmpty());
    ASSERT_EQ(en.size(), ja.size());
    int translated = 0;
    for (qsizetype i = 0; i < ja.size(); ++i) {
        const QStringList jaFields = SplitPartsCommaText(ja[i]);
        const QStringList enFields = SplitPartsCommaText(en[i]);
        ASSERT_EQ(enFields.size(), jaFields.size()) << "line " << i + 1;
        for (qsizetype f = 0; f < jaFields.size(); ++f) {
            EXPECT_FALSE(HasJapanese(enFields[f])) << "line " << i + 1 << " field " << f + 1;
            if (HasJapanese(jaFields[f]))
                ++translated;
            else
                EXPECT_EQ(enFields[f].toStdString(), jaFields[f].toStdString())
                    << "line " << i + 1 << " field " << f + 1;
        }
    }
    // Two identical files without any Japanese would pass every check above; this one fails them.
    EXPECT_GT(translated, 0);
}

TEST(EnglishSamples, SettingsDifferOnlyInTheTitle)
{
    const QStringList ja = Lines(kData + QStringLiteral("/rigmo.ini"));
    const QStringList en = Lines(kData + QStringLiteral("/en/rigmo.ini"));
    ASSERT_EQ(en.size(), ja.size());
    for (qsizetype i = 0; i < ja.size(); ++i) {
        EXPECT_FALSE(HasJapanese(en[i])) << en[i].toStdString();
        if (!ja[i].startsWith(QLatin1String("name="))) {
            EXPECT_EQ(en[i].toStdString(), ja[i].toStdString());
        }
    }
    // The loop exempts lines starting with name= from the comparison, so the title is checked
    // here; a missing key becomes an empty string and fails.
    const TIniDocument doc(en);
    EXPECT_EQ(doc.Value(QStringLiteral("Machine"), QStringLiteral("name")).value_or(QString()).toStdString(),
              "Rigmo Demo");
}

}   // namespace
