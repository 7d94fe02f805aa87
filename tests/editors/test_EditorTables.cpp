// The editors' table rules without widgets.
#include "EditorDialogs.h"
#include "EditorTables.h"
#include "support/QtGTestPrinters.h"

#include <gtest/gtest.h>

using namespace EditorTables;

namespace {

// Checks the plain functions beneath the editors, which work on string lists of NAME=value lines
// and need no window. Entry functions find, set, remove and sort lines by name; field and row
// functions split a value into what the editors show and join it again. The CI-V checks return an
// empty text for a good entry and a message for a bad one. The tables of cases pair inputs with
// exact results, so a change in a stored format shows here first.
TEST(EditorEntries, LookupIgnoresCaseAndFindsTheFirstLineWithEquals)
{
    const QStringList table{"NOEQUALS", "fa=FA,;", "FA=second", "X=AB=CD,1[200],;", "=empty"};
    // NOEQUALS is passed over, and fa at index 1 wins over the later FA at index 2.
    EXPECT_EQ(FindEntry(table, "FA"), 1);
    EXPECT_EQ(EntryValue(table, "Fa"), "FA,;");
    // Only the first equals sign separates name from value, so the second one stays in the value.
    EXPECT_EQ(EntryValue(table, "x"), "AB=CD,1[200],;");
    EXPECT_EQ(FindEntry(table, "NOEQUALS"), -1) << "a line without = has no name";
    // The line =empty has an empty name and is found at index 4; NOEQUALS at index 0 is no match,
    // although EntryName gives an empty text for it too.
    EXPECT_EQ(FindEntry(table, ""), 4);
    EXPECT_EQ(EntryName("NOEQUALS"), "");
    // The second argument names the entries to leave out, whatever their letter case. Both FA
    // lines go, and the lines without a name stay as empty texts.
    EXPECT_EQ(ListedNames(table, "fa"), QStringList({"", "X", ""}));
}

TEST(EditorEntries, SetReplacesInPlaceOrAppendsAndRemoveTakesTheFirst)
{
    QStringList table{"A=1", "b=2", "B=3"};
    // B matches b=2 first, so that line changes and the later B=3 is untouched.
    SetEntryValue(table, "B", "x");
    EXPECT_EQ(table, QStringList({"A=1", "b=x", "B=3"})) << "the stored name keeps its letter case";
    SetEntryValue(table, "C", "y,z");
    EXPECT_EQ(table.last(), "C=y,z");
    // Only the first match goes: b=x is removed and B=3 remains under the same name.
    EXPECT_TRUE(RemoveEntry(table, "b"));
    EXPECT_EQ(table, QStringList({"A=1", "B=3", "C=y,z"}));
    EXPECT_FALSE(RemoveEntry(table, "Q"));
    EXPECT_EQ(table.size(), 3);
}

TEST(EditorEntries, HeaderIsTakenWhereverItStandsAndOnlyWhenItsValueMatches)
{
    QStringList lines{"A=1", "title=send command list", "B=2"};
    // Name and value are both compared without regard to case, and the line is taken out of the
    // middle.
    EXPECT_TRUE(TakeHeader(lines, "Send Command List"));
    EXPECT_EQ(lines, QStringList({"A=1", "B=2"}));

    QStringList wrong{"TITLE=Receive Command List", "A=1"};
    EXPECT_FALSE(TakeHeader(wrong, "Send Command List"));
    EXPECT_EQ(wrong.size(), 2) << "lines stay as they came";
    QStringList empty;
    EXPECT_FALSE(TakeHeader(empty, "Send Command List"));
}

TEST(SendFields, SplitTable)
{
    struct Case {
        const char* value;
        TSendFields fields;
    } cases[] = {
        {"MD,5,;", {"MD", "5", ";"}},
        {"FA,;", {"FA", "", ";"}},
        {"IF,,;", {"IF", "", ";"}},
        {"X,1,2,;", {"X", "1,2", ";"}},
        {"FA,11[100],;", {"FA", "11[100]", ";"}},
        {"ONLY", {"ONLY", "", "ONLY"}},
    };
    for (const Case& c : cases) {
        const auto f = SplitSendValue(c.value);
        ASSERT_TRUE(f.has_value()) << c.value;
        EXPECT_EQ(*f, c.fields) << c.value;
    }
    EXPECT_FALSE(SplitSendValue("").has_value());
}

TEST(SendFields, JoinAndSendNow)
{
    EXPECT_EQ(JoinSendValue({"MD", "5", ";"}), "MD,5,;");
    // Joining writes both commas even for an empty parameter. A stored FA,; therefore comes back
    // as FA,,; which splits into the same fields.
    EXPECT_EQ(JoinSendValue({"FA", "", ";"}), "FA,,;");
    EXPECT_EQ(SendNowText({"MD", "5", ";"}, nullptr), "MD5;");
    EXPECT_EQ(SendNowText({"X", "1,2", ";"}, nullptr), "X12;");

    QStringList substituted;
    // The substitute gets the joined value and returns one in the same form. Its commas are
    // dropped afterwards, so FA,00014074000,; goes out as FA00014074000;.
    auto substitute = [&](const QString& v) {
        substituted << v;
        return QStringLiteral("FA,00014074000,;");
    };
    EXPECT_EQ(SendNowText({"FA", "11[100]", ";"}, substitute), "FA00014074000;");
    EXPECT_EQ(SendNowText({"IF", "", ";"}, substitute), "IF;");
    EXPECT_EQ(substituted, QStringList({"FA,11[100],;"})) << "only a text with [ is substituted";
}

TEST(SendFields, CivEntriesGoOutWholeAndMalformedOnesAreNamed)
{
    // The engine makes the bytes of every CI-V text, a comma byte included.
    QStringList substituted;
    // The byte 2C is a comma. Dropping commas, as for the other texts, would lose it, so with the
    // last argument true the result is passed on unchanged.
    auto bytes = [&](const QString& v) {
        substituted << v;
        return QString::fromLatin1("\xFE\x2C\xFD");
    };
    EXPECT_EQ(SendNowText({"$FE$2C", "", "$FD"}, bytes, true), QString::fromLatin1("\xFE\x2C\xFD"));
    EXPECT_EQ(substituted, QStringList({"$FE$2C,,$FD"}));
    // Without a function to make the bytes there is nothing to send, and the result is empty.
    EXPECT_EQ(SendNowText({"$FE", "", "$FD"}, nullptr, true), QString());

    // No catalogue is installed here: the texts are the Japanese ones.
    EXPECT_EQ(CivSendProblem({"$FE$FE$RIG$PC$05", "bcd5le[100]", "$FD"}), QString());
    // Positions count from one: $FE$FE takes 1 to 6, $RIG 7 to 10, $PC 11 to 13, so the faulty $
    // stands at 14.
    EXPECT_EQ(CivSendProblem({"$FE$FE$RIG$PC$0G", "", "$FD"}),
              "CI-V のコマンドとして読めません。14 文字目: $ の後に 16 進 2 桁 (または RIG、PC) がありません");
    EXPECT_TRUE(CivSendProblem({"$05", "11[100]", "$FD"}).contains("bcd5le[100]"));

    EXPECT_EQ(CivReceiveProblem("$15$02", {{"bcd2be", "[320d]"}}), QString());
    EXPECT_EQ(CivReceiveProblem("$04", {{"bcd1be", "[230,231]"}, {"1", ""}}), QString())
        << "a row's commas are stored as semicolons";
    EXPECT_FALSE(CivReceiveProblem("FA", {{"bcd5le", "[100d]"}}).isEmpty());
    // Two bytes are accepted as a name above; a third is not.
    EXPECT_FALSE(CivReceiveProblem("$15$02$00", {}).isEmpty());
    // Rows are counted from one as well, and the message quotes width and value joined, here with
    // the closing bracket absent.
    EXPECT_EQ(CivReceiveProblem("$03", {{"bcd5le", "[100d]"}, {"11", "[101d"}}),
              "2 行目の「11[101d」は CI-V の規則として読めません (例: bcd5le[100d]、bcd1be[230;231]、2)");
}

TEST(ReceiveRows, SplitAndJoinTable)
{
    // Commas separate rows, and the bracket begins the second column. So 2,3[300d] becomes a row 2
    // without a value and a row 3 with [300d], and joining them gives the same text back.
    struct Case {
        const char* value;
        TGridRows rows;
        const char* back;
    } cases[] = {
        {"11[100d]", {{"11", "[100d]"}}, "11[100d]"},
        {"1[240;241]", {{"1", "[240;241]"}}, "1[240;241]"},
        {"5", {{"5", ""}}, "5"},
        {"2,3[300d]", {{"2", ""}, {"3", "[300d]"}}, "2,3[300d]"},
        {"1[300d;301d],4", {{"1", "[300d;301d]"}, {"4", ""}}, "1[300d;301d],4"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsOfValue(c.value), c.rows) << c.value;
        EXPECT_EQ(ValueOfRows(c.rows), c.back) << c.value;
    }
}

TEST(ReceiveRows, CommasInValuesAreStoredAsSemicolonsAndEmptyRowsLeftOut)
{
    EXPECT_EQ(ValueOfRows({{"1", "[240,241]"}}), "1[240;241]");
    // The empty row leaves no trace; keeping it would put two commas in a row into the stored
    // value.
    EXPECT_EQ(ValueOfRows({{"11", "[100d]"}, {"", ""}, {"2", ""}}), "11[100d],2");
    EXPECT_EQ(ValueOfRows({{"", ""}}), "");
    EXPECT_EQ(RowsOfValue("1[240;241]").first().Value, "[240;241]") << "reading keeps the semicolons";
}

TEST(ReceiveRows, CommandLengthCheck)
{
    // Blanks around the number are ignored and 0x2 counts as 2. A length that is no number matches
    // just the empty command, as a length of 0 would.
    struct Case {
        const char* length;
        const char* command;
        bool ok;
    } cases[] = {
        {"2", "FA", true}, {"2", "FRQ", false}, {" 3 ", "FRQ", true},
        {"x", "", true},   {"x", "A", false},   {"0x2", "MD", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLengthMatches(c.length, c.command), c.ok) << c.length << " " << c.command;
}

TEST(EditorSort, ListAndTableComeOutInTheSameOrder)
{
    // "FA=" sorts after "FA2=" as plain text, but the list sorts FA first:
    // the table must follow the names, not the whole lines.
    QStringList table{"fa2=B,;", "MD=M,;", "FA=A,;", "ag=G,;", "Fa=second,;"};
    QStringList names = ListedNames(table, QString());
    SortNames(names);
    SortEntries(table);
    EXPECT_EQ(names, QStringList({"ag", "FA", "Fa", "fa2", "MD"}));
    EXPECT_EQ(ListedNames(table, QString()), names);
    // FA stood before Fa in the table, so it must do so after sorting too.
    EXPECT_EQ(table[1], "FA=A,;") << "equal names keep their order";
}

TEST(EditorFiles, SameFileNameComparesOnlyTheNameIgnoringCase)
{
    EXPECT_TRUE(SameFileName("/home/a/SC_Rigmo.SCM", "/other/sc_rigmo.scm"));
    EXPECT_TRUE(SameFileName("C:\\x\\SC_Rigmo.SCM", "SC_RIGMO.SCM"));
    EXPECT_FALSE(SameFileName("/home/a/SC_Rigmo.SCM", "/home/a/Other.SCM"));
}

TEST(EditorNumbers, IntegerOrTheDefault)
{
    EXPECT_EQ(IntegerOr("500", 100), 500);
    EXPECT_EQ(IntegerOr(" 250 ", 100), 250);
    // A leading $ marks a hexadecimal number: $10 is 16.
    EXPECT_EQ(IntegerOr("$10", 100), 16);
    EXPECT_EQ(IntegerOr("", 100), 100);
    // The whole text must be a number, so 12ms gives the default 1 and not 12.
    EXPECT_EQ(IntegerOr("12ms", 1), 1);
}

TEST(PeriodicMoves, AppendAndRemoveOnlyForARealSelection)
{
    const QStringList titles{"FREQ", "MODE"};
    QStringList list;
    AppendSelected(list, titles, 1);
    AppendSelected(list, titles, 1);
    AppendSelected(list, titles, -1);
    // There are two titles, so index 2 is one past the end and is ignored like the -1 of no
    // selection. The same title may be appended twice.
    AppendSelected(list, titles, 2);
    EXPECT_EQ(list, QStringList({"MODE", "MODE"}));
    RemoveSelected(list, 5);
    RemoveSelected(list, 0);
    EXPECT_EQ(list, QStringList({"MODE"}));
}

TEST(EditorDialogFilter, BarSeparatedPairsBecomeQtFilters)
{
    EXPECT_EQ(QtFileFilter("コマンド定義ファイル|*.SCM|すべて|*.*"), "コマンド定義ファイル (*.SCM);;すべて (*.*)");
    // Semicolons between patterns become the blanks that Qt expects inside the brackets.
    EXPECT_EQ(QtFileFilter("a|*.x;*.y"), "a (*.x *.y)");
}

}   // namespace
