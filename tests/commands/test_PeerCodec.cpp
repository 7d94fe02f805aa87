/*
 * Checks how a peer program's nine-character tuning text becomes radio commands, and how messages
 * exchanged with that peer are encoded and judged. Tables of cases run texts through
 * DecodePeerTuning into PeerTuningCommand, or whole messages through ReadPeerMessage, which gives
 * a verdict against a frequency range. The sending tests hand a decoded tuning to SendPeerTuning
 * or TunePeerPanel and compare a single event list, so order is checked along with content.
 * Periodic sending has to be paused first and resumed last, also with a closed port, no tuning or
 * a thrown exception.
 */
#include "PeerCodec.h"
#include "PeerLink.h"
#include "support/FakeLinkControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Seven digits of n in tens of hertz, least significant first.
QString Reversed7(long long tens)
{
    // 1425000 gives 0005241, and 702000 is first padded to 0702000 and becomes 0002070.
    // rightJustified does not shorten longer input, so a value above 9999999 would give eight
    // digits and push the filter and mode characters out of place.
    QString digits = QString::number(tens).rightJustified(7, u'0');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// In the text, the seven digits are followed by a filter character and then a mode character. Mode
// 0 adds 1500 Hz and mode 1 takes 1500 Hz off, so 14250000 Hz is sent as 14251500 or 14248500. The
// mode also decides how the filter is sent: SL and SH for modes 0 and 1, FW for modes 2 to 5,
// nothing for mode 7.
struct CommandCase {
    const char* name;
    QString text;
    const char* command;
};

class PeerTuningCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PeerTuningCommandTest, FromText)
{
    const std::optional<TPeerTuning> t = DecodePeerTuning(GetParam().text);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(PeerTuningCommand(*t).toStdString(), GetParam().command);
}

// 1425000 tens of hertz = 14.25 MHz.
const CommandCase kCommandCases[] = {
    {"lsb_filter2", Reversed7(1425000) + "21", "FA00014248500;FR0;MD2;SL00;SH08;"},
    {"usb_filter0", Reversed7(1425000) + "00", "FA00014251500;FR0;MD1;SL04;SH05;"},
    {"usb_filter1", Reversed7(1425000) + "10", "FA00014251500;FR0;MD1;SL03;SH06;"},
    {"usb_filter3", Reversed7(1425000) + "30", "FA00014251500;FR0;MD1;SL00;SH11;"},
    {"lsb_filter4", Reversed7(1425000) + "41", "FA00014248500;FR0;MD2;SL00;SH11;"},
    {"cw_filter2", Reversed7(702000) + "22", "FA00007020000;FR0;MD3;FW2000;"},
    {"cw_filter0", Reversed7(702000) + "02", "FA00007020000;FR0;MD3;FW0300;"},
    {"fsk_filter3", Reversed7(702000) + "33", "FA00007020000;FR0;MD5;FW0001;"},
    {"fsk_filter0", Reversed7(702000) + "03", "FA00007020000;FR0;MD5;FW0000;"},
    {"mode4_no_mode_command", Reversed7(2900000) + "14", "FA00029000000;FR0;FW0500;"},
    {"mode5", Reversed7(2900000) + "45", "FA00029000000;FR0;MD6;FW1500;"},
    {"mode7_nothing_after_fr0", Reversed7(1425000) + "27", "FA00014250000;FR0;"},
    {"filter9_mode_only", Reversed7(1425000) + "92", "FA00014250000;FR0;MD3;"},
    {"rest_ignored", Reversed7(1425000) + "21XYZ123", "FA00014248500;FR0;MD2;SL00;SH08;"},
    {"most_significant_is_char7", QString("0000001") + "22", "FA00010000000;FR0;MD3;FW2000;"},
    {"units_digit_is_char1", QString("1000000") + "22", "FA00000000010;FR0;MD3;FW2000;"},
    {"lsb_at_0_goes_negative", QString("0000000") + "21", "FA-00000001500;FR0;MD2;SL00;SH08;"},
    {"non_digit_filter_and_mode_are_0", Reversed7(1425000) + "xy", "FA00014251500;FR0;MD1;SL04;SH05;"},
    {"japanese_filter_is_0", Reversed7(1425000) + QStringLiteral("二2"), "FA00014250000;FR0;MD3;FW0300;"},
};

// GoogleTest makes the row's name part of the test name, so names must be unique within the table
// and hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, PeerTuningCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodePeerTuning, NeedsNineCharactersAndSevenAsciiDigits)
{
    // These are all nine characters long, so the digit check and not the length check turns them
    // down. Full-width and Arabic-Indic digits must fail too, although QChar::isDigit would accept
    // them.
    for (const QString& bad : {QString("12a4567") + "22", QString("123456-") + "22", QString("-00524121"),
                               QStringLiteral("０００５２４１21"), QStringLiteral("٠٠٠٥٢٤١21"), QString(" 00524121")})
        EXPECT_FALSE(DecodePeerTuning(bad).has_value()) << bad.toStdString();
    EXPECT_FALSE(DecodePeerTuning("").has_value());
    EXPECT_FALSE(DecodePeerTuning("00520412").has_value());
    ASSERT_TRUE(DecodePeerTuning("000524121").has_value());
    const TPeerTuning t = *DecodePeerTuning("000524121");
    // 0005241 reversed is 1425000 tens of hertz, or 14250000 Hz, and mode 1 lowers it to 14248500.
    // Frequency already includes the offset, so code using it must not apply the offset again.
    EXPECT_EQ(t.Frequency, 1425000LL * 10 - 1500);
    EXPECT_EQ(t.Filter, 2);
    EXPECT_EQ(t.Mode, 1);
}

TEST(PeerTexts, StartExitAndFrequency)
{
    EXPECT_EQ(PeerStartText(), "b0000000000");
    EXPECT_EQ(PeerExitText(), "e0000000000");
    EXPECT_EQ(PeerFrequencyText(14250000), QString("00014250000"));
    EXPECT_EQ(PeerFrequencyText(0), QString("00000000000"));
    EXPECT_EQ(PeerFrequencyText(59999999), QString("00059999999"));
    // The limit is exclusive: 59999999 Hz still yields a text, 60 MHz itself yields none.
    EXPECT_FALSE(PeerFrequencyText(60000000).has_value());
    EXPECT_FALSE(PeerFrequencyText(430000000).has_value());
    EXPECT_EQ(PeerBusName(PeerPanelClass()), "rigmo.Window.TRigmoMainForm");
    EXPECT_EQ(PeerBusName(PeerProgramClass()), "rigmo.Window.TAmpzoMainForm");
}

TEST(PeerData, TextEndsWithNul)
{
    // The explicit length counts eleven characters plus the nul. Without it QByteArray would stop
    // before the nul, and the terminator would go unchecked.
    EXPECT_EQ(PeerEncodeText("b0000000000"), QByteArray("b0000000000\0", 12));
    EXPECT_EQ(PeerDecodeText(QByteArray("abc\0junk", 8)), QString("abc"));
    // A lone nul is a present but empty text, unlike data without a nul, which gives no value.
    EXPECT_EQ(PeerDecodeText(QByteArray("\0", 1)), QString(""));
    EXPECT_FALSE(PeerDecodeText("no nul").has_value());
    EXPECT_EQ(PeerDecodeText(QByteArray("\x83\x65\0", 3)), QStringLiteral("テ")) << "CP932 text";
}

// What an incoming message is, against the dial's limits (Hz).
struct MessageCase {
    const char* name;
    unsigned tag;
    QByteArray data;
    TPeerVerdict verdict;
    long long frequency = 0;   // for Tuning and OutOfRange
    // Both ends belong to the range, and a maximum of 0 means no upper limit. Rows that give no
    // range of their own get this one.
    TPeerFrequencyRange range{3000, 129999999};
};

class ReadPeerMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ReadPeerMessageTest, Verdict)
{
    const MessageCase& c = GetParam();
    const TPeerMessage m = ReadPeerMessage(c.tag, c.data, c.range);
    EXPECT_EQ(m.Verdict, c.verdict);
    if (c.verdict == TPeerVerdict::Tuning || c.verdict == TPeerVerdict::OutOfRange) {
        EXPECT_EQ(m.Tuning.Frequency, c.frequency);
    }
}

// Holds nine characters and the nul, which the no_nul row cuts off again. It must stay above
// kMessageCases, because namespace-scope objects in one source file are initialised in order of
// definition and the table copies this one.
const QByteArray kLsb = PeerEncodeText(Reversed7(1425000) + "21");

// Empty data is NoText rather than TooShort, so the nul is looked for before the length is judged.
// The range is applied after the mode's offset: all zeros with mode 0 counts as 1500 Hz. At the
// minimum, 0030000 reversed is 300 tens, or 3000 Hz, and mode 2 adds nothing. The literals
// "0052\0" and "04121" stay separate because joined they would read as the octal escape \004.
const MessageCase kMessageCases[] = {
    {"tuning", 930, kLsb, TPeerVerdict::Tuning, 14248500},
    {"other_tag", 931, kLsb, TPeerVerdict::OtherTag},
    {"outgoing_tag_coming_in", 950, kLsb, TPeerVerdict::OtherTag},
    {"short_text", 930, PeerEncodeText("00520412"), TPeerVerdict::TooShort},
    {"no_nul", 930, kLsb.left(kLsb.size() - 1), TPeerVerdict::NoText},
    {"empty_data", 930, QByteArray(), TPeerVerdict::NoText},
    {"nul_inside_first_nine", 930,
     QByteArray("0052\0"
                "04121",
                10),
     TPeerVerdict::TooShort},
    {"signed", 930, PeerEncodeText("-00524121"), TPeerVerdict::NotDigits},
    {"fullwidth_digits", 930, PeerEncodeText(QStringLiteral("０００５２４１21")), TPeerVerdict::NotDigits},
    {"cp932_digits", 930,
     QByteArray("\x82\x4f\x82\x4f\x82\x4f\x82\x54\x82\x51\x82\x53\x82\x50"
                "21\0",
                17),
     TPeerVerdict::NotDigits},
    {"zero_usb_below_the_minimum", 930, PeerEncodeText("000000000"), TPeerVerdict::OutOfRange, 1500},
    {"zero_lsb_negative", 930, PeerEncodeText("000000001"), TPeerVerdict::OutOfRange, -1500},
    {"at_the_minimum", 930,
     PeerEncodeText("0030000"
                    "02"),
     TPeerVerdict::Tuning, 3000},
    {"above_a_lower_maximum", 930, PeerEncodeText("999999999"), TPeerVerdict::OutOfRange, 99999990, {3000, 54000000}},
    {"at_the_maximum",
     930,
     PeerEncodeText(Reversed7(5400000) + "02"),
     TPeerVerdict::Tuning,
     54000000,
     {3000, 54000000}},
    {"no_maximum", 930, PeerEncodeText("999999999"), TPeerVerdict::Tuning, 99999990, {3000, 0}},
};

INSTANTIATE_TEST_SUITE_P(All, ReadPeerMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TRecordingLink : public TFakeLinkControl {
public:
    void PausePeriodic() override { Events.push_back("disable"); }
    void ResumePeriodic() override { Events.push_back("enable"); }
    bool SendString(const QString& text) override
    {
        if (ThrowOnSend)
            throw std::runtime_error("port failed");
        Events.push_back("send " + text.toStdString());
        return true;
    }
    std::vector<std::string> Events;
    bool ThrowOnSend = false;
};

TEST(SendPeerTuning, PeriodicOffThenOnAroundTheCommand)
{
    const TPeerTuning lsb = *DecodePeerTuning(Reversed7(1425000) + "21");
    const TPeerTuning mode7 = *DecodePeerTuning(Reversed7(1425000) + "27");
    const struct {
        const char* name;
        std::optional<TPeerTuning> tuning;
        bool open;
        std::vector<std::string> events;
    } rows[] = {
        {"tuning", lsb, true, {"disable", "send FA00014248500;FR0;MD2;SL00;SH08;\r", "enable"}},
        {"mode7_only_frequency", mode7, true, {"disable", "send FA00014250000;FR0;\r", "enable"}},
        {"port_closed", lsb, false, {"disable", "enable"}},
        {"nothing_to_tune", std::nullopt, true, {"disable", "enable"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TRecordingLink link;
        link.Open = r.open;
        const QString sent = SendPeerTuning(link, r.tuning);
        EXPECT_EQ(link.Events, r.events);
        // Two events are just the pause and the resume, so nothing was sent and the returned text
        // must be empty; with three it must not be.
        EXPECT_EQ(sent.isEmpty(), r.events.size() == 2);
    }
}

TEST(SendPeerTuning, PeriodicSendingComesBackWhenThePortThrows)
{
    TRecordingLink link;
    link.ThrowOnSend = true;
    // A resume placed plainly after the send would be skipped here, so it has to run while the
    // exception passes through to the caller.
    EXPECT_THROW(SendPeerTuning(link, DecodePeerTuning(Reversed7(1425000) + "21")), std::runtime_error);
    EXPECT_EQ(link.Events, (std::vector<std::string>{"disable", "enable"}));
}

// The mode each text command selects, as a panel of another protocol
// names it in its rigctld mapping.
TEST(PeerModeToken, TheModeEachTextCommandSelects)
{
    // Mode 3, whose text command is MD5, is named AM, and mode 5, which sends MD6, is named RTTY.
    // Modes without a token, and numbers outside the table such as -1, give an empty string.
    const struct {
        int mode;
        const char* token;
    } rows[] = {{0, "LSB"}, {1, "USB"}, {2, "CW"}, {3, "AM"}, {4, ""}, {5, "RTTY"}, {6, ""}, {9, ""}, {-1, ""}};
    for (const auto& r : rows)
        EXPECT_EQ(PeerModeToken(r.mode), r.token) << r.mode;
}

// A CI-V or Hamlib panel: what a tuning asked of it, in the link's order.
class TRecordingPanel : public TPeerDial {
public:
    // Shares the link's list, so dial and mode events fall between its pause and resume. The link
    // must outlive the panel.
    explicit TRecordingPanel(std::vector<std::string>& events) : m_events(events) {}
    TPeerFrequencyRange FrequencyRange() override { return {3000, 0}; }
    bool TakesPeerText() override { return false; }
    void TuneDial(long long hz) override
    {
        if (ThrowOnDial)
            throw std::runtime_error("port failed");
        m_events.push_back("dial " + std::to_string(hz));
    }
    bool PressMode(const std::string& token) override
    {
        // A missing button is reported by the result and not by an exception, so the frequency
        // already tuned stands.
        if (!Modes.count(token))
            return false;
        m_events.push_back("mode " + token);
        return true;
    }
    std::set<std::string> Modes{"LSB", "USB", "CW", "AM", "RTTY"};
    bool ThrowOnDial = false;

private:
    std::vector<std::string>& m_events;
};

// The dial's command, then the mode's button; never the text commands, and
// nothing of the filter.
TEST(TunePeerPanel, ThroughTheDialAndTheModeButton)
{
    const struct {
        const char* name;
        QString text;   // empty: nothing to tune
        bool open;
        std::set<std::string> modes;
        std::vector<std::string> events;
        const char* done;
    } rows[] = {
        {"lsb_filter2",
         Reversed7(1425000) + "20",
         true,
         {"LSB", "USB"},
         {"disable", "dial 14251500", "mode LSB", "enable"},
         "14251500 Hz LSB"},
        {"usb_filter0",
         Reversed7(1425000) + "01",
         true,
         {"LSB", "USB"},
         {"disable", "dial 14248500", "mode USB", "enable"},
         "14248500 Hz USB"},
        {"cw",
         Reversed7(702000) + "22",
         true,
         {"CW"},
         {"disable", "dial 7020000", "mode CW", "enable"},
         "7020000 Hz CW"},
        {"am",
         Reversed7(702000) + "33",
         true,
         {"AM"},
         {"disable", "dial 7020000", "mode AM", "enable"},
         "7020000 Hz AM"},
        {"rtty",
         Reversed7(702000) + "45",
         true,
         {"RTTY"},
         {"disable", "dial 7020000", "mode RTTY", "enable"},
         "7020000 Hz RTTY"},
        {"mode4_has_no_mode",
         Reversed7(2900000) + "14",
         true,
         {"FM"},
         {"disable", "dial 29000000", "enable"},
         "29000000 Hz"},
        {"mode7_frequency_only",
         Reversed7(1425000) + "27",
         true,
         {"LSB"},
         {"disable", "dial 14250000", "enable"},
         "14250000 Hz"},
        {"panel_without_the_button",
         Reversed7(702000) + "05",
         true,
         {"LSB", "USB"},
         {"disable", "dial 7020000", "enable"},
         "7020000 Hz"},
        {"port_closed", Reversed7(1425000) + "21", false, {"USB"}, {"disable", "enable"}, ""},
        {"nothing_to_tune", QString(), true, {"USB"}, {"disable", "enable"}, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TRecordingLink link;
        link.Open = r.open;
        TRecordingPanel panel(link.Events);
        panel.Modes = r.modes;
        const std::optional<TPeerTuning> tuning = r.text.isEmpty() ? std::nullopt : DecodePeerTuning(r.text);
        // In the first row 14250000 Hz with mode 0 becomes 14251500 and the LSB button. In
        // panel_without_the_button the RTTY press fails, so the dial is still tuned but the
        // returned text leaves the mode out.
        EXPECT_EQ(TunePeerPanel(link, panel, tuning).toStdString(), r.done);
        EXPECT_EQ(link.Events, r.events);
    }
}

TEST(TunePeerPanel, PeriodicSendingComesBackWhenTheDialsCommandThrows)
{
    TRecordingLink link;
    TRecordingPanel panel(link.Events);
    panel.ThrowOnDial = true;
    // The dial comes before the mode button, so a failure there must leave the button unpressed
    // and still end with the resume.
    EXPECT_THROW(TunePeerPanel(link, panel, DecodePeerTuning(Reversed7(1425000) + "21")), std::runtime_error);
    EXPECT_EQ(link.Events, (std::vector<std::string>{"disable", "enable"}));
}

}   // namespace
