// The periodic-send list editor: what it shows, its two moves, and what
// only "更新して終了" stores.
#include "EditorWindowFixture.h"
#include "SKEDSend.h"
#include "support/SaveFaults.h"

#include <QPushButton>

#include <memory>

namespace {

// The tests work the editor through its widgets and compare three places: the list boxes,
// state.PeriodicList in memory and the numbered "Send Command" keys in the settings file. ListBox1
// offers the titles of the send table and ListBox2 holds the list being edited. Button1 appends
// the picked title and Button2 takes out the current row; Button3 stores and closes, Button4
// closes without storing. State and file are filled before Make builds the form.
class SKEDSendTest : public TEditorWindowTest {
protected:
    SKEDSendTest()
    {
        state.SendTable = QStringList{"TITLE=x", "FREQ=FA,11[100],;", "MODE=MD,1[201],;", "AI=AI,0,;"};
        state.PeriodicList = QStringList{"AI"};
        // File and memory start with the same list, so a later difference shows which of the two
        // an action changed.
        WriteSettingList(state.SettingsFileName, "SKED Send", "Send Command", state.PeriodicList);
    }
    TSKEDSendForm& Make()
    {
        // Built on request and not in the constructor, so that a test can still change state or
        // settings first. The dialogs are set before the window is shown, so messages are recorded
        // there.
        form = std::make_unique<TSKEDSendForm>(state);
        form->SetDialogs(&dialogs);
        form->show();
        return *form;
    }
    QListWidget* List(const char* name) { return Find<QListWidget>(*form, name); }
    void Click(const char* button) { Find<QPushButton>(*form, button)->click(); }
    QStringList StoredList() const
    {
        QStringList list;
        ReadSettingList(state.SettingsFileName, "SKED Send", "Send Command", list);
        return list;
    }

    std::unique_ptr<TSKEDSendForm> form;
};

TEST_F(SKEDSendTest, ShowingListsTheTitlesAndTheCurrentList)
{
    Make();
    EXPECT_EQ(form->windowTitle(), "定期的に送信するコマンドリスト");
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(Lines(List("ListBox1")), QStringList({"FREQ", "MODE", "AI"})) << "without TITLE";
    EXPECT_EQ(Lines(List("ListBox2")), QStringList({"AI"}));
    EXPECT_EQ(Find<QPushButton>(*form, "Button1")->text(), "＞＞");
    EXPECT_EQ(Find<QPushButton>(*form, "Button2")->text(), "＜＜");
}

TEST_F(SKEDSendTest, TheSameTitleTwiceIsStoredTwice)
{
    Make();
    Pick(List("ListBox1"), "FREQ");
    Click("Button1");
    Click("Button1");
    EXPECT_EQ(Lines(List("ListBox2")), QStringList({"AI", "FREQ", "FREQ"}));
    // Row 0 is AI; taking it out of AI, FREQ, FREQ leaves the two equal titles that are then
    // stored.
    List("ListBox2")->setCurrentRow(0);
    Click("Button2");
    Click("Button3");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.PeriodicList, QStringList({"FREQ", "FREQ"}));
    EXPECT_EQ(Setting("SKED Send", "Send Command0"), "FREQ");
    EXPECT_EQ(Setting("SKED Send", "Send Command1"), "FREQ");
    // The keys are numbered from 0 without a gap, so the absent third key shows that the stored
    // list ends after two titles.
    EXPECT_EQ(Setting("SKED Send", "Send Command2"), "<missing>");
}

// The list is in use at once; the user learns that the file keeps the old
// one, and the window stays so the update can be tried again.
TEST_F(SKEDSendTest, UpdateThatCannotBeStoredIsShownAndKeepsTheWindowOpen)
{
    Make();
    Pick(List("ListBox1"), "MODE");
    Click("Button1");
    ForEachSaveFault(
        home.path(),
        [&] {
            Click("Button3");
            TSaveOutcome o;
            // The window closes only when the list was stored, so its visibility stands for the
            // result of the save.
            o.Saved = !form->isVisible();
            o.Messages = dialogs.Informed;
            o.KeptUnsaved = form->isVisible() && Lines(List("ListBox2")) == QStringList({"AI", "MODE"});
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved) << "the window closed as if the list were stored";
            EXPECT_TRUE(o.KeptUnsaved);
            EXPECT_TRUE(SomeMessageNames(o.Messages, state.SettingsFileName)) << o.Messages.join('|').toStdString();
        });

    // With the faults over, the same window stores the list it kept, with nothing picked again.
    Click("Button3");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.Informed.isEmpty());
    EXPECT_EQ(StoredList(), QStringList({"AI", "MODE"}));
}

TEST_F(SKEDSendTest, CancelLeavesTheListAndTheFileAsTheyWere)
{
    // Comparing the whole section also catches a key that was added or dropped, which reading the
    // list alone could miss.
    const QStringList sectionBefore = ReadSettingSection(state.SettingsFileName, "SKED Send");
    Make();
    Pick(List("ListBox1"), "MODE");
    Click("Button1");
    // After the append the list is AI, MODE. Removing row 0 leaves MODE, so both kinds of move are
    // pending when Button4 drops them.
    List("ListBox2")->setCurrentRow(0);
    Click("Button2");
    Click("Button4");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.PeriodicList, QStringList({"AI"}));
    EXPECT_EQ(StoredList(), QStringList({"AI"}));
    EXPECT_EQ(ReadSettingSection(state.SettingsFileName, "SKED Send"), sectionBefore);

    // Shown again, it starts from the main window's list.
    form->show();
    EXPECT_EQ(Lines(List("ListBox2")), QStringList({"AI"}));
}

TEST_F(SKEDSendTest, MovesWithoutASelectionDoNothing)
{
    Make();
    // Row -1 means no current item; with row 0 current, Button1 would have a title to append.
    List("ListBox1")->setCurrentRow(-1);
    List("ListBox2")->setCurrentRow(-1);
    Click("Button1");
    Click("Button2");
    EXPECT_EQ(Lines(List("ListBox2")), QStringList({"AI"}));
}

TEST_F(SKEDSendTest, PlaceIsReadAtCreationAndWrittenAtClose)
{
    // These keys must exist before Make, because the place is read when the form is created.
    WriteSettingInt(state.SettingsFileName, "Window", "SKEDSend_Left", 33);
    WriteSettingInt(state.SettingsFileName, "Window", "SKEDSend_Top", 44);
    Make();
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(33, 44));   // the frame's place
    // move() sets the corner of the frame, the same point that frameGeometry() reports above, so
    // 70 and 80 come back unchanged.
    form->move(70, 80);
    Click("Button4");
    EXPECT_EQ(Setting("Window", "SKEDSend_Left"), "70");
    EXPECT_EQ(Setting("Window", "SKEDSend_Top"), "80");
}

}   // namespace
