/*
 * Exercises the monitor log and the actions wired around it, from the bare line model up to a form
 * driven through menu actions. The model tests use TLogModel alone, with its clock replaced where
 * the stamp matters. The rest share a fixture that builds a rig link over a fake port and a
 * command module on top of it. A test then triggers an action or calls the link, and reads the
 * result from the flags, check marks, recorded sends, collected messages or files in a temporary
 * folder.
 */
#include "CommandModule.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "TextFile.h"
#include "WindowSettings.h"
#include "support/EngineFakes.h"
#include "support/PumpUntil.h"
#include "support/SaveFaults.h"

#include <QFile>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Adapts the fake link port to the interface commands are sent through. The open state is read
// from the fake at each call, so both sides agree on it, while sent strings are kept here in order
// and reported as successful. It holds a reference, so the fake must outlive it.
class TLinkPortView : public TCommandPort {
public:
    explicit TLinkPortView(TFakeLinkPort& p) : m_port(p) {}
    QStringList Sent;
    bool PortOpen() override { return m_port.Open; }
    bool SendString(const QString& t) override
    {
        Sent << t;
        return true;
    }

private:
    TFakeLinkPort& m_port;
};

// The one-digit minute and second make a stamp without zero padding show up as a failure.
const QDateTime kChristmas(QDate(2026, 12, 25), QTime(22, 4, 7));

TEST(LogModelTest, LinesAreStampedAndNewestFirst)
{
    TLogModel model;
    model.SetNow([] { return kChristmas; });
    model.AddLogLine("first");
    model.AddLogLine("second");
    EXPECT_EQ(model.Lines(), (QStringList{"1225 22:04:07>second", "1225 22:04:07>first"}));
    EXPECT_EQ(model.data(model.index(0)).toString(), "1225 22:04:07>second");
    // Month and day come first, each padded to two digits, and the year is left out: 2 January
    // 2027 gives 0102.
    EXPECT_EQ(TLogModel::Stamp(QDateTime(QDate(2027, 1, 2), QTime(3, 5, 9))), "0102 03:05:09>");
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// Trimming works in batches, not line by line. MaxLines + 1 is 3001 lines and still removes
// nothing; the next line drops the 101 oldest, leaving 3001 - 101 + 1 = 2901. The single
// rowsRemoved signal shows that they go as one block, so an attached view is updated once.
TEST(LogModelTest, TheLogIsTrimmedToItsNewestLines)
{
    TLogModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    for (int i = 1; i <= TLogModel::MaxLines + 1; ++i)
        model.AddLogLine(QString::number(i));
    EXPECT_EQ(model.Count(), 3001);
    EXPECT_EQ(removed.count(), 0);
    model.AddLogLine("next");
    EXPECT_EQ(model.Count(), 2901);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(model.Lines().front().endsWith(">next"));
    EXPECT_TRUE(model.Lines().back().endsWith(">102"));   // lines 1 to 101 went
}

// Runs the real link and command module against fakes, with millisecond timings so that tests that
// wait for timers finish quickly. The members that the link and module refer to are declared
// before them and so outlive them.
class LogFormTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TMainState state;
    TFakeParts parts;
    TFakeLinkPort linkPort;
    TLinkPortView port{linkPort};
    TRecordingNotice notice;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    std::unique_ptr<TRigLink> link;
    std::unique_ptr<TCommandModule> module;
    int captions = 0;
    QStringList messages;

    void SetUp() override
    {
        state.SettingsFileName = dir.filePath("rigmo.ini");
        state.HomeFolder = dir.path() + '/';
        TLinkTimings quick;
        quick.SettleMs = 1;
        quick.TickMs = 20;
        link = std::make_unique<TRigLink>(state, parts, dir.path(), nullptr, TSerialTimings::Quick(), quick);
        // Two faces of the same fake: the link gets the view for sending and the fake itself as
        // the port it opens, so opening the one makes PortOpen true on the other.
        link->SetPortStandIn(&port, &linkPort);
        QObject::connect(link.get(), &TRigLink::CaptionChanged, [this] { ++captions; });
        module = std::make_unique<TCommandModule>(owner.get(), state, *link, &notice);
        // Collects the form's messages, so tests can compare their text and number.
        module->LogForm().ShowMessage = [this](const QString& t) { messages << t; };
    }
    void TearDown() override
    {
        // The module was built on both the owner widget and the link, so it goes first; the link
        // goes last because the others may still refer to it until then.
        module.reset();
        owner.reset();
        link.reset();
    }
    TLogForm& Log() { return module->LogForm(); }
};

TEST_F(LogFormTest, ProposedNameCarriesTheMinute)
{
    EXPECT_EQ(TLogForm::ProposedLogFileName(kChristmas), "2612252204_trcv.log");
}

// A save while the monitor runs also switches it off. That clears the flag and the action's check
// mark, changes the caption a second time and tells the user, so four separate effects have to
// stay in step.
TEST_F(LogFormTest, SavingWritesNewestFirstAndStopsTheMonitor)
{
    link->AddLogLine("one");
    link->AddLogLine("two");
    module->Actions().DebugSwAction->trigger();   // the monitor on, as from the menu
    EXPECT_TRUE(link->Flags().MonitorOn);
    EXPECT_EQ(captions, 1);
    QString proposed;
    const QString target = dir.filePath("saved.LOG");
    Log().AskSaveFileName = [&](const QString& p) {
        proposed = p;
        return target;
    };
    Log().SaveToFileActionExecute();
    EXPECT_FALSE(link->Flags().MonitorOn);
    EXPECT_FALSE(module->Actions().DebugSwAction->isChecked());
    EXPECT_EQ(captions, 2);
    EXPECT_EQ(messages, QStringList{ResourceStr::LogMonitorStoppedForSave()});
    EXPECT_TRUE(proposed.endsWith("_trcv.log"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith(">one\r\n"));
    // Two log lines give two CR LF pairs: the last line is terminated as well.
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_LT(bytes.indexOf(">two"), bytes.indexOf(">one"));

    // Cancelling the dialog writes nothing; a failing write is reported.
    messages.clear();
    // An empty name is how the dialog hook reports a cancel.
    Log().AskSaveFileName = [](const QString&) { return QString(); };
    Log().SaveToFileActionExecute();
    EXPECT_TRUE(messages.isEmpty());
    // The parent folders do not exist, so the file cannot be created there.
    Log().AskSaveFileName = [&](const QString&) { return dir.filePath("no/such/folder/x.LOG"); };
    Log().SaveToFileActionExecute();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(ResourceStr::LogSaveError()));
}

TEST_F(LogFormTest, SaveIntoAFullDiskOrAReadOnlyFolderIsShownNamingTheFile)
{
    link->AddLogLine("a line of the log, longer than what fits");
    const QString target = dir.filePath("saved.LOG");
    // An older log already stands at the target, so the faults strike a save that replaces a file
    // and not just one that creates it.
    ASSERT_TRUE(WriteTextLines(target, {"an older log"}));
    Log().AskSaveFileName = [&](const QString&) { return target; };
    ForEachSaveFault(
        dir.path(),
        [&] {
            Log().SaveToFileActionExecute();
            TSaveOutcome o;
            // The save action returns nothing to the test, so silence counts as success. This
            // works because the monitor is off here; otherwise its own stop message would be taken
            // for a failure.
            o.Saved = messages.isEmpty();
            o.Messages = messages;
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved) << "nothing told the user";
            ASSERT_EQ(o.Messages.size(), 1);
            EXPECT_TRUE(o.Messages[0].startsWith(ResourceStr::LogSaveError()));
            EXPECT_TRUE(SomeMessageNames(o.Messages, target)) << o.Messages[0].toStdString();
        });
}

TEST_F(LogFormTest, LinesGatheredWhileHiddenShowAndGeometryIsKept)
{
    link->AddLogLine("early");
    EXPECT_FALSE(Log().isVisible());
    TWindowGeometry g;
    g.Top = 40;
    g.Left = 30;
    g.Width = 300;
    g.Height = 500;
    // Stored before the form is first shown, because the showing is what applies the saved size.
    ASSERT_EQ(WriteWindowGeometry(state.SettingsFileName, WindowKeys::Log(), g), 0);

    module->Actions().DebugDispAction->trigger();
    ASSERT_TRUE(Log().isVisible());
    auto* list = Log().findChild<QListView*>("ListBox1");
    ASSERT_NE(list, nullptr);
    // The line was added before the form was shown, so the list must present the model's existing
    // rows and not just later ones.
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_TRUE(list->model()->index(0, 0).data().toString().endsWith(">early"));
    EXPECT_EQ(Log().size(), QSize(300, 500));

    // Closing writes the current size back to the settings and unchecks the display action, though
    // the action itself was not triggered.
    Log().resize(320, 520);
    Log().close();
    EXPECT_FALSE(module->Actions().DebugDispAction->isChecked());
    const TWindowGeometry back = ReadWindowGeometry(state.SettingsFileName, WindowKeys::Log());
    EXPECT_EQ(back.Width, 320);
    EXPECT_EQ(back.Height, 520);
}

// Closing the log has a side effect on the link: periodic sending that was disabled from the menu
// starts again, and the two send actions swap their check marks to match.
TEST_F(LogFormTest, ClosingTheLogRestartsPeriodicSending)
{
    state.PeriodicList = QStringList{"P"};
    module->Actions().DebugDispAction->trigger();
    module->Actions().SendDisableAction->trigger();
    EXPECT_FALSE(link->Link().SKEDTimer().Enabled);
    EXPECT_TRUE(module->Actions().SendDisableAction->isChecked());
    Log().close();
    EXPECT_TRUE(link->Link().SKEDTimer().Enabled);
    EXPECT_TRUE(module->Actions().SendEnableAction->isChecked());
    EXPECT_FALSE(module->Actions().SendDisableAction->isChecked());
}

TEST_F(LogFormTest, TheMenusCarryTheLinkActions)
{
    QStringList names;
    for (QAction* a : Log().findChildren<QMenu*>("ControlMenu").value(0)->actions())
        names << a->objectName();
    EXPECT_EQ(names, (QStringList{"SendDisableAction", "SendEnableAction", "DebugSwAction"}));
    // The first clear runs on an empty model, which must be harmless; the second has a line to
    // remove.
    Log().findChild<QAction*>("ClearAction")->trigger();
    link->AddLogLine("x");
    Log().findChild<QAction*>("ClearAction")->trigger();
    EXPECT_EQ(Log().Model().Count(), 0);
}

// Connecting finishes later, from a timer, so the disconnect mark is still set right after the
// call and the test has to pump events before the marks change over.
TEST_F(LogFormTest, TheQtTimersDriveTheLink)
{
    state.StartupList = QStringList{"A"};
    state.SendTable = QStringList{"A=AA,;"};
    link->TrcvConnectAction();
    EXPECT_TRUE(module->Actions().TrcvDisConnectAction->isChecked());
    ASSERT_TRUE(PumpUntil([&] { return link->Flags().Connected; }, std::chrono::seconds(10)));
    // The start-up entry A is looked up in the send table, where AA and the terminator field make
    // "AA;". value(0) gives an empty string if nothing was sent, so a miss fails the comparison
    // without an index error.
    EXPECT_EQ(port.Sent.value(0), "AA;");
    EXPECT_TRUE(module->Actions().TrcvConnectAction->isChecked());
    EXPECT_FALSE(module->Actions().TrcvDisConnectAction->isChecked());

    // A silent transceiver: the tick sends the start-up list again.
    link->SetTimeOutTimer(true, 20);
    ASSERT_TRUE(PumpUntil([&] { return port.Sent.count("AA;") >= 2; }, std::chrono::seconds(10)));
    EXPECT_GE(captions, 1);
}

TEST_F(LogFormTest, TableHooksReportThroughTheNotice)
{
    // With the monitor on, a table error goes to the notice and, with the same text, into the log.
    link->Flags().MonitorOn = true;
    EXPECT_FALSE(link->LoadSendTable(dir.filePath("missing.SCM")));
    ASSERT_EQ(notice.Texts.size(), 1);
    EXPECT_TRUE(notice.Texts[0].startsWith(ResourceStr::SendTableReadError()));
    EXPECT_TRUE(notice.Texts[0].contains("missing.SCM"));
    ASSERT_EQ(Log().Model().Count(), 1);
    EXPECT_TRUE(Log().Model().Lines()[0].endsWith(notice.Texts[0]));
    ASSERT_TRUE(WriteTextLines(dir.filePath("r.RCM"), {"TITLE=Receive Command List", "FA=11[100d]"}));
    // Starts the dial from a known value, so the 7000000 can come only from the reply: FA selects
    // the table entry and its 11 digits, 00007000000, become the number.
    parts.Dials[100] = 0;
    EXPECT_TRUE(link->LoadReceiveTable(dir.filePath("r.RCM")));
    link->Flags().MonitorOn = false;
    link->Engine().DispatchReply("FA00007000000");
    EXPECT_EQ(parts.Dials[100], 7000000);
}

// The terminator is cached at the first send, so changing the setting to LF afterwards leaves the
// second send ending in CR.
TEST_F(LogFormTest, TheTerminatorSettingIsReadOnceAtTheFirstSend)
{
    ASSERT_EQ(WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "CR"), 0);
    // The entry has no third field, so the terminator comes from the settings; the 0[300] part
    // adds no characters to what is sent.
    state.SendTable = QStringList{"AI=AI,0[300]"};
    linkPort.Open = true;
    link->Engine().ExecuteCommandText("AI");
    ASSERT_EQ(WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "LF"), 0);
    link->Engine().ExecuteCommandText("AI");
    EXPECT_EQ(port.Sent, (QStringList{"AI\r", "AI\r"}));
    EXPECT_EQ(link->Engine().SendTerminator(), "CR");
}

// The monitor follows the action's check mark and does not flip its own flag. With the flag on and
// the mark off, the first trigger sets the mark and leaves the monitor on; the second turns both
// off.
TEST_F(LogFormTest, TheMonitorSwitchExecutedAtStartKeepsTheMonitorOn)
{
    // The settings said on; start-up executes the switch, which toggles its mark on.
    TRigLink freshLink(state, parts, dir.path());
    freshLink.Flags().MonitorOn = true;
    TCommandModule fresh(owner.get(), state, freshLink);
    EXPECT_FALSE(fresh.Actions().DebugSwAction->isChecked());
    fresh.Actions().DebugSwAction->trigger();
    EXPECT_TRUE(freshLink.MonitorOn());
    EXPECT_TRUE(fresh.Actions().DebugSwAction->isChecked());
    fresh.Actions().DebugSwAction->trigger();
    EXPECT_FALSE(freshLink.MonitorOn());
}

// Qt toggles a checkable action on each click, before the link has acted. The link must therefore
// set the marks again from its real state, both after a failed connect and after a repeated click
// that would otherwise uncheck the active choice.
TEST_F(LogFormTest, MenuClicksKeepTheLinksCheckMarks)
{
    linkPort.Available = false;
    module->Actions().TrcvConnectAction->trigger();   // the click checks it; the failed attempt does not
    EXPECT_FALSE(module->Actions().TrcvConnectAction->isChecked());
    EXPECT_TRUE(module->Actions().TrcvDisConnectAction->isChecked());
    module->Actions().SendEnableAction->trigger();
    module->Actions().SendEnableAction->trigger();   // a second click leaves it checked
    EXPECT_TRUE(module->Actions().SendEnableAction->isChecked());
    EXPECT_FALSE(module->Actions().SendDisableAction->isChecked());
}

}   // namespace
