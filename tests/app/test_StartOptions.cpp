/*
 * Feeds argument lists to the command line parser and compares the fields of the returned options
 * with a table row. One table covers the action, exit code, home folder, demo and profile, a
 * second one the language and the screenshots folder. Further tests take the help text apart line
 * by line and check which settings shorten the link's tick. Rows are independent, because each
 * test parses its own list and looks only at the value it gets back.
 */
#include "StartOptions.h"

#include <gtest/gtest.h>

namespace {

using A = TStartOptions::TAction;

struct Case {
    const char* name;
    // Starts with the program's name, as argv does, so the options begin at the second entry.
    QStringList args;
    A action;
    int exitCode;
    const char* home;
    bool demo;
    // An empty text is contained in any string, so rows with "" make no demand on the message.
    const char* textContains;
    // Stands last with a default so that rows without a profile can leave it out.
    const char* profile = "";
};

// All the fields are compared in the error rows too. For example, profile_with_demo expects exit
// code 2 and still finds Demo set and k3 as the profile, so the parser must keep what it read
// before refusing.
const Case kCases[] = {
    {"no_options_runs", {"rigmo"}, A::Run, 0, "", false, ""},
    {"home_with_space", {"rigmo", "--home", "/tmp/h"}, A::Run, 0, "/tmp/h", false, ""},
    {"home_with_equals", {"rigmo", "--home=/tmp/h2"}, A::Run, 0, "/tmp/h2", false, ""},
    {"demo", {"rigmo", "--demo"}, A::Run, 0, "", true, ""},
    {"demo_and_home", {"rigmo", "--demo", "--home", "x"}, A::Run, 0, "x", true, ""},
    {"help", {"rigmo", "--help"}, A::Help, 0, "", false, "--home"},
    {"help_names_the_program", {"rigmo", "--help"}, A::Help, 0, "", false, "Usage: rigmo [options]\n"},
    {"short_help", {"rigmo", "-h"}, A::Help, 0, "", false, "--demo"},
    {"version", {"rigmo", "--version"}, A::Version, 0, "", false, "1.4"},
    {"unknown_option", {"rigmo", "--bogus"}, A::Error, 2, "", false, "bogus"},
    {"home_without_value", {"rigmo", "--home"}, A::Error, 2, "", false, "home"},
    {"home_empty_value", {"rigmo", "--home="}, A::Error, 2, "", false, "home"},
    {"stray_argument", {"rigmo", "file.def"}, A::Error, 2, "", false, "file.def"},
    {"profile", {"rigmo", "--profile", "ts590"}, A::Run, 0, "", false, "", "ts590"},
    {"profile_and_home", {"rigmo", "--home=/h", "--profile=k3"}, A::Run, 0, "/h", false, "", "k3"},
    {"profile_without_id", {"rigmo", "--profile"}, A::Error, 2, "", false, "profile"},
    {"profile_blank_id", {"rigmo", "--profile", " "}, A::Error, 2, "", false, "--list-profiles"},
    {"profile_with_demo", {"rigmo", "--demo", "--profile", "k3"}, A::Error, 2, "", true, "--demo", "k3"},
    {"list_profiles", {"rigmo", "--list-profiles"}, A::ListProfiles, 0, "", false, ""},
    {"list_profiles_wins_over_a_start", {"rigmo", "--demo", "--list-profiles"}, A::ListProfiles, 0, "", false, ""},
    // The home folder's language setting counts for the list's texts.
    {"list_profiles_of_a_home", {"rigmo", "--list-profiles", "--home", "/h"}, A::ListProfiles, 0, "/h", false, ""},
    {"help_names_the_profile_options", {"rigmo", "--help"}, A::Help, 0, "", false, "--list-profiles"},
};

class StartOptionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartOptionsTest, Parses)
{
    const Case& c = GetParam();
    const TStartOptions o = ParseStartOptions(c.args);
    EXPECT_EQ(o.Action, c.action);
    EXPECT_EQ(o.ExitCode, c.exitCode);
    EXPECT_EQ(o.Home.toStdString(), c.home);
    EXPECT_EQ(o.Demo, c.demo);
    EXPECT_EQ(o.Profile.toStdString(), c.profile);
    EXPECT_TRUE(o.Text.contains(QString::fromUtf8(c.textContains))) << o.Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, StartOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --help lists every option on a line of its own, none wrapped onto a second.
TEST(StartOptionsHelp, EveryOptionOnOneLine)
{
    const QString text = ParseStartOptions({"rigmo", "--help"}).Text;
    // The 9 is the length of "Options:" with its line break, so the split starts at the first
    // option's line and leaves the usage text out.
    const QStringList lines = text.mid(text.indexOf(QStringLiteral("Options:\n")) + 9).split(u'\n', Qt::SkipEmptyParts);
    QStringList options;
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("  -"))) << "a wrapped line: " << line.toStdString();
        EXPECT_LE(line.size(), 79) << line.toStdString();
        // Takes the first word of the line. A line that starts with a short form keeps its comma,
        // which is why the expected list has "-h," and "-v,".
        options << line.trimmed().section(u' ', 0, 0);
    }
    // Comparing whole lists also fixes the order, so a new option has to be added here at the
    // place where the help shows it.
    EXPECT_EQ(options, (QStringList{"-h,", "-v,", "--home", "--demo", "--profile", "--list-profiles", "--lang",
                                    "--screenshots"}));
}

}   // namespace

namespace {

struct LanguageOptionCase {
    const char* name;
    QStringList args;
    A action;
    const char* language;
    const char* screenshots;
};

// The language comes back in lower case, so EN is expected as en. An unknown language is an error
// even when the profiles are only to be listed, and the error rows expect both fields to stay
// empty.
const LanguageOptionCase kLanguageCases[] = {
    {"no_language", {"rigmo"}, A::Run, "", ""},
    {"japanese", {"rigmo", "--lang", "ja"}, A::Run, "ja", ""},
    {"english_any_case", {"rigmo", "--lang=EN"}, A::Run, "en", ""},
    {"unknown_language", {"rigmo", "--lang", "de"}, A::Error, "", ""},
    {"language_without_value", {"rigmo", "--lang"}, A::Error, "", ""},
    {"screenshots", {"rigmo", "--screenshots", "shots", "--lang", "en"}, A::Run, "en", "shots"},
    {"screenshots_without_folder", {"rigmo", "--screenshots="}, A::Error, "", ""},
    {"list_profiles_in_english", {"rigmo", "--list-profiles", "--lang", "en"}, A::ListProfiles, "en", ""},
    {"list_profiles_in_an_unknown_language", {"rigmo", "--list-profiles", "--lang", "de"}, A::Error, "", ""},
};

class LanguageOptionTest : public ::testing::TestWithParam<LanguageOptionCase> {};

TEST_P(LanguageOptionTest, Parses)
{
    const LanguageOptionCase& c = GetParam();
    const TStartOptions o = ParseStartOptions(c.args);
    EXPECT_EQ(o.Action, c.action) << o.Text.toStdString();
    EXPECT_EQ(o.Language.toStdString(), c.language);
    EXPECT_EQ(o.Screenshots.toStdString(), c.screenshots);
    // The rows carry no exit code of their own; only the errors are held to one.
    if (c.action == A::Error) {
        EXPECT_EQ(o.ExitCode, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(All, LanguageOptionTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The test runs' tick: only a whole number in range shortens it; the user's
// link keeps its 3 s whatever else the variable holds.
TEST(TestLinkTick, OnlyAWholeNumberInRangeShortensTheTick)
{
    // The range runs from 50 to 3000 with both ends included: 49 and 3001 give 0, which stands for
    // no shortening. Blanks around the number are accepted, but 2e2 and 200ms are not whole
    // numbers, and 99999999999 does not fit a 32-bit int.
    const struct {
        const char* setting;
        int ms;
    } cases[] = {
        {"", 0},     {"200", 200}, {" 200 ", 200}, {"50", 50},  {"49", 0},    {"3000", 3000},     {"3001", 0},
        {"-100", 0}, {"0", 0},     {"2e2", 0},     {"fast", 0}, {"200ms", 0}, {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestLinkTickMs(QString::fromLatin1(c.setting)), c.ms) << "\"" << c.setting << "\"";
}

}   // namespace
