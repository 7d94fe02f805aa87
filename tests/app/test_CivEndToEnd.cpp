// The Icom profiles as a user gets them: the profile's files in a fresh home
// folder, the main window on the offscreen platform and rigsim as the same
// radio on a pseudo-terminal, speaking CI-V. What went over the line is read
// from rigsim's traffic log, in its form: printable bytes as they are, the
// others as \xNN.
#include "Dial.h"
#include "PeerCodec.h"
#include "PeerLink.h"
#include "RigLink.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"
#include "ikButton.h"
#include "support/PumpUntil.h"
#include "support/RigsimPanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const QString kProfiles = QStringLiteral(RIGMO_PROFILES_DIR);
constexpr int kCarrier = 28;   // a strong station: the meter well over half its scale

struct TIcomCase {
    const char* id;
    int address;
    bool echo;   // a CI-V bus: each frame the panel sends comes back first
    long long start;   // VFO A at start, with the carrier on it
    long long firstBand;   // what the first band button tunes
    bool transceive = false;   // the radio reports front-panel changes to all
};

// bytes as rigsim's log writes them.
QString Logged(const QByteArray& bytes)
{
    QString out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x") + QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QByteArray Bcd5(long long hz)
{
    QByteArray out;
    for (int i = 0; i < 5; ++i, hz /= 100)
        out += static_cast<char>((hz / 10 % 10) << 4 | hz % 10);
    return out;
}

class IcomOnRigsim : public TRigsimPanel<::testing::TestWithParam<TIcomCase>> {
protected:
    void SetUp() override
    {
        const TIcomCase& c = GetParam();
        const QString id = QString::fromLatin1(c.id);
        const QString profile = kProfiles + "/" + id;
        ASSERT_NO_FATAL_FAILURE(HomeFromProfile(profile, id));
        QStringList args{"--model",     id,
                         "--frequency", QString::number(c.start),
                         "--signal",    QStringLiteral("%1:%2").arg(c.start).arg(kCarrier)};
        if (c.echo)
            args << "--echo";
        if (c.transceive)
            args << "--transceive";
        ASSERT_NO_FATAL_FAILURE(StartRigsim(profile, args));
        EnterHome();
        OpenWindow();
    }

    // A frame from the panel to the radio with this command and data.
    QString ToRadio(const QByteArray& body) const
    {
        return Logged(QByteArray("\xFE\xFE") + char(GetParam().address) + '\xE0' + body + '\xFD');
    }
    bool WaitForSent(const QByteArray& body)
    {
        const QString frame = ToRadio(body);
        return WaitForLog([&](const QString& line) { return line.startsWith("< ") && line.contains(frame); });
    }
    // Frames sent one right after the other may reach rigsim in one read and
    // share a log line: each line is looked at once, for all of them.
    bool WaitForAllSent(const QList<QByteArray>& bodies)
    {
        QStringList frames;
        for (const QByteArray& body : bodies)
            frames << ToRadio(body);
        return WaitForLog([&](const QString& line) {
            if (line.startsWith("< "))
                frames.removeIf([&](const QString& frame) { return line.contains(frame); });
            return frames.isEmpty();
        });
    }
    // rigctl -m 2 against the panel's own rigctld server: its output, and its
    // error text in errors.
    QString Ask(const QStringList& command, QString& errors)
    {
        TRigctlServer* server = window_->Rigctl().Server();
        EXPECT_NE(server, nullptr) << "the profile enables the server";
        if (!server)
            return {};
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("rigctl")),
                QStringList{"-m", "2", "-r", QStringLiteral("127.0.0.1:%1").arg(server->Port())} + command);
        QSignalSpy finished(&p, &QProcess::finished);
        EXPECT_TRUE(PumpUntil([&] { return finished.count() > 0; })) << command.join(' ').toStdString();
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        errors = out + QString::fromLocal8Bit(p.readAllStandardError());
        return out.trimmed();
    }
    // The radio's answers that were an FA, from its whole log.
    QStringList Refusals() const
    {
        QStringList out;
        QFile log(rig_->LogPath());
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.startsWith("> ") && line.contains("\\xFA\\xFD"))
                out << QString::fromLatin1(line);
        return out;
    }
};

}   // namespace

TEST_P(IcomOnRigsim, ThePanelDrivesItsRadioInCivFrames)
{
    const TIcomCase& c = GetParam();
    ASSERT_NE(Dial(100), nullptr);

    // It connects: the dial shows VFO A, the meter the carrier on it.
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(c.start); })) << Value(100).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Value(320).toInt() >= 255 / 2; })) << Value(320).toStdString();

    // The poll list goes out as frames: frequency, S meter, PTT, VFO B, mode, split, power, SWR.
    for (const char* hex : {"03", "1502", "1C00", "2501", "04", "0F", "1511", "1512"})
        ASSERT_TRUE(WaitForSent(QByteArray::fromHex(hex))) << hex;

    // A wheel notch over the 100 kHz digit tunes VFO A by 100 kHz: 05 and five BCD bytes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Notch(Dial(100)->DigitLabel(5), true);
    const long long tuned = Dial(100)->Frequency();
    EXPECT_EQ(std::llabs(tuned - c.start), 100000);
    EXPECT_TRUE(WaitForSent("\x05" + Bcd5(tuned)));
    EXPECT_TRUE(WaitForState(QStringLiteral("FA%1;").arg(tuned)));

    // A band button moves the radio, and the dial follows its answer.
    QTest::mouseClick(Button(210), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent("\x05" + Bcd5(c.firstBand)));
    EXPECT_TRUE(WaitForState(QStringLiteral("FA%1;").arg(c.firstBand)));
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == QString::number(c.firstBand); })) << Value(100).toStdString();

    // A mode button: 06 and the mode byte; the group follows the radio, also
    // when the mode is changed on the radio itself.
    const int cw = ModeButton("CW");
    const int lsb = ModeButton("LSB");
    ASSERT_NE(cw, 0);
    QTest::mouseClick(Button(cw), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent("\x06\x03"));
    EXPECT_TRUE(WaitForState("MD03;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(cw)->Push() && !Button(lsb)->Push(); }));
    Control("MD00;");
    EXPECT_TRUE(PumpUntil([&] { return Button(lsb)->Push() && !Button(cw)->Push(); }));

    // PTT: 1C 00 01, then back to receive with 1C 00 00.
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent(QByteArray("\x1C\x00\x01", 3)));
    EXPECT_TRUE(WaitForState("TX1;"));
    EXPECT_TRUE(PumpUntil([&] { return Button(241)->Push(); }));
    EXPECT_TRUE(PumpUntil([&] { return Value(321).toInt() > 0; })) << "the power meter while transmitting";
    QTest::mouseClick(Button(241), Qt::LeftButton);
    EXPECT_TRUE(WaitForSent(QByteArray("\x1C\x00\x00", 3)));
    EXPECT_TRUE(WaitForState("TX0;"));
    EXPECT_TRUE(PumpUntil([&] { return !Button(241)->Push(); }));

    // A few more rounds; the radio refused nothing.
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(WaitForSent("\x15\x12"));
    EXPECT_TRUE(Refusals().isEmpty()) << Refusals().join(" | ").toStdString();
    // On a bus the panel heard each of its frames back, and took none of them for the radio's.
    if (c.echo) {
        const QString echo = ToRadio(QByteArray::fromHex("03"));
        EXPECT_TRUE(WaitForLog([&](const QString& line) { return line.startsWith("> ") && line.contains(echo); }));
    }
}

const TIcomCase kIcomCases[] = {
    {"ic7300", 0x94, false, 14195000, 1810000},
    {"ic7300", 0x94, true, 14195000, 1810000},
    {"ic705", 0xA4, false, 14195000, 1810000},
    {"ic9700", 0xA2, false, 145195000, 145000000},
};

INSTANTIATE_TEST_SUITE_P(Radios, IcomOnRigsim, ::testing::ValuesIn(kIcomCases), [](const auto& info) {
    return std::string(info.param.id) + (info.param.echo ? "_echo" : "");
});

// Hamlib's network client on an Icom panel: it tunes the radio through the
// panel, reads the S meter, and a frequency the radio refuses (inside the
// dial's limits, between the IC-705's bands) answers the radio's refusal.
class IcomRigctld : public IcomOnRigsim {};

TEST_P(IcomRigctld, HamlibClientTunesTheRadioAndReadsItsMeter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty())
        GTEST_SKIP() << "rigctl (libhamlib-utils) is not installed";
    const TIcomCase& c = GetParam();
    QString errors;
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(c.start); }));
    EXPECT_EQ(Ask({"f"}, errors), QString::number(c.start));

    Ask({"F", "7074000"}, errors);
    EXPECT_FALSE(errors.contains(QStringLiteral("error ="))) << errors.toStdString();
    EXPECT_TRUE(WaitForState("FA7074000;"));
    EXPECT_EQ(Ask({"f"}, errors), QStringLiteral("7074000"));

    ASSERT_TRUE(PumpUntil([&] { return Value(320).toInt() > 0; }));
    bool number = false;
    Ask({"l", "STRENGTH"}, errors).toInt(&number);
    EXPECT_TRUE(number) << errors.toStdString();

    Ask({"M", "CW", "0"}, errors);
    EXPECT_TRUE(WaitForState("MD03;"));

    Ask({"F", "300000000"}, errors);
    EXPECT_TRUE(errors.contains(QStringLiteral("rejected"), Qt::CaseInsensitive)) << errors.toStdString();
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "7074000"; })) << "the dial follows the radio again";
}

INSTANTIATE_TEST_SUITE_P(Radio, IcomRigctld, ::testing::Values(TIcomCase{"ic705", 0xA4, false, 14195000, 1810000}),
                         [](const auto& info) { return std::string(info.param.id); });

// A peer program's tuning on an Icom panel goes out as the panel's own
// frames, the dial's frequency set and the mode button's command, and as no
// text command. 709000 tens of hertz in LSB (mode 0) is 7.0915 MHz.
class IcomPeerTuning : public IcomOnRigsim {};

TEST_P(IcomPeerTuning, ReachesTheRadioAsCivFrames)
{
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(GetParam().start); }));
    QString text = QStringLiteral("0709000");
    std::reverse(text.begin(), text.end());
    window_->Peer().HandleMessage(kPeerTagTuning, PeerEncodeText(text + QStringLiteral("20")));

    EXPECT_TRUE(WaitForAllSent({"\x05" + Bcd5(7091500), QByteArray("\x06\x00", 2)}));
    EXPECT_TRUE(WaitForState("FA7091500;"));
    EXPECT_TRUE(WaitForState("MD00;"));
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "7091500" && Button(ModeButton("LSB"))->Push(); }));

    QFile log(rig_->LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    for (const QByteArray& line : log.readAll().split('\n'))
        EXPECT_FALSE(line.startsWith("< ") &&
                     (line.contains("FR0;") || line.contains("MD1;") || line.contains("SH08;")))
            << line.toStdString();
    EXPECT_TRUE(Refusals().isEmpty()) << Refusals().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Radio, IcomPeerTuning, ::testing::Values(TIcomCase{"ic7300", 0x94, false, 14195000, 1810000}),
                         [](const auto& info) { return std::string(info.param.id); });

// CI-V Transceive: with polling stopped, a knob turned on the radio reaches
// the panel by the radio's own report (to all, command 00 or 01).
class IcomTransceive : public IcomOnRigsim {};

TEST_P(IcomTransceive, FrontPanelChangesReachThePanelWithoutPolling)
{
    ASSERT_TRUE(PumpUntil([&] { return Value(100) == QString::number(GetParam().start); }));
    window_->Link().SendDisableAction();
    ASSERT_FALSE(window_->Link().Link().SKEDTimer().Enabled);
    Control("FA7010000;");
    EXPECT_TRUE(PumpUntil([&] { return Value(100) == "7010000"; })) << Value(100).toStdString();
    Control("MD03;");
    EXPECT_TRUE(PumpUntil([&] { return Button(ModeButton("CW"))->Push(); }));

    // The radio's report came, and no read of the panel asked for the new values.
    QFile log(rig_->LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(u'\n');
    const QString report = Logged(QByteArray("\xFE\xFE\x00\x94\x00", 5) + Bcd5(7010000) + '\xFD');
    const qsizetype at = lines.indexOf(QStringLiteral("> ") + report);
    ASSERT_GE(at, 0) << "no transceive report in the log";
    for (qsizetype i = at; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].startsWith("< ") && (lines[i].contains(ToRadio(QByteArray::fromHex("03"))) ||
                                                   lines[i].contains(ToRadio(QByteArray::fromHex("04")))))
            << lines[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Radio, IcomTransceive,
                         ::testing::Values(TIcomCase{"ic7300", 0x94, false, 14195000, 1810000, true}),
                         [](const auto& info) { return std::string(info.param.id); });
