// The Icom profiles against rigsim's CI-V radios, through the program's own
// command engine and framer: every entry reads as bytes the radio takes, each
// reply lands in the part that shows it, and the settings speak CI-V to the
// radio's default address.
#include "CivFrames.h"
#include "CivText.h"
#include "CommandEngine.h"
#include "MainSettings.h"
#include "MyutyFiles.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "ReplyFraming.h"
#include "RigModel.h"
#include "RigctlPanel.h"
#include "TextFile.h"
#include "support/EngineFakes.h"
#include "support/PanelLayoutCheck.h"
#include "support/ProfileFiles.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRect>

using namespace PartsDef;

namespace {

const QString kProfiles = QStringLiteral(RIGMO_PROFILES_DIR);

// A profile loaded into the engine's state, with in-memory parts that hold
// the panel's buttons, displays and meters.
struct TCivProfile {
    // Also the folder name under kProfiles and the dialect id in the simulator, so one string ties
    // the files to the simulated radio.
    QString id;
    QString dir;
    // Null when the simulator has no dialect of that id; the settings test asserts that it has
    // one.
    const rigsim::TCivDialect* radio;
    // Read from `dir` in the initialiser list, so it must stay declared after `dir`. Each value is
    // the part's comma-separated fields.
    QMap<int, QStringList> parts;
    TMainState state;
    TLinkFlags flags;
    TFakeLinkHost host;
    TFakeParts fake;
    TFakePort port;
    // Built from the five members above. Members are initialised in declaration order, so the
    // engine has to stay below them.
    TCommandEngine engine{state, flags, host, fake, port};
    // Run does not clear this, so one unreadable entry stays on record for all later checks on the
    // same profile.
    QStringList rejected;   // entries the engine could not read, from the monitor

    explicit TCivProfile(const QString& profileId)
        : id(profileId), dir(kProfiles + "/" + profileId), radio(rigsim::FindCivDialect(profileId.toStdString())),
          parts(ProfileParts(dir + "/MyParts.DEF"))
    {
        // ReadSettings gets nothing but the state, so the file name has to be in it first.
        state.SettingsFileName = dir + "/rigmo.ini";
        ReadSettings(state);
        // The first line of each list is its heading and not an entry, so it is left out of both
        // tables.
        state.SendTable = ProfileLines(dir + "/SC_Rigmo.SCM").mid(1);
        state.ReceiveTable = ProfileLines(dir + "/RC_Rigmo.RCM").mid(1);
        // The engine gets a fake for each button, display, meter and dial the profile really has.
        // A display starts at the middle of its range (fields 18 and 19), so a set that quotes it
        // sends a value the radio can hold: 0 and 255 give 127.
        for (int n : parts.keys()) {
            if (PartNumbers::IsButton(n))
                fake.Buttons[n] = {};
            else if (PartNumbers::IsDisplay(n))
                fake.Displays[n].Text = QString::number((Field(n, 18) + Field(n, 19)) / 2);
            else if (PartNumbers::IsMeter(n))
                fake.Meters[n] = 0;
            else if (PartNumbers::IsDial(n))
                fake.Dials[n] = 0;
        }
        // The monitor has to be on, because its log lines are the source of `rejected`; a line
        // containing a colon and a space counts as a complaint.
        flags.MonitorOn = true;
        // The lambda keeps `this`, so a profile must stay where it was built and not be copied or
        // moved.
        host.OnLog = [this](const QString& t) {
            if (t.contains(QStringLiteral(": ")))
                rejected << t;
        };
    }
    // A missing part, a short line and a field that is no number all read as 0.
    int Field(int n, int i) const { return parts[n].value(i).toInt(); }
    bool Visible(int n) const { return parts.contains(n) && parts[n].value(2) == "1"; }
    QString Ini() const { return state.SettingsFileName; }

    // Runs a title through the engine, hands what it sent to the radio and
    // what the radio answers back to the engine; the bodies of the answers.
    QStringList Run(rigsim::TRigModel& rig, const QString& title)
    {
        // Only the frames of this title may reach the radio, not those left from the run before.
        port.Sent.clear();
        engine.ExecuteCommandText(title);
        QStringList bodies;
        // A new framer for each run, so half a frame from an earlier title cannot join this one's
        // answer.
        TReplyFramer framer;
        framer.SetBinary(true);
        for (const QString& sent : port.Sent) {
            // Latin-1 keeps one byte per character; UTF-8 would turn a byte such as 0xFE into two.
            const std::string answer = rig.Feed(sent.toLatin1().toStdString());
            framer.Feed(answer.data(), static_cast<int>(answer.size()), [&](const QString& r) {
                // The addresses of the radio and the controller decide what is a reply. Frames of
                // any other kind are neither returned nor dispatched.
                const CivFrames::TFrame f = CivFrames::Classify(r.toLatin1(), rig.CivOptions().address,
                                                                static_cast<std::uint8_t>(state.CivControllerAddress));
                if (f.Kind == CivFrames::TKind::Reply) {
                    bodies << CivText::TextOf(f.Body);
                    // Dispatching here is what changes the fake parts, so a caller can check them
                    // as soon as Run returns.
                    engine.DispatchReply(CivText::TextOf(f.Body));
                }
            });
        }
        return bodies;
    }
};

QStringList CivIds()
{
    QStringList ids;
    for (const auto& d : rigsim::CivDialects())
        ids << QString::fromStdString(d.id);
    return ids;
}
const QStringList kCivIds = CivIds();

class EachCivProfile : public ::testing::TestWithParam<QString> {};

// The id becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Radios, EachCivProfile, ::testing::ValuesIn(kCivIds.begin(), kCivIds.end()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_P(EachCivProfile, TheSettingsSpeakCivToTheRadiosDefaultAddress)
{
    TCivProfile p(GetParam());
    ASSERT_NE(p.radio, nullptr);
    EXPECT_TRUE(p.state.CivProtocol);
    EXPECT_EQ(p.state.CivRigAddress, p.radio->address);
    EXPECT_EQ(p.state.CivControllerAddress, 0xE0);
    const QString profile = p.dir + "/profile.ini";
    EXPECT_EQ(ReadSettingString(profile, "Profile", "Protocol", ""), "CI-V");
    // The fallback of -1 equals no address, so a missing key fails the check.
    EXPECT_EQ(ParseCivAddress(ReadSettingString(profile, "Profile", "Address", ""), -1), p.radio->address);
    EXPECT_EQ(ReadSettingString(profile, "Profile", "EchoBack", ""), "OFF");
    EXPECT_EQ(ReadSettingString(p.Ini(), "Machine", "name", "").toStdString(), p.radio->name);
    EXPECT_EQ(ReadSettingString(p.dir + "/en/rigmo.ini", "Parameter", "Protocol", ""), "CI-V");
    const TRigctlSettings s = ReadRigctlSettings(p.Ini());
    EXPECT_TRUE(s.ConfirmQuery.isEmpty()) << "the radio answers each set itself";
    EXPECT_EQ(s.RefusalReply, "$FA");
    EXPECT_EQ(s.AcceptReply, "$FB");
    EXPECT_EQ(s.Levels.size(), 3u);
}

TEST_P(EachCivProfile, EveryLineLoadsAndThePanelFits)
{
    TCivProfile p(GetParam());
    for (const char* file : {"/MyParts.DEF", "/en/MyParts.DEF"}) {
        for (const QString& l : ProfileLines(p.dir + file)) {
            const QStringList f = SplitPartsCommaText(l);
            const int n = f.value(0).toInt();
            EXPECT_EQ(PlanApply(n, f, Load).Outcome, TApplyOutcome::Complete) << file << " part " << n;
        }
    }
    // Fields 6 and 7 of part 0, the background panel, are the width and height the other parts
    // must stay within.
    ExpectPartsInsideAndApart(p, QRect(0, 0, p.Field(0, 6), p.Field(0, 7)));
    // Every title a part or a list names is in the send table.
    QStringList texts = TextsNamedByParts(p.parts);
    texts << p.state.StartupList << p.state.PeriodicList;
    for (const QString& t : texts) {
        // A part without a command gives an empty text, which needs no entry.
        if (!t.isEmpty()) {
            EXPECT_FALSE(LookupCommandValue(p.state.SendTable, t).isEmpty()) << t.toStdString();
        }
    }
}

TEST_P(EachCivProfile, EveryEntryReadsAsAFrameTheRadioTakes)
{
    TCivProfile p(GetParam());
    // The dials start at 0, which is no frequency to send. 100 kHz above the low edge of the first
    // range suits the entries that quote dial 100 or 101.
    p.fake.Dials[100] = p.fake.Dials[101] = p.radio->tuning.front().first + 100000;
    for (const QString& entry : p.state.SendTable) {
        const QString title = entry.section('=', 0, 0);
        // A new radio for each entry, so a transmit or split entry cannot affect the next one. The
        // profile is shared, so a read earlier in the table may already have changed its parts.
        rigsim::TRigModel rig(1, *p.radio);
        const QStringList bodies = p.Run(rig, title);
        EXPECT_TRUE(p.rejected.isEmpty()) << p.rejected.join(' ').toStdString();
        // Stops the test here when nothing came back, since the checks below use bodies[0].
        ASSERT_EQ(bodies.size(), 1) << title.toStdString() << ": one answer";
        EXPECT_NE(bodies[0], QString(QChar(0xFA))) << title.toStdString() << " is refused";
        // A read's answer is named in the receive table (the ID's only checks the link).
        if (bodies[0] != QString(QChar(0xFB)) && title != "ID READ") {
            const QByteArray b = CivText::BytesOf(bodies[0]);
            // The first two bytes, command and subcommand, are looked up first, then the command
            // alone: for a body 15 02 00 50 that is 15 02, then 15. The min keeps a one-byte body
            // from being cut past its end.
            const bool named =
                !LookupCommandValue(p.state.ReceiveTable, CivText::Notation(b.first(std::min<qsizetype>(2, b.size()))))
                     .isEmpty() ||
                !LookupCommandValue(p.state.ReceiveTable, CivText::Notation(b.first(1))).isEmpty();
            EXPECT_TRUE(named) << title.toStdString() << " answers " << CivText::HexBytes(b).toStdString();
        }
    }
}

TEST_P(EachCivProfile, RepliesPutTheRadiosStateIntoTheRightParts)
{
    TCivProfile p(GetParam());
    rigsim::TRigModel rig(1, *p.radio);
    // A and B get different offsets, so they differ even on a radio with a single range, and
    // swapped dials would show.
    const long long a = p.radio->tuning.back().first + 123450;
    const long long b = p.radio->tuning.front().first + 10;
    rig.MutableState().frequencyA = a;
    rig.MutableState().frequencyB = b;
    rig.MutableState().afGain = 77;
    rig.MutableState().mode = 0x03;   // CW
    for (const char* title : {"FA READ", "FB READ", "AG READ", "MD READ", "SM READ", "SPLIT READ", "TX READ"})
        p.Run(rig, QString::fromLatin1(title));
    EXPECT_EQ(p.fake.Dials[100], a);
    EXPECT_EQ(p.fake.Dials[101], b);
    EXPECT_EQ(p.fake.Displays[300].Text, "77");
    EXPECT_TRUE(p.fake.Buttons[233].Push) << "CW";
    EXPECT_EQ(p.parts[233].value(28), "CW");
    EXPECT_FALSE(p.fake.Buttons[242].Push);
    EXPECT_FALSE(p.fake.Buttons[241].Push);
    EXPECT_LE(p.fake.Meters[320], p.Field(320, 21));

    // The panel's own sets: a band button, a mode button, the wheel's
    // command, PTT, split, and the transmit meters while transmitting.
    p.fake.Dials[100] = b + 1000;
    // The set takes its frequency from dial 100, so the radio's A must move to the value just put
    // there.
    p.Run(rig, "FA SET");
    EXPECT_EQ(rig.State().frequencyA, b + 1000);
    // Field 31 of a button holds the title it sends.
    const QString band = p.parts[210].value(31);
    p.Run(rig, band);
    EXPECT_TRUE(p.radio->Tunes(rig.State().frequencyA)) << band.toStdString();
    // Without this a band command that did nothing would pass, since the old frequency is tunable
    // too.
    EXPECT_NE(rig.State().frequencyA, b + 1000) << band.toStdString();
    p.Run(rig, "USB");
    EXPECT_EQ(rig.State().mode, 0x01);
    // The button is checked after a read, because it should follow what the radio reports and not
    // the press.
    p.Run(rig, "MD READ");
    EXPECT_TRUE(p.fake.Buttons[231].Push);
    p.Run(rig, "SPLIT ON");
    p.Run(rig, "SPLIT READ");
    EXPECT_TRUE(p.fake.Buttons[242].Push);
    p.Run(rig, "TX");
    EXPECT_TRUE(rig.State().transmitting);
    p.Run(rig, "TX READ");
    // Both meters are read between TX and RX. They started at 0, so a value above 0 shows that the
    // reply reached its meter.
    p.Run(rig, "PO READ");
    p.Run(rig, "SWR READ");
    EXPECT_TRUE(p.fake.Buttons[241].Push);
    EXPECT_GT(p.fake.Meters[321], 0);
    EXPECT_GT(p.fake.Meters[322], 0);
    p.Run(rig, "RX");
    EXPECT_FALSE(rig.State().transmitting);
}

TEST(CivProfiles, TheBandsOfEachRadio)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"ic7300", {"1.8", "3.5", "7", "10", "14", "18", "21", "24", "28", "50"}},
        {"ic705", {"1.8", "3.5", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430"}},
        {"ic9700", {"144", "430", "1200"}},
    };
    for (const auto& [id, bands] : cases) {
        TCivProfile p(QString::fromLatin1(id));
        QStringList shown;
        // Going up through the part numbers gives the bands in panel order, which the comparison
        // also checks. The first five characters of the title are dropped to leave the band, such
        // as 1.8.
        for (int n = 210; n < 230; ++n)
            if (p.Visible(n))
                shown << p.parts[n].value(31).mid(5);
        EXPECT_EQ(shown, bands) << id;
    }
}

}   // namespace
