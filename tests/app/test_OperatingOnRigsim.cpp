// Operating the demo panel as a ham does, on rigsim: typing a frequency over
// a dial, the wheel's direction in a new and an older home, the band
// buttons' stacks and the S meter's scale. The rig is watched through its traffic log and its state.
#include "BasicProperty.h"
#include "DemoStart.h"
#include "Dial.h"
#include "FrequencyEntry.h"
#include "MainForms.h"
#include "MainMenu.h"
#include "Meter.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "ResourceStr.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"
#include "RigmoMain.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigsimPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTcpSocket>
#include <QTest>

#include <functional>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

QString Fa(long long hz) { return QStringLiteral("FA%1;").arg(hz, 11, 10, QLatin1Char('0')); }

class OperatingOnRigsim : public TRigsimPanel<::testing::Test> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/demo";
        ASSERT_NO_FATAL_FAILURE(StartRigsim(QStringLiteral(":/demo")));
        FreeRigctldPort();
        EnterHome();
    }
    void OpenPanel()
    {
        OpenWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        ASSERT_TRUE(PumpUntil([&] { return Dial(100)->Frequency() == 14195000; })) << Dial(100)->Frequency();
    }

    // Keys go where the window sends them: the focused control, else the window.
    QWidget* KeyTarget()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : window_.get();
    }
    // Types a frequency with the pointer over a dial, then Enter.
    void TypeOver(TDial* dial, const QString& text)
    {
        QCursor::setPos(dial->mapToGlobal(QPoint(dial->width() / 2, dial->height() / 2)));
        QTest::keyClick(KeyTarget(), text.at(0).toLatin1());
        ASSERT_TRUE(dial->FrequencyEntryOpen()) << S(text);
        QTest::keyClicks(dial->FrequencyEntry()->Edit(), text.mid(1));
        QTest::keyClick(dial->FrequencyEntry()->Edit(), Qt::Key_Return);
    }
    // Waits for the rig to read a frequency set and returns every set seen on the way.
    QStringList SetsUntil(const QString& set)
    {
        QStringList seen;
        EXPECT_TRUE(WaitForLog([&](const QString& line) {
            const qsizetype at = line.indexOf("FA");
            if (line.startsWith("< ") && at >= 0 && line.mid(at, 3) != "FA;")
                seen << line.mid(at);
            return line.startsWith("< ") && line.contains(set);
        })) << S(set);
        return seen;
    }
};

}   // namespace

TEST_F(OperatingOnRigsim, ATypedFrequencyInEachFormTunesTheRadio)
{
    OpenPanel();
    const struct {
        const char* typed;
        long long hz;
    } cases[] = {
        {"7030", 7030000},     {"14074.5", 14074500},     {"14.074", 14074000},
        {"145.89", 145890000}, {"00021200000", 21200000}, {"3573", 3573000},
    };
    for (const auto& c : cases) {
        TypeOver(Dial(100), QString::fromLatin1(c.typed));
        EXPECT_FALSE(Dial(100)->FrequencyEntryOpen()) << c.typed;
        EXPECT_TRUE(WaitForState(Fa(c.hz))) << c.typed;
        EXPECT_TRUE(PumpUntil([&] { return Dial(100)->Frequency() == c.hz; })) << c.typed;
    }
    // The second dial takes its own entry.
    TypeOver(Dial(101), "10136");
    EXPECT_TRUE(WaitForState(QStringLiteral("FB%1;").arg(10136000, 11, 10, QLatin1Char('0'))));
}

TEST_F(OperatingOnRigsim, ARefusedFrequencySaysWhyAndSendsNothing)
{
    OpenPanel();
    TDial* dial = Dial(100);
    // 470 MHz is the demo dial's top; 10 kHz is under its bottom.
    for (const char* refused : {"500.1", "10", "14..074", "0.01"}) {
        TypeOver(dial, QString::fromLatin1(refused));
        ASSERT_TRUE(dial->FrequencyEntryOpen()) << refused;
        EXPECT_TRUE(dial->FrequencyEntry()->property("Refused").toBool()) << refused;
        EXPECT_NE(dial->FrequencyEntry()->Reason()->text(), ResourceStr::TypedFrequencyHint()) << refused;
        EXPECT_EQ(dial->Frequency(), 14195000) << refused;
        QTest::keyClick(dial->FrequencyEntry()->Edit(), Qt::Key_Escape);
        EXPECT_FALSE(dial->FrequencyEntryOpen()) << refused;
    }
    // The next good value is the first frequency the rig is told.
    TypeOver(dial, "7040");
    EXPECT_EQ(SetsUntil(Fa(7040000)), QStringList{Fa(7040000)});
}

TEST_F(OperatingOnRigsim, ThePopupMenuOffersTheEntryForTheDialUnderThePointer)
{
    OpenPanel();
    QMenu* popup = window_->Menu().PopupMenu1;
    QAction* entry = window_->Menu().TypeFrequencyAction;
    TDial* dial = Dial(101);
    QWidget* digit = dial->DigitLabel(4);
    QContextMenuEvent over(QContextMenuEvent::Mouse, digit->rect().center(),
                           digit->mapToGlobal(digit->rect().center()));
    QApplication::sendEvent(digit, &over);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(entry->isVisible());
    popup->hide();
    entry->trigger();
    ASSERT_TRUE(dial->FrequencyEntryOpen());
    EXPECT_FALSE(Dial(100)->FrequencyEntryOpen());
    EXPECT_TRUE(dial->FrequencyEntry()->Edit()->text().isEmpty());
    QTest::keyClicks(dial->FrequencyEntry()->Edit(), "18100");
    QTest::keyClick(dial->FrequencyEntry()->Edit(), Qt::Key_Return);
    EXPECT_TRUE(WaitForState(QStringLiteral("FB%1;").arg(18100000, 11, 10, QLatin1Char('0'))));

    // Over the background the entry is not offered.
    QWidget* panel = window_->centralWidget();
    QContextMenuEvent elsewhere(QContextMenuEvent::Mouse, QPoint(2, 2), panel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(panel, &elsewhere);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(entry->isVisible());
    popup->hide();
}

TEST_F(OperatingOnRigsim, ANewHomesWheelTurnedUpRaisesTheFrequency)
{
    OpenPanel();
    TDial* dial = Dial(100);
    Notch(dial->DigitLabel(5), false);   // away from the user: up
    EXPECT_EQ(dial->Frequency(), 14295000);
    EXPECT_TRUE(WaitForState(Fa(14295000)));
    Notch(dial->DigitLabel(5), true);
    EXPECT_EQ(dial->Frequency(), 14195000);
    // The "+" buttons sit above the digits, where the wheel's up is.
    EXPECT_LT(dial->PlusButton(5)->y(), dial->DigitLabel(5)->y() + dial->DigitLabel(5)->height() / 2);
}

TEST_F(OperatingOnRigsim, AnOlderHomeKeepsItsWheelAndTheSettingsBoxTurnsItAtOnce)
{
    // A settings file from before the key was written: the old default, 0.
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    ASSERT_TRUE(text.contains(QStringLiteral("[UpDownInv]\r\nMouse=1\r\n")));
    text.remove(QStringLiteral("[UpDownInv]\r\nMouse=1\r\n"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    // Then the same home again, which now says 0.
    for (const bool writeKey : {false, true}) {
        OpenPanel();
        TDial* dial = Dial(100);
        Notch(dial->DigitLabel(5), false);
        EXPECT_EQ(dial->Frequency(), 14095000) << writeKey;
        EXPECT_TRUE(WaitForState(Fa(14095000))) << writeKey;

        // The settings dialog's box turns it round at once, and for good.
        TBasicPropertyForm* basic = window_->Forms().BasicPropertyForm.get();
        basic->show();
        auto* box = basic->findChild<QCheckBox*>(QStringLiteral("WheelUpRaisesBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        const int plusBelow = dial->PlusButton(5)->y();
        box->click();
        EXPECT_EQ(ReadSettingInt(Ini(), QStringLiteral("UpDownInv"), QStringLiteral("Mouse"), -1), 1);
        EXPECT_LT(dial->PlusButton(5)->y(), plusBelow);
        basic->hide();
        Notch(dial->DigitLabel(5), false);
        EXPECT_EQ(dial->Frequency(), 14195000) << writeKey;
        box->click();
        EXPECT_EQ(ReadSettingInt(Ini(), QStringLiteral("UpDownInv"), QStringLiteral("Mouse"), -1), 0);
        window_->close();
        window_.reset();
        // Closed, the file still says what the user chose last.
        EXPECT_EQ(ReadSettingInt(Ini(), QStringLiteral("UpDownInv"), QStringLiteral("Mouse"), -1), 0);
        Control("FA00014195000;");
    }
}

TEST_F(OperatingOnRigsim, ABandButtonComesBackWhereItsBandWasLeftAndCyclesItsRegisters)
{
    constexpr int k7 = 212, k14 = 214, kUsb = 231, kCw = 232;
    OpenPanel();
    TDial* dial = Dial(100);
    QTest::mouseClick(Button(kUsb), Qt::LeftButton);
    ASSERT_TRUE(WaitForState("MD2;"));
    // A band press keeps the mode the panel shows, lit by the radio's answer:
    // the rig having taken MD2 is not yet the panel showing it.
    ASSERT_TRUE(PumpUntil([&] { return Button(kUsb)->Push(); }));
    // 7 MHz never visited: the button's own command (7.050).
    QTest::mouseClick(Button(k7), Qt::LeftButton);
    ASSERT_TRUE(WaitForState(Fa(7050000)));
    ASSERT_TRUE(PumpUntil([&] { return dial->Frequency() == 7050000; }));
    // Tuned to 7.030 in CW, then to 14 MHz: back on 14.195 in USB.
    TypeOver(dial, "7030");
    QTest::mouseClick(Button(kCw), Qt::LeftButton);
    ASSERT_TRUE(WaitForState("MD3;"));
    ASSERT_TRUE(PumpUntil([&] { return Button(kCw)->Push(); }));
    QTest::mouseClick(Button(k14), Qt::LeftButton);
    EXPECT_TRUE(WaitForState(Fa(14195000)));
    EXPECT_TRUE(WaitForState("MD2;"));
    EXPECT_EQ(dial->Frequency(), 14195000);
    // Leaving 14 MHz stores the mode the panel shows: USB once its answer is in.
    ASSERT_TRUE(PumpUntil([&] { return Button(kUsb)->Push(); }));
    // And 7 MHz holds 7.030 CW.
    QTest::mouseClick(Button(k7), Qt::LeftButton);
    EXPECT_TRUE(WaitForState(Fa(7030000)));
    EXPECT_TRUE(WaitForState("MD3;"));

    // The registers outlive the program.
    ASSERT_TRUE(PumpUntil([&] { return Button(kCw)->Push(); }));
    window_->close();
    window_.reset();
    EXPECT_EQ(ReadSettingString(home_ + "/BandStack.ini", "Band 7000000-7300000", "Register0", {}), "7030000:232");
    Control("FA00014195000;");
    OpenPanel();
    dial = Dial(100);
    QTest::mouseClick(Button(k7), Qt::LeftButton);
    EXPECT_TRUE(WaitForState(Fa(7030000)));
    ASSERT_TRUE(PumpUntil([&] { return dial->Frequency() == 7030000 && Button(kCw)->Push(); }));

    // Pressed again, the band moves through its three registers; an empty
    // one is the button's own command.
    const struct {
        const char* tuneTo;   // where the user leaves the band before the press
        long long lands;
    } presses[] = {{nullptr, 7050000}, {"7074", 7050000}, {"7010", 7030000}, {nullptr, 7074000}, {nullptr, 7010000}};
    for (const auto& p : presses) {
        if (p.tuneTo)
            TypeOver(dial, QString::fromLatin1(p.tuneTo));
        QTest::mouseClick(Button(k7), Qt::LeftButton);
        EXPECT_TRUE(WaitForState(Fa(p.lands))) << p.lands;
        ASSERT_TRUE(PumpUntil([&] { return dial->Frequency() == p.lands; })) << p.lands << " " << dial->Frequency();
    }
}

TEST_F(OperatingOnRigsim, TheSMeterShowsItsScaleAndRigctldReadsItsCalibration)
{
    OpenPanel();
    auto* meter = qobject_cast<TMeter*>(window_->Parts().FindPartByNumber(320));
    ASSERT_NE(meter, nullptr);
    TRLed* bar = meter->LedBar();
    const MeterScale::TScale receive = bar->Scale();
    ASSERT_FALSE(receive.empty());
    // The label S9 stands where the bar lights 15 of 30, with its tick.
    const auto s9 = std::find_if(receive.begin(), receive.end(), [](const auto& p) { return p.Label == "S9"; });
    ASSERT_NE(s9, receive.end());
    EXPECT_EQ(s9->Raw, 15);
    const QImage shown = bar->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(MeterScale::Offset(15, bar->Geometry()) - 1, 1)), QColor(Qt::white));

    // While transmitting the S meter reads power: its scale is the power one.
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return meter->Transmitting(); }));
    EXPECT_NE(bar->Scale(), receive);
    EXPECT_EQ(bar->Scale().back().Label, "100W");
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return !meter->Transmitting(); }));
    EXPECT_EQ(bar->Scale(), receive);

    // rigctld's STRENGTH is the same calibration, in dB over S9. The rig
    // falls silent first, so no reading moves the meter meanwhile.
    Control("silent");
    ASSERT_TRUE(WaitForLog([](const QString& line) { return line == "# silent"; }));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, window_->Rigctl().Server()->Port());
    ASSERT_TRUE(client.waitForConnected(10000));
    for (const auto& [raw, db] : {std::pair{15, "0"}, {30, "60"}, {20, "20"}, {2, "-48"}}) {
        window_->Parts().SetPartValue(320, QString::number(raw));
        client.write("l STRENGTH\n");
        ASSERT_TRUE(PumpUntil([&] { return client.canReadLine(); })) << raw;
        EXPECT_EQ(QString::fromLatin1(client.readLine()).trimmed(), db) << raw;
    }
    Control("talk");
}
