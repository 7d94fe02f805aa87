// Every rig profile as a user gets it: the profile's files in a fresh home
// folder, the main window on the offscreen platform and rigsim speaking the
// same radio's dialect on a pseudo-terminal. Which parts are the dial, the
// meter, the transmit and the mode buttons comes from the profile's
// [Rigctld] mapping; what went over the line comes from rigsim's traffic log.
#include "Dial.h"
#include "MyutyFiles.h"
#include "RigModel.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigsimPanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString kProfiles = QStringLiteral(RIGMO_PROFILES_DIR);

// A carrier on VFO A's starting frequency lifts the S-meter to well over
// half its scale on every radio.
constexpr long long kStart = 14195000;
constexpr int kCarrier = 28;

class ProfileOnRigsim : public TRigsimPanel<::testing::TestWithParam<std::string>> {
protected:
    void SetUp() override
    {
        id_ = QString::fromStdString(GetParam());
        radio_ = rigsim::FindDialect(GetParam());
        ASSERT_NE(radio_, nullptr);
        profile_ = kProfiles + "/" + id_;
        ASSERT_NO_FATAL_FAILURE(HomeFromProfile(profile_, id_));
        ASSERT_NO_FATAL_FAILURE(
            StartRigsim(profile_, {"--model", id_, "--signal", QStringLiteral("%1:%2").arg(kStart).arg(kCarrier)}));
        EnterHome();
        OpenWindow();
    }

    int Mapped(const char* key) const { return ReadSettingInt(Ini(), QStringLiteral("Rigctld"), key, 0); }
    // What a send entry of the profile puts on the line (entries without part references).
    QString Sent(const QString& title) const
    {
        QStringList lines;
        QFile f(profile_ + "/SC_Rigmo.SCM");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& l : f.readAll().split('\n'))
            if (l.startsWith((title + "=").toUtf8()))
                return QString::fromUtf8(l.mid(title.size() + 1)).trimmed().remove(',');
        ADD_FAILURE() << "no send entry " << title.toStdString();
        return {};
    }
    QString Frequency(long long hz) const
    {
        return QStringLiteral("%1").arg(hz, radio_->frequencyDigits, 10, QLatin1Char('0'));
    }

    bool WaitForSent(const QString& command)
    {
        return WaitForLog([&](const QString& line) { return line.startsWith("< ") && line.contains(command); });
    }
    // Whether the radio transmits, from its own answers in the state line:
    // the TX read on a Yaesu, the information answer's TX flag elsewhere.
    bool WaitForTransmitting(bool on)
    {
        return WaitForState([&](const QString& state) {
            if (radio_->ptt == rigsim::TPttStyle::Yaesu)
                return state.contains(on ? "TX1;" : "TX0;");
            const qsizetype info = state.lastIndexOf("IF");
            return info >= 0 && state.mid(info + 2 + 26, 1) == (on ? "1" : "0");
        });
    }

    QString id_;
    const rigsim::TRigDialect* radio_ = nullptr;
    QString profile_;
};

}   // namespace

TEST_P(ProfileOnRigsim, ThePanelDrivesItsRadioInTheRadiosOwnFormat)
{
    const int dial = Mapped("FreqDial");
    const int meter = Mapped("StrengthMeter");
    const int ptt = Mapped("PttButton");
    ASSERT_NE(Dial(dial), nullptr);

    // It connects: the dial shows VFO A, the meter the carrier on it.
    ASSERT_TRUE(PumpUntil([&] { return Value(dial) == QString::number(kStart); })) << Value(dial).toStdString();
    const int fullScale = radio_->meterFullScale;
    EXPECT_TRUE(PumpUntil([&] { return Value(meter).toInt() >= fullScale / 2; }))
        << Value(meter).toStdString() << " of " << fullScale;

    // Every command of a whole poll round went out and none was refused.
    QStringList poll;
    ReadSettingList(Ini(), QStringLiteral("SKED Send"), QStringLiteral("Send Command"), poll);
    ASSERT_FALSE(poll.isEmpty());
    for (int round = 0; round < 2; ++round)
        for (const QString& title : poll)
            ASSERT_TRUE(WaitForSent(Sent(title))) << title.toStdString();

    // A wheel notch over the 100 kHz digit tunes VFO A by 100 kHz, in the
    // radio's digit count on the line.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Notch(Dial(dial)->DigitLabel(5), true);
    const long long tuned = Dial(dial)->Frequency();
    EXPECT_EQ(std::llabs(tuned - kStart), 100000);
    EXPECT_TRUE(WaitForSent("FA" + Frequency(tuned) + ";"));
    EXPECT_TRUE(WaitForState("FA" + Frequency(tuned) + ";"));

    // A band button moves the radio, and the dial follows its answer.
    TikButton* band = Button(212);   // the third band button: 7 MHz on every profile
    ASSERT_NE(band, nullptr);
    QTest::mouseClick(band, Qt::LeftButton);
    EXPECT_TRUE(WaitForState("FA" + Frequency(7050000) + ";"));
    EXPECT_TRUE(PumpUntil([&] { return Value(dial) == "7050000"; })) << Value(dial).toStdString();

    // A mode button sets the mode in the radio's code; the group follows the
    // radio, also when the mode is changed on the radio itself.
    // (LSB, or CW-R on a radio without it, is the mode changed on the radio.)
    const int cw = ModeButton("CW");
    const bool hasLsb = ModeButton("LSB") != 0;
    const int lsb = hasLsb ? ModeButton("LSB") : ModeButton("CWR");
    const QString lsbCode = hasLsb ? "1;" : "7;";
    ASSERT_NE(cw, 0);
    ASSERT_NE(lsb, 0);
    const QString md = radio_->modeReceiverDigit ? "MD0" : "MD";
    QTest::mouseClick(Button(cw), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent(Sent(Button(cw)->On_cmd())));
    EXPECT_TRUE(WaitForState(md + "3;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(cw)->Push() && !Button(lsb)->Push(); }));
    Control(md + lsbCode);
    EXPECT_TRUE(PumpUntil([&] { return Button(lsb)->Push() && !Button(cw)->Push(); }));

    // PTT: the transmit command in the radio's form, then back to receive.
    QTest::mouseClick(Button(ptt), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent(Sent("TX")));
    EXPECT_TRUE(WaitForTransmitting(true));
    // A poll answered before the click may still say receive: the button
    // follows the radio by the next answer.
    EXPECT_TRUE(PumpUntil([&] { return Button(ptt)->Push(); }));
    QTest::mouseClick(Button(ptt), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent(Sent("RX")));
    EXPECT_TRUE(WaitForTransmitting(false));
    EXPECT_TRUE(PumpUntil([&] { return !Button(ptt)->Push(); }));
    // Keyed on the radio itself, the button follows the radio's answers.
    Control(radio_->ptt == rigsim::TPttStyle::Yaesu ? "TX1;" : "TX;");
    EXPECT_TRUE(PumpUntil([&] { return Button(ptt)->Push(); }));
    Control(radio_->ptt == rigsim::TPttStyle::Yaesu ? "TX0;" : "RX;");
    EXPECT_TRUE(PumpUntil([&] { return !Button(ptt)->Push(); }));

    // A few more rounds, then not one answer was a refusal.
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(WaitForSent(Sent(poll.last())));
    EXPECT_TRUE(RefusedAnswers().isEmpty()) << RefusedAnswers().join(" | ").toStdString();
}

// Every radio of the facts file the simulator and the profiles are made from.
std::vector<std::string> RadioIds()
{
    std::vector<std::string> ids;
    for (const auto& d : rigsim::RigDialects())
        ids.push_back(d.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Radios, ProfileOnRigsim, ::testing::ValuesIn(RadioIds()),
                         [](const auto& info) { return info.param; });
