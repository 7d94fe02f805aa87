// The memory window, Help and the parts' tooltips on the real main window with the sample panel.
#include "CommandEngine.h"
#include "Dial.h"
#include "DialEdit.h"
#include "DspEditForm.h"
#include "HelpForm.h"
#include "InterfaceLanguage.h"
#include "LinkControl.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MemoryForm.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartEditorDispatch.h"
#include "PartRegistry.h"
#include "PartTipsView.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "TextFile.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "ui_DialEdit.h"
#include "ui_DspEditForm.h"
#include "ui_PartsEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives the real main window with keys, clicks and direct calls over a temporary home folder,
// then checks the commands sent, the texts shown and the bytes on disk. The fixture fills that
// folder first. OpenPanel builds the form on it and puts a recording port in place of the link's
// own, so files a test wants loaded are written before that call. Tune sets a starting frequency
// and mode and then empties the record, leaving just what the step under test sends. Message boxes
// are answered by a responder that keeps their text.
std::string S(const QString& s) { return s.toStdString(); }

// A port that is always open and keeps what was sent, the confirming query left out.
struct TRecordingPort : TCommandPort, TLinkPort {
    // The one answer behind PortOpen, OpenPort and SendString, so setting it to false plays a
    // radio that is not connected. ClosePort leaves it as it is.
    bool Open = true;
    // Commands in the order they were sent. It keeps growing until a test or Tune clears it, so an
    // exact-list check needs a clear before its step.
    QStringList Sent;
    bool PortOpen() override { return Open; }
    bool SendString(const QString& text) override
    {
        // Exact-list checks would otherwise have to allow for an ID; wherever the link sends one.
        if (text != QLatin1String("ID;"))
            Sent << text;
        // The text is recorded before a failure is reported. An empty Sent with Open false
        // therefore shows that no command was tried, not that one was tried and failed.
        return Open;
    }
    bool OpenPort() override { return Open; }
    void ClosePort() override {}
};

// GoogleTest builds a new fixture for each test, so each has its own folder, port and box list.
// The form is a local of the test body and is destroyed before TearDown runs, while the port, the
// responder and the current folder are still in place.
class OperatingWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // No catalogue is installed: the texts checked are the Japanese ones.
        SetInterfaceLanguageCode(QStringLiteral("ja"));
        // Tests rewrite some of these files, so they work on copies. QFile::copy returns false for
        // a missing source, which ends the set-up with that file's name.
        for (const char* f :
             {"rigmo.ini", "Serial1.INI", "MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(RIGMO_DATA_DIR "/") + QLatin1String(f), Path(f))) << f;
        // The demo's settings would start the rigctld server; the memory window needs none.
        QStringList ini;
        ASSERT_TRUE(ReadTextLines(Path("rigmo.ini"), ini));
        // The replacement looks at text, not at sections: Enabled=1 becomes Enabled=0 on whichever
        // line it stands. It has to be on disk before OpenPanel loads the settings.
        ini.replaceInStrings(QStringLiteral("Enabled=1"), QStringLiteral("Enabled=0"));
        ASSERT_TRUE(WriteTextLines(Path("rigmo.ini"), ini));
        oldCurrent = QDir::currentPath();
        // Relative paths used by the program now end up in the temporary folder too.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape) {
                boxes << text;
                // A question with a Yes button gets the test's chosen answer; a plain message gets
                // its escape button. Neither waits for a user, so no box can hang the run.
                return buttons.testFlag(QMessageBox::Yes) ? answer : escape;
            });
    }

    void TearDown() override
    {
        // The responder holds this fixture's address. Left in place, the next message box would
        // write to a destroyed object.
        MessageBoxes::SetResponder({});
        // The current folder belongs to the whole process, and QTemporaryDir deletes its tree when
        // the fixture goes. Leaving it first keeps later tests out of a deleted folder and lets
        // Windows remove it.
        QDir::setCurrent(oldCurrent);
    }

    QString Path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }

    // The panel shown (its files loaded) on the recording port.
    std::unique_ptr<TRigmoMainForm> OpenPanel()
    {
        auto main = std::make_unique<TRigmoMainForm>(dir.path());
        main->show();
        // One object is passed twice because it plays both roles, sending commands and opening the
        // port. It is set after show(), so Sent holds nothing from the start-up. The port stays
        // the fixture's own.
        main->Link().SetPortStandIn(&port, &port);
        return main;
    }

    // Puts the panel where a test wants it before a store or a recall. The ASSERT inside leaves
    // only this helper, not the test that called it.
    void Tune(TRigmoMainForm& main, long long hz, int modeButton)
    {
        auto* dial = qobject_cast<TDial*>(main.Parts().Dial(100));
        ASSERT_NE(dial, nullptr);
        dial->SetFrequency(hz);
        main.Parts().Button(modeButton)->SetPush(true);
        // Cleared last, so that commands caused by moving the dial or pushing the button do not
        // count as the test's.
        port.Sent.clear();
    }

    QTemporaryDir dir;
    QString oldCurrent;
    TRecordingPort port;
    QStringList boxes;
    // Yes by default, so that confirmations go through; a test sets No to check that refusing
    // works.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

// Insert stores what the panel shows: the dial's frequency and the name that belongs to the pushed
// mode button, here 232 for CW and 231 for USB. Return goes the other way, from the selected
// channel to the dial and the button.
TEST_F(OperatingWindowsTest, StoreAndRecallByKeyboardSendTheDialsAndTheModeButtonsCommands)
{
    auto main = OpenPanel();
    main->Menu().MemoryShowAction->trigger();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    ASSERT_TRUE(memory.isVisible());

    Tune(*main, 7030000, 232);   // CW
    memory.Table->setFocus();
    QTest::keyClick(memory.Table, Qt::Key_Insert);
    Tune(*main, 14200000, 231);   // USB
    QTest::keyClick(memory.Table, Qt::Key_Insert);
    ASSERT_EQ(memory.List().Channels().size(), 2u);
    // The fields are number, name, frequency in Hz, mode and comment. Numbers are given from 1 up,
    // and a store by key leaves name and comment empty.
    EXPECT_EQ(memory.List().Channels()[0], (TMemoryChannel{1, {}, 7030000, QStringLiteral("CW"), {}}));
    EXPECT_EQ(memory.List().Channels()[1], (TMemoryChannel{2, {}, 14200000, QStringLiteral("USB"), {}}));
    EXPECT_TRUE(port.Sent.isEmpty()) << "storing sends nothing";
    QByteArray file;
    ASSERT_TRUE(ReadFileBytes(Path("Memories.csv"), file));
    // The file is already complete while the window is open, with no separate save step.
    // Frequencies are written in MHz with six decimals: 7030000 Hz becomes 7.030000.
    EXPECT_EQ(file.toStdString(), "Location,Name,Frequency,Mode,Comment\r\n"
                                  "1,,7.030000,CW,\r\n"
                                  "2,,14.200000,USB,\r\n");

    // Up to channel 1 and Enter: the dial's command, then the mode button's.
    QTest::keyClick(memory.Table, Qt::Key_Up);
    // One step up reaches channel 1 because the last store left channel 2 as the current row.
    EXPECT_EQ(memory.SelectedNumber(), 1);
    QTest::keyClick(memory.Table, Qt::Key_Return);
    // The panel stood at 14.2 MHz in USB, so frequency and mode both differ and both are sent. The
    // dial pads the value to eleven digits: 7030000 becomes 00007030000.
    EXPECT_THAT(port.Sent, ElementsAre("FA00007030000;", "MD3;"));
    EXPECT_EQ(main->Parts().Dial(100)->property("Frequency").toLongLong(), 7030000);
    EXPECT_TRUE(main->Parts().Button(232)->Push());

    // The same through the button: already there, nothing to send.
    port.Sent.clear();
    memory.RecallButton->click();
    EXPECT_TRUE(port.Sent.isEmpty()) << S(port.Sent.join(u' '));

    // The radio refuses a recall's frequency: the window says so.
    QTest::keyClick(memory.Table, Qt::Key_Down);
    QTest::keyClick(memory.Table, Qt::Key_Return);
    EXPECT_THAT(port.Sent, ElementsAre("FA00014200000;", "MD2;"));
    // The recording port never answers, so the refusal is played by emitting the link's own
    // signal. The status is then awaited through the event loop.
    emit main->Link().Replied(QStringLiteral("?"));
    ASSERT_TRUE(PumpUntil([&] { return memory.Status->text().contains(QStringLiteral("受け付けませんでした")); }));
    memory.close();
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// Frequencies fall as numbers rise, so sorting by frequency must turn the order 1, 2, 3 into 3, 2,
// 1. The delete that follows works on that sorted order.
TEST_F(OperatingWindowsTest, RenameDeleteAndSortWithTheKeyboard)
{
    ASSERT_TRUE(WriteFileBytes(Path("Memories.csv"), "Location,Name,Frequency,Mode,Comment\r\n"
                                                     "1,,14.074000,PKTUSB,\r\n"
                                                     "2,,7.074000,PKTUSB,\r\n"
                                                     "3,,3.573000,PKTUSB,\r\n"));
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    memory.show();
    memory.Table->setFocus();
    // Takes a channel's number, not its row, so it still finds channel 2 after a sort or a delete.
    memory.SelectNumber(2);
    QTest::keyClick(memory.Table, Qt::Key_F2);
    // The line edit exists only while a cell is being edited, so it can be looked up only after
    // F2.
    auto* editor = memory.Table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "F2 edits the name";
    // The typed text must replace what the cell holds, not be added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("40 m FT8"));
    QTest::keyClick(editor, Qt::Key_Return);   // the table takes it from the event loop
    ASSERT_TRUE(PumpUntil([&] { return memory.List().Find(2)->Name == QStringLiteral("40 m FT8"); }));

    memory.SortBy(TMemorySort::Frequency);
    std::vector<int> order;
    for (const TMemoryChannel& c : memory.List().Channels())
        order.push_back(c.Number);
    // Sorting reorders the list itself, not just the table's view; the file checked below has the
    // same order.
    EXPECT_THAT(order, ElementsAre(3, 2, 1));
    memory.SelectNumber(2);
    answer = QMessageBox::No;
    QTest::keyClick(memory.Table, Qt::Key_Delete);
    EXPECT_NE(memory.List().Find(2), nullptr) << "No keeps the channel";
    answer = QMessageBox::Yes;
    QTest::keyClick(memory.Table, Qt::Key_Delete);
    EXPECT_EQ(memory.List().Find(2), nullptr);
    // The rows were 3, 2, 1, so the one after the deleted channel holds 1. Falling back to the
    // first row would give 3.
    EXPECT_EQ(memory.SelectedNumber(), 1) << "the next row is selected";

    QByteArray file;
    ASSERT_TRUE(ReadFileBytes(Path("Memories.csv"), file));
    // The remaining channels keep their numbers and the sorted order: a delete does not renumber.
    EXPECT_EQ(file.toStdString(), "Location,Name,Frequency,Mode,Comment\r\n"
                                  "3,,3.573000,PKTUSB,\r\n"
                                  "1,,14.074000,PKTUSB,\r\n");
    memory.close();
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// Four channels, four obstacles: 2 lies above the dial's range, 1 meets a closed port, 3 has a
// mode with no mapping and 4 a mapping to an absent part. The first two send nothing at all.
// Channels 3 and 4 still send their frequency and only the mode is held back.
TEST_F(OperatingWindowsTest, ARecallThatCannotBeDoneSendsNothing)
{
    ASSERT_TRUE(WriteFileBytes(Path("Memories.csv"), "Location,Name,Frequency,Mode,Comment\r\n"
                                                     "1,,7.030000,CW,\r\n"
                                                     "2,,1296.200000,USB,\r\n"
                                                     "3,,7.040000,DV,\r\n"
                                                     "4,,7.050000,AMS,\r\n"));
    // A mode mapped to a part the panel does not have.
    ASSERT_EQ(WriteSettingString(Path("rigmo.ini"), QStringLiteral("Rigctld"), QStringLiteral("ModeButtons"),
                                 QStringLiteral("LSB:230,USB:231,CW:232,AMS:999")),
              0);
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    Tune(*main, 14200000, 231);

    memory.SelectNumber(2);   // beyond the dial's 470 MHz
    memory.RecallClick();
    EXPECT_TRUE(port.Sent.isEmpty()) << S(port.Sent.join(u' '));
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("1296.200000 MHz"));

    port.Open = false;
    memory.SelectNumber(1);
    memory.RecallClick();
    EXPECT_TRUE(port.Sent.isEmpty());
    // The panel must not run ahead of the radio: with the port closed, the dial stays at 14200000
    // instead of showing a frequency that was never sent.
    EXPECT_EQ(main->Parts().Dial(100)->property("Frequency").toLongLong(), 14200000);
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("接続していない"));
    // The dial there already, the mode still to go: not recalled either.
    Tune(*main, 7030000, 231);
    memory.SelectNumber(1);
    memory.RecallClick();
    EXPECT_TRUE(port.Sent.isEmpty());
    // Only the mode was left to send here, so the closed port has to be noticed on that path too,
    // before the button is lit.
    EXPECT_FALSE(main->Parts().Button(232)->Push());
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("接続していない"));

    // A mode the panel has no button for: the frequency goes, the mode is named.
    port.Open = true;
    memory.SelectNumber(3);
    memory.RecallClick();
    // The dial stood at 7030000, so 7040000 is a real change and goes out. DV is missing from
    // ModeButtons, so no mode command follows.
    EXPECT_THAT(port.Sent, ElementsAre("FA00007040000;"));
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("DV"));
    port.Sent.clear();
    memory.SelectNumber(4);
    memory.RecallClick();
    // AMS does have an entry, but it leads to part 999. The outcome is the same as for a mode
    // without an entry: frequency sent, mode named in the status.
    EXPECT_THAT(port.Sent, ElementsAre("FA00007050000;"));
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("AMS"));

    // With no row selected there is no channel to recall, and the click must do nothing.
    memory.Table->clearSelection();
    port.Sent.clear();
    memory.RecallClick();
    EXPECT_TRUE(port.Sent.isEmpty());
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// The sample's data tokens share the voice keys (its radio has no data mode):
// a data channel recalled over the lit USB key needs no mode command; over
// LSB it selects USB; a channel stored there reads as the voice mode.
TEST_F(OperatingWindowsTest, DataChannelsOnThePanelsVoiceKeys)
{
    ASSERT_TRUE(WriteFileBytes(Path("Memories.csv"), "Location,Name,Frequency,Mode,Comment\r\n"
                                                     "1,FT8,14.074000,PKTUSB,\r\n"
                                                     "2,FT8,7.074000,PKTUSB,\r\n"
                                                     "3,APRS,144.640000,PKTFM,\r\n"));
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    // One recall: the channel, the frequency and lit key the panel starts from, and the exact
    // commands expected.
    struct Case {
        int channel;
        long long tunedHz;
        int litKey;
        std::vector<std::string> sent;
    };
    // Each row leaves out what the panel already has. Channel 1 over key 230 is on 14074000
    // already, so only MD2; goes; channel 2 over key 231 has its mode lit, so only the frequency
    // goes.
    const Case cases[] = {
        {1, 14074000, 231, {}},  {1, 14074000, 230, {"MD2;"}},  {2, 14074000, 231, {"FA00007074000;"}},
        {3, 144640000, 233, {}}, {3, 144640000, 231, {"MD4;"}},
    };
    for (const Case& c : cases) {
        // All rows share one form, so a failure is reported with its channel and key to tell them
        // apart.
        SCOPED_TRACE(c.channel);
        SCOPED_TRACE(c.litKey);
        Tune(*main, c.tunedHz, c.litKey);
        memory.SelectNumber(c.channel);
        memory.RecallClick();
        std::vector<std::string> sent;
        for (const QString& s : port.Sent)
            sent.push_back(S(s));
        EXPECT_EQ(sent, c.sent);
    }
    Tune(*main, 14074000, 231);
    memory.StoreClick();
    // PKTUSB and USB share key 231, so the way back from key to name has two candidates; the voice
    // name must win. The new channel is the last in the list.
    EXPECT_EQ(S(memory.List().Channels().back().Mode), "USB");
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// The imported file has extra columns, bare newlines and one unreadable frequency. Good lines are
// added after the stored channel, the bad one is reported, and the export is compared byte for
// byte.
TEST_F(OperatingWindowsTest, ImportNamesBrokenLinesAndKeepsWhatIsStoredExportSpeaksChirp)
{
    ASSERT_TRUE(WriteFileBytes(Path("Memories.csv"), "Location,Name,Frequency,Mode,Comment\r\n"
                                                     "1,Home,7.030000,CW,\r\n"));
    ASSERT_TRUE(WriteFileBytes(Path("chirp.csv"), "Location,Name,Frequency,Duplex,Offset,Mode,Comment\n"
                                                  "1,CALL,146.520000,,0.000000,NFM,\n"
                                                  "2,BAD,146.5x,,0.000000,FM,\n"
                                                  "3,FT8,14.074000,,0.000000,DIG,\n"));
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    // Stands in for the file dialog, which would wait for a user, so it has to be set before the
    // click.
    memory.ChooseImportFile = [this] { return Path("chirp.csv"); };
    memory.ImportButton->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes.first()), HasSubstr("chirp.csv、3 行目"));
    EXPECT_THAT(S(boxes.first()), HasSubstr("146.5x"));
    ASSERT_EQ(memory.List().Channels().size(), 3u);
    EXPECT_EQ(S(memory.List().Find(1)->Name), "Home") << "the stored channel keeps its number";
    // CALL was 1 in its own file but that number is taken, so it becomes 2. The broken line uses
    // up no number, so FT8 becomes 3.
    EXPECT_EQ(memory.List().Find(2)->FrequencyHz, 146520000);
    // DIG in the imported file is held as PKTUSB in the list, the name the mode buttons are mapped
    // by.
    EXPECT_EQ(S(memory.List().Find(3)->Mode), "PKTUSB");
    EXPECT_EQ(memory.Table->rowCount(), 3);

    memory.ChooseExportFile = [this] { return Path("out.csv"); };
    memory.ExportButton->click();
    QByteArray out;
    ASSERT_TRUE(ReadFileBytes(Path("out.csv"), out));
    // The export turns PKTUSB back into DIG. The imported NFM comes out as FM, so a round trip
    // does not restore that name.
    EXPECT_EQ(out.toStdString(), "Location,Name,Frequency,Mode,Comment\r\n"
                                 "1,Home,7.030000,CW,\r\n"
                                 "2,CALL,146.520000,FM,\r\n"
                                 "3,FT8,14.074000,DIG,\r\n");
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// A file with a line the program cannot read: the rest is shown, and the
// first write keeps the file as it was beside it.
TEST_F(OperatingWindowsTest, ABrokenHomeFileIsKeptBeforeItIsWrittenOver)
{
    const QByteArray broken = "Location,Name,Frequency,Mode,Comment\r\n"
                              "1,A,7.030000,CW,\r\n"
                              "2,B,lots,USB,\r\n";
    ASSERT_TRUE(WriteFileBytes(Path("Memories.csv"), broken));
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    // One bad line does not cost the good ones: channel 1 is loaded and the status names the line
    // that was skipped.
    EXPECT_EQ(memory.List().Channels().size(), 1u);
    EXPECT_THAT(S(memory.Status->text()), HasSubstr("Memories.csv、3 行目"));
    Tune(*main, 14200000, 231);
    // Storing causes the first write, and the copy must be made before it.
    memory.StoreClick();
    QByteArray kept;
    ASSERT_TRUE(ReadFileBytes(Path("Memories.csv.bak"), kept));
    EXPECT_EQ(kept, broken);
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// A store that cannot be written says so, naming the file, and keeps the channel.
TEST_F(OperatingWindowsTest, AFailedWriteIsShownAndTheChannelKept)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Memories.csv")));   // a folder where the file goes
    auto main = OpenPanel();
    TMemoryForm& memory = *main->Forms().MemoryForm;
    Tune(*main, 7030000, 232);
    memory.StoreClick();
    // The count runs from the start of the test, so it also shows that opening the panel with a
    // folder in the file's place raised no box.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes.first()), HasSubstr("Memories.csv"));
    ASSERT_EQ(memory.List().Channels().size(), 1u);
    EXPECT_EQ(memory.Table->rowCount(), 1);
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// The Help window opens links through a replaceable function, so the test collects the addresses
// and no outside program is started.
TEST_F(OperatingWindowsTest, HelpShowsWhereTheFilesAreAndOpensThemOnTheDesktop)
{
    auto main = OpenPanel();
    THelpForm& help = *main->Forms().HelpForm;
    QList<QUrl> opened;
    help.OpenUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    main->Menu().HelpAboutAction->trigger();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.Tabs->currentIndex(), 0);
    const std::string about = S(help.AboutText->text());
    EXPECT_THAT(about, HasSubstr("Rigmo 1."));
    // The text shows the path with the platform's separators, so the expected folder is converted
    // the same way. The address opened below is compared unconverted, since toLocalFile gives
    // forward slashes.
    EXPECT_THAT(about, HasSubstr(S(QDir::toNativeSeparators(main->State().HomeFolder))));
    EXPECT_THAT(about, HasSubstr("COM1、9600 bps"));
    EXPECT_THAT(about, HasSubstr("ライセンス"));
    help.OpenHomeButton->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(S(opened.first().toLocalFile()), S(main->State().HomeFolder));

    main->Menu().HelpKeysAction->trigger();
    // Help is already open on the first tab, so the action has to switch tabs as well as show the
    // window.
    EXPECT_EQ(help.Tabs->currentIndex(), 1);
    for (const char* key : {"ホイール", "↑ ↓ キー", "数字キー", "Shift + 矢印キー", "ダブルクリック"})
        EXPECT_THAT(S(help.KeysText->text()), HasSubstr(key));

    main->Menu().HelpReadmeAction->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.last().toLocalFile().endsWith(QStringLiteral("README.md"))) << S(opened.last().toString());
    EXPECT_TRUE(boxes.filter(QStringLiteral("README")).isEmpty());

    // Now the desktop refuses. OpenReadme has to pass the failure on and also tell the user.
    help.OpenUrl = [](const QUrl&) { return false; };
    EXPECT_FALSE(help.OpenReadme());
    EXPECT_THAT(S(boxes.last()), HasSubstr("開けるプログラムがありません"));
    help.close();
    main->Link().SetPortStandIn(nullptr, nullptr);
}

// A part's tooltip names what a click or a step sends, or says what the user
// wrote for it in its editor; that text stays out of the parts file.
TEST_F(OperatingWindowsTest, APartsTooltipSaysWhatItSendsOrWhatTheUserWrote)
{
    {
        // The first form lives only in this block. It must be gone before the second is built, so
        // that what the second shows comes from disk.
        auto main = OpenPanel();
        TPartTipsView& tips = main->PartTips();
        TikButton* tx = main->Parts().Button(241);
        // A button with two states gets a tip of two lines, one for each; the next check depends
        // on that.
        ASSERT_TRUE(tx->Alternative());
        EXPECT_EQ(S(tips.TipOf(241)), "ON: TX\nOFF: RX");
        EXPECT_EQ(S(tips.TipOf(100)), "同調: FA SET");
        EXPECT_EQ(S(tips.TipOf(300)), "上: AF SET\n下: AF SET");
        EXPECT_EQ(S(tips.TipOf(320)), "") << "a meter sends nothing";
        // An inactive button sends nothing, so its tip is empty. It is made active again because
        // the later checks expect its commands.
        main->Parts().Button(241)->SetActivate(false);
        EXPECT_EQ(S(tips.TipOf(241)), "") << "a panel sends nothing";
        main->Parts().Button(241)->SetActivate(true);

        // The pointer resting on the part.
        QHelpEvent rest(QEvent::ToolTip, QPoint(3, 3), tx->mapToGlobal(QPoint(3, 3)));
        // The event is sent straight to the button, so the test need not move the pointer or wait
        // for the tooltip delay.
        QApplication::sendEvent(tx, &rest);
        EXPECT_EQ(S(QToolTip::text()), "ON: TX\nOFF: RX");
        QToolTip::hideText();

        main->PartEditors().ShowPartEditor(241);
        TPartsEditForm& editor = *main->Forms().PartsEditForm;
        ASSERT_TRUE(editor.isVisible());
        // The box holds only what the user wrote. It stays empty although the button has a tip
        // made from its commands.
        EXPECT_TRUE(editor.Form().TipEdit->text().isEmpty());
        editor.Form().TipEdit->setText(QStringLiteral("Transmit (hold for tune)"));
        editor.Form().Button1->click();
        // The user's text takes the place of the whole generated tip and is not added to it. The
        // editor's Button1 applies it.
        EXPECT_EQ(S(tips.TipOf(241)), "Transmit (hold for tune)");
        editor.close();

        // The dial and display editors have the same box.
        main->PartEditors().ShowPartEditor(100);
        TDialEditForm& dialEditor = *main->Forms().DialEditForm;
        dialEditor.Form().TipEdit->setText(QStringLiteral("VFO A"));
        dialEditor.Form().Button1->click();
        dialEditor.close();
        main->PartEditors().ShowPartEditor(300);
        TDspEditForm& displayEditor = *main->Forms().DspEditForm;
        displayEditor.Form().TipEdit->setText(QStringLiteral("AF gain"));
        displayEditor.Form().Button1->click();
        displayEditor.close();
        EXPECT_EQ(S(tips.TipOf(100)), "VFO A");
        EXPECT_EQ(S(tips.TipOf(300)), "AF gain");
        // The parts file is saved while the tip texts are set, so the check below would find them
        // if they were written there.
        ASSERT_TRUE(main->PartsFile().File().SavePartsFile(Path("MyParts.DEF")));
        main->Link().SetPortStandIn(nullptr, nullptr);
        main->close();
    }
    QByteArray parts;
    ASSERT_TRUE(ReadFileBytes(Path("MyParts.DEF"), parts));
    EXPECT_FALSE(parts.contains("Transmit"));
    // A second start on the same home folder. The tip can come only from what the first form left
    // on disk.
    auto again = OpenPanel();
    EXPECT_EQ(S(again->PartTips().TipOf(241)), "Transmit (hold for tune)") << "kept over the exit";
    again->PartEditors().ShowPartEditor(241);
    EXPECT_EQ(S(again->Forms().PartsEditForm->Form().TipEdit->text()), "Transmit (hold for tune)");
    again->Forms().PartsEditForm->Form().TipEdit->clear();
    again->Forms().PartsEditForm->Form().Button1->click();
    // Emptying the box is the way back: with no user text the generated tip returns.
    EXPECT_EQ(S(again->PartTips().TipOf(241)), "ON: TX\nOFF: RX");
    again->Forms().PartsEditForm->close();
    again->Link().SetPortStandIn(nullptr, nullptr);
}

}   // namespace
