/*
 * Drives the parts file code against real controls on a plain window, with the link and the edit
 * mode faked. A Panel creates the parts; the tests then apply definition lines, look at the
 * controls and build lines from them again, directly or through files in a temporary directory.
 * UnusualLine supplies values that vary with part and field number, so that lost or swapped fields
 * become visible. Dial tuning is loaded and saved separately, in its own file. Expected values are
 * picked by position in the split line, so those indexes must follow any change to the field
 * tables.
 */
#include "Dial.h"
#include "DspEdit.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "Meter.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "PartsFileLines.h"
#include "PartsFileModule.h"
#include "TextFile.h"
#include "support/FakeEditMode.h"
#include "support/FakeLinkControl.h"
#include "support/QtGTestPrinters.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace PartsDef;

namespace {

// The main window's set-up: registry, the three other kinds, the parts files.
struct Panel {
    Panel()
    {
        // The kinds and the module are given the registry before CreateAllParts runs, so they are
        // already in place when the parts come into being. Keep this order.
        window.resize(640, 400);
        registry = std::make_unique<TPartRegistry>(&window);
        kinds = std::make_unique<TPartKindControls>(&window, *registry, state, link, editMode);
        module = std::make_unique<TPartsFileModule>(&window, *registry, state, link);
        registry->CreateAllParts();
    }
    ~Panel()
    {
        // The registry goes last of the three because the other two were constructed with a
        // reference to it. The window, state and fakes outlive them all, since members are
        // destroyed only after this body has run.
        module.reset();
        kinds.reset();
        registry.reset();
    }
    TDial* Dial(int n) { return qobject_cast<TDial*>(registry->Dial(n)); }
    TDspEdit* Display(int n) { return qobject_cast<TDspEdit*>(registry->Display(n)); }
    TMeter* Meter(int n) { return qobject_cast<TMeter*>(registry->Meter(n)); }
    TPartsFile& File() { return module->File(); }

    TMainState state;
    TFakeLinkControl link;
    TFakeEditMode editMode;
    QWidget window;
    std::unique_ptr<TPartRegistry> registry;
    std::unique_ptr<TPartKindControls> kinds;
    std::unique_ptr<TPartsFileModule> module;
};

// A line of part n's kind whose every field differs from its default: texts
// with blanks, commas, quotes and Japanese, negative numbers, every style bit.
QString UnusualLine(int n)
{
    // Values derive from salt = n + i, which keeps neighbouring fields and neighbouring parts
    // apart. Among plain numbers, fields 4 to 7 stay positive: part 300, field 4 has salt 304 and
    // gets 5 + 304 % 300 = 9. Other plain numbers are the negated salt, unless the font or LED bar
    // branches limit them first, for instance font sizes to 6 to 25.
    const auto table = FieldTable(KindOfPart(n));
    QStringList f;
    for (size_t i = 0; i < table.size(); ++i) {
        const TPartField& d = table[i];
        const int salt = n + int(i);
        switch (d.Kind) {
        case TValueKind::PartNumber: f << QString::number(n); break;
        case TValueKind::ComponentName: f << ComponentNameOf(n); break;
        case TValueKind::Boolean: f << QString::number(d.Default ? 0 : 1); break;
        case TValueKind::FontStyle: f << QString::number(salt % 16); break;
        case TValueKind::Enumeration: f << QString::number(salt % 5); break;
        case TValueKind::FileName: f << QString(); break;
        case TValueKind::Text: f << QStringLiteral("文字 \"%1\", x").arg(salt); break;
        default:
            if (d.Prop == TPartProp::FontCharset)
                f << QString::number(salt % 256);
            else if (d.Prop == TPartProp::FontSize)
                f << QString::number(6 + salt % 20);
            else if (d.Target == TPartTarget::LedBar)
                f << QString::number(1 + salt % 100);   // the bar refuses large break positions
            else if (d.Kind == TValueKind::Colour)
                f << QString::number(salt % 2 ? -16777201 : 0x10203 * (salt % 50));
            else
                f << QString::number(i >= 4 && i <= 7 ? 5 + salt % 300 : -salt);
            break;
        }
    }
    // The builder has to do the quoting: joined with bare commas, a text would break at its own
    // comma and shift the fields after it.
    return BuildPartsCommaText(f);
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    // EXPECT and not ASSERT, because the fatal macros return without a value and do not compile in
    // a function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class PartsFileModule : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PartsFileModule, EveryPartRoundTripsThroughTheFileByteForByte)
{
    Panel a;
    for (int n : PartsFileOrder())
        ASSERT_TRUE(a.File().ApplyPartDefinition(n, UnusualLine(n), TApplyMode::Load)) << n;
    const QString first = Path("first.DEF"), second = Path("second.DEF");
    ASSERT_TRUE(a.File().SavePartsFile(first));

    Panel b;
    ASSERT_TRUE(b.File().LoadPartsFile(first));
    ASSERT_TRUE(b.File().SavePartsFile(second));
    // Equal bytes alone could hide a field that both panels drop in the same way, hence the look
    // at the controls further down.
    EXPECT_EQ(Bytes(second), Bytes(first));

    const QStringList lines = [&] {
        QStringList l;
        ReadTextLines(first, l);
        return l;
    }();
    // Must be fatal, as the loop below indexes 135 lines.
    ASSERT_EQ(lines.size(), 135);
    for (int i = 0; i < 135; ++i) {
        const int n = PartsFileOrder()[i];
        // A matching count also shows that commas inside quoted texts did not split a field.
        EXPECT_EQ(SplitPartsCommaText(lines[i]).size(), qsizetype(FieldTable(KindOfPart(n)).size())) << n;
    }
    // The values reached the real controls of every kind.
    EXPECT_EQ(b.Display(305)->UpCommand(), a.Display(305)->UpCommand());
    EXPECT_TRUE(b.Display(305)->UpCommand().contains(QStringLiteral("文字")));
    EXPECT_EQ(b.Meter(321)->LedBar()->BreakPos2(), a.Meter(321)->LedBar()->BreakPos2());
    EXPECT_EQ(b.Dial(102)->On_cmd(), a.Dial(102)->On_cmd());
    // Two empty commands would pass the comparison above as well.
    EXPECT_FALSE(b.Dial(102)->On_cmd().isEmpty());
}

TEST_F(PartsFileModule, DialSubControlsFollowTheFirstOnes)
{
    Panel p;
    TDial* d = p.Dial(101);
    // Selected before the load, so that the definition meets a highlighted digit; its buttons are
    // checked apart from the others below.
    d->SetSelectedDigit(3);
    const QString line = UnusualLine(101);
    ASSERT_TRUE(p.File().ApplyPartDefinition(101, line, TApplyMode::Load));
    const QStringList f = SplitPartsCommaText(line);
    // The line holds one set of values for the digits, so digits 2 to 9 must take theirs from the
    // same fields as digit 1.
    for (int i = 2; i <= 9; ++i) {
        EXPECT_EQ(d->DigitLabel(i)->Font(), d->DigitLabel(1)->Font()) << i;
        EXPECT_EQ(d->PlusButton(i)->CaptionA().Caption(), f[30]) << i;
        EXPECT_EQ(d->PlusButton(i)->Font(), d->PlusButton(1)->Font()) << i;
        EXPECT_EQ(d->MinusButton(i)->CaptionA().Caption(), f[36]) << i;
        EXPECT_EQ(d->MinusButton(i)->Font().Name, f[37]) << i;
    }
    EXPECT_EQ(d->SeparatorLabel(3)->Caption(), f[42]);
    EXPECT_EQ(d->SeparatorLabel(2)->Font(), d->SeparatorLabel(1)->Font());
    EXPECT_EQ(d->UnitLabel()->Caption(), f[48]);
    EXPECT_EQ(d->DigitLabel(1)->Font().Name, f[25]);

    // The step buttons' look reaches every digit but the selected one.
    const int color = f[24].toInt();
    for (int i = 1; i <= 9; ++i) {
        if (i == 3)
            continue;
        EXPECT_EQ(d->PlusButton(i)->GradBeginColor(), f[22].toInt()) << i;
        EXPECT_EQ(d->MinusButton(i)->GradEndColor(), f[23].toInt()) << i;
        EXPECT_EQ(d->MinusButton(i)->Gradation(), f[21] == "1") << i;
    }
    EXPECT_NE(d->PlusButton(3)->GradBeginColor(), f[22].toInt());
    for (TikButton* b : {d->PlusButton(3), d->MinusButton(3)}) {
        EXPECT_EQ(b->Color(), p.state.SelectedDigitColor);
        EXPECT_FALSE(b->Gradation());
    }
    // And it is written from a button that is not the selected digit's.
    d->SetSelectedDigit(1);
    // Digit 1 is now the selected one, so this grey must not end up in field 24.
    d->PlusButton(1)->SetColor(0x808080);
    d->PlusButton(9)->SetColor(color);
    EXPECT_EQ(SplitPartsCommaText(p.File().BuildPartDefinition(101))[24], QString::number(color));
    d->SetSelectedDigit(9);
    // With digit 9 selected, button 9 can no longer be the source. The colour one higher on button
    // 8 tells a fresh reading from the earlier value.
    d->PlusButton(8)->SetColor(color + 1);
    EXPECT_EQ(SplitPartsCommaText(p.File().BuildPartDefinition(101))[24], QString::number(color + 1));
}

TEST_F(PartsFileModule, PasteDesignBetweenDisplaysKeepsRangeAndCommands)
{
    Panel p;
    ASSERT_TRUE(p.File().ApplyPartDefinition(300, UnusualLine(300), TApplyMode::Load));
    TDspEdit* t = p.Display(301);
    t->SetMinValue(1);
    t->SetMaxValue(9);
    t->SetUpCommand("UP");
    t->move(100, 120);
    // The pasted line still carries number 300; the first argument decides which part changes.
    // Size, colour and font come across, while position, range and command stay with 301.
    ASSERT_TRUE(p.File().ApplyPartDefinition(301, p.File().BuildPartDefinition(300), TApplyMode::PasteDesign));
    EXPECT_EQ(t->size(), p.Display(300)->size());
    EXPECT_EQ(t->Color(), p.Display(300)->Color());
    EXPECT_EQ(t->Font(), p.Display(300)->Font());
    EXPECT_EQ(t->pos(), QPoint(100, 120));
    EXPECT_EQ(t->MinValue(), 1);
    EXPECT_EQ(t->MaxValue(), 9);
    EXPECT_EQ(t->UpCommand(), "UP");
}

TEST_F(PartsFileModule, ClickHandlerFollowsActivate)
{
    Panel p;
    int clicks = 0;
    QObject::connect(p.registry.get(), &TPartRegistry::PartClicked, p.registry.get(), [&](QWidget*) { ++clicks; });
    TikButton* b = p.registry->Button(210);
    // Kept unaltered, so that applying it again later restores field 29, which the first apply
    // sets to 0.
    const QString line = p.File().BuildPartDefinition(210);
    ASSERT_TRUE(p.File().ApplyPartDefinition(
        210,
        [&] {
            QStringList f = SplitPartsCommaText(line);
            f[29] = "0";
            return BuildPartsCommaText(f);
        }(),
        TApplyMode::Load));
    // With the handler off, a click neither reports PartClicked nor moves the focus to the button.
    b->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->HasFocus());
    ASSERT_TRUE(p.File().ApplyPartDefinition(210, line, TApplyMode::Load));
    b->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->HasFocus());
}

TEST_F(PartsFileModule, DialPartsFile)
{
    Panel p;
    const QString file = Path("DialParts.DEF");
    // No file: the dials keep their creation values, and the save creates it.
    p.File().LoadDialParts(file);
    EXPECT_EQ(p.Dial(100)->MinFrequency(), 3000);
    ASSERT_TRUE(p.File().SaveDialParts(file));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(file, lines));
    EXPECT_EQ(lines, (QStringList{"100,1,3000,129999999,1", "101,1,3000,129999999,1", "102,1,3000,129999999,1",
                                  "103,1,3000,129999999,1"}));

    // Damaged lines: the good ones still apply, and the user hears of the
    // first bad one.
    QStringList shown;
    // Answers with the button passed as third argument, so the load does not wait for a user, and
    // keeps the text for the checks.
    MessageBoxes::SetResponder([&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton e) {
        shown << text;
        return e;
    });
    // The blank line is passed over without a message, 104 is no dial, and garbage has no number.
    // Both 102 and 103 still apply, though their fields are unreadable or missing.
    ASSERT_TRUE(WriteTextLines(file, {"", "104,5,6,7,8", "102,4,5000,x", "garbage", "103"}));
    p.File().LoadDialParts(file);
    // Removed before the next ASSERT, which may leave the test early, because the lambda refers to
    // the local list.
    MessageBoxes::SetResponder(nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(file) + QStringLiteral(" の 2 行目")))
        << shown[0].toStdString();
    EXPECT_EQ(p.Dial(102)->SelectedDigit(), 4);
    EXPECT_EQ(p.Dial(102)->MinFrequency(), 5000);
    // The x in the third field falls back to the default and does not spoil the fields before it.
    EXPECT_EQ(p.Dial(102)->MaxFrequency(), 129999999);
    EXPECT_EQ(p.Dial(102)->StepWidth(), 1);
    // A bare 103 selects digit 0, the default for a missing field, although the dial was created
    // with 1. Dial 100 is absent from the file and keeps its 1.
    EXPECT_EQ(p.Dial(103)->SelectedDigit(), 0);
    EXPECT_EQ(p.Dial(100)->SelectedDigit(), 1);
    // Selecting a digit through the file must also give its buttons the highlight look.
    EXPECT_EQ(p.Dial(102)->PlusButton(4)->Color(), p.state.SelectedDigitColor);
    EXPECT_FALSE(p.Dial(102)->MinusButton(4)->Gradation());
}

TEST_F(PartsFileModule, MenuCommandsAreConnected)
{
    Panel p;
    QAction save, saveAs, load;
    p.module->ConnectActions(&save, &saveAs, &load);
    p.state.PartsFile = Path("MyParts.DEF");
    // Marked first, so that the last check proves that saving clears the mark.
    p.File().MarkDesignChanged();
    save.trigger();
    EXPECT_TRUE(QFile::exists(Path("MyParts.DEF")));
    EXPECT_FALSE(p.File().DesignChanged());
}

TEST_F(PartsFileModule, CopyAndPasteOnTheRegistrysParts)
{
    Panel p;
    QSignalSpy applied(p.module.get(), &TPartsFileModule::DefinitionApplied);
    const QString line = p.File().BuildPartDefinition(250);
    EXPECT_TRUE(line.startsWith("250,Parts250,0,"));
    p.registry->Button(250)->resize(90, 31);
    QString error;
    // The definition is built anew because the earlier line was taken before the resize and holds
    // the old size.
    EXPECT_TRUE(p.File().ApplyPartDefinition(251, p.File().BuildPartDefinition(250), TApplyMode::PasteSize, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(p.registry->Button(251)->size(), QSize(90, 31));
    // One signal for one apply: building a definition emits nothing, and the number reported is
    // the target's, not the source's.
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toInt(), 251);
}

}   // namespace
