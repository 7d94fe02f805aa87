/*
 * Exercises the parts list window: check boxes that hide and show parts, clicks that steer the
 * open editors, and the save commands. The fixture maps a part number to its row through
 * PartsListPosition, and the tests then act on that row and read the parts, editors, status line
 * and files. Questions and saves are recorded in Asked and Saves, while Answer holds the reply, so
 * it has to be set before the step that asks. The list keeps its own changed flag, apart from the
 * parts file's DesignChanged, and reads the parts again when it is shown.
 */
#include "EditorFixture.h"
#include "PartEditorWindow.h"
#include "TextFile.h"
#include "support/SaveFaults.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

namespace {

// A stand-in for the button editor: only its pending state and number matter here.
class TFakeButtonEditor : public TPartEditorWindow {
public:
    TFakeButtonEditor() : TPartEditorWindow(QString(), WindowKeys::PartsEdit(), nullptr) {}
    int EditedNumber() const override { return Number; }
    void SetEditedNumber(int n) override { Number = n; }
    void Load(int, std::optional<bool>) override {}
    void ApplyPendingEdits() override
    {
        // Counting the calls shows whether a Yes really led to an apply; clearing the flag matches
        // an apply that succeeded.
        ++Applies;
        SetEditorDirty(false);
    }
    // This number turns up in the question about pending edits, so the expected text there depends
    // on it.
    int Number = 205;
    int Applies = 0;
};

}   // namespace

class PartsList : public EditorFixture {
protected:
    QListWidget* List() { return partsList->findChild<QListWidget*>(QStringLiteral("CheckListBox1")); }
    // Rows do not follow from the number by one subtraction: part 100 is row 0, but part 200 is
    // row 4 and part 329 is row 133.
    QListWidgetItem* LineOf(int n) { return List()->item(PartEditRules::PartsListPosition(n)); }
    QString StatusText() { return partsList->statusBar()->currentMessage(); }
    void ClickLine(int n, bool twice = false)
    {
        QListWidget* list = List();
        // The row has to be scrolled into view first, because its rectangle is in viewport
        // coordinates and a click outside the viewport would miss it.
        list->scrollToItem(LineOf(n));
        const QPoint at = list->visualItemRect(LineOf(n)).center() + QPoint(20, 0);   // right of the check box
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void ShowActiveList()
    {
        partsList->show();
        partsList->activateWindow();
        // The activation arrives through the event loop, so the helper waits for it before a test
        // sends clicks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(partsList.get()));
    }
    QString FileText(const QString& file)
    {
        QStringList lines;
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(ReadTextLines(file, lines));
        return lines.join(u'\n');
    }
};

TEST_F(PartsList, LinesInPartOrderWithTheirVisibility)
{
    // Visibility is set before the list is shown, because showing it is what fills the check
    // marks.
    Button(205)->show();
    Button(206)->hide();
    partsList->show();
    ASSERT_EQ(List()->count(), 134);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("100 Parts100"));
    EXPECT_EQ(List()->item(133)->text(), QStringLiteral("329 Parts329"));
    EXPECT_EQ(List()->item(4)->text(), QStringLiteral("200 Parts200"));
    EXPECT_EQ(LineOf(205)->text(), QStringLiteral("205 Parts205"));
    EXPECT_EQ(LineOf(305)->text(), QStringLiteral("305 Parts305"));
    EXPECT_EQ(LineOf(205)->checkState(), Qt::Checked);
    EXPECT_EQ(LineOf(206)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(partsList->ListChanged());
}

TEST_F(PartsList, UncheckingHidesAtOnceAndClosingAsksToSave)
{
    Button(205)->show();
    partsList->show();
    LineOf(205)->setCheckState(Qt::Unchecked);
    // isHidden looks at the part's own hide state, so the result does not depend on whether its
    // window is on screen.
    EXPECT_TRUE(Button(205)->isHidden());
    EXPECT_TRUE(partsList->ListChanged());
    EXPECT_FALSE(partsFile->DesignChanged());

    Answer = QMessageBox::No;
    partsList->close();
    // The whole list is compared, so a second question would fail here as well as a missing one.
    EXPECT_EQ(Asked, QStringList{QStringLiteral("変更されています。上書保存しますか？")});
    EXPECT_TRUE(Saves.isEmpty());

    // Shown again, the list starts from the parts as they are.
    partsList->show();
    EXPECT_FALSE(partsList->ListChanged());
    EXPECT_EQ(LineOf(205)->checkState(), Qt::Unchecked);
    LineOf(205)->setCheckState(Qt::Checked);
    Answer = QMessageBox::Yes;
    // This time the change is confirmed with Yes, and one save to the current parts file follows.
    partsList->close();
    EXPECT_EQ(Saves, QStringList{state.PartsFile});
    EXPECT_FALSE(Button(205)->isHidden());
}

TEST_F(PartsList, ASingleClickFollowsIntoAnOpenDisplayEditorButNotTheDialEditor)
{
    dispatch->ShowPartEditor(300);
    // Opening an editor may take the focus, so the list is brought to the front again before the
    // click.
    ShowActiveList();
    ClickLine(305);
    EXPECT_EQ(dspEdit->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("305"));

    dspEdit->close();
    dispatch->ShowPartEditor(100);
    ShowActiveList();
    auto* dialNumber = dialEdit->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ClickLine(101);
    EXPECT_EQ(dialNumber->text(), QStringLiteral("100"));
    // The dial editor ignores the single click on 101 and keeps 100; only the double click moves
    // it.
    ClickLine(101, true);
    EXPECT_EQ(dialNumber->text(), QStringLiteral("101"));
}

TEST_F(PartsList, EditAsksAboutTheButtonEditorsPendingEdits)
{
    TFakeButtonEditor buttons;
    // Only the button editor is replaced. The display and meter editors stay real, so opening part
    // 310 can be read from the display editor's number box.
    partsList->SetEditors(&buttons, dspEdit.get(), meterEdit.get());
    partsList->show();
    List()->setCurrentRow(PartEditRules::PartsListPosition(310));

    partsList->EditActionExecute();   // nothing pending: no question
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(dspEdit->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("310"));

    const struct {
        QMessageBox::StandardButton answer;
        int applies;
    } cases[] = {{QMessageBox::No, 0}, {QMessageBox::Yes, 1}};
    for (const auto& c : cases) {
        // Asked and Applies add up over calls, so both start afresh in each round; otherwise the
        // Yes round would also see the question from the No round.
        Asked.clear();
        buttons.Applies = 0;
        // The flag is raised anew each time because an apply clears it.
        buttons.SetEditorDirty(true);
        Answer = c.answer;
        partsList->EditActionExecute();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("パーツ番号205変更されています。更新しますか？")});
        EXPECT_EQ(buttons.Applies, c.applies);
    }

    // Closing the list closes the button editor without applying.
    buttons.show();
    buttons.SetEditorDirty(true);
    partsList->close();
    EXPECT_FALSE(buttons.isVisible());
    // The count is still 1 from the Yes round, so closing has added no apply, even with Answer
    // left at Yes.
    EXPECT_EQ(buttons.Applies, 1);
}

TEST_F(PartsList, SaveAsMakesTheFileCurrentAndMarksItWhichTheNextSaveDrops)
{
    const QString name = home.filePath(QStringLiteral("Other.DEF"));
    partsList->SetSaveChooser([name](QWidget*) { return name; });
    partsList->show();
    LineOf(210)->setCheckState(Qt::Checked);

    partsList->AnotherSaveActionExecute();
    EXPECT_EQ(state.PartsFile, name);
    EXPECT_EQ(Saves, QStringList{name});
    EXPECT_FALSE(partsList->ListChanged());
    QString text = FileText(name);
    // The marker names the file itself under its own section. FileText joins lines with a newline,
    // which lets one search span the header and the key.
    EXPECT_TRUE(text.contains(QStringLiteral("[TrcvParts]\nDefFile=") + name)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Parts210"))) << "the design itself is in the file";

    partsList->SaveActionExecute();
    text = FileText(name);
    EXPECT_FALSE(text.contains(QStringLiteral("TrcvParts")));
    EXPECT_EQ(StatusText(), QStringLiteral("ファイル名%1で保存しました").arg(name));
}

// A save into a full disk or a read-only folder: the parts file names the
// file, and the list neither says it saved nor forgets its change.
TEST_F(PartsList, SavesThatFailSayNothingSavedAndKeepTheChange)
{
    const QString other = home.filePath(QStringLiteral("Other.DEF"));
    // Both targets get old contents first, so the faults hit saves that would replace an existing
    // file.
    ASSERT_TRUE(WriteTextLines(state.PartsFile, {"200,old design"}));
    ASSERT_TRUE(WriteTextLines(other, {"201,other old design"}));
    partsList->SetSaveChooser([other](QWidget*) { return other; });
    partsList->show();
    LineOf(210)->setCheckState(Qt::Checked);
    struct Command {
        // The member pointer lets both commands run through the same checks, with the name shown
        // in the trace when one fails.
        const char* name;
        void (TPartsListForm::*run)();
        QString file;
    };
    const Command commands[] = {{"save", &TPartsListForm::SaveActionExecute, state.PartsFile},
                                {"save as", &TPartsListForm::AnotherSaveActionExecute, other}};
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        ForEachSaveFault(
            home.path(),
            [&] {
                (partsList.get()->*c.run)();
                TSaveOutcome o;
                // Either sign counts as a claim of success: the list forgetting its change, or any
                // text in the status line.
                o.Saved = !partsList->ListChanged() || !StatusText().isEmpty();
                o.Messages = partsUi.Messages;
                // One remaining flag is enough, since the change may be remembered by the list or
                // by the parts file.
                o.KeptUnsaved = partsFile->DesignChanged() || partsList->ListChanged();
                return o;
            },
            [&](const TSaveOutcome& o) {
                EXPECT_FALSE(o.Saved) << "the list says saved";
                EXPECT_TRUE(o.KeptUnsaved);
                EXPECT_TRUE(SomeMessageNames(o.Messages, c.file)) << o.Messages.join('|').toStdString();
            });
    }
}

TEST_F(PartsList, SaveWithoutAFileNameFallsBackToSaveAsAndACancelStillReports)
{
    state.PartsFile.clear();
    // An empty name is how the chooser reports that the user cancelled.
    partsList->SetSaveChooser([](QWidget*) { return QString(); });
    partsList->show();
    LineOf(210)->setCheckState(Qt::Checked);
    partsList->SaveActionExecute();
    EXPECT_TRUE(Saves.isEmpty());
    // With no file name, nothing stands between the two halves of the message.
    EXPECT_EQ(StatusText(), QStringLiteral("ファイル名で保存しました"));
    EXPECT_FALSE(partsList->ListChanged());
}
