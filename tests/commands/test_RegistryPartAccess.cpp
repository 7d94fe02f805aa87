// The command engine on the real part registry: clicks of real buttons send,
// replies push real buttons and their clicks send nothing back.
#include "CommandEngine.h"
#include "Dial.h"
#include "DspEdit.h"
#include "PartEvents.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "RegistryPartAccess.h"
#include "ikButton.h"
#include "support/EngineFakes.h"
#include "support/FakeEditMode.h"
#include "support/FakeLinkControl.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class TOpenPort : public TCommandPort, public TLinkPort {
public:
    bool Open = true;
    QStringList Sent;
    bool PortOpen() override { return Open; }
    bool SendString(const QString& t) override
    {
        Sent << t;
        return true;
    }
    bool OpenPort() override { return Open = true; }
    void ClosePort() override { Open = false; }
};

// The engine is declared last so that it is destroyed first, ahead of the registry access, port
// and flags it was built with. The registry likewise comes before kinds and parts, whose
// initialisers take it.
class RegistryPartAccessTest : public ::testing::Test {
protected:
    TMainState state;
    TFakeLinkControl link;
    TFakeEditMode editMode;
    QWidget owner;
    TPartRegistry registry{&owner};
    TPartKindControls kinds{&owner, registry, state, link, editMode};
    TRegistryPartAccess parts{registry};
    TOpenPort port;
    TLinkFlags flags;
    TFakeLinkHost host;
    std::unique_ptr<TCommandEngine> engine;

    void SetUp() override
    {
        // The parts have to exist before their events can be connected, and the engine before it
        // can receive them.
        registry.CreateAllParts();
        engine = std::make_unique<TCommandEngine>(state, flags, host, parts, port);
        // The parts' events, as the main window wires them.
        ConnectPartEventsToEngine(registry, *engine, &owner);
        // The comma-separated pieces of an entry are joined on sending, with n[p] replaced by the
        // value of part p padded to n digits: MODE with 7 in part 241 gives MD7;. An entry that
        // starts with [p]= also stores the rest as that part's command.
        state.SendTable = QStringList{"A=AA,;",
                                      "B=BB,;",
                                      "MODE=MD,1[241],;",
                                      "SET=[250]=CC,3[250],;",
                                      "FREQ=FA,11[100],;",
                                      "LEVEL=RG,3[300],;",
                                      "SETDSP=[300]=UP,3[300],;"};
        // The number after = is how many digits are read from the reply. With several buttons
        // listed the digit picks one by position, counted from 0, so MD2 selects 242; with one
        // button listed, SW1 pushes that button.
        state.ReceiveTable = QStringList{"MD=1[240;241;242]", "SW=1[250]", "FA=11[100d]", "RG=3[300d]"};
    }
    TikButton* Button(int n) { return registry.Button(n); }
    TDial* Dial(int n) { return qobject_cast<TDial*>(registry.Dial(n)); }
    TDspEdit* Display(int n) { return qobject_cast<TDspEdit*>(registry.Display(n)); }
};

TEST_F(RegistryPartAccessTest, AButtonClickSendsItsEntry)
{
    Button(250)->SetOn_cmd("A");
    Button(250)->Click();
    EXPECT_EQ(port.Sent, QStringList{"AA;"});
}

TEST_F(RegistryPartAccessTest, AnAlternateButtonSendsOnThenOff)
{
    TikButton* b = Button(251);
    b->SetAlternative(true);
    b->SetOn_cmd("A");
    b->SetOff_cmd("B");
    b->SetPush(true);   // pushing clicks it
    b->SetPush(false);
    b->Click();   // a click with Push released: the off command
    EXPECT_EQ(port.Sent, (QStringList{"AA;", "BB;"}));
}

TEST_F(RegistryPartAccessTest, AModeReplyPushesOneButtonOfAGroupAndSendsNothing)
{
    for (int n : {240, 241, 242}) {
        Button(n)->SetGroupIndex(1);
        Button(n)->SetAlternative(true);
        Button(n)->SetOn_cmd("A");
    }
    Button(240)->SetPush(true);
    // Pushing 240 clicks it and sends its own command, which has to be dropped before the reply's
    // silence can be judged.
    port.Sent.clear();
    engine->DispatchReply("MD2");
    EXPECT_TRUE(Button(242)->Push());
    EXPECT_FALSE(Button(241)->Push());
    EXPECT_TRUE(port.Sent.isEmpty());
    EXPECT_FALSE(flags.ApplyingReply);
    EXPECT_FALSE(flags.ReplySuppressed);
}

TEST_F(RegistryPartAccessTest, ValuesAndAssignmentsGoThroughTheRegistry)
{
    registry.SetPartValue(241, "7");
    ASSERT_EQ(engine->ExecuteCommandText("MODE"), 1);
    EXPECT_EQ(port.Sent.last(), "MD7;");
    registry.SetPartValue(250, "12");
    engine->ExecuteCommandText("SET");
    // SET stores the text after [250]= in the button and then sends it as well, with 12 padded to
    // 012.
    EXPECT_EQ(Button(250)->On_cmd(), "CC,3[250],;");
    EXPECT_EQ(port.Sent.last(), "CC012;");
    engine->DispatchReply("SW1");
    EXPECT_TRUE(Button(250)->Push());
    EXPECT_EQ(port.Sent.size(), 2);   // the push's click sent nothing
}

TEST_F(RegistryPartAccessTest, DialsAndDisplaysSendAndTakeTheirValues)
{
    ASSERT_NE(Dial(100), nullptr);
    ASSERT_NE(Display(300), nullptr);
    engine->DispatchReply("FA00007050000");
    EXPECT_EQ(Dial(100)->Frequency(), 7050000);

    // A tuning step sends the dial's command with the new frequency.
    Dial(100)->SetOn_cmd("FREQ");
    port.Sent.clear();
    engine->DialCommand(100);
    EXPECT_EQ(port.Sent, QStringList{"FA00007050000;"});

    // A display sends only after an arrow step, with its new value.
    Display(300)->SetUpCommand("LEVEL");
    engine->DispatchReply("RG042");
    EXPECT_EQ(Display(300)->Value(), 42);
    EXPECT_EQ(port.Sent.size(), 1);   // the reply's change sent nothing
    Display(300)->UpClick();
    ASSERT_EQ(port.Sent.size(), 2);
    // Built from the value after the step, so the check does not depend on the step size; a step
    // of 1 from 42 would give RG043;.
    EXPECT_EQ(port.Sent.last(), QString("RG%1;").arg(Display(300)->Value(), 3, 10, QChar('0')));
    // The direction must be back at 0 once the command has gone, since a value that changes
    // without an arrow step is not to be sent.
    EXPECT_EQ(Display(300)->SpinDirection(), 0);

    engine->ExecuteCommandText("SETDSP");
    // Assigning to a display replaces both its up and its down command, LEVEL included, whereas
    // for a button the text lands in On_cmd.
    EXPECT_EQ(Display(300)->UpCommand(), "UP,3[300],;");
    EXPECT_EQ(Display(300)->DownCommand(), "UP,3[300],;");
}

}   // namespace
