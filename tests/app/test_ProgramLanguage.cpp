// The built program picks its interface language as a user's desktop starts
// it: from the locale, --lang or the home folder's setting. Its screenshot
// run reports the caption, the menu, the message boxes and Qt's own buttons.
#include "support/TestTick.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// RIGMO_EXE must be a string literal, because QStringLiteral builds the string at compile time.
const QString kExe = QStringLiteral(RIGMO_EXE);
constexpr int kGenerousMs = 60000;   // only a hung program takes this long

// What one run has to report in texts.txt. The caption word may be a part of the caption; the
// other three must equal a whole reported value.
struct TExpected {
    const char* captionWord;
    const char* menuEntry;
    const char* message;
    const char* yesButton;
};

const TExpected kJapanese{"接続できません", "接続 > 接続",
                          "パーツファイルを読み込めません。デフォルトのファイルを使用します", "はい(&Y)"};
const TExpected kEnglish{"Cannot connect", "Rig > Connect", "Cannot read the parts file. Using the default file",
                         "&Yes"};

// One start of the program. For the three locale variables nullptr and "" differ: nullptr takes
// the variable out of the environment, "" leaves it set but empty.
struct LanguageCase {
    const char* name;
    const char* lcAll;   // nullptr: not set
    const char* lcMessages;
    const char* lang;
    QStringList args;
    const char* setting;   // [Interface] Language in rigmo.ini, nullptr: none
    TExpected expected;
};

// The rows named x_before_y give the two sources different languages, so the language shown tells
// which one won. Together they fix the order: --lang, the setting, LC_ALL, LC_MESSAGES, LANG. For
// example option_before_setting passes EN against a setting of ja and expects English, which also
// shows that capitals in the option are accepted.
const LanguageCase kCases[] = {
    {"english_locale", nullptr, nullptr, "en_US.UTF-8", {}, nullptr, kEnglish},
    {"japanese_locale", nullptr, nullptr, "ja_JP.UTF-8", {}, nullptr, kJapanese},
    {"no_locale_at_all", nullptr, nullptr, nullptr, {}, nullptr, kEnglish},
    {"lc_all_before_lang", "C.UTF-8", nullptr, "ja_JP.UTF-8", {}, nullptr, kEnglish},
    {"lc_messages_before_lang", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", {}, nullptr, kJapanese},
    {"empty_lc_all_is_unset", "", nullptr, "ja_JP.UTF-8", {}, nullptr, kJapanese},
    {"option_before_locale", nullptr, nullptr, "ja_JP.UTF-8", {"--lang", "en"}, nullptr, kEnglish},
    {"setting_before_locale", nullptr, nullptr, "en_US.UTF-8", {}, "ja", kJapanese},
    {"option_before_setting", nullptr, nullptr, "en_US.UTF-8", {"--lang", "EN"}, "ja", kEnglish},
    {"unknown_setting_ignored", nullptr, nullptr, "ja_JP.UTF-8", {}, "klingon", kJapanese},
};

class ProgramLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// A short write counts as a failure too. The file is closed when f goes out of scope, so the
// contents are on disk before the program starts.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST_P(ProgramLanguageTest, ShowsCaptionMenuAndMessagesInTheChosenLanguage)
{
    const LanguageCase& c = GetParam();
    // Two folders, so that the pictures and texts.txt do not end up among the home's own files.
    // Both are deleted when the test ends.
    QTemporaryDir home, shots;
    ASSERT_TRUE(home.isValid() && shots.isValid());
    // A port that cannot open, so the caption says so in every language.
    ASSERT_TRUE(WriteFile(home.filePath(QStringLiteral("Serial1.INI")),
                          "[SerialPort]\r\nPort=" + home.filePath(QStringLiteral("no-such-tty")).toUtf8() + "\r\n"));
    if (c.setting) {
        ASSERT_TRUE(WriteFile(home.filePath(QStringLiteral("rigmo.ini")),
                              QByteArray("[Interface]\r\nLanguage=") + c.setting + "\r\n"));
    }

    // The child gets the whole environment of the test run, which it may need to find its
    // libraries; just the variables that bear on the result are changed below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A home folder set in the shell that runs the tests must not compete with the --home given
    // below.
    env.remove(QStringLiteral("RIGMO_HOME"));
    // The caption tells of the port once a tick has tried it.
    env.insert(QLatin1String(kTestTickVariable), QString::number(kTestTickMs));
    const std::pair<const char*, const char*> locale[] = {
        {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    // A variable without a value is removed, not skipped. Otherwise the locale of the machine
    // running the tests would leak in and decide rows such as no_locale_at_all.
    for (const auto& [name, value] : locale) {
        if (value)
            env.insert(QLatin1String(name), QString::fromUtf8(value));
        else
            env.remove(QLatin1String(name));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kExe,
            QStringList{QStringLiteral("--home"), home.path(), QStringLiteral("--screenshots"), shots.path()} + c.args);
    // This is also false when the program could not be started at all. The exit status is checked
    // before the exit code, which means nothing after a crash.
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QFile texts(shots.filePath(QStringLiteral("texts.txt")));
    ASSERT_TRUE(texts.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(texts.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Each line is a kind, a tab and a value, and a kind may occur on several lines; one match is
    // enough. The tab is part of the prefix, so a kind never matches a longer one that begins
    // alike. For "menu" the value starts at index 5, just after the tab.
    auto has = [&lines](const QString& kind, const QString& text, bool whole) {
        for (const QString& line : lines) {
            if (!line.startsWith(kind + u'\t'))
                continue;
            const QString value = line.mid(kind.size() + 1);
            if (whole ? value == text : value.contains(text))
                return true;
        }
        return false;
    };
    const std::string all = lines.join(u'\n').toStdString();
    EXPECT_TRUE(has(QStringLiteral("caption"), QString::fromUtf8(c.expected.captionWord), false)) << all;
    EXPECT_TRUE(has(QStringLiteral("menu"), QString::fromUtf8(c.expected.menuEntry), true)) << all;
    EXPECT_TRUE(has(QStringLiteral("message"), QString::fromUtf8(c.expected.message), true)) << all;
    EXPECT_TRUE(has(QStringLiteral("button"), QString::fromUtf8(c.expected.yesButton), true)) << all;
    // The size of a missing file is 0 as well, so this catches a picture that was never written
    // and one left empty.
    for (const char* picture : {"main.png", "settings.png", "dial-editor.png", "menu.png"})
        EXPECT_GT(QFileInfo(shots.filePath(QLatin1String(picture))).size(), 0) << picture;
}

INSTANTIATE_TEST_SUITE_P(All, ProgramLanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A language the program does not have is refused before any window opens.
TEST(ProgramLanguage, UnknownLanguageOptionIsAnError)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt aborts when it has to start on a platform it does not have. The orderly exit code 2
    // therefore shows that the option was turned down before Qt's window system came up.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    p.setProcessEnvironment(env);
    p.start(kExe, {QStringLiteral("--lang"), QStringLiteral("fr")});
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("--lang"));
}

}   // namespace
