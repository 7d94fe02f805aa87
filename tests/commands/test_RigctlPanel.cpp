// The panel side: settings, the meter scale, and gets and sets on real buttons
// and a dial stand-in, with a recording link showing what reached the command
// path.
#include "RigctlPanel.h"

#include "MyutyFiles.h"
#include "RigctlServer.h"
#include "ikButton.h"
#include "support/FakeLinkControl.h"
#include "support/PumpUntil.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(RigctlSettings, ModeButtonsSkipWhatCannotBeUsed)
{
    using V = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(ParseRigctlModeButtons(QStringLiteral("USB:231, lsb:230,CW:232")),
              (V{{"USB", 231}, {"LSB", 230}, {"CW", 232}}));
    EXPECT_EQ(ParseRigctlModeButtons(QStringLiteral("QRP:231,USB:,:230,AM:x,FM:-3,CWR")), V{});
    EXPECT_EQ(ParseRigctlModeButtons(QString()), V{});
}

TEST(RigctlSettings, DefaultsAndFileValues)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rigmo.ini"));
    const TRigctlSettings d = ReadRigctlSettings(file);
    EXPECT_FALSE(d.Enabled);
    EXPECT_EQ(d.Address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(d.Port, 4532);
    EXPECT_EQ(d.FreqDial, 100);
    EXPECT_TRUE(d.ModeButtons.empty());
    EXPECT_EQ(d.PttButton, 0);
    EXPECT_EQ(d.StrengthMeter, 0);

    const QString s = QStringLiteral("Rigctld");
    WriteSettingBool(file, s, QStringLiteral("Enabled"), true);
    WriteSettingString(file, s, QStringLiteral("Address"), QStringLiteral("::1"));
    WriteSettingInt(file, s, QStringLiteral("Port"), 14532);
    WriteSettingInt(file, s, QStringLiteral("FreqDial"), 101);
    WriteSettingString(file, s, QStringLiteral("ModeButtons"), QStringLiteral("USB:231"));
    WriteSettingInt(file, s, QStringLiteral("PttButton"), 241);
    WriteSettingInt(file, s, QStringLiteral("StrengthMeter"), 320);
    const TRigctlSettings r = ReadRigctlSettings(file);
    EXPECT_TRUE(r.Enabled);
    EXPECT_EQ(r.Address, QStringLiteral("::1"));
    EXPECT_EQ(r.Port, 14532);
    EXPECT_EQ(r.FreqDial, 101);
    EXPECT_EQ(r.ModeButtons, (std::vector<std::pair<std::string, int>>{{"USB", 231}}));
    EXPECT_EQ(r.PttButton, 241);
    EXPECT_EQ(r.StrengthMeter, 320);
}

TEST(RigctlSettings, MeterScale)
{
    const std::pair<int, int> table[] = {{0, -54}, {5, -36}, {15, 0}, {20, 20}, {30, 60}, {-3, -54}};
    for (const auto& [meter, db] : table)
        EXPECT_EQ(RigctlStrengthFromMeter(meter), db) << meter;
}

// Parts by number; the meter's value is the text set here.
class TStandInParts : public TRigctlParts {
public:
    QWidget* FindPartByNumber(int number) override
    {
        const auto it = Parts.find(number);
        return it == Parts.end() ? nullptr : it->second;
    }
    QString FormatPartValue(int number, int) override { return number == 320 ? MeterValue : QString(); }

    std::map<int, QWidget*> Parts;
    QString MeterValue = QStringLiteral("0020");
};

// The periodic pause and the dial command, with the frequency the dial had
// when its command ran.
class TRecordingLink : public TFakeLinkControl {
public:
    TRecordingLink(std::vector<std::string>& calls, const QWidget& dial) : m_calls(calls), m_dial(dial) {}
    void PausePeriodic() override { m_calls.push_back("pause"); }
    void ResumePeriodic() override { m_calls.push_back("resume"); }
    void DialCommand(int n) override
    {
        m_calls.push_back("dial " + std::to_string(n) + " " +
                          std::to_string(m_dial.property("Frequency").toLongLong()));
    }

private:
    std::vector<std::string>& m_calls;
    const QWidget& m_dial;
};

// Two mode buttons in a group, an alternative PTT button, a dial stand-in
// with the dial's properties, and a meter whose value the parts format.
class RigctlPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto [n, alt] : {std::pair{230, false}, std::pair{231, false}, std::pair{241, true}}) {
            auto* b = new TikButton(&owner);
            b->SetOwner(&owner);
            b->SetTag(n);
            b->SetAlternative(alt);
            if (n != 241)
                b->SetGroupIndex(1);
            buttons[n] = b;
            QObject::connect(b, &TikButton::OnClick, b, [this, b] {
                calls.push_back("click " + std::to_string(b->Tag()) + (b->Push() ? " on" : " off"));
            });
        }
        dial->setProperty("Frequency", QVariant::fromValue<qlonglong>(14074000));
        dial->setProperty("MinFrequency", QVariant::fromValue<qlonglong>(30000));
        dial->setProperty("MaxFrequency", QVariant::fromValue<qlonglong>(470000000));
        parts.Parts = {{100, dial}, {320, meter}};
        for (const auto& [n, b] : buttons)
            parts.Parts[n] = b;
        settings.ModeButtons = {{"LSB", 230}, {"USB", 231}, {"AM", 299}};
        settings.PttButton = 241;
        settings.StrengthMeter = 320;
    }

    QWidget owner;
    QWidget* dial = new QWidget(&owner);
    QWidget* meter = new QWidget(&owner);
    std::map<int, TikButton*> buttons;
    TStandInParts parts;
    TRigctlSettings settings;
    std::vector<std::string> calls;
    TRecordingLink link{calls, *dial};
};

TEST_F(RigctlPanelTest, FrequencySetRunsTheDialCommandBetweenPauseAndResume)
{
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.Frequency(), 14074000);
    EXPECT_EQ(panel.SetFrequency(7050000), RigctlError::Ok);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "dial 100 7050000", "resume"}));
    EXPECT_EQ(panel.Frequency(), 7050000);
}

TEST_F(RigctlPanelTest, FrequencyOutsideTheDialLimitsIsRefusedUntouched)
{
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.SetFrequency(10), RigctlError::Invalid);
    EXPECT_EQ(panel.SetFrequency(900000000), RigctlError::Invalid);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(panel.Frequency(), 14074000);
}

TEST_F(RigctlPanelTest, NoDialNoButtonsNoMeter)
{
    settings.FreqDial = 101;
    settings.PttButton = 0;
    settings.StrengthMeter = 0;
    settings.ModeButtons.clear();
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.Frequency(), std::nullopt);
    EXPECT_EQ(panel.SetFrequency(7000000), RigctlError::NotAvailable);
    EXPECT_EQ(panel.Mode(), std::nullopt);
    EXPECT_EQ(panel.SetMode("USB"), RigctlError::NotAvailable);
    EXPECT_EQ(panel.Ptt(), std::nullopt);
    EXPECT_EQ(panel.SetPtt(true), RigctlError::NotAvailable);
    EXPECT_EQ(panel.Strength(), std::nullopt);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RigctlPanelTest, ModeIsTheLitButtonAndASetClicksIt)
{
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.Mode(), std::string());   // none lit yet
    buttons[231]->SetPush(true);
    calls.clear();
    EXPECT_EQ(panel.Mode(), "USB");
    EXPECT_EQ(panel.SetMode("LSB"), RigctlError::Ok);
    EXPECT_EQ(calls, std::vector<std::string>{"click 230 off"});
    // A mapped part that does not exist, and a token that is not mapped.
    EXPECT_EQ(panel.SetMode("AM"), RigctlError::NotAvailable);
    EXPECT_EQ(panel.SetMode("CW"), RigctlError::NotAvailable);
    EXPECT_EQ(panel.Modes(), (std::vector<std::string>{"LSB", "USB", "AM"}));
}

TEST_F(RigctlPanelTest, PttFlipsTheAlternativeButtonAsAPressWould)
{
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.Ptt(), false);
    EXPECT_EQ(panel.SetPtt(true), RigctlError::Ok);
    EXPECT_EQ(panel.Ptt(), true);
    EXPECT_EQ(panel.SetPtt(true), RigctlError::Ok);   // already on: nothing sent again
    EXPECT_EQ(panel.SetPtt(false), RigctlError::Ok);
    EXPECT_EQ(panel.Ptt(), false);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 241 on", "click 241 off"}));
}

TEST_F(RigctlPanelTest, StrengthFromTheMeter)
{
    TRigctlPanel panel(link, parts, settings);
    EXPECT_EQ(panel.Strength(), 20);
    parts.MeterValue = QStringLiteral("0005");
    EXPECT_EQ(panel.Strength(), -36);
}

// The module from the [Rigctld] settings, logging through the rig link.
class RigctlModuleTest : public RigctlPanelTest {
protected:
    QString Settings(bool enabled, const QString& address)
    {
        const QString file = home.filePath(QStringLiteral("rigmo.ini"));
        TRigctlSettings s;
        s.Enabled = enabled;
        s.Address = address;
        s.Port = 0;   // a free one
        EXPECT_TRUE(WriteRigctlSettings(file, s));
        return file;
    }

    QTemporaryDir home;
};

TEST_F(RigctlModuleTest, ListensWhenEnabledAndSaysWhere)
{
    TRigctlModule module(nullptr, Settings(true, QStringLiteral("127.0.0.1")), link, parts);
    ASSERT_NE(module.Server(), nullptr);
    ASSERT_NE(module.Server()->Port(), 0);
    EXPECT_EQ(link.Log, QStringList{QStringLiteral("rigctld: listening on 127.0.0.1:%1").arg(module.Server()->Port())});
}

TEST_F(RigctlModuleTest, DisabledMissingOrUnusableSettingsListenNowhere)
{
    EXPECT_EQ(TRigctlModule(nullptr, Settings(false, QStringLiteral("127.0.0.1")), link, parts).Server(), nullptr);
    EXPECT_EQ(TRigctlModule(nullptr, QString(), link, parts).Server(), nullptr);
    EXPECT_TRUE(link.Log.isEmpty());
    EXPECT_EQ(TRigctlModule(nullptr, Settings(true, QStringLiteral("no.such:address")), link, parts).Server(), nullptr);
    EXPECT_EQ(link.Log,
              QStringList{QStringLiteral("rigctld: not started, address no.such:address port 0 cannot be used")});
}

TEST_F(RigctlModuleTest, RequestsAreLoggedOnlyWhileTheMonitorIsOn)
{
    TRigctlModule module(nullptr, Settings(true, QStringLiteral("127.0.0.1")), link, parts);
    ASSERT_NE(module.Server(), nullptr);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, module.Server()->Port());
    ASSERT_TRUE(client.waitForConnected());
    QByteArray got;
    const auto ask = [&] {
        got.clear();
        client.write("f\n");
        return PumpUntil([&] { return (got += client.readAll()).contains('\n'); });
    };
    ASSERT_TRUE(ask());
    EXPECT_EQ(got, "14074000\n") << "the dial's frequency";
    EXPECT_EQ(link.Log, QStringList{QStringLiteral("rigctld: listening on 127.0.0.1:%1").arg(module.Server()->Port())})
        << "only the start";

    link.Monitor = true;
    ASSERT_TRUE(ask());
    ASSERT_GT(link.Log.size(), 1);
    for (const QString& line : link.Log)
        EXPECT_TRUE(line.startsWith(QStringLiteral("rigctld: "))) << line.toStdString();
}

}   // namespace
