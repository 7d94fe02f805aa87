/*
 * Checks the functions that read, write and delete keys, lists and sections of an ini file given
 * by its path. The read tests put exact bytes into a file and compare the value that comes out.
 * The write tests compare the bytes of the file or read it back, so that what a write must leave
 * alone is checked too. The failure tests put an obstacle in the way and require the writers to
 * return -1 and to leave what was there untouched.
 */
#include "MyutyFiles.h"
#include "TempDir.h"

#include <QDir>
#include <QFileDevice>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The path is fixed, but the file does not exist until Given or a write creates it, so a test that
// calls neither sees a missing file.
class SettingsFileTest : public TempDirTest {
protected:
    QString Ini() const { return Path("rigmo.ini"); }
    void Given(const QByteArray& bytes) { WriteBytes(Ini(), bytes); }
};

struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

class ReadSettingStringTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingStringTest, Reads)
{
    const ReadCase& c = GetParam();
    Given(c.file);
    // "DEF" is no row's stored value, so getting it means that the key was not found; a key with
    // an empty value gives an empty string instead.
    EXPECT_EQ(ReadSettingString(Ini(), c.section, c.key, "DEF"), c.expected);
}

// Blanks around a value are trimmed, but those inside a pair of quotes are kept. The last two rows
// hold the same text in CP932 and in UTF-8, and nothing in the file says which encoding it is.
const ReadCase kReadCases[] = {
    {"plain", "[Files]\r\nPartsFile=My.DEF\r\n", "Files", "PartsFile", "My.DEF"},
    {"case_insensitive", "[files]\r\npartsfile=My.DEF\r\n", "FILES", "PARTSFILE", "My.DEF"},
    {"trimmed", "[S]\r\nk =  a b  \r\n", "S", "k", "a b"},
    {"double_quotes", "[S]\r\nk=\" a \"\r\n", "S", "k", " a "},
    {"single_quotes", "[S]\r\nk=' a '\r\n", "S", "k", " a "},
    {"empty_value_is_not_missing", "[S]\r\nk=\r\n", "S", "k", ""},
    {"missing_key", "[S]\r\nother=1\r\n", "S", "k", "DEF"},
    {"missing_section", "[T]\r\nk=1\r\n", "S", "k", "DEF"},
    {"lf_only_file", "[S]\nk=lf\n", "S", "k", "lf"},
    {"cp932_value", QByteArray("[Machine]\r\nname=\x83\x65\x83\x58\x83\x67 \r\n"), "Machine", "name",
     QStringLiteral("テスト")},
    {"utf8_value", QStringLiteral("[Machine]\r\nname=テスト\r\n").toUtf8(), "Machine", "name",
     QStringLiteral("テスト")},
};

INSTANTIATE_TEST_SUITE_P(All, ReadSettingStringTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndIsNotCreated)
{
    EXPECT_EQ(ReadSettingString(Ini(), "S", "k", "d"), "d");
    EXPECT_EQ(ReadSettingInt(Ini(), "S", "k", 7), 7);
    EXPECT_TRUE(ReadSettingBool(Ini(), "S", "k", true));
    // The old entry shows that the list is emptied even when there is no file to read.
    QStringList list{"stale"};
    EXPECT_EQ(ReadSettingList(Ini(), "S", "p", list), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Ini()));
}

struct IntCase {
    const char* value;
    int expected;   // default is 7
};

TEST_F(SettingsFileTest, IntegerForms)
{
    // 0x320 and $320 both give 800, and blanks or quotes around a number are dropped first. A
    // number is taken whole or not at all: 12abc gives the default 7 and not 12, and so does
    // 99999999999, which does not fit an int.
    const IntCase cases[] = {
        {"800", 800},       {"-16777201", -16777201}, {"+3", 3}, {"0x320", 800}, {"0X320", 800}, {"$320", 800},
        {" 0x1F ", 31},     {"\"12\"", 12},           {"", 7},   {"abc", 7},     {"12abc", 7},   {"1.0", 7},
        {"99999999999", 7},
    };
    for (const IntCase& c : cases) {
        Given(QByteArray("[S]\r\nk=") + c.value + "\r\n");
        EXPECT_EQ(ReadSettingInt(Ini(), "S", "k", 7), c.expected) << c.value;
    }
}

TEST_F(SettingsFileTest, BooleanForms)
{
    // An integer other than zero is true. "yes" and the empty value are no integers and give the
    // default, which is true here; the check after the loop repeats this with a default of false.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"0", false}, {"2", true}, {"-1", true}, {"0x0", false}, {"$10", true}, {"yes", true}, {"", true},
    };
    for (const auto& [value, expected] : cases) {
        Given(QByteArray("[S]\r\nk=") + value + "\r\n");
        EXPECT_EQ(ReadSettingBool(Ini(), "S", "k", true), expected) << value;
    }
    Given("[S]\r\nk=junk\r\n");
    EXPECT_FALSE(ReadSettingBool(Ini(), "S", "k", false)) << "a malformed value gives the default";
}

TEST_F(SettingsFileTest, WritesCreateFileAndSectionAndReadBack)
{
    ASSERT_EQ(WriteSettingString(Ini(), "Machine", "name", QStringLiteral("テスト ")), 0);
    ASSERT_EQ(WriteSettingInt(Ini(), "Window", "Main_Top", -20), 0);
    ASSERT_EQ(WriteSettingBool(Ini(), "TRCV_DEBUG", "TRCV_DEBUG", true), 0);
    ASSERT_EQ(WriteSettingBool(Ini(), "UpDownInv", "Mouse", false), 0);
    ASSERT_EQ(WriteSettingInt(Ini(), "window", "MAIN_TOP", 5), 0);   // in place, whatever the case

    // The last write changed the key's spelling to MAIN_TOP, while the header keeps its first
    // spelling [Window]. New sections go to the end with a blank line before them, and the blank
    // that ends the name is stored although reading trims it.
    EXPECT_EQ(ReadBytes(Ini()),
              QByteArray("[Machine]\r\nname=\x83\x65\x83\x58\x83\x67 \r\n\r\n[Window]\r\nMAIN_TOP=5\r\n\r\n"
                         "[TRCV_DEBUG]\r\nTRCV_DEBUG=1\r\n\r\n[UpDownInv]\r\nMouse=0\r\n"));
    EXPECT_EQ(ReadSettingString(Ini(), "Machine", "name", ""), QStringLiteral("テスト"));
    EXPECT_EQ(ReadSettingInt(Ini(), "Window", "Main_Top", 0), 5);
    EXPECT_TRUE(ReadSettingBool(Ini(), "TRCV_DEBUG", "TRCV_DEBUG", false));
}

TEST_F(SettingsFileTest, WriteKeepsTheRestOfTheFile)
{
    // The new key goes behind the last key of its section and before the blank line that closes
    // it. The comment and the odd spacing of "y = 2 " must come back byte for byte.
    const QByteArray before("; hand-written notes\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny = 2 \r\n");
    Given(before);
    ASSERT_EQ(WriteSettingString(Ini(), "A", "z", "3"), 0);
    EXPECT_EQ(ReadBytes(Ini()), QByteArray("; hand-written notes\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny = 2 \r\n"));
}

TEST_F(SettingsFileTest, DeleteKeyAndListSection)
{
    Given("[S]\r\nb=2\r\na=1\r\nc=3\r\n");
    // Section and key are given in the other case and must still match. The lines that remain keep
    // their order.
    EXPECT_TRUE(DeleteSettingKey(Ini(), "s", "A"));
    EXPECT_EQ(ReadSettingSection(Ini(), "S"), (QStringList{"b=2", "c=3"}));
    EXPECT_EQ(ReadSettingString(Ini(), "S", "a", "gone"), "gone");
}

TEST_F(SettingsFileTest, ListFiveWrittenOverEightThenReadInFileOrder)
{
    QStringList eight;
    for (int i = 0; i < 8; ++i)
        eight << QStringLiteral("old%1").arg(i);
    Given("[Initial]\r\nSendFreqTime=10\r\n");
    ASSERT_EQ(WriteSettingList(Ini(), "Initial", "SendIniList", eight), 8);
    const QStringList five{"a", "b", "c", "d", "e"};
    // Entries 5 to 7 of the longer list must disappear, while SendFreqTime, which shares the
    // section but not the prefix, must stay. The return value is the number of entries written.
    ASSERT_EQ(WriteSettingList(Ini(), "Initial", "SendIniList", five), 5);

    EXPECT_EQ(ReadSettingSection(Ini(), "Initial"),
              (QStringList{"SendFreqTime=10", "SendIniList0=a", "SendIniList1=b", "SendIniList2=c", "SendIniList3=d",
                           "SendIniList4=e"}));
    QStringList read;
    EXPECT_EQ(ReadSettingList(Ini(), "Initial", "SendIniList", read), 5);
    EXPECT_EQ(read, five);

    // The order in the file decides, not the number in the key, so "one" comes first. The list
    // still holds five entries from the read above, which must be replaced and not added to.
    Given("[Initial]\r\nSendIniList1=one\r\nSendIniList0=zero\r\n");
    EXPECT_EQ(ReadSettingList(Ini(), "Initial", "SendIniList", read), 2);
    EXPECT_EQ(read, (QStringList{"one", "zero"}));
}

// Every way a write can fail must leave what is there as it was and give -1.
class FailedWriteTest : public SettingsFileTest {
protected:
    // Runs the four writers against the same obstacle; the caller sets it up beforehand and checks
    // afterwards what is left on disk.
    void ExpectAllWritesFail(const QString& path)
    {
        EXPECT_EQ(WriteSettingString(path, "S", "k", "v"), -1);
        EXPECT_EQ(WriteSettingInt(path, "S", "k", 1), -1);
        EXPECT_EQ(WriteSettingBool(path, "S", "k", true), -1);
        EXPECT_EQ(WriteSettingList(path, "S", "p", {"a"}), -1);
    }
};

TEST_F(FailedWriteTest, MissingFolder)
{
    ExpectAllWritesFail(Path("no/such/folder/rigmo.ini"));
    // Looks for the topmost missing folder, so it would show even a partly created path.
    EXPECT_FALSE(QFileInfo::exists(Path("no")));
}

TEST_F(FailedWriteTest, FolderInPlaceOfFile)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("rigmo.ini"));
    ExpectAllWritesFail(Ini());
    EXPECT_TRUE(QFileInfo(Ini()).isDir());
    // A temporary file left inside the folder would show here.
    EXPECT_TRUE(QDir(Ini()).isEmpty());
    // A file that is there but cannot be read gives -1 for an integer and not the default 5,
    // whereas a missing file gives the default. The string read returns its default in both cases.
    EXPECT_EQ(ReadSettingInt(Ini(), "S", "k", 5), -1) << "an unreadable file is a failed read";
    EXPECT_EQ(ReadSettingString(Ini(), "S", "k", "d"), "d");
}

TEST_F(FailedWriteTest, ReadOnlyFileLeftWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files; the other failure tests cover this path";
    const QByteArray before("[S]\r\nk=old\r\n");
    Given(before);
    // The folder stays writable, so replacing the file by a rename would still be possible; the
    // writers must respect the permission of the file itself.
    ASSERT_TRUE(QFile::setPermissions(Ini(), QFileDevice::ReadOwner));
    ExpectAllWritesFail(Ini());
    EXPECT_EQ(ReadBytes(Ini()), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"rigmo.ini"}) << "no temporary file left";
}

// A full disk: a file size limit makes every write of the new text fail
// (works for root too, unlike the read-only cases).
TEST_F(FailedWriteTest, FileSizeLimitLeavesTheOldFileWhole)
{
    const QByteArray before("[S]\r\nk=old\r\n");
    Given(before);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers the soft limit alone, because a process without privileges could not raise the hard
    // limit again. Four bytes are fewer than the old file's twelve, so no complete text fits.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectAllWritesFail(Ini());
    // The limit is lifted before the signal handler is put back, so that no write in between can
    // end the process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadBytes(Ini()), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"rigmo.ini"}) << "no temporary file left";
}

TEST_F(FailedWriteTest, SymlinkLoopLeftAlone)
{
    // The link points to itself, so the path can never be resolved to a file. It must still be a
    // link afterwards, not a regular file put in its place.
    ASSERT_TRUE(QFile::link(Ini(), Ini()));
    ExpectAllWritesFail(Ini());
    EXPECT_TRUE(QFileInfo(Ini()).isSymLink());
}

}   // namespace
