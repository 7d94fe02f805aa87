/*
 * Builds the whole main window on a temporary home folder and checks it from outside: its child
 * windows, popup menu, stored places, size rules, link wiring and exit. Cases that depend on
 * settings write them to the ini before constructing TRigmoMainForm, and read the ini again to see
 * what was stored. Where boxes are expected, a responder records the text and answers with the
 * escape button, so that nothing waits. kForms and kMenu hold the expected windows and entries.
 * The last fixture keeps one window open while save faults are tried on its folder.
 */
#include "BasicProperty.h"
#include "CommandModule.h"
#include "Dial.h"
#include "DspEdit.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PanelEditMode.h"
#include "PartEditorDispatch.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "RigctlSettingsBox.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/SaveFaults.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAreArray;

std::string S(const QString& s) { return s.toStdString(); }

class RigmoMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.path() + QStringLiteral("/rigmo.ini");
        // The program works in its home folder, where its relative file names
        // (the dial parts file) point; else they land in the test's folder.
        oldCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }

    // The tests' responders capture locals by reference, so none may stay behind after a case. The
    // working directory is moved back before the QTemporaryDir member is destroyed and removes the
    // folder, which would otherwise still be the current one.
    void TearDown() override
    {
        MessageBoxes::SetResponder({});
        QDir::setCurrent(oldCurrent);
    }

    QTemporaryDir dir;
    QString ini;
    QString oldCurrent;
};

// Another program holds the rigctld port: the user hears of it once, in a box
// that does not wait, and the basic settings dialog's rigctld box says why.
TEST_F(RigmoMainTest, RigctldPortTakenIsShownOnce)
{
    QTcpServer holder;
    // Port 0 lets the system choose a free port. The holder keeps it until the case ends, and its
    // number goes into the settings before the window is built.
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    WriteSettingBool(ini, QStringLiteral("Rigctld"), QStringLiteral("Enabled"), true);
    WriteSettingInt(ini, QStringLiteral("Rigctld"), QStringLiteral("Port"), holder.serverPort());
    QStringList told;
    MessageBoxes::SetResponder(
        [&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) {
            // Showing the window on an empty home folder also brings warnings about unreadable
            // files; only texts that mention rigctld count here.
            if (text.contains(QStringLiteral("rigctld")))
                told << text;
            return escape;
        });
    TRigmoMainForm window(dir.path());
    window.show();
    ASSERT_TRUE(PumpUntil([&] { return !told.isEmpty(); }));
    // One more round of events gives a second box the chance to appear, since the comparison below
    // accepts exactly one text.
    QCoreApplication::processEvents();
    const QString why = window.Rigctl().Problem();
    EXPECT_TRUE(
        why.startsWith(QStringLiteral("rigctld サーバーは 127.0.0.1:%1 で待ち受けできません").arg(holder.serverPort())))
        << S(why);
    EXPECT_EQ(told, QStringList{why});
    // The dialog must repeat the exact text of Problem(). It is shown first because isVisible() is
    // false for a child of a hidden window.
    TRigctlSettingsBox* box = window.Forms().BasicPropertyForm->RigctlBox();
    window.Forms().BasicPropertyForm->show();
    EXPECT_EQ(box->RigctlProblem->text(), why);
    EXPECT_TRUE(box->RigctlProblem->isVisible());
    window.Forms().BasicPropertyForm->hide();
    window.close();
}

// One expected window. The prefix begins its keys in the ini's Window section, so "SendCommand"
// gives SendCommand_Top, SendCommand_Left and so on; hasSize tells whether the stored width and
// height are used and written back as well.
struct FormCase {
    TFormId id;
    const char* className;
    const char* caption;
    const char* prefix;
    bool hasSize;
};

// In the order the program creates them. The monitor log comes from the
// command module and has its own tests.
const FormCase kForms[] = {
    {TFormId::DialEdit, "TDialEditForm", "ダイヤル デザイン", "DialEdit", false},
    {TFormId::DspEdit, "TDspEditForm", "パーツの編集：表示窓", "EditorEdit", false},
    {TFormId::MeterEdit, "TMeterEditForm", "パーツの編集：メーター", "MeterEdit", false},
    {TFormId::PartsEdit, "TPartsEditForm", "パーツの編集：ボタン・パネル", "PartsEdit", false},
    {TFormId::PartsList, "TPartsListForm", "パーツリスト", "PartsList", false},
    {TFormId::ReceiveCmd, "TReceiveCmdForm", "受信コマンド", "ReceiveCommand", true},
    {TFormId::SendCmd, "TSendCmdForm", "送信コマンド", "SendCommand", true},
    {TFormId::SKEDSend, "TSKEDSendForm", "定期的に送信するコマンドリスト", "SKEDSend", false},
    {TFormId::BasicProperty, "TBasicPropertyForm", "基本動作設定", "BscProperty", false},
    {TFormId::Memory, "TMemoryForm", "メモリー", "Memory", true},
    {TFormId::Help, "THelpForm", "ヘルプ", "Help", false},
};

TEST_F(RigmoMainTest, CreatesItsWindowsInOrderHiddenWithTheirCaptions)
{
    TRigmoMainForm main(dir.path());
    std::vector<std::string> created;
    // children() lists the objects in the order they were added, which makes it a record of
    // creation order. Menus are top-level widgets too, so they are filtered out.
    for (QObject* child : main.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            created.push_back(w->metaObject()->className());
    }
    // The command module comes before the main window's creation steps (they
    // execute its monitor switch) and brings the log window; the rest follow
    // in order.
    std::vector<std::string> expected{"TLogForm"};
    for (const FormCase& c : kForms)
        expected.push_back(c.className);
    EXPECT_THAT(created, ElementsAreArray(expected));

    for (const FormCase& c : kForms) {
        QWidget* w = main.Forms().Form(c.id);
        ASSERT_NE(w, nullptr) << c.className;
        EXPECT_EQ(w->metaObject()->className(), std::string(c.className));
        EXPECT_EQ(S(w->windowTitle()), c.caption);
        EXPECT_FALSE(w->isVisible()) << c.className;
    }
    EXPECT_EQ(S(main.Forms().Form(TFormId::Log)->windowTitle()), "LOG");
    EXPECT_FALSE(main.Forms().Form(TFormId::Log)->isVisible());
    EXPECT_EQ(S(main.windowTitle()), "Rigmo コントロール");
    EXPECT_FALSE(main.isVisible());
}

TEST_F(RigmoMainTest, WindowsTakeTheirPlaceFromTheSettingsAndStoreItWhenClosed)
{
    const QString w = QStringLiteral("Window");
    // The index shifts each window's numbers, so that a window reading another's keys shows up:
    // the third one, TMeterEditForm, gets top 12, left 22, width 657 and height 497.
    int i = 0;
    for (const FormCase& c : kForms) {
        const QString p = QLatin1String(c.prefix);
        WriteSettingInt(ini, w, p + QStringLiteral("_Top"), 10 + i);
        WriteSettingInt(ini, w, p + QStringLiteral("_Left"), 20 + i);
        // Written for every window; only those with a stored size use them. Sizes
        // an editor with its lists and buttons can take.
        WriteSettingInt(ini, w, p + QStringLiteral("_Width"), 655 + i);
        WriteSettingInt(ini, w, p + QStringLiteral("_Height"), 495 + i);
        ++i;
    }
    TRigmoMainForm main(dir.path());
    i = 0;
    for (const FormCase& c : kForms) {
        QWidget* f = main.Forms().Form(c.id);
        f->show();
        // The place is the frame's, also on a platform that draws a frame.
        EXPECT_EQ(f->frameGeometry().topLeft(), QPoint(20 + i, 10 + i)) << c.className;
        // A window without a stored size must ignore the width written above; with i = 0, the dial
        // editor must not come out 655 wide.
        if (c.hasSize)
            EXPECT_EQ(f->size(), QSize(655 + i, 495 + i)) << c.className;
        else
            EXPECT_NE(f->width(), 655 + i) << c.className << " keeps its designed size";

        // The new numbers differ from those written before, so the reads below prove that closing
        // stored them. For a window without a stored size the width key must still hold its first
        // value: for BscProperty, where i = 8, that is 663 and not 708.
        f->move(400 + i, 500 + i);
        f->resize(700 + i, 520 + i);
        f->close();
        const QString p = QLatin1String(c.prefix);
        EXPECT_EQ(ReadSettingInt(ini, w, p + QStringLiteral("_Top"), -1), 500 + i) << c.className;
        EXPECT_EQ(ReadSettingInt(ini, w, p + QStringLiteral("_Left"), -1), 400 + i) << c.className;
        EXPECT_EQ(ReadSettingInt(ini, w, p + QStringLiteral("_Width"), -1), c.hasSize ? 700 + i : 655 + i)
            << c.className;
        ++i;
    }
}

struct MenuEntry {
    const char* caption;   // "-" for a separator
    const char* name;   // the action's name, or the submenu's
    bool checkable;
};

// Each submenu's entries as the user sees them.
const std::vector<std::pair<const char*, std::vector<MenuEntry>>> kMenu = {
    {"ファイル",
     {{"パーツの上書き保存", "SavePartsAction", false},
      {"パーツを別名で保存", "SaveAsPartsAction", false},
      {"-", "", false},
      {"パーツファイルを読込む", "LoadPartsAction", false},
      {"プロファイルを読み込む…", "LoadProfileAction", false},
      {"このパネルをプロファイルとして保存…", "SaveProfileAction", false},
      {"-", "", false},
      {"終了", "ExitAction", false}}},
    {"接続", {{"接続", "TrcvConnectAction", true}, {"切断", "TrcvDisConnectAction", true}}},
    {"表示",
     {{"表示サイズの変更を許可する", "FormSizeEnable", true},
      {"パーツの表示設定", "PartsListShowAction", false},
      {"パネル編集モード", "ModifyModeAction", true},
      {"パネルのデザイン変更", "ModifyPartsAction", false},
      {"モニター表示", "DebugDispAction", true},
      {"コマンド定期送信停止", "SendDisableAction", true},
      {"コマンド定期送信開始", "SendEnableAction", true},
      {"デフォルトサイズに戻す", "DefaultSizeAction", false},
      {"接続状態の表示", "LinkIndicatorAction", true},
      {"メモリー…", "MemoryShowAction", false}}},
    {"設定",
     {{"環境設定", "SetBasicPropertyAction", false},
      {"送信コマンド編集", "SendCmdEditAction", false},
      {"受信コマンド編集", "ReceiveCmdEditAction", false},
      {"定期的に出力するコマンドの編集", "SetSKEDEditAction", false},
      {"モニター", "DebugSwAction", true},
      {"デフォルトサイズに戻す", "DefaultSizeAction", false},
      {"デフォルト・デザイン", "PartsDefaultSetAction", false},
      {"-", "", false},
      {"コピー", "PartsCopyAction", false},
      {"ペースト", "N20", false}}},
    {"ペースト",
     {{"すべて貼り付け", "PartsPasteAction", false},
      {"デザインを貼り付け", "PartsDesignPasteAction", false},
      {"サイズを貼り付け", "PartsSizePasteAction", false},
      {"横位置の貼り付け", "N24", false},
      {"縦位置の貼り付け", "N25", false}}},
    {"ヘルプ",
     {{"バージョン情報…", "HelpAboutAction", false},
      {"マウスとキーボード…", "HelpKeysAction", false},
      {"README を開く", "HelpReadmeAction", false}}},
};

// Turns a menu into one string per entry, so that whole menus compare as lists. The exit entry
// becomes "終了|ExitAction|0". An entry that opens a submenu gives the submenu's object name instead
// of the action's, and a fixed 0, as in "ペースト|N20|0".
std::vector<std::string> Describe(const QMenu* menu)
{
    std::vector<std::string> out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out.push_back("-");
        else if (a->menu())
            out.push_back(S(a->text()) + "|" + S(a->menu()->objectName()) + "|0");
        else
            out.push_back(S(a->text()) + "|" + S(a->objectName()) + "|" + (a->isCheckable() ? "1" : "0"));
    }
    return out;
}

TEST_F(RigmoMainTest, PopupMenuHasEverySubmenuAndEntry)
{
    TRigmoMainForm main(dir.path());
    QMenu* popup = main.Menu().PopupMenu1;
    ASSERT_EQ(popup->objectName(), QStringLiteral("PopupMenu1"));
    std::vector<std::string> top;
    // Submenus appear by caption, separators as a dash and plain actions by object name. actions()
    // returns invisible entries too, so the hidden TypeFrequencyAction is in the list.
    for (QAction* a : popup->actions())
        top.push_back(a->menu() ? S(a->text()) : a->isSeparator() ? "-" : S(a->objectName()));
    EXPECT_THAT(top, ElementsAreArray({"TypeFrequencyAction", "-", "ファイル", "接続", "表示", "設定", "ヘルプ"}));
    // The typed frequency is offered only over a dial.
    EXPECT_FALSE(main.Menu().TypeFrequencyAction->isVisible());
    EXPECT_EQ(S(main.Menu().TypeFrequencyAction->text()), "周波数を入力…");

    for (const auto& [title, entries] : kMenu) {
        // The paste submenu hangs under 設定, so the search through the popup's top level cannot
        // find it and it is taken from N20. Other titles start as null, so a missing submenu stops
        // at the assertion.
        const QMenu* sub = std::string(title) == "ペースト" ? main.Menu().N20 : nullptr;
        for (QAction* a : popup->actions())
            if (a->menu() && S(a->text()) == title)
                sub = a->menu();
        ASSERT_NE(sub, nullptr) << title;
        std::vector<std::string> expected;
        for (const MenuEntry& e : entries)
            expected.push_back(std::string(e.caption) == "-"
                                   ? "-"
                                   : std::string(e.caption) + "|" + e.name + "|" + (e.checkable ? "1" : "0"));
        EXPECT_THAT(Describe(sub), ElementsAreArray(expected)) << title;
    }
}

TEST_F(RigmoMainTest, ARightClickOnTheBackgroundPanelOpensThePopupMenu)
{
    TRigmoMainForm main(dir.path());
    QWidget* panel = main.centralWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("panel0"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &event);
    EXPECT_TRUE(main.Menu().PopupMenu1->isVisible());
    main.Menu().PopupMenu1->hide();
}

TEST_F(RigmoMainTest, PasteEntriesRunTheirActionsAndFollowTheirState)
{
    TRigmoMainForm main(dir.path());
    TMainMenu& m = main.Menu();
    EXPECT_EQ(m.PartsLeftPasteAction->text(), QStringLiteral("横位置のペースト"));
    EXPECT_EQ(m.PartsTopPasteAction->text(), QStringLiteral("縦位置のペースト"));
    // N24 is an entry of its own, with a caption that differs from that of PartsLeftPasteAction,
    // so both the trigger and the enabled state have to be passed between the two.
    QAction* n24 = m.N20->findChild<QAction*>(QStringLiteral("N24"));
    ASSERT_NE(n24, nullptr);
    QSignalSpy ran(m.PartsLeftPasteAction, &QAction::triggered);
    n24->trigger();
    EXPECT_EQ(ran.count(), 1);
    m.PartsLeftPasteAction->setEnabled(false);
    EXPECT_FALSE(n24->isEnabled());
    m.PartsLeftPasteAction->setEnabled(true);
    EXPECT_TRUE(n24->isEnabled());

    EXPECT_FALSE(m.PartsDefaultSetAction->isEnabled());
}

TEST_F(RigmoMainTest, TheMenuShowsTheCommandModulesOwnLinkAndMonitorEntries)
{
    TRigmoMainForm main(dir.path());
    TMainMenu& m = main.Menu();
    TLinkActions& link = main.Commands().Actions();
    // These compare pointers: the menu has to hold the command module's own action objects. Copies
    // with equal text would pass a caption check but would not share the checked state.
    EXPECT_EQ(m.TrcvConnectAction, link.TrcvConnectAction);
    EXPECT_EQ(m.TrcvDisConnectAction, link.TrcvDisConnectAction);
    EXPECT_EQ(m.SendEnableAction, link.SendEnableAction);
    EXPECT_EQ(m.SendDisableAction, link.SendDisableAction);
    EXPECT_EQ(m.DebugSwAction, link.DebugSwAction);
    EXPECT_EQ(m.DebugDispAction, link.DebugDispAction);
    EXPECT_EQ(main.Forms().Form(TFormId::Log), &main.Commands().LogForm());
}

TEST_F(RigmoMainTest, AModulesOwnActionTakesThePlaceholdersPlaceInEveryMenu)
{
    TRigmoMainForm main(dir.path());
    TMainMenu& m = main.Menu();
    auto submenu = [&](const char* title) -> QMenu* {
        for (QAction* a : m.PopupMenu1->actions())
            if (a->menu() && S(a->text()) == title)
                return a->menu();
        return nullptr;
    };
    QMenu* view = submenu("表示");
    QMenu* settings = submenu("設定");
    ASSERT_TRUE(view && settings);
    const std::vector<std::string> viewBefore = Describe(view);
    const std::vector<std::string> settingsBefore = Describe(settings);

    // A placeholder of the menu's own, shown in two submenus, is replaced and deleted.
    QPointer<QAction> placeholder(m.DefaultSizeAction);
    // Text, name and checkable flag equal the placeholder's, so Describe() gives the same strings
    // before and after, and a difference can come only from a changed position or a lost or extra
    // entry.
    QAction own(QStringLiteral("デフォルトサイズに戻す"));
    own.setObjectName(QStringLiteral("DefaultSizeAction"));
    m.Adopt(m.DefaultSizeAction, &own);
    EXPECT_TRUE(placeholder.isNull());
    EXPECT_EQ(m.DefaultSizeAction, &own);
    EXPECT_EQ(Describe(view), viewBefore) << "same place, same caption";
    EXPECT_EQ(Describe(settings), settingsBefore);

    // An action that belongs to a module is only taken out of the menus.
    QPointer<QAction> moduleAction(m.SendEnableAction);
    QAction other(QStringLiteral("コマンド定期送信開始"));
    other.setObjectName(QStringLiteral("SendEnableAction"));
    other.setCheckable(true);
    m.Adopt(m.SendEnableAction, &other);
    EXPECT_FALSE(moduleAction.isNull());
    EXPECT_EQ(Describe(view), viewBefore);
    m.Adopt(m.SendEnableAction, moduleAction);   // give it back before the module goes
}

TEST_F(RigmoMainTest, CaptionIsRebuiltWhenTheMonitorSwitches)
{
    TRigmoMainForm main(dir.path());
    // A newly built window has the short caption "Rigmo コントロール"; the switch makes it add the link
    // state and the monitor mark.
    main.Link().SetMonitorOn(true);
    EXPECT_EQ(S(main.windowTitle()), "Rigmo コントロール  1.4 接続できません  モニター中");
}

// The window's own wiring between the parts, the link and the editors.
TEST_F(RigmoMainTest, APartsEventsReachTheCommandSideAndTheEditors)
{
    // The rig link on a port that is always open: its pauses, resumes and
    // sends, in order.
    struct TWirePort : TCommandPort, TLinkPort {
        // Must be filled before the first send, since calling an empty std::function throws.
        std::function<void(const QString&)> Sent;
        bool PortOpen() override { return true; }
        bool SendString(const QString& text) override
        {
            Sent(text);
            return true;
        }
        bool OpenPort() override { return true; }
        void ClosePort() override {}
    } port;
    TRigmoMainForm main(dir.path());
    QStringList events;
    TRigLink& link = main.Link();
    // One object plays both port roles, so it is handed over twice. It is declared before main and
    // so outlives the window whose link uses it.
    link.SetPortStandIn(&port, &port);
    // Each entry is a name, an equals sign and the pieces of a command. A part whose command is
    // "BTN" sends "BT;", the pieces BT and ; joined without their comma, as the checks below show.
    main.State().SendTable =
        QStringList{QStringLiteral("FA=FA,11[100],;"), QStringLiteral("BTN=BT,;"), QStringLiteral("UP=UP,;")};
    QObject::connect(&link, &TRigLink::LinkChanged, [&] {
        events << (link.Link().PeriodicHeld() ? QStringLiteral("pause") : QStringLiteral("resume"));
    });
    port.Sent = [&](const QString& text) {
        if (text.startsWith(QLatin1String("FA")))
            events << QStringLiteral("cmd 100%1").arg(link.RepliesSuppressed() ? " suppressed" : "");
        else
            events << QStringLiteral("send ") + text;
    };
    QSignalSpy offered(&main.PartKinds(), &TPartKindControls::DialFrequencyChanged);

    auto* dial = qobject_cast<TDial*>(main.Parts().Dial(100));
    ASSERT_NE(dial, nullptr);
    dial->SetOn_cmd(QStringLiteral("FA"));
    // Setting the frequency sends no command, as the expected events hold only the step's. The
    // step adds 10 to 7000000, hence the 7000010 in the second signal.
    dial->SetFrequency(7000000);
    dial->StepButtonClick(dial->PlusButton(1));
    // One step holds the link once: the dial's command inside it flips nothing.
    EXPECT_EQ(events, (QStringList{"pause", "cmd 100 suppressed", "resume"}));
    EXPECT_FALSE(link.RepliesSuppressed());
    ASSERT_EQ(offered.count(), 2);
    EXPECT_EQ(offered.at(1).at(0).toLongLong(), 7000010);

    // A button's click and a display's step reach the engine by their part numbers.
    events.clear();
    main.Parts().Button(205)->SetOn_cmd(QStringLiteral("BTN"));
    main.Parts().Button(205)->SetActivate(true);
    main.Parts().Button(205)->Click();
    auto* display = qobject_cast<TDspEdit*>(main.Parts().Display(300));
    ASSERT_NE(display, nullptr);
    display->SetUpCommand(QStringLiteral("UP"));
    display->UpClick();
    EXPECT_EQ(events, (QStringList{"send BT;", "send UP;"}));

    // What the command engine and the part editors are given reaches the modules.
    EXPECT_EQ(main.Parts().FormatPartValue(100, 9), QStringLiteral("007000010"));
    EXPECT_FALSE(main.PartEditors().PartEditorShowing());
    main.PartEditors().ShowPartEditor(205);
    EXPECT_TRUE(main.Forms().PartsEditForm->isVisible());
    EXPECT_TRUE(main.PartEditors().PartEditorShowing());
    main.Forms().PartsEditForm->close();
}

// The start's monitor switch and the menu's link entries reach the rig link.
TEST_F(RigmoMainTest, TheStartsMonitorSwitchAndTheMenusLinkEntriesReachTheLink)
{
    struct TOpenPort : TCommandPort, TLinkPort {
        // Follows OpenPort() and ClosePort(), so the case sees from the port's side what the menu
        // entries caused. Sending succeeds only while it is true.
        bool Open = false;
        bool PortOpen() override { return Open; }
        bool SendString(const QString&) override { return Open; }
        bool OpenPort() override { return Open = true; }
        void ClosePort() override { Open = false; }
    } port;
    // Written before the window is built, because the switch takes effect during construction:
    // MonitorOn() must hold right after it, with no events processed in between.
    WriteSettingInt(ini, QStringLiteral("TRCV_DEBUG"), QStringLiteral("TRCV_DEBUG"), 1);
    TRigmoMainForm main(dir.path());
    EXPECT_TRUE(main.Link().MonitorOn());
    EXPECT_TRUE(main.Menu().DebugSwAction->isChecked());
    EXPECT_FALSE(main.EditMode().Active());
    EXPECT_EQ(main.EditMode().CurrentPart(), -1);
    EXPECT_FALSE(main.PartsFile().File().DesignChanged());

    main.Link().SetPortStandIn(&port, &port);
    main.Menu().TrcvConnectAction->trigger();
    // The connection is waited for through the event loop, while the disconnect below must have
    // closed the port by the time trigger() returns.
    ASSERT_TRUE(PumpUntil([&] { return main.Link().Connected(); }));
    EXPECT_TRUE(port.Open);
    EXPECT_TRUE(main.Menu().TrcvConnectAction->isChecked());
    main.Menu().TrcvDisConnectAction->trigger();
    EXPECT_FALSE(port.Open);
    EXPECT_TRUE(main.Menu().TrcvDisConnectAction->isChecked());
    main.Link().SetPortStandIn(nullptr, nullptr);
}

TEST_F(RigmoMainTest, SizeEnableSwitchesBetweenSizeableAndFixedAtTheCurrentSize)
{
    TRigmoMainForm main(dir.path());
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "every start begins fixed";
    EXPECT_EQ(main.size(), QSize(800, 274));
    main.Menu().FormSizeEnable->trigger();
    EXPECT_NE(main.minimumSize(), main.maximumSize());
    main.resize(700, 300);
    // The second trigger fixes the window at the size it has at that moment, 700 by 300, and not
    // at the 800 by 274 it started with.
    main.Menu().FormSizeEnable->trigger();
    EXPECT_EQ(main.minimumSize(), QSize(700, 300));
    EXPECT_EQ(main.maximumSize(), QSize(700, 300));
}

TEST_F(RigmoMainTest, DefaultSizeAnsweredYesResizesTheFixedWindow)
{
    TRigmoMainForm main(dir.path());
    // Queued before the trigger, because trigger() does not return until the box is answered. The
    // timer fires inside the box's own event loop, finds it as the active modal widget and clicks
    // Yes. No responder is set in this case, so a real box opens.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_TRUE(box->text().isEmpty());
            box->button(QMessageBox::Yes)->click();
        }
    });
    main.Menu().DefaultSizeAction->trigger();
    EXPECT_EQ(main.size(), QSize(800, 330));
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("Main_Height"), -1), 330);
}

TEST_F(RigmoMainTest, FirstShowingWarnsAndExitRunsTheExitSequence)
{
    std::vector<std::string> boxes;
    MessageBoxes::SetResponder(
        [&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) {
            boxes.push_back(S(text));
            return escape;
        });
    TRigmoMainForm main(dir.path());
    QSignalSpy closed(&main, &TRigmoMainForm::Closed);
    // The home folder holds none of the three files, so one warning is due for each, in this
    // order. The responder was set before construction, so a box from the constructor would be
    // recorded too.
    main.show();
    EXPECT_THAT(boxes, ElementsAreArray({"パーツファイルを読み込めません。デフォルトのファイルを使用します",
                                         "送信コマンドファイルを読み込めません。デフォルトのファイルを使用します",
                                         "受信コマンドファイルを読み込めません。デフォルトのファイルを使用します"}));
    main.Forms().Form(TFormId::SendCmd)->show();
    main.Forms().Form(TFormId::DialEdit)->show();
    main.Menu().ExitAction->trigger();
    MessageBoxes::SetResponder({});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ReadSettingString(ini, QStringLiteral("Files"), QStringLiteral("PartsFile"), QString()),
              dir.path() + QStringLiteral("/MyParts.DEF"));
    // The send-command editor is closed (and stores its place); the dial editor is left alone.
    EXPECT_FALSE(main.Forms().Form(TFormId::SendCmd)->isVisible());
    // The default of -1 comes back when a key is missing, so 640 proves a write, and the -1 for
    // DialEdit_Top proves there was none.
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("SendCommand_Width"), -1), 640);
    EXPECT_TRUE(main.Forms().Form(TFormId::DialEdit)->isVisible());
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("DialEdit_Top"), -1), -1);
    // A second request (a signal during the exit) runs nothing twice.
    main.RequestClose();
    EXPECT_EQ(closed.count(), 1);
}

// A home folder on a full disk or made read-only. The user's exit shows which
// file it could not write and the window stays open; an exit by a signal
// ends all the same, without waiting on a box. Nothing in the folder changes.
class RigmoMainSaveFaultTest : public RigmoMainTest {
protected:
    // The base goes first, since it checks the folder and makes it current. The dial file has to
    // exist before the window is built, and the responder has to be set, as the start's warnings
    // would otherwise wait for an answer. Those warnings are then cleared, so boxes holds only
    // what comes after the start.
    void SetUp() override
    {
        RigmoMainTest::SetUp();
        QFile f(dial);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("100,1,3000,129999999,1\r\n");
        f.close();
        // No serial device, so that no port thread runs when the test forks.
        ASSERT_EQ(WriteSettingString(dir.path() + "/Serial1.INI", "SerialPort", "Port", "/nonexistent/tty"), 0);
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) {
                boxes << text;
                return escape;
            });
        main = std::make_unique<TRigmoMainForm>(dir.path());
        closed = std::make_unique<QSignalSpy>(main.get(), &TRigmoMainForm::Closed);
        main->show();
        boxes.clear();
    }
    // The spy goes before the window it watches, and the window before the base resets the
    // responder and the working directory, so the window is destroyed in the surroundings it was
    // built in.
    void TearDown() override
    {
        closed.reset();
        main.reset();
        RigmoMainTest::TearDown();
    }
    // Puts the window's state into the terms of the save-fault checks. Saved means only that
    // Closed was emitted, so the exit went through; it does not say that a file was written.
    // KeptUnsaved means the window is still visible, and Messages holds the texts recorded since
    // SetUp() cleared the list.
    TSaveOutcome Outcome() const
    {
        TSaveOutcome o;
        o.Saved = closed->count() > 0;
        o.Messages = boxes;
        o.KeptUnsaved = main->isVisible();
        return o;
    }

    const QString dial = dir.path() + QStringLiteral("/DialParts.DEF");
    QStringList boxes;
    std::unique_ptr<TRigmoMainForm> main;
    std::unique_ptr<QSignalSpy> closed;
};

TEST_F(RigmoMainSaveFaultTest, ExitByTheUserStaysOpenAndNamesTheFile)
{
    // The arguments are the folder, an exit to try and a check of its outcome. The exit goes
    // through the menu entry, as a user's would, and has to stop there with the window visible and
    // the file named.
    ForEachSaveFault(
        dir.path(),
        [&] {
            main->Menu().ExitAction->trigger();
            return Outcome();
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved) << "the program ended";
            EXPECT_TRUE(o.KeptUnsaved) << "the window closed";
            // By the name in the settings, relative to the home folder.
            EXPECT_TRUE(SomeMessageNames(o.Messages, "DialParts.DEF")) << o.Messages.join('|').toStdString();
        });

    // After the faults the same window must still be able to exit. The count of exactly one also
    // shows that no failed try had emitted Closed on this window before.
    main->Menu().ExitAction->trigger();
    EXPECT_EQ(closed->count(), 1);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(RigmoMainSaveFaultTest, ExitByASignalEndsWithoutWaiting)
{
    ForEachSaveFault(
        dir.path(),
        [&] {
            // What the termination signal does.
            MessageBoxes::DismissAll();
            main->RequestClose();
            return Outcome();
        },
        [&](const TSaveOutcome& o) {
            // Saved stands for the Closed signal, so this asks that the exit went through, not
            // that the files were written in spite of the fault.
            EXPECT_TRUE(o.Saved) << "the exit stopped";
            EXPECT_FALSE(o.KeptUnsaved);
        });
}

}   // namespace
