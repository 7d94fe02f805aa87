/*
 * Exercises the text file layer from the bytes up: telling UTF-8 from CP932, decoding and
 * encoding, splitting and joining lines, then whole files on disk. The first half is tables of
 * cases run through parameterized tests on pure functions. The second half uses a temporary folder
 * and checks what a failed, oversized, held or repeated operation leaves behind. Two rules tie the
 * parts together: text that is written must read back unchanged, and a failure must leave both the
 * old file and the caller's output untouched. Marks on damaged files and the hold on writes are
 * kept outside the tests, so the order of calls matters there.
 */
#include "ScopeGuard.h"
#include "TempDir.h"
#include "TextFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

namespace {

// "テスト" in CP932 and in UTF-8.
const QByteArray kTestCp932("\x83\x65\x83\x58\x83\x67", 6);
const QString kTest = QStringLiteral("テスト");

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString expected;
    TTextEncoding encoding;
};

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, PicksEncodingAndDecodes)
{
    const DecodeCase& c = GetParam();
    // Value-initialized, so the comparison below reads a defined value even if the call were to
    // leave it alone.
    TTextEncoding used{};
    EXPECT_EQ(DecodeText(c.bytes, &used), c.expected);
    EXPECT_EQ(used, c.encoding);
}

// Valid UTF-8 wins, which is why plain ASCII is reported as Utf8 here; CP932 is the fallback.
// Bytes that fit neither are still reported as Cp932, with U+FFFD in place of the bad byte. In
// "a", 0xA0, "b" only the middle byte is lost and the "b" after it survives. Byte order marks are
// dropped only at the front, however many there are; a later one stays as U+FEFF.
const DecodeCase kDecodeCases[] = {
    {"ascii", "Port=COM1", QStringLiteral("Port=COM1"), TTextEncoding::Utf8},
    {"utf8_japanese", QStringLiteral("名前=テスト").toUtf8(), QStringLiteral("名前=テスト"), TTextEncoding::Utf8},
    {"utf8_bom_skipped", QByteArray("\xEF\xBB\xBF") + "a=1", QStringLiteral("a=1"), TTextEncoding::Utf8},
    {"utf8_repeated_bom_skipped", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF") + "a=1", QStringLiteral("a=1"),
     TTextEncoding::Utf8},
    {"utf8_inner_feff_kept", QByteArray("\xEF\xBB\xBF") + "a\xEF\xBB\xBF", QStringLiteral("a\uFEFF"),
     TTextEncoding::Utf8},
    {"cp932_japanese", kTestCp932, kTest, TTextEncoding::Cp932},
    // 0x5C is the trail byte of these two: it must not turn into a backslash.
    {"cp932_trail_byte_backslash", QByteArray("\x83\x5C\x95\x5C", 4), QStringLiteral("ソ表"), TTextEncoding::Cp932},
    {"cp932_halfwidth_katakana", QByteArray("\xB1\xB2", 2), QStringLiteral("ｱｲ"), TTextEncoding::Cp932},
    {"cp932_nec_special", QByteArray("\x87\x40", 2), QStringLiteral("①"), TTextEncoding::Cp932},
    {"neither_gives_replacement",
     QByteArray("a\xA0"
                "b",
                3),
     QStringLiteral("a\uFFFDb"), TTextEncoding::Cp932},
    {"cut_lead_byte_at_end", QByteArray("a\x83", 2), QStringLiteral("a\uFFFD"), TTextEncoding::Cp932},
};

INSTANTIATE_TEST_SUITE_P(All, DecodeTextTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    bool valid;
};

class Utf8ValidityTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, Checks) { EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid); }

// Having the right shape of lead and continuation bytes is not enough. C0 80 and E0 80 AF spell
// U+0000 and U+002F in more bytes than needed, ED A0 80 is the surrogate U+D800, and F4 90 80 80
// is U+110000, one past the last code point. A sequence cut off at the end of the data is also
// invalid, so a checker must not read beyond it.
const Utf8Case kUtf8Cases[] = {
    {"empty", "", true},
    {"two_byte", "\xC3\xA9", true},
    {"four_byte", "\xF0\x9F\x98\x80", true},
    {"overlong_two_byte", "\xC0\x80", false},
    {"overlong_three_byte", "\xE0\x80\xAF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"past_max", "\xF4\x90\x80\x80", false},
    {"cut_at_end", "\xE3\x81", false},
    {"stray_continuation", "a\x80", false},
    // CP932 text that happens to look like lead + continuation is rejected.
    {"cp932_bytes", kTestCp932, false},
};

INSTANTIATE_TEST_SUITE_P(All, Utf8ValidityTest, ::testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
    const char* name;
    QString text;
    TTextEncoding encoding;
    QByteArray bytes;
};

class EncodeTextTest : public ::testing::TestWithParam<EncodeCase> {};

// CP932 is used only if decoding its bytes gives the same text back. Fitting the code page is
// therefore necessary but not sufficient, and the choice must stay in step with how DecodeText
// guesses.
TEST_P(EncodeTextTest, Cp932WhenItFitsElseUtf8)
{
    const EncodeCase& c = GetParam();
    TTextEncoding used{};
    const QByteArray out = EncodeText(c.text, &used);
    EXPECT_EQ(used, c.encoding);
    // Compared as hex so that a mismatch prints as readable bytes.
    EXPECT_EQ(out.toHex().toStdString(), c.bytes.toHex().toStdString());
    // Decoded without being told the encoding, as a reader of the file would have to do it.
    EXPECT_EQ(DecodeText(out), c.text) << "lost in the round trip";
}

// The half-width kana rows show the guess at work. In CP932 the four characters are D7 BC DE B5,
// which is also two well-formed two-byte UTF-8 sequences, so UTF-8 is written instead. With one
// more kana in front the bytes begin with B1, a stray continuation byte that UTF-8 cannot start
// with, so CP932 is unambiguous again and is kept.
const EncodeCase kEncodeCases[] = {
    {"ascii", QStringLiteral("a=1"), TTextEncoding::Cp932, "a=1"},
    {"japanese", kTest, TTextEncoding::Cp932, kTestCp932},
    {"backslash_and_tilde", QStringLiteral("C:\\x~"), TTextEncoding::Cp932, "C:\\x~"},
    {"fullwidth_tilde", QStringLiteral("\uFF5E"), TTextEncoding::Cp932, QByteArray("\x81\x60", 2)},
    // U+301C has a CP932 form that reads back as U+FF5E: not a round trip.
    {"wave_dash_one_way", QStringLiteral("\u301C"), TTextEncoding::Utf8, QByteArray("\xE3\x80\x9C")},
    {"hangul", QStringLiteral("テスト한"), TTextEncoding::Utf8, QStringLiteral("テスト한").toUtf8()},
    {"emoji", QStringLiteral("a\U0001F600"), TTextEncoding::Utf8, QStringLiteral("a\U0001F600").toUtf8()},
    // In CP932 these bytes would also be valid UTF-8 and read back as other characters.
    {"halfwidth_kana_looking_like_utf8", QStringLiteral("ﾗｼﾞｵ"), TTextEncoding::Utf8, QStringLiteral("ﾗｼﾞｵ").toUtf8()},
    {"kana_and_nec_numeral", QStringLiteral("ﾌ\u2168\n>"), TTextEncoding::Utf8, QStringLiteral("ﾌ\u2168\n>").toUtf8()},
    {"halfwidth_kana_still_cp932", QStringLiteral("ｱﾗｼﾞｵ"), TTextEncoding::Cp932, QByteArray("\xB1\xD7\xBC\xDE\xB5")},
};

INSTANTIATE_TEST_SUITE_P(All, EncodeTextTest, ::testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The output is assigned only on success, so a caller can try CP932 first and still hold its old
// bytes when the text does not fit.
TEST(EncodeCp932, LeavesOutputAloneWhenTextDoesNotFit)
{
    QByteArray out("keep");
    EXPECT_FALSE(EncodeCp932(QStringLiteral("한"), out));
    EXPECT_EQ(out, QByteArray("keep"));
}

struct LinesCase {
    const char* name;
    QString text;
    QStringList lines;
};

class SplitTextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitTextLinesTest, EndsAtCrLfCrOrLf) { EXPECT_EQ(SplitTextLines(GetParam().text), GetParam().lines); }

// CR LF counts as one end, while LF CR counts as two: in "a\n\rb" the LF closes "a", the CR closes
// an empty line, and "b" follows. A line end closes a line and does not open another, so
// "a\r\nb\r\n" gives two lines and a lone "\r\n" gives one empty line, whereas empty text gives
// none.
const LinesCase kLinesCases[] = {
    {"empty", "", {}},
    {"crlf", "a\r\nb\r\n", {"a", "b"}},
    {"no_final_end", "a\r\nb", {"a", "b"}},
    {"lf", "a\nb\n", {"a", "b"}},
    {"lone_cr", "a\rb\r", {"a", "b"}},
    {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"blank_lines_kept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
    {"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
    {"only_end", "\r\n", {""}},
};

INSTANTIATE_TEST_SUITE_P(All, SplitTextLinesTest, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndsInsideALine, OnlyBytesAfterTheLastLineEnd)
{
    // The last case puts a NUL after the final line end; it counts as a byte of an unfinished
    // line. Its length is passed explicitly because a C string would stop before that NUL.
    const std::pair<QByteArray, bool> cases[] = {
        {"", false},    {"a", true},      {"a\r\n", false},    {"a\r", false},
        {"a\n", false}, {"a\r\nb", true}, {"\r\n\r\n", false}, {QByteArray("a\r\n\0", 4), true},
    };
    for (const auto& [bytes, cut] : cases)
        EXPECT_EQ(EndsInsideALine(bytes), cut) << bytes.toHex().toStdString();
}

// The final line gets its end too, so SplitTextLines gives back the same list. An empty list gives
// empty text and not a single blank line.
TEST(JoinTextLines, EveryLineEndsWithCrLf)
{
    EXPECT_EQ(JoinTextLines({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
    EXPECT_EQ(JoinTextLines({}), QString());
}

TEST(FileNameFromFile, BackslashesBecomeSlashes)
{
    EXPECT_EQ(FileNameFromFile(QStringLiteral("parts\\sub\\MyParts.DEF")), QStringLiteral("parts/sub/MyParts.DEF"));
    EXPECT_EQ(FileNameFromFile(QStringLiteral("MyParts.DEF")), QStringLiteral("MyParts.DEF"));
}

class TextFileTest : public TempDirTest {};

TEST_F(TextFileTest, Cp932FileReadAndWrittenBackByteForByte)
{
    // The length 12 counts the whole tail, from the space to the last LF. The file uses CR LF
    // throughout and ends with one, as WriteTextLines writes it; with other line ends the bytes
    // could not come back the same.
    const QByteArray bytes = QByteArray("[Machine]\r\nname=") + kTestCp932 + QByteArray(" \x83\x5C\r\n\r\nx=1\r\n", 12);
    const QString path = Path("a.ini");
    WriteBytes(path, bytes);

    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, (QStringList{"[Machine]", QStringLiteral("name=テスト ソ"), "", "x=1"}));

    ASSERT_TRUE(WriteTextLines(path, lines));
    EXPECT_EQ(ReadBytes(path).toHex().toStdString(), bytes.toHex().toStdString());
}

TEST_F(TextFileTest, Utf8FileWithMixedLineEndsIsRead)
{
    const QString path = Path("u.ini");
    // One line each for LF, CR LF and CR, and a last line with no end at all, which must still be
    // returned.
    WriteBytes(path, QByteArray("\xEF\xBB\xBF") + QStringLiteral("[名前]\nk=テスト\r\nz=1\rlast").toUtf8());
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("[名前]"), QStringLiteral("k=テスト"), "z=1", "last"}));
}

TEST_F(TextFileTest, CharacterOutsideCp932IsWrittenAsUtf8WithoutLoss)
{
    const QString path = Path("w.ini");
    // Only the second line has characters CP932 lacks, yet the encoding is chosen for the whole
    // file, so the first line is written as UTF-8 as well.
    const QStringList lines{QStringLiteral("a=テスト"), QStringLiteral("b=한\U0001F600")};
    ASSERT_TRUE(WriteTextLines(path, lines));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes, (QStringLiteral("a=テスト\r\nb=한\U0001F600\r\n").toUtf8())) << "UTF-8, no BOM, CR LF";
    QStringList back;
    ASSERT_TRUE(ReadTextLines(path, back));
    EXPECT_EQ(back, lines);
}

TEST_F(TextFileTest, WriteReplacesWholeFile)
{
    const QString path = Path("r.txt");
    // The old content is longer than the new, so any tail left by writing over it in place would
    // show.
    WriteBytes(path, "a much longer old content\r\nsecond line\r\n");
    ASSERT_TRUE(WriteTextLines(path, {"new"}));
    EXPECT_EQ(ReadBytes(path), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"r.txt"}) << "no temporary file left";
}

TEST_F(TextFileTest, WriteCutShortByTheDiskLeavesTheOldFile)
{
    // Small enough to go in one write() call, which the kernel then shortens.
    const QString path = Path("full.txt");
    const QByteArray old("old\r\n");
    WriteBytes(path, old);
    QString error;
    // Starts as true so that only the call itself can turn it to false.
    bool written = true;
    {
        // The new line takes 38 bytes with its CR LF, well over the 16 allowed, while the old file
        // has 5. The limit is confined to this block so that the checks afterwards run without it.
        TFileSizeLimit limit(16);
        written = WriteTextLines(path, {"a line that is longer than the limit"}, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains("full.txt")) << error.toStdString();
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"full.txt"}) << "no temporary file left";
}

TEST_F(TextFileTest, ErrorsNameTheFile)
{
    struct Case {
        const char* name;
        QString path;
    };
    // The folder gives the second case a path that exists but can be neither read nor written as a
    // file.
    QDir(m_dir.path()).mkdir("folder");
    const Case cases[] = {
        {"missing_folder", Path("nofolder/x.ini")},
        {"folder_in_place_of_file", Path("folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(WriteTextLines(c.path, {"x"}, &error));
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        QStringList lines{"untouched"};
        // Cleared so that the next check sees the message of the read and not the one left by the
        // write.
        error.clear();
        EXPECT_FALSE(ReadTextLines(c.path, lines, &error));
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_EQ(lines, QStringList{"untouched"});
    }
    // A failed write must not create the missing folder, nor replace a folder that stands where
    // the file should go.
    EXPECT_FALSE(QFileInfo::exists(Path("nofolder")));
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
}

// A file above the limit is refused unread; one at the limit is read.
TEST_F(TextFileTest, OversizedFilesAreRefusedUnread)
{
    const QString at = Path("at.DEF"), above = Path("above.DEF");
    for (const auto& [path, size] : {std::pair{at, MaxTextFileBytes}, std::pair{above, MaxTextFileBytes + 1}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length without writing the content, which keeps a file of the maximum size
        // cheap to make.
        ASSERT_TRUE(f.resize(size));
    }
    QStringList lines{"untouched"};
    QString error;
    EXPECT_FALSE(ReadTextLines(above, lines, &error));
    EXPECT_EQ(lines, QStringList{"untouched"});
    EXPECT_TRUE(error.contains(above)) << error.toStdString();
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
    QString text;
    EXPECT_TRUE(ReadTextFile(at, text, &error)) << error.toStdString();
    // The file is all NUL bytes, and each one decodes to one character, so the character count
    // equals the byte count.
    EXPECT_EQ(text.size(), MaxTextFileBytes);
}

TEST_F(TextFileTest, BackupCopyKeepsTheBytesAndReplacesAnOlderCopy)
{
    const QString file = Path("DialParts.DEF");
    QString backup;
    // A missing file counts as success, and the backup name is filled in all the same, so the
    // caller may use it without checking first.
    EXPECT_TRUE(KeepBackupCopy(file, backup)) << "no file, nothing to keep";
    EXPECT_EQ(backup, file + ".bak");
    EXPECT_FALSE(QFile::exists(backup));

    const QByteArray bytes("\x01\x02 not text \xff\r\n");
    // The first round finds no copy in place; the second puts an older one there, which must be
    // replaced.
    for (const QByteArray& old : {QByteArray(), QByteArray("older copy")}) {
        if (!old.isEmpty()) {
            QFile b(backup);
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            b.write(old);
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closed before the copy is made, because bytes still in the buffer would be missing from
        // it.
        f.close();
        QString error;
        ASSERT_TRUE(KeepBackupCopy(file, backup, &error)) << error.toStdString();
        QFile b(backup);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(b.readAll(), bytes);
    }
}

// A loader's damaged file: marked, named by the copy its first write keeps,
// and written over only after that copy.
TEST_F(TextFileTest, ADamagedFileIsNamedByItsCopyAndKeptByTheFirstWrite)
{
    const QString file = Path("Serial1.INI");
    const QByteArray damaged("[SerialPort]\r\nBaudRate=fast\r\n");
    WriteBytes(file, damaged);
    ASSERT_FALSE(FileNotFullyUsed(file));

    // Marking only records the file and returns the name its copy will have, so a loader can tell
    // the user about it at once. The copying is left to the next write.
    EXPECT_EQ(MarkDamagedFile(file), file + ".bak");
    EXPECT_TRUE(FileNotFullyUsed(file));
    EXPECT_FALSE(QFile::exists(file + ".bak")) << "marking copies nothing yet";

    // This write first copies the damaged bytes, then replaces the file and drops the mark. In the
    // other order the copy would hold the new settings and the user's data would be lost.
    ASSERT_TRUE(WriteTextLines(file, {"[SerialPort]", "BaudRate=9600"}));
    EXPECT_EQ(ReadBytes(file + ".bak"), damaged);
    EXPECT_FALSE(FileNotFullyUsed(file));
    // The next write keeps no copy: the user's file is the one kept.
    ASSERT_TRUE(WriteTextLines(file, {"[SerialPort]", "BaudRate=4800"}));
    EXPECT_EQ(ReadBytes(file + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(file), QByteArray("[SerialPort]\r\nBaudRate=4800\r\n"));
}

// The pictures run holds every write: a damaged file is neither copied nor
// written over then, and its mark waits for a later write that is not held.
TEST_F(TextFileTest, HeldWritesNeitherCopyNorWriteADamagedFile)
{
    const QString file = Path("DialParts.DEF");
    const QByteArray damaged("100,\x01cut");
    WriteBytes(file, damaged);
    {
        HoldFileWrites(true);
        // The hold is switched by a free function and outlives this block unless released. Without
        // the guard the write after the block would be held as well, and so would those of later
        // tests.
        const TScopeExit release([] { HoldFileWrites(false); });
        EXPECT_EQ(MarkDamagedFile(file), file + ".bak");
        QString error;
        // A held write reports success, so callers go on without showing an error although nothing
        // reached the disk.
        EXPECT_TRUE(WriteTextLines(file, {"100,1"}, &error)) << error.toStdString();
        EXPECT_EQ(ReadBytes(file), damaged);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"DialParts.DEF"});
        EXPECT_TRUE(FileNotFullyUsed(file));
    }
    ASSERT_TRUE(WriteTextLines(file, {"100,1"}));
    EXPECT_EQ(ReadBytes(file + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(file), QByteArray("100,1\r\n"));
}

}   // namespace
