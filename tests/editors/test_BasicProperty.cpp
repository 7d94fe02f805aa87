// The basic settings dialog: file boxes with their browse buttons, the
// interval, confirm and cancel, and the reply framing that its controls set
// on the rig link, with a pseudo-terminal as the transceiver.
#include "BasicProperty.h"
#include "EditorWindowFixture.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "SaNumEdit.h"
#include "SerialSettings.h"
#include "SetSerial.h"
#include "support/EngineFakes.h"
#include "support/FileSaves.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

constexpr std::chrono::milliseconds kBound{20000};   // only a hung test reaches it

// Starts from a period of 200 and a send delay of 10, which differ from the fallbacks 100 and 1,
// so a test can tell a kept value from a default.
class BasicPropertyTest : public TEditorWindowTest {
protected:
    BasicPropertyTest()
    {
        state.PartsFile = Path("MyParts.DEF");
        state.SendCommandFile = Path("SC_Rigmo.SCM");
        state.ReceiveCommandFile = Path("RC_Rigmo.RCM");
        state.Period = 200;
        state.SendFreqTime = 10;
    }
    // Builds a new dialog and drops the one before, so references from an earlier call end here.
    // The three signals go into one list with a prefix, which shows both the kind of file and the
    // order of the loads.
    TBasicPropertyForm& Make()
    {
        dialog = std::make_unique<TBasicPropertyForm>(state);
        QObject::connect(dialog.get(), &TBasicPropertyForm::PartsFileChosen,
                         [this](const QString& f) { loads << "parts " + f; });
        QObject::connect(dialog.get(), &TBasicPropertyForm::SendTableChosen,
                         [this](const QString& f) { loads << "send " + f; });
        QObject::connect(dialog.get(), &TBasicPropertyForm::ReceiveTableChosen,
                         [this](const QString& f) { loads << "receive " + f; });
        // The fake dialogs are set before the window is shown, so a browse button takes its answer
        // from them and opens no real file dialog.
        dialog->SetDialogs(&dialogs);
        dialog->show();
        return *dialog;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(*dialog, name); }
    TSaNumEdit* Num(const char* name) { return Find<TSaNumEdit>(*dialog, name); }
    QComboBox* Terminator() { return Find<QComboBox>(*dialog, "ComboBox1"); }
    void Click(const char* button) { Find<QPushButton>(*dialog, button)->click(); }

    std::unique_ptr<TBasicPropertyForm> dialog;
    QStringList loads;
};

TEST_F(BasicPropertyTest, ShowingFillsTheBoxesFromTheMainWindow)
{
    // The terminator is stored before the dialog is made, since the dialog takes it from the
    // settings file.
    WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "CR+LF");
    Make();
    EXPECT_EQ(dialog->windowTitle(), "基本動作設定");
    EXPECT_EQ(dialog->SendTerminator(), "CR+LF");
    EXPECT_EQ(Terminator()->currentText(), "CR+LF");
    EXPECT_EQ(Edit("Edit1")->text(), state.PartsFile);
    EXPECT_EQ(Edit("Edit2")->text(), state.SendCommandFile);
    EXPECT_EQ(Edit("Edit3")->text(), state.ReceiveCommandFile);
    EXPECT_EQ(Num("SaNumEdit2")->Text(), "200");
    EXPECT_EQ(Num("SaNumEdit1")->Text(), "10");
    EXPECT_FALSE(Num("SaNumEdit1")->isVisible()) << "the send delay is carried hidden";
    EXPECT_FALSE(Num("SaNumEdit1")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "CheckBox1")->isChecked()) << "NUL bytes ignored as designed";
    EXPECT_EQ(Find<QCheckBox>(*dialog, "CheckBox1")->text(), "NULLを無視する");
}

struct BrowseCase {
    const char* button;
    const char* box;
    const char* key;
    const char* filter;
    const char* load;
    // Points at the state field that the case is about, so one loop body can read and compare all
    // three files.
    QString TMainState::*file;
};

TEST_F(BasicPropertyTest, BrowseNamesAndLoadsTheFileAtOnceAndCancelKeepsIt)
{
    const BrowseCase cases[] = {
        {"Button1", "Edit1", "PartsFile", "パーツファイル|*.DEF|すべてのファイル|*.*", "parts ",
         &TMainState::PartsFile},
        {"Button2", "Edit2", "SendCommand", "送信コマンドファイル|*.SCM|すべて|*.*", "send ",
         &TMainState::SendCommandFile},
        {"Button3", "Edit3", "ReceiveCommand", "受信コマンドファイル|*.RCM|すべて|*.*", "receive ",
         &TMainState::ReceiveCommandFile},
    };
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.button);
        // These records live as long as the fixture, so they are emptied for each case to allow
        // exact comparison.
        loads.clear();
        dialogs.Filters.clear();
        dialogs.FileStarts.clear();
        Make();
        const QString before = state.*c.file;
        const QString chosen = Path(QString("chosen_") + c.key);
        // One answer is queued for one browse. The second browse further down finds none, which
        // the fake treats as a cancelled dialog.
        dialogs.Files.push_back(chosen);
        Click(c.button);
        // The file dialog starts from the name held before the browse.
        EXPECT_EQ(dialogs.FileStarts, QStringList({before}));
        EXPECT_EQ(dialogs.Filters, QStringList({c.filter}));
        EXPECT_EQ(Edit(c.box)->text(), chosen);
        // State, settings file and load signal change as soon as a file is picked, without waiting
        // for the confirm button.
        EXPECT_EQ(state.*c.file, chosen);
        EXPECT_EQ(Setting("Files", c.key), chosen);
        EXPECT_EQ(loads, QStringList({c.load + chosen}));

        Click("CancelBtn");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(state.*c.file, chosen) << "cancel keeps what was browsed";
        EXPECT_EQ(Setting("Files", c.key), chosen);

        // A cancelled file dialog changes nothing.
        dialog->show();
        Click(c.button);
        // Still the one load from the first browse.
        EXPECT_EQ(loads.size(), 1);
    }
}

TEST_F(BasicPropertyTest, ConfirmStoresInOrderAndCloses)
{
    Make();
    Num("SaNumEdit2")->SetText("500");
    Edit("Edit1")->setText("Typed.DEF");
    Terminator()->setCurrentText("CR");
    dialog->move(30, 40);
    // Watching starts after the edits, so only the writes made by the confirm button are counted.
    TFileSaves saves(state.SettingsFileName);
    ASSERT_TRUE(saves.Watching());
    Click("Button4");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saves.Take(), 1) << "the window's keys and its place go in one save";
    EXPECT_EQ(Setting("Window", "BscProperty_Left"), "30");
    // The test never sets a port, so confirming also writes values that nobody touched.
    EXPECT_EQ(Setting("Rigctld", "Port"), "4532");
    EXPECT_EQ(state.Period, 500);
    EXPECT_EQ(Setting("SKED Send", "Period"), "500");
    EXPECT_EQ(state.PartsFile, "Typed.DEF");
    EXPECT_EQ(Setting("Files", "PartsFile"), "Typed.DEF");
    EXPECT_EQ(Setting("Files", "SendCommand"), state.SendCommandFile);
    EXPECT_EQ(Setting("Files", "ReceiveCommand"), state.ReceiveCommandFile);
    EXPECT_EQ(Setting("Parameter", "Terminator"), "CR");
    // No terminator was stored when this dialog was made, so the one in use is still the
    // semicolon, while the file already holds CR.
    EXPECT_EQ(dialog->SendTerminator(), ";") << "the engine's terminator waits for the next start";
    EXPECT_TRUE(loads.isEmpty()) << "typed names are not loaded now";
}

TEST_F(BasicPropertyTest, NumbersThatAreNotIntegersGiveTheDefaults)
{
    Make();
    // Empty text is not an integer, so confirming stores 1 and 100 in place of the 10 and 200 from
    // the fixture.
    Num("SaNumEdit1")->SetText("");
    Num("SaNumEdit2")->SetText("");
    Click("Button4");
    EXPECT_EQ(state.SendFreqTime, 1);
    EXPECT_EQ(state.Period, 100);
}

TEST_F(BasicPropertyTest, CancelAndEscapeCloseWithoutStoring)
{
    Make();
    Num("SaNumEdit2")->SetText("900");
    Terminator()->setCurrentText("LF");
    Click("CancelBtn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.Period, 200);
    // The key being absent shows that nothing was written, which a comparison with the old value
    // could not prove.
    EXPECT_EQ(Setting("SKED Send", "Period"), "<missing>");
    EXPECT_EQ(Setting("Parameter", "Terminator"), "<missing>");

    // Escape in a box of the dialog.
    dialog->show();
    // The key goes to a box inside the dialog, so it must pass through that box to close the
    // window.
    QTest::keyClick(Edit("Edit2"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(BasicPropertyTest, PlaceIsStoredAtEveryClose)
{
    Make();
    dialog->move(12, 34);   // the frame's place
    // Cancel drops the edited settings but still stores the window's place.
    Click("CancelBtn");
    EXPECT_EQ(Setting("Window", "BscProperty_Left"), "12");
    EXPECT_EQ(Setting("Window", "BscProperty_Top"), "34");
}

// A shown monitor lays its lines out again after each new one. Measuring
// every held line each time took a whole core when polling every 20 ms.
TEST_F(BasicPropertyTest, TheShownMonitorMeasuresAFewLinesPerNewLineNotAll)
{
    class TCountingDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            // Counts each measuring of a line and then passes it on, so the layout itself stays
            // unchanged.
            ++Calls;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        // Mutable because sizeHint is const.
        mutable int Calls = 0;
    };
    Make();
    auto* monitor = Find<QAbstractItemView>(*dialog, "ListBox1");
    // The view does not take ownership of a delegate, so the view is given as its parent to have
    // it deleted.
    auto* counting = new TCountingDelegate(monitor);
    monitor->setItemDelegate(counting);
    TLogModel& lines = dialog->ReceiveMonitor();
    for (int i = 0; i < 500; ++i)
        lines.AddLogLine(QStringLiteral("FA%1").arg(i, 11, 10, QLatin1Char('0')));
    lines.Flush();
    // Lays out at once instead of waiting for the event loop, so the count belongs to this step.
    monitor->doItemsLayout();
    // Forgets the calls for the first 500 lines, leaving only those caused by the one line added
    // next.
    counting->Calls = 0;
    lines.AddLogLine("SM00005");
    lines.Flush();
    monitor->doItemsLayout();
    EXPECT_GT(counting->Calls, 0) << "no layout ran";
    // Measuring all 501 lines would take at least 501 calls; a handful shows that only a few were
    // looked at.
    EXPECT_LT(counting->Calls, 10);
}

// The dialog's controls steer the rig link's framing of replies on a real port.
class BasicPropertyFramingTest : public BasicPropertyTest {
protected:
    // The order matters: the serial settings must be on disk before the port is opened, and the
    // dialog must be tied to the link before replies arrive. The link opens the slave end of the
    // pseudo-terminal, while the test writes to the master end as the transceiver.
    void SetUp() override
    {
        TSerialSettings s;
        s.Port = QString::fromStdString(pty.SlavePath());
        s.FlowControl = "NONE";
        WriteSerialSettings(Path("Serial1.INI"), s);
        Make();
        rig = std::make_unique<TRigLink>(state, parts, home.path(), nullptr, TSerialTimings::Quick());
        // An error reported by the link fails the test with its own text, rather than showing up
        // later as a timeout.
        QObject::connect(rig.get(), &TRigLink::Failed, [](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        QObject::connect(rig.get(), &TRigLink::Replied, [this](const QString& r) { replies << r; });
        dialog->CreateSerialFrame(*rig);
        ASSERT_TRUE(rig->OpenPort());
    }
    void TearDown() override
    {
        // The dialog is tied to the link, so it has to go first. Left to the destructors the order
        // would be reversed, since the dialog is a member of the base class and outlives the
        // members declared here.
        dialog.reset();
        rig.reset();
    }
    bool RepliesReach(int n)
    {
        // Runs the event loop until enough replies have come or the bound is reached. It accepts
        // more than n, so the tests compare the contents afterwards.
        return PumpUntil([&] { return replies.size() >= n; }, kBound);
    }

    TPtyPair pty;
    TFakeParts parts;
    std::unique_ptr<TRigLink> rig;
    QStringList replies;
};

TEST_F(BasicPropertyFramingTest, TypingCRInTheTerminatorBoxCutsRepliesAtCRAtOnce)
{
    pty.WriteMaster("AB;");
    // The first reply must be in before the terminator changes, or AB; might still be unread and
    // be cut by the new rule.
    ASSERT_TRUE(RepliesReach(1));
    Terminator()->setCurrentText("CR");
    // With CR as the terminator the semicolon is plain data, so these bytes give CD and EF;GH.
    pty.WriteMaster("CD\rEF;GH\r");
    ASSERT_TRUE(RepliesReach(3));
    EXPECT_EQ(replies, QStringList({"AB", "CD", "EF;GH"}));
    EXPECT_EQ(Setting("Parameter", "Terminator"), "<missing>") << "not stored before 更新終了";
}

TEST_F(BasicPropertyFramingTest, NulBytesAreDroppedOnlyWhileTheBoxIsChecked)
{
    // The length is given because a plain literal would end at the NUL: A, NUL, B and the
    // semicolon make 4 bytes.
    pty.WriteMaster(std::string("A\0B;", 4));
    // Waits here so that the first reply is framed while the box is still checked.
    ASSERT_TRUE(RepliesReach(1));
    Find<QCheckBox>(*dialog, "CheckBox1")->setChecked(false);
    pty.WriteMaster(std::string("C\0D;", 4));
    ASSERT_TRUE(RepliesReach(2));
    EXPECT_EQ(replies[0], "AB");
    // Three characters with the NUL kept in the middle; the explicit length again stops the text
    // from being cut short.
    EXPECT_EQ(replies[1], QString::fromLatin1("C\0D", 3));
}

TEST_F(BasicPropertyFramingTest, TheMonitorShowsRepliesWhileOnAndClearEmptiesIt)
{
    auto* monitor = Find<QAbstractItemView>(*dialog, "ListBox1");
    ASSERT_EQ(monitor->model(), &dialog->ReceiveMonitor());
    pty.WriteMaster("AB;");
    ASSERT_TRUE(RepliesReach(1));
    // The monitor is off at first, so a reply that reached the link leaves no line in it.
    EXPECT_EQ(dialog->ReceiveMonitor().Count(), 0);
    Find<QCheckBox>(*dialog, "CheckBox2")->setChecked(true);
    pty.WriteMaster("CD;EF;");
    ASSERT_TRUE(RepliesReach(3));
    // The newest line comes first, and the > marks a received reply.
    EXPECT_EQ(dialog->ReceiveMonitor().Lines(), QStringList({">EF", ">CD"}));
    // The model holds the lines before it tells the view, so the row count is reached only after
    // the event loop has run.
    ASSERT_TRUE(PumpUntil([&] { return monitor->model()->rowCount() == 2; }, kBound)) << "the view never heard";
    EXPECT_EQ(monitor->model()->index(0, 0).data().toString(), ">EF");
    auto* clear = Find<QAction>(*dialog, "N1");
    EXPECT_TRUE(monitor->actions().contains(clear));
    clear->trigger();
    // Clearing takes effect at once, for the view's rows and for the held lines alike.
    EXPECT_EQ(monitor->model()->rowCount(), 0);
    EXPECT_EQ(dialog->ReceiveMonitor().Count(), 0);
}

TEST_F(BasicPropertyFramingTest, ChoosingCivCutsFramesAtFdAndStoresTheAddresses)
{
    auto* protocol = Find<QComboBox>(*dialog, "ProtocolCombo");
    auto* address = Find<QLineEdit>(*dialog, "CivAddressEdit");
    EXPECT_EQ(protocol->currentIndex(), 0);
    EXPECT_FALSE(address->isEnabled());
    EXPECT_TRUE(Terminator()->isEnabled());
    // Index 1 is CI-V. The address box and the terminator box swap roles, since frames are then
    // cut at FD and not at a terminator.
    protocol->setCurrentIndex(1);
    EXPECT_TRUE(address->isEnabled());
    EXPECT_FALSE(Terminator()->isEnabled());
    address->setText("a4");
    TFileSaves saves(state.SettingsFileName);
    ASSERT_TRUE(saves.Watching());
    Click("Button4");
    EXPECT_EQ(saves.Take(), 1) << "the protocol's keys go with the others";
    EXPECT_TRUE(state.CivProtocol);
    // The box is read as hexadecimal: the typed a4 becomes 0xA4 and is stored in capitals.
    EXPECT_EQ(state.CivRigAddress, 0xA4);
    EXPECT_EQ(Setting("Parameter", "Protocol"), "CI-V");
    EXPECT_EQ(Setting("Parameter", "CivAddress"), "A4");
    // The controller address was not typed; E0 is stored along with the rig's address and is the
    // one the frames below are sent to.
    EXPECT_EQ(Setting("Parameter", "CivController"), "E0");

    // The radio at A4 answers; the same frame from another address is not its.
    pty.WriteMaster(QByteArray::fromHex("FEFEE09403FD FEFEE0A4FBFD").toStdString());
    ASSERT_TRUE(RepliesReach(1));
    // The foreign frame was sent first, so had it been accepted it would stand ahead of FB in the
    // list.
    EXPECT_EQ(replies, QStringList{QString::fromLatin1("\xFB")});
}

TEST_F(BasicPropertyFramingTest, ATextPanelsFileGainsNoProtocolKeys)
{
    Click("Button4");
    EXPECT_FALSE(state.CivProtocol);
    // With the text protocol left as it was, confirming writes no protocol key at all.
    EXPECT_EQ(Setting("Parameter", "Protocol"), "<missing>");
}

}   // namespace
