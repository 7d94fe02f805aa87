/*
 * Checks how a registry creates, places, finds, writes, formats and redraws the numbered parts of
 * a window, and which mouse signals it sends on. The Registry fixture gives the dial, display and
 * meter kinds a TFakeKind, whose TFakePart widgets record what reached them, while buttons are the
 * real TikButton. The kinds have to be set before CreateAllParts, since that call makes the parts
 * through them. The fakes push their numbers into one shared vector, from which the creation order
 * is read. The last test runs a registry with no kinds and covers both orders of destruction
 * between registry and window.
 */
#include "ColorValue.h"
#include "PartNumbers.h"
#include "PartRegistry.h"
#include "ikButton.h"
#include "support/WidgetFixture.h"

#include <QMainWindow>
#include <QTest>

#include <vector>

namespace {

// A stand-in for the controls other modules supply: a widget holding an
// integer or a text value, recording what the registry asked of it.
class TFakePart : public QWidget {
public:
    using QWidget::QWidget;
    long long Number = 0;
    QString Text;
    int Refreshes = 0;
    // What the part looked like when SetUp ran.
    int TagAtSetUp = -1;
    QString NameAtSetUp;
    bool HiddenAtSetUp = false;
    QPoint PlaceAtSetUp;
};

class TFakeKind : public TPartKindOps {
public:
    explicit TFakeKind(std::vector<int>* order) : m_order(order) {}
    QWidget* Create(int number, QWidget* background) override
    {
        m_order->push_back(number);
        auto* p = new TFakePart(background);
        p->resize(40, 20);
        return p;
    }
    // Copies the tag, name, visibility and position at this moment, because the registry has to
    // have set them before SetUp runs; looking at the part after CreateAllParts could not tell the
    // order.
    void SetUp(QWidget* part, int, TPartWiring&) override
    {
        auto* p = static_cast<TFakePart*>(part);
        p->TagAtSetUp = p->property("Tag").toInt();
        p->NameAtSetUp = p->objectName();
        p->HiddenAtSetUp = p->isHidden();
        p->PlaceAtSetUp = p->pos();
    }
    // Keeps the text as given and also its number, so "3000" stores 3000, while "abc" leaves Text
    // at "abc" and Number at 0.
    void SetValue(QWidget* part, const QString& text) override
    {
        auto* p = static_cast<TFakePart*>(part);
        p->Text = text;
        bool ok = false;
        const long long v = text.toLongLong(&ok);
        p->Number = ok ? v : 0;
    }
    long long Value(const QWidget* part) const override { return static_cast<const TFakePart*>(part)->Number; }
    void Refresh(QWidget* part) override { ++static_cast<TFakePart*>(part)->Refreshes; }

private:
    // Not owned. It points into the fixture and is used in Create alone, so the vector may be
    // destroyed before the registry that holds this object.
    std::vector<int>* m_order;
};

TFakePart* Fake(QWidget* w) { return static_cast<TFakePart*>(w); }

}   // namespace

// Takes numbers at and just beyond the ends of the ranges: dials 100 to 103, buttons 200 to 299,
// displays 300 to 319, meters 320 to 329. Number 0 is the background, so IsButton(0) is false,
// although the panel is a TikButton too.
TEST(PartNumbers, KindsAndNames)
{
    struct Case {
        int n;
        TPartKind kind;
        const char* name;
    };
    const Case cases[] = {
        {0, TPartKind::Background, "panel0"},
        {1, TPartKind::None, ""},
        {99, TPartKind::None, ""},
        {100, TPartKind::Dial, "Parts100"},
        {103, TPartKind::Dial, "Parts103"},
        {104, TPartKind::None, ""},
        {199, TPartKind::None, ""},
        {200, TPartKind::Button, "Parts200"},
        {299, TPartKind::Button, "Parts299"},
        {300, TPartKind::Display, "Parts300"},
        {319, TPartKind::Display, "Parts319"},
        {320, TPartKind::Meter, "Parts320"},
        {329, TPartKind::Meter, "Parts329"},
        {330, TPartKind::None, ""},
        {-200, TPartKind::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartKindOf(c.n), c.kind) << c.n;
        EXPECT_EQ(PartName(c.n), QString::fromLatin1(c.name)) << c.n;
        EXPECT_EQ(PartNumbers::IsDial(c.n), c.kind == TPartKind::Dial) << c.n;
        EXPECT_EQ(PartNumbers::IsButton(c.n), c.kind == TPartKind::Button) << c.n;
        EXPECT_EQ(PartNumbers::IsDisplay(c.n), c.kind == TPartKind::Display) << c.n;
        EXPECT_EQ(PartNumbers::IsMeter(c.n), c.kind == TPartKind::Meter) << c.n;
    }
}

// The bar is horizontal when the width is at least the height, so 20x20 counts as horizontal. A
// horizontal bar loses 30 in width and 2 in height: 200x13 gives 170x11. An upright one loses 2
// both ways: 13x200 gives 11x198. The 20x20 case shows that a small width is not clamped, as 20 -
// 30 stays -10.
TEST(PartNumbers, MeterBarLayout)
{
    struct Case {
        int w, h;
        bool horizontal;
        int bw, bh;
    };
    const Case cases[] = {{200, 13, true, 170, 11}, {20, 20, true, -10, 18}, {13, 200, false, 11, 198}};
    for (const Case& c : cases) {
        const TMeterBarLayout l = MeterBarLayout(c.w, c.h);
        EXPECT_EQ(l.Horizontal, c.horizontal) << c.w << "x" << c.h;
        EXPECT_EQ(l.Width, c.bw) << c.w << "x" << c.h;
        EXPECT_EQ(l.Height, c.bh) << c.w << "x" << c.h;
    }
}

class Registry : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        window.resize(634, 397);
        // Kinds go in before CreateAllParts; a kind without ops gets no parts, as the test without
        // kinds shows.
        registry.SetKindOps(TPartKind::Dial, std::make_unique<TFakeKind>(&order));
        registry.SetKindOps(TPartKind::Display, std::make_unique<TFakeKind>(&order));
        registry.SetKindOps(TPartKind::Meter, std::make_unique<TFakeKind>(&order));
        registry.CreateAllParts();
    }

    TikButton* Btn(int n) { return registry.Button(n); }

    // Declared before the registry, which takes its address and is therefore destroyed first,
    // while the window still exists.
    QMainWindow window;
    TPartRegistry registry{&window};
    std::vector<int> order;
};

TEST_F(Registry, BackgroundPanelFillsTheWindow)
{
    TikButton* bg = registry.Background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(window.centralWidget(), bg);
    EXPECT_EQ(bg->objectName(), "panel0");
    EXPECT_EQ(bg->Tag(), 0);
    EXPECT_FALSE(bg->isHidden());
    EXPECT_EQ(bg->CaptionA().Caption(), "Panel0") << "named at its first placing";
    EXPECT_EQ(bg->ButtonStyle(), bsFlatNoFrame);
    EXPECT_FALSE(bg->Gradation());
    EXPECT_EQ(bg->Color(), 4210752);
    EXPECT_FALSE(bg->HasFocus());
    EXPECT_FALSE(bg->Activate());
    EXPECT_EQ(bg->CaptionTop(), 201);
    EXPECT_FALSE(bg->CaptionVertCenter());
    EXPECT_EQ(bg->Image().Top(), -1);
    EXPECT_FALSE(bg->Image().VertCenter());
    EXPECT_EQ(bg->FlatFrameType(), bffEtched);
    EXPECT_EQ(bg->Font().Color, ColorValue::clWindowText);
    EXPECT_EQ(bg->PsColor(), 12632256);
    window.resize(500, 300);
    EXPECT_EQ(bg->size(), window.centralWidget()->size());
}

TEST_F(Registry, ButtonDefaultsRightAfterStart)
{
    TikButton* b = Btn(234);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isHidden());
    // A part is shifted four pixels right and down for each number past the first of its range:
    // 234 - 200 = 34, and 34 * 4 = 136. The same step puts meter 325 at (20, 20) and dial 102 at
    // (8, 8).
    EXPECT_EQ(b->geometry(), QRect(136, 136, 75, 26));
    EXPECT_EQ(b->Off_textA(), "234");
    EXPECT_EQ(b->CaptionA().Caption(), "") << "placed before it was named";
    EXPECT_EQ(b->Tag(), 234);
    EXPECT_EQ(b->parentWidget(), registry.Background());
    EXPECT_EQ(b->ButtonStyle(), bsNormal);
    EXPECT_TRUE(b->Gradation());
    EXPECT_EQ(b->GradBeginColor(), 7105644);
    EXPECT_EQ(b->GradEndColor(), 4210752);
    EXPECT_EQ(b->PsGradBeginColor(), 8421504);
    EXPECT_EQ(b->PsGradEndColor(), 13948116);
    EXPECT_EQ(b->PsColor(), 12632256);
    EXPECT_EQ(b->Font().Color, 16777215);
    EXPECT_EQ(b->Font().Size, 9);
    EXPECT_EQ(b->Font().Style, TPartFont::fsBold);
    EXPECT_EQ(b->PsFont().Color, 8421440);
    EXPECT_TRUE(b->Activate());
    EXPECT_FALSE(b->Alternative());
    EXPECT_EQ(b->GroupIndex(), 0);
    EXPECT_EQ(b->Owner(), &window);
}

// Buttons are not in the order vector, as no TFakeKind makes them. The expected list is the four
// dials, then numbers 300 to 329 in one run, because displays and meters adjoin at 319 and 320.
TEST_F(Registry, KindPartsCreatedInOrderAndPlacedBeforeTheirSetUp)
{
    std::vector<int> expected;
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
        expected.push_back(n);
    for (int n = PartNumbers::FirstDisplay; n <= PartNumbers::LastMeter; ++n)
        expected.push_back(n);
    EXPECT_EQ(order, expected);
    TFakePart* meter = Fake(registry.Meter(325));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->TagAtSetUp, 325);
    EXPECT_EQ(meter->NameAtSetUp, "Parts325");
    EXPECT_TRUE(meter->HiddenAtSetUp);
    EXPECT_EQ(meter->PlaceAtSetUp, QPoint(20, 20));
    EXPECT_EQ(Fake(registry.Dial(102))->PlaceAtSetUp, QPoint(8, 8));
}

// Names match without regard to case, and the panel can be found by name but not by number.
// Numbers in the gaps between ranges, below zero or above 329 give null rather than a neighbouring
// part.
TEST_F(Registry, FindByNumberAndName)
{
    EXPECT_EQ(registry.FindPartByNumber(0), nullptr) << "the background is panel0";
    EXPECT_EQ(registry.FindPartByNumber(250), Btn(250));
    EXPECT_EQ(registry.FindPartByName("parts250"), Btn(250));
    EXPECT_EQ(registry.FindPartByName("PARTS250"), Btn(250));
    EXPECT_EQ(registry.FindPartByName("Panel0"), registry.Background());
    EXPECT_EQ(registry.FindPartByNumber(101), registry.Dial(101));
    EXPECT_EQ(registry.FindPartByNumber(310), registry.Display(310));
    for (int n : {-1, 1, 104, 199, 330, 1000})
        EXPECT_EQ(registry.FindPartByNumber(n), nullptr) << n;
    EXPECT_EQ(registry.FindPartByNumber(299), Btn(299));
}

// SetPartValue writes the off text and the caption of a button in either state, and the on text as
// well if it is pushed.
TEST_F(Registry, SetValueOfButtons)
{
    TikButton* pushed = Btn(200);
    pushed->SetOn_textA("on");
    pushed->SetAlternative(true);
    pushed->SetPush(true);
    TikButton* released = Btn(201);
    released->SetOn_textA("on");

    registry.SetPartValue(200, "12");
    registry.SetPartValue(201, "12");
    EXPECT_EQ(pushed->On_textA(), "12");
    EXPECT_EQ(pushed->Off_textA(), "12");
    EXPECT_EQ(pushed->CaptionA().Caption(), "12");
    EXPECT_EQ(released->On_textA(), "on") << "only a pushed button takes the on text";
    EXPECT_EQ(released->Off_textA(), "12");
    EXPECT_EQ(released->CaptionA().Caption(), "12");
}

TEST_F(Registry, SetValueOfOtherKindsAndNonParts)
{
    registry.SetPartValue(100, QString("3000"));
    EXPECT_EQ(Fake(registry.Dial(100))->Number, 3000);
    registry.SetPartValue(319, "abc");
    EXPECT_EQ(Fake(registry.Display(319))->Text, "abc");
    registry.SetPartValue(320, "x");
    EXPECT_EQ(Fake(registry.Meter(320))->Number, 0) << "a text that is not a number counts as 0";

    // Numbers beside the ranges touch nothing.
    registry.SetPartValue(104, "7");
    registry.SetPartValue(330, "7");
    registry.SetPartValue(0, "7");
    EXPECT_EQ(Fake(registry.Dial(103))->Text, "");
    EXPECT_EQ(Fake(registry.Meter(329))->Text, "");
    EXPECT_EQ(registry.Background()->CaptionA().Caption(), "Panel0");
}

// Zeros are added after the sign until there are at least the given number of digits: -5 with 3
// becomes -005 and -12 with 4 becomes -0012. A longer number is not cut, so 3000 with 2 stays
// 3000. A button's number is read from its caption, where "seven" counts as 0, and a number that
// names no part, or the panel, gives an empty text.
TEST_F(Registry, FormatValue)
{
    Fake(registry.Dial(100))->Number = 3000;
    Fake(registry.Dial(101))->Number = -5;
    Fake(registry.Meter(322))->Number = 42;
    Fake(registry.Display(305))->Number = 17;
    Btn(210)->CaptionA().SetCaption("7");
    Btn(211)->CaptionA().SetCaption("seven");
    Btn(212)->CaptionA().SetCaption("-12");
    struct Case {
        int n, digits;
        const char* text;
    };
    const Case cases[] = {
        {100, 6, "003000"}, {100, 2, "3000"}, {100, 1, "3000"}, {101, 3, "-005"}, {210, 3, "007"}, {211, 3, "000"},
        {212, 4, "-0012"},  {322, 3, "042"},  {305, 1, "17"},   {0, 3, ""},       {104, 3, ""},    {330, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registry.FormatPartValue(c.n, c.digits), QString::fromLatin1(c.text)) << c.n << "/" << c.digits;
    EXPECT_EQ(registry.FormatPartValue(100, 6), "003000");
}

// The on text is shown when Chg_text, Alternative and Push are all true; in the other cases listed
// the off text is.
TEST_F(Registry, RefreshSetsCaptionFromTheState)
{
    struct Case {
        bool chg, alt, push;
        const char* caption;
    };
    const Case cases[] = {
        {true, true, true, "ON"},   {false, true, true, "OFF"},   {true, false, false, "OFF"},
        {true, true, false, "OFF"}, {false, false, false, "OFF"},
    };
    for (const Case& c : cases) {
        TikButton* b = Btn(260);
        // One button serves all cases, so the push left by the case before is released before the
        // texts and flags change.
        b->SetPush(false);
        b->SetOn_textA("ON");
        b->SetOff_textA("OFF");
        b->SetChg_text(c.chg);
        b->SetAlternative(c.alt);
        b->SetPush(c.push);
        // Makes sure the caption checked below was written by RefreshPart and is not left over
        // from the setters.
        b->CaptionA().SetCaption("stale");
        registry.RefreshPart(260);
        EXPECT_EQ(b->CaptionA().Caption(), QString::fromLatin1(c.caption)) << c.chg << c.alt << c.push;
    }
    EXPECT_TRUE(window.updatesEnabled()) << "updates are released after the refresh";
}

TEST_F(Registry, RefreshOfOtherKindsGoesToTheirOwnStep)
{
    registry.RefreshPart(321);
    registry.RefreshPart(102);
    registry.RefreshPart(999);
    EXPECT_EQ(Fake(registry.Meter(321))->Refreshes, 1);
    EXPECT_EQ(Fake(registry.Dial(102))->Refreshes, 1);
    EXPECT_EQ(Fake(registry.Meter(320))->Refreshes, 0);
    EXPECT_TRUE(window.updatesEnabled());
}

// childAt sees visible widgets alone, so showing and hiding parts tells which lies on top where
// several overlap.
TEST_F(Registry, LaterPartsLieAbove)
{
    window.show();
    // Button 200 at (0,0) and 201 at (4,4) overlap; a dial at (0,0) lies under both,
    // a meter at (0,0) above all of them.
    Btn(200)->show();
    Btn(201)->show();
    registry.Dial(100)->show();
    QWidget* bg = registry.Background();
    EXPECT_EQ(bg->childAt(10, 10), Btn(201));
    EXPECT_EQ(bg->childAt(2, 2), Btn(200));
    registry.Meter(320)->show();
    EXPECT_EQ(bg->childAt(10, 10), registry.Meter(320));
    registry.Meter(320)->hide();
    Btn(201)->hide();
    EXPECT_EQ(bg->childAt(10, 10), Btn(200)) << "buttons lie above dials";
}

// The signals carry the part as a QWidget; its Tag property gives the number. The click is
// reported between press and release, so a handler for the release can count on the click having
// run.
TEST_F(Registry, EventsReachTheRegistrySignals)
{
    std::vector<std::pair<QString, int>> seen;
    QObject::connect(&registry, &TPartRegistry::PartClicked, &registry, [&](QWidget* s) {
        seen.push_back({"click", s->property("Tag").toInt()});
    });
    QObject::connect(&registry, &TPartRegistry::PartMouseDown, &registry,
                     [&](QWidget* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                         seen.push_back({"down", s->property("Tag").toInt()});
                     });
    QObject::connect(&registry, &TPartRegistry::PartMouseUp, &registry,
                     [&](QWidget* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                         seen.push_back({"up", s->property("Tag").toInt()});
                     });
    window.show();
    TikButton* b = Btn(205);
    b->show();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (std::vector<std::pair<QString, int>>{{"down", 205}, {"click", 205}, {"up", 205}}));

    seen.clear();
    QTest::mouseClick(registry.Background(), Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_EQ(seen, (std::vector<std::pair<QString, int>>{{"down", 0}, {"click", 0}}))
        << "the background panel has no release handler";

    seen.clear();
    // Unwiring stops the click signal alone; press and release still arrive.
    registry.SetClickWired(b, false);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (std::vector<std::pair<QString, int>>{{"down", 205}, {"up", 205}}));
    registry.SetClickWired(b, true);
    registry.SetClickWired(b, true);
    seen.clear();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (std::vector<std::pair<QString, int>>{{"down", 205}, {"click", 205}, {"up", 205}}))
        << "wiring twice still clicks once";
}

// Uses a plain QWidget as owner, so there is no central widget and the registry itself has to keep
// the panel at the owner's full size.
TEST(RegistryWithoutKinds, ButtonsOnlyAndEmptyValues)
{
    QWidget owner;
    owner.resize(300, 200);
    {
        // Lives in an inner scope so that it ends before the owner, and the buttons can be counted
        // after it has gone.
        TPartRegistry registry(&owner);
        registry.CreateAllParts();
        registry.CreateAllParts();   // a second call creates nothing more
        EXPECT_EQ(registry.Background()->geometry(), owner.rect());
        // One hundred buttons, 200 to 299, plus the background, which is a TikButton as well.
        EXPECT_EQ(owner.findChildren<TikButton*>().size(), 101);
        EXPECT_EQ(registry.FindPartByNumber(100), nullptr);
        EXPECT_EQ(registry.FormatPartValue(100, 3), "");
        registry.SetPartValue(320, "5");
        registry.RefreshPart(310);
        // Qt holds back the resize event of a hidden widget until it is shown, so the owner is
        // shown before its size changes.
        owner.show();
        owner.resize(400, 250);
        EXPECT_EQ(registry.Background()->geometry(), owner.rect());
    }
    EXPECT_TRUE(owner.findChildren<TikButton*>().isEmpty()) << "and the parts with it";

    // A window that goes first takes its parts along; the registry then has nothing to free.
    auto* window = new QWidget;
    TPartRegistry registry(window);
    registry.CreateAllParts();
    delete window;
}
