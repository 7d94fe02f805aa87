// The Hamlib profile: Hamlib's model list and capabilities as rigctl prints
// them, and the panel written for one model from the template.
#include "HamlibProfile.h"

#include "MyutyFiles.h"
#include "TextFile.h"
#include "support/FileSaves.h"

#include <QDir>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The template folder is shared by the panel tests and only read; what they write goes into
// temporary folders. The macro must be a string literal, since it is joined to "/hamlib" at
// compile time.
const QString kTemplate = QStringLiteral(RIGMO_DATA_DIR "/hamlib");

// Looks for rigctl on the PATH. The tests that need the real Hamlib skip themselves when it is not
// there, while the others work on the fixed texts below.
bool HaveRigctl() { return !QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty(); }

// The head and a few lines of `rigctl -l` as Hamlib 4.5 prints it.
const char* const kList = " Rig #  Mfg                    Model                   Version         Status      Macro\n"
                          "     1  Hamlib                 Dummy                   20221128.0      Stable      "
                          "RIG_MODEL_DUMMY\n"
                          "     5  TRXManager             TRXManager 5.7.630+     20210613.0      Stable      "
                          "RIG_MODEL_TRXMANAGER_RIG\n"
                          "  2014  Kenwood                TS-2000                 20230109.0      Stable      "
                          "RIG_MODEL_TS2000\n"
                          "  3073  Icom                   IC-7300                 20230109.0      Stable      "
                          "RIG_MODEL_IC7300\n"
                          "garbage line\n"
                          "  -4    x\n";

// Six lines follow the head but only four are models: "garbage line" has no number and -4 is not a
// model number. The blank inside the TRXManager name means that the lines cannot simply be split
// at blanks.
TEST(HamlibModels, ReadFromRigctlsColumns)
{
    const QList<THamlibModel> models = ParseHamlibModels(QString::fromLatin1(kList));
    ASSERT_EQ(models.size(), 4);
    EXPECT_EQ(models[0].Number, 1);
    EXPECT_EQ(models[0].Title(), QStringLiteral("Hamlib Dummy"));
    // A name with blanks stays whole.
    EXPECT_EQ(models[1].Model, QStringLiteral("TRXManager 5.7.630+"));
    EXPECT_EQ(models[2].Number, 2014);
    EXPECT_EQ(models[2].Maker, QStringLiteral("Kenwood"));
    EXPECT_EQ(models[2].Model, QStringLiteral("TS-2000"));
    EXPECT_EQ(models[2].Status, QStringLiteral("Stable"));
    // Without the head nothing is a model.
    EXPECT_TRUE(ParseHamlibModels(QStringLiteral("  2014  Kenwood  TS-2000\n")).isEmpty());
    EXPECT_TRUE(ParseHamlibModels(QString()).isEmpty());
}

// The filter is cut into words, and a model stays when it matches every one of them, in whatever
// order and case. "icom 2000" finds nothing, because Icom belongs to 3073 and 2000 to the TS-2000.
// "5.7" finds model 5 through its name, and an empty or blank filter keeps the whole list.
TEST(HamlibModels, SearchedByMakerModelAndNumber)
{
    const QList<THamlibModel> models = ParseHamlibModels(QString::fromLatin1(kList));
    const struct {
        const char* Filter;
        QList<int> Numbers;
    } cases[] = {
        {"", {1, 5, 2014, 3073}}, {"  ", {1, 5, 2014, 3073}}, {"kenwood", {2014}},
        {"ts-2", {2014}},         {"icom 7300", {3073}},      {"7300 icom", {3073}},
        {"icom 2000", {}},        {"2014", {2014}},           {"5.7", {5}},
    };
    for (const auto& c : cases) {
        QList<int> got;
        for (const THamlibModel& m : FilterHamlibModels(models, QString::fromLatin1(c.Filter)))
            got << m.Number;
        // The lists are compared in order too, so filtering must keep the order of the models.
        EXPECT_EQ(got, c.Numbers) << c.Filter;
    }
}

TEST(HamlibModels, TheInstalledListHasTheModelsWeUse)
{
    if (!HaveRigctl())
        GTEST_SKIP() << "rigctl (Debian package libhamlib-utils) is not installed";
    QString error;
    const auto models = ListHamlibModels(&error);
    ASSERT_TRUE(models) << error.toStdString();
    // Finds a model by number in the optional's list, so it may be called only after the assertion
    // above has shown that there is a list.
    const auto find = [&](int n) {
        return std::find_if(models->begin(), models->end(), [n](const THamlibModel& m) { return m.Number == n; });
    };
    ASSERT_NE(find(1), models->end());
    // Fatal on failure, because the title is then read through the iterator, which must not be the
    // end.
    ASSERT_NE(find(2014), models->end());
    EXPECT_EQ(find(2014)->Title(), QStringLiteral("Kenwood TS-2000"));
    EXPECT_GT(models->size(), 100);
}

TEST(HamlibModels, MissingRigctlNamesTheDebianPackage)
{
    QString error;
    // A path that does not exist stands in for rigctl, so the failure comes about whether or not
    // Hamlib is installed.
    EXPECT_FALSE(ListHamlibModels(&error, QStringLiteral("/nonexistent/rigctl")));
    EXPECT_TRUE(error.contains(QStringLiteral("libhamlib-utils"))) << error.toStdString();
    EXPECT_FALSE(ReadHamlibCaps(2014, &error, QStringLiteral("/nonexistent/rigctl")));
}

// A dump for an invented model that has the forms the parser must tell apart: levels with their
// range in brackets, an indented second mode list, and the answers Y, N and E. RFPOWER can be set
// but not read, which makes it count as lacking further down.
const char* const kCaps = "Caps dump for model: 9999\n"
                          "Model name:\tTest\n"
                          "Get level: AF(0..1/0.01) STRENGTH(0..60/0) RAWSTR(0..255/0)\n"
                          "Set level: AF(0..1/0.01) RFPOWER(0..1/0.01)\n"
                          "Mode list: USB LSB CW AM \n"
                          "VFO Ops: UP DOWN\n"
                          "TX ranges #1 for TBD:\n"
                          "\t\tMode list: FM WFM\n"
                          "Can set Frequency:\tY\n"
                          "Can get Frequency:\tY\n"
                          "Can set Mode:\tY\n"
                          "Can get Mode:\tY\n"
                          "Can set PTT:\tY\n"
                          "Can get PTT:\tN\n"
                          "Can set Split Freq:\tE\n"
                          "Can get Split Freq:\tE\n"
                          "Can set Split VFO:\tN\n"
                          "Can get Split VFO:\tN\n";

TEST(HamlibCaps, ReadFromTheCapsDump)
{
    const THamlibCaps caps = ParseHamlibCaps(QString::fromLatin1(kCaps));
    // The ranges' mode lists are not the model's.
    EXPECT_EQ(caps.Modes, (QStringList{"USB", "LSB", "CW", "AM"}));
    // Only the names remain; the range and step in brackets, such as (0..1/0.01), are dropped.
    EXPECT_EQ(caps.GetLevels, (QStringList{"AF", "STRENGTH", "RAWSTR"}));
    EXPECT_EQ(caps.SetLevels, (QStringList{"AF", "RFPOWER"}));
    EXPECT_EQ(caps.VfoOps, (QStringList{"UP", "DOWN"}));
    EXPECT_TRUE(caps.Has("set PTT"));
    EXPECT_FALSE(caps.Has("get PTT"));
    // Emulated counts as there.
    EXPECT_TRUE(caps.Has("set Split Freq"));
    EXPECT_FALSE(caps.Has("set Split VFO"));

    // What the panel leaves out for it: split, RF gain (no level), power
    // (set only), the modes it lacks.
    QList<int> lacking = HamlibPartsLacking(caps);
    // Sorted first, so that the test does not depend on the order in which the parts are reported.
    std::sort(lacking.begin(), lacking.end());
    // 233, 235, 236 and 237 are mode buttons, 242 the split button, 251 and 301 belong to the RF
    // gain, 254 and 304 to the power. VFO B's dial 101 is not among them, since the emulated split
    // frequency is enough for it, and neither is the PTT button 241, which needs only "set PTT".
    EXPECT_EQ(lacking, (QList<int>{233, 235, 236, 237, 242, 251, 254, 301, 304}));
}

TEST(HamlibCaps, TheInstalledTs2000)
{
    if (!HaveRigctl())
        GTEST_SKIP() << "rigctl (Debian package libhamlib-utils) is not installed";
    QString error;
    const auto caps = ReadHamlibCaps(2014, &error);
    ASSERT_TRUE(caps) << error.toStdString();
    for (const char* mode : {"USB", "LSB", "CW", "AM", "FM", "RTTY"})
        EXPECT_TRUE(caps->Modes.contains(QLatin1String(mode))) << mode;
    EXPECT_TRUE(caps->GetLevels.contains(QStringLiteral("STRENGTH")));
    EXPECT_TRUE(caps->Has("set PTT"));
    EXPECT_TRUE(caps->Has("set Split VFO"));
    // The TS-2000 has no reverse CW or RTTY in Hamlib: only their buttons go.
    QList<int> lacking = HamlibPartsLacking(*caps);
    std::sort(lacking.begin(), lacking.end());
    EXPECT_EQ(lacking, (QList<int>{236, 237}));
    // A number that Hamlib does not know must give no capabilities, not an empty set of them.
    EXPECT_FALSE(ReadHamlibCaps(987654, &error));
}

// Uses EXPECT because googletest's fatal assertions work only in functions that return nothing. A
// file that cannot be read fails the test, and the caller goes on with whatever lines there are.
QStringList Lines(const QString& file)
{
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(file, lines)) << file.toStdString();
    return lines;
}

// The part number is the first comma field of a line. A line without a number there would come out
// as 0, which is the number of the panel itself.
QList<int> PartNumbers(const QString& file)
{
    QList<int> numbers;
    for (const QString& line : Lines(file))
        numbers << line.section(u',', 0, 0).toInt();
    return numbers;
}

TEST(HamlibPanel, WrittenForTheModelWithoutWhatItLacks)
{
    QTemporaryDir out;
    // The quotes in the model name put the escaping to the test: it must survive both the comma
    // text of the parts file and the settings file.
    THamlibModel model{9999, QStringLiteral("Acme"), QStringLiteral("Box \"2\""), QStringLiteral("Beta")};
    const THamlibCaps caps = ParseHamlibCaps(QString::fromLatin1(kCaps));
    QString error;
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, caps, std::nullopt, out.path(), &error)) << error.toStdString();

    // The main folder and the en folder each get their own parts and settings files, and both must
    // agree with the model in the same way.
    for (const QString& sub : {QString(), QStringLiteral("en/")}) {
        SCOPED_TRACE(sub.toStdString());
        const QString parts = out.filePath(sub + "MyParts.DEF");
        const QList<int> numbers = PartNumbers(parts);
        for (int gone : HamlibPartsLacking(caps))
            EXPECT_FALSE(numbers.contains(gone)) << gone;
        // 0 is the panel, 101 VFO B's dial, 241 the PTT button, 300 belongs to the AF gain and 320
        // is the S meter. They show that leaving parts out does not take too much.
        for (int kept : {0, 100, 101, 204, 231, 241, 300, 320})
            EXPECT_TRUE(numbers.contains(kept)) << kept;
        // The title is the model's, quoted as comma text.
        const QStringList lines = Lines(parts);
        // In comma text the field is put in quotes and each quote inside it is doubled, so Acme
        // Box "2" becomes "Acme Box ""2""". The text may be found in one line only.
        EXPECT_TRUE(lines.filter(QStringLiteral("\"Acme Box \"\"2\"\"\"")).size() == 1)
            << lines.join('\n').toStdString();
        // The template's own title must be gone, not merely joined by the new one.
        EXPECT_TRUE(lines.filter(QStringLiteral("Hamlib radio")).isEmpty());

        const QString ini = out.filePath(sub + "rigmo.ini");
        EXPECT_EQ(ReadSettingInt(ini, "Hamlib", "Model", 0), 9999);
        EXPECT_EQ(ReadSettingString(ini, "Machine", "name", {}), QStringLiteral("Acme Box \"2\""));
        EXPECT_EQ(ReadSettingString(ini, "Parameter", "Terminator", {}), QStringLiteral("LF"));
        QStringList periodic, startup;
        ReadSettingList(ini, "SKED Send", "Send Command", periodic);
        ReadSettingList(ini, "Initial", "SendIniList", startup);
        // No PTT to read, no split, no RF gain or power to show.
        EXPECT_EQ(periodic, (QStringList{"FA READ", "SM READ", "MD READ", "FB READ"}));
        EXPECT_EQ(startup, (QStringList{"FA READ", "FB READ", "MD READ", "AG READ"}));
        EXPECT_EQ(ReadSettingInt(ini, "Rigctld", "VfoBDial", -1), 101);
        // The part is left out, and the setting says so with 0. The default of -1 would show that
        // the key itself is missing.
        EXPECT_EQ(ReadSettingInt(ini, "Rigctld", "SplitButton", -1), 0);
        // The button stays although this model cannot report its PTT state, since pressing it only
        // needs "set PTT".
        EXPECT_EQ(ReadSettingInt(ini, "Rigctld", "PttButton", -1), 241);
        // The pairs follow the button numbers, not the model's own list, which names USB before
        // LSB. FM's button and the others it lacks must not be named, because they are no longer
        // on the panel.
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "ModeButtons", {}),
                  QStringLiteral("LSB:230,USB:231,CW:232,AM:234"));
        // RF has no level here and RFPOWER cannot be read, so of the levels only AF with its part
        // 300 remains.
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "Levels", {}), QStringLiteral("AF:300:0:100"));
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "VerdictReply", {}), QStringLiteral("RPRT"));
        // The same four buttons as in the Rigctld section, here without the mode names; the two
        // lists have to agree.
        EXPECT_EQ(ReadSettingString(ini, "BandStack", "ModeButtons", {}), QStringLiteral("230,231,232,234"));
        // The S meter reads the receiver only.
        EXPECT_EQ(ReadSettingString(ini, "MeterScales", "Meter320Transmit", {}), QString());
        EXPECT_FALSE(ReadSettingString(ini, "MeterScales", "Meter320", {}).isEmpty());
    }
    // The other files as in the template.
    for (const char* name : {"SC_Rigmo.SCM", "RC_Rigmo.RCM", "DialParts.DEF", "Serial1.INI"})
        EXPECT_EQ(Lines(out.filePath(name)), Lines(QDir(kTemplate).filePath(name))) << name;
}

// The user's own rigctld goes in with the rest, and every file is written
// once, whole.
TEST(HamlibPanel, EachFileWrittenOnceWithTheServer)
{
    QTemporaryDir out;
    // The folder is made beforehand, so that it exists when the counters for the two files in it
    // are set up.
    ASSERT_TRUE(QDir(out.path()).mkpath("en"));
    std::vector<std::pair<QString, std::unique_ptr<TFileSaves>>> saves;
    for (const char* name : {"rigmo.ini", "MyParts.DEF", "Serial1.INI", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM",
                             "en/rigmo.ini", "en/MyParts.DEF"}) {
        saves.emplace_back(QLatin1String(name), std::make_unique<TFileSaves>(out.filePath(name)));
        // Without this check a counter that does not watch its file would make the counts below
        // meaningless.
        ASSERT_TRUE(saves.back().second->Watching());
    }
    const THamlibModel model{9999, QStringLiteral("Acme"), QStringLiteral("Box"), QStringLiteral("Beta")};
    QString error;
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, ParseHamlibCaps(QString::fromLatin1(kCaps)),
                                 THamlibServer{QStringLiteral("radio.local"), 4600}, out.path(), &error))
        << error.toStdString();
    // One save for each of the eight files. Writing rigmo.ini from the template and then once more
    // to add the server would count as two.
    for (const auto& [name, count] : saves)
        EXPECT_EQ(count->Take(), 1) << name.toStdString();
    for (const char* ini : {"rigmo.ini", "en/rigmo.ini"}) {
        EXPECT_EQ(ReadSettingString(out.filePath(ini), "Hamlib", "Host", {}), QStringLiteral("radio.local")) << ini;
        EXPECT_EQ(ReadSettingInt(out.filePath(ini), "Hamlib", "Port", 0), 4600) << ini;
        EXPECT_EQ(ReadSettingInt(out.filePath(ini), "Hamlib", "Model", 0), 9999) << ini;
    }
    // Without a server Rigmo starts its own rigctld: no Host at all.
    QTemporaryDir own;
    // The empty capabilities show as well that a panel can be written for a model that reports
    // nothing.
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, {}, std::nullopt, own.path(), &error)) << error.toStdString();
    // Getting the default "none" back shows that there is no Host to read.
    EXPECT_EQ(ReadSettingString(own.filePath("rigmo.ini"), "Hamlib", "Host", "none"), QStringLiteral("none"));
}

// What a model can do, feature by feature, for the panel's layout.
enum TFeature : unsigned {
    kVfoB = 1,   // split frequency: VFO B's dial
    kPtt = 2,   //
    kSplit = 4,   // the split button
    kStrength = 8,   // the S meter
    kAfGain = 16,   //
    kRfGain = 32,   //
    kPower = 64,   //
    // The sum of the seven bits, 1 to 64. The overlap test counts from 0 to this value to get
    // every combination, so a new feature must take the next bit and be added here.
    kAll = 127,
};

// Makes the capabilities straight from feature bits, without going through the parser, so that a
// layout test can choose exactly what is lacking. Frequency and mode can be read and set for
// whatever bits are given.
THamlibCaps CapsWith(unsigned features, const QStringList& modes)
{
    THamlibCaps caps;
    caps.Modes = modes;
    // "get PTT" is there regardless of kPtt, so the bit decides only about "set PTT", on which the
    // button depends.
    caps.Can = QStringList{"get Frequency", "set Frequency", "get Mode", "set Mode", "get PTT"};
    if (features & kVfoB)
        caps.Can << "get Split Freq"
                 << "set Split Freq";
    if (features & kPtt)
        caps.Can << "set PTT";
    if (features & kSplit)
        caps.Can << "set Split VFO"
                 << "get Split VFO";
    if (features & kStrength)
        caps.GetLevels << "STRENGTH";
    for (const auto& [feature, level] :
         {std::pair{kAfGain, "AF"}, std::pair{kRfGain, "RF"}, std::pair{kPower, "RFPOWER"}})
        if (features & feature) {
            // The level goes into both lists, because one that can only be set, like RFPOWER in
            // the dump above, is left off the panel.
            caps.GetLevels << level;
            caps.SetLevels << level;
        }
    return caps;
}

// The modes that have a button of their own, 230 to 237. With this list no mode button is left
// out.
const QStringList kEveryMode{"LSB", "USB", "CW", "FM", "AM", "RTTY", "CWR", "RTTYR"};

// The places by part number, where 0 is the panel, and the window height from the settings, which
// has to match the panel's.
struct TPlaced {
    std::map<int, QRect> Parts;
    int WindowHeight = 0;
};

// The parts and the window of a panel written for caps, in one of its folders.
TPlaced WritePlaced(const THamlibCaps& caps, const QString& sub = QString())
{
    // The folder is deleted when the function returns, so everything needed from the files is read
    // into the result before that.
    QTemporaryDir out;
    QString error;
    EXPECT_TRUE(WriteHamlibPanel(kTemplate, {9999, "Acme", "Box", "Beta"}, caps, std::nullopt, out.path(), &error))
        << error.toStdString();
    TPlaced placed;
    for (const QString& line : Lines(out.filePath(sub + "MyParts.DEF"))) {
        // Field 0 is the part number and fields 4 to 7 are left, top, width and height. The line
        // needs at least these eight fields, as they are taken by index.
        const QStringList f = line.section(u',', 0, 7).split(u',');
        placed.Parts[f[0].toInt()] = QRect(f[4].toInt(), f[5].toInt(), f[6].toInt(), f[7].toInt());
    }
    placed.WindowHeight = ReadSettingInt(out.filePath(sub + "rigmo.ini"), "Window", "Main_Height", 0);
    return placed;
}

// What a model keeps closes up over what it lacks: the rows of buttons, the
// levels, the right column under VFO B and the left one under the S meter;
// the panel gives up what stays empty at its foot.
TEST(HamlibPanel, WhatAModelKeepsClosesUpOverWhatItLacks)
{
    // Each case gives the places of some telling parts, not of the whole panel. Mode buttons stand
    // 46 apart from 16 on, so the eighth, 237, is at 16 + 7 * 46 = 338. The level columns stand 76
    // apart: without the AF gain, part 251 moves from 482 to 406 and 254 from 558 to 482.
    const struct {
        const char* Name;
        unsigned Features;
        QStringList Modes;
        std::vector<std::tuple<int, int, int>> At;   // part, left, top
        QList<int> Gone;
        // Follows the column that reaches lowest. With part 202 at 216 it is 300, 84 more. In "no
        // split, no power" 202 rises to 156, which would need 240, but 201 at 186 needs 68 below
        // its top, so the height is 254. In the last case 201 is at 148, which gives 216.
        int Height;
    } cases[] = {
        {"everything",
         kAll,
         kEveryMode,
         {{101, 400, 52},
          {241, 710, 90},
          {200, 400, 128},
          {210, 406, 150},
          {202, 400, 216},
          {304, 558, 240},
          {203, 10, 148},
          {201, 10, 186},
          {237, 338, 210},
          {242, 10, 252}},
         {},
         300},
        {"no split, no power",
         kAll & ~kVfoB & ~kSplit & ~kPower,
         kEveryMode,
         {{241, 400, 32},
          {200, 400, 68},
          {207, 406, 71},
          {210, 406, 90},
          {221, 721, 118},
          {202, 400, 156},
          {250, 406, 160},
          {300, 406, 180},
          {251, 482, 160},
          {301, 482, 180},
          {255, 406, 210},
          {201, 10, 186}},
         {101, 206, 242, 254, 304},
         254},
        {"no S meter, no FM, no RTTY",
         kAll & ~kStrength,
         {"LSB", "USB", "CW", "AM", "CWR"},
         {{201, 10, 148},
          {208, 16, 151},
          {230, 16, 172},
          {232, 108, 172},
          {234, 154, 172},
          {236, 200, 172},
          {242, 10, 214},
          {202, 400, 216}},
         {203, 320, 233, 235, 237},
         300},
        {"no AF gain",
         kAll & ~kAfGain,
         kEveryMode,
         {{251, 406, 220}, {301, 406, 240}, {254, 482, 220}, {304, 482, 240}, {202, 400, 216}},
         {250, 300},
         300},
        {"no VFO B, no PTT, no levels",
         kStrength | kSplit,
         {"USB"},
         {{200, 400, 32}, {231, 16, 210}, {242, 10, 252}},
         {101, 206, 241, 202, 255, 300, 301, 304, 250, 251, 254, 230},
         292},
        {"frequency and one mode",
         0,
         {"AM"},
         {{100, 10, 52}, {201, 10, 148}, {234, 16, 172}, {200, 400, 32}, {0, 0, 0}},
         {203, 320, 242, 101, 241, 202},
         216},
    };
    for (const auto& c : cases) {
        for (const QString& sub : {QString(), QStringLiteral("en/")}) {
            SCOPED_TRACE(c.Name + sub.toStdString());
            const TPlaced placed = WritePlaced(CapsWith(c.Features, c.Modes), sub);
            for (const auto& [part, left, top] : c.At) {
                // Fatal, because the lookup in the next line would throw for a part that is not
                // there.
                ASSERT_TRUE(placed.Parts.count(part)) << part;
                EXPECT_EQ(placed.Parts.at(part).topLeft(), QPoint(left, top)) << part;
            }
            for (int part : c.Gone)
                EXPECT_FALSE(placed.Parts.count(part)) << part;
            // Part 0 and the window are set in different files, so a change of the height must
            // reach both.
            EXPECT_EQ(placed.Parts.at(0).height(), c.Height);
            EXPECT_EQ(placed.WindowHeight, c.Height);
        }
    }
}

// Whatever a model lacks, the shown parts lie inside the panel and none on
// another, but for the frames around their parts.
TEST(HamlibPanel, NoPartCoversAnotherWhateverIsLacking)
{
    // The full row of buttons, a single one, two that are not neighbours, and none at all.
    const QList<QStringList> modeSets{kEveryMode, {"USB"}, {"CW", "RTTYR"}, {}};
    for (const QStringList& modes : modeSets) {
        // 128 combinations for each of the four mode sets, so 512 panels are written.
        for (unsigned features = 0; features <= kAll; ++features) {
            SCOPED_TRACE(modes.join(' ').toStdString() + " features " + std::to_string(features));
            const TPlaced placed = WritePlaced(CapsWith(features, modes));
            const QRect panel = placed.Parts.at(0);
            for (const auto& [part, place] : placed.Parts) {
                if (part == 0)
                    continue;
                EXPECT_TRUE(panel.contains(place)) << part;
                for (const auto& [other, otherPlace] : placed.Parts) {
                    // Taking only the lower number as the other part looks at each pair once. The
                    // panel is left out, since it contains the rest.
                    if (other != 0 && other < part && place.intersects(otherPlace)) {
                        // An overlap is allowed when one of the two lies wholly inside the other,
                        // as a button does in its frame; a partial overlap fails.
                        EXPECT_TRUE(place.contains(otherPlace) || otherPlace.contains(place)) << part << " " << other;
                    }
                }
            }
            // Stops at the first combination that fails, so that its message is not buried under
            // those of hundreds of others.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST(HamlibPanel, EveryListTitleIsInTheSendTable)
{
    // The template's own lists: each title must be an entry of its table.
    QStringList titles;
    // The first line of the table is passed over; in the others the title is the text before the
    // equals sign.
    for (const QString& line : Lines(QDir(kTemplate).filePath("SC_Rigmo.SCM")).mid(1))
        titles << line.section(u'=', 0, 0);
    for (const QString& sub : {QString(), QStringLiteral("en/")}) {
        const QString ini = QDir(kTemplate).filePath(sub + "rigmo.ini");
        QStringList lists, periodic;
        ReadSettingList(ini, "Initial", "SendIniList", lists);
        ReadSettingList(ini, "SKED Send", "Send Command", periodic);
        for (const QString& t : lists + periodic)
            EXPECT_TRUE(titles.contains(t)) << t.toStdString();
    }
}

TEST(HamlibPanel, AnUnwritableFolderFailsNamingIt)
{
    QTemporaryDir out;
    const QString file = out.filePath("file");
    // A plain file stands where a folder is needed, so nothing can be created below it, whatever
    // rights the user running the test has.
    ASSERT_TRUE(WriteFileBytes(file, "x"));
    QString error;
    EXPECT_FALSE(WriteHamlibPanel(kTemplate, {}, {}, std::nullopt, file + "/inside", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("inside"))) << error.toStdString();
    // Here the target could be written, and it is the template that does not exist.
    EXPECT_FALSE(WriteHamlibPanel(out.filePath("no-template"), {}, {}, std::nullopt, out.filePath("panel"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(HamlibPanel, ProfileIds)
{
    const struct {
        const char* Id;
        // Empty for an id that names no Hamlib model: another profile, a prefix in capitals, or a
        // number that is missing, unreadable or negative.
        std::optional<int> Model;
    } cases[] = {
        {"hamlib:2014", 2014},       {"hamlib:1", 1},          {"hamlib:", std::nullopt}, {"hamlib:x", std::nullopt},
        {"hamlib:-3", std::nullopt}, {"ts2000", std::nullopt}, {"HAMLIB:1", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(HamlibProfileModel(QString::fromLatin1(c.Id)), c.Model) << c.Id;
}
}   // namespace
