/*
 * Drives a dial and a numeric display in a real window with simulated mouse, wheel and key events,
 * and checks both the widgets and the calls that reach the radio link. The link is a recorder that
 * writes its calls to a list in the fixture, and the command tests compare that list in order. A
 * click, a wheel notch and a typed frequency wrap the command in a tuning frame that suppresses
 * replies and pauses periodic traffic, while an arrow key sends the command with only its own
 * pause and resume. Tune sets the starting frequency and empties the list, so call it before the
 * action under test.
 */
#include "Dial.h"
#include "DialInput.h"
#include "DspEdit.h"
#include "FrequencyEntry.h"
#include "LinkControl.h"
#include "MainState.h"
#include "PartKindControls.h"
#include "ResourceStr.h"

#include "support/FakeEditMode.h"
#include "support/WidgetFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Reads the dial from digit 9 down to 1, with _ for an empty label and a point after digits 9, 6
// and 3 where the separator is shown. isHidden looks at the separator's own flag, so the result
// does not depend on the window being on screen.
QString Shown(const TDial& d)
{
    QString s;
    for (int i = 9; i >= 1; --i) {
        const QString c = d.DigitLabel(i)->Caption();
        s += c.isEmpty() ? QStringLiteral("_") : c;
        if (i == 9 && !d.SeparatorLabel(3)->isHidden())
            s += QLatin1Char('.');
        if (i == 6 && !d.SeparatorLabel(2)->isHidden())
            s += QLatin1Char('.');
        if (i == 3 && !d.SeparatorLabel(1)->isHidden())
            s += QLatin1Char('.');
    }
    return s;
}

// A link that records what tuning asks of it, in order, with the log lines.
class TRecordingLink : public TLinkControl {
public:
    // Keeps only a reference, so the list must outlive the link.
    explicit TRecordingLink(QStringList& events) : m_events(events) {}
    void PausePeriodic() override { m_events << QStringLiteral("pause"); }
    void ResumePeriodic() override { m_events << QStringLiteral("resume"); }
    void SendStartupCommands() override { m_events << QStringLiteral("startup"); }
    void DialCommand(int n) override
    {
        // Throws before anything is written, so a failing command leaves no cmd entry and the list
        // shows only the calls around it.
        if (Failing)
            throw std::runtime_error("port gone");
        // Notes whether replies were suppressed at the moment of the command, which shows that the
        // suppression was set before the command went out.
        m_events << QStringLiteral("cmd %1%2").arg(n).arg(Suppressed ? " suppressed" : "");
    }
    bool PortOpen() override { return true; }
    bool SendString(const QString&) override { return true; }
    void SetRepliesSuppressed(bool suppressed) override
    {
        Suppressed = suppressed;
        m_events << (suppressed ? QStringLiteral("suppress") : QStringLiteral("release"));
    }
    bool RepliesSuppressed() const override { return Suppressed; }
    bool MonitorOn() const override { return Monitor; }
    void AddLogLine(const QString& text) override { m_events << QStringLiteral("log ") + text; }

    bool Suppressed = false;
    // With this on, a step's log lines arrive in AddLogLine; with it off, a click leaves only
    // calls in the list.
    bool Monitor = false;
    bool Failing = false;

private:
    QStringList& m_events;
};

}   // namespace

// A main window with one dial (part 100) and one display (part 300), the
// input handlers installed and connected to a recording link.
class DialTest : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        window.resize(500, 200);
        dial = new TDial(&window);
        dial->SetPartNumber(100);
        // The design size of the layout, so the sub-controls sit at unscaled coordinates.
        dial->setGeometry(0, 0, 400, 90);
        dial->LayoutDial(0);
        // The dial gets the address and not the value, so a test can change
        // state.SelectedDigitColor afterwards and see it in the next selection.
        dial->SetSelectedDigitColorSource(&state.SelectedDigitColor);
        ConnectDialToLink(*dial, link);
        dial->SetOn_cmd(QStringLiteral("FA"));
        display = new TDspEdit(&window);
        display->SetTag(300);
        display->setGeometry(10, 120, 75, 26);
        other = new QWidget(&window);
        other->setGeometry(200, 120, 50, 50);
        other->setFocusPolicy(Qt::StrongFocus);

        // A notch down raises the frequency, as with mouse inversion 0. A test for the other sense
        // has to change both signs.
        state.WheelDownStep = +1;
        state.WheelUpStep = -1;
        // The scroll line count that is put back when the pointer leaves a digit; over a digit it
        // is 1.
        state.SavedWheelLines = 3;

        // The lookups return null for any number but 100 and 300. The window is the parent and
        // deletes the handler together with the widgets.
        input = new TDialInput(
            settings, [this](int n) { return n == 100 ? dial : nullptr; },
            [this](int n) { return n == 300 ? display : nullptr; }, &window);
        ConnectTuningInputToLink(*input, link);
        input->Install(&window);
        QObject::connect(dial, &TDial::FreqMouseEnter, input, &TDialInput::FreqMouseEnter);
        QObject::connect(dial, &TDial::FreqMouseLeave, input, &TDialInput::FreqMouseLeave);
        QObject::connect(display, &TDspEdit::OnMouseEnter, input, &TDialInput::SpinEditMouseEnter);
        QObject::connect(display, &TDspEdit::OnMouseLeave, input, &TDialInput::SpinEditMouseLeave);

        window.show();
        window.activateWindow();
        // Focus and key events need an active window. A failure here is fatal to the set-up, so
        // the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Empties the list after the change, so that nothing recorded on the way to the starting
    // frequency counts in the test.
    void Tune(long long hz)
    {
        dial->SetFrequency(hz);
        events.clear();
    }

    // Lets pending enter and leave events reach the input handler before the test goes on, since
    // the wheel acts only on what the pointer has entered.
    void Hover(QWidget* w)
    {
        QTest::mouseMove(w, w->rect().center());
        QCoreApplication::processEvents();
    }

    // One notch is 120 in the angle delta, negative for down. sendEvent delivers the event
    // directly, so its effect can be checked as soon as this returns.
    void Notch(QWidget* over, bool down)
    {
        const QPoint local = over->rect().center();
        QWheelEvent e(QPointF(local), QPointF(over->mapToGlobal(local)), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }

    // The order of these members matters. They are destroyed from the last to the first, so window
    // goes before link, events, settings and state, and its children can still use them while they
    // are being deleted.
    TMainState state;
    TFakeEditMode editMode;
    TStateTuningSettings settings{state, editMode};
    QStringList events;
    TRecordingLink link{events};
    QWidget window;
    // Owned by window as their Qt parent; do not delete them here.
    TDial* dial = nullptr;
    TDspEdit* display = nullptr;
    QWidget* other = nullptr;
    TDialInput* input = nullptr;
};

TEST_F(DialTest, CreationDefaultsAndSubControlOrder)
{
    TDial d;
    EXPECT_EQ(d.size(), QSize(380, 90));
    EXPECT_FALSE(d.Activate());
    EXPECT_FALSE(d.Alternative());
    EXPECT_EQ(d.ButtonStyle(), bsFlat);
    EXPECT_EQ(d.Color(), 0);
    EXPECT_FALSE(d.Gradation());
    EXPECT_EQ(d.Frequency(), 0);
    EXPECT_EQ(d.SelectedDigit(), 1);
    // The limits count in units of 10 Hz: 30 kHz and 1299.99999 MHz.
    EXPECT_EQ(d.MinFrequency(), 3000);
    EXPECT_EQ(d.MaxFrequency(), 129999999);
    EXPECT_EQ(d.StepWidth(), 1);

    QStringList names;
    for (QWidget* w : d.SubControls())
        names << w->objectName();
    // The separators and the unit come first, then label, plus and minus for each digit from 1 up:
    // 4 + 9 * 3 = 31 controls.
    QStringList expected{"C1", "C2", "C3", "unt"};
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("Freq%1").arg(i) << QStringLiteral("up%1").arg(i) << QStringLiteral("dn%1").arg(i);
    EXPECT_EQ(names, expected);
    // Creation order is the stacking order.
    QStringList children;
    for (QObject* o : d.children())
        if (o->isWidgetType())
            children << o->objectName();
    EXPECT_EQ(children, expected);

    EXPECT_TRUE(d.SeparatorLabel(1)->Transparent());
    EXPECT_FALSE(d.SeparatorLabel(2)->Transparent());
    EXPECT_FALSE(d.SeparatorLabel(3)->Transparent());
    EXPECT_EQ(d.SeparatorLabel(1)->Font().Size, 48);
    EXPECT_EQ(d.SeparatorLabel(1)->Font().Color, 12632256);
    EXPECT_EQ(d.UnitLabel()->Caption(), QStringLiteral("10Hz"));
    EXPECT_EQ(d.UnitLabel()->Font().Size, 14);
    EXPECT_FALSE(d.SeparatorLabel(1)->isHidden());
    for (int i = 1; i <= 9; ++i) {
        // A new dial shows 0 in each label although its frequency is 0 as well; setting 0 after
        // another value blanks the labels instead.
        EXPECT_EQ(d.DigitLabel(i)->Caption(), QStringLiteral("0"));
        EXPECT_TRUE(d.DigitLabel(i)->Transparent());
        for (TikButton* b : {d.PlusButton(i), d.MinusButton(i)}) {
            EXPECT_TRUE(b->Gradation());
            EXPECT_EQ(b->GradBeginColor(), 7105644);
            EXPECT_EQ(b->GradEndColor(), 4210752);
            EXPECT_EQ(b->Color(), 4210752);
            EXPECT_EQ(b->ButtonStyle(), bsFlatNoFrame);
            EXPECT_EQ(b->Font().Size, 5);
            EXPECT_EQ(b->Owner(), &d);
        }
        EXPECT_EQ(d.PlusButton(i)->CaptionA().Caption(), QStringLiteral("+"));
        EXPECT_EQ(d.MinusButton(i)->CaptionA().Caption(), QStringLiteral("-"));
    }
}

// The sub-controls exist before SetUp numbers the dial, so SetPartNumber has to pass the number on
// to controls already created.
TEST_F(DialTest, PartNumberReachesEverySubControl)
{
    EXPECT_EQ(dial->objectName(), QStringLiteral("Parts100"));
    for (QWidget* w : dial->SubControls())
        EXPECT_EQ(PartTagOf(w), 100) << w->objectName().toStdString();
}

TEST_F(DialTest, FrequencyShowsDigitsAndSeparators)
{
    struct Case {
        long long hz;
        const char* shown;
    };
    // The 0 follows another frequency on purpose: a new dial already stands at 0, and setting the
    // same value again changes nothing.
    const Case cases[] = {
        {7050120, "___7.050.12"},     {0, "_________"}, {1000, "______1.00"}, {12345678901, "2.345.678.90"},
        {1299999990, "1.299.999.99"},
    };
    for (const Case& c : cases) {
        dial->SetFrequency(c.hz);
        EXPECT_EQ(Shown(*dial), QString::fromLatin1(c.shown)) << c.hz;
    }
}

TEST_F(DialTest, EveryFrequencyChangeIsSignalledOnce)
{
    Tune(1);
    // Created after Tune, so the change to 1 is not counted.
    QSignalSpy changes(dial, &TDial::FrequencyChanged);
    dial->SetFrequency(7050120);
    dial->SetFrequency(142000000);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toLongLong(), 7050120);
    EXPECT_EQ(changes.at(1).at(0).toLongLong(), 142000000);
    // The same value again does nothing at all.
    dial->SetFrequency(142000000);
    EXPECT_EQ(changes.count(), 2);
    // 142000000 + 1000000000 falls into the gap below 1240000000, so the dial lands on that edge.
    // The signal must carry the frequency reached and not the plain sum.
    QTest::mouseClick(dial->PlusButton(9), Qt::LeftButton);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(2).at(0).toLongLong(), dial->Frequency());
}

// Stepped carries the part number and not the frequency, so a receiver has to ask the dial for its
// value.
TEST_F(DialTest, AStepSignalsItsDialOnceAndAClickFramesIt)
{
    Tune(7000000);
    QSignalSpy started(dial, &TDial::TuningStarted);
    QSignalSpy stepped(dial, &TDial::Stepped);
    QSignalSpy ended(dial, &TDial::TuningEnded);
    QTest::mouseClick(dial->PlusButton(2), Qt::LeftButton);
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(stepped.count(), 1);
    EXPECT_EQ(stepped.at(0).at(0).toInt(), 100);
    EXPECT_EQ(ended.count(), 1);
    // A step that changes nothing sends nothing; the click still ends its frame.
    dial->SetStepWidth(1000000000);
    QTest::mouseClick(dial->PlusButton(1), Qt::LeftButton);
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(ended.count(), 2);
}

// Monitor is off here, so the LogLine signal comes regardless of that switch. Both ends of the
// frame have passed by the time Notch returns, and the link is left unsuppressed.
TEST_F(DialTest, AWheelNotchSuppressesRepliesAndEndsTheSuppressionOnce)
{
    QSignalSpy started(input, &TDialInput::TuningStarted);
    QSignalSpy ended(input, &TDialInput::TuningEnded);
    QSignalSpy logged(input, &TDialInput::LogLine);
    Tune(7000000);
    Hover(dial->DigitLabel(3));
    Notch(dial->DigitLabel(3), true);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged.at(0).at(0).toString(), ResourceStr::DialReplySuppressed());
    EXPECT_FALSE(link.RepliesSuppressed());
}

TEST_F(DialTest, StepButtonClickWrapsTheCommand)
{
    link.Monitor = true;
    Tune(7000000);
    QTest::mouseClick(dial->PlusButton(1), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 7000010);
    // Two frames are nested. The click opens the outer one with suppress and pause and closes it
    // with release and resume; the command has a pause and resume of its own inside. With Monitor
    // on, the outer frame logs its start and its end.
    const QStringList expected{
        "suppress", "pause",  "log " + ResourceStr::DialReplySuppressed(), "pause", "cmd 100 suppressed", "resume",
        "release",  "resume", "log " + ResourceStr::DialReplyReleased()};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(link.RepliesSuppressed());
    EXPECT_EQ(dial->SelectedDigit(), 1);
}

// Repeats some StepFrequency cases with real clicks, to show that the right button, digit and
// direction reach the calculation and that a command follows.
TEST_F(DialTest, StepButtonsThroughTheWidget)
{
    struct Case {
        const char* name;
        long long from;
        int digit;
        bool up;
        long long to;
    };
    const Case cases[] = {
        {"tenth fallback", 7000000, 7, false, 6000000},  {"gap 1 up", 59999990, 1, true, 142000000},
        {"gap 1 down", 142000000, 1, false, 59999990},   {"gap 2 up", 151999990, 1, true, 420000000},
        {"gap 3 down", 1240000000, 1, false, 449999990}, {"clamped at the minimum", 30050, 2, false, 30000},
    };
    for (const Case& c : cases) {
        Tune(c.from);
        QTest::mouseClick(c.up ? dial->PlusButton(c.digit) : dial->MinusButton(c.digit), Qt::LeftButton);
        EXPECT_EQ(dial->Frequency(), c.to) << c.name;
        EXPECT_TRUE(events.contains(QStringLiteral("cmd 100 suppressed"))) << c.name;
    }
}

// 1299999990 + 10 is clamped back to the same value. That still counts as a step, so the command
// goes out, but no FrequencyChanged follows because the value is the same.
TEST_F(DialTest, AtTheMaximumTheDisplayStaysButTheCommandRuns)
{
    Tune(1299999990);
    const QString before = Shown(*dial);
    QSignalSpy changes(dial, &TDial::FrequencyChanged);
    QTest::mouseClick(dial->PlusButton(1), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 1299999990);
    EXPECT_EQ(Shown(*dial), before);
    EXPECT_EQ(changes.count(), 0) << "nothing new for the peer";
    EXPECT_TRUE(events.contains(QStringLiteral("cmd 100 suppressed")));
}

// Calls StepFrequency directly, without the frame a click adds, so a refused step leaves the list
// entirely empty.
TEST_F(DialTest, StepsThatCannotBeMadeSendNothing)
{
    Tune(50);
    dial->StepFrequency(-1, 3);   // the unit exceeds the frequency
    dial->StepFrequency(0, 1);
    dial->SetStepWidth(1000000000);
    dial->StepFrequency(+1, 1);
    EXPECT_EQ(dial->Frequency(), 50);
    EXPECT_TRUE(events.isEmpty());
}

// An HF radio's dial ends at 60 MHz: neither a step over the band gap above
// it nor a tuning to a frequency past it may reach the radio.
TEST_F(DialTest, NothingPastTheDialsLimitsIsSent)
{
    // In units of 10 Hz, so this is 60 MHz.
    dial->SetMaxFrequency(6000000);
    Tune(59999000);
    events.clear();
    // 59999000 + 1000 = 60000000 lies in the gap and would jump to 142000000; the maximum then
    // brings it back to 60000000.
    QTest::mouseClick(dial->PlusButton(3), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 60000000);
    EXPECT_TRUE(events.contains(QStringLiteral("cmd 100 suppressed")));

    events.clear();
    // TuneTo refuses a value outside the limits, where a step is clamped to them: 142000000 is
    // above the maximum and 20000 below the default minimum of 30000.
    EXPECT_FALSE(dial->TuneTo(142000000));
    EXPECT_FALSE(dial->TuneTo(20000));
    EXPECT_EQ(dial->Frequency(), 60000000);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(dial->TuneTo(7030000));
    EXPECT_EQ(dial->Frequency(), 7030000);
}

TEST_F(DialTest, BlankCommandStepsWithoutSending)
{
    dial->SetOn_cmd(QStringLiteral("   "));
    Tune(7000000);
    QTest::mouseClick(dial->MinusButton(3), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 6999000);
    // Spaces alone count as no command, so the inner pause, command and resume are missing while
    // the outer frame of the click remains.
    EXPECT_EQ(events, (QStringList{"suppress", "pause", "release", "resume"}));
}

TEST_F(DialTest, AFailingCommandStillResumesAndReleases)
{
    link.Failing = true;
    Tune(7000000);
    // Called directly and not through a simulated click, because Qt does not support exceptions
    // that pass through its event delivery.
    EXPECT_THROW(dial->StepButtonClick(dial->PlusButton(1)), std::runtime_error);
    // Both frames are undone from the inside out: the first resume belongs to the command, then
    // release and resume close the tuning frame. Without this a failed command would leave the
    // link paused and its replies suppressed.
    EXPECT_EQ(events, (QStringList{"suppress", "pause", "pause", "resume", "release", "resume"}));
    EXPECT_FALSE(link.RepliesSuppressed());
}

TEST_F(DialTest, StepButtonNamesWithoutANumber)
{
    Tune(7000000);
    // StepButtonClick takes direction and digit from the object name, so any widget with a
    // suitable name can stand for a button.
    QWidget fake;
    fake.setObjectName(QStringLiteral("UPx"));
    dial->SetStepWidth(100);
    dial->StepButtonClick(&fake);   // digit 0 is raised to 3 by the step width
    EXPECT_EQ(dial->Frequency(), 7001000);
    fake.setObjectName(QStringLiteral("zz5"));
    // A name with neither prefix gives direction 0, so its 5 has no effect.
    dial->StepButtonClick(&fake);
    EXPECT_EQ(dial->Frequency(), 7001000);
}

TEST_F(DialTest, ClickingADigitSelectsItWithTheLookOfAnUnselectedButton)
{
    state.SelectedDigitColor = 0x00AA00;
    struct Case {
        // source is the digit whose plus button lends its look to the digit being left. In each
        // case it differs from both from and to, which hold the selected look before or after the
        // click.
        int from, to, source;
    };
    const Case cases[] = {{1, 5, 3}, {1, 3, 9}, {2, 4, 9}, {9, 2, 8}, {9, 4, 2}};
    for (const Case& c : cases) {
        dial->SetSelectedDigit(c.from);
        // Give the source button a look of its own to see where it goes.
        dial->PlusButton(c.source)->SetGradation(false);
        dial->PlusButton(c.source)->SetColor(0x123456);
        QTest::mouseClick(dial->DigitLabel(c.to), Qt::LeftButton);
        EXPECT_EQ(dial->SelectedDigit(), c.to);
        EXPECT_EQ(dial->PlusButton(c.to)->Color(), 0x00AA00);
        EXPECT_FALSE(dial->MinusButton(c.to)->Gradation());
        EXPECT_EQ(dial->MinusButton(c.to)->Color(), 0x00AA00);
        EXPECT_EQ(dial->PlusButton(c.from)->Color(), 0x123456) << c.from << "->" << c.to;
        // Only the plus button of the source was recoloured, so this shows that its look goes to
        // both buttons of the digit being left.
        EXPECT_EQ(dial->MinusButton(c.from)->Color(), 0x123456) << c.from << "->" << c.to;
        EXPECT_TRUE(dial->PlusButton(c.to)->hasFocus());
        // Puts the creation look back, so that the next round does not find this round's mark on
        // the button.
        dial->PlusButton(c.source)->SetGradation(true);
        dial->PlusButton(c.source)->SetColor(4210752);
    }
    // Clicking the selected digit keeps it selected.
    QTest::mouseClick(dial->DigitLabel(4), Qt::LeftButton);
    EXPECT_EQ(dial->SelectedDigit(), 4);
    EXPECT_EQ(dial->PlusButton(4)->Color(), 0x00AA00);
}

// Detaching covers both kinds of click: the step buttons no longer tune and the digit labels no
// longer select.
TEST_F(DialTest, EditModeDetachesTheTuningClicks)
{
    Tune(7000000);
    dial->SetTuningHandlersAttached(false);
    QTest::mouseClick(dial->PlusButton(1), Qt::LeftButton);
    QTest::mouseClick(dial->DigitLabel(6), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 7000000);
    EXPECT_EQ(dial->SelectedDigit(), 1);
    dial->SetTuningHandlersAttached(true);
    dial->SetTuningHandlersAttached(true);   // attaching twice must not step twice
    QTest::mouseClick(dial->PlusButton(1), Qt::LeftButton);
    EXPECT_EQ(dial->Frequency(), 7000010);
}

// SetSelectedDigit stores the digit, and ShowSelection then paints it, without a click and for
// both of its buttons. Digit 5 shows that the neighbours keep their gradation.
TEST_F(DialTest, ShowSelectionGivesTheStoredDigitTheSelectedLook)
{
    state.SelectedDigitColor = 0x0000EE;
    dial->SetSelectedDigit(6);
    dial->ShowSelection();
    EXPECT_EQ(dial->PlusButton(6)->Color(), 0x0000EE);
    EXPECT_FALSE(dial->MinusButton(6)->Gradation());
    EXPECT_TRUE(dial->PlusButton(5)->Gradation());
}

TEST_F(DialTest, ArrowKeysStepAndMoveTheSelection)
{
    Tune(7000000);
    QTest::mouseClick(dial->DigitLabel(3), Qt::LeftButton);
    ASSERT_TRUE(dial->PlusButton(3)->hasFocus());
    events.clear();

    // Keys go to whatever has the focus at that moment, because a step or a move of the selection
    // can pass the focus to another button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dial->Frequency(), 7001000);
    // No suppress or release around the command, and the command itself is recorded without the
    // suppressed mark.
    EXPECT_EQ(events, (QStringList{"pause", "cmd 100", "resume"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dial->Frequency(), 7000000);
    // Up leaves the focus on the plus button, Down moves it to the minus button of the same digit.
    EXPECT_TRUE(dial->MinusButton(3)->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(dial->SelectedDigit(), 4);
    EXPECT_TRUE(dial->PlusButton(4)->hasFocus());
    // Four moves to the right from digit 4 go 3, 2, 1 and then stay at 1; the selection does not
    // wrap round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(dial->SelectedDigit(), 1);
    EXPECT_TRUE(dial->PlusButton(1)->hasFocus());
    EXPECT_EQ(dial->Frequency(), 7000000);
    EXPECT_FALSE(events.contains(QStringLiteral("suppress")));
}

TEST_F(DialTest, ArrowKeysAtTheEndsAndWithAnUnusualSelection)
{
    Tune(7000000);
    // Selects the digit and focuses its plus button, as an arrow key would, so the next key
    // reaches the dial.
    dial->MoveSelectionByKey(9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(dial->SelectedDigit(), 9);
    EXPECT_TRUE(dial->PlusButton(9)->hasFocus());

    // A selection of 0 from a dial parts file: Up does nothing, Down steps digit 1.
    dial->SetSelectedDigit(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dial->Frequency(), 7000000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dial->Frequency(), 6999990);
    // Digit 10 is beyond the nine places, so not even Down steps.
    dial->SetSelectedDigit(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dial->Frequency(), 6999990);
}

TEST_F(DialTest, ArrowKeysNeedTheFocusOnADial)
{
    Tune(7000000);
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Up);
    EXPECT_EQ(dial->Frequency(), 7000000);
    // In edit mode the keys are left to the edit handlers.
    dial->PlusButton(1)->setFocus();
    editMode.Active = true;
    // False means that the key was not used, which leaves it to others.
    EXPECT_FALSE(input->DialogKey(Qt::Key_Up, dial->PlusButton(1)));
    EXPECT_EQ(dial->Frequency(), 7000000);
}

TEST_F(DialTest, WheelOverADigitStepsThatDigit)
{
    struct Case {
        int downStep;
        bool notchDown;
        long long to;
    };
    // Mouse inversion 0 gives a notch down +1; otherwise -1.
    const Case cases[] = {{+1, true, 7100000}, {+1, false, 6900000}, {-1, true, 6900000}, {-1, false, 7100000}};
    link.Monitor = true;
    for (const Case& c : cases) {
        state.WheelDownStep = c.downStep;
        state.WheelUpStep = -c.downStep;
        Tune(7000000);
        Hover(dial->DigitLabel(5));
        ASSERT_TRUE(input->PointerOverDigit());
        ASSERT_EQ(input->DigitUnderPointer(), 5);
        // Entering a digit sets the application's scroll lines to 1. Hover(other) below checks
        // that leaving it puts SavedWheelLines back.
        EXPECT_EQ(QApplication::wheelScrollLines(), 1);
        events.clear();
        Notch(dial->DigitLabel(5), c.notchDown);
        EXPECT_EQ(dial->Frequency(), c.to) << c.downStep << c.notchDown;
        // The same nesting as for a click, but the wheel logs only the suppression and not the
        // release.
        const QStringList expected{
            "suppress", "pause", "log " + ResourceStr::DialReplySuppressed(), "pause", "cmd 100 suppressed", "resume",
            "release",  "resume"};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(link.RepliesSuppressed());
    }
    Hover(other);
    EXPECT_FALSE(input->PointerOverDigit());
    EXPECT_EQ(QApplication::wheelScrollLines(), 3);
}

// A notch away from a digit still opens and closes the tuning frame; only the command and its own
// pause and resume are missing.
TEST_F(DialTest, WheelElsewhereStepsNothing)
{
    Tune(7000000);
    Hover(other);
    Notch(other, true);
    EXPECT_EQ(dial->Frequency(), 7000000);
    EXPECT_EQ(events, (QStringList{"suppress", "pause", "release", "resume"}));

    // Edit mode: entering a digit does not arm the wheel.
    editMode.Active = true;
    Hover(dial->DigitLabel(2));
    EXPECT_FALSE(input->PointerOverDigit());
    Notch(dial->DigitLabel(2), true);
    EXPECT_EQ(dial->Frequency(), 7000000);
}

TEST_F(DialTest, WheelOverADisplayStepsItsArrowsTheWayTheDialTurns)
{
    // The notch that raises the dial's frequency raises the display.
    struct Case {
        int downStep;
        int afterDown;
        int afterUp;
    } const cases[] = {{+1, 11, 10}, {-1, 9, 10}};
    for (const Case& c : cases) {
        state.WheelDownStep = c.downStep;
        state.WheelUpStep = -c.downStep;
        // Set before the connection is made, so this change does not end up in seen.
        display->SetValue(10);
        Hover(display);
        ASSERT_EQ(input->DisplayUnderPointer(), 300);
        std::vector<int> seen;
        const QMetaObject::Connection watch =
            QObject::connect(display, &TDspEdit::OnChange, display,
                             [&seen, this](QWidget*) { seen.push_back(display->SpinDirection()); });
        Notch(display, true);
        EXPECT_EQ(display->Value(), c.afterDown) << c.downStep;
        Notch(display, false);
        EXPECT_EQ(display->Value(), c.afterUp) << c.downStep;
        const int first = c.downStep > 0 ? TDspEdit::SpinUp : TDspEdit::SpinDown;
        const int second = c.downStep > 0 ? TDspEdit::SpinDown : TDspEdit::SpinUp;
        EXPECT_EQ(seen, (std::vector<int>{first, second})) << c.downStep;
        // The lambda holds seen by reference, and seen ends with this round. Without the
        // disconnect, the next SetValue could write to a vector that is gone.
        QObject::disconnect(watch);
        Hover(other);
        EXPECT_EQ(input->DisplayUnderPointer(), 0);
    }
}

// A changed MouseInversion shows at the next layout, so each change here is followed by LayoutDial
// or DialResize.
TEST_F(DialTest, LayoutFollowsTheInversionSetting)
{
    state.MouseInversion = 1;
    input->LayoutDial(100);
    EXPECT_EQ(dial->PlusButton(1)->geometry(), QRect(320, 6, 22, 9));
    EXPECT_EQ(dial->MinusButton(1)->geometry(), QRect(320, 74, 22, 9));
    state.MouseInversion = 0;
    dial->resize(200, 45);
    input->DialResize(dial);
    // Half the design size: 314 / 2 = 157 and 38 / 2 = 19, while 73 / 2 = 36.5 goes to the even
    // 36.
    EXPECT_EQ(dial->DigitLabel(1)->geometry(), QRect(157, 4, 19, 36));
    EXPECT_EQ(dial->PlusButton(1)->geometry(), QRect(160, 37, 11, 4));
    input->LayoutDial(104);   // not a dial: nothing
}

// ---- the typed frequency ----

namespace {
// Null as long as the dial has no entry, so a test can assert on the result before it uses it.
QLineEdit* EntryEdit(TDial* d) { return d->FrequencyEntry() ? d->FrequencyEntry()->Edit() : nullptr; }
}   // namespace

TEST_F(DialTest, ADigitOverTheDialOpensItsEntryAndEnterTunesAsAStepDoes)
{
    Tune(7000000);
    // 1.8 to 54 MHz in units of 10 Hz, which leaves room for the typed 14.074 MHz.
    dial->SetMinFrequency(180000);
    dial->SetMaxFrequency(5400000);
    link.Monitor = true;
    other->setFocus();
    QCursor::setPos(dial->mapToGlobal(dial->rect().center()));
    // Focus elsewhere (no text field), pointer over the dial: the digit opens the entry.
    QTest::keyClick(other, Qt::Key_1);
    ASSERT_TRUE(dial->FrequencyEntryOpen());
    QLineEdit* edit = EntryEdit(dial);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    // The key that opened the entry becomes its first character, so typing 4.074 after it makes
    // 14.074, read as MHz.
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(dial->FrequencyEntry()->geometry(), dial->rect());
    EXPECT_EQ(dial->FrequencyEntry()->Reason()->text(), ResourceStr::TypedFrequencyHint());
    QTest::keyClicks(edit, "4.074");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    EXPECT_EQ(dial->Frequency(), 14074000);
    // The command goes out between the start and end of tuning, as a step's does.
    const QStringList expected{
        "suppress", "pause",  "log " + ResourceStr::DialReplySuppressed(), "pause", "cmd 100 suppressed", "resume",
        "release",  "resume", "log " + ResourceStr::DialReplyReleased()};
    EXPECT_EQ(events, expected);
    // Closing the entry gives the focus back to the widget that had it before.
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(DialTest, AFocusedDialTakesDigitsFromTheKeypadAndEscapeCancels)
{
    Tune(7000000);
    // Keeps the pointer off the dial, so that only the focus can make it take the digit.
    QCursor::setPos(other->mapToGlobal(other->rect().center()));
    dial->PlusButton(3)->setFocus();
    QTest::keyClick(dial->PlusButton(3), Qt::Key_7, Qt::KeypadModifier);
    ASSERT_TRUE(dial->FrequencyEntryOpen());
    QLineEdit* edit = EntryEdit(dial);
    QTest::keyClicks(edit, "030");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    EXPECT_EQ(dial->Frequency(), 7000000);
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
    EXPECT_TRUE(dial->PlusButton(3)->hasFocus());
    // The keypad's Enter tunes.
    QTest::keyClick(dial->PlusButton(3), Qt::Key_7, Qt::KeypadModifier);
    // edit is still the same object: Escape closes the entry but does not delete its line edit.
    // The text is now 7030, which is read as kHz and gives 7030000.
    QTest::keyClicks(edit, "030");
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dial->Frequency(), 7030000);
}

TEST_F(DialTest, ARefusedValueSaysWhyInPlaceAndSendsNothing)
{
    Tune(7000000);
    dial->SetMinFrequency(180000);
    dial->SetMaxFrequency(5400000);
    dial->OpenFrequencyEntry({});
    QLineEdit* edit = EntryEdit(dial);
    ASSERT_NE(edit, nullptr);
    // 145.89 is read as MHz and lies above 54.0. 1799 has no point and is read as kHz, so it is
    // just below 1.8 MHz. Two points or an empty text cannot be read as a number.
    const struct {
        const char* text;
        QString reason;
    } cases[] = {
        {"145.89", ResourceStr::TypedFrequencyOutOfRange().arg("1.8", "54.0")},
        {"1799", ResourceStr::TypedFrequencyOutOfRange().arg("1.8", "54.0")},
        {"14.07.4", ResourceStr::TypedFrequencyUnreadable()},
        {"", ResourceStr::TypedFrequencyUnreadable()},
    };
    for (const auto& c : cases) {
        edit->setText(QString::fromLatin1(c.text));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(dial->FrequencyEntryOpen()) << c.text;
        // The reason replaces the hint inside the entry, which stays open so that the text can be
        // corrected.
        EXPECT_EQ(dial->FrequencyEntry()->Reason()->text(), c.reason) << c.text;
        EXPECT_TRUE(dial->FrequencyEntry()->property("Refused").toBool()) << c.text;
        EXPECT_EQ(dial->Frequency(), 7000000) << c.text;
        EXPECT_TRUE(events.isEmpty()) << c.text << ": " << events.join(", ").toStdString();
    }
    // Mended in place, the value tunes.
    edit->setText("54000");
    // 54000 kHz is exactly the maximum, so the limit itself is accepted.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dial->Frequency(), 54000000);
}

// A text field with the focus keeps its digits. Otherwise a visible dial takes them if it has the
// focus or lies under the pointer, and in edit mode no digit opens an entry.
TEST_F(DialTest, DigitsStayWithATextFieldAndOutOfEditMode)
{
    Tune(7000000);
    QCursor::setPos(dial->mapToGlobal(dial->rect().center()));
    // A display's own digits are the display's, even with the pointer over the dial.
    display->setFocus();
    ASSERT_TRUE(display->hasFocus());
    QTest::keyClick(display, Qt::Key_5);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    // Neither over nor focused: nothing opens.
    QCursor::setPos(other->mapToGlobal(other->rect().center()));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_5);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    // Letters do not open it, and edit mode keeps every key.
    dial->PlusButton(1)->setFocus();
    QTest::keyClick(dial->PlusButton(1), Qt::Key_A);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    editMode.Active = true;
    QTest::keyClick(dial->PlusButton(1), Qt::Key_5);
    EXPECT_FALSE(dial->FrequencyEntryOpen());
    // A hidden dial takes nothing.
    editMode.Active = false;
    dial->hide();
    EXPECT_EQ(input->DialForTyping(other), nullptr);
}
