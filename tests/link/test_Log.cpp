/*
 * Tests the monitor log from its line store up to the window and the radio link that feeds it.
 * Lines enter a TLogModel, wait there as pending, and reach the attached view together at the next
 * frame or on Flush; the model tests check that this batching changes nothing in the result. The
 * view tests then look at scrolling, painting and selection on a real widget. The LogFormTest
 * fixture joins a TRigLink on fake ports to a TCommandModule, and drives it through menu actions
 * while recording messages, notices and sent strings. Pending lines count in Lines and Count but
 * not in rowCount.
 */
#include "CommandModule.h"
#include "LogView.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "TextFile.h"
#include "WindowSettings.h"
#include "support/EngineFakes.h"
#include "support/PumpUntil.h"
#include "support/SaveFaults.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

// Gives the link a sending side that shares its open state with the fake port, so a test that
// opens or closes the fake changes both. The fake is held by reference and must outlive this
// object.
class TLinkPortView : public TCommandPort {
public:
    explicit TLinkPortView(TFakeLinkPort& p) : m_port(p) {}
    QStringList Sent;
    bool PortOpen() override { return m_port.Open; }
    bool SendString(const QString& t) override
    {
        // Sending reports success even with the port closed; tests judge by what is in Sent.
        Sent << t;
        return true;
    }

private:
    TFakeLinkPort& m_port;
};

// Built in local time, the same time the stamps are written in, so the expected texts do not
// depend on the zone of the machine.
const QDateTime kChristmas(QDate(2026, 12, 25), QTime(22, 4, 7, 25));

TEST(LogModelTest, LinesAreStampedToTheMillisecondAndNewestFirst)
{
    TLogModel model;
    qint64 now = kChristmas.toMSecsSinceEpoch();
    // The model asks this callback for the time of each line, and the callback reads the variable,
    // so moving now moves the model's clock.
    model.SetNow([&] { return now; });
    model.AddLogLine("first");
    // One second and one millisecond, so both parts of the stamp must change: 07.025 becomes
    // 08.026.
    now += 1001;
    model.AddLogLine("second");
    EXPECT_EQ(model.Lines(), (QStringList{"1225 22:04:08.026>second", "1225 22:04:07.025>first"}));
    EXPECT_EQ(TLogModel::Stamp(QDateTime(QDate(2027, 1, 2), QTime(3, 5, 9, 7))), "0102 03:05:09.007>");
    EXPECT_EQ(model.rowCount(), 0) << "the view hears at the next frame";
    model.Flush();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0)).toString(), "1225 22:04:08.026>second");
    // A view that draws the parts itself gets the time as a number and the text.
    EXPECT_EQ(model.data(model.index(0), TLogModel::TimeRole).toLongLong(), now);
    // For a stamped line the text role leaves out the stamp, including its ">".
    EXPECT_EQ(model.data(model.index(1), TLogModel::TextRole).toString(), "first");
    EXPECT_EQ(TLogModel::StampSecond(now) + TLogModel::StampMillisecond(now), "1225 22:04:08.026>");
    EXPECT_FALSE(model.data(model.index(0), Qt::DecorationRole).isValid());
    // There are two rows, so this index is out of range and must give no data.
    EXPECT_FALSE(model.data(model.index(2)).isValid());
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.Count(), 0);
    EXPECT_TRUE(model.Lines().isEmpty());

    // The receive monitor's lines: no time, a prefix.
    TLogModel replies(nullptr, false, ">");
    replies.AddLogLine("FA00007074000");
    EXPECT_EQ(replies.Lines(), QStringList{">FA00007074000"});
    replies.Flush();
    EXPECT_FALSE(replies.data(replies.index(0), TLogModel::TimeRole).isValid());
    EXPECT_EQ(replies.data(replies.index(0), TLogModel::TextRole).toString(), ">FA00007074000");
}

// The lines a frame hands over at once are those that adding and showing
// them one at a time would leave: trimmed past 3000 to 2900 before a line
// is added, the newest kept.
TEST(LogModelTest, ABatchIsTrimmedAsLineByLine)
{
    // The trim comes before a line is added and only once more than 3000 are held, so 3001 is the
    // peak. With 3001 held, one more line trims to 2900 and leaves 2901. From there 101 lines make
    // a full cycle. 10000 lines from empty: 3001 to the first peak, then 6999 = 69 * 101 + 30,
    // which ends at 2930.
    const struct {
        int held;   // shown before the batch
        int batch;
        int count;   // after it
    } rows[] = {
        {0, 1, 1},         {0, 3001, 3001},   {0, 3002, 2901},   {2999, 1, 3000},     {3000, 1, 3001},  {3001, 1, 2901},
        {3001, 100, 3000}, {3001, 101, 3001}, {3001, 102, 2901}, {1500, 10000, 2915}, {0, 10000, 2930}, {2900, 7, 2907},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 held, %2 more").arg(r.held).arg(r.batch).toStdString());
        TLogModel batched(nullptr, false);
        TLogModel single(nullptr, false);
        // Runs on through both loops, so each line has its own number and a wrongly dropped one
        // shows in the comparison.
        int n = 0;
        for (int i = 0; i < r.held; ++i, ++n) {
            batched.AddLogLine(QString::number(n));
            single.AddLogLine(QString::number(n));
            // Flushed after each line, this model is the reference for what the batched one must
            // end up with.
            single.Flush();
        }
        batched.Flush();
        ASSERT_EQ(batched.Lines(), single.Lines());
        for (int i = 0; i < r.batch; ++i, ++n) {
            batched.AddLogLine(QString::number(n));
            single.AddLogLine(QString::number(n));
            single.Flush();
        }
        EXPECT_EQ(batched.Count(), r.count);
        EXPECT_EQ(single.Count(), r.count);
        // Trimming applies to pending lines too; otherwise a long burst between two frames would
        // grow without limit.
        EXPECT_LE(batched.PendingCount(), TLogModel::MaxLines + 1) << "a burst is bounded before it is shown";
        EXPECT_EQ(batched.Lines(), single.Lines()) << "held before the frame";
        batched.Flush();
        EXPECT_EQ(batched.rowCount(), r.count);
        EXPECT_EQ(batched.Lines(), single.Lines());
        EXPECT_EQ(batched.Lines().front(), QString::number(n - 1)) << "the newest first";
    }
}

// A monitor log of count lines ("<prefix>0" oldest) shown in a small view;
// stamped as the monitor's own lines are, or bare for tests that read rows.
struct TShownLog {
    TShownLog(int count, const QString& prefix, bool stamped = false) : model(nullptr, stamped)
    {
        for (int i = 0; i < count; ++i)
            model.AddLogLine(prefix + QString::number(i));
        model.Flush();
        // Attached only after the flush, so the view starts out with all rows present and later
        // signals belong to the test's own lines.
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
    }
    // Declared before the view, so it is destroyed after it and the view does not outlive the
    // model it shows.
    TLogModel model;
    TLogView view;
};

// 10 000 lines in one go reach an attached view as one removal and one
// insertion when the frame comes, and the view then shows the newest first.
TEST(LogModelTest, ABurstReachesTheViewInOneFrame)
{
    TShownLog shown(2000, "old ", true);
    TLogModel& model = shown.model;
    TLogView& view = shown.view;
    // The spies are set up after the first 2000 lines were shown, so they count the burst alone.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 10000; ++i)
        model.AddLogLine("new " + QString::number(i));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(view.model()->rowCount(), 2000);
    // Nothing flushes the model here: the frame has to come by itself from the event loop.
    ASSERT_TRUE(PumpUntil([&] { return inserted.count() > 0; })) << "no frame came";
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1) << "the old lines went in one step";
    // 2000 held and 10000 new make 12000 lines. The first 3001 reach the peak, and the remaining
    // 8999 = 89 * 101 + 10 end at 2910. All 2000 old lines are gone by then.
    ASSERT_EQ(view.model()->rowCount(), 2910);
    const QStringList lines = model.Lines();
    // Both ends and the middle are sampled; row 0 is "new 9999" and the last row is "new 7090".
    for (int row : {0, 1, 1450, 2909}) {
        SCOPED_TRACE(row);
        const QString shown = view.model()->index(row, 0).data().toString();
        EXPECT_EQ(shown, lines[row]);
        EXPECT_TRUE(shown.endsWith(">new " + QString::number(9999 - row)));
    }
    EXPECT_EQ(view.indexAt(QPoint(2, 2)).row(), 0) << "the newest line is at the top";
}

// A reader further down the log keeps the lines in view while new ones come.
TEST(LogModelTest, NewLinesDoNotPushAwayWhatTheUserReads)
{
    TShownLog shown(200, {});
    TLogModel& model = shown.model;
    TLogView& view = shown.view;
    // Forces the layout now, since the scroll bar has no range to move in until the rows are laid
    // out.
    view.doItemsLayout();
    view.verticalScrollBar()->setValue(50);
    const QString read = view.indexAt(QPoint(2, 2)).data().toString();
    for (int i = 200; i < 210; ++i)
        model.AddLogLine(QString::number(i));
    model.Flush();
    view.doItemsLayout();
    // The new rows went in above the reader, so the scroll position must have moved along with
    // them for the same text to stay at the top of the view.
    EXPECT_EQ(view.indexAt(QPoint(2, 2)).data().toString(), read);

    // At the very top the rule is reversed: the view stays at the top and lets the new line in.
    view.verticalScrollBar()->setValue(0);
    model.AddLogLine("top");
    model.Flush();
    view.doItemsLayout();
    EXPECT_EQ(view.indexAt(QPoint(2, 2)).data().toString(), "top") << "at the top the newest shows";
}

// Counts the paint events a widget gets and records what it was asked to paint.
class TPaintRecorder : public QObject {
public:
    explicit TPaintRecorder(QWidget* w) { w->installEventFilter(this); }
    int Paints = 0;
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Paints;
            // Gathers the regions over several events, so a paint split into parts is still seen
            // whole. A test resets it to look at one frame.
            Painted += static_cast<QPaintEvent*>(e)->region();
        }
        // The event is only watched; returning true would keep the widget from painting at all.
        return false;
    }
};

// On a long log the bar's handle stays put as lines come at the top; the
// bar is not painted again for each frame, only when it moves.
TEST(LogModelTest, TheScrollBarIsPaintedOnlyWhenItsHandleMoves)
{
    TShownLog shown(2000, {});
    TLogModel& model = shown.model;
    TLogView& view = shown.view;
    TPaintRecorder rows(view.viewport());
    TPaintRecorder bar(view.verticalScrollBar());
    // The first paint of both widgets has to be over, or it would be counted against the first
    // frame below.
    ASSERT_TRUE(PumpUntil([&] { return rows.Paints > 0 && bar.Paints > 0; })) << "never painted";
    for (int frame = 0; frame < 3; ++frame) {
        const int painted = rows.Paints;
        const int barPainted = bar.Paints;
        model.AddLogLine("new " + QString::number(frame));
        model.Flush();
        // Waiting for the rows shows that the frame was drawn, which gives the unchanged bar count
        // below its meaning. With some 2000 lines in a view 200 pixels high, one more line changes
        // the handle by less than a pixel.
        ASSERT_TRUE(PumpUntil([&] { return rows.Paints > painted; })) << "the new line was not painted";
        EXPECT_EQ(bar.Paints, barPainted) << "frame " << frame;
    }
    const int barPainted = bar.Paints;
    // The counterpart: a bar that was simply not painted any more would pass the loop above but
    // fail here.
    view.verticalScrollBar()->setValue(1000);
    EXPECT_TRUE(PumpUntil([&] { return bar.Paints > barPainted; })) << "a moved handle must be painted";
}

// What the window shows, as the screen has it (not painted again for the look).
QImage OnScreen(QWidget& w) { return w.screen()->grabWindow(w.winId()).toImage(); }

// At the top a frame's new rows are the only ones painted: the rows already
// drawn move down, and the result is what a view painted afresh shows.
TEST(LogViewTest, AtTheTopOnlyTheNewRowsArePainted)
{
    TShownLog shown(200, "old ");
    TLogModel& model = shown.model;
    TLogView& view = shown.view;
    TPaintRecorder rows(view.viewport());
    ASSERT_TRUE(PumpUntil([&] { return rows.Paints > 0; })) << "never painted";
    // Measured and not assumed, because the row height depends on the font. The check that it is
    // above zero keeps the expected rectangle below from being empty.
    const int h = view.visualRect(model.index(0, 0)).height();
    ASSERT_GT(h, 0);
    // Drops the region of the first full paint, so that only the coming frame is measured.
    rows.Painted = QRegion();
    const int painted = rows.Paints;
    model.AddLogLine("new 0");
    model.AddLogLine("new 1");
    model.Flush();
    ASSERT_TRUE(PumpUntil([&] { return rows.Paints > painted; })) << "the new lines were not painted";
    // Exactly two rows from the top, over the full width. Had the old rows been drawn again, the
    // rectangle would reach further down.
    EXPECT_EQ(rows.Painted.boundingRect(), QRect(0, 0, view.viewport()->width(), 2 * h));
    EXPECT_EQ(view.indexAt(QPoint(2, 2)).data().toString(), "new 1");
    // The third row from the top now holds what was the newest line before the two came.
    EXPECT_EQ(view.indexAt(QPoint(2, 2 * h + 2)).data().toString(), "old 199");

    TLogView fresh;
    fresh.setModel(&model);
    fresh.resize(view.size());
    // Placed below the first window, since the images are taken from the screen and an overlapping
    // window would end up in them.
    fresh.move(view.pos() + QPoint(0, view.height() + 20));
    fresh.show();
    TPaintRecorder freshRows(fresh.viewport());
    ASSERT_TRUE(PumpUntil([&] { return freshRows.Paints > 0; })) << "never painted";
    // Catches rows that were moved by a wrong distance, which neither the painted region nor the
    // model's data would show.
    EXPECT_EQ(OnScreen(view), OnScreen(fresh)) << "the moved rows are not where a fresh view draws them";
}

// A click picks a row, a shift-click the rows up to it, and the keys move
// from row to row, as in any list.
TEST(LogViewTest, RowsArePickedWithTheMouseAndTheKeys)
{
    TShownLog shown(200, {});
    TLogModel& model = shown.model;
    TLogView& view = shown.view;
    view.doItemsLayout();
    const int h = view.visualRect(model.index(0, 0)).height();
    // The middle of row 3, counted from 0.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 3 * h + h / 2));
    EXPECT_EQ(view.currentIndex().row(), 3);
    // Just one pixel into row 5, so a row height that is off by a little picks the wrong row.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5 * h + 1));
    QList<int> picked;
    for (const QModelIndex& i : view.selectionModel()->selectedIndexes())
        picked << i.row();
    // The selection gives its indexes in no promised order, so they are sorted before the
    // comparison.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, QList<int>({3, 4, 5}));
    // Near the right edge, where these short numbers leave the background bare, so the pixel has
    // the row's background and not a letter's colour. Row 4 is inside the picked range and row 7
    // is not.
    const QPoint inPicked = view.viewport()->mapTo(&view, QPoint(view.viewport()->width() - 4, 4 * h + h / 2));
    const QPoint inOther = view.viewport()->mapTo(&view, QPoint(view.viewport()->width() - 4, 7 * h + h / 2));
    const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
    // The repaint follows in the event loop, so the screen is looked at again until the colours
    // are there.
    EXPECT_TRUE(PumpUntil([&] {
        const QImage shown = OnScreen(view);
        return shown.pixelColor(inPicked) == highlight && shown.pixelColor(inOther) != highlight;
    })) << "the picked rows are not shown picked";
    QTest::keyClick(&view, Qt::Key_Down);
    // The shift-click made row 5 the current one, and the key goes on from there.
    EXPECT_EQ(view.currentIndex().row(), 6);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentIndex().row(), 199);
    EXPECT_EQ(view.indexAt(QPoint(2, view.visualRect(view.currentIndex()).center().y())).row(), 199)
        << "the last row was not scrolled into view";
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

// Builds the real link, command module and log window over fake ports and a temporary settings
// folder. State, fakes and notice are plain members, so they exist before SetUp hands them to the
// link and the module and remain until after TearDown. Captions counts the link's caption signals,
// and messages collects what the window would have told the user.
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
        // Short times let connecting and the periodic tick happen within a test's wait; the tests
        // set no timing of their own.
        quick.SettleMs = 1;
        quick.TickMs = 20;
        link = std::make_unique<TRigLink>(state, parts, dir.path(), nullptr, TSerialTimings::Quick(), quick);
        link->SetPortStandIn(&port, &linkPort);
        QObject::connect(link.get(), &TRigLink::CaptionChanged, [this] { ++captions; });
        module = std::make_unique<TCommandModule>(owner.get(), state, *link, &notice);
        // Takes the place of the message box, which would otherwise wait for a click.
        module->LogForm().ShowMessage = [this](const QString& t) { messages << t; };
    }
    void TearDown() override
    {
        // The module was given the owner and a reference to the link, so it goes first; the link
        // goes last.
        module.reset();
        owner.reset();
        link.reset();
    }
    TLogForm& Log() { return module->LogForm(); }
};

TEST_F(LogFormTest, ProposedNameCarriesTheMinute)
{
    // Two digits each for year, month, day, hour and minute; the 7 seconds of the given time do
    // not appear.
    EXPECT_EQ(TLogForm::ProposedLogFileName(kChristmas), "2612252204_trcv.log");
}

TEST_F(LogFormTest, SavingWritesNewestFirstAndStopsTheMonitor)
{
    // These lines are added while the monitor is still off and are kept all the same: AddLogLine
    // itself does not ask for the switch.
    link->AddLogLine("one");
    link->AddLogLine("two");
    module->Actions().DebugSwAction->trigger();   // the monitor on, as from the menu
    EXPECT_TRUE(link->Flags().MonitorOn);
    EXPECT_EQ(captions, 1);
    QString proposed;
    const QString target = dir.filePath("saved.LOG");
    // Stands in for the file dialog. It is given the proposed name and returns the path the user
    // would have chosen.
    Log().AskSaveFileName = [&](const QString& p) {
        proposed = p;
        return target;
    };
    Log().SaveToFileActionExecute();
    EXPECT_FALSE(link->Flags().MonitorOn);
    EXPECT_FALSE(module->Actions().DebugSwAction->isChecked());
    // One signal for switching on and one for the stop made by the save.
    EXPECT_EQ(captions, 2);
    EXPECT_EQ(messages, QStringList{ResourceStr::LogMonitorStoppedForSave()});
    EXPECT_TRUE(proposed.endsWith("_trcv.log"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith(">one\r\n"));
    // Only the two lines are in the file; stopping the monitor adds none of its own.
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_LT(bytes.indexOf(">two"), bytes.indexOf(">one"));

    // Cancelling the dialog writes nothing; a failing write is reported.
    messages.clear();
    Log().AskSaveFileName = [](const QString&) { return QString(); };
    Log().SaveToFileActionExecute();
    EXPECT_TRUE(messages.isEmpty());
    Log().AskSaveFileName = [&](const QString&) { return dir.filePath("no/such/folder/x.LOG"); };
    Log().SaveToFileActionExecute();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(ResourceStr::LogSaveError()));
}

// The file holds the log's lines as the window shows them, in UTF-8 even
// where the old code page could hold every character, stamped to the
// millisecond, newest first.
TEST_F(LogFormTest, TheSavedLogIsExactlyTheLinesHeldInUtf8)
{
    // Zero-padded to eleven digits, so each line can be told from the others by its number.
    for (int i = 0; i < 3499; ++i)
        link->AddLogLine(QStringLiteral("FA%1;").arg(i, 11, 10, QLatin1Char('0')));
    link->AddLogLine(ResourceStr::LogConnected());
    ASSERT_EQ(Log().Model().Count(), 2995);   // trimmed five times, 94 lines since
    const QString target = dir.filePath("saved.LOG");
    Log().AskSaveFileName = [&](const QString&) { return target; };
    Log().SaveToFileActionExecute();
    // The monitor was never switched on here, so the save has nothing to stop and nothing to say.
    EXPECT_TRUE(messages.isEmpty());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QStringList held = Log().Model().Lines();
    EXPECT_EQ(bytes, JoinTextLines(held).toUtf8());
    EXPECT_EQ(bytes.count("\r\n"), held.size());
    EXPECT_TRUE(QRegularExpression("^\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}>接続しました$").match(held[0]).hasMatch())
        << held[0].toStdString();
    // The oldest line held has the number 3500 - 2995 = 505, which shows that the trim took lines
    // from the old end.
    EXPECT_TRUE(held.last().endsWith(QStringLiteral(">FA%1;").arg(3500 - held.size(), 11, 10, QLatin1Char('0'))));
    auto* list = Log().findChild<QAbstractItemView*>("ListBox1");
    // No frame is waited for after the save, so the rows must be with the view by the time the
    // save returns.
    ASSERT_EQ(list->model()->rowCount(), held.size()) << "the window shows what was saved";
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), held[0]);
}

// Shown while the monitor is off, the window says so and offers the switch.
// In the English interface the monitor speaks English, and a saved log keeps
// every line as it was shown, also after the language changed.
TEST_F(LogFormTest, TheLinesAreInTheInterfaceLanguageAndSavedAsShown)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("rigmo_en"), QStringLiteral(":/i18n")));
    // The lines get their language when they are added, so the catalogue has to be in place before
    // the monitor and the connection are started.
    QCoreApplication::installTranslator(&english);
    module->Actions().DebugSwAction->trigger();
    module->Actions().TrcvConnectAction->trigger();
    ASSERT_TRUE(PumpUntil([&] { return link->Connected(); }));
    state.ReceiveTable = QStringList{QStringLiteral("FA=11[100d]")};
    link->Engine().DispatchReply(QStringLiteral("FA00007030000"));
    // Taken out again halfway through: the line added next is Japanese, while those already held
    // must stay English.
    QCoreApplication::removeTranslator(&english);
    link->AddLogLine(ResourceStr::LogDisconnected());

    QStringList texts;
    // Cuts off the stamp up to the first ">", leaving only the text to compare.
    for (const QString& line : Log().Model().Lines())
        texts << line.mid(line.indexOf(u'>') + 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Connected"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Reply command=FA"))) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.first(), QStringLiteral("切断しました")) << "Japanese again without the catalogue";
    // Skips the newest line and looks for characters from U+3000 up, the range that holds kana and
    // kanji, in the older ones. A line translated again on display would be caught here.
    for (const QString& t : texts.mid(1))
        EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x3000; })) << t.toStdString();

    const QString target = dir.filePath("saved.LOG");
    Log().AskSaveFileName = [&](const QString&) { return target; };
    Log().SaveToFileActionExecute();
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(target, bytes));
    EXPECT_EQ(bytes, JoinTextLines(Log().Model().Lines()).toUtf8());
    EXPECT_TRUE(bytes.contains(">Connected\r\n"));
    EXPECT_TRUE(bytes.contains(">切断しました\r\n"));
}

TEST_F(LogFormTest, TheWindowSaysWhenTheMonitorIsOffAndSwitchesItOn)
{
    // Opens the log window; the bar can only be visible inside a window that is shown.
    module->Actions().DebugDispAction->trigger();
    auto* bar = Log().findChild<QWidget*>("MonitorOffBar");
    auto* button = Log().findChild<QPushButton*>("MonitorOnButton");
    ASSERT_TRUE(bar && button);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(Log().findChild<QLabel*>("MonitorOffLabel")->text(), "モニターがオフです。新しい行は記録されません。");
    EXPECT_EQ(button->text(), "モニターをオンにする");
    button->click();
    EXPECT_TRUE(link->MonitorOn());
    // The button has to bring the link and the menu's check mark along together, and with one
    // caption signal, not two.
    EXPECT_TRUE(module->Actions().DebugSwAction->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(captions, 1);

    // Off from the menu: the bar comes back; the save turns it off as well.
    module->Actions().DebugSwAction->trigger();
    EXPECT_TRUE(bar->isVisible());
    button->click();
    Log().AskSaveFileName = [](const QString&) { return QString(); };
    // The save is given no file name, yet the monitor is off afterwards and the bar is back.
    Log().SaveToFileActionExecute();
    EXPECT_FALSE(link->MonitorOn());
    EXPECT_TRUE(bar->isVisible());

    // The switch's mark out of step with the link (as before start-up runs it).
    module->Actions().DebugSwAction->setChecked(true);
    // setChecked changed only the mark, so the link is still off. A button that merely triggered
    // the action would toggle the mark off again; it must end with both on.
    button->click();
    EXPECT_TRUE(link->MonitorOn());
    EXPECT_TRUE(module->Actions().DebugSwAction->isChecked());
}

TEST_F(LogFormTest, SaveIntoAFullDiskOrAReadOnlyFolderIsShownNamingTheFile)
{
    link->AddLogLine("a line of the log, longer than what fits");
    const QString target = dir.filePath("saved.LOG");
    // A log is already there, so the save has to replace an existing file and not just create one.
    ASSERT_TRUE(WriteTextLines(target, {"an older log"}));
    Log().AskSaveFileName = [&](const QString&) { return target; };
    ForEachSaveFault(
        dir.path(),
        [&] {
            Log().SaveToFileActionExecute();
            TSaveOutcome o;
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
    // Written before the window is first opened, because that is when the stored size is applied.
    // Zero means the settings were written.
    ASSERT_EQ(WriteWindowGeometry(state.SettingsFileName, WindowKeys::Log(), g), 0);

    module->Actions().DebugDispAction->trigger();
    ASSERT_TRUE(Log().isVisible());
    auto* list = Log().findChild<QAbstractItemView*>("ListBox1");
    ASSERT_NE(list, nullptr);
    // The line was added while the window was hidden and reaches the view with a frame, so the
    // test waits for it.
    ASSERT_TRUE(PumpUntil([&] { return list->model()->rowCount() == 1; }));
    EXPECT_TRUE(list->model()->index(0, 0).data().toString().endsWith(">early"));
    EXPECT_EQ(Log().size(), QSize(300, 500));

    Log().resize(320, 520);
    // Closing has two effects that are checked next: the menu mark goes off, and the new size is
    // stored for the next opening.
    Log().close();
    EXPECT_FALSE(module->Actions().DebugDispAction->isChecked());
    const TWindowGeometry back = ReadWindowGeometry(state.SettingsFileName, WindowKeys::Log());
    EXPECT_EQ(back.Width, 320);
    EXPECT_EQ(back.Height, 520);
}

TEST_F(LogFormTest, ClosingTheLogRestartsPeriodicSending)
{
    // Gives the periodic timer something to send.
    state.PeriodicList = QStringList{"P"};
    module->Actions().DebugDispAction->trigger();
    module->Actions().SendDisableAction->trigger();
    // Sending is off at this point, so the timer running after the close can only come from the
    // close.
    EXPECT_FALSE(link->Link().SKEDTimer().Enabled);
    EXPECT_TRUE(module->Actions().SendDisableAction->isChecked());
    // Closing the window turns sending on again and moves both check marks, as if the menu had
    // been used.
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
    // Compared as a whole list, so an action that is missing, added or out of order fails the
    // test.
    EXPECT_EQ(names, (QStringList{"SendDisableAction", "SendEnableAction", "DebugSwAction"}));
    // Triggered once on the empty log and once with a line in it. That line has not been flushed,
    // so clearing must drop pending lines as well as shown ones.
    Log().findChild<QAction*>("ClearAction")->trigger();
    link->AddLogLine("x");
    Log().findChild<QAction*>("ClearAction")->trigger();
    EXPECT_EQ(Log().Model().Count(), 0);
}

TEST_F(LogFormTest, TheQtTimersDriveTheLink)
{
    // The start-up list names the row "A" of the send table, and that row yields the string "AA;"
    // expected below.
    state.StartupList = QStringList{"A"};
    state.SendTable = QStringList{"A=AA,;"};
    link->TrcvConnectAction();
    // Connecting takes time: until the link is up the disconnected mark stays on, and the two
    // marks swap only once Connected is set.
    EXPECT_TRUE(module->Actions().TrcvDisConnectAction->isChecked());
    ASSERT_TRUE(PumpUntil([&] { return link->Flags().Connected; }, std::chrono::seconds(10)));
    EXPECT_EQ(port.Sent.value(0), "AA;");
    EXPECT_TRUE(module->Actions().TrcvConnectAction->isChecked());
    EXPECT_FALSE(module->Actions().TrcvDisConnectAction->isChecked());

    // A silent transceiver: the tick sends the start-up list again.
    link->SetTimeOutTimer(true);
    // At least two, because the tick may have fired more than once before the loop looks.
    ASSERT_TRUE(PumpUntil([&] { return port.Sent.count("AA;") >= 2; }, std::chrono::seconds(10)));
    EXPECT_GE(captions, 1);
}

TEST_F(LogFormTest, TableHooksReportThroughTheNotice)
{
    // Set directly on the link, so the failure below is also logged without the menu's switch
    // taking part.
    link->Flags().MonitorOn = true;
    EXPECT_FALSE(link->LoadSendTable(dir.filePath("missing.SCM")));
    ASSERT_EQ(notice.Texts.size(), 1);
    EXPECT_TRUE(notice.Texts[0].startsWith(ResourceStr::SendTableReadError()));
    EXPECT_TRUE(notice.Texts[0].contains("missing.SCM"));
    ASSERT_EQ(Log().Model().Count(), 1);
    // The same text goes to the notice and the log, with only the stamp in front of it differing.
    EXPECT_TRUE(Log().Model().Lines()[0].endsWith(notice.Texts[0]));
    ASSERT_TRUE(WriteTextLines(dir.filePath("r.RCM"), {"TITLE=Receive Command List", "FA=11[100d]"}));
    // Preset to 0, so the value found after the reply must have come from that reply.
    parts.Dials[100] = 0;
    EXPECT_TRUE(link->LoadReceiveTable(dir.filePath("r.RCM")));
    link->Flags().MonitorOn = false;
    // The eleven characters after "FA" are 00007000000, which arrive in dial 100 as the number
    // 7000000. The monitor is off by now: replies are handled whether or not they are logged.
    link->Engine().DispatchReply("FA00007000000");
    EXPECT_EQ(parts.Dials[100], 7000000);
}

TEST_F(LogFormTest, TheTerminatorSettingIsReadOnceAtTheFirstSend)
{
    ASSERT_EQ(WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "CR"), 0);
    state.SendTable = QStringList{"AI=AI,0[300]"};
    linkPort.Open = true;
    link->Engine().ExecuteCommandText("AI");
    // Changed after the first send. The second "AI" still ends in CR, so the link keeps the value
    // it read and a later edit of the settings does not reach it.
    ASSERT_EQ(WriteSettingString(state.SettingsFileName, "Parameter", "Terminator", "LF"), 0);
    link->Engine().ExecuteCommandText("AI");
    EXPECT_EQ(port.Sent, (QStringList{"AI\r", "AI\r"}));
    EXPECT_EQ(link->Engine().SendTerminator(), "CR");
}

TEST_F(LogFormTest, TheMonitorSwitchExecutedAtStartKeepsTheMonitorOn)
{
    // The settings said on; start-up executes the switch, which toggles its mark on.
    TRigLink freshLink(state, parts, dir.path());
    // The flag is on while the new module's mark is still off, the state in which start-up finds
    // them.
    freshLink.Flags().MonitorOn = true;
    TCommandModule fresh(owner.get(), state, freshLink);
    EXPECT_FALSE(fresh.Actions().DebugSwAction->isChecked());
    fresh.Actions().DebugSwAction->trigger();
    // The link takes over the mark's new state. Had the trigger flipped the link's own flag
    // instead, the monitor would have gone off here.
    EXPECT_TRUE(freshLink.MonitorOn());
    EXPECT_TRUE(fresh.Actions().DebugSwAction->isChecked());
    fresh.Actions().DebugSwAction->trigger();
    EXPECT_FALSE(freshLink.MonitorOn());
}

TEST_F(LogFormTest, MenuClicksKeepTheLinksCheckMarks)
{
    // Makes the attempt to connect fail, so the mark set by the click has to be taken back.
    linkPort.Available = false;
    module->Actions().TrcvConnectAction->trigger();   // the click checks it; the failed attempt does not
    EXPECT_FALSE(module->Actions().TrcvConnectAction->isChecked());
    EXPECT_TRUE(module->Actions().TrcvDisConnectAction->isChecked());
    module->Actions().SendEnableAction->trigger();
    module->Actions().SendEnableAction->trigger();   // a second click leaves it checked
    // A checkable action toggles on each click, so after the second one the mark must be set again
    // from the link's state.
    EXPECT_TRUE(module->Actions().SendEnableAction->isChecked());
    EXPECT_FALSE(module->Actions().SendDisableAction->isChecked());
}

}   // namespace
