/*
 * Runs the real main window with a recording port in place of the radio and drives edit mode
 * through mouse, key and menu events. Each test starts in normal mode with button 205 at a known
 * place and a command on it, then compares geometry, selection, editor windows and the commands in
 * Sent. Leaving edit mode sends the start-up list, so tests that look at later commands clear Sent
 * after switching. A second fixture adds the rigctld server and a TCP client, to show that remote
 * requests and designing do not disturb each other.
 */
#include "Dial.h"
#include "DialEdit.h"
#include "LinkControl.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PanelEditMode.h"
#include "PartEditorDispatch.h"
#include "PartRegistry.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"
#include "RigmoMain.h"
#include "SendCmd.h"
#include "ikButton.h"
#include "support/EditorFakes.h"
#include "support/PumpUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The whole main window on a port that is always open and records what is sent.
class TAlwaysOpenPort : public TCommandPort, public TLinkPort {
public:
    explicit TAlwaysOpenPort(QStringList& sent) : m_sent(sent) {}
    bool PortOpen() override { return true; }
    // Reports success for every text, so the window carries on as if the radio had taken the
    // command.
    bool SendString(const QString& t) override
    {
        m_sent << t;
        return true;
    }
    bool OpenPort() override { return true; }
    void ClosePort() override {}

private:
    // Refers to the fixture's Sent, which is declared before the port so that it exists when the
    // port is built.
    QStringList& m_sent;
};

class PanelEditModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Installed before the window is made, so that a message box raised while it starts up is
        // answered No instead of waiting for a user.
        MessageBoxes::SetResponder(
            [](const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) { return QMessageBox::No; });
        main = std::make_unique<TRigmoMainForm>(dir.path());
        // One object serves as both the command port and the link port, so both routes end in the
        // same Sent list.
        main->Link().SetPortStandIn(&port, &port);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // Entries have the form name=text. Buttons and the start-up list refer to the name, and
        // the text after the equals sign is what reaches the port: START stands for IF; here.
        main->State().SendTable = {QStringLiteral("ON=FA00007000000;"), QStringLiteral("START=IF;")};
        main->State().StartupList = {QStringLiteral("START")};
        // Drops whatever the window sent while opening, so that the tests begin with an empty
        // record.
        Sent.clear();
        button = Button(205);
        button->setGeometry(100, 50, 75, 26);
        button->show();
        button->SetOn_cmd(QStringLiteral("ON"));
        button->SetActivate(true);
    }
    // The window goes first because it holds a pointer to port: port is declared after main, so
    // plain member destruction would remove it while the window still lived. The responder stays
    // until then to answer any box raised on closing.
    void TearDown() override
    {
        main.reset();
        MessageBoxes::SetResponder({});
    }

    TikButton* Button(int n) { return main->Parts().Button(n); }
    static int TagOfButton(const TikButton* b) { return b->property("Tag").toInt(); }
    TPanelEditMode& Edit() { return main->EditMode(); }
    // Triggering the action toggles it, so it is triggered just when the state differs; calling
    // this twice with the same value is harmless. The assertion leaves this helper but does not
    // end the calling test.
    void SetEditMode(bool on)
    {
        QAction* a = main->Menu().ModifyModeAction;
        if (a->isChecked() != on)
            a->trigger();
        ASSERT_EQ(main->EditMode().Active(), on);
    }
    // Built by hand because QTest::mouseMove takes no held buttons, and the edit code has to tell
    // a hover from a drag. The position is in the widget's own coordinates, and sendEvent delivers
    // it before returning.
    static void Move(QWidget* w, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QTemporaryDir dir;
    std::unique_ptr<TRigmoMainForm> main;
    TikButton* button = nullptr;
    QStringList Sent;
    TAlwaysOpenPort port{Sent};
};

TEST_F(PanelEditModeTest, EnteringAndLeavingSwitchEveryFlagAndLeavingSendsTheStartUpList)
{
    SetEditMode(true);
    EXPECT_TRUE(main->LinkControl().RepliesSuppressed());
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" 1.4パネル編集モード")))
        << main->windowTitle().toStdString();
    auto* dial = qobject_cast<TDial*>(main->Parts().Dial(100));
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(dial->TuningHandlersAttached());
    EXPECT_EQ(button->contextMenuPolicy(), Qt::CustomContextMenu);
    // Entering edit mode must send nothing; the start-up list belongs to leaving it.
    EXPECT_TRUE(Sent.isEmpty());

    SetEditMode(false);
    EXPECT_FALSE(main->LinkControl().RepliesSuppressed());
    EXPECT_FALSE(main->windowTitle().contains(QStringLiteral("パネル編集モード"))) << main->windowTitle().toStdString();
    EXPECT_TRUE(dial->TuningHandlersAttached());
    EXPECT_EQ(button->contextMenuPolicy(), Qt::DefaultContextMenu);
    // START in the start-up list is looked up in SendTable and goes out as IF;, once.
    EXPECT_EQ(Sent, QStringList{QStringLiteral("IF;")});
}

// The same click is made twice. In normal mode it sends the text behind ON; in edit mode it
// selects part 205 and sends nothing.
TEST_F(PanelEditModeTest, AClickSendsOnlyInNormalMode)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    EXPECT_EQ(Sent, QStringList{QStringLiteral("FA00007000000;")});
    SetEditMode(true);
    Sent.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    EXPECT_TRUE(Sent.isEmpty());
    EXPECT_EQ(main->EditMode().CurrentPart(), 205);
}

// Uses the two kinds of button whose state a press would normally change: one that toggles, and
// one whose press releases the rest of its group. Each is pressed in edit mode, where the sole
// effect may be the selection.
TEST_F(PanelEditModeTest, APressInEditModeChangesNoButtonsState)
{
    // An alternate button and two members of one group, one of them pushed.
    button->SetAlternative(true);
    TikButton* member = Button(206);
    TikButton* pushed = Button(207);
    for (auto [b, x] : {std::pair{member, 200}, std::pair{pushed, 300}}) {
        b->setGeometry(x, 50, 75, 26);
        b->show();
        b->SetGroupIndex(3);
        b->SetActivate(true);
    }
    pushed->SetPush(true);
    SetEditMode(true);

    struct Case {
        const char* name;
        TikButton* target;
        bool drag;
    };
    for (const Case& c : {Case{"click on the toggle", button, false}, Case{"drag of the toggle", button, true},
                          Case{"click on a group member", member, false}}) {
        const QPoint at(37, 13);
        QTest::mousePress(c.target, Qt::LeftButton, {}, at);
        // Checked while the mouse is still down, since a button could react to the press and
        // recover on release.
        EXPECT_FALSE(c.target->Pressed()) << c.name;
        EXPECT_FALSE(button->Push()) << c.name;
        if (c.drag)
            Move(c.target, at + QPoint(10, 5), Qt::LeftButton);
        // The release is made where the drag ended, so that press, move and release describe one
        // continuous gesture.
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.drag ? at + QPoint(10, 5) : at);
        EXPECT_FALSE(button->Push()) << c.name;
        EXPECT_FALSE(button->PushedLook()) << c.name;
        EXPECT_TRUE(pushed->Push()) << c.name << ": the group was released";
        EXPECT_EQ(Edit().CurrentPart(), TagOfButton(c.target)) << c.name;
    }
    EXPECT_TRUE(Sent.isEmpty());

    // Back in normal mode a press flips and a click releases the group again.
    SetEditMode(false);
    // Leaving edit mode has just sent the start-up list.
    Sent.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    EXPECT_TRUE(button->Push());
    QTest::mouseClick(member, Qt::LeftButton, {}, QPoint(37, 13));
    EXPECT_FALSE(pushed->Push());
}

// The panel's rigctld server on a free port, with a mode button and a PTT
// toggle; the user has part 205 selected and its editor open.
class RigctlInEditModeTest : public PanelEditModeTest {
protected:
    // The settings are written before the base SetUp because that is where the main window is
    // built on this folder and its server started. Port 0 lets the system pick a free port, so
    // test runs cannot collide; Ask reads the real number from the server.
    void SetUp() override
    {
        const QString settings = dir.filePath(QStringLiteral("rigmo.ini"));
        for (const auto& [key, value] :
             {std::pair{"Enabled", "1"}, {"Port", "0"}, {"ModeButtons", "USB:231"}, {"PttButton", "241"}})
            WriteSettingString(settings, QStringLiteral("Rigctld"), QLatin1String(key), QLatin1String(value));
        PanelEditModeTest::SetUp();
        main->State().SendTable << QStringLiteral("USB=MD2;") << QStringLiteral("TX=TX1;") << QStringLiteral("RX=RX;");
        // Part 231 has a command for on alone, while 241 toggles between TX and RX.
        for (auto [number, on, off] : {std::tuple{231, "USB", ""}, {241, "TX", "RX"}}) {
            TikButton* b = Button(number);
            b->SetActivate(true);
            b->SetAlternative(number == 241);
            b->SetOn_cmd(QLatin1String(on));
            b->SetOff_cmd(QLatin1String(off));
        }
        ASSERT_NE(main->Rigctl().Server(), nullptr) << main->Rigctl().Problem().toStdString();
        SetEditMode(true);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
        main->PartEditors().ShowPartEditor(205);
        ASSERT_EQ(Edit().CurrentPart(), 205);
        ASSERT_TRUE(main->Forms().PartsEditForm->isVisible());
        ASSERT_EQ(main->Forms().PartsEditForm->EditedNumber(), 205);
        // Removes what the set-up steps sent, so that each request is judged by its own commands.
        Sent.clear();
    }
    // Connects on the first request and keeps the connection for later ones. The request must end
    // with a newline, as the server reads whole lines. Failures come back as text, so the caller's
    // comparison shows them beside the expected reply.
    std::string Ask(const char* request)
    {
        if (client.state() != QAbstractSocket::ConnectedState) {
            client.connectToHost(QHostAddress::LocalHost, main->Rigctl().Server()->Port());
            if (!client.waitForConnected(10000))
                return "not connected";
        }
        client.write(request);
        // The server runs in this same process and needs the event loop to answer, so the wait has
        // to keep events flowing.
        if (!PumpUntil([&] { return client.canReadLine(); }))
            return "no answer";
        return client.readLine().trimmed().toStdString();
    }

    QTcpSocket client;
};

// A client keying PTT or setting the mode while the user designs: the radio
// gets the button's command, the selection and the open editor stay.
TEST_F(RigctlInEditModeTest, ASetReachesTheRadioWithoutTouchingTheSelectionOrTheEditor)
{
    struct Case {
        const char* request;
        const char* sent;
    };
    // T keys the transmitter and M sets the mode. T 0 must send the off command RX; even though
    // button 241 was never pushed by T 1. RPRT 0 is rigctld's reply for success.
    for (const Case& c : {Case{"T 1\n", "TX1;"}, Case{"M USB 0\n", "MD2;"}, Case{"T 0\n", "RX;"}}) {
        Sent.clear();
        EXPECT_EQ(Ask(c.request), "RPRT 0") << c.request;
        // (The link's own opening may send its start-up list meanwhile.)
        EXPECT_TRUE(Sent.contains(QLatin1String(c.sent))) << c.request << " sent " << Sent.join(' ').toStdString();
        EXPECT_EQ(Edit().CurrentPart(), 205) << c.request;
        EXPECT_TRUE(main->Forms().PartsEditForm->isVisible()) << c.request;
        EXPECT_EQ(main->Forms().PartsEditForm->EditedNumber(), 205) << c.request;
        EXPECT_FALSE(Button(241)->Push()) << c.request << ": the design's button is left as it is";
    }
    // Out of edit mode the same set presses the button again.
    SetEditMode(false);
    Sent.clear();
    EXPECT_EQ(Ask("T 1\n"), "RPRT 0");
    EXPECT_TRUE(Sent.contains(QStringLiteral("TX1;"))) << Sent.join(' ').toStdString();
    // In normal mode the request goes through the button itself, so its pushed state changes as
    // well.
    EXPECT_TRUE(Button(241)->Push());
}

// Follows a command from the send editor into the table, into the open part editor's list, onto
// the part and out through the port. The name NEWMODE with MD and 3 in the next two fields must
// end as MD3; on the port.
TEST_F(PanelEditModeTest, ANewCommandSavedInTheSendEditorWorksAtOnceFromThePartItIsGivenTo)
{
    // The button editor is open on the part while the command is made.
    SetEditMode(true);
    main->PartEditors().ShowPartEditor(205);
    TPartsEditForm& partEditor = *main->Forms().PartsEditForm;
    ASSERT_TRUE(partEditor.isVisible());
    auto* onCommand = partEditor.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_NE(onCommand, nullptr);
    // findText gives -1 for no match. This proves the list did not hold the name before, so
    // finding it later means the list was refilled.
    EXPECT_EQ(onCommand->findText(QStringLiteral("NEWMODE")), -1);

    // The table in use is the one the editor saves into.
    main->State().SendCommandFile = dir.filePath(QStringLiteral("SC_Rigmo.SCM"));
    TFakeDialogs dialogs;
    TSendCmdForm& editor = *main->Forms().SendCmdForm;
    editor.SetDialogs(&dialogs);
    editor.show();
    editor.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("NEWMODE"));
    editor.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("MD"));
    editor.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("3"));
    editor.findChild<QAbstractButton*>(QStringLiteral("Button4"))->click();   // 追加
    // Must be set before close(), because closing with unsaved changes asks whether to save them.
    dialogs.Answers = {true};   // save the changes
    editor.close();
    ASSERT_FALSE(editor.isVisible());

    // A click on the part loads it again: the editor offers the command, and
    // the part sends it, without a restart.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    ASSERT_TRUE(partEditor.isVisible());
    EXPECT_GE(onCommand->findText(QStringLiteral("NEWMODE")), 0);
    onCommand->setCurrentText(QStringLiteral("NEWMODE"));
    // OK stores the chosen command in the part; choosing it in the list is not enough.
    partEditor.findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click();
    SetEditMode(false);
    Sent.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    EXPECT_EQ(Sent, QStringList{QStringLiteral("MD3;")});
}

// from and to are in the button's own coordinates, as they were at the press; bounds is in its
// parent's.
struct DragCase {
    const char* name;
    QPoint from, to;
    QRect bounds;   // after the release
};

// Each row's travel is to minus from. The left handle goes from 2 to -18, so the left edge moves
// from 100 to 80 and the width grows from 75 to 95. In the last row the right edge travels -90 to
// 85 and crosses the left edge at 100; the release puts the edges in order, giving left 85 and
// width 15.
TEST_F(PanelEditModeTest, ADragMovesOrResizesByItsHandleAndSetsDesignChanged)
{
    const DragCase table[] = {
        {"body", {37, 13}, {47, 18}, {110, 55, 75, 26}},
        {"left middle", {2, 10}, {-18, 10}, {80, 50, 95, 26}},
        {"bottom-right", {75, 26}, {80, 30}, {100, 50, 80, 30}},
        {"top middle", {34, 2}, {34, -8}, {100, 40, 75, 36}},
        {"right past the left edge", {72, 13}, {-18, 13}, {85, 50, 15, 26}},
    };
    SetEditMode(true);
    for (const DragCase& c : table) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same bounds and an unchanged design, since the previous drag
        // altered both.
        button->setGeometry(100, 50, 75, 26);
        main->PartsFile().File().ClearDesignChanged();
        Move(button, c.from, Qt::NoButton);   // the hover test picks the handle
        QTest::mousePress(button, Qt::LeftButton, {}, c.from);
        EXPECT_TRUE(Edit().Dragging());
        // A press alone is not a change; the flag is set by the first move.
        EXPECT_FALSE(main->PartsFile().File().DesignChanged());
        Move(button, c.to, Qt::LeftButton);
        EXPECT_TRUE(main->PartsFile().File().DesignChanged());
        EXPECT_EQ(button->geometry(), QRect(100, 50, 75, 26)) << "only the outline moves during the drag";
        QTest::mouseRelease(button, Qt::LeftButton, {}, c.to);
        EXPECT_FALSE(Edit().Dragging());
        EXPECT_EQ(button->geometry(), c.bounds);
    }
}

TEST_F(PanelEditModeTest, ArrowKeysMoveOrResizeTheCurrentPart)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QRect bounds;
    };
    const Case table[] = {
        {Qt::Key_Left, {}, {96, 50, 75, 26}},
        {Qt::Key_Down, {}, {100, 54, 75, 26}},
        {Qt::Key_Right, Qt::ControlModifier, {101, 50, 75, 26}},
        {Qt::Key_Up, Qt::ControlModifier, {100, 49, 75, 26}},
        {Qt::Key_Left, Qt::ShiftModifier, {100, 50, 74, 26}},
        {Qt::Key_Down, Qt::ShiftModifier, {100, 50, 75, 27}},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, {101, 50, 75, 26}},
    };
    SetEditMode(true);
    // The keys act on the current part, so it has to be selected first. The click lands in the
    // body zone and does not move it.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    ASSERT_EQ(main->EditMode().CurrentPart(), 205);
    for (const Case& c : table) {
        // Put back for each key, so the expected bounds show one step: Shift+Down turns a height
        // of 26 into 27, and Ctrl+Shift+Right moves to 101 without resizing.
        button->setGeometry(100, 50, 75, 26);
        main->PartsFile().File().ClearDesignChanged();
        QTest::keyClick(button, c.key, c.mods);
        EXPECT_EQ(button->geometry(), c.bounds) << c.key << " " << c.mods.toInt();
        EXPECT_TRUE(main->PartsFile().File().DesignChanged());
    }
    // In normal mode the keys leave the part alone.
    SetEditMode(false);
    button->setGeometry(100, 50, 75, 26);
    QTest::keyClick(button, Qt::Key_Left);
    EXPECT_EQ(button->geometry(), QRect(100, 50, 75, 26));
}

// A right press has to select the part because the context menu's commands work on the current
// one. It sets the drag target as a left press does, but Dragging stays false, so later moves
// leave the part where it is.
TEST_F(PanelEditModeTest, ARightPressMakesThePartCurrentAndFocusedButStartsNoDrag)
{
    SetEditMode(true);
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(37, 13));
    EXPECT_EQ(main->EditMode().CurrentPart(), 205);
    EXPECT_EQ(Edit().DragTarget(), button);
    EXPECT_FALSE(Edit().Dragging());
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(37, 13));
}

TEST_F(PanelEditModeTest, PressesOnADialsSubControlsStartNoDragButADoubleClickOpensItsEditor)
{
    auto* dial = qobject_cast<TDial*>(main->Parts().Dial(100));
    ASSERT_NE(dial, nullptr);
    dial->show();
    SetEditMode(true);
    // Selecting another part first gives the loop something to compare with: if a press on the
    // dial's labels or buttons selected the dial, the current part would no longer be 205.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    ASSERT_EQ(main->EditMode().CurrentPart(), 205);
    for (QWidget* sub : {static_cast<QWidget*>(dial->DigitLabel(3)), static_cast<QWidget*>(dial->PlusButton(3)),
                         static_cast<QWidget*>(dial->UnitLabel())}) {
        QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(Edit().Dragging());
        EXPECT_EQ(main->EditMode().CurrentPart(), 205);
        QTest::mouseRelease(sub, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // A double click on a sub-control still counts for the whole dial, so the dial's editor opens.
    QTest::mouseDClick(dial->DigitLabel(3), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(main->Forms().DialEditForm->isVisible());
    // Leaving edit mode closes the editor.
    SetEditMode(false);
    EXPECT_FALSE(main->Forms().DialEditForm->isVisible());
}

TEST_F(PanelEditModeTest, CopyAndPasteBetweenButtonsAndOntoADisplay)
{
    SetEditMode(true);
    TikButton* other = Button(210);
    other->setGeometry(300, 120, 40, 20);
    button->SetColor(0x0000FF);
    button->SetOff_textA(QStringLiteral("MAIN"));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 13));
    main->Menu().PartsCopyAction->trigger();
    // The text begins with the source part's number and a comma, which is how a paste finds out
    // what kind of part was copied.
    ASSERT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("205,")));

    TMainMenu& m = main->Menu();
    // Sends the context menu event straight to the widget, and the enabled states are set as the
    // menu opens. Hiding the menu leaves those states in place, so they can be checked afterwards.
    auto popupOn = [&](QWidget* w) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(w, &e);
        EXPECT_TRUE(m.PopupMenu1->isVisible());
        m.PopupMenu1->hide();
    };
    popupOn(other);
    EXPECT_TRUE(m.N20->menuAction()->isEnabled());
    EXPECT_TRUE(m.PartsPasteAction->isEnabled());
    EXPECT_TRUE(m.PartsDesignPasteAction->isEnabled());
    QWidget* display = main->Parts().Display(300);
    ASSERT_NE(display, nullptr);
    display->show();
    // A button copied onto a display differs in kind: the submenu opens, but pasting everything or
    // the design is off and the size paste remains.
    popupOn(display);
    EXPECT_TRUE(m.N20->menuAction()->isEnabled());
    EXPECT_FALSE(m.PartsPasteAction->isEnabled());
    EXPECT_FALSE(m.PartsDesignPasteAction->isEnabled());
    EXPECT_TRUE(m.PartsSizePasteAction->isEnabled());

    // Paste all onto 210: its design follows 205's but it keeps its own number.
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, 5));
    main->PartsFile().File().ClearDesignChanged();
    // The popup on the display left this action disabled, and a disabled QAction ignores
    // trigger(), so it is enabled again by hand.
    m.PartsPasteAction->setEnabled(true);
    m.PartsPasteAction->trigger();
    EXPECT_TRUE(main->PartsFile().File().DesignChanged());
    EXPECT_EQ(other->Color(), 0x0000FF);
    EXPECT_EQ(other->Off_textA(), QStringLiteral("MAIN"));
    EXPECT_EQ(other->Tag(), 210);

    // Size paste onto the display, made current by a press on its text.
    QLineEdit* text = display->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // The click goes to the line edit inside the display, and the display as a whole, part 300,
    // must become current.
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(main->EditMode().CurrentPart(), 300);
    m.PartsSizePasteAction->trigger();
    // The size is that of button 205, the part still on the clipboard, not that of 210.
    EXPECT_EQ(display->size(), QSize(75, 26));

    // A clipboard without a part definition leaves the submenu disabled.
    QApplication::clipboard()->setText(QStringLiteral("hello"));
    popupOn(other);
    EXPECT_FALSE(m.N20->menuAction()->isEnabled());
}

}   // namespace
