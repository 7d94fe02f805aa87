// The receive-command editor on the offscreen platform: rows of the grid,
// the working table and what reaches the main window and the files.
#include "EditorWindowFixture.h"
#include "ReceiveCmd.h"
#include "ValueListEditor.h"
#include "support/FileSaves.h"
#include "support/SaveFaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QTest>

#include <memory>

namespace {

using EditorTables::TGridRows;

// Drives the receive-command editor through its widgets, with a scripted object answering the file
// and question dialogs. An edit travels in steps: the grid holds one command's rows, leaving the
// entry or pressing update stores them in the editor's own table, and only some actions pass that
// table on to the main window's state or to a file. The tests check each step separately, so many
// of them assert what has not changed yet. The helpers find widgets by object name, and Make must
// run before they are used.
class ReceiveCmdTest : public TEditorWindowTest {
protected:
    // The state is filled before the form exists. The three entries cover a row with one part, a
    // row with several parts, and a value of two rows whose first has no part.
    ReceiveCmdTest()
    {
        state.ReceiveCommandFile = Path("RC_Rigmo.RCM");
        state.ReceiveTable = QStringList{"FA=11[100d]", "MD=1[240;241;242]", "XY=2,3[300d]"};
    }
    TReceiveCmdForm& Make()
    {
        form = std::make_unique<TReceiveCmdForm>(state);
        // Set before the form is shown, so that questions and file choices go to the scripted
        // answers and do not wait for a user.
        form->SetDialogs(&dialogs);
        form->show();
        return *form;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(*form, name); }
    QListWidget* List() { return Find<QListWidget>(*form, "ListBox1"); }
    TValueListEditor* Grid() { return Find<TValueListEditor>(*form, "ValueListEditor1"); }
    void Click(const char* button) { Find<QAbstractButton>(*form, button)->click(); }
    void SaveAs() { Find<QAction>(*form, "SaveAsFileAction")->trigger(); }
    // A real edit: FA's part becomes 101, stored when MD is chosen.
    void EditFA()
    {
        Pick(List(), "FA");
        SetCell(0, 1, "[101d]");
        Pick(List(), "MD");
        ASSERT_TRUE(form->EditModified());
    }
    // The user edits a cell.
    void SetCell(int row, int column, const QString& text)
    {
        auto* item = Grid()->item(row, column);
        // QTableWidget returns null for a cell that was never given an item. The grid owns the new
        // item once it is set.
        if (!item)
            Grid()->setItem(row, column, item = new QTableWidgetItem);
        item->setText(text);
    }

    // A member of the derived class, so it is destroyed before the fixture's state and dialogs,
    // which the form works with.
    std::unique_ptr<TReceiveCmdForm> form;
};

TEST_F(ReceiveCmdTest, ShowingListsTheCommandsAndEmptiesTheGrid)
{
    // An entry with this name is no command: it must not appear in the list, whatever its letter
    // case or value.
    state.ReceiveTable.prepend("receive command list=x");
    Make();
    EXPECT_EQ(form->windowTitle(), "受信コマンド");
    EXPECT_EQ(Lines(List()), QStringList({"FA", "MD", "XY"}));
    EXPECT_EQ(Grid()->rowCount(), 0);
    EXPECT_EQ(Grid()->horizontalHeaderItem(0)->text(), "桁数");
    EXPECT_EQ(Grid()->horizontalHeaderItem(1)->text(), "表示パーツ");
    EXPECT_EQ(Grid()->columnWidth(0), 38);
    EXPECT_EQ(Edit("Edit1")->text(), "2");
    EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->currentText(), ";");
    EXPECT_FALSE(form->EditModified());
}

TEST_F(ReceiveCmdTest, AFieldIsOneRowAndIsStoredBackUnchanged)
{
    Make();
    Pick(List(), "FA");
    EXPECT_EQ(Edit("Edit2")->text(), "FA");
    EXPECT_EQ(Grid()->Rows(), TGridRows({{"11", "[100d]"}}));
    Pick(List(), "XY");
    EXPECT_EQ(Grid()->Rows(), TGridRows({{"2", ""}, {"3", "[300d]"}}));
    // Choosing XY first stores the grid under FA and then loads XY. The stored text equals the old
    // one, so the table does not count as edited.
    EXPECT_EQ(form->EditTable()[0], "FA=11[100d]") << "leaving FA stored its row as it was";
    EXPECT_FALSE(form->EditModified()) << "choosing entries is no edit";
    Pick(List(), "FA");
    EXPECT_FALSE(form->EditModified());
}

TEST_F(ReceiveCmdTest, CommasInAValueAreStoredAsSemicolons)
{
    Make();
    Pick(List(), "MD");
    SetCell(0, 0, "1");
    // The user types a comma, but commas separate rows in the stored value. Kept as it is,
    // [240,241] would be read back as two rows.
    SetCell(0, 1, "[240,241]");
    Click("Button2");
    EXPECT_EQ(form->EditTable()[1], "MD=1[240;241]");
    Pick(List(), "FA");
    Pick(List(), "MD");
    EXPECT_EQ(Grid()->Rows(), TGridRows({{"1", "[240;241]"}})) << "shown back with the semicolon";
}

TEST_F(ReceiveCmdTest, AddChecksDuplicatesAndTheCommandLength)
{
    Make();
    Edit("Edit2")->setText("fa");
    Click("Button1");
    EXPECT_EQ(dialogs.Informed, QStringList({"すでに登録されています"}));

    dialogs.Informed.clear();
    Edit("Edit2")->setText("FRQ");
    // FRQ has three letters against the length 2 in the box, so the add is refused even though the
    // grid has a valid row.
    Grid()->AppendRow();
    SetCell(0, 0, "5");
    Click("Button1");
    EXPECT_EQ(dialogs.Informed, QStringList({"コマンド長が異なります"}));
    EXPECT_EQ(List()->count(), 3);

    dialogs.Informed.clear();
    // The refused add left the row 5 in the grid, and it is stored here under FB and later under
    // FRQ.
    Edit("Edit2")->setText("FB");
    Click("Button1");
    EXPECT_TRUE(dialogs.Informed.isEmpty());
    EXPECT_EQ(form->EditTable().last(), "FB=5");
    EXPECT_EQ(List()->currentItem()->text(), "FB");

    // The length box is read as it stands.
    Edit("Edit1")->setText("3");
    Edit("Edit2")->setText("FRQ");
    Click("Button1");
    EXPECT_EQ(form->EditTable().last(), "FRQ=5");
}

// A CI-V panel's replies are named by one or two bytes, whatever the length
// box says, and each row must be a rule the engine reads.
TEST_F(ReceiveCmdTest, CivEntriesAreNamedByBytesAndRowsMustRead)
{
    // Set before the form is made, like the table, so that the editor is shown with the CI-V rules
    // in force.
    state.CivProtocol = true;
    state.ReceiveTable = QStringList{"$03=bcd5le[100d]"};
    Make();
    Edit("Edit2")->setText("$15$02");
    Grid()->AppendRow();
    SetCell(0, 0, "bcd2be");
    SetCell(0, 1, "[320d]");
    // The name has six characters while the length box still says 2: for CI-V the bytes count, not
    // the box.
    Click("Button1");
    EXPECT_TRUE(dialogs.Informed.isEmpty()) << dialogs.Informed.join(' ').toStdString();
    EXPECT_EQ(form->EditTable().last(), "$15$02=bcd2be[320d]");

    // Two letters would satisfy the length box, but they are no CI-V bytes, so the add is refused.
    Edit("Edit2")->setText("SM");
    Click("Button1");
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed[0].startsWith("CI-V の受信コマンドは")) << dialogs.Informed[0].toStdString();

    // A row that does not read is refused when the entry is left, and not stored.
    dialogs.Informed.clear();
    Pick(List(), "$03");
    // Only the width changes; [100d] stays in the second column, so the message quotes
    // bcd5xx[100d] and the table keeps bcd5le[100d].
    SetCell(0, 0, "bcd5xx");
    Pick(List(), "$15$02");
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed[0].contains("bcd5xx[100d]")) << dialogs.Informed[0].toStdString();
    EXPECT_EQ(EditorTables::EntryValue(form->EditTable(), "$03"), "bcd5le[100d]");
}

TEST_F(ReceiveCmdTest, CommandBoxTurnsTypedLettersIntoUpperCase)
{
    Make();
    Edit("Edit2")->setFocus();
    // Sent as key events, because it is typing that is tested here, not setting the text from
    // code.
    QTest::keyClicks(Edit("Edit2"), "if");
    EXPECT_EQ(Edit("Edit2")->text(), "IF");
}

TEST_F(ReceiveCmdTest, AddWithAnEmptyGridListsTheCommandButStoresNothing)
{
    Make();
    // With no rows the value is empty, and an entry with an empty value is not stored. IF stands
    // in the list alone, so the saved file lacks it.
    Edit("Edit2")->setText("IF");
    Click("Button1");
    EXPECT_EQ(Lines(List()), QStringList({"FA", "MD", "XY", "IF"}));
    EXPECT_FALSE(EditorTables::HasEntry(form->EditTable(), "IF"));
    Pick(List(), "FA");
    dialogs.Files.push_back(Path("Saved.RCM"));
    SaveAs();
    EXPECT_EQ(FileLines(Path("Saved.RCM")),
              QStringList({"TITLE=Receive Command List", "FA=11[100d]", "MD=1[240;241;242]", "XY=2,3[300d]"}));
}

TEST_F(ReceiveCmdTest, ClearThenSelectingAnotherRemovesTheEntry)
{
    Make();
    Pick(List(), "MD");
    Click("Button7");
    EXPECT_EQ(Grid()->rowCount(), 0);
    EXPECT_TRUE(EditorTables::HasEntry(form->EditTable(), "MD")) << "not before the next update";
    // Leaving MD stores its now empty grid, and storing an empty value removes the entry. The list
    // widget is not rebuilt by this.
    Pick(List(), "FA");
    EXPECT_EQ(form->EditTable(), QStringList({"FA=11[100d]", "XY=2,3[300d]"}));
    EXPECT_EQ(Lines(List()), QStringList({"FA", "MD", "XY"})) << "the line stays until the next showing";
}

TEST_F(ReceiveCmdTest, UpdateButtonHandsTheTableOverOnlyForTheSameFileName)
{
    Make();
    Pick(List(), "FA");
    SetCell(0, 1, "[101d]");
    // The editor works on RC_Rigmo.RCM, the file the state names, so the update also reaches the
    // state.
    Click("Button2");
    EXPECT_EQ(state.ReceiveTable[0], "FA=11[101d]");

    WriteLines(Path("Other.RCM"), {"TITLE=Receive Command List", "IF=5"});
    // Queued first: the scripted dialog hands out this path when the open button asks for a file.
    dialogs.Files.push_back(Path("Other.RCM"));
    Click("Button4");
    EXPECT_EQ(form->EditFileName(), Path("Other.RCM"));
    Pick(List(), "IF");
    SetCell(0, 0, "6");
    Click("Button2");
    // FA was still shown when the other file was opened. Storing it on leaving would have put an
    // FA line into the new table.
    EXPECT_EQ(form->EditTable(), QStringList({"IF=6"})) << "the command shown before the open is not carried over";
    EXPECT_EQ(state.ReceiveTable[0], "FA=11[101d]") << "another file's table stays the editor's";
}

TEST_F(ReceiveCmdTest, MenuUpdateStoresButDoesNotHandOver)
{
    Make();
    Pick(List(), "FA");
    SetCell(0, 0, "10");
    // The button would also have changed the state here, as the file name is the same; the menu
    // entry stops at the editor's table.
    Find<QAction>(*form, "UpdateCommandAction")->trigger();
    EXPECT_EQ(form->EditTable()[0], "FA=10[100d]");
    EXPECT_EQ(state.ReceiveTable[0], "FA=11[100d]");
}

TEST_F(ReceiveCmdTest, DeleteAsksWithTheCommand)
{
    Make();
    Pick(List(), "MD");
    // The answer is queued before the click, since the question is asked and answered within it.
    dialogs.Answers = {true};
    Click("Button3");
    EXPECT_EQ(dialogs.Asked, QStringList({"MD削除しますか？"}));
    EXPECT_EQ(form->EditTable(), QStringList({"FA=11[100d]", "XY=2,3[300d]"}));
    EXPECT_EQ(Lines(List()), QStringList({"FA", "XY"}));
    EXPECT_EQ(Edit("Edit2")->text(), "");
    EXPECT_EQ(Grid()->rowCount(), 0);
}

TEST_F(ReceiveCmdTest, SortOrdersListAndTableAlike)
{
    // FA2=3 sorts before FA=11[100d] as a whole line, so equal order in list and table shows that
    // both go by the name.
    state.ReceiveTable = QStringList{"md=1[240]", "FA2=3", "FA=11[100d]"};
    Make();
    Find<QAction>(*form, "SortCommandListAction")->trigger();
    EXPECT_EQ(Lines(List()), QStringList({"FA", "FA2", "md"}));
    EXPECT_EQ(form->EditTable(), QStringList({"FA=11[100d]", "FA2=3", "md=1[240]"}));
}

TEST_F(ReceiveCmdTest, OpenRefusesAFileThatIsNotAReceiveTable)
{
    WriteLines(Path("x.SCM"), {"TITLE=Send Command List", "A=B,;"});
    Make();
    dialogs.Files.push_back(Path("x.SCM"));
    Click("Button4");
    EXPECT_EQ(dialogs.Filters, QStringList({"受信コマンド|*.RCM|すべて|*.*"}));
    EXPECT_EQ(dialogs.Informed, QStringList({"受信コマンドファイルではありません"}));
    // The refused file leaves an empty editor: neither its lines nor the earlier table stay.
    EXPECT_TRUE(form->EditTable().isEmpty());
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(ReceiveCmdTest, SaveWritesItsOwnHeaderAndKeepsTheOldFileWhenItFails)
{
    Make();
    EditFA();
    // The folder does not exist, so the write fails. The editor must then keep both its changed
    // mark and its old file name, or the edit could be lost on closing.
    dialogs.Files.push_back(Path("no/such/folder/Saved.RCM"));
    SaveAs();
    ASSERT_EQ(dialogs.Informed.size(), 1);
    EXPECT_TRUE(dialogs.Informed.first().startsWith("ファイルを保存できません"));
    EXPECT_TRUE(form->EditModified());
    EXPECT_EQ(form->EditFileName(), Path("RC_Rigmo.RCM"));

    dialogs.Files.push_back(Path("Saved.RCM"));
    SaveAs();
    EXPECT_EQ(dialogs.Filters.last(), "受信コマンド|*.RCM|すべて|*.*");
    // Each of the two dialogs was given the suffix, the one before the failed save included.
    EXPECT_EQ(dialogs.Suffixes, QStringList({"RCM", "RCM"}));
    EXPECT_EQ(FileLines(Path("Saved.RCM")),
              QStringList({"TITLE=Receive Command List", "FA=11[101d]", "MD=1[240;241;242]", "XY=2,3[300d]"}));
    EXPECT_EQ(form->EditFileName(), Path("Saved.RCM"));
    EXPECT_FALSE(form->EditModified());
}

TEST_F(ReceiveCmdTest, SaveIntoAFullDiskOrAReadOnlyFolderIsShownAndKeepsTheChanges)
{
    WriteLines(Path("Saved.RCM"), {"TITLE=Receive Command List", "OL=1[200]"});
    Make();
    EditFA();
    // The first function makes one save attempt and reports what the editor shows afterwards; the
    // second states what must hold for each fault.
    ForEachSaveFault(
        home.path(),
        [&] {
            dialogs.Files.push_back(Path("Saved.RCM"));
            SaveAs();
            TSaveOutcome o;
            o.Saved = !form->EditModified();
            o.Messages = dialogs.Informed;
            // Both halves are needed: taking over the new name after a failed save would be as
            // wrong as dropping the changed mark.
            o.KeptUnsaved = form->EditModified() && form->EditFileName() == Path("RC_Rigmo.RCM");
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved);
            EXPECT_TRUE(o.KeptUnsaved) << "still changed, under its old name";
            EXPECT_TRUE(SomeMessageNames(o.Messages, Path("Saved.RCM"))) << o.Messages.join('|').toStdString();
        });
}

TEST_F(ReceiveCmdTest, GridKeysAddAndDeleteRows)
{
    Make();
    Pick(List(), "XY");
    Grid()->setFocus();
    // Insert and Down depend on the current cell, so it is set before each of these keys.
    Grid()->setCurrentCell(0, 0);
    QTest::keyClick(Grid(), Qt::Key_Insert);
    EXPECT_EQ(Grid()->Rows(), TGridRows({{"2", ""}, {"", ""}, {"3", "[300d]"}})) << "Insert adds after the current row";
    Grid()->setCurrentCell(2, 1);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->rowCount(), 4) << "Down on the last row adds one";
    Grid()->setCurrentCell(0, 0);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->rowCount(), 4) << "Down elsewhere only moves";
    EXPECT_EQ(Grid()->currentRow(), 1);
    // The rows are 2, empty, 3 and empty, with row 1 current. The first deletion moves 3 up into
    // row 1 and the second removes it, leaving 2 and an empty row.
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Grid()->Rows(), TGridRows({{"2", ""}, {"", ""}}));

    // The context menu does the same.
    Find<QAction>(*Grid(), "GridDeleteRowAction")->trigger();
    Find<QAction>(*Grid(), "GridAddRowAction")->trigger();
    EXPECT_EQ(Grid()->rowCount(), 2);
    // Rows never filled store no empty field.
    Click("Button2");
    EXPECT_EQ(form->EditTable().last(), "XY=2");
}

TEST_F(ReceiveCmdTest, ClosingAsksToSaveAndWritesItsSettings)
{
    Make();
    EditFA();
    Edit("Edit1")->setText("3");
    Find<QComboBox>(*form, "ComboBox1")->setCurrentText("CR");
    dialogs.Answers = {true};
    // The watcher starts after the edits and before the click, so it counts just the saves made by
    // closing.
    TFileSaves saves(state.SettingsFileName);
    ASSERT_TRUE(saves.Watching());
    Click("Button5");   // saved over its own file, no dialog
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(saves.Take(), 1) << "the window's keys go in one save";
    EXPECT_EQ(dialogs.Asked, QStringList({"変更されています。上書保存しますか？"}));
    EXPECT_TRUE(dialogs.FileStarts.isEmpty());
    EXPECT_EQ(FileLines(Path("RC_Rigmo.RCM")).value(1), "FA=11[101d]");
    EXPECT_EQ(state.ReceiveTable.value(0), "FA=11[101d]") << "saved into the file in use: in use now";
    // Closing also records the window's own keys: file, length, terminator and size.
    EXPECT_EQ(Setting("Files", "ReceiveCommand"), Path("RC_Rigmo.RCM"));
    EXPECT_EQ(Setting("Parameter", "CommandLength"), "3");
    EXPECT_EQ(Setting("Parameter", "Terminator"), "CR");
    EXPECT_EQ(Setting("Window", "ReceiveCommand_Width"), QString::number(form->width()));
}

TEST_F(ReceiveCmdTest, CreationReadsItsKeys)
{
    WriteSettingString(state.SettingsFileName, "Parameter", "CommandLength", "3");
    WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "CR+LF");
    // Built directly, without showing, because the constructor reads the keys; they must be in the
    // file before it runs.
    form = std::make_unique<TReceiveCmdForm>(state);
    EXPECT_EQ(Edit("Edit1")->text(), "3");
    EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->currentText(), "CR+LF");
    // No file key was written, so the editor begins with this default name. The state's own file
    // name is taken over only on showing.
    EXPECT_EQ(form->EditFileName(), "RC_Mavik.RCM");
    EXPECT_EQ(form->size(), QSize(640, 480));
}

TEST_F(ReceiveCmdTest, NothingIsChosenWhenTheListTakesTheFocus)
{
    Make();
    // The event is sent by hand so that the test does not depend on the platform giving the window
    // the focus.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(List(), &in);
    ASSERT_EQ(List()->currentRow(), 0) << "the list's own behaviour this test relies on";
    // The list made row 0 current by itself. The editor must not take that for a choice, or a
    // later store or delete would hit FA unasked.
    EXPECT_EQ(Edit("Edit2")->text(), "");
    EXPECT_EQ(Grid()->rowCount(), 0);
    Click("Button3");   // 削除 has nothing to offer
    EXPECT_TRUE(dialogs.Asked.isEmpty());
    EXPECT_FALSE(form->EditModified());
}

TEST_F(ReceiveCmdTest, ACommandRefusedForItsLengthStaysOutOfTheTable)
{
    Make();
    Edit("Edit2")->setText("FRQ");
    Grid()->AppendRow();
    SetCell(0, 0, "5");
    Click("Button1");
    ASSERT_EQ(dialogs.Informed, QStringList({"コマンド長が異なります"}));
    // The refused FRQ and its row are still in the boxes at this point. Leaving them by choosing
    // FA must not store them behind the user's back.
    Pick(List(), "FA");
    Pick(List(), "MD");
    EXPECT_FALSE(EditorTables::HasEntry(form->EditTable(), "FRQ")) << form->EditTable().join('|').toStdString();
    EXPECT_EQ(form->EditTable(), state.ReceiveTable);
    EXPECT_FALSE(form->EditModified());
}

TEST_F(ReceiveCmdTest, ClosingCanBeCancelled)
{
    Make();
    EditFA();
    // Cancel must stop the close before anything is written, so the window stays open with its
    // edit.
    dialogs.SaveAnswers = {TSaveAnswer::Cancel};
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->EditModified());
    EXPECT_EQ(Setting("Files", "ReceiveCommand"), "<missing>") << "nothing of the closing ran";
    dialogs.SaveAnswers = {TSaveAnswer::Discard};
    form->close();
    EXPECT_FALSE(form->isVisible());
    // This file was never there before, so its absence shows that discarding saved nothing.
    EXPECT_FALSE(QFile::exists(Path("RC_Rigmo.RCM")));
}

}   // namespace
