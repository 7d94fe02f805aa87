// The send-command editor on the offscreen platform: its working copy, the
// buttons, the files it reads and writes and what it puts on the wire.
#include "EditorTables.h"
#include "EditorWindowFixture.h"
#include "PtyPair.h"
#include "RigLink.h"
#include "SendCmd.h"
#include "SerialSettings.h"
#include "support/EngineFakes.h"
#include "support/FileSaves.h"
#include "support/SaveFaults.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The tests type into the editor's boxes, press its buttons and look at what changed: the working
// table and startup list inside the form, the main window's copies in state, files in the home
// folder and the text sent. An entry reads title=command,parameter,terminator, and Edit1 to Edit4
// hold these four parts. Changes go into the working table first and reach state.SendTable through
// an update or a save while the edited file counts as the one in use. State and settings are
// prepared before the form is built from them. Text goes to a recording link, or through a
// TRigLink to a pseudo-terminal.
class SendCmdTest : public TEditorWindowTest {
protected:
    SendCmdTest()
    {
        // Only the name is set here and no file is written: the editor takes its table from state,
        // so the file first appears when a test saves.
        state.SendCommandFile = Path("SC_Rigmo.SCM");
        state.SendTable = QStringList{"FREQ=FA,11[100],;", "FAQ=FA,;", "MODE=MD,1[201],;"};
    }
    // The editor on the recording link unless given another.
    TSendCmdForm& Make(TLinkSender* to = nullptr)
    {
        // The form gets a plain pointer to its sender, so a sender passed in must live as long as
        // the form.
        form = std::make_unique<TSendCmdForm>(state, to ? to : &link);
        form->SetDialogs(&dialogs);
        form->show();
        return *form;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(*form, name); }
    QListWidget* List(const char* name = "ListBox1") { return Find<QListWidget>(*form, name); }
    QCheckBox* Startup() { return Find<QCheckBox>(*form, "CheckBox1"); }
    void Click(const char* button) { Find<QAbstractButton>(*form, button)->click(); }
    void SaveAs() { Find<QAction>(*form, "SaveAsFileAction")->trigger(); }
    // This sets the four boxes without choosing a line in the list. Button4 can add such an entry,
    // while Button7 needs a chosen line.
    void Fill(const char* title, const char* command, const char* parameter, const char* terminator)
    {
        Edit("Edit1")->setText(title);
        Edit("Edit2")->setText(command);
        Edit("Edit3")->setText(parameter);
        Edit("Edit4")->setText(terminator);
    }

    std::unique_ptr<TSendCmdForm> form;
};

TEST_F(SendCmdTest, ShowingCopiesTheMainTableAndListsItsTitles)
{
    // The header line is left out of the list but stays in the table, so list rows and table
    // positions differ by one here.
    state.SendTable.prepend("send command list=x");
    Make();
    EXPECT_EQ(form->windowTitle(), "送信コマンド");
    EXPECT_EQ(Lines(List()), QStringList({"FREQ", "FAQ", "MODE"}));
    EXPECT_EQ(form->EditTable(), state.SendTable);
    EXPECT_EQ(form->EditFileName(), state.SendCommandFile);
    EXPECT_FALSE(form->EditModified());
    EXPECT_EQ(Edit("Edit4")->text(), ";");
}

TEST_F(SendCmdTest, SelectingSplitsTheValueIntoTheFields)
{
    // The first field is the command, the last one the terminator, and everything between them the
    // parameter. X,1,2,CR therefore gives X, then 1,2 with its comma, then CR; FA,; has nothing in
    // between and gives an empty parameter.
    state.SendTable = QStringList{"FAQ=FA,;", "PAIR=X,1,2,CR", "ONE=ZZ", "NONE="};
    Make();
    Pick(List(), "FAQ");
    EXPECT_EQ(Edit("Edit1")->text(), "FAQ");
    EXPECT_EQ(Edit("Edit2")->text(), "FA");
    EXPECT_EQ(Edit("Edit3")->text(), "");
    EXPECT_EQ(Edit("Edit4")->text(), ";");
    Pick(List(), "PAIR");
    EXPECT_EQ(Edit("Edit3")->text(), "1,2");
    EXPECT_EQ(Edit("Edit4")->text(), "CR");
    Pick(List(), "ONE");
    EXPECT_EQ(Edit("Edit2")->text(), "ZZ");
    EXPECT_EQ(Edit("Edit4")->text(), "ZZ") << "a single field is command and terminator";
    // The order of the picks matters: the ZZ expected below is what the entry ONE left in the
    // terminator box.
    Pick(List(), "NONE");
    EXPECT_EQ(Edit("Edit2")->text(), "");
    EXPECT_EQ(Edit("Edit4")->text(), "ZZ") << "no field leaves the terminator";
}

TEST_F(SendCmdTest, AddStoresTheEntryAndRefusesADuplicateTitle)
{
    Make();
    Fill("MODE2", "MD", "5", ";");
    Click("Button4");
    EXPECT_EQ(form->EditTable().last(), "MODE2=MD,5,;");
    EXPECT_EQ(List()->currentItem()->text(), "MODE2");
    EXPECT_TRUE(form->EditModified());
    EXPECT_EQ(state.SendTable.size(), 3) << "the main window's table is untouched";

    // Titles compare without letter case, so mode2 meets the MODE2 added above. The table stays at
    // four entries and the old one is not overwritten.
    Fill("mode2", "XX", "", ";");
    Click("Button4");
    EXPECT_EQ(dialogs.Informed, QStringList({"すでに登録されています"}));
    EXPECT_EQ(form->EditTable().size(), 4);
}

TEST_F(SendCmdTest, CommandBoxTurnsTypedLettersIntoUpperCase)
{
    Make();
    Edit("Edit2")->setFocus();
    // Real key events are sent here, so the conversion is checked while the text grows letter by
    // letter.
    QTest::keyClicks(Edit("Edit2"), "md1a");
    EXPECT_EQ(Edit("Edit2")->text(), "MD1A");
}

TEST_F(SendCmdTest, RenameAndUpdateKeepsTheOldEntryAndHandsTheTableOverForTheSameFile)
{
    Make();
    Pick(List(), "FAQ");
    Edit("Edit1")->setText("FAQ2");
    Edit("Edit3")->setText("9");
    // The update looks for an entry under the title now in the box. FAQ2 is not there yet, so it
    // is appended and FAQ stays.
    Click("Button7");
    // The row is renamed in place while the table gains its entry at the end, so after a rename a
    // row number no longer leads to the matching table entry.
    EXPECT_EQ(List()->item(1)->text(), "FAQ2");
    EXPECT_EQ(form->EditTable(), QStringList({"FREQ=FA,11[100],;", "FAQ=FA,;", "MODE=MD,1[201],;", "FAQ2=FA,9,;"}));
    EXPECT_EQ(state.SendTable, form->EditTable()) << "same file name: the main window gets the table";
    EXPECT_TRUE(form->EditModified());
}

TEST_F(SendCmdTest, UpdateOnAnotherFileChangesOnlyTheWorkingTable)
{
    WriteLines(Path("Other.SCM"), {"TITLE=Send Command List", "AI=AI,0,;"});
    Make();
    const QStringList before = state.SendTable;
    // The next file dialog takes its answer from this queue. With the queue empty the dialog
    // counts as cancelled.
    dialogs.Files.push_back(Path("Other.SCM"));
    Click("Button2");
    EXPECT_EQ(form->EditTable(), QStringList({"AI=AI,0,;"}));
    Pick(List(), "AI");
    Edit("Edit3")->setText("1");
    Click("Button7");
    EXPECT_EQ(form->EditTable(), QStringList({"AI=AI,1,;"}));
    EXPECT_EQ(state.SendTable, before);

    // A file of the same name in another folder counts as the main window's.
    QDir(home.path()).mkdir("sub");
    // The letter case differs as well: sc_rigmo.scm matches SC_Rigmo.SCM, so neither folder nor
    // case takes part in the comparison.
    WriteLines(Path("sub/sc_rigmo.scm"), {"TITLE=Send Command List", "AI=AI,0,;"});
    dialogs.Files.push_back(Path("sub/sc_rigmo.scm"));
    Click("Button2");
    Pick(List(), "AI");
    // Nothing was edited since the pick, yet the update still hands the table over: the three
    // entries in state give way to the single one from this file.
    Click("Button7");
    EXPECT_EQ(state.SendTable, QStringList({"AI=AI,0,;"}));
}

TEST_F(SendCmdTest, UpdateWithoutSelectionStoresNoEntry)
{
    Make();
    const QStringList before = state.SendTable;
    // Filled boxes alone are not enough for Button7; without a chosen line it has no entry to
    // replace.
    Fill("NEW", "NW", "", ";");
    Click("Button7");
    EXPECT_EQ(form->EditTable(), before);
    EXPECT_EQ(state.SendTable, before);
    EXPECT_EQ(Lines(List()), QStringList({"FREQ", "FAQ", "MODE"}));
}

TEST_F(SendCmdTest, DeleteAsksAndRemovesTheEntryAndItsStartupTitle)
{
    // The lower-case faq must go together with the entry FAQ, as startup titles are matched
    // without letter case.
    WriteSettingList(state.SettingsFileName, "Initial", "SendIniList", {"faq", "MODE"});
    Make();
    Pick(List(), "FAQ");
    // One answer is used up by each question, so the list is filled again before the second click.
    dialogs.Answers = {false};
    Click("Button5");
    EXPECT_EQ(dialogs.Asked, QStringList({"FAQ削除しますか？"}));
    EXPECT_EQ(form->EditTable().size(), 3) << "No keeps it";

    dialogs.Answers = {true};
    Click("Button5");
    EXPECT_EQ(form->EditTable(), QStringList({"FREQ=FA,11[100],;", "MODE=MD,1[201],;"}));
    EXPECT_EQ(Lines(List()), QStringList({"FREQ", "MODE"}));
    EXPECT_EQ(form->EditStartupList(), QStringList({"MODE"}));
    // The boxes are emptied too, so the deleted entry's title and command no longer stand there.
    EXPECT_EQ(Edit("Edit1")->text(), "");
    EXPECT_EQ(Edit("Edit2")->text(), "");
    EXPECT_TRUE(form->EditModified());
}

TEST_F(SendCmdTest, ClearEmptiesAllButTheTerminator)
{
    Make();
    Fill("T", "C", "P", "CR");
    Click("Button8");
    EXPECT_EQ(Edit("Edit1")->text() + Edit("Edit2")->text() + Edit("Edit3")->text(), "");
    EXPECT_EQ(Edit("Edit4")->text(), "CR");
}

TEST_F(SendCmdTest, StartupBoxFollowsTheListAndItsRules)
{
    WriteSettingList(state.SettingsFileName, "Initial", "SendIniList", {"freq"});
    Make();
    Pick(List(), "FREQ");
    EXPECT_TRUE(Startup()->isChecked()) << "titles compare without letter case";
    Pick(List(), "MODE");
    EXPECT_FALSE(Startup()->isChecked());
    EXPECT_EQ(form->EditStartupList(), QStringList({"freq"})) << "selecting changes nothing";

    // click() acts like the user and changes the startup list, whereas the picks above only set
    // the box to match it. A newly checked title goes to the end.
    Startup()->click();
    EXPECT_EQ(form->EditStartupList(), QStringList({"freq", "MODE"}));
    Startup()->click();
    EXPECT_EQ(form->EditStartupList(), QStringList({"freq"}));

    // Typing over the title unchecks the box, which removes the new title.
    Pick(List(), "FREQ");
    Edit("Edit1")->setText("MODE");
    EXPECT_FALSE(Startup()->isChecked());
    // Removing MODE finds nothing in the startup list, so freq stays although its line is still
    // the chosen one.
    EXPECT_EQ(form->EditStartupList(), QStringList({"freq"}));
}

TEST_F(SendCmdTest, StartupBoxWithoutSelectionChangesNothing)
{
    Make();
    // A title in the box without a chosen line is not enough to enter the startup list.
    Edit("Edit1")->setText("LOOSE");
    Startup()->click();
    EXPECT_TRUE(form->EditStartupList().isEmpty());
}

TEST_F(SendCmdTest, SortOrdersListAndTableAlike)
{
    state.SendTable = QStringList{"md=M,;", "FA2=B,;", "FA=A,;", "ag=G,;"};
    Make();
    auto* sort = form->findChild<QAction*>("SortCommandListAction");
    ASSERT_NE(sort, nullptr);
    EXPECT_TRUE(List()->actions().contains(sort));
    sort->trigger();
    // The order comes from the titles, without letter case. Comparing by character code would put
    // ag after the upper-case titles, and comparing whole lines would put FA2=B before FA=A,
    // because the character 2 sorts before the equals sign.
    EXPECT_EQ(Lines(List()), QStringList({"ag", "FA", "FA2", "md"}));
    EXPECT_EQ(form->EditTable(), QStringList({"ag=G,;", "FA=A,;", "FA2=B,;", "md=M,;"}));
    EXPECT_TRUE(form->EditModified());
}

TEST_F(SendCmdTest, SendNowRunsTheFieldsTogetherAndListsTheText)
{
    link.Substitute = [](const QString& v) {
        // This check also fails if another text is passed in. MD with 1,2 contains no bracketed
        // part, so it goes out without substitution, with its commas taken away: MD12;.
        EXPECT_EQ(v, "FA,11[100],;");
        return QStringLiteral("FA00014074000;");
    };
    Make();
    Fill("", "MD", "1,2", ";");
    Click("Button1");
    Fill("", "FA", "11[100]", ";");
    Click("Button1");
    // Without a command nothing is sent or listed, so both lists below hold two texts.
    Fill("", "", "5", ";");
    Click("Button1");
    EXPECT_EQ(sent, QStringList({"MD12;", "FA00014074000;"}));
    EXPECT_EQ(Lines(List("ListBox2")), QStringList({"FA00014074000;", "MD12;"})) << "newest first";
}

TEST_F(SendCmdTest, OpenRefusesAFileThatIsNotASendTable)
{
    WriteLines(Path("x.RCM"), {"TITLE=Receive Command List", "FA=11[100d]"});
    Make();
    dialogs.Files.push_back(Path("x.RCM"));
    Click("Button2");
    // The dialog starts at the file being edited, not at some fixed folder.
    EXPECT_EQ(dialogs.FileStarts, QStringList({state.SendCommandFile}));
    EXPECT_EQ(dialogs.Filters, QStringList({"コマンド定義ファイル|*.SCM|すべて|*.*"}));
    EXPECT_EQ(dialogs.Informed, QStringList({"送信コマンドファイルではありません"}));
    // This refusal is not free of effects: the working table is emptied and the name of the
    // refused file is taken over. The unreadable file further down changes neither.
    EXPECT_TRUE(form->EditTable().isEmpty());
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(form->EditFileName(), Path("x.RCM"));

    // A file that cannot be read leaves everything as it was.
    Click("Button2");   // cancelled: nothing
    dialogs.Files.push_back(Path("missing.SCM"));
    Click("Button2");
    EXPECT_EQ(dialogs.Informed.last(), "送信コマンドファイルを読込エラー");
    EXPECT_EQ(form->EditFileName(), Path("x.RCM"));
}

TEST_F(SendCmdTest, SaveWritesTheHeaderAndTheEntriesToItsFileAndSaveAsAsksForAName)
{
    // The header exists in the file only. The tables in memory have no such line, hence
    // expected.mid(1) in the comparisons with state.
    const QStringList expected{"TITLE=Send Command List", "FREQ=FA,11[100],;", "FAQ=FA,;", "MODE=MD,1[201],;",
                               "MODE2=MD,5,;"};
    Make();
    Fill("MODE2", "MD", "5", ";");
    Click("Button4");
    Click("Button3");   // the table has a file name: no dialog
    EXPECT_TRUE(dialogs.FileStarts.isEmpty());
    EXPECT_EQ(FileLines(Path("SC_Rigmo.SCM")), expected);
    EXPECT_FALSE(form->EditModified());
    EXPECT_EQ(state.SendTable, expected.mid(1)) << "saved into the file in use: in use now";

    Fill("MODE3", "MD", "7", ";");
    Click("Button4");
    // Saving under another name moves the editor to that file, so MODE3 stays out of
    // state.SendTable, which keeps the four entries of the earlier save.
    dialogs.Files.push_back(Path("Saved.SCM"));
    SaveAs();
    EXPECT_EQ(FileLines(Path("Saved.SCM")), expected + QStringList{"MODE3=MD,7,;"});
    EXPECT_EQ(dialogs.FileStarts, QStringList({Path("SC_Rigmo.SCM")}));
    EXPECT_EQ(dialogs.Suffixes, QStringList({"SCM"}));
    EXPECT_EQ(form->EditFileName(), Path("Saved.SCM"));
    EXPECT_FALSE(form->EditModified());
    EXPECT_EQ(state.SendCommandFile, Path("SC_Rigmo.SCM")) << "saving does not rename the main window's file";
    EXPECT_EQ(state.SendTable, expected.mid(1)) << "another file is not the one in use";
    SaveAs();   // cancelled: nothing changes
    EXPECT_EQ(form->EditFileName(), Path("Saved.SCM"));
}

TEST_F(SendCmdTest, SaveThatFailsKeepsTheChangesUnsaved)
{
    Make();
    Fill("MODE2", "MD", "5", ";");
    Click("Button4");
    // The folder does not exist, so the file cannot be created.
    dialogs.Files.push_back(Path("no/such/folder/Saved.SCM"));
    SaveAs();
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed.first().startsWith("ファイルを保存できません"));
    EXPECT_TRUE(form->EditModified());
    // The name changes only after a successful save; otherwise the next plain save would go to a
    // file that was never written.
    EXPECT_EQ(form->EditFileName(), Path("SC_Rigmo.SCM"));
}

TEST_F(SendCmdTest, SaveIntoAFullDiskOrAReadOnlyFolderIsShownAndKeepsTheChanges)
{
    // The target already exists, so the faults strike while an older file is being replaced.
    WriteLines(Path("Saved.SCM"), {"TITLE=Send Command List", "OLD=OL,;"});
    Make();
    Fill("MODE2", "MD", "5", ";");
    Click("Button4");
    ForEachSaveFault(
        home.path(),
        [&] {
            // Each run opens the file dialog once and uses up one name, so the name is queued
            // inside the action.
            dialogs.Files.push_back(Path("Saved.SCM"));
            SaveAs();
            TSaveOutcome o;
            // The changed mark is cleared by a successful save only, so it serves as the result
            // here.
            o.Saved = !form->EditModified();
            o.Messages = dialogs.Informed;
            o.KeptUnsaved = form->EditModified() && form->EditFileName() == Path("SC_Rigmo.SCM");
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved);
            EXPECT_TRUE(o.KeptUnsaved) << "still changed, under its old name";
            EXPECT_TRUE(SomeMessageNames(o.Messages, Path("Saved.SCM"))) << o.Messages.join('|').toStdString();
        });
}

TEST_F(SendCmdTest, SaveOfAnEmptyTableDoesNothing)
{
    state.SendTable.clear();
    Make();
    Click("Button3");
    EXPECT_TRUE(dialogs.FileStarts.isEmpty());
}

TEST_F(SendCmdTest, ClosingAsksToSaveAndWritesItsSettings)
{
    Make();
    form->move(30, 40);   // the frame's place
    form->resize(700, 500);
    Pick(List(), "FAQ");
    // This CR is typed but not stored with an entry. Picking MODE overwrites the box with its own
    // terminator, so closing writes ; and not CR.
    Edit("Edit4")->setText("CR");
    Pick(List(), "MODE");   // the terminator box now shows this entry's
    Startup()->click();
    Edit("Edit3")->setText("2[201]");
    Click("Button7");
    dialogs.Answers = {true};
    // The watcher starts after the setup, so that it counts only the saves of the settings file
    // made while closing. The table goes to its own file and is not part of the count.
    TFileSaves saves(state.SettingsFileName);
    ASSERT_TRUE(saves.Watching());
    Click("Button6");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(saves.Take(), 1) << "the window's keys go in one save";
    EXPECT_EQ(dialogs.Asked, QStringList({"変更されています。保存しますか？"}));
    EXPECT_EQ(FileLines(Path("SC_Rigmo.SCM")).value(0), "TITLE=Send Command List");
    EXPECT_EQ(Setting("Parameter", "Terminator"), ";");
    EXPECT_EQ(Setting("Initial", "SendIniList0"), "MODE");
    // Closing also hands the startup list to the main window's state, besides writing it to the
    // settings.
    EXPECT_EQ(state.StartupList, QStringList({"MODE"}));
    EXPECT_EQ(Setting("Window", "SendCommand_Width"), "700");
    EXPECT_EQ(Setting("Window", "SendCommand_Height"), "500");
    EXPECT_EQ(Setting("Window", "SendCommand_Left"), "30");

    // Unchanged: no question; the terminator typed last is written.
    dialogs.Asked.clear();
    form->show();
    Edit("Edit4")->setText("ETX");
    form->close();
    EXPECT_TRUE(dialogs.Asked.isEmpty());
    EXPECT_EQ(Setting("Parameter", "Terminator"), "ETX");
}

TEST_F(SendCmdTest, CreationReadsPlaceTerminatorAndStartupList)
{
    WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "CR+LF");
    WriteSettingList(state.SettingsFileName, "Initial", "SendIniList", {"AI", "FREQ"});
    WriteSettingInt(state.SettingsFileName, "Window", "SendCommand_Width", 720);
    // The form is built directly and never shown, which proves that these values are read by the
    // constructor and do not wait for the window to appear.
    form = std::make_unique<TSendCmdForm>(state, &link);
    EXPECT_EQ(Edit("Edit4")->text(), "CR+LF");
    EXPECT_EQ(form->EditStartupList(), QStringList({"AI", "FREQ"}));
    EXPECT_EQ(form->width(), 720);
    EXPECT_EQ(form->height(), 480) << "default height";
}

// The text of an added entry goes out on a real port, with nothing added.
// A CI-V panel's editor: bytes in the notation, malformed ones refused with
// the reason, and "send now" puts the frame's bytes on the port.
TEST_F(SendCmdTest, CivEntriesAreCheckedAndSentAsBytes)
{
    // The slave end plays the serial port that the rig link opens; the test reads the master end
    // to see the bytes that really went out.
    TPtyPair pty;
    TSerialSettings s;
    s.Port = QString::fromStdString(pty.SlavePath());
    s.FlowControl = "NONE";
    // The port settings must be in the home folder before OpenPort, because the link is given that
    // folder and takes its port from there.
    WriteSerialSettings(Path("Serial1.INI"), s);
    state.CivProtocol = true;
    // This address replaces $RIG in a frame, as the third byte of the expected bytes shows; $PC
    // becomes E0.
    state.CivRigAddress = 0x94;
    state.SendTable = QStringList{"FREQ=$FE$FE$RIG$PC$05,bcd5le[100],$FD"};
    TFakeParts parts;
    // The value for [100]. As ten decimal digits it is 00 07 07 40 00, and bcd5le sends these
    // pairs lowest first: 00 40 07 07 00.
    parts.Dials[100] = 7074000;
    TRigLink rig(state, parts, home.path(), nullptr, TSerialTimings::Quick());
    ASSERT_TRUE(rig.OpenPort());
    Make(&rig);

    // G is not a hex digit, so $0G cannot be read as a byte and the whole entry is refused.
    Fill("BAD", "$FE$FE$RIG$PC$0G", "", "$FD");
    Click("Button4");
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed[0].startsWith("CI-V のコマンドとして読めません")) << dialogs.Informed[0].toStdString();
    EXPECT_FALSE(EditorTables::HasEntry(form->EditTable(), "BAD"));
    // The refused text is still in the boxes, so this tries to send the very same frame.
    Click("Button1");
    EXPECT_EQ(List("ListBox2")->count(), 0) << "a text that does not read is not sent";
    EXPECT_EQ(dialogs.Informed.size(), 2) << "and the user is told why";

    Fill("READ", "$fe$fe$rig$pc$03", "", "$FD");
    // Text set by the program is turned into upper case as well, not only typed letters.
    EXPECT_EQ(Edit("Edit2")->text(), "$FE$FE$RIG$PC$03");
    Click("Button4");
    // The empty parameter keeps its place between two commas, so the terminator is still the last
    // field when the entry is split again.
    EXPECT_EQ(form->EditTable().last(), "READ=$FE$FE$RIG$PC$03,,$FD");
    Pick(List(), "FREQ");
    Click("Button1");
    // The length is given because the frame contains zero bytes; without it the string would end
    // at the first one.
    EXPECT_EQ(pty.ReadMaster(11), std::string("\xFE\xFE\x94\xE0\x05\x00\x40\x07\x07\x00\xFD", 11));
    // The sent list shows the bytes in hex, followed by a short name for the command.
    EXPECT_EQ(List("ListBox2")->item(0)->text(), "FE FE 94 E0 05 00 40 07 07 00 FD (set frequency)");

    // An edit that does not read is not stored over the entry.
    Edit("Edit3")->setText("bcd5le[10x]");
    Click("Button7");
    // Messages add up over the test: one for the refused add, one for the refused send and one for
    // this update.
    EXPECT_EQ(dialogs.Informed.size(), 3);
    EXPECT_EQ(EditorTables::EntryValue(form->EditTable(), "FREQ"), "$FE$FE$RIG$PC$05,bcd5le[100],$FD");
    // The form belongs to the fixture and would outlive rig, which is local to this test, so it is
    // destroyed while its sender still exists.
    form.reset();
    rig.ClosePort();
}

TEST_F(SendCmdTest, SendNowPutsTheTextOnThePort)
{
    TPtyPair pty;
    TSerialSettings s;
    s.Port = QString::fromStdString(pty.SlavePath());
    s.FlowControl = "NONE";
    WriteSerialSettings(Path("Serial1.INI"), s);
    state.SendTable = QStringList{"FREQ=FA,11[100],;"};
    TFakeParts parts;
    TRigLink rig(state, parts, home.path(), nullptr, TSerialTimings::Quick());
    ASSERT_TRUE(rig.OpenPort());

    Make(&rig);
    Fill("MODE", "MD", "5", ";");
    Click("Button4");
    EXPECT_EQ(form->EditTable().last(), "MODE=MD,5,;");
    // Two picks in a row show that the text sent is that of the last chosen entry, not of the
    // first.
    Pick(List(), "FREQ");
    Pick(List(), "MODE");
    Click("Button1");
    EXPECT_EQ(pty.ReadMaster(4), "MD5;");
    // The form goes first here too, as it holds a pointer to the local rig.
    form.reset();
    rig.ClosePort();
    // Read after the port is closed, so that an extra byte such as a line end written late would
    // still be found.
    EXPECT_EQ(pty.ReadAvailable(), "") << "nothing after the text";
}

}   // namespace

namespace {

TEST_F(SendCmdTest, ClickingTheSelectedLineAgainShowsItsEntryAgain)
{
    Make();
    Pick(List(), "FAQ");
    // This edit is only in the box; the table still holds FA, which the click has to bring back.
    Edit("Edit2")->setText("XX");
    QListWidgetItem* item = List()->currentItem();
    const QPoint at = List()->visualItemRect(item).center();
    // The line is already current, so the list reports no change of the current item; the editor
    // must react to the click itself. The event goes to the viewport because visualItemRect gives
    // its coordinates.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Edit("Edit2")->text(), "FA");
}

// The list takes the focus: its first line becomes current, but the user
// chose nothing.
void FocusList(QListWidget* list)
{
    // Sending the event straight to the list does not depend on which window is active. sendEvent
    // returns after the event was handled and does not take ownership, so it can live on the
    // stack.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &in);
}

TEST_F(SendCmdTest, NothingIsChosenWhenTheListTakesTheFocus)
{
    Make();
    FocusList(List());
    // The current row alone therefore does not prove a choice by the user. An editor that relied
    // on it would offer to delete FREQ here.
    ASSERT_EQ(List()->currentRow(), 0) << "the list's own behaviour this test relies on";
    EXPECT_EQ(Edit("Edit1")->text(), "");
    EXPECT_EQ(Edit("Edit2")->text(), "");
    Click("Button5");   // 削除 has nothing to offer
    EXPECT_TRUE(dialogs.Asked.isEmpty());
    Click("Button7");   // nor 更新
    EXPECT_EQ(form->EditTable(), state.SendTable);
    EXPECT_FALSE(form->EditModified());
}

TEST_F(SendCmdTest, OnlyARealEditMarksTheTableChangedAndClosingCanBeCancelled)
{
    Make();
    Pick(List(), "FAQ");
    // The same values are written back, so the table stays equal and must not be marked as
    // changed.
    Click("Button7");   // 更新 with nothing changed
    Pick(List(), "MODE");
    EXPECT_FALSE(form->EditModified());
    form->close();
    EXPECT_TRUE(dialogs.Asked.isEmpty());
    EXPECT_FALSE(form->isVisible());

    form->show();
    Pick(List(), "FAQ");
    Edit("Edit3")->setText("5");
    Click("Button7");
    EXPECT_TRUE(form->EditModified());
    // Closing asks a question with three outcomes, and its answers come from a queue of their own.
    dialogs.SaveAnswers = {TSaveAnswer::Cancel};
    form->close();
    EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window and its changes";
    EXPECT_TRUE(form->EditModified());
    // No file was there at the start, so its absence shows that neither Cancel nor, below, Discard
    // wrote the table.
    EXPECT_FALSE(QFile::exists(Path("SC_Rigmo.SCM")));
    dialogs.SaveAnswers = {TSaveAnswer::Discard};
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(Path("SC_Rigmo.SCM")));
    // One question for the cancelled close and one for the discarded one; the first close, with
    // nothing changed, asked none.
    EXPECT_EQ(dialogs.Asked.size(), 2) << dialogs.Asked.join('|').toStdString();
}

TEST_F(SendCmdTest, AChosenSaveThatFailsKeepsTheWindowOpen)
{
    // The editor takes this name over when it is built, so saving on close goes straight to a
    // folder that does not exist.
    state.SendCommandFile = Path("no/such/folder/SC_Rigmo.SCM");
    Make();
    Fill("MODE2", "MD", "5", ";");
    Click("Button4");
    dialogs.SaveAnswers = {TSaveAnswer::Save};
    form->close();
    // Closing after a failed save would lose the added entry, so the window must stay with its
    // changes still marked.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->EditModified());
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed.first().startsWith("ファイルを保存できません"));
}

}   // namespace
