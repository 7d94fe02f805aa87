/*
 * Checks which folder ResolveHomeFolder picks when several are possible, one table row per
 * situation. An option path comes first, then the environment's; the program's own folder counts
 * only if it is writable and holds settings. Otherwise it is "rigmo" below the XDG folder, or
 * below .config in the home folder if the XDG one is empty.
 */
#include "HomeFolder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    THomeFolderInputs in;
    const char* expected;
};

class HomeFolderTest : public ::testing::TestWithParam<Case> {};

TEST_P(HomeFolderTest, FirstMatchWins)
{
    EXPECT_EQ(ResolveHomeFolder(GetParam().in).toStdString(), GetParam().expected);
}

const Case kCases[] = {
    {"option_beats_all", {"/opt/h", "/env/h", "/exe", true, true, "/xdg", "/home/u"}, "/opt/h"},
    {"environment_beats_exe", {"", "/env/h", "/exe", true, true, "/xdg", "/home/u"}, "/env/h"},
    {"portable_install", {"", "", "/exe", true, true, "/xdg", "/home/u"}, "/exe"},
    {"writable_exe_dir_without_settings", {"", "", "/build/bin", true, false, "/xdg", "/home/u"}, "/xdg/rigmo"},
    {"readonly_exe_goes_to_xdg", {"", "", "/usr/bin", false, false, "/xdg", "/home/u"}, "/xdg/rigmo"},
    {"readonly_exe_with_settings", {"", "", "/opt/rigmo", false, true, "/xdg", "/home/u"}, "/xdg/rigmo"},
    {"xdg_unset_uses_dot_config", {"", "", "/usr/bin", false, false, "", "/home/u"}, "/home/u/.config/rigmo"},
    {"trailing_separators_cleaned", {"/opt/h//", "", "", false, false, "", "/home/u"}, "/opt/h"},
};

// gtest allows only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(All, HomeFolderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
