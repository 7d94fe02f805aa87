/*
 * Exercises a numeric spin edit inside a real, active window through its own calls, the keyboard,
 * the mouse and the wheel. SetUp connects a handler to OnChange that records the current spin
 * direction and then resets it. A test can so read from the record how many changes came and which
 * way each one stepped: 1 is up, 2 is down, 0 is neither. Tests that compare the record clear it
 * after setting their start value, because writing a value can itself raise OnChange.
 */
#include "DspEdit.h"

#include "support/WidgetFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

class DspEditTest : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        window.resize(300, 100);
        edit = new TDspEdit(&window);
        edit->setGeometry(10, 10, 75, 26);
        edit->SetTag(300);
        other = new QWidget(&window);
        other->setGeometry(150, 50, 50, 30);
        other->setFocusPolicy(Qt::StrongFocus);
        // What the change handler does in normal mode: read the direction, clear it.
        QObject::connect(edit, &TDspEdit::OnChange, edit, [this](QWidget* s) {
            auto* d = static_cast<TDspEdit*>(s);
            // The direction has to be read before it is cleared; the other way round every entry
            // would be 0.
            seen.push_back(d->SpinDirection());
            d->SetSpinDirection(0);
        });
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Asks the style where it draws the arrow and returns the centre in the edit's own
    // coordinates, so clicks land on it whatever style is in use.
    QPoint ArrowPoint(bool up)
    {
        QStyleOptionSpinBox opt;
        opt.initFrom(edit);
        opt.subControls =
            QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return edit->style()
            ->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, edit)
            .center();
    }

    QWidget window;
    TDspEdit* edit = nullptr;
    QWidget* other = nullptr;
    // SpinDirection at each change (a vector: Qt 6.4 compares empty QLists through a null pointer).
    std::vector<int> seen;
};

TEST_F(DspEditTest, StepsMarkTheirDirectionBeforeTheChange)
{
    // An empty seen means that no OnChange came at all, which differs from {0}, a change without a
    // direction.
    struct Case {
        const char* name;
        int min, max, increment;
        QString start;
        bool up;
        QString text;
        std::vector<int> seen;
    };
    // Equal limits of 0 and 0 mean no limits, so 0 can step down to -1. A step past a limit stops
    // on it: 9 + 3 gives 10, not 12. Text that is no number starts from the minimum: "abc" counts
    // as 5 and steps to 6.
    const Case cases[] = {
        {"unlimited up", 0, 0, 1, "0", true, "1", {1}},
        {"unlimited down below zero", 0, 0, 1, "0", false, "-1", {2}},
        {"increment clamped to the maximum", 0, 10, 3, "9", true, "10", {1}},
        {"at the maximum nothing changes", 0, 10, 1, "10", true, "10", {}},
        {"at the minimum nothing changes", 0, 10, 1, "0", false, "0", {}},
        {"not a number counts as the minimum", 5, 10, 1, "abc", true, "6", {1}},
        {"increment of five", -20, 20, 5, "-20", true, "-15", {1}},
    };
    for (const Case& c : cases) {
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        edit->SetIncrement(c.increment);
        edit->SetText(c.start);
        edit->SetSpinDirection(0);
        // Cleared only now, since SetText may have added an entry of its own.
        seen.clear();
        if (c.up)
            edit->UpClick();
        else
            edit->DownClick();
        EXPECT_EQ(edit->Text(), c.text) << c.name;
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

TEST_F(DspEditTest, AStepLeavesNoDirectionForTheNextChange)
{
    // The handler of edit mode reads nothing and clears nothing.
    QObject::disconnect(edit, &TDspEdit::OnChange, edit, nullptr);
    // This handler leaves the direction as it finds it, so a direction that is gone after the
    // click was reset by the step itself.
    QObject::connect(edit, &TDspEdit::OnChange, edit, [this](QWidget*) { seen.push_back(edit->SpinDirection()); });
    struct Case {
        const char* name;
        int start;
        bool up;
        std::vector<int> atStep;
    };
    const Case cases[] = {
        {"stopped at the maximum", 10, true, {}},
        {"stopped at the minimum", 0, false, {}},
        {"a step whose change nobody cleared", 5, true, {1}},
        {"a step down whose change nobody cleared", 5, false, {2}},
    };
    for (const Case& c : cases) {
        edit->SetMinValue(0);
        edit->SetMaxValue(10);
        edit->SetValue(c.start);
        seen.clear();
        if (c.up)
            edit->UpClick();
        else
            edit->DownClick();
        EXPECT_EQ(seen, c.atStep) << c.name;
        // Holds for a step stopped at a limit too, where no change came that could have carried
        // the direction away.
        EXPECT_EQ(edit->SpinDirection(), TDspEdit::NoSpin) << c.name;
        // A reply writes the text afterwards: its change finds no direction.
        seen.clear();
        edit->SetText(QStringLiteral("3"));
        // Exactly one change, with direction 0. A direction left over from the click would show
        // here as 1 or 2.
        EXPECT_EQ(seen, std::vector<int>{0}) << c.name;
    }
}

TEST_F(DspEditTest, KeysAndArrowsStepThroughTheSpinBox)
{
    edit->SetValue(5);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    seen.clear();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Value(), 6);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->Value(), 4);
    // 5 goes to 6, 5 and 4: one step up, then two down.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));

    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, ArrowPoint(true));
    EXPECT_EQ(edit->Value(), 5);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, ArrowPoint(false));
    EXPECT_EQ(edit->Value(), 4);
    // The record was not cleared in between, so the two arrow clicks add 1 and 2 to the three key
    // steps.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1, 2}));
}

TEST_F(DspEditTest, TypingChangesWithoutADirection)
{
    edit->SetText(QString());
    edit->setFocus();
    seen.clear();
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(edit->Text(), QStringLiteral("12"));
    // Each key is a change of its own: the text is first "1", then "12".
    EXPECT_EQ(seen, (std::vector<int>{0, 0}));
}

TEST_F(DspEditTest, TheWheelIsLeftToTheWindow)
{
    edit->SetValue(5);
    const QPoint c = edit->rect().center();
    // An angle delta of 120 is one notch of an ordinary wheel, enough to step a spin box that
    // takes the wheel.
    QWheelEvent e(QPointF(c), QPointF(edit->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &e);
    // An event left unaccepted is what lets Qt offer it to the parent widgets.
    EXPECT_FALSE(e.isAccepted());
    EXPECT_EQ(edit->Value(), 5);
}

TEST_F(DspEditTest, MouseEventsCarryTheDisplay)
{
    QSignalSpy down(edit, &TDspEdit::OnMouseDown);
    QSignalSpy click(edit, &TDspEdit::OnClick);
    QSignalSpy enter(edit, &TDspEdit::OnMouseEnter);
    QSignalSpy leave(edit, &TDspEdit::OnMouseLeave);
    // The pointer starts over the other widget so that the move onto the edit really is an enter.
    QTest::mouseMove(other, QPoint(5, 5));
    QCoreApplication::processEvents();
    QTest::mouseMove(edit, QPoint(10, 10));
    QCoreApplication::processEvents();
    QLineEdit* box = edit->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<QWidget*>(), edit);
    // The click goes to the inner line edit, but the signal names the outer edit and gives x in
    // its coordinates: 5 plus the box's own offset.
    EXPECT_EQ(down[0][3].toInt(), box->x() + 5);
    EXPECT_EQ(click.count(), 1);
    EXPECT_GE(enter.count(), 1);
    QTest::mouseMove(other, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_GE(leave.count(), 1);
}

TEST_F(DspEditTest, ColoursAndFont)
{
    // Colours hold red in the lowest byte, so 0x0000FF is red here, not blue as in the usual
    // RRGGBB order.
    edit->SetColor(0x0000FF);
    TPartFont f;
    f.Color = 0x00FF00;
    f.Size = 9;
    edit->SetFont(f);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(edit->font().pointSize(), 9);
}
