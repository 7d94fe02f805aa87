// The main window's popup menu opens the editors on its own state, and the
// editors hand their tables back to it.
#include "BasicProperty.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "ReceiveCmd.h"
#include "RigmoMain.h"
#include "SKEDSend.h"
#include "SendCmd.h"
#include "SetSerial.h"
#include "support/QtGTestPrinters.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Triggers the main window's menu actions and checks that each editor appears and shows what the
// main window's state holds. Edits then go the other way: button clicks in the send and periodic
// editors must change the same state object. Lines turns a list widget into strings, so that whole
// lists can be compared at once. The steps build on each other, since the edits need the editors
// already filled by their showing.
QStringList Lines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

TEST(EditorMenu, EachSettingsEntryShowsItsEditorOnTheMainWindowsState)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TRigmoMainForm main(home.path());
    TMainState& state = main.State();
    // The tables are set after the main window was built but before an entry is triggered, so the
    // editors must read them when shown, not when created.
    state.SendTable = QStringList{"FREQ=FA,11[100],;", "MODE=MD,1[201],;"};
    state.ReceiveTable = QStringList{"FA=11[100d]"};
    state.PeriodicList = QStringList{"FREQ"};
    TMainForms& forms = main.Forms();

    const std::pair<QAction*, QWidget*> entries[] = {
        {main.Menu().SendCmdEditAction, forms.SendCmdForm.get()},
        {main.Menu().ReceiveCmdEditAction, forms.ReceiveCmdForm.get()},
        {main.Menu().SetSKEDEditAction, forms.SKEDSendForm.get()},
        {main.Menu().SetBasicPropertyAction, forms.BasicPropertyForm.get()},
    };
    for (const auto& [action, form] : entries) {
        // Checked first, so that the visibility afterwards can only come from the action.
        EXPECT_FALSE(form->isVisible());
        action->trigger();
        EXPECT_TRUE(form->isVisible()) << form->metaObject()->className();
    }
    EXPECT_EQ(Lines(forms.SendCmdForm->findChild<QListWidget*>("ListBox1")), QStringList({"FREQ", "MODE"}));
    EXPECT_EQ(Lines(forms.ReceiveCmdForm->findChild<QListWidget*>("ListBox1")), QStringList({"FA"}));
    EXPECT_EQ(Lines(forms.SKEDSendForm->findChild<QListWidget*>("ListBox2")), QStringList({"FREQ"}));
    EXPECT_EQ(forms.BasicPropertyForm->findChild<QLineEdit*>("Edit2")->text(), state.SendCommandFile);
    ASSERT_NE(forms.BasicPropertyForm->SerialFrame(), nullptr) << "the dialog shows the link's serial settings";

    // The send editor's "更新" reaches the main window's table.
    auto* list = forms.SendCmdForm->findChild<QListWidget*>("ListBox1");
    // Row 1 is MODE, stored as MD,1[201],; and Edit3 holds its middle field. Setting that to 2
    // gives MD,2,; while the FREQ line stays as it was.
    list->setCurrentRow(1);
    forms.SendCmdForm->findChild<QLineEdit*>("Edit3")->setText("2");
    forms.SendCmdForm->findChild<QPushButton*>("Button7")->click();
    EXPECT_EQ(state.SendTable, QStringList({"FREQ=FA,11[100],;", "MODE=MD,2,;"}));

    // The periodic list editor's "更新して終了" reaches the main window's list.
    forms.SKEDSendForm->findChild<QListWidget*>("ListBox1")->setCurrentRow(1);
    // Row 1 of the left list is MODE. Button1 only adds it to the periodic list; Button3 hands the
    // list over, giving FREQ, MODE.
    forms.SKEDSendForm->findChild<QPushButton*>("Button1")->click();
    forms.SKEDSendForm->findChild<QPushButton*>("Button3")->click();
    EXPECT_EQ(state.PeriodicList, QStringList({"FREQ", "MODE"}));
}

}   // namespace
