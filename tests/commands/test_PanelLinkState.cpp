// The link's state on the panel: the badge and the faded values follow a
// device that is pulled and plugged back, a rig that stops answering and
// one that answers again; the badge's place and showing are kept.
#include "PanelOnPtyFixture.h"

#include "DialInput.h"
#include "Link.h"
#include "LinkIndicator.h"
#include "LinkView.h"
#include "MainMenu.h"
#include "PartKindControls.h"
#include "PartNumbers.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QTest>
#include <QWheelEvent>

namespace {

using TState = TLinkIndicator::TState;

class PanelLinkStateTest : public PanelOnPtyFixture {
protected:
    TLinkIndicator& Badge() { return window->LinkView().Indicator(); }
    // Every value part faded, or none.
    bool ValuesFaded(bool faded)
    {
        for (int n : {100, 300, 320}) {
            auto* fade = qobject_cast<QGraphicsOpacityEffect*>(window->Parts().FindPartByNumber(n)->graphicsEffect());
            if (faded != (fade && fade->opacity() == TLinkView::kStaleOpacity))
                return false;
        }
        return window->LinkView().ValuesStale() == faded;
    }
    bool Shows(TState state, bool faded)
    {
        return PumpUntil([&] { return Badge().State() == state && ValuesFaded(faded); }, kBound);
    }
};

TEST_F(PanelLinkStateTest, ThePulledDeviceAndTheSilentRigAreShownAndTheValuesFaded)
{
    StartPanel();
    ASSERT_TRUE(Shows(TState::Connected, false)) << Badge().Text().toStdString();
    EXPECT_TRUE(Badge().isVisible());
    EXPECT_EQ(Badge().Text(), "接続中");

    pty->CloseMaster();   // the device goes
    ASSERT_TRUE(Shows(TState::CannotConnect, true)) << Badge().Text().toStdString();
    EXPECT_EQ(Badge().Text(), "接続できません");

    NewPty();   // plugged back: the badge and the caption follow the open at once
    ASSERT_TRUE(WireGets(kStartupList));
    // Both were told before the start-up list was sent, not at the next tick.
    EXPECT_EQ(Badge().State(), TState::Connected);
    EXPECT_FALSE(CaptionHas(QStringLiteral("接続できません"))) << window->windowTitle().toStdString();
    ASSERT_TRUE(Shows(TState::Connected, false)) << Badge().Text().toStdString();

    // The rig says nothing until a tick finds the silence...
    ASSERT_TRUE(Shows(TState::NotResponding, true)) << Badge().Text().toStdString();
    EXPECT_EQ(Badge().Text(), "応答ありません");
    // ...and one reply brings the values back.
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000));
    EXPECT_TRUE(Shows(TState::Connected, false)) << Badge().Text().toStdString();
}

TEST_F(PanelLinkStateTest, EditModeShowsTheDesignUnfaded)
{
    StartPanel();
    pty->CloseMaster();
    ASSERT_TRUE(Shows(TState::CannotConnect, true));
    window->Menu().ModifyModeAction->trigger();
    EXPECT_TRUE(ValuesFaded(false));
    EXPECT_EQ(Badge().State(), TState::CannotConnect);
    window->Menu().ModifyModeAction->trigger();
    EXPECT_TRUE(ValuesFaded(true));
}

TEST_F(PanelLinkStateTest, EditModeIsQuietWhileTheRigStaysSilent)
{
    StartPanel();
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000));
    ASSERT_TRUE(Shows(TState::Connected, false));
    window->Menu().ModifyModeAction->trigger();
    ASSERT_TRUE(window->LinkControl().RepliesSuppressed());
    wire += pty->ReadAvailable();
    const size_t entered = wire.size();
    // Two time-out ticks go by in edit mode (each sets the next deadline).
    const TLink& link = window->Link().Link();
    const long long first = link.TimeOutTimer().Due;
    ASSERT_TRUE(PumpUntil([&] { return link.TimeOutTimer().Due >= first + 2 * link.TimeOutTimer().Interval; }, kBound));
    wire += pty->ReadAvailable();
    EXPECT_EQ(wire.find("ID;AI;", entered), std::string::npos) << "the start-up list went out again: " << wire;
    EXPECT_FALSE(CaptionHas(QStringLiteral("応答ありません"))) << window->windowTitle().toStdString();
    EXPECT_EQ(Badge().State(), TState::Connected);

    // Leaving edit mode brings the rig up to date and the link is watched again.
    window->Menu().ModifyModeAction->trigger();
    ASSERT_TRUE(WireGets(kStartupList));
    EXPECT_TRUE(Shows(TState::NotResponding, true)) << "a rig that stays silent is found so again";
}

TEST_F(PanelLinkStateTest, ADisconnectIsShownAsSuchUntilTheNextConnect)
{
    StartPanel();
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000));
    ASSERT_TRUE(Shows(TState::Connected, false));
    window->Menu().TrcvDisConnectAction->trigger();
    ASSERT_FALSE(window->Link().PortOpen());
    EXPECT_EQ(Badge().State(), TState::Disconnected);
    EXPECT_EQ(Badge().Text(), "切断中");
    EXPECT_TRUE(ValuesFaded(true));

    // A time-out tick finds no reply: the caption says so, the badge still
    // tells why.
    ASSERT_TRUE(PumpUntil([&] { return CaptionHas(QStringLiteral("応答ありません")); }, kBound))
        << window->windowTitle().toStdString();
    EXPECT_EQ(Badge().State(), TState::Disconnected) << Badge().Text().toStdString();

    window->Menu().TrcvConnectAction->trigger();
    ASSERT_TRUE(WireGets(kStartupList));
    EXPECT_TRUE(Shows(TState::Connected, false)) << Badge().Text().toStdString();
}

// Edit mode's quiet outlasts every hold a tuning takes inside it: a wheel
// notch over a dial lets no poll out and no reply into the parts.
TEST_F(PanelLinkStateTest, AWheelNotchInEditModeLeavesTheLinkQuiet)
{
    StartPanel();
    ASSERT_TRUE(WireGets("SM0;")) << "the panel polls before edit mode";
    pty->WriteMaster("FA00014074000;");
    ASSERT_TRUE(DialReaches(14074000));
    window->Menu().ModifyModeAction->trigger();

    TDial* dial = Dial(100);
    const QPointF at(dial->width() / 2.0, dial->height() / 2.0);
    QWheelEvent notch(at, dial->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(dial, &notch);
    window->PartKinds().Input().FormMouseWheelDown(dial->mapToGlobal(at.toPoint()));
    EXPECT_TRUE(window->LinkControl().RepliesSuppressed());
    EXPECT_TRUE(window->Link().Link().PeriodicHeld());
    EXPECT_FALSE(window->Link().Link().SKEDTimer().Enabled);

    const long long seen = replyCount;
    pty->WriteMaster("FA00007000000;");
    ASSERT_TRUE(PumpUntil([&] { return replyCount > seen; }, kBound));
    EXPECT_EQ(Dial(100)->Frequency(), 14074000) << "a reply reached the dial in edit mode";

    // Whatever was on its way before has been read by now; a tick goes by.
    wire += pty->ReadAvailable();
    const size_t quiet = wire.size();
    const TLink& link = window->Link().Link();
    const long long first = link.TimeOutTimer().Due;
    ASSERT_TRUE(PumpUntil([&] { return link.TimeOutTimer().Due > first; }, kBound));
    wire += pty->ReadAvailable();
    EXPECT_EQ(wire.find("SM0;", quiet), std::string::npos) << "a poll went out in edit mode: " << wire.substr(quiet);

    window->Menu().ModifyModeAction->trigger();
    EXPECT_FALSE(window->LinkControl().RepliesSuppressed());
    EXPECT_TRUE(WireGets("SM0;")) << "polling comes back after edit mode";
}

TEST_F(PanelLinkStateTest, TheBadgeIsPlacedAndHiddenByTheUserAndStaysSo)
{
    StartPanel();
    QAction* show = window->Menu().LinkIndicatorAction;
    ASSERT_TRUE(show->isChecked());
    const QPoint from = Badge().pos();
    QTest::mousePress(&Badge(), Qt::LeftButton, {}, QPoint(5, 5));
    // Along the free strip beside the title.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-35, 7), Badge().mapToGlobal(QPointF(-35, 7)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Badge(), &drag);
    QTest::mouseRelease(&Badge(), Qt::LeftButton, {}, QPoint(-35, 7));
    const QPoint moved = Badge().pos();
    EXPECT_EQ(moved, from + QPoint(-40, 2));
    show->trigger();
    EXPECT_FALSE(Badge().isVisible());

    window->close();
    window.reset();
    StartPanel();
    EXPECT_FALSE(window->Menu().LinkIndicatorAction->isChecked());
    EXPECT_FALSE(Badge().isVisible());
    EXPECT_EQ(Badge().pos(), moved);
    window->Menu().LinkIndicatorAction->trigger();
    EXPECT_TRUE(Badge().isVisible());
}

// The badge and the user's own design: a panel written before the badge
// existed has no place for it, and the badge must not hide a part or take
// its clicks.
class PanelBadgePlaceTest : public PanelLinkStateTest {
protected:
    QString Ini() const { return home.filePath("rigmo.ini"); }
    void ForgetBadgePlace()
    {
        for (const char* key : {"Left", "Top", "Visible"})
            DeleteSettingKey(Ini(), QStringLiteral("LinkIndicator"), QString::fromLatin1(key));
    }
    // Adds a shown button of the sample's look at x,y,w,h to the design.
    void AddButton(int n, int x, int y, int w, int h)
    {
        QFile file(home.filePath("MyParts.DEF"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(
            QStringLiteral("\r\n%1,Parts%1,1,1,%2,%3,%4,%5,0,0,0,1,7105644,4210752,4210752,Tahoma,1,16777215,9,"
                           "1,6344959,28864,12632256,Tahoma,1,0,9,1,Mine,1,0,,,Mine,,Mine,,0,10,0,1,1,0,,0,0,0,0")
                .arg(n)
                .arg(x)
                .arg(y)
                .arg(w)
                .arg(h)
                .toUtf8());
    }
    QRect BadgePlace() { return Badge().geometry(); }
    QWidget* Part(int n) const { return window->Parts().FindPartByNumber(n); }
    // The badge shows and lies on no shown part.
    bool BadgeClearOfParts()
    {
        if (!Badge().isVisible())
            return false;
        for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastMeter; ++n)
            if (QWidget* p = Part(n); p && p->isVisible() && p->geometry().intersects(BadgePlace()))
                return false;
        return true;
    }
};

TEST_F(PanelBadgePlaceTest, AnOldDesignKeepsItsPartsAndTheirClicks)
{
    ForgetBadgePlace();
    AddButton(299, 10, 10, 60, 24);   // where the badge once stood
    StartPanel();
    ASSERT_TRUE(Part(299)->isVisible());
    ASSERT_TRUE(PumpUntil([&] { return BadgeClearOfParts(); }, kBound)) << BadgePlace().x() << "," << BadgePlace().y();
    QWidget* background = window->Parts().Background();
    EXPECT_EQ(background->childAt(Part(299)->geometry().center()), Part(299));
    EXPECT_TRUE(Badge().geometry().intersects(background->rect()));

    // Nothing was moved by the user, so nothing of the badge is written.
    window->close();
    window.reset();
    EXPECT_TRUE(ReadSettingSection(Ini(), QStringLiteral("LinkIndicator")).isEmpty());
}

TEST_F(PanelBadgePlaceTest, APlaceThatAPartTookIsLeftForAFreeOneAndKeptInTheFile)
{
    WriteSettingInt(Ini(), QStringLiteral("LinkIndicator"), QStringLiteral("Left"), 420);
    WriteSettingInt(Ini(), QStringLiteral("LinkIndicator"), QStringLiteral("Top"), 60);   // on dial 101
    StartPanel();
    ASSERT_TRUE(PumpUntil([&] { return BadgeClearOfParts(); }, kBound)) << BadgePlace().x() << "," << BadgePlace().y();
    window->close();
    window.reset();
    EXPECT_EQ(ReadSettingInt(Ini(), QStringLiteral("LinkIndicator"), QStringLiteral("Left"), 0), 420);
    EXPECT_EQ(ReadSettingInt(Ini(), QStringLiteral("LinkIndicator"), QStringLiteral("Top"), 0), 60);
}

TEST_F(PanelBadgePlaceTest, ADesignWithoutRoomHidesTheBadgeAndTheCaptionTellsTheState)
{
    ForgetBadgePlace();
    QFile parts(home.filePath("MyParts.DEF"));
    ASSERT_TRUE(parts.open(QIODevice::WriteOnly | QIODevice::Truncate));
    parts.close();
    AddButton(200, 0, 0, 2000, 2000);   // one part over the whole panel
    StartPanel();
    ASSERT_TRUE(Part(200)->isVisible());
    pty->CloseMaster();
    ASSERT_TRUE(PumpUntil([&] { return Badge().State() == TState::CannotConnect; }, kBound));
    EXPECT_FALSE(Badge().isVisible());
    EXPECT_TRUE(window->Menu().LinkIndicatorAction->isChecked()) << "the user's choice stays";
    EXPECT_TRUE(CaptionHas(QStringLiteral("接続できません"))) << window->windowTitle().toStdString();
}

TEST_F(PanelBadgePlaceTest, ADragThatEndsOnAPartPutsTheBadgeBack)
{
    StartPanel();
    ASSERT_TRUE(PumpUntil([&] { return BadgeClearOfParts(); }, kBound));
    const QPoint from = Badge().pos();
    const QStringList stored = ReadSettingSection(Ini(), QStringLiteral("LinkIndicator"));
    // Onto the middle of dial 100.
    const QPoint onto = Part(100)->geometry().center() - from;
    QTest::mousePress(&Badge(), Qt::LeftButton, {}, QPoint(0, 0));
    QMouseEvent drag(QEvent::MouseMove, QPointF(onto), Badge().mapToGlobal(QPointF(onto)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Badge(), &drag);
    QTest::mouseRelease(&Badge(), Qt::LeftButton, {}, onto);
    EXPECT_EQ(Badge().pos(), from);
    EXPECT_EQ(ReadSettingSection(Ini(), QStringLiteral("LinkIndicator")), stored);
}

TEST(LinkIndicatorPlace, AFreePlaceIsTheWantedOneOrTheFirstFromTheTopLeft)
{
    const QSize badge(60, 20), panel(200, 100);
    const std::vector<QRect> none, corner{{0, 0, 80, 30}}, row{{0, 0, 200, 50}}, all{{0, 0, 200, 100}};
    const struct {
        QPoint wanted;
        const std::vector<QRect>* parts;
        std::optional<QPoint> place;
    } cases[] = {
        {{4, 4}, &none, QPoint(4, 4)},
        {{4, 4}, &corner, QPoint(80, 4)},   // right beside the part, on the first row
        {{100, 60}, &corner, QPoint(100, 60)},   // a free wanted place is kept
        {{4, 4}, &row, QPoint(4, 52)},
        {{150, 90}, &none, QPoint(4, 4)},   // not inside: the first free place
        {{4, 4}, &all, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeBadgePlace(c.wanted, badge, panel, *c.parts), c.place) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_EQ(FreeBadgePlace({0, 0}, badge, QSize(50, 10), none), std::nullopt) << "a panel smaller than the badge";
}

TEST(LinkIndicatorPlace, ABadgeIsKeptInsideItsPanel)
{
    const QSize badge(60, 20), panel(200, 100);
    const struct {
        QPoint at, kept;
    } cases[] = {
        {{10, 10}, {10, 10}}, {{-5, 10}, {0, 10}},     {{150, 10}, {140, 10}},
        {{10, 95}, {10, 80}}, {{500, 500}, {140, 80}}, {{-50, -50}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepInside(c.at, badge, panel), c.kept) << c.at.x() << "," << c.at.y();
    // A panel smaller than the badge: its top-left edge.
    EXPECT_EQ(KeepInside({30, 30}, badge, QSize(40, 10)), QPoint(0, 0));
}

}   // namespace
