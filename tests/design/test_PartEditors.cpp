/*
 * Drives the dial, meter and display editors through their widgets and checks what reaches the
 * parts, the parts file and the shared state. A test loads a part with ShowPartEditor, changes
 * boxes found by object name, applies, and reads the part back. Two marks are followed:
 * EditorDirty for edits pending in the window, DesignChanged for a design not yet saved. A meter
 * apply saves the parts file at once, while a dial or display apply leaves the design marked as
 * changed. Choosers stand in for the dialogs and must be set before the button that asks them is
 * clicked.
 */
#include "EditorFixture.h"
#include "PartEditorWindow.h"
#include "PartNumbers.h"
#include "SaNumEdit.h"
#include "TextFile.h"
#include "support/SaveFaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

template <typename T = QWidget>
T* Child(QWidget* form, const char* name)
{
    // A name or type that does not match is recorded as a failure, but the test runs on with a
    // null pointer. Tests that look further into the widget can stop with an ASSERT of their own.
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Going through QAbstractButton lets one helper serve push buttons, radio buttons and check boxes.
// A check box toggles on each click, so its state before the click matters.
void Click(QWidget* form, const char* name) { Child<QAbstractButton>(form, name)->click(); }

void Type(QWidget* form, const char* name, const QString& text) { Child<QLineEdit>(form, name)->setText(text); }

int SwatchOf(QWidget* form, const char* name) { return TPartEditorWindow::Swatch(Child<QLabel>(form, name)); }

}   // namespace

class DialEditor : public EditorFixture {
protected:
    // Returns the plus and minus buttons of digits 1 to 9, which makes 18 per dial.
    std::vector<TikButton*> StepButtons(TDial* d)
    {
        std::vector<TikButton*> all;
        for (int digit = 1; digit <= 9; ++digit) {
            all.push_back(d->PlusButton(digit));
            all.push_back(d->MinusButton(digit));
        }
        return all;
    }
};

TEST_F(DialEditor, StepButtonsWithoutGradientTakeTheStepSwatchOnAllEighteen)
{
    // The buttons start with a gradient so that the editor loads with RadioGroup2_1 checked and
    // the click on RadioGroup2_0 below is a real change.
    for (TikButton* b : StepButtons(Dial(100)))
        b->SetGradation(true);
    dispatch->ShowPartEditor(100);
    ASSERT_TRUE(dialEdit->isVisible());
    EXPECT_TRUE(Child<QRadioButton>(dialEdit.get(), "RadioGroup2_1")->isChecked());

    Click(dialEdit.get(), "RadioGroup2_0");
    EXPECT_TRUE(dialEdit->EditorDirty());
    EXPECT_EQ(Child<QAbstractButton>(dialEdit.get(), "SpeedButton5")->text(), QStringLiteral("色"));
    // isHidden reports the label's own hidden state, whereas isVisible would also be false
    // whenever a parent is not shown.
    EXPECT_TRUE(Child(dialEdit.get(), "Label7")->isHidden());
    dialEdit->SetColourChooser(Picks(0x123456));
    Click(dialEdit.get(), "SpeedButton5");
    Click(dialEdit.get(), "Button1");

    for (TikButton* b : StepButtons(Dial(100))) {
        EXPECT_FALSE(b->Gradation()) << b->objectName().toStdString();
        EXPECT_EQ(b->Color(), 0x123456) << b->objectName().toStdString();
    }
    // Apply hands the change on: nothing is pending in the window any more, but the design now
    // differs from its file.
    EXPECT_FALSE(dialEdit->EditorDirty());
    EXPECT_TRUE(partsFile->DesignChanged());
}

TEST_F(DialEditor, UpTextChangesThatDialOnly)
{
    dispatch->ShowPartEditor(101);
    Type(dialEdit.get(), "Edit2", QStringLiteral("▲"));
    Click(dialEdit.get(), "Button1");

    // The captions are checked on all nine digits of dial 101, so a text that reached only the
    // first button, or the minus side as well, would show up.
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(Dial(101)->PlusButton(digit)->CaptionA().Caption(), QStringLiteral("▲")) << digit;
        EXPECT_EQ(Dial(101)->MinusButton(digit)->CaptionA().Caption(), QStringLiteral("-")) << digit;
    }
    for (int other : {100, 102, 103})
        EXPECT_EQ(Dial(other)->PlusButton(1)->CaptionA().Caption(), QStringLiteral("+")) << other;
}

TEST_F(DialEditor, SelectedDigitColourChangesAllFourDials)
{
    // Dial 102 gets a different selected digit so that the colour has to follow each dial's own
    // selection and not one fixed digit.
    Dial(102)->MoveSelectionByKey(4);
    dispatch->ShowPartEditor(100);
    dialEdit->SetColourChooser(Picks(0x0000FF));
    Click(dialEdit.get(), "SpeedButton3");
    Click(dialEdit.get(), "Button1");

    EXPECT_EQ(state.SelectedDigitColor, 0x0000FF);
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n) {
        const int digit = Dial(n)->SelectedDigit();
        EXPECT_EQ(Dial(n)->PlusButton(digit)->Color(), 0x0000FF) << n;
        EXPECT_EQ(Dial(n)->MinusButton(digit)->Color(), 0x0000FF) << n;
    }
    // Recolouring must leave the selection where it was.
    EXPECT_EQ(Dial(102)->SelectedDigit(), 4);
}

TEST_F(DialEditor, FillShowsTheSelectedDigitsHighlightAsTheStepColour)
{
    state.SelectedDigitColor = 0x00FF00;
    // ShowSelection paints the step buttons of digit 1 with the highlight colour. The editor loads
    // after that and takes the painted colour for its step swatch, so the call has to come before
    // ShowPartEditor.
    Dial(103)->ShowSelection();   // digit 1 is the selected one
    dispatch->ShowPartEditor(103);
    EXPECT_TRUE(Child<QRadioButton>(dialEdit.get(), "RadioGroup2_0")->isChecked());
    EXPECT_EQ(SwatchOf(dialEdit.get(), "Label6"), 0x00FF00);
    EXPECT_EQ(SwatchOf(dialEdit.get(), "Label4"), 0x00FF00);
}

TEST_F(DialEditor, BoxesThatHoldNoNumberGiveTheirDefaults)
{
    dispatch->ShowPartEditor(100);
    // Text that is no number gives position 0. The width box holds a proper 300 and still arrives,
    // so one bad box does not hold up the others.
    Type(dialEdit.get(), "Edit3", QStringLiteral("abc"));
    Type(dialEdit.get(), "Edit5", QStringLiteral("300"));
    Type(dialEdit.get(), "Edit6", QStringLiteral("60"));
    // Empty number boxes fall back to a step width of 1 and to limits of 3000 and 130000000 units,
    // which are 30000 Hz and 1300000000 Hz.
    Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit1")->SetText(QString());
    Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit2")->SetText(QString());
    Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit3")->SetText(QString());
    Click(dialEdit.get(), "Button1");

    EXPECT_EQ(Dial(100)->x(), 0);
    EXPECT_EQ(Dial(100)->width(), 300);
    EXPECT_EQ(Dial(100)->StepWidth(), 1);
    EXPECT_EQ(Dial(100)->MinFrequency(), 3000);
    EXPECT_EQ(Dial(100)->MaxFrequency(), 130000000);
}

TEST_F(DialEditor, TheFrequencyLimitsShowTheirUnitBesideTheirBoxes)
{
    dispatch->ShowPartEditor(100);
    for (const char* box : {"SaNumEdit2", "SaNumEdit3"}) {
        const QWidget* edit = Child<TSaNumEdit>(dialEdit.get(), box);
        ASSERT_NE(edit, nullptr);
        const QLabel* unit = nullptr;   // the label right of the box on its line
        // Only direct children of the box's own parent are searched, because geometry() is
        // relative to the parent and the rectangles can be compared only between siblings. A label
        // counts when it starts at or beyond the right edge of the box and overlaps it in height.
        for (const QLabel* l : edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->isVisible() && l->geometry().left() >= edit->geometry().right() &&
                l->geometry().top() < edit->geometry().bottom() && l->geometry().bottom() > edit->geometry().top())
                unit = l;
        ASSERT_NE(unit, nullptr) << box;
        EXPECT_EQ(unit->text(), "Hz") << box;
        EXPECT_LE(unit->geometry().right(), edit->parentWidget()->width()) << box << ": inside its group";
    }
}

// The dial keeps its limits in 10 Hz units, the boxes labelled Hz show Hz.
TEST_F(DialEditor, TheFrequencyLimitsAreShownAndTakenInHz)
{
    Dial(100)->SetMinFrequency(180000);   // 1.8 MHz
    Dial(100)->SetMaxFrequency(5400000);   // 54 MHz
    dispatch->ShowPartEditor(100);
    auto* min = Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit2");
    auto* max = Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit3");
    // 180000 units times 10 are shown as 1800000 Hz. On the way back 3500000 Hz become 350000
    // units.
    EXPECT_EQ(min->Text(), "1800000");
    EXPECT_EQ(max->Text(), "54000000");
    min->SetText(QStringLiteral("3500000"));
    max->SetText(QStringLiteral("1300000000"));
    Click(dialEdit.get(), "Button1");
    EXPECT_EQ(Dial(100)->MinFrequency(), 350000);
    EXPECT_EQ(Dial(100)->MaxFrequency(), 130000000);
    // The box still shows Hz after the apply, not the stored units.
    EXPECT_EQ(max->Text(), "1300000000");
}

TEST_F(DialEditor, EnterDoesNotApplyButApplyDoes)
{
    dispatch->ShowPartEditor(100);
    auto* min = Child<TSaNumEdit>(dialEdit.get(), "SaNumEdit2");
    min->SetText(QStringLiteral("50000"));
    // Return in a number box of this editor changes nothing; the limit stays at 3000 units until
    // Button1 takes the 50000 Hz as 5000. In the meter editor the same key applies.
    QTest::keyClick(min, Qt::Key_Return);
    EXPECT_EQ(Dial(100)->MinFrequency(), 3000);
    Click(dialEdit.get(), "Button1");
    EXPECT_EQ(Dial(100)->MinFrequency(), 5000);
}

TEST_F(DialEditor, PendingEditsGoToTheHeldDialBeforeAnotherIsLoaded)
{
    // The colour is read before any editing, so the later comparison shows whether the pending
    // colour went to the newly loaded dial by mistake.
    const int colour101 = Dial(101)->Color();
    dispatch->ShowPartEditor(100);
    Click(dialEdit.get(), "RadioGroup3_0");   // sets EditorDirty
    dialEdit->SetColourChooser(Picks(0x445566));
    Click(dialEdit.get(), "SpeedButton1");
    // Loading another dial first applies the pending edits to dial 100, the one still held, and
    // only then fills the boxes from 101. In the reverse order 100 would lose its colour.
    dispatch->ShowPartEditor(101);

    EXPECT_EQ(Dial(100)->Color(), 0x445566);
    EXPECT_EQ(Dial(101)->Color(), colour101);
    EXPECT_EQ(Child<QLineEdit>(dialEdit.get(), "Edit1")->text(), QStringLiteral("101"));
    EXPECT_FALSE(dialEdit->EditorDirty());

    // A text box alone does not make the edits pending: the next load drops it.
    Type(dialEdit.get(), "Edit7", QStringLiteral("v"));
    dispatch->ShowPartEditor(102);
    EXPECT_EQ(Dial(101)->MinusButton(1)->CaptionA().Caption(), QStringLiteral("-"));
}

TEST_F(DialEditor, EscapeCancelsAndOkAppliesThenCloses)
{
    dispatch->ShowPartEditor(100);
    EXPECT_TRUE(dispatch->PartEditorShowing());
    Click(dialEdit.get(), "CheckBox5");
    ASSERT_TRUE(dialEdit->EditorDirty());
    // Escape closes the window, drops the pending mark and leaves the dial's anchors untouched.
    QTest::keyClick(dialEdit.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialEdit->isVisible());
    EXPECT_FALSE(dialEdit->EditorDirty());
    EXPECT_FALSE(Dial(100)->Anchors() & TikButton::akRight);
    EXPECT_FALSE(dispatch->PartEditorShowing());

    // Loading again fills the boxes from the dial, where the right anchor is still off, so this
    // second click on CheckBox5 turns it on. If the box had kept its check from before Escape, the
    // click would clear it.
    dispatch->ShowPartEditor(100);
    Click(dialEdit.get(), "CheckBox5");
    Click(dialEdit.get(), "OKBtn");
    EXPECT_FALSE(dialEdit->isVisible());
    EXPECT_TRUE(Dial(100)->Anchors() & TikButton::akRight);
}

TEST_F(DialEditor, ShowListsTheSendCommandsWithoutTitle)
{
    // The table is set before the editor is shown, since showing fills the box. Three entries
    // leave two lines because TITLE is dropped.
    state.SendTable = {QStringLiteral("TITLE=rig"), QStringLiteral("FA=FA;"), QStringLiteral("UP=UP;")};
    Dial(100)->SetOn_cmd(QStringLiteral("FA"));
    dispatch->ShowPartEditor(100);
    auto* box = Child<QComboBox>(dialEdit.get(), "ComboBox1");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("FA"));
    EXPECT_EQ(box->currentText(), QStringLiteral("FA"));
    // The box takes free text as well as its listed names, and the text reaches the dial
    // unchanged, comma included.
    box->setEditText(QStringLiteral("UP,FA"));
    Click(dialEdit.get(), "Button1");
    EXPECT_EQ(Dial(100)->On_cmd(), QStringLiteral("UP,FA"));
}

class MeterEditor : public EditorFixture {};

TEST_F(MeterEditor, UprightChoiceTurnsTheMeterAndSavesThePartsFile)
{
    ASSERT_EQ(Meter(320)->size(), QSize(200, 13));
    // The mark is set by hand so that its absence at the end proves that the save cleared it.
    partsFile->MarkDesignChanged();
    dispatch->ShowPartEditor(320);
    EXPECT_TRUE(Child<QRadioButton>(meterEdit.get(), "RadioGroup2_0")->isChecked());
    Click(meterEdit.get(), "RadioGroup2_1");
    Click(meterEdit.get(), "Button1");

    // Width and height are swapped, 200 x 13 to 13 x 200, and the bar inside has to turn with
    // them.
    EXPECT_EQ(Meter(320)->size(), QSize(13, 200));
    EXPECT_EQ(Meter(320)->LedBar()->Orientation(), TRLed::trVertical);
    EXPECT_EQ(Meter(320)->BarAlign(), TMeter::alClient);
    EXPECT_EQ(Saves, QStringList{state.PartsFile});
    EXPECT_TRUE(QFile::exists(state.PartsFile));
    EXPECT_FALSE(partsFile->DesignChanged());
}

// Apply saves the parts file; when it cannot, the user is told which file,
// the meter keeps the new values and the design stays changed.
TEST_F(MeterEditor, ApplyWhoseSaveFailsNamesTheFileAndKeepsTheDesignChanged)
{
    // The parts file already holds a line, so the failing save is one that would replace an
    // existing design.
    ASSERT_TRUE(WriteTextLines(state.PartsFile, {"320,old design"}));
    partsFile->MarkDesignChanged();
    dispatch->ShowPartEditor(320);
    Click(meterEdit.get(), "RadioGroup2_1");
    // The first function applies and collects what happened, the second judges it. Applying again
    // is harmless to the size check: a meter already upright is not turned a second time by the
    // same choice.
    ForEachSaveFault(
        home.path(),
        [&] {
            Click(meterEdit.get(), "Button1");
            TSaveOutcome o;
            // A click returns no result, so success is read from the design mark, which a
            // completed save clears.
            o.Saved = !partsFile->DesignChanged();
            o.Messages = partsUi.Messages;
            o.KeptUnsaved = partsFile->DesignChanged() && Meter(320)->size() == QSize(13, 200);
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved);
            EXPECT_TRUE(o.KeptUnsaved) << "the meter turned and the design still changed";
            EXPECT_TRUE(SomeMessageNames(o.Messages, state.PartsFile)) << o.Messages.join('|').toStdString();
        });
}

TEST_F(MeterEditor, ApplyWithNothingChangedStillSavesAndKeepsTheShape)
{
    dispatch->ShowPartEditor(321);
    // Unlike the hand-over between parts, Button1 does not ask whether edits are pending: the file
    // is written even though no box was touched.
    Click(meterEdit.get(), "Button1");
    EXPECT_EQ(Saves, QStringList{state.PartsFile});
    EXPECT_EQ(Meter(321)->size(), QSize(200, 13));
    EXPECT_EQ(Meter(321)->LedBar()->Orientation(), TRLed::trHorizontal);
}

TEST_F(MeterEditor, FieldsReachTheMeterAndItsBar)
{
    dispatch->ShowPartEditor(322);
    Type(meterEdit.get(), "Edit8", QStringLiteral("S"));
    // 300 does not fit in a byte and arrives as its low eight bits, 300 - 256 = 44. The empty box
    // below gives the default maximum of 30.
    Child<TSaNumEdit>(meterEdit.get(), "SaNumEdit1")->SetText(QStringLiteral("300"));
    Child<TSaNumEdit>(meterEdit.get(), "SaNumEdit4")->SetText(QString());
    meterEdit->SetColourChooser(Picks(0x010203));
    Click(meterEdit.get(), "SpeedButton5");
    // Enter in the label box applies.
    QTest::keyClick(Child(meterEdit.get(), "Edit8"), Qt::Key_Return);

    const TRLed* bar = Meter(322)->LedBar();
    EXPECT_EQ(Meter(322)->CaptionA().Caption(), QStringLiteral("S"));
    EXPECT_EQ(bar->BreakPos1(), 300 & 0xFF);
    EXPECT_EQ(bar->MaxValue(), 30);
    EXPECT_EQ(bar->ColorHi(), 0x010203);
    EXPECT_EQ(Saves.size(), 1);
    EXPECT_FALSE(meterEdit->EditorDirty());
}

TEST_F(MeterEditor, NumberBoxChoosesTheMeter)
{
    dispatch->ShowPartEditor(320);
    Type(meterEdit.get(), "Edit8", QStringLiteral("retargeted"));
    // The number box decides at apply time which meter gets the values, so 325 takes the caption
    // and 320, the meter that was loaded, keeps its own.
    Type(meterEdit.get(), "Edit1", QStringLiteral("325"));
    Click(meterEdit.get(), "Button1");
    EXPECT_EQ(Meter(325)->CaptionA().Caption(), QStringLiteral("retargeted"));
    EXPECT_NE(Meter(320)->CaptionA().Caption(), QStringLiteral("retargeted"));

    Saves.clear();
    // 305 is a display, not a meter, so the apply changes nothing and must not write the file
    // either.
    Type(meterEdit.get(), "Edit1", QStringLiteral("305"));
    Click(meterEdit.get(), "Button1");
    EXPECT_TRUE(Saves.isEmpty());

    Type(meterEdit.get(), "Edit1", QStringLiteral("x1"));
    // The apply is called directly because Qt does not support exceptions that pass through its
    // signal and event handling, as they would after a click.
    EXPECT_THROW(meterEdit->ApplyPendingEdits(), EConvertError);
    EXPECT_TRUE(Saves.isEmpty());
}

class DisplayEditor : public EditorFixture {};

TEST_F(DisplayEditor, NumberBoxRetargetsApplyToDisplaysOnly)
{
    const struct {
        const char* number;
        // 210 is a button and 320 a meter; neither may be changed from the display editor, and
        // display 300, which was loaded, must not get the values in their place.
        int target;   // the display that gets the values, 0 for none
    } cases[] = {{"305", 305}, {"210", 0}, {"320", 0}, {"300", 300}};
    for (const auto& c : cases) {
        dispatch->ShowPartEditor(300);
        Type(dspEdit.get(), "Edit7", QStringLiteral("10"));
        Type(dspEdit.get(), "Edit12", QStringLiteral("5"));
        Type(dspEdit.get(), "Edit2", QStringLiteral("2"));
        Type(dspEdit.get(), "Edit1", QString::fromLatin1(c.number));
        // The mark is cleared for each case so that it tells about this apply alone.
        partsFile->ClearDesignChanged();
        Click(dspEdit.get(), "Button1");
        for (int n : {300, 305}) {
            const bool hit = n == c.target;
            // Taken as they are: the minimum above the maximum is not mended.
            EXPECT_EQ(Display(n)->MinValue(), hit ? 10 : 0) << c.number << " " << n;
            EXPECT_EQ(Display(n)->MaxValue(), hit ? 5 : 0) << c.number << " " << n;
            EXPECT_EQ(Display(n)->Increment(), hit ? 2 : 1) << c.number << " " << n;
        }
        EXPECT_EQ(partsFile->DesignChanged(), c.target != 0) << c.number;
        for (int n : {300, 305}) {   // back to the defaults for the next case
            Display(n)->SetMinValue(0);
            Display(n)->SetMaxValue(0);
            Display(n)->SetIncrement(1);
        }
    }
    EXPECT_EQ(Meter(320)->size(), QSize(200, 13));
}

TEST_F(DisplayEditor, NumberThatIsNoIntegerStopsApplyWithTheConversionError)
{
    dispatch->ShowPartEditor(301);
    Type(dspEdit.get(), "Edit7", QStringLiteral("7"));
    Type(dspEdit.get(), "Edit1", QStringLiteral("abc"));
    try {
        dspEdit->ApplyPendingEdits();
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        // The message is Japanese and what() returns it as bytes, so it is decoded with the local
        // encoding before the comparison.
        EXPECT_EQ(QString::fromLocal8Bit(e.what()), QStringLiteral("'abc' は整数ではありません"));
    }
    // The number is converted before any value is handed over, so the 7 typed above never reaches
    // the display.
    EXPECT_EQ(Display(301)->MinValue(), 0);
    EXPECT_FALSE(partsFile->DesignChanged());
}

TEST_F(DisplayEditor, ColourAnchorsAndCommandsReachTheDisplay)
{
    dispatch->ShowPartEditor(302);
    EXPECT_FALSE(dspEdit->EditorDirty());
    Click(dspEdit.get(), "RadioGroup3_0");
    EXPECT_TRUE(dspEdit->EditorDirty());
    EXPECT_FALSE(Child(dspEdit.get(), "GroupBox1")->isHidden());
    dspEdit->SetColourChooser(Picks(0x00AA00));
    Click(dspEdit.get(), "SpeedButton1");
    Click(dspEdit.get(), "CheckBox6");
    Child<QComboBox>(dspEdit.get(), "ComboBox2")->setEditText(QStringLiteral("DN"));
    // Enter in a command box applies.
    QTest::keyClick(Child<QComboBox>(dspEdit.get(), "ComboBox2")->lineEdit(), Qt::Key_Return);

    EXPECT_FALSE(Display(302)->ParentColor());
    EXPECT_EQ(Display(302)->Color(), 0x00AA00);
    EXPECT_EQ(Display(302)->DownCommand(), QStringLiteral("DN"));
    EXPECT_FALSE(dspEdit->EditorDirty());
    // Loading the display anew fills CheckBox6 from the part, so a check here means that the
    // anchor was stored and not just left in the window.
    dispatch->ShowPartEditor(302);
    EXPECT_TRUE(Child<QAbstractButton>(dspEdit.get(), "CheckBox6")->isChecked());

    Click(dspEdit.get(), "RadioGroup3_1");
    EXPECT_TRUE(Child(dspEdit.get(), "GroupBox1")->isHidden());
}

TEST_F(DisplayEditor, VisibilityMarksPendingOnlyWhenItDiffersFromThePart)
{
    // The display is shown first, so choosing RadioGroup1_1 asks for what it already has and
    // leaves nothing pending; RadioGroup1_0 would hide it and counts as an edit.
    Display(303)->show();
    dispatch->ShowPartEditor(303);
    Click(dspEdit.get(), "RadioGroup1_1");
    EXPECT_FALSE(dspEdit->EditorDirty());
    Click(dspEdit.get(), "RadioGroup1_0");
    EXPECT_TRUE(dspEdit->EditorDirty());
}

TEST_F(EditorFixture, PartsListSelectionPresetsVisibilityInEachEditorsOrder)
{
    // The parts are visible when the list opens and hidden afterwards, so the list and the parts
    // disagree. Only then can the radio buttons show which of the two had the last word.
    for (int n : {305, 320})
        registry->FindPartByNumber(n)->show();
    partsList->show();
    QListWidget* list = Child<QListWidget>(partsList.get(), "CheckListBox1");
    // The part is hidden behind the list's back: the line still says shown.
    Display(305)->hide();
    Meter(320)->hide();

    list->setCurrentRow(PartEditRules::PartsListPosition(305));
    dispatch->ShowPartEditor(305);
    auto* dspVisible = Child<QGroupBox>(dspEdit.get(), "RadioGroup1");
    EXPECT_FALSE(dspVisible->isEnabled());
    // The display editor fills from the part after the preset.
    EXPECT_TRUE(Child<QRadioButton>(dspEdit.get(), "RadioGroup1_0")->isChecked());

    list->setCurrentRow(PartEditRules::PartsListPosition(320));
    dispatch->ShowPartEditor(320);
    EXPECT_FALSE(Child<QGroupBox>(meterEdit.get(), "RadioGroup1")->isEnabled());
    // The meter editor applies the list after its own fill.
    EXPECT_TRUE(Child<QRadioButton>(meterEdit.get(), "RadioGroup1_1")->isChecked());

    // With the list closed, the next load gives the visibility choice back to the editor.
    partsList->close();
    dispatch->ShowPartEditor(305);
    EXPECT_TRUE(dspVisible->isEnabled());
}

TEST_F(DialEditor, PictureOpenedThenSavedAsBitmapInTheImageFolder)
{
    const QString source = home.filePath(QStringLiteral("in.png"));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(source, "PNG"));

    dispatch->ShowPartEditor(101);
    dialEdit->SetOpenChooser([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
    Click(dialEdit.get(), "Button2");
    EXPECT_EQ(Child<QLineEdit>(dialEdit.get(), "Edit9")->text(), source);
    EXPECT_EQ(dialEdit->Preview().size(), QSize(8, 6));
    EXPECT_TRUE(Dial(101)->ImageFile().isEmpty()) << "the dial waits for Apply";

    QString proposed;
    dialEdit->SetSaveChooser([&proposed](QWidget*, const QString&, const QString& name, const QString&) {
        // The chooser accepts the proposed name and keeps a copy of it; proposed is captured by
        // reference and so has to outlive the click on Button3.
        proposed = name;
        return name;
    });
    Click(dialEdit.get(), "Button3");
    const QString expected = home.filePath(QStringLiteral("image/pt101.bmp"));
    EXPECT_EQ(proposed, expected);
    QFile saved(expected);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // BMP files begin with the bytes BM, which shows that the PNG was converted and not merely
    // copied under a new name.
    EXPECT_EQ(saved.read(2), QByteArray("BM"));
    EXPECT_EQ(Dial(101)->ImageFile(), expected);
    EXPECT_EQ(Dial(101)->Image().Picture().Image.pixelColor(3, 3), QColor(10, 200, 30));
    EXPECT_FALSE(dialEdit->EditorDirty());
}

// The dial's picture saved into a full disk or a read-only folder: the old
// picture stays whole, the failure names the file, nothing points at it.
TEST_F(DialEditor, APictureThatCannotBeSavedLeavesTheOldOne)
{
    const QString source = home.filePath(QStringLiteral("in.png"));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(source, "PNG"));
    const QString folder = home.filePath(QStringLiteral("image"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/pt101.bmp");
    {
        // The inner block ends the life of the QFile, which closes and flushes the old picture
        // before any save is tried.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("BM the old picture");
    }
    dispatch->ShowPartEditor(101);
    dialEdit->SetOpenChooser([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
    Click(dialEdit.get(), "Button2");
    dialEdit->SetSaveChooser([target](QWidget*, const QString&, const QString&, const QString&) { return target; });
    ForEachSaveFault(
        folder,
        [&] {
            TSaveOutcome o;
            try {
                // Called directly instead of through Button3 so that the error can be caught here
                // and its text kept for the check on the file name.
                dialEdit->SavePartPicture();
                o.Saved = true;
            } catch (const std::exception& e) {
                o.Messages << QString::fromLocal8Bit(e.what());
            }
            // After a failed save the box must still name the opened source and the dial must have
            // no picture file, or a later apply could store a name with no picture behind it.
            o.KeptUnsaved =
                Dial(101)->ImageFile().isEmpty() && Child<QLineEdit>(dialEdit.get(), "Edit9")->text() == source;
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved);
            EXPECT_TRUE(o.KeptUnsaved) << "the failed name went into the box or the dial";
            EXPECT_TRUE(SomeMessageNames(o.Messages, target)) << o.Messages.join('|').toStdString();
        });
}

TEST_F(DialEditor, StretchZeroesAndLocksThePictureBoxes)
{
    dispatch->ShowPartEditor(100);
    auto* left = Child<QLineEdit>(dialEdit.get(), "Edit10");
    auto* top = Child<QLineEdit>(dialEdit.get(), "Edit11");
    auto* horz = Child<QAbstractButton>(dialEdit.get(), "CheckBox2");
    // Vertical centring is switched off and horizontal centring on, so at first only the left box
    // is locked. That lets the test tell the lock of centring from the lock of stretching.
    Child<QAbstractButton>(dialEdit.get(), "CheckBox7")->setChecked(false);
    horz->setChecked(true);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_TRUE(top->isEnabled());
    // setText works on a disabled box too; the 7 gives stretching something to reset to 0.
    left->setText(QStringLiteral("7"));
    Click(dialEdit.get(), "CheckBox8");
    EXPECT_EQ(left->text(), QStringLiteral("0"));
    EXPECT_EQ(top->text(), QStringLiteral("0"));
    EXPECT_FALSE(top->isEnabled());
    EXPECT_FALSE(horz->isEnabled());
    // Leaving stretch does not simply enable everything: the left box stays locked because
    // horizontal centring is still checked.
    Click(dialEdit.get(), "CheckBox8");
    EXPECT_TRUE(top->isEnabled());
    EXPECT_TRUE(horz->isEnabled());
    EXPECT_FALSE(left->isEnabled()) << "still centred across";
}

TEST_F(MeterEditor, EnterInANumberBoxAppliesAndFontAndCloseFollowTheProtocol)
{
    dispatch->ShowPartEditor(323);
    TPartFont big;
    big.Name = QStringLiteral("Courier");
    big.Size = 14;
    meterEdit->SetFontChooser([big](QWidget*, const TPartFont&) { return std::optional<TPartFont>(big); });
    Click(meterEdit.get(), "SpeedButton4");
    EXPECT_TRUE(meterEdit->EditorDirty());
    auto* max = Child<TSaNumEdit>(meterEdit.get(), "SaNumEdit4");
    max->SetText(QStringLiteral("60"));
    // Return applies all that is in the window, the font chosen earlier included, and writes the
    // file once.
    QTest::keyClick(max, Qt::Key_Return);
    EXPECT_EQ(Meter(323)->LedBar()->MaxValue(), 60);
    EXPECT_EQ(Meter(323)->Font(), big);
    EXPECT_EQ(Saves.size(), 1);

    // Closing by the close box applies nothing and drops the pending state.
    Click(meterEdit.get(), "CheckBox5");
    ASSERT_TRUE(meterEdit->EditorDirty());
    meterEdit->close();
    EXPECT_FALSE(meterEdit->EditorDirty());
    EXPECT_FALSE(Meter(323)->Anchors() & TikButton::akRight);
}
