// The rig profiles are data; these checks keep each one consistent with
// itself and with the dialect of its radio in the simulator: every line loads
// whole, the panel fits its window, every title exists, every command the
// panel can send is one the radio accepts, every reply rule cuts the radio's
// real answer at the right places, and the settings name the radio.
#include "MyutyFiles.h"
#include "Myutyfunc.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "RigModel.h"
#include "RigctlPanel.h"
#include "TextFile.h"
#include "support/NewHomeCheck.h"
#include "support/PanelLayoutCheck.h"
#include "support/ProfileFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRect>
#include <QSet>

using namespace PartsDef;

namespace {

const QString kProfiles = QStringLiteral(RIGMO_PROFILES_DIR);

using TTable = QList<QPair<QString, QString>>;

TTable Table(const QString& path, const QString& header)
{
    const QStringList lines = ProfileLines(path);
    EXPECT_EQ(lines.value(0), "TITLE=" + header) << path.toStdString();
    TTable out;
    for (const QString& l : lines.mid(1)) {
        const int eq = l.indexOf('=');
        EXPECT_GT(eq, 0) << l.toStdString();
        out.append({l.left(eq), l.mid(eq + 1)});
    }
    return out;
}

// The text a send entry puts on the line, with a part reference given a
// value such a part holds: a dial a frequency in the radio's range, a
// display the middle of its range.
QString Sent(const QString& value, const QMap<int, QStringList>& parts, const rigsim::TRigDialect& radio,
             const QMap<int, long long>& given = {})
{
    QString text;
    for (const QString& piece : SplitPartsCommaText(value)) {
        const int open = piece.indexOf('[');
        if (open < 0) {
            text += piece;
            continue;
        }
        const int part = piece.mid(open + 1, 3).toInt();
        long long v = 0;
        if (given.contains(part))
            v = given[part];
        else if (PartNumbers::IsDial(part))
            v = 14100000;
        else if (PartNumbers::IsDisplay(part) && parts.contains(part))
            v = (parts[part].value(18).toInt() + parts[part].value(19).toInt()) / 2;
        else
            ADD_FAILURE() << radio.id << ": reference to part " << part;
        text += FormatZeroPadded(v, std::max(1, piece.left(open).toInt()));
    }
    if (!text.endsWith(';'))
        text += ';';
    return text;
}

// What a receive rule list writes for one reply's parameter: part -> the
// characters it gets, or "selected" for the button a selector picks (a
// pending display of a selector gets the following field).
QMap<int, QString> Decode(const QString& rules, const QString& param)
{
    QMap<int, QString> out;
    int pos = 0;
    int pending = 0;
    for (const QString& rule : SplitPartsCommaText(rules)) {
        const int open = rule.indexOf('[');
        const int width = (open < 0 ? rule : rule.left(open)).toInt();
        if (pending) {
            out.insert(pending, param.mid(pos, width));
            pending = 0;
        } else if (open >= 0) {
            const QStringList targets = rule.mid(open + 1, rule.indexOf(']') - open - 1).split(';');
            const QString field = param.mid(pos, width);
            bool number = false;
            int k = field.toInt(&number);
            // One capital letter counts on from 9, as the mode codes do.
            if (field.size() == 1 && field[0] >= 'A' && field[0] <= 'Z') {
                number = true;
                k = field[0].unicode() - 'A' + 10;
            }
            if (targets.size() == 1) {
                out.insert(targets[0].left(3).toInt(), field);
            } else if (number && k >= 0 && k < targets.size() && targets[k].left(3).toInt() != 0) {
                if (targets[k].endsWith('d'))
                    pending = targets[k].left(3).toInt();
                else
                    out.insert(targets[k].left(3).toInt(), QStringLiteral("selected"));
            }
        }
        pos += width;
    }
    return out;
}

struct TProfile {
    QString id;
    QString dir;
    const rigsim::TRigDialect* radio = nullptr;
    QMap<int, QStringList> parts;
    QMap<int, QStringList> english;
    TTable send;
    TTable receive;

    explicit TProfile(const QString& profileId)
        : id(profileId), dir(kProfiles + "/" + profileId), radio(rigsim::FindDialect(profileId.toStdString()))
    {
        parts = ProfileParts(dir + "/MyParts.DEF");
        english = ProfileParts(dir + "/en/MyParts.DEF");
        send = Table(dir + "/SC_Rigmo.SCM", "Send Command List");
        receive = Table(dir + "/RC_Rigmo.RCM", "Receive Command List");
    }
    QString Ini() const { return dir + "/rigmo.ini"; }
    QString SendValue(const QString& title) const
    {
        for (const auto& e : send)
            if (e.first.compare(title, Qt::CaseInsensitive) == 0)
                return e.second;
        return {};
    }
    QString Rules(const QString& head) const
    {
        for (const auto& e : receive)
            if (e.first == head)
                return e.second;
        return {};
    }
    bool Visible(int n) const { return parts.contains(n) && parts[n].value(2) == "1"; }
    int Field(int n, int i) const { return parts[n].value(i).toInt(); }
    int Rigctld(const char* key) const { return ReadSettingInt(Ini(), QStringLiteral("Rigctld"), key, -1); }
    // The rig's answers to a command text (the reads and sets of a title).
    QString Answer(rigsim::TRigModel& rig, const QString& title) const
    {
        return QString::fromStdString(rig.Feed(Sent(SendValue(title), parts, *radio).toStdString()));
    }
};

// The profiles are the radios of the facts file the simulator is built from.
QStringList ProfileIds()
{
    QStringList ids;
    for (const auto& d : rigsim::RigDialects())
        ids << QString::fromStdString(d.id);
    return ids;
}
const QStringList kIds = ProfileIds();

}   // namespace

TEST(Profiles, OneFolderPerSimulatedRadioWithEveryFile)
{
    QStringList folders = QDir(kProfiles).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    QStringList ids = kIds;
    // The Icom radios speak CI-V; their profiles have checks of their own.
    for (const auto& d : rigsim::CivDialects())
        ids << QString::fromStdString(d.id);
    ids.sort();
    EXPECT_EQ(folders, ids);
    for (const QString& id : ids)
        for (const char* name : {"MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM", "Serial1.INI",
                                 "rigmo.ini", "profile.ini", "en/MyParts.DEF", "en/rigmo.ini"})
            EXPECT_TRUE(QFileInfo::exists(kProfiles + "/" + id + "/" + name)) << id.toStdString() << "/" << name;
}

class EachProfile : public ::testing::TestWithParam<QString> {};

INSTANTIATE_TEST_SUITE_P(Radios, EachProfile, ::testing::ValuesIn(kIds.begin(), kIds.end()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_P(EachProfile, EveryLineLoadsWholeInBothLanguages)
{
    TProfile p(GetParam());
    ASSERT_NE(p.radio, nullptr);
    EXPECT_GE(p.parts.size(), 25);
    for (const auto* panel : {&p.parts, &p.english}) {
        for (auto it = panel->cbegin(); it != panel->cend(); ++it) {
            EXPECT_EQ(PlanApply(it.key(), it.value(), Load).Outcome, TApplyOutcome::Complete) << "part " << it.key();
            EXPECT_EQ(static_cast<std::size_t>(it.value().size()), FieldTable(KindOfPart(it.key())).size())
                << "part " << it.key() << ": a short line leaves font groups unread";
        }
    }
}

TEST_P(EachProfile, PartsFitTheWindowAndNothingActiveOverlaps)
{
    TProfile p(GetParam());
    const QRect panel(0, 0, p.Field(0, 6), p.Field(0, 7));
    // The window is as large as the background panel, so nothing is cut off.
    EXPECT_GE(ReadSettingInt(p.Ini(), "Window", "Main_Width", 0), panel.width());
    EXPECT_GE(ReadSettingInt(p.Ini(), "Window", "Main_Height", 0), panel.height());
    ExpectPartsInsideAndApart(p, panel);
}

// The English panel differs in its captions only.
TEST_P(EachProfile, TheEnglishPanelIsTheSamePanel)
{
    TProfile p(GetParam());
    ASSERT_EQ(p.english.keys(), p.parts.keys());
    for (int n : p.parts.keys()) {
        const QStringList& ja = p.parts[n];
        const QStringList& en = p.english[n];
        for (int i = 0; i < ja.size(); ++i) {
            const bool caption = (PartNumbers::IsButton(n) || n == 0) && (i == 28 || (i >= 33 && i <= 36));
            if (!caption) {
                EXPECT_EQ(en.value(i).toStdString(), ja.value(i).toStdString()) << "part " << n << " field " << i;
            }
        }
        for (const QString& f : en)
            for (QChar c : f)
                EXPECT_LT(c.unicode(), 0x80) << "part " << n << ": " << f.toStdString();
    }
}

TEST_P(EachProfile, EveryTitleNamedByPartsAndListsExists)
{
    TProfile p(GetParam());
    QStringList texts = TextsNamedByParts(p.parts);
    QStringList startup, periodic;
    ReadSettingList(p.Ini(), "Initial", "SendIniList", startup);
    ReadSettingList(p.Ini(), "SKED Send", "Send Command", periodic);
    EXPECT_FALSE(startup.isEmpty());
    EXPECT_FALSE(periodic.isEmpty());
    texts << startup << periodic;
    for (const QString& text : texts) {
        QStringList titles;
        SplitCommaText(titles, text);
        for (const QString& t : titles)
            EXPECT_FALSE(p.SendValue(t).isEmpty()) << "no send entry titled \"" << t.toStdString() << "\"";
    }
}

TEST_P(EachProfile, EverySendEntryIsACommandTheRadioAccepts)
{
    TProfile p(GetParam());
    for (const auto& [title, value] : p.send) {
        rigsim::TRigModel rig(1, *p.radio);
        const QString text = Sent(value, p.parts, *p.radio);
        const std::string answer = rig.Feed(text.toStdString());
        EXPECT_EQ(answer.find('?'), std::string::npos)
            << title.toStdString() << " sends " << text.toStdString() << ", answered " << answer;
    }
}

TEST_P(EachProfile, EveryReplyRuleFitsTheRadiosAnswer)
{
    TProfile p(GetParam());
    // The answers of every read the profile sends, by head.
    QMap<QString, QString> answers;
    for (const auto& [title, value] : p.send) {
        if (value.contains('['))
            continue;
        rigsim::TRigModel rig(1, *p.radio);
        for (const QString& reply : p.Answer(rig, title).split(';', Qt::SkipEmptyParts))
            answers.insert(reply.left(2), reply.mid(2));
    }
    for (const auto& [head, rules] : p.receive) {
        ASSERT_EQ(head.size(), 2) << head.toStdString();
        ASSERT_TRUE(answers.contains(head)) << "no read of the profile asks for " << head.toStdString();
        const QString param = answers[head];
        int pos = 0;
        for (const QString& rule : SplitPartsCommaText(rules)) {
            const int open = rule.indexOf('[');
            const int width = (open < 0 ? rule : rule.left(open)).toInt();
            if (open >= 0) {
                const QStringList targets = rule.mid(open + 1, rule.indexOf(']') - open - 1).split(';');
                for (const QString& target : targets) {
                    const int part = target.left(3).toInt();
                    EXPECT_TRUE(part == 0 || p.Visible(part)) << head.toStdString() << ": part " << part;
                }
                if (targets.size() > 1) {
                    EXPECT_EQ(width, 1) << head.toStdString();
                    // Ten digits, and past them only as far as a letter code's button.
                    EXPECT_TRUE(targets.size() == 10 || (targets.size() > 10 && targets.last() != "000"))
                        << head.toStdString() << ": " << targets.size() << " targets";
                }
            }
            pos += width;
        }
        EXPECT_LE(pos, param.size()) << head.toStdString() << " rules are wider than the answer "
                                     << param.toStdString();
    }
}

// Each rule cuts the radio's real answer at the right places: a rule one
// character off still fits the answer but lights the wrong part.
TEST_P(EachProfile, RepliesPutTheRadiosStateIntoTheRightParts)
{
    TProfile p(GetParam());
    const int digits = p.radio->frequencyDigits;
    const auto decode = [&](rigsim::TRigModel& rig, const QString& title) {
        QMap<int, QString> written;
        for (const QString& reply : p.Answer(rig, title).split(';', Qt::SkipEmptyParts))
            written.insert(Decode(p.Rules(reply.left(2)), reply.mid(2)));
        return written;
    };
    {
        rigsim::TRigModel rig(1, *p.radio);
        rig.FrontPanel(QStringLiteral("FA%1;FB%2;")
                           .arg(7012340, digits, 10, QChar('0'))
                           .arg(21100000, digits, 10, QChar('0'))
                           .toStdString());
        EXPECT_EQ(decode(rig, "FA READ").value(100).toLongLong(), 7012340);
        EXPECT_EQ(decode(rig, "FB READ").value(101).toLongLong(), 21100000);
    }
    // Every mode button is lit by the mode it sets, from the mode read and
    // from the information answer where the profile reads the mode there
    // (a letter code such as Yaesu's DATA-U too).
    const bool modeFromInformation = p.Rules("IF").contains(QStringLiteral("230"));
    for (int n = 230; n < 240; ++n) {
        if (!p.parts.contains(n))
            continue;
        rigsim::TRigModel rig(1, *p.radio);
        p.Answer(rig, p.parts[n].value(31));
        EXPECT_EQ(decode(rig, "MD READ").value(n), "selected") << "button " << n << " from MD READ";
        if (modeFromInformation) {
            EXPECT_EQ(decode(rig, "IF READ").value(n), "selected") << "button " << n << " from IF READ";
        }
    }
    // The transmit button follows the radio; the split button too (where
    // the radio has a reply that says so in one place on every firmware).
    if (!p.SendValue("TX READ").isEmpty() || !p.Rules("IF").isEmpty()) {
        rigsim::TRigModel rig(1, *p.radio);
        p.Answer(rig, "TX");
        const QString state = p.SendValue("TX READ").isEmpty() ? "IF READ" : "TX READ";
        EXPECT_NE(decode(rig, state).value(241).toInt(), 0);
        p.Answer(rig, "RX");
        EXPECT_EQ(decode(rig, state).value(241).toInt(), 0);
    }
    if (!p.SendValue("SPLIT READ").isEmpty() || !p.Rules("IF").isEmpty()) {
        rigsim::TRigModel rig(1, *p.radio);
        // Split receives on A and transmits on B, from wherever the receiver was.
        if (p.radio->split == rigsim::TSplitStyle::ReceiveTransmitVfo)
            rig.FrontPanel("FR1;");
        p.Answer(rig, "SPLIT ON");
        EXPECT_EQ(rig.State().receiveVfo, 0);
        EXPECT_EQ(rig.State().transmitVfo, 1);
        const QString split = p.SendValue("SPLIT READ").isEmpty() ? "IF READ" : "SPLIT READ";
        EXPECT_NE(decode(rig, split).value(242).toInt(), 0);
        p.Answer(rig, "SPLIT OFF");
        EXPECT_EQ(decode(rig, split).value(242).toInt(), 0);
    }
    // The gains and the power setting come back into their displays.
    struct TLevel {
        const char* set;
        const char* read;
        int part;
    };
    for (const auto& [title, read, part] :
         {TLevel{"AF SET", "AG READ", 300}, TLevel{"RF SET", "RG READ", 301}, TLevel{"PC SET", "PC READ", 304}}) {
        if (!p.parts.contains(part))
            continue;
        rigsim::TRigModel rig(1, *p.radio);
        p.Answer(rig, title);
        const int middle = (p.Field(part, 18) + p.Field(part, 19)) / 2;
        EXPECT_EQ(decode(rig, read).value(part).toInt(), middle) << title;
    }
    // The S-meter gets the meter reading, within the meter's full scale.
    {
        rigsim::TRigModel rig(1, *p.radio);
        const QString value = decode(rig, "SM READ").value(320);
        EXPECT_FALSE(value.isEmpty());
        EXPECT_LE(value.toInt(), p.Field(320, 21));
    }
}

TEST_P(EachProfile, TheSettingsNameTheRadioAndMapItsParts)
{
    TProfile p(GetParam());
    const QString name = ReadSettingString(p.Ini(), "Machine", "name", "");
    EXPECT_EQ(name.toStdString(), p.radio->name);
    const QString profile = p.dir + "/profile.ini";
    EXPECT_EQ(ReadSettingString(profile, "Profile", "Maker", "") + " " +
                  ReadSettingString(profile, "Profile", "Model", ""),
              name);
    EXPECT_FALSE(ReadSettingString(profile, "Profile", "AlsoFits", "").isEmpty());
    EXPECT_FALSE(ReadSettingString(profile, "Profile", "Note", "").isEmpty());
    EXPECT_FALSE(ReadSettingString(profile, "Profile", "Note_ja", "").isEmpty());
    const QString serial = p.dir + "/Serial1.INI";
    for (const char* key : {"BitRate", "StopBits", "FlowControl"})
        EXPECT_NE(ReadSettingString(profile, "Profile", key, ""), "") << key;
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "BaudRate", ""),
              ReadSettingString(profile, "Profile", "BitRate", "x"));
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "StopBit", ""),
              ReadSettingString(profile, "Profile", "StopBits", "x"));
    // Nothing in a real radio's files calls it the demo or the simulator.
    for (const QString& file : QDir(p.dir).entryList(QDir::Files) + QStringList{"en/MyParts.DEF", "en/rigmo.ini"})
        for (const QString& l : ProfileLines(p.dir + "/" + file))
            for (const char* word : {"デモ", "シミュレータ", "demo", "simulat"})
                EXPECT_FALSE(l.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
                    << file.toStdString() << ": " << l.toStdString();

    EXPECT_TRUE(PartNumbers::IsDial(p.Rigctld("FreqDial")) && p.Visible(p.Rigctld("FreqDial")));
    EXPECT_TRUE(PartNumbers::IsDial(p.Rigctld("VfoBDial")) && p.Visible(p.Rigctld("VfoBDial")));
    EXPECT_TRUE(PartNumbers::IsMeter(p.Rigctld("StrengthMeter")) && p.Visible(p.Rigctld("StrengthMeter")));
    for (const char* key : {"PttButton", "SplitButton"})
        EXPECT_TRUE(PartNumbers::IsButton(p.Rigctld(key)) && p.Visible(p.Rigctld(key))) << key;
    const int swap = p.Rigctld("SwapButton");
    EXPECT_TRUE(swap == 0 || (PartNumbers::IsButton(swap) && p.Visible(swap)));
    EXPECT_EQ(swap != 0, !p.radio->swapCommand.empty());
    const QStringList modes = ReadSettingString(p.Ini(), "Rigctld", "ModeButtons", "").split(',', Qt::SkipEmptyParts);
    int modeButtons = 0;
    for (int n = 230; n < 240; ++n)
        modeButtons += p.Visible(n) ? 1 : 0;
    EXPECT_GE(modes.size(), modeButtons);
    EXPECT_GE(modeButtons, 4);
    for (const QString& m : modes) {
        const int part = m.section(':', 1).toInt();
        EXPECT_TRUE(PartNumbers::IsButton(part) && p.Visible(part)) << m.toStdString();
        EXPECT_EQ(p.Field(part, 30), 2) << m.toStdString() << " is in the mode group";
    }
}

TEST_P(EachProfile, ANewHomeTurnsTheWheelUpAndEveryBandButtonHasItsStack)
{
    const TProfile p(GetParam());
    for (const QString& ini : {p.Ini(), p.dir + "/en/rigmo.ini"})
        CheckNewHomeOperating(ini, p.parts, [&p](const QString& title) { return p.SendValue(title); });
}

TEST_P(EachProfile, MetersCarryTheirRadiosCalibration)
{
    // The S meter's reading at S9, from each radio's CAT reference.
    const std::map<QString, int> s9 = {{"ts2000", 15},  {"ts590", 15},  {"ts890", 35}, {"ft991a", 130},
                                       {"ftdx10", 130}, {"ft710", 130}, {"k3", 6},     {"kx3", 6},
                                       {"kx2", 6},      {"k4", 17},     {"qmx", 15}};
    const TProfile p(GetParam());
    ASSERT_TRUE(s9.count(p.id)) << p.id.toStdString();
    for (const QString& ini : {p.Ini(), p.dir + "/en/rigmo.ini"})
        CheckMeterScales(ini, p.parts, s9.at(p.id));
    // The notes say where the calibration comes from.
    EXPECT_TRUE(ReadSettingString(p.dir + "/profile.ini", "Profile", "Note", "").contains("S9"));
    EXPECT_TRUE(ReadSettingString(p.dir + "/profile.ini", "Profile", "Note_ja", "").contains("S9"));
    EXPECT_EQ(p.Field(320, 21), p.radio->meterFullScale);
}

TEST_P(EachProfile, DialLimitsAreTheRadiosTuningRange)
{
    TProfile p(GetParam());
    long long lowest = p.radio->tuning.front().first;
    long long highest = 0;
    for (const auto& [low, high] : p.radio->tuning) {
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    }
    for (const QString& l : ProfileLines(p.dir + "/DialParts.DEF")) {
        const QStringList f = l.split(',');
        ASSERT_EQ(f.size(), 5) << l.toStdString();
        if (f[0] != "100" && f[0] != "101")
            continue;
        // In units of 10 Hz: the top may stop one unit short of a round limit.
        EXPECT_EQ(f[2].toLongLong() * 10, lowest) << l.toStdString();
        EXPECT_LE(highest - f[3].toLongLong() * 10, 10) << l.toStdString();
        EXPECT_LE(f[3].toLongLong() * 10, highest) << l.toStdString();
    }
}

// What the rigctld server is given to work with: every level a gain or power
// display of the panel, on a scale whose ends are the radio's least and most,
// data tokens only on the radio's own data buttons, a confirming query the
// radio answers and a refusal form that matches what the radio refuses with.
TEST_P(EachProfile, TheRigctldMappingIsWhatTheRadioHas)
{
    TProfile p(GetParam());
    const TRigctlSettings s = ReadRigctlSettings(p.Ini());
    const QString written = ReadSettingString(p.Ini(), "Rigctld", "Levels", "");
    EXPECT_EQ(static_cast<qsizetype>(s.Levels.size()), written.split(',', Qt::SkipEmptyParts).size())
        << "unusable entries in " << written.toStdString();

    // Each token's display, the radio's command behind it, and what the radio
    // holds at the scale's top: the most gain, or 100 W of power.
    struct TLevelPart {
        const char* token;
        int part;
        const char* command;
    };
    const TLevelPart kinds[] = {{"AF", 300, "AG"}, {"RF", 301, "RG"}, {"RFPOWER", 304, "PC"}};
    for (const auto& [token, part, command] : kinds) {
        const auto it =
            std::find_if(s.Levels.begin(), s.Levels.end(), [&](const TRigctlLevel& l) { return l.Token == token; });
        EXPECT_EQ(it != s.Levels.end(), p.Visible(part)) << token << ": mapped exactly where the panel shows it";
        if (it == s.Levels.end())
            continue;
        EXPECT_EQ(it->Part, part) << token;
        ASSERT_TRUE(PartNumbers::IsDisplay(it->Part) && p.Visible(it->Part)) << token;
        const rigsim::TRigLevel* level = p.radio->Level(command);
        ASSERT_NE(level, nullptr) << token;
        const int shownLow = p.Field(part, 18), shownHigh = p.Field(part, 19);
        ASSERT_NE(it->Low, it->High) << token << " has a scale";
        for (int end : {it->Low, it->High})
            EXPECT_TRUE(end >= 0 && end <= shownHigh) << token << " scale end " << end;
        // The ends of the scale as the server sets them: through the display,
        // whose range holds the value.
        const auto held = [&](int raw) {
            rigsim::TRigModel rig(1, *p.radio);
            const QString set = p.SendValue(QString::fromLatin1(token) == "RFPOWER" ? "PC SET"
                                            : QString::fromLatin1(token) == "AF"    ? "AF SET"
                                                                                    : "RF SET");
            const QString text = Sent(set, p.parts, *p.radio, {{part, std::clamp(raw, shownLow, shownHigh)}});
            const std::string answer = rig.Feed(text.toStdString());
            EXPECT_EQ(answer.find('?'), std::string::npos) << token << ": " << text.toStdString() << " " << answer;
            return rig.State().*(level->field);
        };
        if (QString::fromLatin1(token) == "RFPOWER") {
            // Hamlib's fraction is of the radio's full power (100 W, or a QRP
            // radio's 15 or 10 W): half is half of it, whatever the radio's least.
            EXPECT_TRUE(it->High == 100 || it->High == level->high) << "full power is 100 W or the radio's most";
            EXPECT_EQ(held(it->High), it->High) << "full power";
            EXPECT_EQ(held((it->Low + it->High) / 2), it->High / 2) << "half power";
            EXPECT_EQ(held(it->Low), level->low);
        } else {
            EXPECT_EQ(held(it->High), level->attenuation ? level->low : level->high) << token << " at 1 is the most";
            EXPECT_EQ(held(it->Low), level->attenuation ? level->high : level->low) << token << " at 0 is the least";
        }
    }

    // A data token shares no button with a voice token: the button is the
    // radio's data mode, not a voice mode standing in for it.
    QMap<int, QStringList> tokens;
    for (const auto& [token, button] : s.ModeButtons)
        tokens[button] << QString::fromStdString(token);
    EXPECT_EQ(static_cast<qsizetype>(s.ModeButtons.size()),
              ReadSettingString(p.Ini(), "Rigctld", "ModeButtons", "").split(',', Qt::SkipEmptyParts).size());
    for (auto it = tokens.cbegin(); it != tokens.cend(); ++it) {
        const bool data = std::any_of(it->begin(), it->end(), [](const QString& t) { return t.startsWith("PKT"); });
        const bool voice = std::any_of(it->begin(), it->end(), [](const QString& t) { return !t.startsWith("PKT"); });
        EXPECT_FALSE(data && voice) << "button " << it.key() << ": " << it->join(',').toStdString();
    }
    for (int n = 230; n < 240; ++n)
        EXPECT_EQ(p.parts.contains(n), tokens.contains(n)) << "mode button " << n << " has a token";

    // The confirming query is answered, under its own head, and its answer is
    // no refusal; what the radio cannot take is answered in the refusal form.
    ASSERT_FALSE(s.ConfirmQuery.isEmpty());
    {
        rigsim::TRigModel rig(1, *p.radio);
        QString answer = QString::fromStdString(rig.Feed(s.ConfirmQuery.toStdString()));
        ASSERT_TRUE(answer.endsWith(';')) << answer.toStdString();
        answer.chop(1);
        EXPECT_TRUE(answer.startsWith(s.ConfirmQuery.chopped(1))) << answer.toStdString();
        EXPECT_FALSE(answer.contains(';')) << "one reply: " << answer.toStdString();
        EXPECT_FALSE(RigctlIsRefusal(answer, s.RefusalReply)) << answer.toStdString();
    }
    const QString tooLow = "FA" + QString::number(1).rightJustified(p.radio->frequencyDigits, '0') + ";";
    for (const QString& refused : {tooLow, QStringLiteral("ZZ;"), QStringLiteral("MDZ;")}) {
        rigsim::TRigModel rig(1, *p.radio);
        QString answer = QString::fromStdString(rig.Feed(refused.toStdString()));
        answer.chop(1);
        EXPECT_TRUE(RigctlIsRefusal(answer, s.RefusalReply))
            << refused.toStdString() << " answered " << answer.toStdString() << ", refusal form "
            << s.RefusalReply.toStdString();
    }

    // A power button or a passband display only where the panel has one.
    EXPECT_TRUE(s.PowerButton == 0 || (PartNumbers::IsButton(s.PowerButton) && p.Visible(s.PowerButton)));
    if (s.PassbandPart != 0) {
        ASSERT_TRUE(PartNumbers::IsDisplay(s.PassbandPart) && p.Visible(s.PassbandPart));
        if (!s.PassbandWidths.empty()) {
            EXPECT_EQ(static_cast<int>(s.PassbandWidths.size()),
                      p.Field(s.PassbandPart, 19) - p.Field(s.PassbandPart, 18) + 1)
                << "a width for every value of the display";
        }
    }
}
