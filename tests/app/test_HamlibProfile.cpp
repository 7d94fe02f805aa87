// The Hamlib profile: Hamlib's model list and capabilities as rigctl prints
// them, and the panel written for one model from the template.
#include "HamlibProfile.h"

#include "MyutyFiles.h"
#include "TextFile.h"
#include "support/FileSaves.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString kTemplate = QStringLiteral(RIGMO_DATA_DIR "/hamlib");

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
    const auto find = [&](int n) {
        return std::find_if(models->begin(), models->end(), [n](const THamlibModel& m) { return m.Number == n; });
    };
    ASSERT_NE(find(1), models->end());
    ASSERT_NE(find(2014), models->end());
    EXPECT_EQ(find(2014)->Title(), QStringLiteral("Kenwood TS-2000"));
    EXPECT_GT(models->size(), 100);
}

TEST(HamlibModels, MissingRigctlNamesTheDebianPackage)
{
    QString error;
    EXPECT_FALSE(ListHamlibModels(&error, QStringLiteral("/nonexistent/rigctl")));
    EXPECT_TRUE(error.contains(QStringLiteral("libhamlib-utils"))) << error.toStdString();
    EXPECT_FALSE(ReadHamlibCaps(2014, &error, QStringLiteral("/nonexistent/rigctl")));
}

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
    std::sort(lacking.begin(), lacking.end());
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
    EXPECT_FALSE(ReadHamlibCaps(987654, &error));
}

QStringList Lines(const QString& file)
{
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(file, lines)) << file.toStdString();
    return lines;
}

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
    THamlibModel model{9999, QStringLiteral("Acme"), QStringLiteral("Box \"2\""), QStringLiteral("Beta")};
    const THamlibCaps caps = ParseHamlibCaps(QString::fromLatin1(kCaps));
    QString error;
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, caps, std::nullopt, out.path(), &error)) << error.toStdString();

    for (const QString& sub : {QString(), QStringLiteral("en/")}) {
        SCOPED_TRACE(sub.toStdString());
        const QString parts = out.filePath(sub + "MyParts.DEF");
        const QList<int> numbers = PartNumbers(parts);
        for (int gone : HamlibPartsLacking(caps))
            EXPECT_FALSE(numbers.contains(gone)) << gone;
        for (int kept : {0, 100, 101, 204, 231, 241, 300, 320})
            EXPECT_TRUE(numbers.contains(kept)) << kept;
        // The title is the model's, quoted as comma text.
        const QStringList lines = Lines(parts);
        EXPECT_TRUE(lines.filter(QStringLiteral("\"Acme Box \"\"2\"\"\"")).size() == 1)
            << lines.join('\n').toStdString();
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
        EXPECT_EQ(ReadSettingInt(ini, "Rigctld", "SplitButton", -1), 0);
        EXPECT_EQ(ReadSettingInt(ini, "Rigctld", "PttButton", -1), 241);
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "ModeButtons", {}),
                  QStringLiteral("LSB:230,USB:231,CW:232,AM:234"));
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "Levels", {}), QStringLiteral("AF:300:0:100"));
        EXPECT_EQ(ReadSettingString(ini, "Rigctld", "VerdictReply", {}), QStringLiteral("RPRT"));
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
    ASSERT_TRUE(QDir(out.path()).mkpath("en"));
    std::vector<std::pair<QString, std::unique_ptr<TFileSaves>>> saves;
    for (const char* name : {"rigmo.ini", "MyParts.DEF", "Serial1.INI", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM",
                             "en/rigmo.ini", "en/MyParts.DEF"}) {
        saves.emplace_back(QLatin1String(name), std::make_unique<TFileSaves>(out.filePath(name)));
        ASSERT_TRUE(saves.back().second->Watching());
    }
    const THamlibModel model{9999, QStringLiteral("Acme"), QStringLiteral("Box"), QStringLiteral("Beta")};
    QString error;
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, ParseHamlibCaps(QString::fromLatin1(kCaps)),
                                 THamlibServer{QStringLiteral("radio.local"), 4600}, out.path(), &error))
        << error.toStdString();
    for (const auto& [name, count] : saves)
        EXPECT_EQ(count->Take(), 1) << name.toStdString();
    for (const char* ini : {"rigmo.ini", "en/rigmo.ini"}) {
        EXPECT_EQ(ReadSettingString(out.filePath(ini), "Hamlib", "Host", {}), QStringLiteral("radio.local")) << ini;
        EXPECT_EQ(ReadSettingInt(out.filePath(ini), "Hamlib", "Port", 0), 4600) << ini;
        EXPECT_EQ(ReadSettingInt(out.filePath(ini), "Hamlib", "Model", 0), 9999) << ini;
    }
    // Without a server Rigmo starts its own rigctld: no Host at all.
    QTemporaryDir own;
    ASSERT_TRUE(WriteHamlibPanel(kTemplate, model, {}, std::nullopt, own.path(), &error)) << error.toStdString();
    EXPECT_EQ(ReadSettingString(own.filePath("rigmo.ini"), "Hamlib", "Host", "none"), QStringLiteral("none"));
}

TEST(HamlibPanel, EveryListTitleIsInTheSendTable)
{
    // The template's own lists: each title must be an entry of its table.
    QStringList titles;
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
    ASSERT_TRUE(WriteFileBytes(file, "x"));
    QString error;
    EXPECT_FALSE(WriteHamlibPanel(kTemplate, {}, {}, std::nullopt, file + "/inside", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("inside"))) << error.toStdString();
    EXPECT_FALSE(WriteHamlibPanel(out.filePath("no-template"), {}, {}, std::nullopt, out.filePath("panel"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(HamlibPanel, ProfileIds)
{
    const struct {
        const char* Id;
        std::optional<int> Model;
    } cases[] = {
        {"hamlib:2014", 2014},       {"hamlib:1", 1},          {"hamlib:", std::nullopt}, {"hamlib:x", std::nullopt},
        {"hamlib:-3", std::nullopt}, {"ts2000", std::nullopt}, {"HAMLIB:1", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(HamlibProfileModel(QString::fromLatin1(c.Id)), c.Model) << c.Id;
}
}   // namespace
