/*
 * Checks how TIniDocument looks up, changes and lists the entries of an INI text. The documents
 * are built from lists of lines in memory, and after a change Lines() is compared whole, so an
 * unwanted edit elsewhere shows up too. Most groups are a case struct, a parameterised test and a
 * table that feeds it.
 */
#include "IniDocument.h"
#include "TempDir.h"

namespace {

// Shared fixture: lines before the first section, comments, blanks, a key
// with blanks, a duplicate key and a duplicate section.
const QStringList kDoc{
    "stray=before any section", "[Window]", "Main_Width=800", "; Main_Height=1",
    "main_width=999",           "",         "[SKED Send]",    "Send Command0=A,B",
    "  Period  =  200  ",       "",         "[window]",       "Main_Top=55",
};

struct ValueCase {
    const char* name;
    QString section;
    QString key;
    // nullopt stands for no such entry, which is different from an entry with an empty value.
    std::optional<QString> expected;
};

class IniValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(IniValueTest, LooksUp)
{
    const TIniDocument doc(kDoc);
    EXPECT_EQ(doc.Value(GetParam().section, GetParam().key), GetParam().expected);
}

// Section and key ignore letter case, and the first match wins: 800 is found and 999 is not.
// [window] counts as a repeat of [Window], so Main_Top below it is out of reach.
const ValueCase kValueCases[] = {
    {"plain", "Window", "Main_Width", QString("800")},
    {"case_of_section_and_key", "WINDOW", "MAIN_WIDTH", QString("800")},
    {"first_duplicate_key_wins", "window", "main_width", QString("800")},
    {"key_with_blank", "SKED Send", "Send Command0", QString("A,B")},
    {"blanks_around_key_and_value", "SKED Send", "Period", QString("200")},
    {"comment_is_no_key", "Window", "; Main_Height", std::nullopt},
    {"line_before_first_section_unread", "", "stray", std::nullopt},
    {"duplicate_section_ignored", "Window", "Main_Top", std::nullopt},
    {"missing_key", "Window", "Nope", std::nullopt},
    {"missing_section", "Nope", "Main_Width", std::nullopt},
    {"key_of_other_section", "Window", "Period", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(All, IniValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CleanCase {
    const char* name;
    QString raw;
    QString clean;
};

class IniCleanValueTest : public ::testing::TestWithParam<CleanCase> {};

// Outer blanks go first, then one matching pair of quotes. Blanks inside the quotes therefore
// survive, and of two nested pairs the inner one stays.
TEST_P(IniCleanValueTest, TrimsAndUnquotesOnce) { EXPECT_EQ(IniCleanValue(GetParam().raw), GetParam().clean); }

const CleanCase kCleanCases[] = {
    {"blanks", "  a b \t", "a b"},
    {"double_quotes", "\"  a  \"", "  a  "},
    {"single_quotes", "'x'", "x"},
    {"only_one_pair", "\"\"x\"\"", "\"x\""},
    {"blanks_then_quotes", "  \"x\"  ", "x"},
    {"mismatched_quotes_kept", "\"x'", "\"x'"},
    {"lone_quote_kept", "\"", "\""},
    {"empty_quotes", "''", ""},
    {"quote_only_at_start", "\"a,b", "\"a,b"},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(All, IniCleanValueTest, ::testing::ValuesIn(kCleanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniValue, CutAt2047Characters)
{
    const QString longValue = QString(2047, u'x') + QStringLiteral("LOST");
    // The quoted value is 2053 characters long with its quotes. They must come off before the cut:
    // cutting first would leave the opening quote and 2046 characters.
    const TIniDocument doc(QStringList{"[S]", "k=" + longValue, "q=\"" + longValue + "\""});
    EXPECT_EQ(doc.Value("S", "k"), QString(2047, u'x'));
    EXPECT_EQ(doc.Value("S", "q"), QString(2047, u'x'));
    // The limit applies to the value alone; the key and the equals sign come on top of it.
    EXPECT_EQ(doc.SectionEntries("S").at(0), "k=" + QString(2047, u'x'));
}

struct SetCase {
    const char* name;
    QStringList before;
    QString section;
    QString key;
    QString value;
    QStringList after;
};

class IniSetValueTest : public ::testing::TestWithParam<SetCase> {};

// A replaced line keeps its place but takes the key as the caller spells it, so "k=old" set
// through "K" becomes "K=new". A new key goes after the last line of its section that is not
// blank.
TEST_P(IniSetValueTest, ChangesOnlyWhatItMust)
{
    const SetCase& c = GetParam();
    TIniDocument doc(c.before);
    doc.SetValue(c.section, c.key, c.value);
    EXPECT_EQ(doc.Lines(), c.after);
}

// A new section is set off by one blank line unless the document already ends with one. In the
// last row CR and LF together become a single blank.
const SetCase kSetCases[] = {
    {"empty_document", {}, "S", "k", "v", {"[S]", "k=v"}},
    {"replace_in_place", {"[S]", "a=1", "k=old", "b=2"}, "S", "K", "new", {"[S]", "a=1", "K=new", "b=2"}},
    {"append_at_end_of_section_before_blanks",
     {"[S]", "a=1", "", "[T]", "x=1"},
     "s",
     "k",
     "v",
     {"[S]", "a=1", "k=v", "", "[T]", "x=1"}},
    {"append_to_empty_section", {"[S]", "[T]"}, "S", "k", "v", {"[S]", "k=v", "[T]"}},
    {"new_section_at_end_after_blank", {"[S]", "a=1"}, "T", "k", "v", {"[S]", "a=1", "", "[T]", "k=v"}},
    {"no_double_blank", {"[S]", "a=1", ""}, "T", "k", "v", {"[S]", "a=1", "", "[T]", "k=v"}},
    {"written_as_is_without_quoting", {}, "S", "k", " \"a\" ", {"[S]", "k= \"a\" "}},
    {"comments_kept", {"; top", "[S]", "; c", "a=1"}, "S", "a", "2", {"; top", "[S]", "; c", "a=2"}},
    {"first_duplicate_replaced", {"[S]", "k=1", "k=2"}, "S", "k", "9", {"[S]", "k=9", "k=2"}},
    {"key_with_blank", {"[SKED Send]"}, "SKED Send", "Send Command0", "A", {"[SKED Send]", "Send Command0=A"}},
    // A value with a line break would forge entries of its own.
    {"line_break_becomes_blank", {}, "S", "k", "a\r\n[X]\ny=1", {"[S]", "k=a [X] y=1"}},
};

INSTANTIATE_TEST_SUITE_P(All, IniSetValueTest, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike SetValue, which touches the first duplicate only, DeleteKey removes k=1 and K=3 alike.
// The k=4 of the other section stays. The result tells whether anything was removed, so the second
// call returns false.
TEST(IniDeleteKey, RemovesEveryEntryOfTheKeyOnly)
{
    TIniDocument doc(QStringList{"[S]", "k=1", "a=2", "K=3", "[T]", "k=4"});
    EXPECT_TRUE(doc.DeleteKey("s", "k"));
    EXPECT_EQ(doc.Lines(), (QStringList{"[S]", "a=2", "[T]", "k=4"}));
    EXPECT_FALSE(doc.DeleteKey("S", "k"));
    EXPECT_FALSE(doc.DeleteKey("Missing", "k"));
}

TEST(IniSectionEntries, FileOrderOneEntryPerKey)
{
    // Blanks around key and value are dropped but quotes are kept, unlike in Value. The comment,
    // the line without an equals sign and the repeated key B are left out; "e=" stays with its
    // empty value.
    const TIniDocument doc(QStringList{"[S]", "b = 2 ", "a=\"q\"", "; c=3", "junk", "B=9", "e="});
    EXPECT_EQ(doc.SectionEntries("s"), (QStringList{"b=2", "a=\"q\"", "e="}));
    EXPECT_TRUE(doc.SectionEntries("none").isEmpty());
}

struct ListCase {
    const char* name;
    QStringList before;
    QStringList list;
    QStringList after;
};

class IniWriteListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(IniWriteListTest, ReplacesNumberedKeys)
{
    TIniDocument doc(GetParam().before);
    // The result is the number of entries written, 0 for an empty list.
    EXPECT_EQ(doc.WriteList("Initial", "SendIniList", GetParam().list), GetParam().list.size());
    EXPECT_EQ(doc.Lines(), GetParam().after);
}

// Old numbers are deleted before the new ones are written. With nine keys in the section the
// numbers 0 to 7 all go, so five entries over eight leave no tail. With the gap there are two
// keys, so number 5 is not reached, and the new number 0 lands after it.
const ListCase kListCases[] = {
    {"into_empty_file", {}, {"A", "B"}, {"[Initial]", "SendIniList0=A", "SendIniList1=B"}},
    {"five_over_eight",
     {"[Initial]", "SendFreqTime=10", "SendIniList0=0", "SendIniList1=1", "SendIniList2=2", "SendIniList3=3",
      "SendIniList4=4", "SendIniList5=5", "SendIniList6=6", "SendIniList7=7"},
     {"a", "b", "c", "d", "e"},
     {"[Initial]", "SendFreqTime=10", "SendIniList0=a", "SendIniList1=b", "SendIniList2=c", "SendIniList3=d",
      "SendIniList4=e"}},
    {"empty_list_clears", {"[Initial]", "SendIniList0=x", "[Next]"}, {}, {"[Initial]", "[Next]"}},
    // Only as many numbers as the section has keys are deleted: a gap hides
    // the later ones, which then survive.
    {"gap_keeps_high_number",
     {"[Initial]", "SendIniList0=x", "SendIniList5=y"},
     {"n"},
     {"[Initial]", "SendIniList5=y", "SendIniList0=n"}},
    {"other_sections_untouched",
     {"[Other]", "SendIniList0=keep", "[Initial]", "SendIniList0=old"},
     {"new"},
     {"[Other]", "SendIniList0=keep", "[Initial]", "SendIniList0=new"}},
};

INSTANTIATE_TEST_SUITE_P(All, IniWriteListTest, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniReadList, FileOrderAndNumericRemainder)
{
    const TIniDocument doc(QStringList{
        "[Initial]",
        "SendIniList1=second written first",
        "SendFreqTime=10",
        "SendIniList0= first ",
        "sendinilist2=case ignored",
        "SendIniListX=letters after prefix",
        "SendIniList=nothing after prefix",
        "SendIniList-1=looks numeric",
        "XSendIniList3=prefix found later, rest after its length is 't3'",
        "AB=\"quoted\"=kept",
    });
    // The order is that of the file, not of the numbers. A key counts if what follows the prefix
    // reads as a number, so "-1" is taken, while "X" and an empty rest are not.
    EXPECT_EQ(doc.ReadList("initial", "SendIniList"),
              (QStringList{"second written first", "first", "case ignored", "looks numeric"}));
    EXPECT_EQ(doc.ReadList("Initial", "AB"), QStringList{});
    EXPECT_EQ(doc.ReadList("Missing", "SendIniList"), QStringList{});
}

TEST(IniReadList, ValuesSurviveAWriteReadRound)
{
    TIniDocument doc;
    // The first value begins and ends with a quote. Reading must not strip that pair, or the
    // command would come back damaged. The empty entry must keep its place too.
    const QStringList list{"\"A B\",\"C\"", "IF(200,X,Y)", "", "テスト"};
    doc.WriteList("SKED Send", "Send Command", list);
    EXPECT_EQ(doc.ReadList("SKED Send", "Send Command"), list);
}

}   // namespace
