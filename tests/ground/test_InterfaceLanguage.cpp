/*
 * Checks how the interface language is picked from an option, a setting and the locale, and that
 * the picked code and the built-in English texts take effect. The choosing functions take text and
 * return text, so they run from tables of cases, and the setting is read from a real ini file in a
 * temporary folder. The last two tests change state that outlives a call: the held language code,
 * and the translators installed on the application object.
 */
#include "InterfaceLanguage.h"
#include "ResourceStr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The three inputs stand in order of precedence, and an empty string stands for a variable that is
// not set.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

TEST(InterfaceLanguage, FollowsTheFirstLocaleVariableThatIsSet)
{
    // The first variable that is not empty decides alone, even if it names no supported language:
    // with lcAll "C" the result is en although lang says ja. The part after the language is
    // ignored (ja_JP.eucJP) and may be absent (ja). jp_JP gives en because the language code for
    // Japanese is ja, not jp.
    const LocaleCase cases[] = {
        {"", "", "ja_JP.UTF-8", "ja"},     {"", "", "en_GB.UTF-8", "en"},  {"", "", "", "en"},
        {"C", "", "ja_JP.UTF-8", "en"},    {"", "ja_JP.eucJP", "C", "ja"}, {"ja", "", "", "ja"},
        {"POSIX", "ja_JP", "ja_JP", "en"}, {"", "", "jp_JP.UTF-8", "en"},  {"", "", "de_DE.UTF-8", "en"},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(
            LanguageFromLocale(QString::fromUtf8(c.lcAll), QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang))
                .toStdString(),
            c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

TEST(InterfaceLanguage, OptionBeforeSettingBeforeLocale)
{
    struct Case {
        const char* option;
        const char* setting;
        const char* locale;
        const char* expected;
    };
    // An unknown value is passed over, not taken as English: the setting fr falls through to the
    // locale ja. The setting is matched without regard to case or surrounding blanks, so " EN "
    // wins over the locale ja.
    const Case cases[] = {
        {"", "", "ja", "ja"},   {"en", "", "ja", "en"}, {"", " EN ", "ja", "en"}, {"ja", "en", "en", "ja"},
        {"", "fr", "ja", "ja"}, {"xx", "", "en", "en"}, {"", "", "", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseInterfaceLanguage(QString::fromUtf8(c.option), QString::fromUtf8(c.setting),
                                          QString::fromUtf8(c.locale))
                      .toStdString(),
                  c.expected)
            << c.option << "|" << c.setting << "|" << c.locale;
}

TEST(InterfaceLanguage, SettingIsReadFromTheInterfaceSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("rigmo.ini"));
    EXPECT_TRUE(LanguageSetting(ini).isEmpty()) << "no file, no setting";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The same key stands first in another section with the other value, so a lookup that ignored
    // sections would give en.
    f.write("[Machine]\r\nLanguage=en\r\n[Interface]\r\nLanguage=ja\r\n");
    // Closing flushes the buffered text; before that, a read by path could find the file still
    // empty.
    f.close();
    EXPECT_EQ(LanguageSetting(ini).toStdString(), "ja");
}

TEST(InterfaceLanguage, ChosenCodeIsKept)
{
    SetInterfaceLanguageCode(QStringLiteral("ja"));
    EXPECT_EQ(InterfaceLanguageCode().toStdString(), "ja");
    SetInterfaceLanguageCode(QStringLiteral("en"));
    EXPECT_EQ(InterfaceLanguageCode().toStdString(), "en");
    SetInterfaceLanguageCode(QStringLiteral("nonsense"));
    EXPECT_EQ(InterfaceLanguageCode().toStdString(), "en");
}

// The texts are Japanese as written; the built-in catalogue makes them English.
TEST(InterfaceLanguage, EnglishCatalogueTranslatesTheFixedMessages)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // QCoreApplication refers to argc and argv for as long as it lives, so they are declared
    // before it and outlive it. Translators are installed on this object, so it must exist before
    // InstallTranslators.
    QCoreApplication app(argc, argv);
    // Read before any translator is installed, which shows that the English below comes from
    // InstallTranslators.
    EXPECT_EQ(ResourceStr::NotConnected().toStdString(), "接続できません");
    ASSERT_TRUE(InstallTranslators(QStringLiteral("en")));
    EXPECT_EQ(ResourceStr::NotConnected().toStdString(), "Cannot connect");
    EXPECT_EQ(ResourceStr::NoReply().toStdString(), "Not responding");
    EXPECT_EQ(ResourceStr::FileCannotBeWritten().arg(QStringLiteral("a.DEF"), QStringLiteral("full")).toStdString(),
              "Cannot create the file a.DEF.\nfull");
    // The monitor log's lines too.
    EXPECT_EQ(ResourceStr::LogConnected().toStdString(), "Connected");
    EXPECT_EQ(ResourceStr::LogReplyHead().arg(QStringLiteral("FA")).toStdString(), "Reply command=FA");
}

}   // namespace
