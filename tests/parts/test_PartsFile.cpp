/*
 * Drives TPartsFile against a window of real Qt widgets and checks how part definition lines are
 * built, applied, loaded and saved. TestPanel owns the widgets, records the callbacks that
 * applying a line triggers, and gives its TPartsFile a FakeUi in place of dialogs and message
 * boxes. The earlier tests work on single lines through BuildPartDefinition and
 * ApplyPartDefinition; the fixtures after them add picture files and whole DEF files in a
 * temporary folder. Many checks compare a snapshot taken before the call with one taken after it,
 * so the snapshot must follow all preparation. Fields are addressed by their index in the comma
 * text, counted from 0.
 */
#include "Dial.h"
#include "DspEdit.h"
#include "Meter.h"
#include "PartNumbers.h"
#include "PartProps.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "PartsFile.h"
#include "PartsFileLines.h"
#include "TextFile.h"
#include "ikButton.h"
#include "support/FakeLinkControl.h"
#include "support/FileSizeLimit.h"
#include "support/QtGTestPrinters.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace PartsDef;

namespace {

// Answers the dialogs from preset strings and records what was asked, so no test waits for a user.
// Both Ask methods write askedFolder, so after two dialogs it holds the folder of the later one.
class FakeUi : public TPartsFileUi {
public:
    void Beep() override { ++beeps; }
    void ShowMessage(const QString& text) override { messages << text; }
    QString AskSaveFileName(const QString& initialName, const QString& folder, const QString& suffix) override
    {
        askedInitial = initialName;
        askedFolder = folder;
        askedSuffix = suffix;
        return saveAnswer;
    }
    QString AskOpenFileName(const QString& folder, const QString& filter) override
    {
        askedFolder = folder;
        askedFilter = filter;
        return openAnswer;
    }

    int beeps = 0;
    QStringList messages;
    // Left empty, these stand for a dialog the user cancelled; CancelledDialogsDoNothing depends
    // on that.
    QString saveAnswer, openAnswer;
    QString askedInitial, askedFolder, askedSuffix, askedFilter;
};

// The 135 parts on a window, as the registry creates them. Kinds whose
// control is not a button stand in as plain widgets.
class TestPanel : public TPartsFilePanel {
public:
    // panel0 is a child of the window and the other parts are children of panel0, so Qt deletes
    // them all with the window. The map holds plain pointers and must not be used to delete a
    // part.
    TestPanel()
    {
        window.resize(800, 300);
        panel0 = new TikButton(&window);
        panel0->setObjectName("panel0");
        parts[0] = panel0;
        for (int n : PartsFileOrder()) {
            // Number 0 is already in the map as the parent of the rest; making it again would
            // replace that entry with a second widget.
            if (n == 0)
                continue;
            QWidget* w = nullptr;
            switch (KindOfPart(n)) {
            case TLineKind::Button: {
                auto* b = new TikButton(panel0);
                b->SetTag(n);
                // A caption of its own makes the lines of two untouched buttons differ in more
                // than number and name.
                b->SetOff_textA(QString::number(n));
                w = b;
                break;
            }
            case TLineKind::Dial: {
                auto* d = new TDial(panel0);
                d->SetPartNumber(n);
                w = d;
                break;
            }
            case TLineKind::Display: {
                auto* d = new TDspEdit(panel0);
                d->SetTag(n);
                w = d;
                break;
            }
            default: {
                auto* m = new TMeter(panel0);
                m->SetPartNumber(n);
                w = m;
                break;
            }
            }
            w->setObjectName(QStringLiteral("Parts%1").arg(n));
            // The explicit hide is needed: in Qt a child of a window that was not shown reports
            // isHidden() as false until hide() is called on it. Tests read isHidden() to see
            // whether a line made its part visible; isVisible() would stay false because the
            // window itself is not shown.
            w->hide();
            parts[n] = w;
        }
    }
    // The callbacks append in call order, so a test can check that a part was refreshed exactly
    // once and that a failed line caused no refresh.
    void RefreshPart(int n) override { refreshed.push_back(n); }
    void PartDefinitionApplied(int n) override { applied.push_back(n); }
    // Keeps the last setting per part. A part without an entry had no call at all, which is a
    // different result from an entry of false.
    void SetPartClickHandler(int n, bool on) override { clickHandler[n] = on; }

    TikButton* Button(int n) { return qobject_cast<TikButton*>(parts.at(n)); }
    TDial* Dial(int n) { return qobject_cast<TDial*>(parts.at(n)); }
    TDspEdit* Display(int n) { return qobject_cast<TDspEdit*>(parts.at(n)); }
    TMeter* Meter(int n) { return qobject_cast<TMeter*>(parts.at(n)); }

    // Every field of part n as its table reads it.
    std::vector<TFieldValue> Fields(int n)
    {
        // Entry i is field i of the definition line, for example 14 is a button's Color, so the
        // same index serves this vector and a split line. Fields 0 and 1 hold number and name and
        // differ between parts, which is why comparisons of two parts start at 2.
        std::vector<TFieldValue> out;
        for (const TPartField& f : FieldTable(KindOfPart(n)))
            out.push_back(ReadPartProp(ResolveTarget(parts.at(n), f.Target), f.Prop));
        return out;
    }

    // Declared first and therefore destroyed last: the file object below goes away while the
    // widgets it looks up still exist.
    QWidget window;
    TikButton* panel0;
    std::map<int, QWidget*> parts;
    TMainState state;
    TFakeLinkControl link;
    FakeUi ui;
    // Takes state, link and ui, which are declared above it and so are constructed before it and
    // outlive it. The lookup goes to the parts map at each call, not to a copy of it.
    TPartsFile file{state, *this, link,
                    [this](int n) {
                        // find() rather than at(), so that a number without a part gives null and
                        // not an exception.
                        auto it = parts.find(n);
                        return it == parts.end() ? nullptr : it->second;
                    },
                    ui};
    std::vector<int> refreshed, applied;
    std::map<int, bool> clickHandler;
};

// The parameters follow the order of a font group in a line: name, charset, colour, size, style.
// For a button's normal font these are fields 15 to 19.
TPartFont Font(const QString& name, int charset, int color, int size, int style)
{
    TPartFont f;
    f.Name = name;
    f.Charset = charset;
    f.Color = color;
    f.Size = size;
    f.Style = style;
    return f;
}

// A button unlike every default, with texts that need quoting.
void MakeUnusual(TikButton& b, int salt)
{
    // The salt makes buttons differ from each other. With salt 5 the button is disabled, sits at x
    // = -3 - 5 = -8, has a font of size 11 + 5 % 5 = 11 with style 5, and a pushed font of style
    // 15 - 5 = 10.
    b.setVisible(true);
    b.setEnabled(salt % 2 == 0);
    // x is negative for each salt from 0 up, so the sign has to survive writing and reading.
    b.setGeometry(-3 - salt, 40 + salt, 90 + salt, 31 + salt);
    b.SetAlternative(true);
    // The remainder stays in 0 to 4, the style numbers a button accepts; a larger one would be
    // replaced by the default on reading and break the round trip.
    b.SetButtonStyle(static_cast<TikButtonStyle>(salt % 5));
    b.SetGradation(false);
    b.SetParentColor(false);
    b.SetGradBeginColor(0x010203 + salt);
    // Negative colours check that the value is written and read as a signed number.
    b.SetGradEndColor(-16777200);
    b.SetColor(0x112233 + salt);
    b.SetFont(Font(QStringLiteral("ＭＳ ゴシック"), 128, 0x00FF00, 11 + salt % 5, salt % 16));
    b.SetPsGradBeginColor(0x445566);
    b.SetPsGradEndColor(-16777196);
    b.SetPsColor(0x778899 + salt);
    b.SetPsFont(Font(QStringLiteral("Noto Sans"), 0, 0x0000FF, 14, 15 - salt % 16));
    // Quotes and a comma inside one text: unless the writer quotes the field and doubles its
    // quotes, the line splits in the wrong places.
    b.SetPartsName(QStringLiteral("送信 \"%1\", A").arg(salt));
    b.SetActivate(salt % 3 != 0);
    b.SetGroupIndex(-salt);
    b.SetOn_cmd(QStringLiteral("FA00007000000;, IF \"x\""));
    // The leading blank is lost if the text is written without quotes and trimmed on reading.
    b.SetOff_cmd(QStringLiteral(" leading"));
    b.SetOn_textA(QStringLiteral("オン"));
    b.SetOn_textB(QStringLiteral("a,b"));
    b.SetOff_textA(QStringLiteral("オフ %1").arg(salt));
    // An empty text between filled ones shows that empty fields keep their place in the line.
    b.SetOff_textB(QString());
    b.SetChg_text(true);
    b.Image().SetLeft(-7);
    b.Image().SetTop(5);
    b.Image().SetHorzCenter(true);
    b.Image().SetVertCenter(false);
    b.Image().SetStretch(true);
    b.SetAnchors(TikButton::akRight | TikButton::akBottom);
}

QStringList ReadLines(const QString& path)
{
    // A failed read is reported with EXPECT because ASSERT returns without a value and cannot be
    // used in a function that returns one.
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(path, lines));
    return lines;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT leaves this helper only; the calling test is marked as failed but goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The line the program would write for part n at this moment. Tests use it both as input for
// another part and as a compact picture of the part's state.
QString Line(TestPanel& p, int n) { return p.file.BuildPartDefinition(n); }

// Splits, replaces and builds again instead of editing the text, so quoting is redone for the new
// value. The index must lie within the line, since the list is not extended.
QString WithField(const QString& line, int index, const QString& value)
{
    QStringList f = SplitPartsCommaText(line);
    f[index] = value;
    return BuildPartsCommaText(f);
}

// ---- definition lines on buttons ------------------------------------------------

TEST(PartsFileButtons, RoundTripIntoFreshPartsIsByteForByte)
{
    // Panel a supplies the lines and panel b starts with fresh parts, so whatever equals
    // afterwards has travelled through the text. Building the line again from b compares all
    // written fields at once.
    TestPanel a;
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastButton; ++n)
        MakeUnusual(*a.Button(n), n - PartNumbers::FirstButton);
    TestPanel b;
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastButton; ++n) {
        const QString line = Line(a, n);
        ASSERT_TRUE(b.file.ApplyPartDefinition(n, line, TApplyMode::Load)) << n;
        EXPECT_EQ(Line(b, n), line) << n;
    }
    // The texts came through whole.
    EXPECT_EQ(b.Button(205)->PartsName(), QStringLiteral("送信 \"5\", A"));
    EXPECT_EQ(b.Button(205)->On_cmd(), QStringLiteral("FA00007000000;, IF \"x\""));
    EXPECT_EQ(b.Button(205)->Off_cmd(), QStringLiteral(" leading"));
    // Button 205 got salt 5, which gives size 11, style 5, pushed style 10 and, two checks on, x =
    // -8. Checking values here catches an error that writing and reading would make in the same
    // way and so cancel out.
    EXPECT_EQ(b.Button(205)->Font(), Font(QStringLiteral("ＭＳ ゴシック"), 128, 0x00FF00, 11, 5));
    EXPECT_EQ(b.Button(205)->PsFont().Style, 10);
    EXPECT_EQ(b.Button(205)->x(), -8);
}

TEST(PartsFileButtons, DefaultsFillFieldsThatAreNoIntegers)
{
    TestPanel p;
    MakeUnusual(*p.Button(220), 3);
    // The indexes replaced below match the checks in order: 4 is x, 6 width, 9 button style, 12
    // the gradient's begin colour, 14 the colour, 30 the group index and 38 the image's left. The
    // button holds other values first, so a default seen afterwards was really written.
    QStringList f = SplitPartsCommaText(Line(p, 220));
    for (int i : {4, 6, 9, 12, 14, 30, 38})
        f[i] = "x";
    ASSERT_TRUE(p.file.ApplyPartDefinition(220, BuildPartsCommaText(f), TApplyMode::Load));
    TikButton* b = p.Button(220);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(b->width(), 75);
    EXPECT_EQ(b->ButtonStyle(), bsFlatNoFrame);
    EXPECT_EQ(b->GradBeginColor(), 7105644);
    EXPECT_EQ(b->Color(), 4210752);
    EXPECT_EQ(b->GroupIndex(), 0);
    EXPECT_EQ(b->Image().Left(), 10);
}

// A style number the button does not know is taken as the field's default
// (the fuzzer found one cast into the enum as it stood).
TEST(PartsFileButtons, UnknownButtonStyleNumbersTakeTheDefault)
{
    // The numbers 5 and -1 lie directly outside the accepted range 0 to 4, and the other two are
    // far beyond it. The line is still accepted; the default replaces just this field.
    for (const char* style : {"5", "-1", "7101288", "0x7FFFFFFF"}) {
        TestPanel p;
        // Starting from another style shows that the default is set and that the old style is not
        // simply kept.
        p.Button(220)->SetButtonStyle(bsRoundRect);
        QStringList f = SplitPartsCommaText(Line(p, 220));
        f[9] = style;
        ASSERT_TRUE(p.file.ApplyPartDefinition(220, BuildPartsCommaText(f), TApplyMode::Load)) << style;
        EXPECT_EQ(p.Button(220)->ButtonStyle(), bsFlatNoFrame) << style;
    }
    TestPanel p;
    QStringList f = SplitPartsCommaText(Line(p, 220));
    // The largest known number must be taken as it stands, which fixes the upper edge of the range
    // check.
    f[9] = "4";
    ASSERT_TRUE(p.file.ApplyPartDefinition(220, BuildPartsCommaText(f), TApplyMode::Load));
    EXPECT_EQ(p.Button(220)->ButtonStyle(), bsRoundRectNoFrame);
}

// For each mode: exactly the fields of the mode move from the source to the target.
TEST(PartsFileButtons, EachModeTakesItsFields)
{
    // Both ends are included, so range(2, 47) is every field after number and name.
    auto range = [](int a, int b) {
        std::set<int> s;
        for (int i = a; i <= b; ++i)
            s.insert(i);
        return s;
    };
    auto join = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // Mode 0 takes everything. Mode 1 leaves out 2 to 5 and 28, which are visibility, enabled
    // state, position and name. Mode 2 also leaves out 8 and 29 to 37, so commands and captions
    // stay. Mode 3 takes width and height, mode 4 x alone and mode 5 y alone.
    struct {
        int mode;
        std::set<int> changed;
    } cases[] = {
        {0, range(2, 47)},
        {1, join(range(6, 27), range(29, 47))},
        {2, join(join({6, 7}, range(9, 27)), range(38, 47))},
        {3, {6, 7}},
        {4, {4}},
        {5, {5}},
    };
    for (const auto& c : cases) {
        TestPanel p;
        // Salts 7 and 10 put source and target apart, for example x at -10 against -13 and width
        // 97 against 100, so a field taken by mistake shows up.
        MakeUnusual(*p.Button(250), 7);
        // The target starts from other values everywhere; its own Activate
        // stays on so that the click-handler step leaves HasFocus alone.
        TikButton* t = p.Button(251);
        MakeUnusual(*t, 10);
        t->SetActivate(true);
        t->SetButtonStyle(bsFlat);
        // Read after the target's last change; a snapshot taken earlier would report the
        // preparation itself as an effect of the paste.
        const std::vector<TFieldValue> before = p.Fields(251);
        ASSERT_TRUE(p.file.ApplyPartDefinition(251, Line(p, 250), c.mode)) << c.mode;
        const std::vector<TFieldValue> after = p.Fields(251);
        const std::vector<TFieldValue> source = p.Fields(250);
        for (int i = 2; i < 48; ++i) {
            const bool taken = c.changed.count(i) > 0;
            // Activate 0 and 1 both happen to be on in source and target.
            if (i == 29)
                continue;
            if (taken)
                EXPECT_EQ(after[i], source[i]) << "mode " << c.mode << " field " << i;
            else
                EXPECT_EQ(after[i], before[i]) << "mode " << c.mode << " field " << i;
        }
        // Whatever the mode, one applied line gives one refresh and one notice, both for the
        // target and none for the source.
        EXPECT_EQ(p.refreshed, std::vector<int>{251}) << c.mode;
        EXPECT_EQ(p.applied, std::vector<int>{251}) << c.mode;
    }
}

TEST(PartsFileButtons, PasteAllKeepsPlaceVisibilityEnabledAndName)
{
    TestPanel p;
    MakeUnusual(*p.Button(210), 2);
    TikButton* t = p.Button(211);
    // Place, visibility, enabled state and name are set against those of button 210, which is
    // visible and enabled, so each kept value can be told from a pasted one.
    t->setGeometry(300, 200, 10, 10);
    t->setEnabled(false);
    t->hide();
    t->SetPartsName("mine");
    ASSERT_TRUE(p.file.ApplyPartDefinition(211, Line(p, 210), TApplyMode::PasteAll));
    EXPECT_EQ(t->pos(), QPoint(300, 200));
    EXPECT_EQ(t->size(), p.Button(210)->size());
    EXPECT_TRUE(t->isHidden());
    EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(t->PartsName(), "mine");
    EXPECT_EQ(t->On_cmd(), p.Button(210)->On_cmd());
    EXPECT_EQ(t->Font(), p.Button(210)->Font());
}

TEST(PartsFileButtons, AnotherKindsLineBringsOnlyPositionAndSize)
{
    TestPanel p;
    TikButton* t = p.Button(230);
    MakeUnusual(*t, 1);
    const std::vector<TFieldValue> before = p.Fields(230);
    // Number 305 in field 0 belongs to a display, so the line is read as another kind's. Fields 4
    // to 7, here 111, 222, 333 and 44, mean left, top, width and height for both kinds; the fields
    // after them do not match and must not be taken.
    const QString display = "305,Parts305,1,0,111,222,333,44,4210752,Tahoma,1,16777215,9,1,0,0,0,0,10,10,,,1";
    ASSERT_TRUE(p.file.ApplyPartDefinition(230, display, TApplyMode::PasteSize));
    std::vector<TFieldValue> after = p.Fields(230);
    EXPECT_EQ(t->size(), QSize(333, 44));
    // Putting the old width and height back lets one comparison prove that nothing else has
    // changed.
    after[6] = before[6];
    after[7] = before[7];
    EXPECT_EQ(after, before);
    EXPECT_TRUE(p.refreshed.empty());
    EXPECT_TRUE(p.applied.empty());
    EXPECT_TRUE(p.clickHandler.empty());

    ASSERT_TRUE(p.file.ApplyPartDefinition(230, display, TApplyMode::Load));
    EXPECT_EQ(t->geometry(), QRect(111, 222, 333, 44));
    // Even a full load takes no colour from a display's line: field 14 still has the value from
    // before.
    EXPECT_EQ(t->Color(), before[14].Number);
}

TEST(PartsFileButtons, Panel0KeepsItsPlaceAndVisibility)
{
    TestPanel p;
    p.panel0->setGeometry(0, 0, 640, 400);
    p.panel0->show();
    // Visible and enabled are 0, the geometry is 50, 60, 70, 80, Alternative is 1 and all four
    // anchors are 1. None of these may reach panel0, while style 3, colour 3 and the name are
    // taken. The line has all 48 fields, so nothing is kept merely because the text ended early.
    const QString line = "0,panel0,0,0,50,60,70,80,1,3,0,0,1,2,3,Tahoma,1,5,9,1,4,5,6,Tahoma,1,7,9,0,name,0,0,,,,,,,0,"
                         "10,0,0,0,0,,1,1,1,1";
    ASSERT_TRUE(p.file.ApplyPartDefinition(0, line, TApplyMode::Load));
    EXPECT_EQ(p.panel0->geometry(), QRect(0, 0, 640, 400));
    EXPECT_FALSE(p.panel0->isHidden());
    EXPECT_TRUE(p.panel0->isEnabled());
    EXPECT_FALSE(p.panel0->Alternative());
    EXPECT_EQ(p.panel0->Anchors(), TikButton::akLeft | TikButton::akTop);
    EXPECT_EQ(p.panel0->ButtonStyle(), bsRoundRect);
    EXPECT_EQ(p.panel0->Color(), 3);
    EXPECT_EQ(p.panel0->PartsName(), "name");
    // Visible and enabled are written as 1 whatever the flags say.
    const QStringList out = SplitPartsCommaText(Line(p, 0));
    EXPECT_EQ(out[2], "1");
    EXPECT_EQ(out[3], "1");
}

TEST(PartsFileButtons, ParentColorGivesThePushedColour)
{
    // With ParentColor the colour is the parent's, and so is the pushed one.
    struct {
        // With ParentColor 1 both colours given in the line, fields 14 and 22, give way to
        // panel0's 0x0A0B0C. With 0 the pushed colour is field 22, that is 0x654321.
        const char* parentColor;
        int psColor;
    } cases[] = {{"1", 0x0A0B0C}, {"0", 0x654321}};
    for (const auto& c : cases) {
        TestPanel p;
        p.panel0->SetColor(0x0A0B0C);
        // The line ends at field 27, so the design paste finds no image or anchor fields, which is
        // allowed.
        QString line = "240,Parts240,1,1,1,1,75,26,0,2,0,0,1,2,3,Tahoma,1,5,9,1,4,5,6543921,Tahoma,1,7,9,0";
        QStringList f = SplitPartsCommaText(line);
        f[10] = c.parentColor;
        f[14] = QString::number(0x123456);
        f[22] = QString::number(0x654321);
        ASSERT_TRUE(p.file.ApplyPartDefinition(240, BuildPartsCommaText(f), TApplyMode::PasteDesign));
        EXPECT_EQ(p.Button(240)->PsColor(), c.psColor) << c.parentColor;
    }
}

TEST(PartsFileButtons, ActivateDecidesClickHandlerAndFocus)
{
    TestPanel p;
    const QString base = Line(p, 260);
    // This first step leaves the button inactive, and the next one needs that: there the line says
    // 1 but the target says 0, and the handler follows the target.
    ASSERT_TRUE(p.file.ApplyPartDefinition(260, WithField(base, 29, "0"), TApplyMode::Load));
    EXPECT_FALSE(p.Button(260)->Activate());
    EXPECT_FALSE(p.Button(260)->HasFocus());
    EXPECT_EQ(p.clickHandler.at(260), false);

    // Paste size does not take field 29 but still sets the handler from the target.
    ASSERT_TRUE(p.file.ApplyPartDefinition(260, WithField(base, 29, "1"), TApplyMode::PasteSize));
    EXPECT_FALSE(p.Button(260)->Activate());
    EXPECT_EQ(p.clickHandler.at(260), false);

    ASSERT_TRUE(p.file.ApplyPartDefinition(260, WithField(base, 29, "1"), TApplyMode::PasteAll));
    EXPECT_TRUE(p.Button(260)->HasFocus());
    EXPECT_EQ(p.clickHandler.at(260), true);
}

TEST(PartsFileButtons, LineEndingAfterActivateLeavesTheRest)
{
    TestPanel p;
    MakeUnusual(*p.Button(270), 4);
    const std::vector<TFieldValue> before = p.Fields(270);
    // The line carries number 271 but is applied to 270. Field 0 selects the kind of line; it need
    // not be the number of the part that receives it.
    QStringList f = SplitPartsCommaText(Line(p, 271));
    // Keeps fields 0 to 29, so Activate is the last one present. A missing field leaves the part's
    // value alone, whereas a field present but not an integer takes the default.
    f = f.mid(0, 30);
    ASSERT_TRUE(p.file.ApplyPartDefinition(270, BuildPartsCommaText(f), TApplyMode::Load));
    const std::vector<TFieldValue> after = p.Fields(270);
    const std::vector<TFieldValue> fresh = p.Fields(271);
    for (int i = 2; i < 30; ++i)
        EXPECT_EQ(after[i], fresh[i]) << i;
    for (int i = 30; i < 48; ++i)
        EXPECT_EQ(after[i], before[i]) << i;
}

TEST(PartsFileButtons, IncompleteFontGroupIsIgnored)
{
    TestPanel p;
    TikButton* b = p.Button(272);
    const TPartFont font = b->Font();
    // The text stops at index 17, inside the font group 15 to 19. The group is taken only when
    // complete, so name, charset and colour are dropped here, but the fields before it count and
    // the part is still refreshed.
    const QString line = "272,Parts272,1,1,5,6,75,26,0,1,0,0,11,12,13,Arial,0,255";
    ASSERT_TRUE(p.file.ApplyPartDefinition(272, line, TApplyMode::Load));
    EXPECT_EQ(b->Color(), 13);
    EXPECT_EQ(b->Font(), font);
    EXPECT_EQ(p.refreshed, std::vector<int>{272});
}

TEST(PartsFileButtons, NonIntegerStyleFailsWithoutRefresh)
{
    TestPanel p;
    TikButton* b = p.Button(280);
    const int psBegin = b->PsGradBeginColor();
    QStringList f = SplitPartsCommaText(Line(p, 280));
    f[2] = "1";
    f[14] = "99";
    f[15] = "Arial";
    // Name and style lie in one font group: the name is set before the style is read. A font style
    // that is no integer fails the line, unlike the fields that fall back to a default.
    f[19] = "bold";
    f[20] = "77";
    QString error;
    EXPECT_FALSE(p.file.ApplyPartDefinition(280, BuildPartsCommaText(f), TApplyMode::PasteAll, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains("bold")) << error.toStdString();
    EXPECT_EQ(b->Color(), 99);   // before the failure: applied
    EXPECT_EQ(b->Font().Name, "Arial");   // the group's fields before the style too
    // Field 20 held 77 but comes after the failure, so it was not reached. Fields are applied in
    // order and are not rolled back.
    EXPECT_EQ(b->PsGradBeginColor(), psBegin);
    EXPECT_TRUE(p.refreshed.empty());
    EXPECT_TRUE(p.applied.empty());
}

TEST(PartsFileButtons, BrokenLinesChangeNothing)
{
    TestPanel p;
    MakeUnusual(*p.Button(290), 6);
    const QString good = Line(p, 290);
    const std::vector<TFieldValue> before = p.Fields(290);
    // These lines name no part: a negative number, a word, nothing, blanks, and commas alone. They
    // are skipped and return true, because false is kept for a line that started to apply and
    // failed.
    for (const QString& line :
         {WithField(good, 0, "-1"), WithField(good, 0, "abc"), QString(), QString("  "), QString(",,,,")}) {
        EXPECT_TRUE(p.file.ApplyPartDefinition(290, line, TApplyMode::Load)) << line.toStdString();
        EXPECT_EQ(p.Fields(290), before) << line.toStdString();
    }
    // A target number without a part is also skipped with true, and building a line for such a
    // number gives an empty text.
    for (int n : {150, 330, -5})
        EXPECT_TRUE(p.file.ApplyPartDefinition(n, good, TApplyMode::Load));
    EXPECT_EQ(p.Fields(290), before);
    EXPECT_TRUE(p.refreshed.empty());
    EXPECT_TRUE(Line(p, 150).isEmpty());
}

// Offers a good picture, a file that only has a picture's name, and a panel whose button 201
// receives them.
class PartsFileImages : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        png = dir.filePath("pic.png");
        // The uneven size of 4 by 3 identifies this picture once it is loaded, and would show
        // width and height being swapped.
        QImage img(4, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(png, "PNG"));
        broken = dir.filePath("broken.png");
        WriteBytes(broken, "not a picture");
    }
    // Field 43 is the image file. The rest of the line is read from button 201 at the time of the
    // call, so a second call includes what the first one applied.
    QString LineWithImage(const QString& name) { return WithField(Line(p, 201), 43, name); }
    QTemporaryDir dir;
    QString png, broken;
    TestPanel p;
};

TEST_F(PartsFileImages, MissingFileKeepsTheCurrentImage)
{
    TikButton* b = p.Button(201);
    ASSERT_TRUE(p.file.ApplyPartDefinition(201, LineWithImage(png), TApplyMode::Load));
    EXPECT_EQ(b->ImageFile(), png);
    EXPECT_EQ(b->Image().Picture().Image.size(), QSize(4, 3));
    // A missing file and an empty name are treated alike: the line succeeds and the earlier
    // picture stays. An empty field therefore does not remove a picture.
    for (const QString& name : {dir.filePath("gone.png"), QString()}) {
        ASSERT_TRUE(p.file.ApplyPartDefinition(201, LineWithImage(name), TApplyMode::PasteDesign));
        EXPECT_EQ(b->ImageFile(), png);
        EXPECT_TRUE(b->Image().Picture().HasGraphic());
    }
}

TEST_F(PartsFileImages, BackslashesAreFolderSeparators)
{
    QString windows = png;
    // Makes the path look as a file written on Windows has it; the button is then expected to
    // report the name with forward slashes.
    windows.replace('/', '\\');
    ASSERT_TRUE(p.file.ApplyPartDefinition(201, LineWithImage(windows), TApplyMode::Load));
    EXPECT_EQ(p.Button(201)->ImageFile(), png);
}

TEST_F(PartsFileImages, UnreadablePictureFailsTheLine)
{
    // Stretch, field 42, comes directly before the image and the bottom anchor, field 47, after
    // it. Setting both to 1 shows where the failing picture stopped the line.
    QString line = WithField(WithField(LineWithImage(broken), 42, "1"), 47, "1");
    QString error;
    EXPECT_FALSE(p.file.ApplyPartDefinition(201, line, TApplyMode::Load, &error));
    EXPECT_TRUE(error.contains("broken.png")) << error.toStdString();
    EXPECT_TRUE(p.Button(201)->Image().Stretch());   // the field before it
    EXPECT_EQ(p.Button(201)->Anchors() & TikButton::akBottom, 0);   // the field after it
    EXPECT_TRUE(p.refreshed.empty());
    EXPECT_TRUE(p.applied.empty());
}

// ---- files ---------------------------------------------------------------------

class PartsFileFiles : public testing::Test {
protected:
    // The folder is new for each test, so checks that a copy or output file does not exist cannot
    // be misled by another test.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PartsFileFiles, SaveWritesTheLinesInOrderAsCp932WithCrLf)
{
    TestPanel p;
    p.Button(230)->SetOff_textA(QStringLiteral("周波数 A"));
    // Without this the flag would already be false, and the check after the save would prove
    // nothing.
    p.file.MarkDesignChanged();
    const QString file = Path("MyParts.DEF");
    ASSERT_TRUE(p.file.SavePartsFile(file));
    EXPECT_FALSE(p.file.DesignChanged());

    const QByteArray bytes = Bytes(file);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), 135);
    EXPECT_EQ(bytes.count('\n'), 135);
    QByteArray japanese;
    // The expected bytes come from the encoder, and the check two lines on rules out the same text
    // in UTF-8.
    ASSERT_TRUE(EncodeCp932(QStringLiteral("周波数"), japanese));
    EXPECT_TRUE(bytes.contains(japanese));
    EXPECT_FALSE(bytes.contains(QStringLiteral("周波数").toUtf8()));

    const QStringList lines = ReadLines(file);
    const std::vector<int> order = PartsFileOrder();
    ASSERT_EQ(lines.size(), 135);
    for (int i = 0; i < 135; ++i)
        EXPECT_EQ(SplitPartsCommaText(lines[i]).value(0), QString::number(order[i])) << i;
    // A save also leaves the written lines in the shared state, so the state and the file agree
    // afterwards.
    EXPECT_EQ(p.state.PartsLines, lines);
}

TEST_F(PartsFileFiles, SavedFileLoadsIntoFreshPartsAndSavesTheSame)
{
    TestPanel a;
    // Dials, displays and meters keep their initial values, but their lines take part in the
    // comparison of whole files too.
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastButton; ++n)
        MakeUnusual(*a.Button(n), n);
    const QString first = Path("a.DEF"), second = Path("b.DEF");
    ASSERT_TRUE(a.file.SavePartsFile(first));
    TestPanel b;
    ASSERT_TRUE(b.file.LoadPartsFile(first));
    ASSERT_TRUE(b.file.SavePartsFile(second));
    EXPECT_EQ(Bytes(second), Bytes(first));
    EXPECT_EQ(b.ui.beeps, 0);
}

TEST_F(PartsFileFiles, LoadIsAnOverlay)
{
    TestPanel p;
    MakeUnusual(*p.Button(202), 1);
    const QString b202 = Line(p, 202);
    const QString file = Path("one.DEF");
    // The first and last lines do not start with a part number and are skipped without an error.
    // The definition between them ends after its height, which is enough to place button 201.
    ASSERT_TRUE(WriteTextLines(file, {"[TrcvParts]", "201,Parts201,1,1,33,44,50,20", "DefFile=x"}));
    p.file.MarkDesignChanged();
    ASSERT_TRUE(p.file.LoadPartsFile(file));
    EXPECT_EQ(p.Button(201)->geometry(), QRect(33, 44, 50, 20));
    EXPECT_FALSE(p.Button(201)->isHidden());
    EXPECT_EQ(Line(p, 202), b202);
    EXPECT_TRUE(p.file.DesignChanged());
    EXPECT_EQ(p.refreshed, std::vector<int>{201});

    // Second half of the check: the load kept a flag that was set, and now it must not set one
    // that is clear.
    p.file.ClearDesignChanged();
    ASSERT_TRUE(p.file.LoadPartsFile(file));
    EXPECT_FALSE(p.file.DesignChanged());
}

TEST_F(PartsFileFiles, MissingFileDoesNothing)
{
    TestPanel p;
    const QString before = Line(p, 200);
    // A file that does not exist counts as success, with no beep and no message, and the parts
    // stay as they are.
    EXPECT_TRUE(p.file.LoadPartsFile(Path("none.DEF")));
    EXPECT_EQ(Line(p, 200), before);
    EXPECT_EQ(p.ui.beeps, 0);
    EXPECT_TRUE(p.ui.messages.isEmpty());
}

TEST_F(PartsFileFiles, FailingLineStopsTheLoadAfterTheLinesBefore)
{
    TestPanel p;
    // With Monitor on, the link's log is expected to receive the same text as the message box,
    // which is compared at the end.
    p.link.Monitor = true;
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        const int n = 200 + i;
        QString line = QStringLiteral("%1,Parts%1,1,1,%2,7,75,26,0,2,1,1,7105644,4210752,4210752,Tahoma,1,16777215,9,1")
                           .arg(n)
                           .arg(i);
        // Field 19 is the font style, so this line fails halfway. Index 49 is part 249 and the
        // 50th line of the file, the number the message gives because it counts from 1.
        if (i == 49)
            line = WithField(line, 19, "x");
        lines << line;
    }
    const QString file = Path("bad.DEF");
    ASSERT_TRUE(WriteTextLines(file, lines));
    EXPECT_FALSE(p.file.LoadPartsFile(file));
    for (int i = 0; i < 49; ++i) {
        EXPECT_FALSE(p.Button(200 + i)->isHidden()) << i;
        EXPECT_EQ(p.Button(200 + i)->x(), i) << i;
    }
    // The failing line applied its fields before the style.
    EXPECT_EQ(p.Button(249)->x(), 49);
    for (int i = 50; i < 60; ++i)
        EXPECT_TRUE(p.Button(200 + i)->isHidden()) << i;
    EXPECT_EQ(p.ui.beeps, 1);
    ASSERT_EQ(p.ui.messages.size(), 1);
    EXPECT_TRUE(p.ui.messages[0].startsWith(QStringLiteral("ファイルの読み込みに失敗しました\n")));
    EXPECT_TRUE(p.ui.messages[0].contains(QDir::toNativeSeparators(file) + QStringLiteral(" の 50 行目")))
        << p.ui.messages[0].toStdString();
    EXPECT_EQ(p.link.Log, p.ui.messages);
    // Parts 200 to 248 make 49 refreshes. Part 249 was moved before its line failed but is not
    // among them.
    EXPECT_EQ(p.refreshed.size(), 49u);
}

// Files that are no parts file at all: one message that names the file, the
// parts as they were, and the user's bytes kept as <name>.bak before a save
// writes over them.
TEST_F(PartsFileFiles, DamagedFilesAreNamedAndKeptBeforeTheyAreWrittenOver)
{
    // A fixed start value gives the same bytes on every run. The top byte is used because the low
    // bits of such a generator repeat after few steps; unsigned arithmetic wraps without undefined
    // behaviour. Among 4096 bytes about 16 zeros are to be expected, and the first case needs at
    // least one.
    QByteArray random(4096, 0);
    quint32 x = 12345;
    for (char& c : random) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    const QByteArray good = "200,Parts200,1,1,5,6,75,26,0,2,1,1,7105644,4210752,4210752,Tahoma,1,16777215,9,1\r\n";
    struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"random bytes", random, "NUL バイトがあります"},
        {"empty", QByteArray(), "パーツの定義がありません"},
        {"cut inside the first line", good.left(2), "パーツの定義がありません"},
        {"a line far too long", "200," + QByteArray(100 * 1024, 'x') + "\r\n" + good, "行が長すぎます"},
        {"larger than a text file can be", QByteArray(MaxTextFileBytes + 1, ','), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestPanel p;
        const QString before = Line(p, 200);
        const QString file = Path("MyParts.DEF");
        WriteBytes(file, c.bytes);
        // The cases share one folder; a copy left by the case before would otherwise pass for this
        // one's.
        QFile::remove(file + ".bak");
        EXPECT_FALSE(p.file.LoadPartsFile(file));
        ASSERT_EQ(p.ui.messages.size(), 1);
        EXPECT_EQ(p.ui.beeps, 1);
        const QString& message = p.ui.messages[0];
        EXPECT_TRUE(message.startsWith(QStringLiteral("ファイルの読み込みに失敗しました"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
        EXPECT_EQ(Line(p, 200), before);

        // The failed load has to come first: it is what makes this save copy the old bytes before
        // it writes.
        ASSERT_TRUE(p.file.SavePartsFile(file));
        EXPECT_EQ(Bytes(file + ".bak"), c.bytes);
        EXPECT_EQ(ReadLines(file).size(), 135);
        // Once written, the file is the program's own: no second copy.
        ASSERT_TRUE(WriteTextLines(file + ".bak", {"later"}));
        ASSERT_TRUE(p.file.SavePartsFile(file));
        EXPECT_EQ(ReadLines(file + ".bak"), QStringList{"later"});
    }
}

// A file the program read well is written over without a copy; one it could
// not copy is not written at all.
TEST_F(PartsFileFiles, OnlyAnUnreadFileIsCopiedAndNeverWrittenWithoutTheCopy)
{
    TestPanel p;
    const QString file = Path("MyParts.DEF");
    // Saves, loads and saves again without a failure in between, so there is no reason for a copy
    // at any of the three steps.
    ASSERT_TRUE(p.file.SavePartsFile(file));
    ASSERT_TRUE(p.file.LoadPartsFile(file));
    ASSERT_TRUE(p.file.SavePartsFile(file));
    EXPECT_FALSE(QFile::exists(file + ".bak"));

    WriteBytes(file, "not a parts file\r\n");
    EXPECT_FALSE(p.file.LoadPartsFile(file));
    // A folder where the copy must go: the copy fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("MyParts.DEF.bak"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("MyParts.DEF.bak/inside"));
    // Drops the message of the failed load, so that the count below covers the save alone.
    p.ui.messages.clear();
    EXPECT_FALSE(p.file.SavePartsFile(file));
    EXPECT_EQ(Bytes(file), QByteArray("not a parts file\r\n"));
    ASSERT_EQ(p.ui.messages.size(), 1);
    EXPECT_TRUE(p.ui.messages[0].contains(QDir::toNativeSeparators(file))) << p.ui.messages[0].toStdString();
}

TEST_F(PartsFileFiles, DamagedDialPartsAreReportedOnceAndKeptBeforeTheSave)
{
    // Definitions for two of the four dials. Loading them is expected to give no message, so a
    // dial without a line is not an error.
    const QByteArray sound = "100,3,3000,47000000,1\r\n101,3,3000,129999999,1\r\n";
    struct {
        const char* name;
        QByteArray bytes;
        const char* why;
        int digitOf100;   // what dial 100 took from the file; -1: as created
    } cases[] = {
        {"garbage line", "100,5,3000,47000000,1\r\n\x01\xfe\x80zz\r\n", " の 2 行目", 5},
        {"value no integer", "100,4,abc,47000000,1\r\n", "abc", 4},
        {"not a dial", "200,1,2,3,4\r\n", "100～103", -1},
        {"too large", QByteArray(MaxTextFileBytes + 10, '1'), "too large", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestPanel p;
        const QString file = Path("DialParts.DEF");
        WriteBytes(file, c.bytes);
        QFile::remove(file + ".bak");
        p.file.LoadDialParts(file);
        ASSERT_EQ(p.ui.messages.size(), 1);
        EXPECT_TRUE(p.ui.messages[0].contains(QDir::toNativeSeparators(file))) << p.ui.messages[0].toStdString();
        EXPECT_TRUE(p.ui.messages[0].contains(QString::fromUtf8(c.why))) << p.ui.messages[0].toStdString();
        // The message names the copy already at load, while the copy itself is made by the save
        // below.
        EXPECT_TRUE(p.ui.messages[0].contains(QDir::toNativeSeparators(file + ".bak")));
        // The initial value is read from a new panel instead of being repeated here as a number.
        // The temporary panel lives until the end of this statement, long enough for the read.
        const int created = TestPanel().parts[100]->property("SelectedDigit").toInt();
        EXPECT_EQ(p.parts[100]->property("SelectedDigit").toInt(), c.digitOf100 < 0 ? created : c.digitOf100);
        EXPECT_FALSE(QFile::exists(file + ".bak")) << "nothing is copied before a save";

        ASSERT_TRUE(p.file.SaveDialParts(file));
        EXPECT_EQ(Bytes(file + ".bak"), c.bytes);
        // The save writes all four dials, 100 to 103, however few lines were read.
        EXPECT_EQ(ReadLines(file).size(), 4);
        EXPECT_EQ(p.ui.messages.size(), 1) << "told once";
    }

    TestPanel p;
    const QString file = Path("DialParts.DEF");
    QFile::remove(file + ".bak");
    WriteBytes(file, sound);
    p.file.LoadDialParts(file);
    EXPECT_TRUE(p.ui.messages.isEmpty());
    EXPECT_EQ(p.parts[100]->property("MaxFrequency").toInt(), 47000000);
    ASSERT_TRUE(p.file.SaveDialParts(file));
    EXPECT_FALSE(QFile::exists(file + ".bak"));
    // With the file gone the dials keep what they had, and the load stays silent.
    QFile::remove(file);
    p.file.LoadDialParts(file);
    EXPECT_TRUE(p.ui.messages.isEmpty()) << "a missing dial parts file is not reported";
}

// A file whose good lines were applied is not "unreadable": the message
// says which lines were not used, the dials have what the good lines gave,
// and the user's lines are kept at the save.
TEST_F(PartsFileFiles, DialPartsWithSomeLinesSkippedSayWhichAndKeepTheRest)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* line;   // the line the message names
        int maxOf101;   // what the good line gave dial 101
    } cases[] = {
        {"a line for 104", "100,3,3000,47000000,1\r\n101,3,3000,5400000,1\r\n104,1,2,3,4\r\n", " の 3 行目", 5400000},
        {"a bad field", "100,3,3000,47000000,1\r\n101,3,3000,5400000,x\r\n", " の 2 行目", 5400000},
        {"a line cut", "101,3,3000,5400000,1\r\n100,3,30", " の 2 行目", 5400000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestPanel p;
        const QString file = Path("DialParts.DEF");
        WriteBytes(file, c.bytes);
        QFile::remove(file + ".bak");
        p.file.LoadDialParts(file);
        ASSERT_EQ(p.ui.messages.size(), 1);
        const QString& message = p.ui.messages[0];
        // This wording belongs to a file of which nothing could be used, and it would be wrong
        // here.
        EXPECT_FALSE(message.contains(QStringLiteral("読めません"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file) + QString::fromUtf8(c.line)))
            << message.toStdString();
        EXPECT_EQ(p.parts[101]->property("MaxFrequency").toInt(), c.maxOf101);
        ASSERT_TRUE(p.file.SaveDialParts(file));
        EXPECT_EQ(Bytes(file + ".bak"), c.bytes);
    }
}

TEST_F(PartsFileFiles, WindowsFileLoads)
{
    // CP932 bytes, CR LF, Japanese captions and a Windows image path.
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(QDir(dir.path()).mkpath("image"));
    // The picture must exist and be readable: a missing one would leave the image name unset, and
    // an unreadable one would fail the line.
    ASSERT_TRUE(img.save(Path("image/btn.bmp"), "BMP"));
    QString winPath = Path("image/btn.bmp");
    winPath.replace('/', '\\');
    // All 48 fields of a button are present. The command "FA;,FB;" contains a comma and shows that
    // quoted text is not split.
    const QString text =
        QStringLiteral(
            "203,Parts203,1,1,10,20,80,30,0,2,1,1,7105644,4210752,4210752,\"ＭＳ Ｐゴシック\",128,16777215,9,1,"
            "8421504,12632256,12632256,\"ＭＳ Ｐゴシック\",128,8388863,9,1,送信,1,0,\"FA;,FB;\",,受信,,"
            "\"周波数 表示\",,1,10,0,0,0,0,\"%1\",0,0,0,0")
            .arg(winPath);
    QByteArray bytes;
    // The second line end adds an empty line at the end of the file, which the load must skip.
    ASSERT_TRUE(EncodeCp932(text + "\r\n\r\n", bytes));
    const QString file = Path("WIN.DEF");
    WriteBytes(file, bytes);

    TestPanel p;
    ASSERT_TRUE(p.file.LoadPartsFile(file));
    TikButton* b = p.Button(203);
    EXPECT_EQ(b->geometry(), QRect(10, 20, 80, 30));
    EXPECT_EQ(b->Font().Name, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(b->Font().Charset, 128);
    EXPECT_EQ(b->PsFont().Name, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(b->PartsName(), QStringLiteral("送信"));
    EXPECT_EQ(b->On_cmd(), "FA;,FB;");
    EXPECT_EQ(b->On_textA(), QStringLiteral("受信"));
    EXPECT_EQ(b->Off_textA(), QStringLiteral("周波数 表示"));
    EXPECT_EQ(b->ImageFile(), Path("image/btn.bmp"));
    EXPECT_EQ(p.ui.beeps, 0);
}

TEST_F(PartsFileFiles, FailedWriteKeepsTheOldFileAndTheFlag)
{
    TestPanel p;
    const QString file = Path("keep.DEF");
    const QByteArray old = "200,old\r\n";
    WriteBytes(file, old);
    p.file.MarkDesignChanged();
    // Both start as true, so the later checks pass only if the calls really returned false.
    bool saved = true, dialSaved = true;
    {
        // The limit of 16 bytes is less than a single definition line, so both writes fail
        // partway. It is lifted at the end of the block, before the checks read files.
        TFileSizeLimit limit(16);
        saved = p.file.SavePartsFile(file);
        dialSaved = p.file.SaveDialParts(Path("DialParts.DEF"));
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(dialSaved);
    // No partial file may be left where none was before.
    EXPECT_FALSE(QFile::exists(Path("DialParts.DEF")));
    EXPECT_EQ(Bytes(file), old);
    EXPECT_TRUE(p.file.DesignChanged());
    ASSERT_GE(p.ui.messages.size(), 1);
    EXPECT_TRUE(p.ui.messages.front().contains(QDir::toNativeSeparators(file))) << p.ui.messages.front().toStdString();
    EXPECT_GE(p.ui.beeps, 1);
    EXPECT_FALSE(p.file.SavePartsFile(dir.filePath("no/such/folder/x.DEF")));
}

// The user's three ways of writing the design, into a full disk and a
// read-only folder: a message that names the file, the design still marked
// changed, and the folder as it was.
TEST_F(PartsFileFiles, SavesThatFailAreShownAndKeepTheDesignUnsaved)
{
    // Lets one loop drive commands with different results. The two menu actions are judged by the
    // flag, which a successful save clears; the dial save gives its own result.
    struct Command {
        const char* name;
        const char* file;
        std::function<bool(TestPanel&)> run;   // true when it claims the file written
    };
    const Command commands[] = {
        {"save", "MyParts.DEF",
         [](TestPanel& p) {
             p.file.SavePartsActionExecute();
             return !p.file.DesignChanged();
         }},
        {"save as", "Other.DEF",
         [this](TestPanel& p) {
             p.ui.saveAnswer = Path("Other.DEF");
             p.file.SaveAsPartsActionExecute();
             return !p.file.DesignChanged();
         }},
        {"dial parts at exit", "DialParts.DEF",
         [this](TestPanel& p) { return p.file.SaveDialParts(Path("DialParts.DEF")); }},
    };
    // Each command finds an older file in its place, so the failure is one of overwriting and
    // there is content that could be lost.
    WriteBytes(Path("MyParts.DEF"), "200,old design\r\n");
    WriteBytes(Path("Other.DEF"), "201,other old design\r\n");
    WriteBytes(Path("DialParts.DEF"), "100,1,3000,129999999,1\r\n");
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // One panel serves all runs of a command, so messages and beeps add up, and the design
        // must still be marked as changed when the next run starts.
        TestPanel p;
        p.state.PartsFile = Path("MyParts.DEF");
        p.file.MarkDesignChanged();
        ForEachSaveFault(
            dir.path(),
            [&] {
                TSaveOutcome o;
                o.Saved = c.run(p);
                o.Messages = p.ui.messages;
                // The flag alone would not show that the user was told, so a beep is required as
                // well.
                o.KeptUnsaved = p.file.DesignChanged() && p.ui.beeps > 0;
                return o;
            },
            [&](const TSaveOutcome& o) {
                EXPECT_FALSE(o.Saved);
                EXPECT_TRUE(o.KeptUnsaved) << "DesignChanged kept, and a beep with the message";
                EXPECT_TRUE(SomeMessageNames(o.Messages, Path(c.file))) << o.Messages.join('|').toStdString();
            });
    }
}

TEST_F(PartsFileFiles, SaveAsAddsDefAndKeepsTheCurrentName)
{
    struct {
        // A name without a suffix gets .DEF, and one with a suffix of its own is kept.
        const char* typed;
        const char* written;
    } cases[] = {{"new", "new.DEF"}, {"other.txt", "other.txt"}};
    for (const auto& c : cases) {
        TestPanel p;
        p.state.PartsFile = Path("MyParts.DEF");
        p.file.MarkDesignChanged();
        p.ui.saveAnswer = Path(c.typed);
        p.file.SaveAsPartsActionExecute();
        EXPECT_TRUE(QFile::exists(Path(c.written))) << c.typed;
        EXPECT_FALSE(p.file.DesignChanged());
        EXPECT_EQ(p.ui.askedInitial, Path("MyParts.DEF"));
        // The dialog starts in the folder of the current parts file.
        EXPECT_EQ(p.ui.askedFolder, dir.path());
        EXPECT_EQ(p.state.PartsFile, Path("MyParts.DEF"));

        // The later plain save goes to the old name.
        p.file.SavePartsActionExecute();
        EXPECT_TRUE(QFile::exists(Path("MyParts.DEF")));
        // Without this the file would still be there in the next round, and the check for the
        // plain save would pass on the leftover.
        QFile::remove(Path("MyParts.DEF"));
    }
}

TEST_F(PartsFileFiles, CancelledDialogsDoNothing)
{
    TestPanel p;
    p.state.PartsFile = Path("MyParts.DEF");
    p.file.MarkDesignChanged();
    // Both answers of the fake are still empty, so each action comes back from its dialog without
    // a name.
    p.file.SaveAsPartsActionExecute();
    p.file.LoadPartsActionExecute();
    EXPECT_TRUE(p.file.DesignChanged());
    EXPECT_EQ(p.state.PartsFile, Path("MyParts.DEF"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PartsFileFiles, LoadCommandTakesTheNewName)
{
    const QString other = Path("other.DEF");
    // Three fields are enough: the 1 makes button 205 visible, and the check for that shows that
    // the chosen file was read and not just remembered.
    ASSERT_TRUE(WriteTextLines(other, {"205,Parts205,1"}));
    TestPanel p;
    p.state.PartsFile = Path("MyParts.DEF");
    p.file.MarkDesignChanged();
    p.ui.openAnswer = other;
    p.file.LoadPartsActionExecute();
    EXPECT_EQ(p.ui.askedFolder, dir.path());
    EXPECT_TRUE(p.ui.askedFilter.contains("*.DEF"));
    EXPECT_EQ(p.state.PartsFile, other);
    EXPECT_FALSE(p.Button(205)->isHidden());
    // Taking over another file does not count as saving, so changes marked before the load stay
    // marked.
    EXPECT_TRUE(p.file.DesignChanged());
}

}   // namespace
