/*
 * Runs the main window's creation, first showing, closing and window commands against two fakes
 * that write their steps into one shared log. Because the log is shared, a test can check the
 * order of steps across modules and not just that they happened. The fixture gives each test a
 * temporary home folder, in which the settings file is a real file, while the parts and command
 * files exist only as log entries. FormCreate comes before FormShow or FormClose in these tests,
 * and most clear the log in between to see one phase alone.
 */
#include "MainLifecycle.h"
#include "MyutyFiles.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

std::string S(const QString& s) { return s.toStdString(); }

// The switch has no default, so a compiler that checks enumerations can point out a form added
// later. The question mark is only for a value outside the enumeration.
const char* FormName(TFormId f)
{
    switch (f) {
    case TFormId::DialEdit: return "DialEdit";
    case TFormId::DspEdit: return "DspEdit";
    case TFormId::Log: return "Log";
    case TFormId::MeterEdit: return "MeterEdit";
    case TFormId::PartsEdit: return "PartsEdit";
    case TFormId::PartsList: return "PartsList";
    case TFormId::ReceiveCmd: return "ReceiveCmd";
    case TFormId::SendCmd: return "SendCmd";
    case TFormId::SKEDSend: return "SKEDSend";
    case TFormId::BasicProperty: return "BasicProperty";
    case TFormId::Memory: return "Memory";
    case TFormId::Help: return "Help";
    }
    return "?";
}

// Records every operation in the shared log, in the order it happens.
class TFakeOps : public TMainOps {
public:
    explicit TFakeOps(Log& log) : m_log(log) {}

    // The value found at the start. Closing must hand it back, which the log shows as
    // SetWheelScrollLines:7.
    unsigned wheelLines = 7;
    // FileExists answers from this set and not from the disk, so a path must be entered exactly as
    // the state holds it, with or without its folder.
    QSet<QString> existing;
    bool answerYes = false;
    TWindowGeometry place{0, 0, 800, 274};

    unsigned WheelScrollLines() const override { return wheelLines; }
    // Only logged; wheelLines keeps its value, so a test can still tell what was there at the
    // start.
    void SetWheelScrollLines(unsigned lines) override
    {
        m_log.push_back("SetWheelScrollLines:" + std::to_string(lines));
    }
    bool FileExists(const QString& file) const override { return existing.contains(file); }
    void Beep() override { m_log.push_back("Beep"); }
    void ShowWarning(const QString& text) override { m_log.push_back("Warning:" + S(text)); }
    bool AskYesNo(const QString& text) override
    {
        m_log.push_back("Ask:" + S(text));
        return answerYes;
    }
    // Answers to the failed-save question, in order; Cancel once they run out.
    std::vector<TSaveFailedChoice> saveFailedAnswers;
    TSaveFailedChoice AskSaveFailed(const QString& file) override
    {
        // Only the file name is logged, because the temporary folder differs from run to run.
        m_log.push_back("AskSaveFailed:" + S(QFileInfo(file).fileName()));
        // Cancel as the last answer also ends a retry loop that a save which keeps failing would
        // otherwise run forever.
        if (saveFailedAnswers.empty())
            return TSaveFailedChoice::Cancel;
        const TSaveFailedChoice answer = saveFailedAnswers.front();
        saveFailedAnswers.erase(saveFailedAnswers.begin());
        return answer;
    }
    void SetCaption(const QString& caption) override { m_log.push_back("Caption:" + S(caption)); }
    void PlaceWindow(const TWindowGeometry& g) override
    {
        m_log.push_back("PlaceWindow:" + std::to_string(g.Left) + "," + std::to_string(g.Top) + "," +
                        std::to_string(g.Width) + "x" + std::to_string(g.Height));
    }
    TWindowGeometry WindowPlace() const override { return place; }
    void ResizeWindow(int w, int h) override
    {
        m_log.push_back("Resize:" + std::to_string(w) + "x" + std::to_string(h));
    }
    void SetSizeable(bool on) override { m_log.push_back(std::string("Sizeable:") + (on ? "1" : "0")); }
    // False means that the window stayed open. The attempt is logged before the answer, so the
    // refusing window is the last one named when the exit stops there.
    bool CloseIfShowing(TFormId f) override
    {
        m_log.push_back(std::string("Close:") + FormName(f));
        return f != staysOpen;
    }
    std::optional<TFormId> staysOpen;   // the window whose user cancels its closing
    void CloseMainWindow() override { m_log.push_back("CloseMainWindow"); }
    bool endRequested = false;
    bool EndRequested() const override { return endRequested; }

private:
    Log& m_log;
};

// Every step of the other modules, each writing its name (and argument) to
// the same log, under the menu's names for the steps. The flags are its own,
// as their owners keep them; executing the monitor switch turns it on.
class TFakeModules : public TShellParts, public TLinkControl, public TLinkSession, public TShellPeer {
public:
    explicit TFakeModules(Log& log) : m_log(log) {}

    // One object plays all four roles. Their steps therefore reach the same log, and a flag set
    // through one role is seen through the others.
    TShellModules Modules() { return {*this, *this, *this, *this}; }

    bool partsFileSaves = true;
    bool dialPartsSaves = true;
    // What LookupPeer will find. It is copied into peerPresent only when the lookup runs, so a
    // test can also set peerPresent alone for a peer that turned up later.
    bool peerFound = false;
    bool editMode = false;
    // -1 stands for no part chosen.
    int currentPart = -1;
    bool designChanged = false;
    bool repliesSuppressed = false;
    bool applyingReply = false;
    bool connected = false;
    bool replyReceived = false;
    bool peerPresent = false;
    bool monitorOn = false;
    // Runs after each step is logged, to look at what else holds at that point.
    std::function<void(const std::string& step)> onStep;

    void CreateAllParts() override { Step("CreateAllParts"); }
    void LoadDialParts(const QString& f) override { Step("LoadDialParts", f); }
    bool SaveDialParts(const QString& f) override
    {
        // Logged before the result is given, so a save that fails still shows as an attempt, and
        // retries can be counted.
        Step("SaveDialParts", f);
        return dialPartsSaves;
    }
    void LoadPartsFile(const QString& f) override { Step("LoadPartsFile", f); }
    bool SavePartsFile(const QString& f) override
    {
        Step("SavePartsFile", f);
        return partsFileSaves;
    }
    void PlaceDialStepButtons(int inv) override { Step("PlaceDialStepButtons:" + std::to_string(inv)); }
    void LayoutDial(int n) override { Step("LayoutDial:" + std::to_string(n)); }
    void ResetEditMode() override
    {
        // Not logged, like the other calls that only change flags. Tests see the effect in the
        // flags, and the expected step lists do not mention it.
        editMode = false;
        currentPart = -1;
    }
    bool EditModeActive() const override { return editMode; }
    bool DesignChanged() const override { return designChanged; }
    void ClearDesignChanged() override { designChanged = false; }

    void PausePeriodic() override { Step("PausePeriodic"); }
    void ResumePeriodic() override { Step("ResumePeriodic"); }
    void SendStartupCommands() override { Step("SendStartupCommands"); }
    void DialCommand(int n) override { Step("DialCommand:" + std::to_string(n)); }
    bool PortOpen() override
    {
        Step("PortOpen");
        return false;
    }
    bool SendString(const QString& t) override
    {
        Step("SendString:" + S(t));
        return false;
    }
    void SetRepliesSuppressed(bool on) override { repliesSuppressed = on; }
    bool RepliesSuppressed() const override { return repliesSuppressed; }
    bool MonitorOn() const override { return monitorOn; }
    void AddLogLine(const QString& t) override { Step("AddLogLine:" + S(t)); }

    void Connect() override { Step("TrcvConnectAction"); }
    void Disconnect() override { Step("TrcvDisConnectAction"); }
    void SetTimeOutTimer(bool on) override { Step(std::string("SetTimeOutTimer:") + (on ? "1" : "0")); }
    void SendEnableAction() override { Step("SendEnableAction"); }
    void SendDisableAction() override { Step("SendDisableAction"); }
    void SetSerialSilent(bool on) override { Step(std::string("SetSerialSilent:") + (on ? "1" : "0")); }
    bool LoadSendTable(const QString& f) override
    {
        Step("LoadSendTable", f);
        return true;
    }
    bool LoadReceiveTable(const QString& f) override
    {
        Step("LoadReceiveTable", f);
        return true;
    }
    void ExecuteMonitorSwitch() override
    {
        Step("DebugSwAction");
        monitorOn = true;
    }
    // Clears the three link flags together, so nothing of an earlier connection remains.
    void ResetConnection() override { applyingReply = connected = replyReceived = false; }
    bool Connected() const override { return connected; }
    bool ReplyReceived() const override { return replyReceived; }

    bool LookupPeer() override
    {
        Step("LookupPeer");
        peerPresent = peerFound;
        return peerPresent;
    }
    bool PeerPresent() const override { return peerPresent; }
    void SendToPeer(const QString& t) override { Step("SendToPeer:" + S(t)); }

private:
    // The step is in the log before the hook runs, and the hook runs before the step returns. It
    // therefore sees files and state exactly as they are at that point of the sequence.
    void Step(const std::string& step)
    {
        m_log.push_back(step);
        if (onStep)
            onStep(step);
    }
    // Cuts the folder off, so that the expected logs can be written without the temporary path.
    void Step(const std::string& name, const QString& file) { Step(name + ":" + S(QFileInfo(file).fileName())); }

    Log& m_log;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Ends in a slash because file names are appended to it directly.
        home = dir.path() + u'/';
        state.HomeFolder = home;
        ini = home + QStringLiteral("rigmo.ini");
    }

    // Opened without text mode, so the \r\n in the given text reaches the file unchanged on every
    // platform. Whatever the file held before is replaced.
    void WriteIni(const char* text)
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
    QString home;
    QString ini;
    // Members are constructed in the order they are declared. The log must stand before the two
    // fakes that keep a reference to it, and the lifecycle comes last because it is built from the
    // others.
    Log log;
    TMainState state;
    TFakeModules modules{log};
    TFakeOps ops{log};
    TMainLifecycle lifecycle{state, ops, modules.Modules()};
};

// ---- creation ----

TEST_F(LifecycleTest, CreateRunsItsStepsInOrderOnAFirstStart)
{
    // There is no settings file yet, so the window gets the default place 0,0 with 800x274.
    lifecycle.FormCreate();
    EXPECT_THAT(log,
                ElementsAre("PlaceWindow:0,0,800x274", "CreateAllParts", "LoadDialParts:DialParts.DEF", "LookupPeer"));
    // Taken at creation, so that closing can give it back.
    EXPECT_EQ(state.SavedWheelLines, 7u);
    EXPECT_EQ(state.SettingsFileName, ini);
    EXPECT_EQ(S(state.TitleText), "Rigmo コントロール ");
    EXPECT_FALSE(modules.peerPresent);
    EXPECT_FALSE(QFile::exists(ini)) << "creation only reads the settings";
}

TEST_F(LifecycleTest, CreateReadsSettingsBeforeThePartsAndRunsTheMonitorSwitch)
{
    // The width is written in hexadecimal: 0x320 is 3 * 256 + 2 * 16 = 800, the number PlaceWindow
    // logs. TRCV_DEBUG=1 is what brings the monitor switch into the steps.
    WriteIni("[Machine]\r\nname=IC-705\r\n[TRCV_DEBUG]\r\nTRCV_DEBUG=1\r\n[Window]\r\nMain_Left=5\r\nMain_Top=6\r\n"
             "Main_Width=0x320\r\nMain_Height=300\r\n");
    // Caught while the parts are being made. Looking at the title after FormCreate would not show
    // whether it had been read in time.
    QString titleSeenByParts;
    modules.onStep = [&](const std::string& step) {
        if (step == "CreateAllParts")
            titleSeenByParts = state.TitleText;
    };
    lifecycle.FormCreate();
    EXPECT_THAT(log, ElementsAre("PlaceWindow:5,6,800x300", "DebugSwAction", "CreateAllParts",
                                 "LoadDialParts:DialParts.DEF", "LookupPeer"));
    EXPECT_EQ(S(titleSeenByParts), "IC-705");
}

// A settings file that is no settings file is named to the user at start
// (not taken for a missing parts file), and the exit copies it to .bak
// before writing the settings over it.
TEST_F(LifecycleTest, ADamagedSettingsFileIsShownAtStartAndKeptAtExit)
{
    struct {
        const char* name;
        QByteArray bytes;
        // A piece the warning must contain to help the user find the trouble: the line with the
        // unreadable bytes, which is the second, or the hint at a missing section.
        const char* why;
    } cases[] = {
        {"bytes that are no text", QByteArray("[Machine]\r\nname=x\xff\xfe") + QByteArray(1, '\0') + "\x01\r\n",
         "2 行目"},
        {"text without a section", "PartsFile=MyParts.DEF\r\nPeriod=200\r\n", "[セクション]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A copy from the case before would otherwise pass for this one's.
        QFile::remove(ini + ".bak");
        {
            // The inner block closes the file, so its bytes are on disk before FormCreate reads
            // them.
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        TMainLifecycle fresh{state, ops, modules.Modules()};
        fresh.FormCreate();
        ASSERT_GE(log.size(), 2u);
        // The report comes before any other step, so the user sees it ahead of the window being
        // placed.
        EXPECT_EQ(log[0], "Beep");
        // Finding the text with rfind at position 0 means that the message begins with it.
        EXPECT_EQ(log[1].rfind("Warning:設定ファイルに問題があります", 0), 0u) << log[1];
        EXPECT_NE(log[1].find(S(ini)), std::string::npos) << log[1];
        EXPECT_NE(log[1].find(c.why), std::string::npos) << log[1];
        EXPECT_TRUE(fresh.FormClose());
        QFile kept(ini + ".bak");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Compared byte by byte, since the copy must keep even what could not be read as text.
        EXPECT_EQ(kept.readAll(), c.bytes);
    }

    // A sound file is neither reported nor copied.
    log.clear();
    // The settings file is now the one written by the last exit, so it is sound, and a new .bak
    // could come only from the run below.
    QFile::remove(ini + ".bak");
    TMainLifecycle again{state, ops, modules.Modules()};
    again.FormCreate();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Beep"), 0);
    EXPECT_TRUE(again.FormClose());
    EXPECT_FALSE(QFile::exists(ini + ".bak"));
}

TEST_F(LifecycleTest, CreateClearsFlagsAndListsLeftFromBefore)
{
    // The opposite of what creation must leave, so a flag that is not reset shows up.
    modules.editMode = modules.designChanged = true;
    modules.applyingReply = modules.connected = modules.replyReceived = true;
    state.SendTable = state.ReceiveTable = state.PartsLines = QStringList{QStringLiteral("old")};
    modules.currentPart = 205;
    // Starts as true, so the check below also fails if the step never comes.
    bool editModeAtCreate = true;
    modules.onStep = [&](const std::string& step) {
        if (step == "CreateAllParts")
            editModeAtCreate = modules.editMode;
    };
    state.WheelDownStep = 1;
    state.WheelUpStep = -1;
    lifecycle.FormCreate();
    EXPECT_FALSE(modules.editMode || modules.designChanged || modules.applyingReply || modules.connected ||
                 modules.replyReceived);
    EXPECT_THAT(state.SendTable, IsEmpty());
    EXPECT_THAT(state.ReceiveTable, IsEmpty());
    EXPECT_THAT(state.PartsLines, IsEmpty());
    EXPECT_EQ(modules.currentPart, -1);
    EXPECT_FALSE(editModeAtCreate) << "the parts are made outside edit mode";
    // Creation sets down to -1 and up to +1; the first showing sets them again from
    // MouseInversion.
    EXPECT_EQ(state.WheelDownStep, -1);
    EXPECT_EQ(state.WheelUpStep, +1);
}

TEST_F(LifecycleTest, CreateGreetsAPeerThatIsThere)
{
    modules.peerFound = true;
    lifecycle.FormCreate();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "LookupPeer");
    // The greeting goes out after the lookup as the last step of creation. Without a peer,
    // LookupPeer itself is the last.
    EXPECT_EQ(log.back(), "SendToPeer:b0000000000");
    EXPECT_TRUE(modules.peerPresent);
}

// ---- first showing ----

TEST_F(LifecycleTest, ShowOnAFirstRunWarnsInOrderPartsSendReceive)
{
    lifecycle.FormCreate();
    log.clear();
    lifecycle.FormShow();
    // None of the three files exists, so there is no load step for them, just a beep and a warning
    // each. The link is opened at the very end, after the dials are laid out. SetSerialSilent:1
    // goes with the monitor being off.
    EXPECT_THAT(log,
                ElementsAre("PlaceDialStepButtons:0", "SetSerialSilent:1", "Beep",
                            "Warning:パーツファイルを読み込めません。デフォルトのファイルを使用します", "Beep",
                            "Warning:送信コマンドファイルを読み込めません。デフォルトのファイルを使用します", "Beep",
                            "Warning:受信コマンドファイルを読み込めません。デフォルトのファイルを使用します",
                            "LayoutDial:100", "LayoutDial:101", "LayoutDial:102", "LayoutDial:103", "TrcvConnectAction",
                            "SetTimeOutTimer:1", "SendEnableAction"));
    // The defaults are where a later save goes, in the home folder.
    EXPECT_EQ(state.PartsFile, home + QStringLiteral("MyParts.DEF"));
    EXPECT_EQ(state.SendCommandFile, home + QStringLiteral("SC_Rigmo.SCM"));
    EXPECT_EQ(state.ReceiveCommandFile, home + QStringLiteral("RC_Rigmo.RCM"));
}

TEST_F(LifecycleTest, ShowLoadsTheFilesThatExist)
{
    lifecycle.FormCreate();
    state.PartsFile = home + QStringLiteral("Mine.DEF");
    state.SendCommandFile = home + QStringLiteral("Mine.SCM");
    state.ReceiveCommandFile = home + QStringLiteral("Mine.RCM");
    ops.existing = {state.PartsFile, state.SendCommandFile, state.ReceiveCommandFile};
    log.clear();
    lifecycle.FormShow();
    // The first two entries are PlaceDialStepButtons and SetSerialSilent; the loads follow in the
    // same order as the warnings for missing files.
    EXPECT_THAT(std::vector<std::string>(log.begin() + 2, log.begin() + 5),
                ElementsAre("LoadPartsFile:Mine.DEF", "LoadSendTable:Mine.SCM", "LoadReceiveTable:Mine.RCM"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Beep"), 0);
    EXPECT_EQ(state.PartsFile, home + QStringLiteral("Mine.DEF"));
}

TEST_F(LifecycleTest, ShowWarnsOnlyForTheMissingFileAndLogsItWhenMonitoring)
{
    lifecycle.FormCreate();
    // Switched on after creation, so that only the showing is affected: each warning is then
    // followed by the same text as a log line.
    modules.monitorOn = true;
    state.PartsFile = QStringLiteral("Mine.DEF");
    state.SendCommandFile = QStringLiteral("Gone.SCM");
    state.ReceiveCommandFile = QString();   // unnamed counts as missing
    ops.existing = {state.PartsFile};
    log.clear();
    lifecycle.FormShow();
    EXPECT_THAT(std::vector<std::string>(log.begin() + 2, log.begin() + 9),
                ElementsAre("LoadPartsFile:Mine.DEF", "Beep",
                            "Warning:送信コマンドファイルを読み込めません。デフォルトのファイルを使用します",
                            "AddLogLine:送信コマンドファイルを読み込めません。デフォルトのファイルを使用します", "Beep",
                            "Warning:受信コマンドファイルを読み込めません。デフォルトのファイルを使用します",
                            "AddLogLine:受信コマンドファイルを読み込めません。デフォルトのファイルを使用します"));
    EXPECT_EQ(log[1], "SetSerialSilent:0") << "the port raises its errors while monitoring";
    // A file that was found keeps its name as given. Only the missing ones are replaced by the
    // defaults in the home folder.
    EXPECT_EQ(state.PartsFile, QStringLiteral("Mine.DEF"));
    EXPECT_EQ(state.SendCommandFile, home + QStringLiteral("SC_Rigmo.SCM"));
}

// 0 gives +1 for wheel down and -1 for wheel up, and 1 swaps the two. The row with -3 shows that
// another value than 0 and 1 is taken like 1.
struct InversionCase {
    int mouse;
    int wheelDown;
    int wheelUp;
};

class MouseInversionTest : public LifecycleTest, public ::testing::WithParamInterface<InversionCase> {};

TEST_P(MouseInversionTest, SetsTheWheelDirection)
{
    lifecycle.FormCreate();
    state.MouseInversion = GetParam().mouse;
    log.clear();
    lifecycle.FormShow();
    // The setting goes to the step buttons as it stands, so -3 arrives as -3 and is not turned
    // into 1.
    EXPECT_EQ(log.front(), "PlaceDialStepButtons:" + std::to_string(GetParam().mouse));
    EXPECT_EQ(state.WheelDownStep, GetParam().wheelDown);
    EXPECT_EQ(state.WheelUpStep, GetParam().wheelUp);
}

INSTANTIATE_TEST_SUITE_P(All, MouseInversionTest,
                         ::testing::Values(InversionCase{0, +1, -1}, InversionCase{1, -1, +1},
                                           InversionCase{-3, -1, +1}));

// ---- closing ----

class CloseTest : public LifecycleTest {
protected:
    // The base goes first because it sets the home folder that FormCreate needs. The log then
    // starts empty, so the tests see the closing alone.
    void SetUp() override
    {
        LifecycleTest::SetUp();
        lifecycle.FormCreate();
        log.clear();
        // The settings are written between the dial parts and the end line.
        modules.onStep = [this](const std::string& step) {
            if (step.rfind("SaveDialParts:", 0) == 0)
                settingsBeforeDialSave = QFile::exists(ini);
            if (step.rfind("AddLogLine:", 0) == 0)
                settingsBeforeEndLine = QFile::exists(ini);
        };
    }
    // Both flags start at the opposite of what is expected, so the order test also fails when one
    // of the two steps never runs.
    bool settingsBeforeDialSave = true;
    bool settingsBeforeEndLine = false;
};

// The steps a closing begins with when no window refuses. The editors come before the link, so
// that a user who stays in one keeps a working connection.
const char* const kCloseStart[] = {"Close:PartsEdit",   "Close:PartsList",     "Close:SendCmd",
                                   "Close:ReceiveCmd",  "Close:BasicProperty", "Close:Memory",
                                   "SendDisableAction", "SetTimeOutTimer:0",   "TrcvDisConnectAction"};

TEST_F(CloseTest, AnEditorTheUserStaysInStopsTheExitBeforeTheLinkIsTouched)
{
    ops.staysOpen = TFormId::SendCmd;
    EXPECT_FALSE(lifecycle.FormClose());
    // The windows after SendCmd are not asked any more, and none of the link steps has run.
    EXPECT_THAT(log, ElementsAreArray({"Close:PartsEdit", "Close:PartsList", "Close:SendCmd"}));
    EXPECT_FALSE(QFile::exists(ini)) << "settings not written";

    // A program that must end goes on.
    log.clear();
    // staysOpen is still set, so the same window refuses again, but this time the refusal does not
    // count.
    ops.endRequested = true;
    EXPECT_TRUE(lifecycle.FormClose());
    EXPECT_THAT(log, ::testing::Contains("TrcvDisConnectAction"));
}

TEST_F(CloseTest, RunsItsStepsInOrderWithoutADesignQuestionWhenUnchanged)
{
    // Needed for the end line, which is written to the log window only while monitoring.
    modules.monitorOn = true;
    lifecycle.FormClose();
    Log expected(std::begin(kCloseStart), std::end(kCloseStart));
    // With the design unchanged there is neither a question nor a save of the parts file; the dial
    // parts are saved all the same.
    expected.insert(expected.end(),
                    {"SaveDialParts:DialParts.DEF", "AddLogLine:プログラムを終了します", "SetWheelScrollLines:7"});
    EXPECT_THAT(log, ElementsAreArray(expected));
    EXPECT_FALSE(settingsBeforeDialSave);
    EXPECT_TRUE(settingsBeforeEndLine);
}

TEST_F(CloseTest, ChangedDesignAnsweredYesIsSavedFirst)
{
    modules.designChanged = true;
    ops.answerYes = true;
    lifecycle.FormClose();
    Log expected(std::begin(kCloseStart), std::end(kCloseStart));
    // Only FormCreate has run here, so the parts file still has the name MyParts.def and not the
    // MyParts.DEF that FormShow puts in for a missing file.
    expected.insert(expected.end(),
                    {"Ask:デザインが変更されています。変更を保存しますか？", "SavePartsFile:MyParts.def",
                     "SaveDialParts:DialParts.DEF", "SetWheelScrollLines:7"});
    EXPECT_THAT(log, ElementsAreArray(expected));
}

// Cancelled at the failed-save question: the window stays open on a live
// link, and nothing after the failed file is written.
TEST_F(CloseTest, ACancelledFailedSaveKeepsThePanelRunning)
{
    // In the second case the parts file is saved without trouble first, so the cancel comes later
    // in the exit and must have the same result.
    struct {
        const char* name;
        bool partsFail;
        bool dialFail;
        const char* failed;
    } cases[] = {
        {"PartsFile", true, false, "SavePartsFile:MyParts.def"},
        {"DialParts", false, true, "SaveDialParts:DialParts.DEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each round starts without a settings file, so one found at the end could only come from
        // this round.
        QFile::remove(ini);
        modules.designChanged = true;
        ops.answerYes = true;
        modules.partsFileSaves = !c.partsFail;
        modules.dialPartsSaves = !c.dialFail;
        EXPECT_FALSE(lifecycle.FormClose());
        const auto failed = std::find(log.begin(), log.end(), c.failed);
        ASSERT_NE(failed, log.end());
        // The steps after the failed save, so the comparison shows that nothing else was written.
        const Log after(failed + 1, log.end());
        const std::string file = std::string(c.failed).substr(std::string(c.failed).find(':') + 1);
        // No answers are prepared, so the question is answered with Cancel. The link had already
        // been shut down, and the three steps after it are the ones that FormShow ends with.
        EXPECT_THAT(after,
                    ElementsAre("AskSaveFailed:" + file, "TrcvConnectAction", "SetTimeOutTimer:1", "SendEnableAction"));
        EXPECT_FALSE(QFile::exists(ini)) << "settings not written";
    }
}

// Retry writes the file again; "exit without saving" goes on with the rest
// of the exit, the settings included.
TEST_F(CloseTest, AFailedSaveIsRetriedOrLeftAsTheUserAnswers)
{
    using C = TMainOps::TSaveFailedChoice;
    modules.designChanged = true;
    ops.answerYes = true;
    modules.partsFileSaves = false;
    modules.dialPartsSaves = false;
    // Traced through: the parts file fails and is retried, fails again and is given up, then the
    // dial parts fail and are given up. That makes two saves and two questions for the first file
    // and one of each for the second.
    ops.saveFailedAnswers = {C::Retry, C::ExitWithoutSaving, C::ExitWithoutSaving};
    EXPECT_TRUE(lifecycle.FormClose());
    EXPECT_EQ(std::count(log.begin(), log.end(), "SavePartsFile:MyParts.def"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AskSaveFailed:MyParts.def"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SaveDialParts:DialParts.DEF"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AskSaveFailed:DialParts.DEF"), 1);
    // Going on without saving must not open the link again, as a cancel does.
    EXPECT_EQ(std::count(log.begin(), log.end(), "TrcvConnectAction"), 0);
    EXPECT_TRUE(QFile::exists(ini)) << "the settings are still written";
    EXPECT_EQ(log.back(), "SetWheelScrollLines:7");
}

TEST_F(CloseTest, WhenTheProgramMustEndAFailedSaveDoesNotStopTheExit)
{
    // No answers are prepared, so a question would be answered with Cancel, and even that may not
    // keep the program open.
    ops.endRequested = true;
    modules.designChanged = true;
    ops.answerYes = true;
    modules.peerPresent = true;
    modules.partsFileSaves = false;
    modules.dialPartsSaves = false;
    EXPECT_TRUE(lifecycle.FormClose());
    EXPECT_TRUE(QFile::exists(ini)) << "the settings are still written";
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "SendToPeer:e0000000000");
    EXPECT_EQ(log.back(), "SetWheelScrollLines:7");
}

// The settings are the last file of the exit: when they cannot be written
// the user is told which file, and the program still ends.
TEST_F(CloseTest, SettingsThatCannotBeWrittenAreShownAndTheExitGoesOn)
{
    // Written after SetUp has run FormCreate, so the old name is on disk but was never read into
    // the state.
    WriteIni("[Machine]\r\nname=old\r\n[Window]\r\nMain_Top=5\r\n");
    modules.monitorOn = true;
    ForEachSaveFault(
        dir.path(),
        [&] {
            TSaveOutcome o;
            o.Saved = lifecycle.FormClose();
            for (const std::string& step : log)
                o.Messages << QString::fromStdString(step);
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_TRUE(o.Saved) << "the exit went on";
            const QStringList warnings = o.Messages.filter(QRegularExpression("^Warning:"));
            ASSERT_EQ(warnings.size(), 1) << o.Messages.join('|').toStdString();
            EXPECT_TRUE(SomeMessageNames(warnings, ini)) << warnings.first().toStdString();
            EXPECT_EQ(o.Messages.last(), "SetWheelScrollLines:7");
        });

    lifecycle.FormClose();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("Warning:", 0) == 0; }),
              0)
        << "no warning when the settings are written";
}

TEST_F(CloseTest, ChangedDesignAnsweredNoStillSavesDialPartsAndSettings)
{
    modules.designChanged = true;
    ops.answerYes = false;
    lifecycle.FormClose();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ask:デザインが変更されています。変更を保存しますか？"), 1);
    // The answer No concerns the design alone; the dial parts and the settings are saved without
    // asking.
    EXPECT_EQ(std::count(log.begin(), log.end(), "SavePartsFile:MyParts.def"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SaveDialParts:DialParts.DEF"), 1);
    EXPECT_TRUE(QFile::exists(ini));
}

TEST_F(CloseTest, SaysGoodbyeToAPeerFoundAfterStart)
{
    modules.peerPresent = true;   // a dial's frequency change found it; no greeting was sent
    lifecycle.FormClose();
    ASSERT_GE(log.size(), 2u);
    // The goodbye depends on the peer being there now, not on a greeting having been sent at the
    // start. Giving back the wheel lines stays the last step.
    EXPECT_EQ(log[log.size() - 2], "SendToPeer:e0000000000");
    EXPECT_EQ(log.back(), "SetWheelScrollLines:7");
}

TEST_F(CloseTest, StoresTheWindowPlace)
{
    ops.place = {12, 34, 900, 410};
    lifecycle.FormClose();
    const QString w = QStringLiteral("Window");
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Top"), -1), 12);
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Left"), -1), 34);
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Width"), -1), 900);
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Height"), -1), 410);
}

// ---- window commands ----

TEST_F(LifecycleTest, DefaultSizeAnsweredNoChangesNothing)
{
    lifecycle.FormCreate();
    log.clear();
    ops.answerYes = false;
    lifecycle.DefaultSizeActionExecute();
    // The question is logged with an empty text, and no Resize follows it.
    EXPECT_THAT(log, ElementsAre("Ask:"));
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(state.MainWidth, 800);
    EXPECT_EQ(state.MainHeight, 274);
}

TEST_F(LifecycleTest, DefaultSizeAnsweredYesResizesAndWritesBothKeysAtOnce)
{
    // Values other than the defaults, with Main_Top as a key that must be left alone and Main_Left
    // not there at all.
    WriteIni("[Window]\r\nMain_Width=1000\r\nMain_Height=500\r\nMain_Top=40\r\n");
    lifecycle.FormCreate();
    log.clear();
    ops.answerYes = true;
    lifecycle.DefaultSizeActionExecute();
    // The size asked for here is 800x330, which is higher than the 274 the window gets on a first
    // start.
    EXPECT_THAT(log, ElementsAre("Ask:", "Resize:800x330"));
    const QString w = QStringLiteral("Window");
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Width"), -1), 800);
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Height"), -1), 330);
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Top"), -1), 40) << "only the size is written";
    // Reading back the default of -1 shows that no Main_Left was added.
    EXPECT_EQ(ReadSettingInt(ini, w, QStringLiteral("Main_Left"), -1), -1);
}

TEST_F(LifecycleTest, WindowCommandsGoToTheWindow)
{
    state.TitleText = QStringLiteral("T");
    // With a connection and a reply the caption has no link piece, so only the title and the
    // version are left.
    modules.connected = true;
    modules.replyReceived = true;
    lifecycle.UpdateCaption();
    lifecycle.FormSizeEnableExecute(true);
    lifecycle.FormSizeEnableExecute(false);
    lifecycle.ExitActionExecute();
    EXPECT_THAT(log, ElementsAre("Caption:T 1.4", "Sizeable:1", "Sizeable:0", "CloseMainWindow"));
}

}   // namespace
