/*
 * Builds the main window's caption from a set of facts and compares it with the whole expected
 * text. Each row of the table becomes one test: its title and four flags go into TCaptionFacts,
 * and BuildMainCaption must return the title, the version, then the edit, link and monitor pieces
 * in that order. The expected texts contain the version, so they change with it.
 */
#include "MainCaption.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* title;
    bool editMode;
    bool connected;
    bool replyReceived;
    bool monitor;
    // The title is not trimmed: one that ends in a blank gives two blanks before 1.4, and an empty
    // one leaves the single leading blank.
    const char* expected;
};

const Case kCases[] = {
    {"connected_with_reply_is_title_and_version", "Rigmo コントロール ", false, true, true, false,
     "Rigmo コントロール  1.4"},
    {"not_connected", "Rigmo コントロール ", false, false, false, false, "Rigmo コントロール  1.4 接続できません"},
    // Not connected wins over no reply: only one of the two is shown.
    {"not_connected_hides_no_reply", "Rigmo コントロール ", false, false, true, false,
     "Rigmo コントロール  1.4 接続できません"},
    {"connected_without_reply", "Rigmo コントロール ", false, true, false, false,
     "Rigmo コントロール  1.4 応答ありません"},
    {"edit_mode", "Rigmo コントロール ", true, true, true, false, "Rigmo コントロール  1.4 パネル編集モード"},
    {"monitor_has_two_blanks", "Rigmo コントロール ", false, true, true, true, "Rigmo コントロール  1.4  モニター中"},
    {"all_pieces_in_order", "Rigmo コントロール ", true, true, false, true,
     "Rigmo コントロール  1.4 パネル編集モード 応答ありません  モニター中"},
    {"title_from_settings_without_blank", "IC-7300", false, false, false, true,
     "IC-7300 1.4 接続できません  モニター中"},
    {"empty_title", "", false, true, true, false, " 1.4"},
};

class MainCaptionTest : public ::testing::TestWithParam<Case> {};

TEST_P(MainCaptionTest, PiecesJoinedByOneBlank)
{
    const Case& c = GetParam();
    TCaptionFacts s;
    s.TitleText = QString::fromUtf8(c.title);
    s.EditMode = c.editMode;
    s.Connected = c.connected;
    s.ReplyReceived = c.replyReceived;
    s.MonitorOn = c.monitor;
    EXPECT_EQ(BuildMainCaption(s).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, MainCaptionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
