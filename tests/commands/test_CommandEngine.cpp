/*
 * Checks what a command engine sends and what it writes to the panel when run against fakes for
 * the port, the parts, the editors and the link host. Outgoing commands go from a title, through
 * the send table and the part values it refers to, to the texts collected in port.Sent; replies go
 * from their head, through the receive table, to the writes collected in parts.Calls. State and
 * flags are shared with the engine, so a test steers it by changing them between calls. The reply
 * and CI-V fixtures run the base SetUp first and then add or replace tables. The fakes accumulate,
 * so loops clear them before each case.
 */
#include "CommandEngine.h"
#include "ResourceStr.h"
#include "SendQueue.h"
#include "support/EngineFakes.h"

#include <gtest/gtest.h>

namespace {

// The engine is declared after the objects it is given, because members are constructed in order
// of declaration and destroyed in reverse: what it works on exists before it and outlives it.
class CommandEngineTest : public ::testing::Test {
protected:
    TMainState state;
    TLinkFlags flags;
    TFakeLinkHost host;
    TFakeEditorRoute editors;
    TFakeParts parts;
    TFakePort port;
    TCommandEngine engine{state, flags, host, parts, port, &editors};
    QStringList logged;
    int disconnects = 0;

    void SetUp() override
    {
        // The engine already exists when this table is filled, so it has to read the state when a
        // command runs, not keep a copy from construction. An entry is a title, "=", and pieces
        // divided by commas; 11[100] is the value of part 100 filled up to 11 digits. The title "
        // B" with its blank is a different one from "B".
        state.SendTable = QStringList{
            "FREQ=FA,11[100],;",
            "IFQ=IF,,;",
            "MODE=MD,1[201],;",
            "A=AA,;",
            "B=BB,;",
            " B=SPACE,;",
            "B C=BC,;",
            "LOCK ON=LK,1,;",
            "LOCK OFF=LK,0,;",
            "AI=AI,0",
            "AIREF=AI,0[300]",
            "SETDIAL=[100]=FB,11[100],;",
            "SETDSP=[300]=UP,3[300],;",
            "SETNONE=[150]=ZZ,;",
            "REF0=XX,[0],;",
            "REFABC=XX,[abc],;",
            "ZERO=XX,0[100],;",
            "BLANKS=A B,11[100],;",
            "NOTERM=FA,11[100]",
            "NOPART=XX,3[150],;",
            "NEG=XX,3[320],;",
            "HUGE=XX,999999999[100],;",
            "EMPTY=",
        };
        // 14074000 has 8 digits, so a width of 11 gives 00014074000. A button gives its caption
        // and a display its text. The sign of the meter's -5 is not counted in the width, so
        // 3[320] gives -005.
        parts.Dials[100] = 14074000;
        parts.Buttons[201] = {};
        parts.Buttons[201].Caption = "3";
        parts.Displays[300] = {};
        parts.Displays[300].Text = "42";
        parts.Meters[320] = -5;
        host.OnLog = [this](const QString& t) { logged << t; };
        // Counts failed sends reported to the host, which tells a command that was refused before
        // any send (stays 0) from one the port could not deliver.
        host.OnSendFailed = [this] { ++disconnects; };
    }
};

TEST_F(CommandEngineTest, CommandTextsSendTheExactTexts)
{
    // The result counts the titles worked through, not the sends: "A,UNKNOWN,B" gives 3 with two
    // sends, while a blank text gives -1. A width of 0 means no filling. [0] and [abc] leave one
    // blank in the text, but 3[150], a proper number without a part behind it, leaves nothing.
    const struct {
        const char* text;
        bool push201;
        QStringList sent;
        int result;
    } cases[] = {
        {"FREQ", false, {"FA00014074000;"}, 1},
        {"freq", false, {"FA00014074000;"}, 1},   // titles ignore letter case
        {"IFQ", false, {"IF;"}, 1},   // no "[": commas removed, nothing added
        {"MODE", false, {"MD3;"}, 1},   // a button's caption as its value
        {"A,B", false, {"AA;", "BB;"}, 2},   // two separate sends, in order
        {"A, B", false, {"AA;", "SPACE;"}, 2},   // the blank belongs to the next title
        {"A,\"B C\"", false, {"AA;", "BC;"}, 2},
        {"A,UNKNOWN,B", false, {"AA;", "BB;"}, 3},   // an unknown title sends nothing
        {"IF[201]A ELSE B", true, {"AA;"}, 1},
        {"IF[201]A ELSE B", false, {"BB;"}, 1},
        {"if[201]A else B", true, {"AA;"}, 1},
        {"IF[201]LOCK ON ELSE LOCK OFF,A", false, {"LK0;", "AA;"}, 2},
        {"IF[150]A ELSE B", true, {}, 1},   // not a button: nothing
        {"IF[201]A", true, {}, 1},   // no ELSE and pushed: empty title
        {"IF[201]A", false, {}, 1},   // off-title "201]A" is no entry
        {"AI", false, {"AI0"}, 1},   // no reference, no terminator added
        {"AIREF", false, {"AI42;"}, 1},   // a reference: the terminator is added
        {"SETNONE", false, {"ZZ;"}, 1},
        {"REF0", false, {"XX ;"}, 1},
        {"REFABC", false, {"XX ;"}, 1},
        {"ZERO", false, {"XX14074000;"}, 1},
        {"BLANKS", false, {"AB00014074000;"}, 1},   // blanks separate pieces and vanish
        {"NOTERM", false, {"FA00014074000;"}, 1},
        {"NOPART", false, {"XX;"}, 1},   // a number that names no part: empty
        {"NEG", false, {"XX-005;"}, 1},
        {"EMPTY", false, {}, 1},
        {"", false, {}, -1},
        {" \t ", false, {}, -1},
    };
    for (const auto& c : cases) {
        port.Sent.clear();
        // IF[201] picks its branch from this state while the text is being run, so it has to be
        // set before the call.
        parts.Buttons[201].Push = c.push201;
        EXPECT_EQ(engine.ExecuteCommandText(QString::fromUtf8(c.text)), c.result) << c.text;
        EXPECT_EQ(port.Sent, c.sent) << c.text;
    }
    EXPECT_EQ(disconnects, 0);
    EXPECT_TRUE(logged.isEmpty());   // the monitor is off
}

// What a newer command may make stale: one that carries a part's value, by
// its title; a plain command never.
TEST_F(CommandEngineTest, CommandsCarryTheKeyThatMakesThemStale)
{
    // An empty key marks a send that no later one may replace. Button 201 is not pushed here, so
    // the IF case takes its ELSE branch and the key is MODE, not the text of the IF.
    const struct {
        const char* text;
        QStringList keys;
    } cases[] = {
        {"FREQ", {"FREQ"}},
        {"freq", {"FREQ"}},   // titles ignore letter case, so do keys
        {"A,B", {"", ""}},   // a step or a key press counts each time
        {"IF[201]A ELSE MODE", {"MODE"}},   // the title the IF chose
        {"SETDIAL", {"SETDIAL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        port.Sent.clear();
        port.Keys.clear();
        engine.ExecuteCommandText(c.text);
        EXPECT_EQ(port.Keys, c.keys);
        // There is one key for each send, in the same order, so the two lists can be compared by
        // position.
        EXPECT_EQ(port.Sent.size(), c.keys.size());
    }
}

// The lists run on a line that takes nothing: every listed item waits once
// per place in the list, a title listed twice included, and the next run only
// brings each place up to date.
TEST_F(CommandEngineTest, AListItemIsMadeStaleOnlyByItsOwnPlaceInTheNextRun)
{
    TSendQueue queue;
    // Puts a real queue behind the port. Nothing takes from it, so it acts as a line that has
    // stopped, and because every push reports success the engine never sees a send error.
    // SendString passes an empty key, which leaves its text without one to be replaced by.
    struct TQueuePort : TCommandPort {
        TSendQueue& Queue;
        explicit TQueuePort(TSendQueue& q) : Queue(q) {}
        bool PortOpen() override { return true; }
        bool SendString(const QString& text) override { return SendCommand(text, {}); }
        bool SendCommand(const QString& text, const QString& key) override
        {
            Queue.Push(text, key);
            return true;
        }
    } queuePort(queue);
    state.SendTable << "FA=FA,;"
                    << "SM=SM0,;"
                    << "IF=IF,;"
                    << "FB=FB,;"
                    << "DIAL=FA,11[100],;";
    TCommandEngine lists{state, flags, host, parts, queuePort, &editors};
    // Reads the queue by emptying a copy, so that looking at the waiting texts does not change
    // what the next run finds.
    auto texts = [&] {
        QStringList out;
        for (TSendQueue copy = queue; !copy.Empty(); copy.PopFront())
            out << copy.Front().Text;
        return out;
    };

    // IF is listed twice on purpose. If the key were the title alone, the second IF would replace
    // the first and only four texts would wait; with a key for each place all five stay, in list
    // order.
    const QStringList cycle{"FA;", "SM0;", "IF;", "FB;", "IF;"};
    lists.ExecuteListText("FA,SM,IF,FB,IF", TCommandList::Periodic);
    EXPECT_EQ(texts(), cycle);
    lists.ExecuteListText("FA,SM,IF,FB,IF", TCommandList::Periodic);
    EXPECT_EQ(texts(), cycle) << "a stopped line holds one poll per listed item";
    // The second run replaced five waiting texts in place, one for each listed item, and added
    // none.
    EXPECT_EQ(queue.Replaced(), 5);

    // The start-up list is a list of its own: its items wait beside the polls.
    lists.ExecuteListText("IF,IF", TCommandList::Startup);
    // The same title under the other list kind gets keys of its own: two more texts wait behind
    // the five polls instead of replacing the IF entries among them.
    EXPECT_EQ(texts(), (cycle + QStringList{"IF;", "IF;"}));

    // A value outside the lists still makes its waiting one stale; a list
    // item with a value is a list item.
    queue.Clear();
    // The second DIAL replaces the waiting 14074000 text, as both carry the title as key. The
    // start-up run then adds two more under its own keys, which makes three texts, all with
    // 7000000. Without the replacement there would be four, the first still with the old value.
    lists.ExecuteCommandText("DIAL");
    parts.Dials[100] = 7000000;
    lists.ExecuteCommandText("DIAL");
    lists.ExecuteListText("DIAL,DIAL", TCommandList::Startup);
    EXPECT_EQ(texts(), (QStringList{"FA00007000000;", "FA00007000000;", "FA00007000000;"}));

    // A plain command after a list's run is plain again.
    port.Keys.clear();
    // A refers to no part, so its key can come only from its place in the list. The empty key of
    // the next command shows that the engine's note of being in a list ends with the run.
    engine.ExecuteListText("A", TCommandList::Periodic);
    engine.ExecuteCommandText("A");
    ASSERT_EQ(port.Keys.size(), 2);
    EXPECT_FALSE(port.Keys[0].isEmpty());
    EXPECT_TRUE(port.Keys[1].isEmpty());
}

// The entry asks for 999999999 digits. The engine cuts the width to MaxReferenceDigits, so a
// mistyped table cannot make it build a giant text; the expected value uses the same constant and
// follows it if it changes.
TEST_F(CommandEngineTest, AHugeDigitCountIsBounded)
{
    ASSERT_EQ(engine.ExecuteCommandText("HUGE"), 1);
    // Has to stop the test when it fails, because the next line indexes the first send.
    ASSERT_EQ(port.Sent.size(), 1);
    EXPECT_EQ(port.Sent[0], "XX" + QString("14074000").rightJustified(CommandText::MaxReferenceDigits, '0') + ";");
}

// An entry whose value starts with "[n]=" does two things: it stores the rest as the command of
// part n, and it sends that rest at once. What is stored keeps the reference 11[100], while the
// sent text has the value filled in. A display gets the text for both its up and its down command.
TEST_F(CommandEngineTest, AssignmentsRewriteTheTargetsCommandText)
{
    parts.Buttons[201].OnCmd = "old";
    EXPECT_EQ(engine.ExecuteCommandText("SETDIAL"), 1);
    EXPECT_EQ(parts.DialCommands.value(100), "FB,11[100],;");
    EXPECT_EQ(port.Sent, QStringList{"FB00014074000;"});

    EXPECT_EQ(engine.ExecuteCommandText("SETDSP"), 1);
    EXPECT_EQ(parts.Displays[300].UpCommand, "UP,3[300],;");
    EXPECT_EQ(parts.Displays[300].DownCommand, "UP,3[300],;");
    EXPECT_EQ(port.Sent.last(), "UP042;");

    // No part has the number 150, so nothing is stored anywhere, and the button's earlier command
    // stays as it was.
    EXPECT_EQ(engine.ExecuteCommandText("SETNONE"), 1);
    EXPECT_EQ(parts.Buttons[201].OnCmd, "old");
    EXPECT_FALSE(parts.DialCommands.contains(150));
}

// A closed port and a reply being applied both refuse the whole text with -1 before any send. The
// second guard keeps a part that was changed by a reply from sending that change back to the
// radio. Neither counts as a link failure, so no disconnect is reported.
TEST_F(CommandEngineTest, NothingIsAttemptedWhenTheLinkCannotTakeIt)
{
    port.Open = false;
    EXPECT_EQ(engine.ExecuteCommandText("A"), -1);
    port.Open = true;
    flags.ApplyingReply = true;
    EXPECT_EQ(engine.ExecuteCommandText("A"), -1);
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_EQ(disconnects, 0);
}

TEST_F(CommandEngineTest, ASendErrorDropsTheRestAndDisconnects)
{
    // The first send gets through, the second fails, and FREQ is dropped with it. The result is
    // still 3, as it counts the titles in the text and not the successes.
    port.FailAt = 1;
    EXPECT_EQ(engine.ExecuteCommandText("A,B,FREQ"), 3);
    EXPECT_EQ(port.Sent, QStringList{"AA;"});
    EXPECT_EQ(disconnects, 1);

    port.Sent.clear();
    port.FailAt = -1;
    // An exception from the port is handled like a failed send: it does not leave the engine,
    // nothing more goes out and the host is told once. The counter runs on from the first half,
    // hence 2.
    port.ThrowAt = 0;
    EXPECT_EQ(engine.ExecuteCommandText("A,B"), 2);
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_EQ(disconnects, 2);
}

TEST_F(CommandEngineTest, TheMonitorShowsEverySend)
{
    // Each send logs a heading line and then the text as it went out, with values filled in.
    // UNKNOWN sends nothing and so leaves no trace in the log.
    flags.MonitorOn = true;
    engine.ExecuteCommandText("A,UNKNOWN,FREQ");
    EXPECT_EQ(logged,
              (QStringList{ResourceStr::LogCommandSent(), "AA;", ResourceStr::LogCommandSent(), "FA00014074000;"}));
}

TEST_F(CommandEngineTest, TerminatorSettingDecidesWhatIsAppended)
{
    // The setting is added only where the text does not already end with it: with ";" FREQ keeps
    // its single ";", but with CR its own ";" is an ordinary character and "\r" follows it. AI42
    // comes from display 300 and has no terminator of its own, so it shows the setting alone.
    const struct {
        const char* setting;
        const char* title;
        QString sent;
    } cases[] = {
        {";", "AIREF", "AI42;"},
        {"CR", "AIREF", "AI42\r"},
        {"CR+LF", "AIREF", "AI42\r\n"},
        {"ETX", "AIREF", QStringLiteral("AI42") + QChar(3)},
        {"CR", "FREQ", "FA00014074000;\r"},
        {"", "AIREF", "AI42"},
    };
    for (const auto& c : cases) {
        port.Sent.clear();
        // The setting stays in the engine until it is set again, so each case sets its own.
        engine.SetSendTerminator(QString::fromUtf8(c.setting));
        engine.ExecuteCommandText(QString::fromUtf8(c.title));
        EXPECT_EQ(port.Sent, QStringList{c.sent}) << c.setting << " " << c.title;
    }
}

// Takes a command text directly, not a title, and returns what would be sent without sending it.
// The terminator is added if it is not there, even to an empty text. Quotes protect a comma from
// being taken as a separator, and button 201's caption 3 becomes 003.
TEST_F(CommandEngineTest, SubstitutePartValuesForTheEditorsTestSend)
{
    EXPECT_EQ(engine.SubstitutePartValues("FA,11[100],;"), "FA00014074000;");
    EXPECT_EQ(engine.SubstitutePartValues("FA,11[100]"), "FA00014074000;");
    EXPECT_EQ(engine.SubstitutePartValues("\"A,B\",3[201]"), "A,B003;");   // commas go later, in the send
    EXPECT_EQ(engine.SubstitutePartValues(""), ";");
}

TEST_F(CommandEngineTest, ClicksSendTheButtonsCommand)
{
    parts.Buttons[210] = {};
    parts.Buttons[210].OnCmd = "A";
    parts.Buttons[210].OffCmd = "B";
    // Push matters only for an alternate button: pushed runs OnCmd, released runs OffCmd. Without
    // Alternative the button runs OnCmd either way, and without Activate it runs nothing.
    const struct {
        bool activate;
        bool alternative;
        bool push;
        QStringList sent;
    } cases[] = {
        {true, false, false, {"AA;"}}, {true, false, true, {"AA;"}},
        {true, true, true, {"AA;"}},   // an alternate button just pushed
        {true, true, false, {"BB;"}},   // ...and just released
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        port.Sent.clear();
        parts.Buttons[210].Activate = c.activate;
        parts.Buttons[210].Alternative = c.alternative;
        parts.Buttons[210].Push = c.push;
        engine.ComponentClick(210);
        EXPECT_EQ(port.Sent, c.sent) << c.activate << c.alternative << c.push;
    }
    // The last case above sent nothing, so the port is still empty here and needs no clearing
    // before the check below.
    engine.ComponentClick(0);
    engine.ComponentClick(299);   // no such button in the fake
    EXPECT_TRUE(port.Sent.isEmpty());
}

// The dial's own command is a title that goes through the send table. The value sent is that of
// dial 100, which the FREQ entry names, and not that of dial 101, which was stepped.
TEST_F(CommandEngineTest, ADialStepRunsTheDialsCommand)
{
    parts.DialCommands[101] = "FREQ";
    engine.DialCommand(101);
    engine.DialCommand(100);   // no command
    engine.DialCommand(201);   // not a dial
    EXPECT_EQ(port.Sent, QStringList{"FA00014074000;"});
}

TEST_F(CommandEngineTest, InEditModeAClickOnlyFeedsAShowingEditor)
{
    parts.Buttons[210] = {};
    parts.Buttons[210].OnCmd = "A";
    editors.EditMode = true;
    QList<int> shown;
    editors.OnShow = [&](int n) { shown << n; };
    // With no editor showing, the click is swallowed: it neither sends the command nor opens
    // anything. Once one is showing, the same click hands it the number 210, still without
    // sending.
    engine.ComponentClick(210);
    EXPECT_TRUE(shown.isEmpty());
    bool showing = true;
    editors.OnShowing = [&] { return showing; };
    engine.ComponentClick(210);
    EXPECT_EQ(shown, QList<int>{210});
    EXPECT_TRUE(port.Sent.isEmpty());
}

TEST_F(CommandEngineTest, DisplayChangesSendOnlyAfterAnArrowStep)
{
    parts.Displays[300].UpCommand = "A";
    parts.Displays[300].DownCommand = "B";
    // 1 runs the up command and 2 the down command; other values send nothing. The direction is
    // put back to 0 after each change, so a later change that no arrow caused sends nothing.
    const struct {
        int direction;
        QStringList sent;
    } cases[] = {{1, {"AA;"}}, {2, {"BB;"}}, {0, {}}, {3, {}}};
    for (const auto& c : cases) {
        port.Sent.clear();
        parts.Displays[300].SpinDirection = c.direction;
        engine.EditorOnChange(300);
        EXPECT_EQ(port.Sent, c.sent) << c.direction;
        EXPECT_EQ(parts.Displays[300].SpinDirection, 0);
    }
    // An arrow step without a command must still use up the direction, or it would wait and fire
    // on an unrelated change later.
    parts.Displays[300].UpCommand.clear();
    parts.Displays[300].SpinDirection = 1;
    engine.EditorOnChange(300);
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_EQ(parts.Displays[300].SpinDirection, 0);

    // In edit mode the handler leaves before it touches anything, so the direction stays 2 instead
    // of being reset.
    editors.EditMode = true;
    parts.Displays[300].DownCommand = "B";
    parts.Displays[300].SpinDirection = 2;
    engine.EditorOnChange(300);
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_EQ(parts.Displays[300].SpinDirection, 2);
}

// A set from outside the panel in edit mode: the up command with the value
// asked in place of the display's, which stays for every other command.
TEST_F(CommandEngineTest, ADisplaysCommandCarriesTheValueGivenInEditMode)
{
    // Both titles refer to display 300, and the given 7 has to reach each of them as 007. Unlike a
    // click, this path sends even though edit mode is on.
    state.SendTable << QStringLiteral("AF=AG,3[300],;") << QStringLiteral("AFNOW=AN,3[300],;");
    editors.EditMode = true;
    parts.Displays[300].UpCommand = "AF,AFNOW";
    engine.DisplayCommand(300, 7);
    engine.DisplayCommand(301, 7);   // no such display
    EXPECT_EQ(port.Sent, (QStringList{"AG007;", "AN007;"}));
    EXPECT_EQ(parts.Displays[300].Text, "42");
    // The given value lasts for that one call: the same entry run by its title reads the display
    // again and sends 042.
    EXPECT_EQ(engine.ExecuteCommandText("AF"), 1);
    EXPECT_EQ(port.Sent.back(), "AG042;");
    port.Sent.clear();
    parts.Displays[300].UpCommand.clear();
    engine.DisplayCommand(300, 7);
    EXPECT_TRUE(port.Sent.isEmpty());
}

// A display whose up command names no title the send table fills sends
// nothing; a set through it is one the radio would never see.
TEST_F(CommandEngineTest, ADisplayHasACommandOnlyWhereTheSendTableGivesOne)
{
    // One title with a usable entry is enough, as "NOSUCH,A" shows. EMPTY is in the table but has
    // no text to send, so it counts as no command. The answer for an IF follows the button's
    // present state, so the same text can give either result.
    const struct {
        const char* up;
        bool push201;
        bool has;
    } cases[] = {
        {"", false, false},
        {"  ", false, false},
        {"NOSUCH", false, false},
        {"EMPTY", false, false},
        {"NOSUCH,A", false, true},
        {"a", false, true},   // titles match whatever their case
        {"IF[201]A ELSE NOSUCH", true, true},
        {"IF[201]A ELSE NOSUCH", false, false},
        {"IF[150]A ELSE B", false, false},   // no button chooses
    };
    for (const auto& c : cases) {
        parts.Displays[300].UpCommand = c.up;
        parts.Buttons[201].Push = c.push201;
        EXPECT_EQ(engine.DisplayHasCommand(300), c.has) << c.up << " " << c.push201;
        // What it says is what an arrow step would do.
        port.Sent.clear();
        // The handler resets the direction at each step, so it has to be set again for every case.
        parts.Displays[300].SpinDirection = 1;
        engine.EditorOnChange(300);
        EXPECT_EQ(!port.Sent.isEmpty(), c.has) << c.up << " " << c.push201;
    }
    EXPECT_FALSE(engine.DisplayHasCommand(301));   // no such display
}

// ---- Replies -------------------------------------------------------------

class ReplyDispatchTest : public CommandEngineTest {
protected:
    void SetUp() override
    {
        // Has to come first: it creates dial 100, display 300 and meter 320, which the rules below
        // write to.
        CommandEngineTest::SetUp();
        for (int n : {200, 240, 241, 242, 243, 250})
            parts.Buttons[n] = {};
        parts.Displays[301] = {};
        // Each rule takes a number of characters off the reply, from left to right, and the part
        // in brackets receives them. With XY=2,3[300d], "XY12345" loses "12" to the first rule and
        // display 300 gets "345". Several parts divided by ";" make the field a selector that
        // picks one by its position, counted from 0.
        state.ReceiveTable = QStringList{
            "FA=11[100d]",
            "XY=2,3[300d]",
            "SW=1[250]",
            "S3=3[250]",
            "MD=1[240;241;242]",
            "SL=1[300d;301d],4",
            "ZR=0[200],2[300d]",
            "NB=1[150]",
            "NM=1[150;240]",
            "WD=99999[300d]",
            "EM=1[],2[300d]",
            "MT=3[320d]",
            "MC=1,1[000;000;000;000;000;000;000;000;000;000;000;000;243]",
        };
    }
};

TEST_F(ReplyDispatchTest, RepliesWriteExactlyTheirFields)
{
    // In "SL10123" the 1 picks the second target, 301, and the next rule's width of 4 cuts "0123"
    // for it. In "MC0C" the first rule skips 0, then C counts as 12 and reaches the target at
    // position 12. A width longer than the reply takes what is left, and an empty field is still
    // written.
    const struct {
        const char* reply;
        QStringList calls;
    } cases[] = {
        {"FA00014074000", {"value 100=00014074000"}},
        {"fa00007000000", {"value 100=00007000000"}},   // the head ignores letter case
        {"FA123", {"value 100=123"}},   // a short reply gives a short field
        {"FA", {"value 100="}},
        {"XY12345", {"value 300=345"}},
        {"SW1", {"push 250=1"}},
        {"SW0", {"push 250=0"}},
        {"SWx", {"push 250=0"}},
        {"S3256", {"push 250=0"}},   // taken modulo 256
        {"S3257", {"push 250=1"}},
        {"MD2", {"push 242=1"}},
        {"MD0", {"push 240=1"}},
        {"SL10123", {"value 301=0123"}},   // a selector makes the next rule a width
        {"SL00123", {"value 300=0123"}},
        {"ZR45", {"value 300=45"}},   // width 0: nothing, no advance
        {"WD12", {"value 300=12"}},
        {"EM12345", {"value 300=23"}},   // an empty list still advances
        {"MT077", {"value 320=077"}},
        {"MC0C", {"push 243=1"}},   // a letter mode code is the 13th target of a long list
        {"MC02", {}},   // a target of 000 lights nothing
    };
    for (const auto& c : cases) {
        parts.Calls.clear();
        // Cleared by hand because the engine sets this flag and does not take it back before the
        // next reply.
        flags.ReplyReceived = false;
        engine.DispatchReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(parts.Calls, c.calls) << c.reply;
        EXPECT_TRUE(flags.ReplyReceived) << c.reply;
        EXPECT_FALSE(flags.ReplySuppressed) << c.reply;
        EXPECT_FALSE(flags.ApplyingReply) << c.reply;
    }
    EXPECT_EQ(parts.Dials[100], 0);   // the empty field of "FA" came last
    EXPECT_EQ(parts.Meters[320], 77);
}

TEST_F(ReplyDispatchTest, GarbageRepliesLeaveThePartsUntouched)
{
    // Pushed beforehand, so that a bad selector which released its group would be noticed at the
    // end.
    parts.Buttons[240].Push = true;
    const auto dials = parts.Dials;
    const auto meters = parts.Meters;
    const QString display = parts.Displays[300].Text;
    // Selectors past the end of their list are ignored: MD has positions 0 to 2, so 3 and C miss,
    // and in MC0D the D is 13 where the last position is 12. Letters count only in upper case, so
    // MC0c selects nothing. Once a selector fails, the field behind it is dropped too, as SLx0123
    // shows.
    for (const char* reply : {"MD3", "MDx", "MD-", "MD", "MDC", "NB1", "NM0", "ZZ12345", "", "F", "SL9", "SLx0123",
                              "\x01\x02", "md9", "MC0D", "MC0c"}) {
        parts.Calls.clear();
        engine.DispatchReply(QString::fromUtf8(reply));
        EXPECT_TRUE(parts.Calls.isEmpty()) << reply;
    }
    EXPECT_EQ(parts.Dials, dials);
    EXPECT_EQ(parts.Meters, meters);
    EXPECT_EQ(parts.Displays[300].Text, display);
    EXPECT_TRUE(parts.Buttons[240].Push);
    EXPECT_TRUE(port.Sent.isEmpty());
}

TEST_F(ReplyDispatchTest, ReplyReceivedNeedsATwoCharacterHead)
{
    // The head is cut to CommandLength and trimmed, and what remains must be two characters long.
    // "FA 123" with length 3 leaves "FA" and counts as received; "FAB123" leaves three and does
    // not. No table entry is needed for it.
    const struct {
        int commandLength;
        const char* reply;
        bool received;
    } cases[] = {
        {2, "ZZ1", true},   // even without an entry
        {2, "Z", false},
        {2, " Z1", false},   // trimmed head is one character
        {1, "F00014074000", false},
        {3, "FA 123", true},   // the constant 2, whatever the head length
        {3, "FAB123", false},
        {0, "FA", false},
    };
    for (const auto& c : cases) {
        state.CommandLength = c.commandLength;
        flags.ReplyReceived = false;
        engine.DispatchReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(flags.ReplyReceived, c.received) << c.commandLength << " " << c.reply;
    }
}

TEST_F(ReplyDispatchTest, ASuppressedReplyHasNoEffectAtAll)
{
    // While this is set, a reply is dropped before the monitor, the receive table and the received
    // flag, so not even the log shows it.
    flags.ReplySuppressed = true;
    flags.MonitorOn = true;
    engine.DispatchReply("FA00014074000");
    EXPECT_TRUE(parts.Calls.isEmpty());
    EXPECT_FALSE(flags.ReplyReceived);
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_TRUE(flags.ReplySuppressed);   // not ours to clear
}

TEST_F(ReplyDispatchTest, PushesFromARepliesSendNothingBackAndNestedRepliesAreIgnored)
{
    parts.Buttons[242].OnCmd = "A";
    int clicks = 0;
    // Answers the write to a button as a live panel would, from inside the engine's own call. The
    // click would send A and the nested reply would set dial 100 to 1; the first is refused
    // because a reply is being applied, the second because replies are suppressed meanwhile.
    parts.OnClick = [&](int n) {
        ++clicks;
        EXPECT_TRUE(flags.ApplyingReply);
        engine.ComponentClick(n);
        engine.DispatchReply("FA00000000001");
    };
    engine.DispatchReply("MD2");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_EQ(parts.Dials[100], 14074000);
    EXPECT_EQ(parts.Calls, QStringList{"push 242=1"});
}

// The exception goes on to the caller, but both flags must be released on the way. If they stayed
// set, each later reply would be dropped and each later command refused with -1.
TEST_F(ReplyDispatchTest, FlagsAreClearedWhenAPartThrows)
{
    parts.OnClick = [](int) { throw std::runtime_error("click failed"); };
    EXPECT_THROW(engine.DispatchReply("SW1"), std::runtime_error);
    EXPECT_FALSE(flags.ReplySuppressed);
    EXPECT_FALSE(flags.ApplyingReply);
}

TEST_F(ReplyDispatchTest, TheMonitorShowsHowAReplyWasCut)
{
    // The log gives the head, the rest of the reply and the rule text, then for each field its
    // width, the characters cut and the write. For a selector the chosen part is named first, and
    // the write follows once the next rule has cut the value.
    flags.MonitorOn = true;
    engine.DispatchReply("FA00014074000");
    EXPECT_EQ(logged, (QStringList{"受信コマンド=FA", "受信パラメータ=00014074000", "11[100d]", "桁数=11",
                                   "データの切り出し=00014074000", "パーツ[100]d=00014074000"}));
    logged.clear();
    engine.DispatchReply("SL10123");
    EXPECT_EQ(logged, (QStringList{"受信コマンド=SL", "受信パラメータ=10123", "1[300d;301d],4", "桁数=1",
                                   "データの切り出し=1", "表示パーツ[301]d", "パーツ[301]d=0123"}));
    logged.clear();
    engine.DispatchReply("NB1");
    EXPECT_EQ(logged, (QStringList{"受信コマンド=NB", "受信パラメータ=1", "1[150]", "桁数=1", "データの切り出し=1",
                                   "パーツ[150]s=1"}));
    logged.clear();
    // The reply contains "%1" and "%2" itself. They must come out unchanged, which would fail if
    // the reply were put into a message before a later QString::arg call. The last line is empty
    // because ZZ has no rules.
    engine.DispatchReply("ZZ%1%2");
    EXPECT_EQ(logged, (QStringList{"受信コマンド=ZZ", "受信パラメータ=%1%2", ""}));
}

TEST_F(ReplyDispatchTest, LoadingTheReceiveTableRefreshesTheRules)
{
    // Makes the engine build its rules from the first table, so that the second dispatch shows
    // they are made anew. The new XY rule skips "1" and cuts "23" for display 301.
    engine.DispatchReply("XY12345");
    state.ReceiveTable = QStringList{"XY=1,2[301d]"};
    parts.Calls.clear();
    engine.DispatchReply("XY12345");
    EXPECT_EQ(parts.Calls, QStringList{"value 301=23"});
}

// ---- CI-V ----------------------------------------------------------------

QString Bytes(const char* hex) { return QString::fromLatin1(QByteArray::fromHex(hex)); }
// Latin-1 maps the characters 0 to 255 one to one onto bytes, so a QString can carry raw CI-V
// bytes and give them back unchanged. Hex text keeps a failed comparison readable.
std::string HexOf(const QString& text) { return text.toLatin1().toHex().toUpper().toStdString(); }

// Switches the base fixture to CI-V, where table entries describe bytes: $RIG becomes the rig
// address A4 and $PC the controller address E0. Both tables are replaced, so the text entries of
// the base fixture do not apply here.
class CivEngineTest : public CommandEngineTest {
protected:
    void SetUp() override
    {
        CommandEngineTest::SetUp();
        state.CivProtocol = true;
        state.CivRigAddress = 0xA4;
        state.CivControllerAddress = 0xE0;
        state.SendTable = QStringList{
            "FREQ READ=$FE$FE$RIG$PC$03,,$FD",
            "FREQ SET=$FE$FE$RIG$PC$05,bcd5le[100],$FD",
            "AF SET=$FE$FE$RIG$PC$14$01,bcd2be[300],$FD",
            "MODE=$FE$FE$RIG$PC$06,bin1[201],$FD",
            "COMMA=$2C,$2C,$FD",
            "BROKEN=$FE$FE$RIG$PC$0G,,$FD",
            "ASCII=FA,11[100],;",
        };
        for (int n : {240, 241, 242, 250})
            parts.Buttons[n] = {};
        parts.Displays[301] = {};
        parts.Displays[300].Text = "120";
        // Heads can have one byte or two, and $14 appears both alone and with $01. The longer
        // match has to win, with the command alone as the fallback.
        state.ReceiveTable = QStringList{
            "$03=bcd5le[100d]",   "$00=bcd5le[100d]",          "$15$02=bcd2be[320d]", "$14$01=bcd2be[300d]",
            "$14=1,bcd2be[301d]", "$04=bcd1be[240;241;242],1", "$1C$00=bin1[250]",    "$1A=bin1[301d;300d],bin2be",
        };
    }
};

TEST_F(CivEngineTest, CommandsGoOutAsBytes)
{
    // bcd5le packs two digits to a byte, lowest pair first: 14074000 is 00 14 07 40 00 from the
    // top and goes out as 00 40 07 14 00. bcd2be keeps the highest pair first, so 120 becomes 01
    // 20.
    const struct {
        const char* title;
        const char* bytes;   // hex of each send, "" for none
    } cases[] = {
        {"FREQ READ", "FEFEA4E003FD"},
        {"FREQ SET", "FEFEA4E0050040071400FD"},
        {"AF SET", "FEFEA4E014010120FD"},
        {"MODE", "FEFEA4E00603FD"},   // button 201's caption 3 as a plain byte
        {"COMMA", "2C2CFD"},   // a comma byte is a byte, not a separator
        {"BROKEN", ""},   // does not read: nothing
        {"ASCII", ""},   // a text entry in a CI-V table does not read either
    };
    for (const auto& c : cases) {
        port.Sent.clear();
        EXPECT_EQ(engine.ExecuteCommandText(QString::fromLatin1(c.title)), 1) << c.title;
        std::string sent;
        for (const QString& s : port.Sent)
            sent += HexOf(s);
        EXPECT_EQ(sent, c.bytes) << c.title;
    }
    EXPECT_EQ(disconnects, 0);
}

TEST_F(CivEngineTest, AValueThatDoesNotFitSendsNothingAndSaysWhy)
{
    flags.MonitorOn = true;
    // Two BCD bytes hold four digits, so 10000 does not fit. That entry is left out and the next
    // title still goes, unlike a failed send, which drops the rest. The first log line names
    // display 300, whose value was too large.
    parts.Displays[300].Text = "10000";
    EXPECT_EQ(engine.ExecuteCommandText("AF SET,FREQ READ"), 2);
    ASSERT_EQ(port.Sent.size(), 1);
    EXPECT_EQ(HexOf(port.Sent[0]), "FEFEA4E003FD");
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_TRUE(logged[0].contains(QStringLiteral("300"))) << logged[0].toStdString();
    EXPECT_EQ(logged.last(), QStringLiteral("FE FE A4 E0 03 FD (frequency)"));
}

TEST_F(CivEngineTest, TheEditorsTestSendGetsTheBytesWithoutATerminator)
{
    // The closing FD is part of the entry, so no terminator may be added to a byte command. A text
    // that does not read gives an empty result instead of a partial one.
    EXPECT_EQ(HexOf(engine.SubstitutePartValues("$FE$FE$RIG$PC$05,bcd5le[100],$FD")), "FEFEA4E0050040071400FD");
    EXPECT_EQ(engine.SubstitutePartValues("$FE$XX"), QString());
}

TEST_F(CivEngineTest, RepliesAreNamedByCommandAndSubCommand)
{
    // After head 1A the byte 01 picks the second target, 300, and 00 42 read as plain bytes is 66.
    // For 040201 the 02 selects button 242 and the last rule skips the 01. Unlike a text reply,
    // one too short for its field writes nothing, and a reply counts as received even when it is
    // empty.
    const struct {
        const char* reply;
        QStringList calls;
    } cases[] = {
        {"030040071400", {"value 100=14074000"}},
        {"000000010700", {"value 100=7010000"}},   // transceive
        {"15020120", {"value 320=120"}},
        {"14010255", {"value 300=255"}},
        {"14020128", {"value 301=128"}},   // no $14$02 entry: the command alone, skip 1
        {"0403", {}},   // selector out of range
        {"040201", {"push 242=1"}},
        {"1C0001", {"push 250=1"}},
        {"1C0000", {"push 250=0"}},
        {"1A010042", {"value 300=66"}},   // a selector, then plain bytes as the value
        {"0300400A1400", {}},   // not BCD: nothing is written
        {"03004007", {}},   // too short for its field
        {"FB", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        parts.Calls.clear();
        flags.ReplyReceived = false;
        engine.DispatchReply(Bytes(c.reply));
        EXPECT_EQ(parts.Calls, c.calls) << c.reply;
        EXPECT_TRUE(flags.ReplyReceived) << c.reply;
        EXPECT_FALSE(flags.ReplySuppressed) << c.reply;
    }
}

TEST_F(CivEngineTest, TheMonitorShowsTheHeadAndTheBytes)
{
    flags.MonitorOn = true;
    engine.DispatchReply(Bytes("15020120"));
    // Widths count bytes here, so two bytes give a width of 2, and the value is logged as the
    // number 120, without the leading zero of 01 20.
    EXPECT_EQ(logged, (QStringList{"受信コマンド=$15$02", "受信パラメータ=01 20", "bcd2be[320d]", "桁数=2",
                                   "データの切り出し=120", "パーツ[320]d=120"}));
}

}   // namespace
