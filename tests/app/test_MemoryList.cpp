/*
 * Exercises memory channels from the single frequency text up to the file on disk. The pure
 * conversions come first: MHz text to hertz and back, then channel vectors to CSV bytes and back
 * in the Home and Chirp flavours. The in-memory list follows, with its numbering, sorting and
 * merging, and last the file functions that put the CSV on disk. Tests share no fixture; each
 * builds its own list or temporary folder. The one setting that reaches past a single object is
 * the hold on file writes, which the last test must release again.
 */
#include "MemoryList.h"

#include "ScopeGuard.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lets failures print readable text and lets results be compared with plain literals, Japanese
// ones included, since toStdString gives UTF-8.
std::string S(const QString& s) { return s.toStdString(); }

TEST(MemoryFrequency, TextsInMHzAndBack)
{
    struct Case {
        const char* text;
        bool ok;
        long long hz;
    };
    // The limit is whole hertz, not a count of decimals: "7.0300000" has seven decimals but still
    // makes 7030000 Hz, while "7.0300001" would need a tenth of a hertz and is refused. Zero,
    // signs and a decimal comma are refused too. "99999999" would fit a long long in hertz, so its
    // refusal comes from an upper bound on the frequency and not from overflow.
    const Case cases[] = {
        {"7.030000", true, 7030000},
        {"146.52", true, 146520000},
        {"14", true, 14000000},
        {" 0.1357 ", true, 135700},
        {"1296.000001", true, 1296000001},
        {"7.0300000", true, 7030000},
        {".5", true, 500000},
        {"7.0300001", false, 0},
        {"0", false, 0},
        {"", false, 0},
        {"7,030", false, 0},
        {"-7.03", false, 0},
        {"7.03.1", false, 0},
        {"abc", false, 0},
        {"99999999", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that no accepted text yields, so a refused parse that still wrote to
        // hz would show up below.
        long long hz = -5;
        EXPECT_EQ(ParseMemoryFrequency(QString::fromLatin1(c.text), hz), c.ok) << c.text;
        EXPECT_EQ(hz, c.ok ? c.hz : -5) << c.text << " leaves the value alone when refused";
    }
    // Output has six decimals, one per hertz digit, with trailing zeros kept and a leading zero
    // below 1 MHz: 135700 becomes "0.135700".
    EXPECT_EQ(S(FormatMemoryFrequency(7030000)), "7.030000");
    EXPECT_EQ(S(FormatMemoryFrequency(1296000001)), "1296.000001");
    EXPECT_EQ(S(FormatMemoryFrequency(135700)), "0.135700");
}

TEST(MemoryCsv, RoundTripKeepsEveryFieldAndCharacter)
{
    // Each channel strains the quoting differently: a comma and quotes inside a name, a line break
    // inside a comment, blanks at both ends, empty name and mode. The numbers 1, 7, 0 are out of
    // order on purpose, as the final comparison also demands that file order survives.
    const std::vector<TMemoryChannel> channels{
        {1, QStringLiteral("FT8"), 7074000, QStringLiteral("PKTUSB"), QString()},
        {7, QStringLiteral("ローカル, \"朝\""), 145500000, QStringLiteral("FM"), QStringLiteral("two\r\nlines")},
        {0, QString(), 135700, QString(), QStringLiteral(" blanks kept ")},
    };
    const QByteArray bytes = FormatMemoryCsv(channels, TMemoryCsvFlavour::Home);
    EXPECT_TRUE(bytes.startsWith("Location,Name,Frequency,Mode,Comment\r\n"));
    const TMemoryCsv back = ParseMemoryCsv(bytes, QStringLiteral("Memories.csv"));
    EXPECT_TRUE(back.Problems.isEmpty()) << S(back.Problems.join(u'\n'));
    EXPECT_EQ(back.Channels, channels);
}

TEST(MemoryCsv, ExportSpeaksChirpsModes)
{
    // The Chirp flavour loses detail: PKTUSB goes out as DIG and PKTFM as plain FM, so a PKTFM
    // channel cannot come back as such. Modes like CW pass unchanged.
    const std::vector<TMemoryChannel> channels{{1, QString(), 7074000, QStringLiteral("PKTUSB"), QString()},
                                               {2, QString(), 145000000, QStringLiteral("PKTFM"), QString()},
                                               {3, QString(), 7030000, QStringLiteral("CW"), QString()}};
    EXPECT_EQ(FormatMemoryCsv(channels, TMemoryCsvFlavour::Chirp).toStdString(),
              "Location,Name,Frequency,Mode,Comment\r\n"
              "1,,7.074000,DIG,\r\n"
              "2,,145.000000,FM,\r\n"
              "3,,7.030000,CW,\r\n");
}

// A file as CHIRP writes it: its own columns around the shared ones, LF ends.
TEST(MemoryCsv, ChirpFileIsReadByItsColumnNames)
{
    // Columns without a counterpart in TMemoryChannel, such as Duplex, Offset and the tones, are
    // dropped without a problem being reported. On the way in NFM becomes FM and DIG becomes
    // PKTUSB.
    const QByteArray chirp =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
        "Comment,URCALL,RPT1CALL,RPT2CALL\n"
        "0,CALL,146.520000,,0.600000,,88.5,88.5,023,NN,NFM,5.00,,National calling,,,\n"
        "1,RPT,147.000000,+,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,,,,\n"
        "2,DIGI,14.074000,,0.000000,,88.5,88.5,023,NN,DIG,5.00,,\"FT8, 20 m\",,,\n";
    const TMemoryCsv csv = ParseMemoryCsv(chirp, QStringLiteral("/tmp/x/IC-2730.csv"));
    EXPECT_TRUE(csv.Problems.isEmpty()) << S(csv.Problems.join(u'\n'));
    EXPECT_THAT(csv.Channels,
                ElementsAre(TMemoryChannel{0, QStringLiteral("CALL"), 146520000, QStringLiteral("FM"),
                                           QStringLiteral("National calling")},
                            TMemoryChannel{1, QStringLiteral("RPT"), 147000000, QStringLiteral("FM"), QString()},
                            TMemoryChannel{2, QStringLiteral("DIGI"), 14074000, QStringLiteral("PKTUSB"),
                                           QStringLiteral("FT8, 20 m")}));

    // Columns in another order, names in another case, no Location.
    const TMemoryCsv other = ParseMemoryCsv("comment,FREQUENCY,mode\nhi,7.1,lsb\n", QStringLiteral("o.csv"));
    // Without a Location column the number is -1, meaning none assigned yet; Merge later gives
    // such a channel a free one. The mode is raised to upper case.
    EXPECT_THAT(other.Channels,
                ElementsAre(TMemoryChannel{-1, QString(), 7100000, QStringLiteral("LSB"), QStringLiteral("hi")}));
}

// Each broken line is named with the file and its line and skipped; the good
// lines around it are read.
TEST(MemoryCsv, BrokenLinesAreNamedAndSkipped)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"5,X,seven,USB,", "周波数 \"seven\" は MHz の数値ではありません"},
        {"5,X,,USB,", "周波数 \"\" は MHz の数値ではありません"},
        {"five,X,7.0,USB,", "番号 \"five\" は 0 以上の整数ではありません"},
        {"-2,X,7.0,USB,", "番号 \"-2\" は 0 以上の整数ではありません"},
        {"1,X,7.0,USB,", "番号 1 は 2 行目でも使われています"},
        {"5,X", "項目が足りません"},
        {"5,\"open,7.0,USB,", "引用符が閉じていません"},
    };
    for (const Case& c : cases) {
        const QByteArray file = QByteArray("Location,Name,Frequency,Mode,Comment\r\n1,A,7.030000,CW,\r\n\r\n") +
                                c.line + "\r\n9,B,14.2,USB,\r\n";
        const TMemoryCsv csv = ParseMemoryCsv(file, QStringLiteral("/home/u/Memories.csv"));
        ASSERT_EQ(csv.Problems.size(), 1) << c.line;
        // Only the file name appears in the message, not the folder it was given with.
        EXPECT_EQ(S(csv.Problems.first()), std::string("Memories.csv、4 行目: ") + c.reason) << c.line;
        std::vector<int> numbers;
        for (const TMemoryChannel& ch : csv.Channels)
            numbers.push_back(ch.Number);
        // An open quote swallows the rest of the file, which is then one broken record.
        if (std::string(c.line).find('"') != std::string::npos)
            EXPECT_THAT(numbers, ElementsAre(1)) << c.line;
        else
            EXPECT_THAT(numbers, ElementsAre(1, 9)) << c.line;
    }

    // With no Frequency column no line can be used, so there is one problem against the header
    // instead of one per line. A wholly empty file is no problem at all.
    const TMemoryCsv noFrequency = ParseMemoryCsv("Location,Name\n1,A\n", QStringLiteral("n.csv"));
    EXPECT_TRUE(noFrequency.Channels.empty());
    ASSERT_EQ(noFrequency.Problems.size(), 1);
    EXPECT_THAT(S(noFrequency.Problems.first()), HasSubstr("n.csv、1 行目"));
    EXPECT_TRUE(ParseMemoryCsv("", QStringLiteral("e.csv")).Problems.isEmpty());
}

TEST(MemoryListTest, StoreRenameRemoveSort)
{
    TMemoryList list;
    // Store hands out the lowest free number counting from 1, and returns it.
    EXPECT_EQ(list.Store(14074000, QStringLiteral("PKTUSB")), 1);
    EXPECT_EQ(list.Store(7030000, QStringLiteral("CW")), 2);
    EXPECT_EQ(list.Store(3573000, QStringLiteral("PKTUSB")), 3);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(2));
    EXPECT_EQ(list.Store(10136000, QStringLiteral("PKTUSB")), 2) << "the lowest free number";
    EXPECT_TRUE(list.Rename(3, QStringLiteral("80 m")));
    EXPECT_TRUE(list.Rename(1, QStringLiteral("20 m")));
    EXPECT_TRUE(list.SetNote(1, QStringLiteral("FT8")));
    EXPECT_FALSE(list.Rename(42, QStringLiteral("x")));
    ASSERT_NE(list.Find(1), nullptr);
    EXPECT_EQ(S(list.Find(1)->Note), "FT8");

    const auto numbers = [&] {
        std::vector<int> n;
        for (const TMemoryChannel& c : list.Channels())
            n.push_back(c.Number);
        return n;
    };
    // By now 1 is 14.074 MHz "20 m", 2 is 10.136 MHz without a name and 3 is 3.573 MHz "80 m", so
    // each sort key gives a different order.
    list.Sort(TMemorySort::Frequency);
    EXPECT_THAT(numbers(), ElementsAre(3, 2, 1));
    list.Sort(TMemorySort::Number);
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3));
    list.Sort(TMemorySort::Name);   // unnamed first
    EXPECT_THAT(numbers(), ElementsAre(2, 1, 3));
}

TEST(MemoryListTest, MergeLosesNothingStoredAndSkipsWhatIsThere)
{
    TMemoryList list;
    list.Assign({{1, QStringLiteral("A"), 7030000, QStringLiteral("CW"), QString()},
                 {2, QStringLiteral("B"), 14200000, QStringLiteral("USB"), QString()}});
    // C finds 1 taken and moves to 3, the lowest free. B equals channel 2 in all but its number,
    // so it is skipped although 5 is free. D has no number and gets 4, and E keeps its 0. Three
    // are added to the two stored.
    const int added = list.Merge({
        {1, QStringLiteral("C"), 21000000, QStringLiteral("CW"), QString()},   // number taken
        {5, QStringLiteral("B"), 14200000, QStringLiteral("USB"), QString()},   // already there
        {-1, QStringLiteral("D"), 28500000, QStringLiteral("USB"), QString()},   // no number
        {0, QStringLiteral("E"), 50100000, QStringLiteral("USB"), QString()},
    });
    EXPECT_EQ(added, 3);
    ASSERT_EQ(list.Channels().size(), 5u);
    EXPECT_EQ(S(list.Find(1)->Name), "A");
    EXPECT_EQ(S(list.Find(2)->Name), "B");
    EXPECT_EQ(S(list.Find(3)->Name), "C");
    EXPECT_EQ(S(list.Find(4)->Name), "D");
    EXPECT_EQ(S(list.Find(0)->Name), "E");

    // A file whose numbers clash (written by hand) keeps every channel.
    list.Assign({{3, QStringLiteral("x"), 7000000, QString(), QString()},
                 {3, QStringLiteral("y"), 7100000, QString(), QString()}});
    // The first channel keeps 3 and the second moves to 1, the lowest free number.
    ASSERT_EQ(list.Channels().size(), 2u);
    EXPECT_EQ(S(list.Find(1)->Name), "y");
}

TEST(MemoryFile, MissingIsEmptyAndAWrittenFileReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = MemoryFileName(dir.path());
    EXPECT_EQ(S(file), S(dir.path() + QStringLiteral("/Memories.csv")));
    // A missing file reads as an empty list without a problem, so a first start needs no special
    // case.
    const TMemoryCsv none = ReadMemoryFile(file);
    EXPECT_TRUE(none.Channels.empty());
    EXPECT_TRUE(none.Problems.isEmpty());
    const std::vector<TMemoryChannel> channels{{4, QStringLiteral("名前"), 7030000, QStringLiteral("CW"), QString()}};
    QString error;
    ASSERT_TRUE(WriteMemoryFile(file, channels, TMemoryCsvFlavour::Home, &error)) << S(error);
    EXPECT_EQ(ReadMemoryFile(file).Channels, channels);
    // Missing folders are not created; the write fails and fills in the error text.
    EXPECT_FALSE(
        WriteMemoryFile(dir.path() + QStringLiteral("/no/such/folder.csv"), channels, TMemoryCsvFlavour::Home, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A file with a line we skipped is kept once beside it before it is written
// over; a run that holds its writes leaves both files as they are.
TEST(MemoryFile, ABrokenFileIsKeptOnceAndNotTouchedWhileWritesAreHeld)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = MemoryFileName(dir.path());
    const QString backup = file + QStringLiteral(".bak");
    const QByteArray broken = "Location,Name,Frequency,Mode,Comment\r\n1,A,7.030000,CW,\r\n2,B,lots,USB,\r\n";
    // Written as raw bytes because the formatter could not produce a line with "lots" as its
    // frequency.
    ASSERT_TRUE(WriteFileBytes(file, broken));
    const std::vector<TMemoryChannel> channels{{1, QStringLiteral("A"), 7030000, QStringLiteral("CW"), QString()}};

    ASSERT_EQ(ReadMemoryFile(file).Problems.size(), 1);
    {
        HoldFileWrites(true);
        // Releases the hold when the block ends, even on an early return; otherwise later writes
        // would be held as well.
        const TScopeExit release([] { HoldFileWrites(false); });
        // A held write still reports success, so callers cannot tell from the result that the disk
        // is unchanged.
        EXPECT_TRUE(WriteMemoryFile(file, channels, TMemoryCsvFlavour::Home, nullptr));
    }
    EXPECT_FALSE(QFileInfo::exists(backup));
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, broken);

    ASSERT_TRUE(WriteMemoryFile(file, channels, TMemoryCsvFlavour::Home, nullptr));
    ASSERT_TRUE(ReadFileBytes(backup, bytes));
    EXPECT_EQ(bytes, broken);
    // The file now holds the output of the write before, so a second backup would replace the
    // broken original with it. The copy must still have the first bytes.
    ASSERT_TRUE(WriteMemoryFile(file, {}, TMemoryCsvFlavour::Home, nullptr));
    ASSERT_TRUE(ReadFileBytes(backup, bytes));
    EXPECT_EQ(bytes, broken);

    // Read again and fully used: no further copy.
    ASSERT_TRUE(ReadMemoryFile(file).Problems.isEmpty());
    // With the old copy gone, a backup found afterwards could only come from the next write.
    ASSERT_TRUE(QFile::remove(backup));
    ASSERT_TRUE(WriteMemoryFile(file, channels, TMemoryCsvFlavour::Home, nullptr));
    EXPECT_FALSE(QFileInfo::exists(backup));
}

}   // namespace
