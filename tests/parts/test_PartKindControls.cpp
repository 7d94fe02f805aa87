/*
 * Checks that dials, displays and meters behave as numbered parts once their kinds object is
 * attached to a registry. Each test acts at one end, by number through the registry or directly on
 * a widget, and reads the effect at the other: formatted text, geometry, signals or the pointer
 * state kept by the tuning input. The link is a fake that records its calls as text, so a test can
 * compare their order as well as their presence. Parts keep their values within a test, so later
 * checks may depend on earlier steps.
 */
#include "Dial.h"
#include "DialInput.h"
#include "DspEdit.h"
#include "MainState.h"
#include "Meter.h"
#include "PartKindControls.h"
#include "PartNumbers.h"
#include "PartRegistry.h"

#include "support/FakeEditMode.h"
#include "support/FakeLinkControl.h"
#include "support/WidgetFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The real registry with the dial, display and meter kinds plugged in, on a
// plain window, every part created.
class PartKinds : public TWidgetFixture {
protected:
    void SetUp() override
    {
        TWidgetFixture::SetUp();
        window.resize(640, 400);
        registry = std::make_unique<TPartRegistry>(&window);
        // The kinds object has to exist before CreateAllParts, since it supplies the kinds that
        // the registry creates from.
        kinds = std::make_unique<TPartKindControls>(&window, *registry, state, link, editMode);
        registry->CreateAllParts();
    }
    void TearDown() override
    {
        // The kinds object was given a reference to the registry, so it goes first.
        kinds.reset();
        registry.reset();
    }

    // These casts give null for a missing part or one of another class, so a wrong number crashes
    // a test that uses the result unchecked.
    TDial* Dial(int n) { return qobject_cast<TDial*>(registry->Dial(n)); }
    TDspEdit* Display(int n) { return qobject_cast<TDspEdit*>(registry->Display(n)); }
    TMeter* Meter(int n) { return qobject_cast<TMeter*>(registry->Meter(n)); }

    TMainState state;
    TFakeLinkControl link;
    TFakeEditMode editMode;
    QWidget window;
    std::unique_ptr<TPartRegistry> registry;
    std::unique_ptr<TPartKindControls> kinds;
};

TEST_F(PartKinds, EveryKindIsCreatedWithItsNumber)
{
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n) {
        TDial* d = Dial(n);
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(d->Tag(), n);
        EXPECT_EQ(d->objectName(), QStringLiteral("Parts%1").arg(n));
        EXPECT_TRUE(d->isHidden());
        // Each dial is offset 4 pixels right and down from the one before, so the third sits at
        // (8, 8).
        EXPECT_EQ(d->pos(), QPoint((n - PartNumbers::FirstDial) * 4, (n - PartNumbers::FirstDial) * 4));
        for (QWidget* w : d->SubControls())
            EXPECT_EQ(PartTagOf(w), n) << w->objectName().toStdString();
    }
    for (int n = PartNumbers::FirstDisplay; n <= PartNumbers::LastDisplay; ++n) {
        TDspEdit* d = Display(n);
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(d->Tag(), n);
        EXPECT_EQ(d->size(), QSize(75, 26));
        EXPECT_EQ(d->Color(), 4210752);
        EXPECT_EQ(d->Font().Color, 16777215);
        EXPECT_EQ(d->Font().Size, 9);
        EXPECT_EQ(d->Font().Name, registry->Background()->Font().Name);
    }
    for (int n = PartNumbers::FirstMeter; n <= PartNumbers::LastMeter; ++n) {
        TMeter* m = Meter(n);
        ASSERT_NE(m, nullptr) << n;
        EXPECT_EQ(m->Tag(), n);
        EXPECT_EQ(m->LedBar()->Tag(), n);
        EXPECT_EQ(m->ButtonStyle(), bsFlatNoFrame);
        EXPECT_EQ(m->LedBar()->ColorLow(), 16777215);
        EXPECT_EQ(m->LedBar()->Orientation(), TRLed::trHorizontal);
    }
    EXPECT_EQ(registry->FindPartByNumber(101), Dial(101));
    // The lookup ignores case: a lowercase "parts325" still finds the meter.
    EXPECT_EQ(registry->FindPartByName(QStringLiteral("parts325")), Meter(325));
}

TEST_F(PartKinds, ValuesByNumber)
{
    struct Case {
        int number;
        QString text;
        int digits;
        QString formatted;
    };
    // Digits is a minimum width: 3000 in 6 digits gives 003000, but in 2 digits stays 3000. A
    // minus sign is not counted, so -7 in 3 digits gives -007. Text that is not a plain number,
    // even one with a leading space, reads as 0.
    const Case cases[] = {
        {100, "00007050120", 11, "00007050120"},
        {100, "3000", 6, "003000"},
        {100, "3000", 2, "3000"},
        {101, "abc", 3, "000"},
        {300, "42", 4, "0042"},
        {301, "-7", 3, "-007"},
        {320, "17", 3, "017"},
        {321, "x1", 1, "0"},
        {322, " 5", 1, "0"},
        {102, "99999999999", 1, "0"},   // beyond 32 bits: not a number
    };
    for (const Case& c : cases) {
        registry->SetPartValue(c.number, c.text);
        EXPECT_EQ(registry->FormatPartValue(c.number, c.digits), c.formatted)
            << c.number << " " << c.text.toStdString();
    }
    // Part 100 was set three times in the table; the last row leaves 3000.
    EXPECT_EQ(Dial(100)->Frequency(), 3000);
    EXPECT_EQ(Display(300)->Text(), QStringLiteral("42"));
    EXPECT_EQ(Meter(320)->LedBar()->Position(), 17);
    // A meter reading above its maximum keeps the old value.
    Meter(322)->LedBar()->SetMaxValue(30);
    // The accepted 20 comes first so that the refusal of 31 shows: clamping would leave 30, a
    // reset 0.
    registry->SetPartValue(322, QStringLiteral("20"));
    registry->SetPartValue(322, QStringLiteral("31"));
    EXPECT_EQ(Meter(322)->LedBar()->Position(), 20);
}

TEST_F(PartKinds, RefreshLaysOutTheMeterBar)
{
    TMeter* m = Meter(323);
    // Taller than wide makes the bar vertical, one pixel in from each edge: 13 x 200 gives 11 x
    // 198. The wide shape below also loses 2 in height, but 30 in width.
    m->resize(13, 200);
    registry->RefreshPart(323);
    EXPECT_EQ(m->LedBar()->Orientation(), TRLed::trVertical);
    EXPECT_EQ(m->LedBar()->size(), QSize(11, 198));
    m->resize(300, 20);
    registry->RefreshPart(323);
    EXPECT_EQ(m->LedBar()->Orientation(), TRLed::trHorizontal);
    EXPECT_EQ(m->LedBar()->size(), QSize(270, 18));
}

TEST_F(PartKinds, DisplayChangesReachTheRegistrySignal)
{
    QList<int> changed;
    QObject::connect(registry.get(), &TPartRegistry::DisplayChanged, registry.get(),
                     [&](QWidget* s) { changed << PartTagOf(s); });
    // One change comes from the widget itself and one through the registry; each must be reported
    // once, in order.
    Display(305)->UpClick();
    registry->SetPartValue(306, QStringLiteral("9"));
    EXPECT_EQ(changed, (QList<int>{305, 306}));
}

TEST_F(PartKinds, LayoutReachesTheDialsAndPointerEventsTheTuningInput)
{
    TDial* d = Dial(102);
    d->resize(200, 45);
    kinds->LayoutDial(102);
    EXPECT_EQ(d->DigitLabel(1)->geometry(), QRect(157, 4, 19, 36));
    // The argument is not a part number: this one call places the buttons of dial 102 and dial 100
    // alike.
    kinds->PlaceDialStepButtons(1);
    EXPECT_EQ(d->PlusButton(4)->y(), 6);
    EXPECT_EQ(Dial(100)->MinusButton(4)->y(), 74);

    // A digit label's pointer events reach the input.
    emit d->FreqMouseEnter(d->DigitLabel(7));
    EXPECT_TRUE(kinds->Input().PointerOverDigit());
    EXPECT_EQ(kinds->Input().DigitUnderPointer(), 7);
    emit d->FreqMouseLeave(d->DigitLabel(7));
    EXPECT_FALSE(kinds->Input().PointerOverDigit());
    emit Display(310)->OnMouseEnter(Display(310));
    EXPECT_EQ(kinds->Input().DisplayUnderPointer(), 310);
}

TEST_F(PartKinds, ADialStepRunsTheLinksCommandWithItsNumber)
{
    TDial* d = Dial(101);
    d->SetOn_cmd(QStringLiteral("FA"));
    d->SetFrequency(7000000);
    // Step buttons count digits from zero, so button 2 adds 100 and 7000000 becomes 7000100.
    d->StepButtonClick(d->PlusButton(2));
    EXPECT_EQ(d->Frequency(), 7000100);
    // The command goes out while replies are suppressed and the periodic sending is paused. The
    // pauses nest, so each of the two needs its own resume, the last one coming after replies are
    // let through again.
    EXPECT_EQ(link.Calls, (QStringList{"SetRepliesSuppressed 1", "PausePeriodic", "PausePeriodic", "DialCommand 101",
                                       "ResumePeriodic", "SetRepliesSuppressed 0", "ResumePeriodic"}));
    EXPECT_FALSE(link.RepliesSuppressed());
}

TEST_F(PartKinds, EveryDialsFrequencyChangeIsReportedOnce)
{
    QSignalSpy changes(kinds.get(), &TPartKindControls::DialFrequencyChanged);
    Dial(100)->SetFrequency(7000000);
    Dial(103)->SetFrequency(14000000);
    // Setting the value it already has emits nothing, hence three reports from four calls.
    Dial(103)->SetFrequency(14000000);
    registry->SetPartValue(101, QStringLiteral("21000000"));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toLongLong(), 7000000);
    EXPECT_EQ(changes.at(1).at(0).toLongLong(), 14000000);
    EXPECT_EQ(changes.at(2).at(0).toLongLong(), 21000000);
}

TEST_F(PartKinds, DialsOutliveTheKindsWithoutReachingThem)
{
    TDial* d = Dial(102);
    // The dials belong to the registry side and live on. Their signals must no longer lead to the
    // destroyed tuning input, while a step still reaches the link, which the fixture keeps alive.
    kinds.reset();
    emit d->FreqMouseEnter(d->DigitLabel(3));
    d->SetFrequency(7000000);
    d->SetOn_cmd(QStringLiteral("FA"));
    // One step up on digit 1 adds 10.
    d->StepFrequency(+1, 1);
    EXPECT_EQ(d->Frequency(), 7000010);
    EXPECT_TRUE(link.Calls.contains(QStringLiteral("DialCommand 102")));
}
