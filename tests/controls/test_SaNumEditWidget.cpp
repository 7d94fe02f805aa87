/*
 * Drives a real TSaNumEdit in a shown window with key, mouse, focus, clipboard and input method
 * events. Tests read back the plain value with Text, the grouped and marked form with DisplayText,
 * and count OnChange with a signal spy. The fixture places the edit between two plain widgets, so
 * focus can arrive from one and leave to the other. Focus must really be in the edit before a test
 * starts, because leaving and entering change its value and selection.
 */
#include "ResourceStr.h"
#include "SaNumEdit.h"

#include "support/WidgetFixture.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The window is a member, so each test gets a new one, and as the parent it deletes the three
// child widgets.
class NumEdit : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        window.resize(300, 120);
        before = new QWidget(&window);
        before->setFocusPolicy(Qt::StrongFocus);
        edit = new TSaNumEdit(&window);
        edit->move(10, 40);
        after = new QWidget(&window);
        after->setFocusPolicy(Qt::StrongFocus);
        // The chain before, edit, after is built pair by pair, and the focus tests depend on this
        // order.
        QWidget::setTabOrder(before, edit);
        QWidget::setTabOrder(edit, after);
        edit->SetErrorBeep(false);
        window.show();
        window.activateWindow();
        // Activation arrives later from the window system, and hasFocus is true only in an active
        // window. A failed ASSERT here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::MouseFocusReason);   // no select-all on arrival
        ASSERT_TRUE(edit->hasFocus());
    }

    QWidget window;
    QWidget* before = nullptr;
    TSaNumEdit* edit = nullptr;
    QWidget* after = nullptr;
};

TEST_F(NumEdit, Defaults)
{
    // A separate edit is used because SetUp has already altered the fixture's one.
    TSaNumEdit e;
    EXPECT_EQ(e.width(), 121);
    EXPECT_EQ(e.Alignment(), TSaNumEdit::taRightJustify);
    EXPECT_EQ(e.VertAlignment(), TSaNumEdit::taVCenter);
    EXPECT_TRUE(e.AutoSelect());
    EXPECT_TRUE(e.AutoSize());
    EXPECT_TRUE(e.Comma());
    EXPECT_EQ(e.DecimalLength(), 3);
    EXPECT_EQ(e.IntegerLength(), 9);
    EXPECT_TRUE(e.Minus());
    EXPECT_EQ(e.Color(), -16777211);
    EXPECT_EQ(e.DisabledColor(), -16777199);
    EXPECT_EQ(e.Options(), TSaNumEdit::TSaNumEditOptions(TSaNumEdit::eoArrowUp | TSaNumEdit::eoArrowDown));
    EXPECT_EQ(e.TopMargin(), 2);
    EXPECT_EQ(e.cursor().shape(), Qt::IBeamCursor);
    // AutoSize: the line height plus the margins and the border.
    EXPECT_EQ(e.height(), QFontMetrics(e.font()).height() + 4 + 4);
    // A negative margin is ignored and the old one stays.
    e.SetTopMargin(-1);
    EXPECT_EQ(e.TopMargin(), 2);
}

// The same typing rules as in the core's key table, here through key events. Text gives the bare
// value while DisplayText has the commas. In the last row four digits, the point and three
// decimals make eight changes, and the fourth decimal is refused.
TEST_F(NumEdit, TypingTable)
{
    struct Case {
        const char* name;
        QString start;
        QList<int> keys;   // Qt keys; characters as their codes
        QString value;
        QString shown;
        int changes;
    };
    const Case cases[] = {
        {"tenth digit refused", "", {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}, "123456789", "123,456,789", 9},
        {"minus toggles", "-5", {'-'}, "5", "5", 1},
        {"backspace takes the point too", "12.5", {Qt::Key_Backspace}, "12", "12", 1},
        {"delete on a trailing point", "12.", {Qt::Key_Delete}, "12", "12", 1},
        {"backspace on an integer", "12", {Qt::Key_Backspace}, "1", "1", 1},
        {"point alone", "", {'.'}, "0.", "0.", 1},
        {"letters refused", "7", {'a', ' ', '+'}, "7", "7", 0},
        {"enter refused", "7", {Qt::Key_Return}, "7", "7", 0},
        {"decimals", "", {'1', '2', '3', '4', '.', '5', '6', '7', '8'}, "1234.567", "1,234.567", 8},
    };
    for (const Case& c : cases) {
        edit->SetText(c.start);
        // The spy is created after SetText and anew for each row, so it counts this row's keys
        // alone.
        QSignalSpy changed(edit, &TSaNumEdit::OnChange);
        for (int k : c.keys) {
            // Character codes lie below 0x100 and Qt's special keys far above, so one list can
            // hold both and the size picks the right keyClick overload.
            if (k < 0x100)
                QTest::keyClick(edit, char(k));
            else
                QTest::keyClick(edit, Qt::Key(k));
        }
        EXPECT_EQ(edit->Text(), c.value) << c.name;
        EXPECT_EQ(edit->DisplayText(), c.shown) << c.name;
        EXPECT_EQ(changed.count(), c.changes) << c.name;
    }
}

// SetText filters like typed or pasted text, but OnChange stays quiet, so code can set the value
// inside its own OnChange handler without being called again. One spy covers all rows.
TEST_F(NumEdit, SettingTextFiltersAndFiresNothing)
{
    QSignalSpy changed(edit, &TSaNumEdit::OnChange);
    struct Case {
        QString text, value;
    };
    const Case cases[] = {{"007", "7"}, {"1,234.5678", "1234.567"}, {"12a3", "12"}, {"1234567890", ""}};
    for (const Case& c : cases) {
        edit->SetText(c.text);
        EXPECT_EQ(edit->Text(), c.value) << c.text.toStdString();
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(NumEdit, FixedDecimalsAndMarks)
{
    edit->SetDecimalLength(2);
    edit->SetDecimalFixed(true);
    edit->SetText(QStringLiteral("5"));
    EXPECT_EQ(edit->Text(), QStringLiteral("5"));
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("5.00"));
    edit->SetLeftMark(QStringLiteral("$"));
    edit->SetRightMark(QStringLiteral(" MHz"));
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("$5.00 MHz"));
    edit->SetDecimalFixed(false);
    edit->SetText(QString());
    // An empty value shows nothing at all, not even the marks, which are still set.
    EXPECT_EQ(edit->DisplayText(), QString());
}

TEST_F(NumEdit, FocusArrivingSelectsAllAndTypingReplaces)
{
    edit->SetText(QStringLiteral("123"));
    before->setFocus();
    // Tab brings focus with another reason than the mouse one used in SetUp, and this is what
    // selects everything. The 9 then replaces "123" and ends the selection.
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->AllSelected());
    QTest::keyClick(edit, '9');
    EXPECT_EQ(edit->Text(), QStringLiteral("9"));
    EXPECT_FALSE(edit->AllSelected());

    // Backspace on a selection clears without OnChange.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QSignalSpy changed(edit, &TSaNumEdit::OnChange);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QString());
    EXPECT_EQ(changed.count(), 0);
}

// There is no partial selection: Shift with Right selects the whole number instead of one
// character, and Home or a single click drops it again.
TEST_F(NumEdit, SelectionIsAllOrNothing)
{
    edit->SetText(QStringLiteral("42"));
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(edit->AllSelected());
    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_FALSE(edit->AllSelected());
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_TRUE(edit->AllSelected());
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(edit->AllSelected());
}

TEST_F(NumEdit, ClipboardKeys)
{
    QClipboard* clip = QApplication::clipboard();
    edit->SetText(QStringLiteral("1234"));
    edit->SetRightMark(QStringLiteral("Hz"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);   // nothing selected: no copy
    // A marker text, so that a copy made without a selection would show up as a changed clipboard.
    clip->setText(QStringLiteral("untouched"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("untouched"));
    edit->SelectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("1234"));
    // With ImageCopy on, the copy is the text as shown, comma and right mark included, and not the
    // bare value. Copying leaves the selection in place, so the cut below still has something to
    // take.
    edit->SetImageCopy(true);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("1,234Hz"));

    QSignalSpy changed(edit, &TSaNumEdit::OnChange);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QString());
    EXPECT_EQ(changed.count(), 1);

    // The full-width digits become plain ones, the comma is dropped and the x ends the reading,
    // which gives "567". The cut and the two pastes make the three changes counted at the end.
    clip->setText(QStringLiteral("５,６7x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral("567"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);   // appended, then filtered
    EXPECT_EQ(edit->Text(), QStringLiteral("567567"));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(NumEdit, ReadOnlyRefusesEditingButCopies)
{
    edit->SetText(QStringLiteral("8"));
    edit->SetReadOnly(true);
    QTest::keyClick(edit, '9');
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("8"));
    edit->SelectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("8"));
}

TEST_F(NumEdit, InputMethodFullWidthCharacters)
{
    edit->SetText(QString());
    QInputMethodEvent e;
    // Composed text arrives as a commit string and not as key presses, so it takes its own path
    // into the edit. sendEvent delivers at once, and the value can be read on the next line.
    e.setCommitString(QStringLiteral("－１２．５"));
    QApplication::sendEvent(edit, &e);
    EXPECT_EQ(edit->Text(), QStringLiteral("-12.5"));
}

TEST_F(NumEdit, LeavingWithALoneMinus)
{
    edit->SetText(QString());
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->Text(), QStringLiteral("-"));
    // Losing focus is what drops the lone minus. With eoMinusOnly added below, the same steps keep
    // it.
    after->setFocus();
    EXPECT_EQ(edit->Text(), QString());

    edit->SetOptions(edit->Options() | TSaNumEdit::eoMinusOnly);
    edit->setFocus();
    QTest::keyClick(edit, '-');
    after->setFocus();
    EXPECT_EQ(edit->Text(), QStringLiteral("-"));
}

// An arrow key moves focus only if ArrowFocusMove is on and the option for that direction is set
// as well.
TEST_F(NumEdit, FocusMovesByEnterAndArrows)
{
    edit->SetEnterFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);   // ArrowFocusMove is off
    EXPECT_TRUE(edit->hasFocus());
    edit->SetArrowFocusMove(true);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_TRUE(before->hasFocus());
    edit->setFocus();
    // This replaces the whole option set, so eoArrowDown is gone and Down does nothing although
    // ArrowFocusMove is still on.
    edit->SetOptions(TSaNumEdit::eoArrowUp);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_TRUE(edit->hasFocus());
}

// The digit at which input stops depends on the font, so the test does not name it. It checks both
// sides of the limit instead: the accepted text fits, and one more digit would not.
TEST_F(NumEdit, InputStopsWhenTheTextWouldNotFit)
{
    edit->resize(60, edit->height());
    edit->SetOptions(edit->Options() | TSaNumEdit::eoORInputStop);
    edit->SetText(QString());
    QTest::keyClicks(edit, QStringLiteral("123456789"));
    const QString shown = edit->DisplayText();
    ASSERT_FALSE(shown.isEmpty());
    // This also keeps the text with an added digit, used below, within nine integer digits. With
    // ten the filter would empty it.
    ASSERT_LT(edit->Text().size(), 9) << "the field is too narrow for nine digits";
    // 3D single border: the inner width is W - margins - 4 (W the client width).
    const int inner = edit->ClientRect().width() - edit->LeftMargin() - edit->RightMargin() - 4;
    const QFontMetrics fm(edit->font());
    EXPECT_LE(fm.horizontalAdvance(shown) + 1, inner);
    // A second edit without the stop option formats the longer number, because an extra digit can
    // bring or move a comma: "1234" shows as "1,234", with a 9 added as "12,349".
    TSaNumEdit wider;
    wider.setFont(edit->font());
    wider.SetText(edit->Text() + QLatin1Char('9'));
    EXPECT_GT(fm.horizontalAdvance(wider.DisplayText()) + 1, inner);
}

TEST_F(NumEdit, PopupMenuEntriesAndUndo)
{
    QStringList texts;
    // Separators are listed too, so a position in this list is also the index used with actions()
    // below.
    for (QAction* a : edit->BuiltInMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{ResourceStr::NumEditUndo(), "-", ResourceStr::NumEditCut(),
                                  ResourceStr::NumEditCopy(), ResourceStr::NumEditPaste(), ResourceStr::NumEditDelete(),
                                  "-", ResourceStr::NumEditSelectAll()}));
    auto enabled = [this](int index) {
        // The enabled states are brought up to date by UpdateMenu, so it has to run before they
        // are read.
        edit->UpdateMenu();
        return edit->BuiltInMenu()->actions().at(index)->isEnabled();
    };
    edit->SetText(QStringLiteral("12"));
    EXPECT_FALSE(enabled(0));   // no undo copy yet
    EXPECT_FALSE(enabled(2));   // cut needs a selection
    EXPECT_TRUE(enabled(7));   // select all
    QTest::keyClick(edit, '3');
    EXPECT_TRUE(enabled(0));
    // Undo selects all, which enables cut and copy and disables select all. The second Undo works
    // as a redo and brings back "123".
    edit->Undo();
    EXPECT_EQ(edit->Text(), QStringLiteral("12"));
    EXPECT_TRUE(edit->AllSelected());
    EXPECT_TRUE(enabled(2));
    EXPECT_TRUE(enabled(3));
    EXPECT_FALSE(enabled(7));
    edit->Undo();
    EXPECT_EQ(edit->Text(), QStringLiteral("123"));
    edit->BuiltInMenu()->actions().at(5)->trigger();   // delete
    EXPECT_EQ(edit->Text(), QString());
}

TEST_F(NumEdit, SelectionIsPaintedInTheHighlightColour)
{
    edit->SetText(QStringLiteral("123"));
    edit->SelectAll();
    const QImage img = WidgetTest::Grab(*edit);
    const QRect number = edit->CurrentLayout().Number;
    // The number's top left corner is sampled because the fill shows there and not a digit's
    // stroke.
    EXPECT_EQ(QColor(img.pixel(number.left(), number.top())), edit->palette().color(QPalette::Highlight));
    // Outside the number the background is the window colour.
    EXPECT_EQ(QColor(img.pixel(4, number.top())), WidgetTest::WindowBack);
    // The number ends at X = W - Rw - RightMargin - 1, where an empty mark still measures 1.
    const int x = edit->ClientRect().right() + 1 - 1 - edit->RightMargin() - 1;
    EXPECT_EQ(number.right() + 1, x);
}
