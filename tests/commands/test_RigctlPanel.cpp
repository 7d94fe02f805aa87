// The panel side: settings, the meter scale, and gets and sets on real buttons
// and a dial stand-in, with a recording link showing what reached the command
// path.
#include "RigctlPanel.h"

#include "DspEdit.h"
#include "Meter.h"
#include "MyutyFiles.h"
#include "RigctlServer.h"
#include "ikButton.h"
#include "support/FakeLinkControl.h"
#include "support/PumpUntil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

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
    EXPECT_EQ(d.VfoBDial, 0);
    EXPECT_EQ(d.SplitButton, 0);
    EXPECT_EQ(d.SwapButton, 0);
    EXPECT_EQ(d.PowerButton, 0);
    EXPECT_EQ(d.PassbandPart, 0);
    EXPECT_TRUE(d.PassbandWidths.empty());
    EXPECT_TRUE(d.Levels.empty());
    EXPECT_EQ(d.ConfirmQuery, QString());
    EXPECT_EQ(d.RefusalReply, QStringLiteral("?"));
    EXPECT_EQ(d.IdleTimeoutSeconds, 60);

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

    // Every key written comes back.
    TRigctlSettings all = r;
    all.VfoBDial = 101;
    all.SplitButton = 242;
    all.SwapButton = 243;
    all.PowerButton = 244;
    all.PassbandPart = 303;
    all.PassbandWidths = {1400, 1600};
    all.Levels = {{"AF", 300, 0, 255}, {"KEYSPD", 305, 0, 0}};
    all.ConfirmQuery = QStringLiteral("ID;");
    all.RefusalReply = QStringLiteral("E");
    all.AcceptReply = QStringLiteral("$FB");
    all.IdleTimeoutSeconds = 0;
    ASSERT_TRUE(WriteRigctlSettings(file, all));
    const TRigctlSettings back = ReadRigctlSettings(file);
    EXPECT_EQ(back.VfoBDial, 101);
    EXPECT_EQ(back.SplitButton, 242);
    EXPECT_EQ(back.SwapButton, 243);
    EXPECT_EQ(back.PowerButton, 244);
    EXPECT_EQ(back.PassbandPart, 303);
    EXPECT_EQ(back.PassbandWidths, (std::vector<int>{1400, 1600}));
    EXPECT_EQ(back.Levels, all.Levels);
    EXPECT_EQ(back.ConfirmQuery, QStringLiteral("ID;"));
    EXPECT_EQ(back.RefusalReply, QStringLiteral("E"));
    EXPECT_EQ(back.AcceptReply, QStringLiteral("$FB"));
    EXPECT_EQ(back.IdleTimeoutSeconds, 0);
    // Written only when set: other panels' files get no new key.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("VerdictReply"));
    all.VerdictReply = QStringLiteral("RPRT");
    ASSERT_TRUE(WriteRigctlSettings(file, all));
    EXPECT_EQ(ReadRigctlSettings(file).VerdictReply, QStringLiteral("RPRT"));
}

TEST(RigctlSettings, LevelsAndWidthsSkipWhatCannotBeUsed)
{
    using L = std::vector<TRigctlLevel>;
    EXPECT_EQ(ParseRigctlLevels(QStringLiteral("af:300:0:255, KEYSPD:305")),
              (L{{"AF", 300, 0, 255}, {"KEYSPD", 305, 0, 0}}));
    EXPECT_EQ(ParseRigctlLevels(QStringLiteral("FOO:300,AF:x,AF:300:5:5,AF:300:1,RF:-1,:3")), L{});
    EXPECT_EQ(FormatRigctlLevels({{"AF", 300, 0, 255}, {"KEYSPD", 305, 0, 0}}),
              QStringLiteral("AF:300:0:255,KEYSPD:305"));
    EXPECT_EQ(ParseRigctlWidths(QStringLiteral("1400, 1600,x,-3,0")), (std::vector<int>{1400, 1600}));
}

TEST(RigctlSettings, MeterScale)
{
    const std::pair<int, int> table[] = {{0, -54}, {5, -36}, {15, 0}, {20, 20}, {30, 60}, {-3, -54}};
    for (const auto& [meter, db] : table)
        EXPECT_EQ(RigctlStrengthFromMeter(meter), db) << meter;
}

// Parts by number; the meter's value is the text set here, a display's its value.
class TStandInParts : public TRigctlParts {
public:
    QWidget* FindPartByNumber(int number) override
    {
        const auto it = Parts.find(number);
        return it == Parts.end() ? nullptr : it->second;
    }
    QString FormatPartValue(int number, int) override
    {
        if (number == 320)
            return MeterValue;
        QWidget* part = FindPartByNumber(number);
        return part ? part->property("Value").toString() : QString();
    }
    bool EditModeActive() override { return EditMode; }
    void SendButtonCommand(int number, bool push) override
    {
        Commands.push_back(std::to_string(number) + (push ? " on" : " off"));
    }
    void SendDisplayCommand(int number, int value) override
    {
        Commands.push_back(std::to_string(number) + " = " + std::to_string(value));
    }
    bool DisplayHasCommand(int number) override { return !WithoutCommand.contains(number); }

    std::map<int, QWidget*> Parts;
    QString MeterValue = QStringLiteral("0020");
    bool EditMode = false;
    std::vector<std::string> Commands;   // sent without a click, in edit mode
    std::set<int> WithoutCommand;   // displays whose up command sends nothing
};

// The periodic pause and the dial command, with the frequency the dial had
// when its command ran.
class TRecordingLink : public TFakeLinkControl {
public:
    TRecordingLink(std::vector<std::string>& calls, std::map<int, QWidget*>& parts) : m_calls(calls), m_parts(parts) {}
    void PausePeriodic() override { m_calls.push_back("pause"); }
    void ResumePeriodic() override { m_calls.push_back("resume"); }
    void DialCommand(int n) override
    {
        m_calls.push_back("dial " + std::to_string(n) + " " +
                          std::to_string(m_parts.at(n)->property("Frequency").toLongLong()));
    }
    bool SendString(const QString& text) override
    {
        m_calls.push_back("send " + text.toStdString());
        return TFakeLinkControl::SendString(text);
    }

private:
    std::vector<std::string>& m_calls;
    std::map<int, QWidget*>& m_parts;
};

// Two mode buttons in a group, alternative PTT, split and power buttons, a
// swap button, two dial stand-ins with the dial's properties, two displays
// (a level and the passband) and a meter whose value the parts format.
class RigctlPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::pair<int, bool> kinds[] = {{230, false}, {231, false}, {241, true},
                                              {242, true},  {243, false}, {244, true}};
        for (auto [n, alt] : kinds) {
            auto* b = new TikButton(&owner);
            b->SetOwner(&owner);
            b->SetTag(n);
            b->SetAlternative(alt);
            if (n == 230 || n == 231)
                b->SetGroupIndex(1);
            buttons[n] = b;
            QObject::connect(b, &TikButton::OnClick, b, [this, b] {
                calls.push_back("click " + std::to_string(b->Tag()) + (b->Push() ? " on" : " off"));
            });
        }
        for (auto [n, f] : {std::pair{100, 14074000LL}, std::pair{101, 14080000LL}}) {
            QWidget* dial = new QWidget(&owner);
            dial->setProperty("Frequency", QVariant::fromValue<qlonglong>(f));
            // The limits in the dial's 10 Hz units: 30 kHz to 470 MHz.
            dial->setProperty("MinFrequency", QVariant::fromValue<qlonglong>(3000));
            dial->setProperty("MaxFrequency", QVariant::fromValue<qlonglong>(47000000));
            parts.Parts[n] = dial;
        }
        for (auto [n, low, high] : {std::tuple{300, 0, 255}, std::tuple{303, 0, 11}}) {
            auto* d = new TDspEdit(&owner);
            d->SetTag(n);
            d->SetMinValue(low);
            d->SetMaxValue(high);
            d->SetValue(n == 300 ? 51 : 5);
            QObject::connect(d, &TDspEdit::OnChange, d, [this, d] {
                calls.push_back("display " + std::to_string(d->Tag()) + " " + std::to_string(d->Value()) + " spin " +
                                std::to_string(d->SpinDirection()));
            });
            parts.Parts[n] = d;
        }
        parts.Parts[320] = meter;
        for (const auto& [n, b] : buttons)
            parts.Parts[n] = b;
        settings.ModeButtons = {{"LSB", 230}, {"USB", 231}, {"PKTUSB", 231}, {"AM", 299}};
        settings.PttButton = 241;
        settings.StrengthMeter = 320;
        settings.VfoBDial = 101;
        settings.SplitButton = 242;
        settings.SwapButton = 243;
        settings.PowerButton = 244;
        settings.PassbandPart = 303;
        settings.PassbandWidths = {1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 3400, 4000, 5000};
        settings.Levels = {{"AF", 300, 0, 255}, {"RFPOWER", 320, 0, 30}};
    }

    // Sets the panel up to report its verdicts into verdicts.
    std::unique_ptr<TRigctlPanel> Panel(TRigctlTimings timings = {})
    {
        auto panel = std::make_unique<TRigctlPanel>(link, parts, settings, timings);
        panel->Verdict = [this](long ticket, int code) { verdicts.emplace_back(ticket, code); };
        return panel;
    }
    bool WaitVerdicts(std::size_t n)
    {
        return PumpUntil([&] { return verdicts.size() >= n; }, std::chrono::seconds(20));
    }

    QWidget owner;
    QWidget* meter = new QWidget(&owner);
    std::map<int, TikButton*> buttons;
    TStandInParts parts;
    TRigctlSettings settings;
    std::vector<std::string> calls;
    TRecordingLink link{calls, parts.Parts};
    std::vector<std::pair<long, int>> verdicts;
};

TEST_F(RigctlPanelTest, FrequencySetRunsTheDialCommandBetweenPauseAndResume)
{
    TRigctlTimings fast;
    fast.RefusalWaitMs = 0;
    auto panel = Panel(fast);
    EXPECT_EQ(panel->Frequency(TRigctlVfo::A), 14074000);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 7050000), RigctlError::Pending);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "dial 100 7050000", "resume"}));
    EXPECT_EQ(panel->Frequency(TRigctlVfo::A), 7050000);
    // No refusal came: the radio took it.
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0], std::make_pair(panel->LastTicket(), RigctlError::Ok));
}

TEST_F(RigctlPanelTest, SecondDialIsVfoB)
{
    auto panel = Panel();
    EXPECT_TRUE(panel->HasVfoB());
    EXPECT_EQ(panel->Frequency(TRigctlVfo::B), 14080000);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::B, 14076000), RigctlError::Pending);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "dial 101 14076000", "resume"}));
    settings.VfoBDial = 0;
    auto without = Panel();
    EXPECT_FALSE(without->HasVfoB());
    EXPECT_EQ(without->Frequency(TRigctlVfo::B), std::nullopt);
    EXPECT_EQ(without->SetFrequency(TRigctlVfo::B, 14076000), RigctlError::NotAvailable);
}

TEST_F(RigctlPanelTest, FrequencyOutsideTheDialLimitsIsRefusedUntouched)
{
    auto panel = Panel();
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 10), RigctlError::Invalid);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 29990), RigctlError::Invalid);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 470000010), RigctlError::Invalid);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 900000000), RigctlError::Invalid);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(panel->Frequency(TRigctlVfo::A), 14074000);
    EXPECT_EQ(panel->FrequencyRange(), std::make_pair(30000LL, 470000000LL));
    // The ends themselves are tuned: limits in 10 Hz units, frequencies in Hz.
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 470000000), RigctlError::Pending);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::B, 30000), RigctlError::Pending);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 145890000), RigctlError::Pending);
}

TEST_F(RigctlPanelTest, SetsWithThePortClosedSendNothing)
{
    link.Open = false;
    auto panel = Panel();
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 7000000), RigctlError::Io);
    EXPECT_EQ(panel->SetMode("LSB", 0), RigctlError::Io);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Io);
    EXPECT_EQ(panel->SetSplit(true), RigctlError::Io);
    EXPECT_EQ(panel->SetPower(true), RigctlError::Io);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(panel->Frequency(TRigctlVfo::A), 14074000);
}

// The radio answers in order: a refusal belongs to the oldest set waiting,
// and so does the answer to the confirming query sent after each set.
TEST_F(RigctlPanelTest, VerdictsFromTheRadiosReplies)
{
    settings.ConfirmQuery = QStringLiteral("ID;");
    auto panel = Panel();
    ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, 99999999), RigctlError::Pending);
    const long first = panel->LastTicket();
    ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, 7000000), RigctlError::Pending);
    const long second = panel->LastTicket();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "dial 100 99999999", "resume", "send ID;", "pause",
                                               "dial 100 7000000", "resume", "send ID;"}));
    EXPECT_EQ(panel->WaitingSets(), 2);
    panel->RigReplied(QStringLiteral("FA00014074000"));   // an answer to a poll: no verdict
    panel->RigReplied(QStringLiteral("?"));
    panel->RigReplied(QStringLiteral("ID019"));   // the first query's, after the refusal
    panel->RigReplied(QStringLiteral("ID019"));
    ASSERT_TRUE(WaitVerdicts(2));
    EXPECT_EQ(verdicts, (std::vector<std::pair<long, int>>{{first, RigctlError::Rejected}, {second, RigctlError::Ok}}));
    EXPECT_EQ(panel->WaitingSets(), 0);
}

// A radio that echoes what it refused ("FA00099999999?") is matched by a
// refusal form with "*"; a plain form matches only itself.
TEST_F(RigctlPanelTest, RefusalFormsWithAnEcho)
{
    struct TCase {
        const char* form;
        const char* reply;
        bool refused;
    };
    const TCase cases[] = {
        {"?", "?", true},      {"?", "FA00099999999?", false}, {"*?", "FA00099999999?", true},
        {"*?", "?", true},     {"*?", "FA00099999999", false}, {"FA*?", "MD9?", false},
        {"FA*?", "FA?", true},
    };
    settings.ConfirmQuery = QStringLiteral("ID;");
    long long hz = 7000000;
    for (const auto& [form, reply, refused] : cases) {
        settings.RefusalReply = QString::fromLatin1(form);
        verdicts.clear();
        auto panel = Panel();
        ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, ++hz), RigctlError::Pending);
        panel->RigReplied(QString::fromLatin1(reply));
        panel->RigReplied(QStringLiteral("ID017"));
        ASSERT_TRUE(WaitVerdicts(1));
        EXPECT_EQ(verdicts[0].second, refused ? RigctlError::Rejected : RigctlError::Ok) << form << " " << reply;
    }
}

// An Icom radio answers each set itself: FB takes it, FA refuses it, with no
// query sent; replies to polls in between decide nothing.
TEST_F(RigctlPanelTest, CivSetsAreDecidedByFbAndFa)
{
    settings.ConfirmQuery.clear();
    settings.RefusalReply = QStringLiteral("$FA");
    settings.AcceptReply = QStringLiteral("$FB");
    auto panel = Panel();
    ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, 7000000), RigctlError::Pending);
    const long first = panel->LastTicket();
    ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, 7000100), RigctlError::Pending);
    const long second = panel->LastTicket();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pause", "dial 100 7000000", "resume", "pause", "dial 100 7000100", "resume"}));
    panel->RigReplied(QString::fromLatin1(QByteArray::fromHex("15020120")));
    panel->RigReplied(QString::fromLatin1(QByteArray::fromHex("FA")));
    panel->RigReplied(QString::fromLatin1(QByteArray::fromHex("FB")));
    ASSERT_TRUE(WaitVerdicts(2));
    EXPECT_EQ(verdicts, (std::vector<std::pair<long, int>>{{first, RigctlError::Rejected}, {second, RigctlError::Ok}}));

    // Without an answer the set timed out, as with a query nobody answers.
    TRigctlTimings fast;
    fast.ConfirmMs = 1;
    verdicts.clear();
    auto silent = Panel(fast);
    ASSERT_EQ(silent->SetPtt(true), RigctlError::Pending);
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0], std::make_pair(silent->LastTicket(), RigctlError::TimedOut));
}

// Behind Hamlib's rigctld every set is answered "RPRT n": that code is the
// verdict, passed on unchanged, and the set waits for it.
TEST_F(RigctlPanelTest, VerdictsAsRigctldsCodes)
{
    settings.RefusalReply.clear();
    settings.VerdictReply = QStringLiteral("RPRT");
    auto panel = Panel();
    std::vector<long> tickets;
    for (long long hz : {7000001LL, 7000002LL, 7000003LL, 7000004LL}) {
        ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, hz), RigctlError::Pending);
        tickets.push_back(panel->LastTicket());
    }
    // No query goes after the sets: rigctld answers each of them anyway.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("send", 0) == 0; }),
              0);
    for (const char* reply :
         {"FA00014074000", "RPRT", "RPRT x", "RPRT 3", "RPRTS -9", "RPRT -9", "RPRT -11", "RPRT 0", "RPRT -5"})
        panel->RigReplied(QString::fromLatin1(reply));
    ASSERT_TRUE(WaitVerdicts(4));
    EXPECT_EQ(verdicts, (std::vector<std::pair<long, int>>{{tickets[0], RigctlError::Rejected},
                                                           {tickets[1], RigctlError::NotAvailable},
                                                           {tickets[2], RigctlError::Ok},
                                                           {tickets[3], RigctlError::TimedOut}}));
}

TEST_F(RigctlPanelTest, RigctldThatNeverAnswersTimesTheSetOut)
{
    settings.VerdictReply = QStringLiteral("RPRT");
    TRigctlTimings fast;
    fast.ConfirmMs = 1;
    fast.RefusalWaitMs = 600000;
    auto panel = Panel(fast);
    ASSERT_EQ(panel->SetPtt(true), RigctlError::Pending);
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0], std::make_pair(panel->LastTicket(), RigctlError::TimedOut));
}

TEST_F(RigctlPanelTest, RadioThatDoesNotAnswerTheQueryTimesTheSetOut)
{
    settings.ConfirmQuery = QStringLiteral("ID;");
    TRigctlTimings fast;
    fast.ConfirmMs = 1;
    auto panel = Panel(fast);
    ASSERT_EQ(panel->SetPtt(true), RigctlError::Pending);
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0], std::make_pair(panel->LastTicket(), RigctlError::TimedOut));
}

// The dial showing the frequency proves nothing of the radio: the set goes
// out again and waits for the radio like any other, so a silent radio times
// every one of them out.
TEST_F(RigctlPanelTest, AFrequencyTheDialShowsIsConfirmedOnlyByTheRadio)
{
    settings.ConfirmQuery = QStringLiteral("ID;");
    TRigctlTimings fast;
    fast.ConfirmMs = 1;
    auto panel = Panel(fast);
    for (long long hz : {14074000LL, 7050000LL, 7050000LL}) {
        SCOPED_TRACE(hz);
        calls.clear();
        verdicts.clear();
        ASSERT_EQ(panel->SetFrequency(TRigctlVfo::A, hz), RigctlError::Pending);
        EXPECT_EQ(calls, (std::vector<std::string>{"pause", "dial 100 " + std::to_string(hz), "resume", "send ID;"}));
        ASSERT_TRUE(WaitVerdicts(1));
        EXPECT_EQ(verdicts[0], std::make_pair(panel->LastTicket(), RigctlError::TimedOut));
    }
    // A radio that answers confirms it, shown or not.
    fast.ConfirmMs = 60000;
    auto answered = Panel(fast);
    verdicts.clear();
    ASSERT_EQ(answered->SetFrequency(TRigctlVfo::A, 7050000), RigctlError::Pending);
    answered->RigReplied(QStringLiteral("ID019"));
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0].second, RigctlError::Ok);
}

// Every set to the state the panel already shows goes to the radio again, its
// part left as it was, and waits for the radio: silence times it out, an
// answer confirms it.
TEST_F(RigctlPanelTest, EverySetTheShownStateIsConfirmedOnlyByTheRadio)
{
    settings.ConfirmQuery = QStringLiteral("ID;");
    buttons[231]->SetPush(true);   // USB lit
    buttons[241]->SetPush(true);   // PTT on
    buttons[242]->SetPush(true);   // split on
    buttons[244]->SetPush(true);   // power on
    const auto afLevel = 128 / 255.0;
    static_cast<TDspEdit*>(parts.Parts[300])->SetValue(128);
    struct TCase {
        const char* name;
        std::function<int(TRigctlPanel&)> set;
        std::string sent;
    };
    const TCase cases[] = {
        {"mode", [](TRigctlPanel& p) { return p.SetMode("USB", -1); }, "click 231 on"},
        {"mode and its width", [](TRigctlPanel& p) { return p.SetMode("USB", 2400); }, "click 231 on"},
        {"ptt on", [](TRigctlPanel& p) { return p.SetPtt(true); }, "click 241 on"},
        {"split on", [](TRigctlPanel& p) { return p.SetSplit(true); }, "click 242 on"},
        {"power on", [](TRigctlPanel& p) { return p.SetPower(true); }, "click 244 on"},
        {"level", [&](TRigctlPanel& p) { return p.SetLevel("AF", afLevel); }, "display 300 128 spin 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool answers : {false, true}) {
            SCOPED_TRACE(answers ? "radio answers" : "radio silent");
            TRigctlTimings timings;
            timings.ConfirmMs = answers ? 60000 : 1;
            auto panel = Panel(timings);
            calls.clear();
            verdicts.clear();
            ASSERT_EQ(c.set(*panel), RigctlError::Pending);
            EXPECT_EQ(calls, (std::vector<std::string>{c.sent, "send ID;"}));
            if (answers)
                panel->RigReplied(QStringLiteral("ID019"));
            ASSERT_TRUE(WaitVerdicts(1));
            EXPECT_EQ(verdicts[0],
                      std::make_pair(panel->LastTicket(), answers ? RigctlError::Ok : RigctlError::TimedOut));
        }
    }
    // Nothing the panel showed moved.
    EXPECT_TRUE(buttons[231]->Push() && buttons[241]->Push() && buttons[242]->Push() && buttons[244]->Push());
    EXPECT_FALSE(buttons[230]->Push());
    EXPECT_EQ(static_cast<TDspEdit*>(parts.Parts[300])->Value(), 128);
    EXPECT_EQ(static_cast<TDspEdit*>(parts.Parts[303])->Value(), 5);
}

// Through the rigctld protocol: the client hears RPRT -5, not RPRT 0, for
// each set to what the panel shows.
TEST_F(RigctlPanelTest, ASilentRadioAnswersASetToTheShownStateWithATimeOut)
{
    buttons[231]->SetPush(true);
    buttons[241]->SetPush(true);
    buttons[242]->SetPush(true);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("rigmo.ini"));
    settings.Enabled = true;
    settings.Address = QStringLiteral("127.0.0.1");
    settings.Port = 0;
    settings.ConfirmQuery = QStringLiteral("ID;");
    ASSERT_TRUE(WriteRigctlSettings(file, settings));
    TRigctlTimings fast;
    fast.ConfirmMs = 1;
    TRigctlModule module(nullptr, file, link, parts, fast);
    ASSERT_NE(module.Server(), nullptr);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, module.Server()->Port());
    ASSERT_TRUE(client.waitForConnected());
    for (const char* set : {"F 14074000\n", "F 14074000\n", "M USB -1\n", "T 1\n", "S 1 VFOB\n", "L AF 0.2\n"}) {
        SCOPED_TRACE(set);
        QByteArray got;
        client.write(set);
        ASSERT_TRUE(PumpUntil([&] { return (got += client.readAll()).contains('\n'); }));
        EXPECT_EQ(got, "RPRT -5\n");
    }
}

TEST_F(RigctlPanelTest, NoDialNoButtonsNoMeter)
{
    settings = TRigctlSettings{};
    settings.FreqDial = 102;
    auto panel = Panel();
    EXPECT_EQ(panel->Frequency(TRigctlVfo::A), std::nullopt);
    EXPECT_EQ(panel->SetFrequency(TRigctlVfo::A, 7000000), RigctlError::NotAvailable);
    EXPECT_EQ(panel->Mode(), std::nullopt);
    EXPECT_EQ(panel->SetMode("USB", 0), RigctlError::NotAvailable);
    EXPECT_EQ(panel->Ptt(), std::nullopt);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::NotAvailable);
    EXPECT_EQ(panel->Split(), std::nullopt);
    EXPECT_EQ(panel->SetSplit(true), RigctlError::NotAvailable);
    EXPECT_FALSE(panel->CanSwapVfos());
    EXPECT_EQ(panel->Power(), std::nullopt);
    EXPECT_EQ(panel->SetPower(true), RigctlError::NotAvailable);
    EXPECT_EQ(panel->Passband(), std::nullopt);
    EXPECT_EQ(panel->Level("STRENGTH"), std::nullopt);
    EXPECT_TRUE(panel->Levels(false).empty());
    EXPECT_EQ(panel->FrequencyRange(), std::make_pair(30000LL, 470000000LL));
    EXPECT_TRUE(calls.empty());
}

TEST_F(RigctlPanelTest, ModeIsTheLitButtonAndASetClicksIt)
{
    auto panel = Panel();
    EXPECT_EQ(panel->Mode(), std::string());   // none lit yet
    buttons[231]->SetPush(true);
    calls.clear();
    EXPECT_EQ(panel->Mode(), "USB");
    EXPECT_EQ(panel->SetMode("LSB", 0), RigctlError::Pending);
    EXPECT_EQ(calls, std::vector<std::string>{"click 230 off"});
    // A mapped part that does not exist, and a token that is not mapped.
    EXPECT_EQ(panel->SetMode("AM", 0), RigctlError::NotAvailable);
    EXPECT_EQ(panel->SetMode("CW", 0), RigctlError::NotAvailable);
    EXPECT_EQ(panel->Modes(), (std::vector<std::string>{"LSB", "USB", "PKTUSB", "AM"}));
}

// PKTUSB shares the USB button: setting it presses USB, and a read follows
// the radio, which shows USB, not the last set.
TEST_F(RigctlPanelTest, DataModeOnTheVoiceModesButton)
{
    auto panel = Panel();
    buttons[230]->SetPush(true);
    calls.clear();
    EXPECT_EQ(panel->SetMode("PKTUSB", 0), RigctlError::Pending);
    EXPECT_EQ(calls, std::vector<std::string>{"click 231 off"});
    buttons[231]->SetPush(true);   // the radio's reply lights it
    EXPECT_EQ(panel->Mode(), "USB");
    // Already lit: the button's command goes again; the read still follows the radio.
    calls.clear();
    EXPECT_EQ(panel->SetMode("USB", -1), RigctlError::Pending);
    EXPECT_EQ(panel->SetMode("PKTUSB", -1), RigctlError::Pending);
    EXPECT_EQ(panel->Mode(), "USB");
    EXPECT_EQ(calls, (std::vector<std::string>{"click 231 on", "click 231 on"}));
    buttons[230]->SetPush(true);   // the user picks LSB on the radio
    EXPECT_EQ(panel->Mode(), "LSB");
}

// A data mode with a button of its own (a Yaesu's DATA-U) reads as itself.
TEST_F(RigctlPanelTest, DataModeOnItsOwnButton)
{
    settings.ModeButtons = {{"LSB", 230}, {"USB", 231}, {"PKTUSB", 243}};
    buttons[243]->SetGroupIndex(1);
    auto panel = Panel();
    buttons[243]->SetPush(true);
    EXPECT_EQ(panel->Mode(), "PKTUSB");
    buttons[231]->SetPush(true);
    EXPECT_EQ(panel->Mode(), "USB");
}

// Mode words on the panels there are: data keys of their own (a K3's DATA
// and DATA-R, a Yaesu's DATA-U), data tokens on the voice keys (no data mode
// to be had: the sample), the same written data first, and a DATA switch
// beside the voice keys. The read names the radio's mode; "shown" is whether a
// recall of the token needs no command; a set clicks the token's key.
TEST(RigctlPanelModes, EachPanelReadsTheRadiosModeAndSetsThroughItsOwnKey)
{
    using TButtons = std::vector<std::pair<std::string, int>>;
    const TButtons dataKeys = {{"LSB", 230}, {"USB", 231}, {"FM", 233}, {"PKTUSB", 235}, {"PKTLSB", 237}};
    const TButtons sharedKeys = {{"LSB", 230},    {"USB", 231},    {"FM", 233},
                                 {"PKTLSB", 230}, {"PKTUSB", 231}, {"PKTFM", 233}};
    const TButtons sharedDataFirst = {{"PKTUSB", 231}, {"PKTLSB", 230}, {"LSB", 230}, {"USB", 231}};
    const TButtons dataSwitch = {{"LSB", 230}, {"USB", 231}, {"PKTUSB", 245}};
    struct Case {
        const char* name;
        const TButtons* panel;
        std::vector<int> lit;
        const char* reads;
        const char* token;
        bool shown;
        int clicks;   // the key a set clicks; 0: the panel has none for it
    };
    const Case cases[] = {
        {"data key: USB lit, PKTUSB asked", &dataKeys, {231}, "USB", "PKTUSB", false, 235},
        {"data key: in data, reads PKTUSB", &dataKeys, {235}, "PKTUSB", "PKTUSB", true, 235},
        {"data key: in data, USB asked", &dataKeys, {235}, "PKTUSB", "USB", false, 231},
        {"data key: LSB lit, PKTLSB asked", &dataKeys, {230}, "LSB", "PKTLSB", false, 237},
        {"data key: in PKTLSB", &dataKeys, {237}, "PKTLSB", "LSB", false, 230},
        {"data key: FM lit, no PKTFM key", &dataKeys, {233}, "FM", "PKTFM", false, 0},
        {"shared: USB lit, PKTUSB asked", &sharedKeys, {231}, "USB", "PKTUSB", true, 231},
        {"shared: USB lit, USB asked", &sharedKeys, {231}, "USB", "USB", true, 231},
        {"shared: LSB lit, PKTUSB asked", &sharedKeys, {230}, "LSB", "PKTUSB", false, 231},
        {"shared: LSB lit, PKTLSB asked", &sharedKeys, {230}, "LSB", "PKTLSB", true, 230},
        {"shared: FM lit, PKTFM asked", &sharedKeys, {233}, "FM", "PKTFM", true, 233},
        {"shared: nothing lit", &sharedKeys, {}, "", "PKTUSB", false, 231},
        {"shared, data first: reads the voice mode", &sharedDataFirst, {231}, "USB", "PKTUSB", true, 231},
        {"shared, data first: LSB", &sharedDataFirst, {230}, "LSB", "USB", false, 231},
        {"switch on beside USB: in data", &dataSwitch, {231, 245}, "PKTUSB", "PKTUSB", true, 245},
        {"switch off: USB", &dataSwitch, {231}, "USB", "PKTUSB", false, 245},
        {"switch on beside USB: USB asked", &dataSwitch, {231, 245}, "PKTUSB", "USB", false, 231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        TStandInParts parts;
        std::vector<std::string> calls;
        for (int n : {230, 231, 233, 235, 237, 245}) {
            auto* b = new TikButton(&owner);
            b->SetOwner(&owner);
            b->SetTag(n);
            // The DATA switch is on/off on its own; the others are one group.
            b->SetAlternative(n == 245);
            if (n != 245)
                b->SetGroupIndex(1);
            parts.Parts[n] = b;
            QObject::connect(b, &TikButton::OnClick, b, [&calls, b] { calls.push_back(std::to_string(b->Tag())); });
        }
        for (int n : c.lit)
            qobject_cast<TikButton*>(parts.Parts[n])->SetPush(true);
        TRecordingLink link(calls, parts.Parts);
        TRigctlSettings settings;
        settings.ModeButtons = *c.panel;
        TRigctlPanel panel(link, parts, settings);
        EXPECT_EQ(panel.Mode(), std::string(c.reads));
        EXPECT_EQ(panel.ShowsMode(c.token), c.shown);
        calls.clear();
        if (c.clicks == 0) {
            EXPECT_EQ(panel.SetMode(c.token, -1), RigctlError::NotAvailable);
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(panel.SetMode(c.token, -1), RigctlError::Pending);
            EXPECT_EQ(calls, std::vector<std::string>{std::to_string(c.clicks)});
        }
    }
}

TEST_F(RigctlPanelTest, PassbandThroughTheWidthTable)
{
    auto panel = Panel();
    buttons[231]->SetPush(true);
    calls.clear();
    EXPECT_EQ(panel->Passband(), 2400);   // the part's 5
    EXPECT_EQ(panel->SetMode("USB", 2700), RigctlError::Pending);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 231 on", "display 303 6 spin 1"}));
    EXPECT_EQ(panel->Passband(), 2600);
    // 0 and -1 keep the width; the lit mode button's command goes alone.
    calls.clear();
    EXPECT_EQ(panel->SetMode("USB", 0), RigctlError::Pending);
    EXPECT_EQ(calls, std::vector<std::string>{"click 231 on"});
    EXPECT_EQ(panel->SetMode("USB", 9000), RigctlError::Pending);
    EXPECT_EQ(panel->Passband(), 5000);
    settings.PassbandWidths.clear();
    EXPECT_EQ(Panel()->Passband(), 11);   // the part's value is the width
}

TEST_F(RigctlPanelTest, PttFlipsTheAlternativeButtonAsAPressWould)
{
    auto panel = Panel();
    EXPECT_EQ(panel->Ptt(), false);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Pending);
    EXPECT_EQ(panel->Ptt(), true);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Pending);   // already on: sent again, still on
    EXPECT_EQ(panel->Ptt(), true);
    EXPECT_EQ(panel->SetPtt(false), RigctlError::Pending);
    EXPECT_EQ(panel->Ptt(), false);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 241 on", "click 241 on", "click 241 off"}));
}

// A PTT button that does not stay down has its click sent but the set refused;
// a momentary power button's click is the set and waits for the radio.
TEST_F(RigctlPanelTest, MomentaryPttIsRefusedMomentaryPowerIsSent)
{
    buttons[241]->SetAlternative(false);
    buttons[244]->SetAlternative(false);
    auto panel = Panel();
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Rejected);
    EXPECT_EQ(panel->Ptt(), false);
    EXPECT_EQ(panel->WaitingSets(), 0);
    EXPECT_EQ(panel->SetPower(true), RigctlError::Pending);
    EXPECT_EQ(panel->WaitingSets(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 241 off", "click 244 off"}));
}

// In edit mode a click selects the part: a set sends the button's command
// alone and leaves the button showing what it showed.
TEST_F(RigctlPanelTest, InEditModeASetSendsTheButtonsCommandWithoutAClick)
{
    parts.EditMode = true;
    auto panel = Panel();
    EXPECT_EQ(panel->SetMode("USB", 0), RigctlError::Pending);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Pending);
    EXPECT_EQ(panel->SetSplit(true), RigctlError::Pending);
    EXPECT_EQ(panel->SwapVfos(), RigctlError::Pending);
    EXPECT_EQ(panel->SetPower(false), RigctlError::Pending);
    EXPECT_TRUE(calls.empty()) << "no button was clicked";
    EXPECT_EQ(parts.Commands, (std::vector<std::string>{"231 on", "241 on", "242 on", "243 off", "244 off"}));
    EXPECT_EQ(panel->Ptt(), false);
    EXPECT_EQ(panel->Split(), false);
    // A PTT button that cannot stay down is refused there too, its command sent.
    buttons[241]->SetAlternative(false);
    EXPECT_EQ(panel->SetPtt(true), RigctlError::Rejected);
    EXPECT_EQ(parts.Commands.back(), "241 on");
}

// A level or a passband set in edit mode: the display's command goes out with
// the value asked, the display keeps showing its own, and the radio's reply
// is the verdict.
TEST_F(RigctlPanelTest, InEditModeALevelOrPassbandSetSendsTheDisplaysCommandAlone)
{
    parts.EditMode = true;
    settings.Levels.push_back({"CWPITCH", 303, 0, 0});
    auto panel = Panel();
    EXPECT_EQ(panel->SetLevel("AF", 0.5), RigctlError::Pending);
    panel->RigReplied(QStringLiteral("?"));
    ASSERT_TRUE(WaitVerdicts(1));
    EXPECT_EQ(verdicts[0], std::make_pair(panel->LastTicket(), RigctlError::Rejected));

    const struct {
        const char* what;
        std::function<int(TRigctlPanel&)> set;
        std::vector<std::string> sent;
    } cases[] = {
        {"level", [](TRigctlPanel& p) { return p.SetLevel("AF", 0.5); }, {"300 = 128"}},
        {"level shown", [](TRigctlPanel& p) { return p.SetLevel("AF", 0.2); }, {"300 = 51"}},
        {"level clamped", [](TRigctlPanel& p) { return p.SetLevel("CWPITCH", 900); }, {"303 = 11"}},
        {"passband", [](TRigctlPanel& p) { return p.SetMode("USB", 2600); }, {"231 on", "303 = 6"}},
        // As out of edit mode, a width the part shows sends the mode alone.
        {"passband shown", [](TRigctlPanel& p) { return p.SetMode("USB", 2400); }, {"231 on"}},
    };
    for (const auto& c : cases) {
        parts.Commands.clear();
        EXPECT_EQ(c.set(*panel), RigctlError::Pending) << c.what;
        EXPECT_EQ(parts.Commands, c.sent) << c.what;
    }
    EXPECT_TRUE(calls.empty()) << "no display changed, no button was clicked";
    EXPECT_DOUBLE_EQ(*panel->Level("AF"), 51 / 255.0);
    EXPECT_EQ(panel->Passband(), 2400);
}

TEST_F(RigctlPanelTest, SplitSwapAndPowerButtons)
{
    auto panel = Panel();
    EXPECT_EQ(panel->Split(), false);
    EXPECT_EQ(panel->SetSplit(true), RigctlError::Pending);
    EXPECT_EQ(panel->Split(), true);
    EXPECT_EQ(panel->SetSplit(false), RigctlError::Pending);
    EXPECT_TRUE(panel->CanSwapVfos());
    EXPECT_EQ(panel->SwapVfos(), RigctlError::Pending);
    EXPECT_EQ(panel->Power(), false);
    EXPECT_EQ(panel->SetPower(true), RigctlError::Pending);
    EXPECT_EQ(panel->Power(), true);
    EXPECT_EQ(calls, (std::vector<std::string>{"click 242 on", "click 242 off", "click 243 off", "click 244 on"}));
}

// Without a split button, split is the commands the settings give.
TEST_F(RigctlPanelTest, SplitThroughCommandTexts)
{
    settings.SplitButton = 0;
    EXPECT_EQ(Panel()->Split(), std::nullopt);
    settings.SplitOnText = QStringLiteral("FR0;FT1;");
    settings.SplitOffText = QStringLiteral("FR0;FT0;");
    auto panel = Panel();
    EXPECT_EQ(panel->Split(), false);
    EXPECT_EQ(panel->SetSplit(true), RigctlError::Pending);
    EXPECT_EQ(panel->Split(), true);
    EXPECT_EQ(panel->SetSplit(false), RigctlError::Pending);
    EXPECT_EQ(panel->Split(), false);
    EXPECT_EQ(calls, (std::vector<std::string>{"send FR0;FT1;", "send FR0;FT0;"}));
}

TEST_F(RigctlPanelTest, LevelsOnTheirScales)
{
    auto panel = Panel();
    EXPECT_EQ(panel->Levels(false), (std::vector<std::string>{"AF", "RFPOWER", "STRENGTH"}));
    EXPECT_EQ(panel->Levels(true), std::vector<std::string>{"AF"});   // the meter only reads
    EXPECT_DOUBLE_EQ(*panel->Level("AF"), 51 / 255.0);
    parts.MeterValue = QStringLiteral("0015");
    EXPECT_DOUBLE_EQ(*panel->Level("RFPOWER"), 0.5);
    EXPECT_EQ(panel->Level("STRENGTH"), 0);
    EXPECT_EQ(panel->Level("KEYSPD"), std::nullopt);
    EXPECT_EQ(panel->SetLevel("AF", 0.5), RigctlError::Pending);
    EXPECT_EQ(calls, std::vector<std::string>{"display 300 128 spin 1"});
    EXPECT_EQ(panel->SetLevel("AF", 1.5), RigctlError::Invalid);
    EXPECT_EQ(panel->SetLevel("RFPOWER", 0.5), RigctlError::NotAvailable);
    EXPECT_EQ(calls.size(), 1u);
}

// A display whose up command sends nothing cannot carry a set: a level set
// through it is not available, a width through it is ignored while the mode
// goes; in edit mode as out of it, and the display keeps what it shows.
TEST_F(RigctlPanelTest, ADisplayWithoutACommandCarriesNoSet)
{
    const struct {
        const char* what;
        int display;
        bool editMode;
        std::function<int(TRigctlPanel&)> set;
        int code;
        std::vector<std::string> clicked;
        std::vector<std::string> commands;
    } cases[] = {
        {"level", 300, false, [](TRigctlPanel& p) { return p.SetLevel("AF", 0.5); }, RigctlError::NotAvailable, {}, {}},
        {"level shown",
         300,
         false,
         [](TRigctlPanel& p) { return p.SetLevel("AF", 0.2); },
         RigctlError::NotAvailable,
         {},
         {}},
        {"level in edit mode",
         300,
         true,
         [](TRigctlPanel& p) { return p.SetLevel("AF", 0.5); },
         RigctlError::NotAvailable,
         {},
         {}},
        {"passband",
         303,
         false,
         [](TRigctlPanel& p) { return p.SetMode("USB", 2600); },
         RigctlError::Pending,
         {"click 231 on"},
         {}},
        {"passband in edit mode",
         303,
         true,
         [](TRigctlPanel& p) { return p.SetMode("USB", 2600); },
         RigctlError::Pending,
         {},
         {"231 on"}},
    };
    for (const auto& c : cases) {
        parts.WithoutCommand = {c.display};
        parts.EditMode = c.editMode;
        auto panel = Panel();
        buttons[231]->SetPush(true);
        calls.clear();
        parts.Commands.clear();
        EXPECT_EQ(c.set(*panel), c.code) << c.what;
        EXPECT_EQ(calls, c.clicked) << c.what;
        EXPECT_EQ(parts.Commands, c.commands) << c.what;
        EXPECT_EQ(panel->WaitingSets(), c.code == RigctlError::Pending ? 1 : 0) << c.what;
        EXPECT_DOUBLE_EQ(*panel->Level("AF"), 51 / 255.0) << c.what;
        EXPECT_EQ(panel->Passband(), 2400) << c.what;
    }
    // Nor is such a level offered as one to set.
    parts.WithoutCommand = {300};
    EXPECT_EQ(Panel()->Levels(true), std::vector<std::string>{});
    EXPECT_EQ(Panel()->Levels(false), (std::vector<std::string>{"AF", "RFPOWER", "STRENGTH"}));
}

TEST_F(RigctlPanelTest, StrengthFromTheMeter)
{
    auto panel = Panel();
    EXPECT_EQ(panel->Level("STRENGTH"), 20);
    parts.MeterValue = QStringLiteral("0005");
    EXPECT_EQ(panel->Level("STRENGTH"), -36);
}

// A meter part on another full scale has S9 at its half too: a Yaesu's 0-255,
// the K3's 0-15.
TEST_F(RigctlPanelTest, StrengthOnTheMetersOwnFullScale)
{
    struct TCase {
        int full;
        const char* value;
        int db;
    };
    const TCase cases[] = {{255, "000", -54}, {255, "128", 0},  {255, "255", 60}, {15, "0003", -32},
                           {15, "0015", 60},  {30, "0020", 20}, {42, "21", 0}};
    for (const auto& [full, value, db] : cases) {
        auto* scaled = new TMeter(&owner);
        scaled->LedBar()->SetMaxValue(full);
        parts.Parts[320] = scaled;
        parts.MeterValue = QString::fromLatin1(value);
        EXPECT_EQ(Panel()->Level("STRENGTH"), db) << full << " " << value;
    }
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

// Another program holds the port: the user is told once, and the reason stays
// for the settings dialog to show.
TEST_F(RigctlModuleTest, PortTakenIsReportedOnce)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    const QString file = Settings(true, QStringLiteral("127.0.0.1"));
    WriteSettingInt(file, QStringLiteral("Rigctld"), QStringLiteral("Port"), holder.serverPort());
    TRigctlModule module(nullptr, file, link, parts);
    QSignalSpy told(&module, &TRigctlModule::ProblemFound);
    EXPECT_EQ(module.Server(), nullptr);
    const QString where = QStringLiteral("127.0.0.1:%1").arg(holder.serverPort());
    EXPECT_TRUE(module.Problem().startsWith(QStringLiteral("rigctld サーバーは %1 で待ち受けできません: ").arg(where)))
        << module.Problem().toStdString();
    ASSERT_EQ(link.Log.size(), 1);
    EXPECT_TRUE(link.Log[0].startsWith(QStringLiteral("rigctld: cannot listen on %1: ").arg(where)));
    ASSERT_TRUE(PumpUntil([&] { return told.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(told[0][0].toString(), module.Problem());
}

TEST_F(RigctlModuleTest, ListeningHasNoProblemToTell)
{
    TRigctlModule module(nullptr, Settings(true, QStringLiteral("127.0.0.1")), link, parts);
    QSignalSpy told(&module, &TRigctlModule::ProblemFound);
    ASSERT_NE(module.Server(), nullptr);
    EXPECT_EQ(module.Problem(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 0);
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
