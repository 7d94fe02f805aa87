/*
 * Drives the button editor through the real main window, so loading, applying and switching parts
 * take the same path as in use. The fixture turns edit mode on with parts 205 and 210 in a known
 * state. The tests open the editor by a double click or through ShowPartEditor, change its
 * controls and read the parts back. Lambdas stand in for message boxes and for the file and colour
 * choosers, because a modal dialog would stall the run. Whether pending edits follow a switch to
 * another part hangs on the editor's dirty flag, so several tests check that flag around a step.
 */
#include "ColorResolve.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "PanelEditMode.h"
#include "PartEditorDispatch.h"
#include "PartRegistry.h"
#include "PartsEdit.h"
#include "PartsFileModule.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/SaveFaults.h"
#include "ui_PartsEdit.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The button editor on the real main window in edit mode.
class PartsEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The responder must be in place before the main window is built, so that a question
        // raised at any later point is answered No instead of waiting for a click.
        MessageBoxes::SetResponder(
            [](const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) { return QMessageBox::No; });
        main = std::make_unique<TRigmoMainForm>(dir.path());
        editor = main->Forms().PartsEditForm.get();
        // The chooser returns 0x00FF00, which differs from the 0x123456 the parts start with, so a
        // colour that was really applied can be told from an untouched one.
        editor->SetColourChooser([](QWidget*, int) { return std::optional<int>(0x00FF00); });
        for (int n : {205, 210}) {
            TikButton* b = main->Parts().Button(n);
            b->setGeometry(n == 205 ? 100 : 200, 50, 75, 26);
            b->show();
            // With the parent's colour still in force the part's own colour would not count, so
            // inheritance is switched off before the colour is set.
            b->SetParentColor(false);
            b->SetGradation(false);
            b->SetColor(0x123456);
        }
        main->Menu().ModifyModeAction->trigger();
        ASSERT_TRUE(main->EditMode().Active());
    }
    void TearDown() override
    {
        // The window goes first, while the responder is still set, so a question asked during its
        // destruction is answered too. After this the editor pointer dangles.
        main.reset();
        MessageBoxes::SetResponder({});
    }
    TikButton* Button(int n) { return main->Parts().Button(n); }
    // The button editor on part 205 with a 16x8 blue picture opened into it.
    void OpenBluePictureFor205()
    {
        main->PartEditors().ShowPartEditor(205);
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        const QString source = dir.filePath(QStringLiteral("in.bmp"));
        ASSERT_TRUE(picture.save(source, "BMP"));
        // The path is captured by value because the editor keeps the chooser after this function
        // and its local variables are gone.
        editor->SetOpenChooser([source](QWidget*, const QString&, const QString&, const QString&) { return source; });
        editor->OpenPicture();
    }

    QTemporaryDir dir;
    std::unique_ptr<TRigmoMainForm> main;
    // Not owned: the editor belongs to the main window's forms and lives only as long as main.
    TPartsEditForm* editor = nullptr;
};

TEST_F(PartsEditTest, ADoubleClickOpensTheEditorFilledFromThePart)
{
    // (37, 13) is about the middle of the 75 by 26 button that SetUp laid out.
    QTest::mouseDClick(Button(205), Qt::LeftButton, {}, QPoint(37, 13));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Form().Edit1->text(), QStringLiteral("205"));
    // The 100 is the left edge SetUp gave part 205; part 210 has 200, so a mix-up of the two would
    // show.
    EXPECT_EQ(editor->Form().Edit3->text(), QStringLiteral("100"));
    EXPECT_FALSE(editor->EditorDirty());
}

TEST_F(PartsEditTest, AChangedColourGoesToTheHeldPartWhenAnotherIsLoadedButAChangedTextAloneDoesNot)
{
    main->PartEditors().ShowPartEditor(205);
    editor->Form().SpeedButton1->click();
    EXPECT_TRUE(editor->EditorDirty());
    // Loading 210 first writes the pending colour to 205, then fills the boxes anew. The No of the
    // responder does not hold it back.
    main->PartEditors().ShowPartEditor(210);
    EXPECT_EQ(Button(205)->Color(), 0x00FF00);
    EXPECT_EQ(editor->Form().Edit1->text(), QStringLiteral("210"));
    EXPECT_TRUE(main->PartsFile().File().DesignChanged());

    const QString before = Button(210)->Off_textA();
    // The text box does not raise the dirty flag, so switching back to 205 drops the new text and
    // 210 keeps its old one.
    editor->Form().Edit7->setText(QStringLiteral("CHANGED"));
    EXPECT_FALSE(editor->EditorDirty());
    main->PartEditors().ShowPartEditor(205);
    EXPECT_EQ(Button(210)->Off_textA(), before);
}

TEST_F(PartsEditTest, AGroupNumberThatIsNoIntegerStopsApplyAndKeepsTheEditorDirty)
{
    main->PartEditors().ShowPartEditor(205);
    editor->Form().SpeedButton1->click();
    editor->Form().ComboBox1->setCurrentText(QStringLiteral("abc"));
    editor->Form().Edit7->setText(QStringLiteral("LATER"));
    // Apply writes field by field and is not undone when it throws: the colour is already on the
    // part, the text after the group number is not. The flag stays set because the work is
    // unfinished.
    EXPECT_THROW(editor->ApplyPendingEdits(), EConvertError);
    EXPECT_TRUE(editor->EditorDirty());
    EXPECT_EQ(Button(205)->Color(), 0x00FF00) << "written before the group number";
    EXPECT_NE(Button(205)->Off_textA(), QStringLiteral("LATER")) << "written after it";
}

TEST_F(PartsEditTest, TheBackgroundPanelsControlsAreDisabledAndApplyKeepsItVisible)
{
    // Number 0 stands for the background panel, which the editor handles like a part but with
    // fewer usable controls.
    main->PartEditors().ShowPartEditor(0);
    ASSERT_TRUE(editor->isVisible());
    auto& f = editor->Form();
    for (QWidget* w : std::initializer_list<QWidget*>{f.RadioGroup1, f.SpeedButton3, f.Edit7, f.Edit12, f.GroupBox5,
                                                      f.CheckBox3, f.CheckBox6, f.CheckBox1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    editor->Form().Button1->click();
    // isVisibleTo asks whether the panel would show if the main window did, so the check holds
    // although the test never shows that window.
    EXPECT_TRUE(main->Parts().Background()->isVisibleTo(main.get()));
}

TEST_F(PartsEditTest, SameAsBelowThenApplyInheritsThePushedColour)
{
    main->PartEditors().ShowPartEditor(205);
    editor->Form().RadioGroup3_2->click();
    EXPECT_FALSE(editor->Form().GroupBox1->isVisible());
    editor->Form().Button1->click();
    EXPECT_TRUE(Button(205)->ParentColor());
    // The pushed colour must equal the colour the part ends up with after inheriting, not the
    // 0x123456 it had before.
    EXPECT_EQ(Button(205)->PsColor(), Button(205)->Color());
}

}   // namespace

namespace {

TEST_F(PartsEditTest, AnImageSavedAsJpegInTheImageFolderIsReadBackAsThePartsImage)
{
    // An ASSERT inside the helper only leaves the helper, so this wrapper is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(OpenBluePictureFor205());
    ASSERT_FALSE(editor->Preview().isNull());
    EXPECT_FALSE(editor->EditorDirty());

    QString proposed;
    editor->SetSaveChooser([&](QWidget*, const QString&, const QString& proposal, const QString&) {
        proposed = proposal;
        // Returning the proposal unchanged acts as a user who accepts the suggested name.
        return proposal;
    });
    editor->SavePartPicture();
    EXPECT_EQ(proposed, main->State().HomeFolder + QStringLiteral("image/pt205.jpg"));
    QFile saved(proposed);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(3).startsWith("\xFF\xD8\xFF")) << "JPEG start of image";
    EXPECT_EQ(Button(205)->ImageFile(), proposed);
    const QImage read = Button(205)->Image().Picture().Image;
    ASSERT_EQ(read.size(), QSize(16, 8));
    // JPEG is lossy, so the middle pixel of the 16 by 8 picture is held to loose limits rather
    // than to exactly (0, 0, 255).
    const QColor mid = read.pixelColor(8, 4);
    EXPECT_LT(mid.red(), 40);
    EXPECT_GT(mid.blue(), 200);
}

// The button's picture saved into a full disk or a read-only folder: the old
// picture stays whole, the failure names the file, the part keeps its picture.
TEST_F(PartsEditTest, AJpegThatCannotBeSavedLeavesTheOldOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenBluePictureFor205());
    const QString folder = dir.filePath(QStringLiteral("image"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/pt205.jpg");
    {
        // The inner scope closes the file, so the old bytes are on disk before the first fault is
        // set up.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("\xFF\xD8\xFF the old picture");
    }
    editor->SetSaveChooser([&](QWidget*, const QString&, const QString&, const QString&) { return target; });
    ForEachSaveFault(
        folder,
        [&] {
            TSaveOutcome o;
            try {
                editor->SavePartPicture();
                o.Saved = true;
            } catch (const std::exception& e) {
                o.Messages << QString::fromUtf8(e.what());
            }
            // The part has no image file at the start, so an empty name here means the failed save
            // did not hand it the target.
            o.KeptUnsaved = Button(205)->ImageFile().isEmpty();
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved) << "a failed save was reported as done";
            EXPECT_TRUE(o.KeptUnsaved) << "the part took the failed picture";
            EXPECT_TRUE(SomeMessageNames(o.Messages, target)) << o.Messages.join('|').toStdString();
        });
}

// Pixels of the font colour in a grab of the button: the caption is really drawn.
static int CaptionPixels(TikButton* b, const QColor& ink)
{
    // Only exact matches of the ink count. Smoothed glyph edges blend with the face and are left
    // out, so the result is a lower bound for the drawn text.
    const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == ink)
                ++count;
    return count;
}

TEST_F(PartsEditTest, AfterApplyTheFirstLineTextIsDrawnOnThePanel)
{
    TikButton* b = Button(205);
    TPartFont font = b->Font();
    font.Color = 0x0000FF;   // pure red, far from the face
    font.Size = 10;
    b->SetFont(font);
    b->SetOff_textA(QStringLiteral("BTN 205"));
    const QColor ink = ResolveColor(font.Color, b->palette());
    EXPECT_EQ(CaptionPixels(b, ink), 0) << "the stored text alone is not yet the caption";
    QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(37, 13));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Form().Edit7->text(), QStringLiteral("BTN 205"));
    // Applying is what turns the stored text into the caption; it is called directly, with no
    // change made in the editor first.
    editor->ApplyPendingEdits();
    EXPECT_EQ(b->CaptionA().Caption(), QStringLiteral("BTN 205"));
    EXPECT_GT(CaptionPixels(b, ink), 10);

    // An empty first line leaves no ink: the count above comes from the caption.
    editor->Form().Edit7->clear();
    editor->ApplyPendingEdits();
    EXPECT_EQ(CaptionPixels(b, ink), 0);
}

}   // namespace
