// The sample panel is data; these checks keep its files consistent with each
// other and with the dialect of the simulated rig it is made for: every line
// loads whole, every title a part or list names exists, every command the
// panel can send is one the rig accepts, and every reply rule fits the rig's
// answers.
#include "MyutyFiles.h"
#include "Myutyfunc.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "RigModel.h"
#include "TextFile.h"
#include "support/NewHomeCheck.h"
#include "support/PanelLayoutCheck.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRect>
#include <QSet>

using namespace PartsDef;

namespace {

const QString kData = QStringLiteral(RIGMO_DATA_DIR);

QStringList Lines(const QString& name)
{
    // A failed read is recorded without stopping the test, so callers go on with whatever list
    // they get and must cope with an empty one.
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(kData + "/" + name, lines)) << name.toStdString();
    return lines;
}

// name=value lines after the header, as the tables keep them.
QList<QPair<QString, QString>> Table(const QString& name, const QString& header)
{
    QStringList lines = Lines(name);
    EXPECT_FALSE(lines.isEmpty());
    // On an empty list value(0) gives an empty string, so the header check fails cleanly instead
    // of indexing past the end.
    EXPECT_EQ(lines.value(0), "TITLE=" + header);
    QList<QPair<QString, QString>> out;
    for (const QString& l : lines.mid(1)) {
        // Only the first equals sign separates, so a value may contain more of them. A result of
        // -1 (no sign) or 0 (no title) is reported below.
        const int eq = l.indexOf('=');
        EXPECT_GT(eq, 0) << l.toStdString();
        out.append({l.left(eq), l.mid(eq + 1)});
    }
    return out;
}

// The panel's three files, loaded by the constructor, so load errors are counted against the test
// that builds the sample. The send and receive tables are lists, which keeps file order and
// repeated titles.
struct TSample {
    QMap<int, QStringList> parts;   // number -> fields
    QList<QPair<QString, QString>> send;
    QList<QPair<QString, QString>> receive;

    TSample()
    {
        for (const QString& l : Lines("MyParts.DEF")) {
            const QStringList f = SplitPartsCommaText(l);
            // Checked before the insert, because insert would silently replace the earlier line of
            // the same part.
            EXPECT_FALSE(parts.contains(f.value(0).toInt())) << "twice: " << l.toStdString();
            parts.insert(f.value(0).toInt(), f);
        }
        send = Table("SC_Rigmo.SCM", "Send Command List");
        receive = Table("RC_Rigmo.RCM", "Receive Command List");
    }
    // Titles match without regard to case and the first match wins. An unknown title and an entry
    // with no text both give an empty string, so callers treat them alike.
    QString SendValue(const QString& title) const
    {
        for (const auto& e : send)
            if (e.first.compare(title, Qt::CaseInsensitive) == 0)
                return e.second;
        return {};
    }
    bool Visible(int n) const { return parts.contains(n) && parts[n].value(2) == "1"; }
    // A missing part, a short line or a non-numeric field all read as 0. On a const map the index
    // operator inserts nothing.
    int Field(int n, int i) const { return parts[n].value(i).toInt(); }
};

QString Ini() { return kData + "/rigmo.ini"; }

}   // namespace

TEST(DemoSamplePanel, EveryLineLoadsWholeIntoItsPart)
{
    TSample s;
    // Guards the loop below, which would pass without checking anything if the map were empty.
    EXPECT_GE(s.parts.size(), 40);
    for (auto it = s.parts.cbegin(); it != s.parts.cend(); ++it) {
        const TApplyPlan plan = PlanApply(it.key(), it.value(), Load);
        EXPECT_EQ(plan.Outcome, TApplyOutcome::Complete) << "part " << it.key();
        EXPECT_EQ(static_cast<std::size_t>(it.value().size()), FieldTable(KindOfPart(it.key())).size())
            << "part " << it.key() << ": a short line leaves font groups unread";
    }
}

TEST(DemoSamplePanel, PartsFitTheWindowAndNothingActiveOverlaps)
{
    TSample s;
    // The window's size comes from fields 6 and 7 of part 0, and the parts are measured against
    // that rectangle.
    ExpectPartsInsideAndApart(s, QRect(0, 0, s.Field(0, 6), s.Field(0, 7)));
}

TEST(DemoSamplePanel, EveryTitleNamedByPartsAndListsExists)
{
    TSample s;
    QStringList texts;
    for (auto it = s.parts.cbegin(); it != s.parts.cend(); ++it) {
        const int n = it.key();
        const QStringList& f = it.value();
        if (PartNumbers::IsButton(n))
            texts << f.value(31) << f.value(32);
        else if (PartNumbers::IsDial(n))
            texts << f.value(54);
        else if (PartNumbers::IsDisplay(n))
            texts << f.value(20) << f.value(21);
    }
    QStringList startup, periodic;
    ReadSettingList(Ini(), "Initial", "SendIniList", startup);
    ReadSettingList(Ini(), "SKED Send", "Send Command", periodic);
    // An empty list would make the title check below pass with nothing to look up.
    EXPECT_FALSE(startup.isEmpty());
    EXPECT_FALSE(periodic.isEmpty());
    texts << startup << periodic;
    for (const QString& text : texts) {
        QStringList titles;
        // One text can name several titles separated by commas, so each is looked up by itself.
        SplitCommaText(titles, text);
        for (const QString& t : titles)
            EXPECT_FALSE(s.SendValue(t).isEmpty()) << "no send entry titled \"" << t.toStdString() << "\"";
    }
}

TEST(DemoSamplePanel, EverySendEntryIsACommandTheRigAccepts)
{
    TSample s;
    // A part reference gets a value such a part holds: a dial a frequency, a
    // display the middle of its range.
    auto sampleValue = [&](int part) -> long long {
        if (PartNumbers::IsDial(part))
            return 14100000;
        // The middle comes from fields 18 and 19 by integer division: limits of 0 and 255 would
        // give 127.
        if (PartNumbers::IsDisplay(part) && s.parts.contains(part))
            return (s.Field(part, 18) + s.Field(part, 19)) / 2;
        ADD_FAILURE() << "reference to part " << part;
        return 0;
    };
    for (const auto& [title, value] : s.send) {
        QString text;
        // Pieces are joined without their commas. A piece with a bracket is a digit count and a
        // part number: 11[100] refers to a dial, so 14100000 is padded to 11 digits and
        // 00014100000 is sent.
        for (const QString& piece : SplitPartsCommaText(value)) {
            const int open = piece.indexOf('[');
            if (open < 0) {
                text += piece;
                continue;
            }
            // A bracket with no count before it converts to 0 and is raised to one digit. The part
            // number is the three characters after the bracket.
            const int digits = std::max(1, piece.left(open).toInt());
            text += FormatZeroPadded(sampleValue(piece.mid(open + 1, 3).toInt()), digits);
        }
        if (!text.endsWith(';'))
            text += ';';
        // Each entry gets its own rig, so a state left by one command, such as transmitting,
        // cannot change how the next is received.
        rigsim::TRigModel rig;
        const std::string answer = rig.Feed(text.toStdString());
        // Only a refusal counts as failure; a set command that draws no answer passes.
        EXPECT_EQ(answer.find("?;"), std::string::npos) << title.toStdString() << " sends " << text.toStdString();
    }
}

TEST(DemoSamplePanel, EveryReplyRuleFitsTheRigsAnswer)
{
    TSample s;
    rigsim::TRigModel rig;
    QSet<QString> answered;
    for (const auto& [title, value] : s.send) {
        // Picks entries that refer to no part and end in a separate semicolon piece, such as FA,;
        // which joins to FA; below.
        if (value.contains('[') || !value.endsWith(",;"))
            continue;
        QString command;
        for (const QString& piece : SplitPartsCommaText(value))
            command += piece;
        // One command may bring several replies, so the text is cut at the semicolons and the
        // first two letters of each are kept.
        for (const QString& reply :
             QString::fromStdString(rig.Feed(command.toStdString())).split(';', Qt::SkipEmptyParts))
            answered << reply.left(2);
    }
    for (const auto& [head, rules] : s.receive) {
        ASSERT_EQ(head.size(), 2) << head.toStdString();
        EXPECT_TRUE(answered.contains(head)) << "no read of the sample asks for " << head.toStdString();
        rigsim::TRigModel fresh;
        // The reads of AG and SM carry a 0 before the terminator; the other heads are read bare.
        const std::string read = head.toStdString() + (head == "AG" || head == "SM" ? "0;" : ";");
        const QString answer = QString::fromStdString(fresh.Feed(read));
        ASSERT_TRUE(answer.startsWith(head)) << read;
        // Drops the two-letter head and the closing semicolon: AG0077; has 7 characters, so 4 are
        // taken from position 2, giving 0077.
        const QString param = answer.mid(2, answer.size() - 3);
        int pos = 0;
        for (const QString& rule : SplitPartsCommaText(rules)) {
            // A rule is a width, optionally followed by targets in brackets. A bare width just
            // skips characters, so the position advances in both cases.
            const int open = rule.indexOf('[');
            const int width = (open < 0 ? rule : rule.left(open)).toInt();
            if (open >= 0) {
                const QStringList targets = rule.mid(open + 1, rule.indexOf(']') - open - 1).split(';');
                const QString field = param.mid(pos, width);
                for (const QString& target : targets) {
                    const int part = target.left(3).toInt();
                    // Target 0 stands for no part and is accepted; any other target must exist and
                    // be visible.
                    EXPECT_TRUE(part == 0 || s.Visible(part)) << head.toStdString() << ": part " << part;
                }
                if (targets.size() > 1) {
                    // A selector: every digit the rig can send must have its target.
                    EXPECT_EQ(width, 1);
                    // One target for each decimal digit, since the digit is used as the index into
                    // the list.
                    EXPECT_EQ(targets.size(), 10) << head.toStdString();
                    EXPECT_LT(field.toInt(), targets.size());
                }
            }
            pos += width;
        }
        // Rules may stop short of the answer's end, but must not reach beyond it, where a field
        // would come out cut or empty.
        EXPECT_LE(pos, param.size()) << head.toStdString() << " rules are wider than the answer";
    }
}

namespace {

// What the sample's rules write for one reply: part -> the characters it gets
// (a display value) or, for a selector, the part it chooses.
QMap<int, QString> Decode(const QString& rules, const QString& param)
{
    QMap<int, QString> out;
    int pos = 0;
    // Walks the answer from left to right. With rules 1,3[300] and the parameter 0077, the first
    // rule skips the leading 0 and the second stores 077 for part 300. If two rules write the same
    // part, the later one stays.
    for (const QString& rule : SplitPartsCommaText(rules)) {
        const int open = rule.indexOf('[');
        const int width = (open < 0 ? rule : rule.left(open)).toInt();
        if (open >= 0) {
            const QStringList targets = rule.mid(open + 1, rule.indexOf(']') - open - 1).split(';');
            const QString field = param.mid(pos, width);
            if (targets.size() == 1)
                out.insert(targets[0].left(3).toInt(), field);
            else if (field.toInt() < targets.size())
                out.insert(targets[field.toInt()].left(3).toInt(), QStringLiteral("selected"));
        }
        pos += width;
    }
    return out;
}

}   // namespace

// Each rule cuts the rig's real answer at the right places: a rule one
// character off still fits the answer but lights the wrong part.
TEST(DemoSamplePanel, ReplyRulesPutTheRigsValuesIntoTheRightParts)
{
    struct TCase {
        const char* setup;   // commands that put the rig in a state
        const char* read;   // the read whose answer is dispatched
        int part;
        const char* value;   // what that part gets ("selected" for a selector)
    };
    // Values are compared as raw characters, so leading zeros count. The IF answer is checked for
    // two parts per state, since one reply both sets part 241 and selects a mode button; MD3 with
    // and MD5 without TX show 241 going from 1 to 0.
    const TCase cases[] = {
        {"FA00007012340;", "FA;", 100, "00007012340"},
        {"FB00050100000;", "FB;", 101, "00050100000"},
        {"MD3;", "MD;", 232, "selected"},
        {"MD9;", "MD;", 237, "selected"},
        {"AG0077;", "AG0;", 300, "077"},
        {"RG200;", "RG;", 301, "200"},
        {"SL04;", "SL;", 302, "04"},
        {"SH09;", "SH;", 303, "09"},
        {"PC050;", "PC;", 304, "050"},
        {"AI2;", "AI;", 240, "2"},
        {"PC050;TX;", "SM0;", 320, "0015"},
        {"MD3;TX;", "IF;", 241, "1"},
        {"MD3;TX;", "IF;", 232, "selected"},
        {"MD5;", "IF;", 241, "0"},
        {"MD5;", "IF;", 234, "selected"},
    };
    TSample s;
    QMap<QString, QString> rules;
    for (const auto& [head, list] : s.receive)
        rules.insert(head, list);
    for (const auto& c : cases) {
        rigsim::TRigModel rig;
        // The set-up commands go in first and their answers are dropped; only the answer to the
        // read is decoded.
        rig.Feed(c.setup);
        const QString answer = QString::fromStdString(rig.Feed(c.read));
        const QString head = answer.left(2);
        ASSERT_TRUE(rules.contains(head)) << c.read;
        const QMap<int, QString> written = Decode(rules[head], answer.mid(2, answer.size() - 3));
        // A part that no rule wrote yields an empty string here, so a missed target shows up as a
        // mismatch.
        EXPECT_EQ(written.value(c.part), QString::fromLatin1(c.value))
            << c.setup << c.read << " part " << c.part << " from " << answer.toStdString();
    }
}

TEST(DemoSamplePanel, ANewHomeTurnsTheWheelUpAndEveryBandButtonHasItsStack)
{
    const TSample sample;
    // Both settings files are checked against the same parts and send titles, those of the base
    // folder; the lambda lends the checker the title lookup.
    for (const QString& ini : {Ini(), kData + "/en/rigmo.ini"})
        CheckNewHomeOperating(ini, sample.parts, [&sample](const QString& title) { return sample.SendValue(title); });
}

TEST(DemoSamplePanel, TheSMeterCarriesTheSimulatedRadiosCalibration)
{
    const TSample sample;
    for (const QString& ini : {Ini(), kData + "/en/rigmo.ini"})
        CheckMeterScales(ini, sample.parts, 15);   // the TS-2000's S9: 15 of 30
}
