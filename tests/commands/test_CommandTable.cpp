/*
 * Checks how command tables are looked up, how they are loaded from files, and how receive rules
 * are made from them. Each load test writes exact bytes into a temporary folder, loads them into a
 * QStringList and compares the table, the notices shown and, in some tests, the log. Two kinds of
 * failure are kept apart: a file that can be read but is the wrong kind empties the table, while
 * one that cannot be read leaves the table as it was. A damaged table is still used as far as it
 * goes, and its file is backed up before the next write.
 */
#include "CommandTable.h"
#include "ResourceStr.h"
#include "TextFile.h"
#include "support/EngineFakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CommandTableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TRecordingNotice notice;
    QStringList logged;
    // Captures this, so it collects into the fixture of the running test. Some tests pass nullptr
    // instead, as a load has to work without a log.
    std::function<void(const QString&)> log = [this](const QString& t) { logged << t; };

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so
        // cannot be used in a function that returns one. The file is opened without text mode, so
        // line ends and NUL bytes reach the disk exactly as given.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(CommandTableTest, LookupIgnoresCaseAndTakesTheFirstMatch)
{
    // The first "=" ends the title, so "X=AB=CD" has the title X and later ones belong to the
    // value. Blanks are not trimmed and part of a title does not match. A line without "=" has no
    // title at all: the empty title finds "=EMPTY" but not such a line.
    const QStringList table{"X=AB=CD,1[200],;", "MODE=MD,1,;", "mode=MD,2,;", "no equals sign", "=EMPTY,,;"};
    EXPECT_EQ(LookupCommandValue(table, "x"), "AB=CD,1[200],;");
    EXPECT_EQ(LookupCommandValue(table, "Mode"), "MD,1,;");
    EXPECT_EQ(LookupCommandValue(table, ""), "EMPTY,,;");
    EXPECT_EQ(LookupCommandValue(table, "no equals sign"), "");
    EXPECT_EQ(LookupCommandValue(table, "MOD"), "");
    EXPECT_EQ(LookupCommandValue(table, " MODE"), "");
    EXPECT_EQ(LookupCommandValue(QStringList{"no equals"}, ""), "");
}

TEST_F(CommandTableTest, TitlesKeepOrderAndLeaveOutTheHeaderName)
{
    EXPECT_EQ(CommandTitles({"A=1", "Title=Send Command List", "no equals", "B C=2", "A=3"}),
              (QStringList{"A", "", "B C", "A"}));
}

TEST_F(CommandTableTest, LoadAcceptsTheHeaderOnAnyLineInAnyCase)
{
    QStringList table{"OLD=1"};
    // Mixes CR LF, LF and CR alone, which must all end a line, and puts the header fifth to show
    // that its place does not matter. The header is taken out and the old content is gone.
    const QString file = Write("a.SCM", "A=1\r\nB=2\nC=3\rD=4\r\ntitle=send command list\r\nE=5\r\n");
    EXPECT_TRUE(LoadCommandTable(table, file, SendTableKind(), notice, log));
    EXPECT_EQ(table, (QStringList{"A=1", "B=2", "C=3", "D=4", "E=5"}));
    EXPECT_TRUE(notice.Texts.isEmpty());
    EXPECT_TRUE(logged.isEmpty());
}

// The first TITLE line decides the kind of table and is dropped; a later one is an ordinary entry
// and stays.
TEST_F(CommandTableTest, OnlyTheFirstHeaderLineIsRemoved)
{
    QStringList table;
    const QString file = Write("a.RCM", "TITLE=Receive Command List\r\nFA=11[100d]\r\nTITLE=again\r\n");
    EXPECT_TRUE(LoadCommandTable(table, file, ReceiveTableKind(), notice, log));
    EXPECT_EQ(table, (QStringList{"FA=11[100d]", "TITLE=again"}));
}

TEST_F(CommandTableTest, WrongOrEmptyFilesClearTheTableAndSaySo)
{
    // In the last case the right header comes second, after another TITLE line, and the file is
    // still refused. Each case starts from a filled table, so that clearing it can be seen.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.SCM", ""},
        {"receive.SCM", "TITLE=Receive Command List\r\nFA=11[100d]\r\n"},
        {"noheader.SCM", "FA=FA,11[100],;\r\n"},
        {"firstwins.SCM", "TITLE=Other\r\nTITLE=Send Command List\r\nA=1\r\n"},
    };
    for (const auto& c : cases) {
        QStringList table{"OLD=1"};
        notice.Texts.clear();
        logged.clear();
        const QString file = Write(c.name, c.bytes);
        EXPECT_FALSE(LoadCommandTable(table, file, SendTableKind(), notice, log)) << c.name;
        EXPECT_TRUE(table.isEmpty()) << c.name;
        // The text, and the file it is about.
        const QString told = ResourceStr::NotSendTable() + u'\n' + QDir::toNativeSeparators(file);
        EXPECT_EQ(notice.Texts, QStringList{told}) << c.name;
        EXPECT_EQ(logged, QStringList{told}) << c.name;
    }
}

// A table that was read but not whole: the lines it could give are the
// table, one message names the file and the line, and the file is kept
// before anything writes over it.
TEST_F(CommandTableTest, APartlyDamagedTableIsUsedNamedAndKept)
{
    const QByteArray header = "TITLE=Send Command List\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList table;
        const char* why;   // nullptr: nothing to tell
    } cases[] = {
        {"a NUL ends the text",
         header + "FA=FA,11[100],;\r\nMD=MD" + QByteArray(1, '\0') + ",1,;\r\nIF=IF,,;\r\n",
         {"FA=FA,11[100],;", "MD=MD"},
         " の 3 行目"},
        {"a line far too long",
         header + "X=" + QByteArray(100 * 1024, 'x') + "\r\nIF=IF,,;\r\n",
         {"IF=IF,,;"},
         " の 2 行目"},
        {"cut inside the last entry", header + "IF=IF,,;\r\nFA=FA,11[1", {"IF=IF,,;", "FA=FA,11[1"}, " の 3 行目"},
        {"no last line end, but whole", header + "IF=IF,,;", {"IF=IF,,;"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notice.Texts.clear();
        QStringList table;
        // All cases use the same path, so the last one also shows that the mark from an earlier
        // damaged load does not stay on the file.
        const QString file = Write("t.SCM", c.bytes);
        EXPECT_TRUE(LoadCommandTable(table, file, SendTableKind(), notice, nullptr));
        EXPECT_EQ(table, c.table);
        if (!c.why) {
            EXPECT_TRUE(notice.Texts.isEmpty());
            EXPECT_FALSE(FileNotFullyUsed(file));
            continue;
        }
        ASSERT_EQ(notice.Texts.size(), 1);
        EXPECT_TRUE(notice.Texts[0].contains(QDir::toNativeSeparators(file) + QString::fromUtf8(c.why)))
            << notice.Texts[0].toStdString();
        EXPECT_TRUE(FileNotFullyUsed(file));
        // Removes the copy left by the case before, so the backup read below can only come from
        // this one.
        QFile::remove(file + ".bak");
        ASSERT_TRUE(WriteTextLines(file, {QStringLiteral("TITLE=Send Command List")}));
        QFile kept(file + ".bak");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The backup must hold the original bytes, damage included, and not the lines that could
        // be read from them.
        EXPECT_EQ(kept.readAll(), c.bytes);
    }
}

// Missing, a folder, or too large to be a table: the table stays as it was
// and the message names the file and what is wrong.
TEST_F(CommandTableTest, AnUnreadableFileLeavesTheTableAsItWas)
{
    QDir(dir.path()).mkdir("folder.RCM");
    const QString huge = dir.filePath("huge.RCM");
    {
        // The inner scope closes the file before it is loaded. It starts with a valid header and
        // resize takes it one byte past the limit, so its size is the only reason to refuse it.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TITLE=Receive Command List\r\n");
        ASSERT_TRUE(f.resize(MaxTextFileBytes + 1));
    }
    struct {
        const char* name;
        QString file;
        const char* why;
    } cases[] = {
        {"missing", dir.filePath("missing.RCM"), ""},
        {"folder", dir.filePath("folder.RCM"), "folder"},
        {"too large", huge, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notice.Texts.clear();
        QStringList table{"OLD=1"};
        EXPECT_FALSE(LoadCommandTable(table, c.file, ReceiveTableKind(), notice, nullptr));
        EXPECT_EQ(table, QStringList{"OLD=1"});
        ASSERT_EQ(notice.Texts.size(), 1);
        EXPECT_TRUE(notice.Texts[0].startsWith(ResourceStr::ReceiveTableReadError())) << notice.Texts[0].toStdString();
        EXPECT_TRUE(notice.Texts[0].contains(c.file)) << notice.Texts[0].toStdString();
        EXPECT_TRUE(notice.Texts[0].contains(QLatin1String(c.why))) << notice.Texts[0].toStdString();
    }
}

TEST_F(CommandTableTest, ASecondLoadReplacesTheWholeTable)
{
    // The first table is the longer one: a load that wrote over lines instead of replacing the
    // table would leave B=2 behind.
    QStringList table;
    ASSERT_TRUE(LoadCommandTable(table, Write("1.SCM", "TITLE=Send Command List\r\nA=1\r\nB=2\r\n"), SendTableKind(),
                                 notice, log));
    ASSERT_TRUE(
        LoadCommandTable(table, Write("2.SCM", "TITLE=Send Command List\r\nC=3\r\n"), SendTableKind(), notice, log));
    EXPECT_EQ(table, QStringList{"C=3"});
}

TEST_F(CommandTableTest, ANulCharacterEndsTheText)
{
    QStringList table;
    // The length is given because a QByteArray made from the literal alone would stop at the NUL.
    // The 40 bytes take in the B=2 line, which must not appear in the table.
    const QString file = Write("nul.SCM", QByteArray("TITLE=Send Command List\r\nA=1\0tail\r\nB=2\r\n", 40));
    ASSERT_TRUE(LoadCommandTable(table, file, SendTableKind(), notice, log));
    EXPECT_EQ(table, QStringList{"A=1"});
}

TEST_F(CommandTableTest, ShiftJisTitlesAreReadAsText)
{
    QStringList table;
    // "周波数" in CP932
    const QString file = Write("sj.SCM", QByteArray("TITLE=Send Command List\r\n\x8e\xfc\x94\x67\x90\x94=FA,;\r\n"));
    ASSERT_TRUE(LoadCommandTable(table, file, SendTableKind(), notice, log));
    EXPECT_EQ(LookupCommandValue(table, QStringLiteral("周波数")), "FA,;");
}

TEST_F(CommandTableTest, ReceiveRulesFollowTheTableTheyWereMadeFrom)
{
    // One object is used throughout, so what it made from an earlier table must not show up after
    // a change. The first matching entry wins whatever its case, and a head without an entry gives
    // empty rules, not an error.
    TReceiveRules rules;
    QStringList table{"FA=11[100d]", "fa=2", "MD=1[240;241]"};
    EXPECT_EQ(rules.Find(table, "fa").Rules, QStringList{"11[100d]"});
    EXPECT_EQ(rules.Find(table, "MD").Parsed.at(0).Targets.size(), 2u);
    EXPECT_TRUE(rules.Find(table, "XY").Parsed.empty());

    // The table keeps its size and only one line differs, so a check of the number of lines would
    // not notice this change.
    table[0] = "FA=3,8[101d]";   // an editor's change in place
    EXPECT_EQ(rules.Find(table, "FA").Rules, (QStringList{"3", "8[101d]"}));
    table = QStringList{"XY=1"};   // a new table
    EXPECT_TRUE(rules.Find(table, "FA").Parsed.empty());
    EXPECT_EQ(rules.Find(table, "xy").RuleText, "1");
}

}   // namespace
