/*
 * Checks the main settings as they pass between a TMainState and the ini file: what a read gives
 * for missing, hand-edited or malformed values, and what a write puts down, keeps or removes. A
 * state is pointed at a file in a temporary folder, ReadSettings or WriteSettings is called on it,
 * and then either the state is inspected or the file is read back through the lower-level ini
 * functions. The stored place and size of the individual windows are checked apart from that, one
 * run per window, from a table of key sets and defaults.
 */
#include "IniDocument.h"
#include "MainSettings.h"
#include "MyutyFiles.h"
#include "TempDir.h"
#include "TextFile.h"
#include "WindowSettings.h"

namespace {

// States handed out within one test share one path, so a second State() reads what the first one
// wrote. Just the path is set; the other fields hold whatever TMainState starts with.
class MainSettingsTest : public TempDirTest {
protected:
    TMainState State() const
    {
        TMainState s;
        s.SettingsFileName = Path("rigmo.ini");
        return s;
    }
    // Every field ReadSettings fills, set to values that are no default.
    static void Scramble(TMainState& s)
    {
        s.TitleText = "x";
        s.MainTop = s.MainLeft = s.MainWidth = s.MainHeight = -9;
        s.SelectedDigitColor = -9;
        s.PartsFile = s.DialPartsFile = s.SendCommandFile = s.ReceiveCommandFile = "x";
        s.CommandLength = s.SendFreqTime = s.Period = s.MouseInversion = -9;
        s.MonitorAtStart = true;
        s.StartupList = s.PeriodicList = QStringList{"stale"};
    }
};

TEST_F(MainSettingsTest, MissingFileGivesAllDefaults)
{
    TMainState s = State();
    // Scrambled first, so that a field the read leaves alone shows up as -9, "x" or "stale"
    // instead of passing by its initial value.
    Scramble(s);
    ReadSettings(s);
    EXPECT_EQ(s.TitleText, QStringLiteral("Rigmo コントロール "));
    EXPECT_EQ(s.MainTop, 0);
    EXPECT_EQ(s.MainLeft, 0);
    EXPECT_EQ(s.MainWidth, 800);
    EXPECT_EQ(s.MainHeight, 274);
    EXPECT_EQ(s.SelectedDigitColor, 8421504);
    EXPECT_EQ(s.PartsFile, "MyParts.def");
    EXPECT_EQ(s.DialPartsFile, "DialParts.DEF");
    EXPECT_EQ(s.SendCommandFile, "SC_Rigmo.SCM");
    EXPECT_EQ(s.ReceiveCommandFile, "RC_Rigmo.RCM");
    EXPECT_EQ(s.CommandLength, 2);
    EXPECT_EQ(s.SendFreqTime, 10);
    EXPECT_EQ(s.Period, 200);
    EXPECT_EQ(s.MouseInversion, 0);
    EXPECT_FALSE(s.MonitorAtStart);
    EXPECT_TRUE(s.StartupList.isEmpty());
    EXPECT_TRUE(s.PeriodicList.isEmpty());
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(s.SettingsFileName));
}

TEST_F(MainSettingsTest, DefaultsWrittenAsEveryKeyInCp932WithCrLf)
{
    TMainState s = State();
    // With no file there, this read fills the state with the defaults, which the write then puts
    // down.
    ReadSettings(s);
    ASSERT_TRUE(WriteSettings(s));

    const QByteArray bytes = ReadBytes(s.SettingsFileName);
    EXPECT_FALSE(bytes.contains("\n\n")) << "every line ends in CR LF";
    // Equal counts mean that each LF has a CR before it.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains(QByteArray("name=Rigmo \x83\x52\x83\x93\x83\x67\x83\x8D\x81\x5B\x83\x8B \r\n")))
        << "the title in CP932 with its trailing blank";

    TIniDocument doc;
    ASSERT_TRUE(doc.Load(s.SettingsFileName));
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    const Key keys[] = {
        {"Window", "Main_Top", "0"},
        {"Window", "Main_Left", "0"},
        {"Window", "Main_Width", "800"},
        {"Window", "Main_Height", "274"},
        {"Window", "UpDnSelectedColor", "8421504"},
        {"Files", "PartsFile", "MyParts.def"},
        {"Files", "DialPartsFile", "DialParts.DEF"},
        {"Files", "SendCommand", "SC_Rigmo.SCM"},
        {"Files", "ReceiveCommand", "RC_Rigmo.RCM"},
        {"Parameter", "CommandLength", "2"},
        {"Initial", "SendFreqTime", "10"},
        {"SKED Send", "Period", "200"},
        {"TRCV_DEBUG", "TRCV_DEBUG", "0"},
        {"UpDownInv", "Mouse", "0"},
    };
    // Looked up through TIniDocument and not through ReadSettings, which would give the same
    // defaults for a key that had never been written.
    for (const Key& k : keys)
        EXPECT_EQ(doc.Value(k.section, k.key), QString(k.value)) << k.section << "/" << k.key;
    // The blank that ends the title in the bytes above is gone here, because a value is trimmed
    // when it is read.
    EXPECT_EQ(doc.Value("Machine", "name"), QStringLiteral("Rigmo コントロール"));
}

TEST_F(MainSettingsTest, HandEditedValuesAreRead)
{
    TMainState s = State();
    // The values use forms that a person may type: 0x320 is 3*256 + 2*16 = 800, and $200 is 2*256
    // = 512. Backslashes in a file name come out as slashes, and quotes around a value are
    // dropped.
    WriteBytes(s.SettingsFileName, "[Window]\r\nMain_Width=0x320\r\nMain_Height=$200\r\nMain_Top=-5\r\n"
                                   "UpDnSelectedColor=255\r\n"
                                   "[Files]\r\nPartsFile=sub\\dir\\A.DEF\r\nSendCommand=\"My SC.SCM\"\r\n"
                                   "[Parameter]\r\nCommandLength=3\r\n"
                                   "[Initial]\r\nSendIniList1=B\r\nSendFreqTime=junk\r\nSendIniList0=A\r\n"
                                   "[SKED Send]\r\nPeriod=500\r\nSend Command0=IF(200,X,Y)\r\n"
                                   "[TRCV_DEBUG]\r\nTRCV_DEBUG=1\r\n"
                                   "[UpDownInv]\r\nMouse=1\r\n");
    ReadSettings(s);
    EXPECT_EQ(s.MainWidth, 800);
    EXPECT_EQ(s.MainHeight, 512);
    EXPECT_EQ(s.MainTop, -5);
    EXPECT_EQ(s.SelectedDigitColor, 255);
    EXPECT_EQ(s.PartsFile, "sub/dir/A.DEF");
    EXPECT_EQ(s.SendCommandFile, "My SC.SCM");
    EXPECT_EQ(s.CommandLength, 3);
    EXPECT_EQ(s.SendFreqTime, 10) << "malformed integer gives the default";
    // List entries come in the order in which they stand in the file, not by their number:
    // SendIniList1=B precedes SendIniList0=A. The SendFreqTime line between them is no part of the
    // list.
    EXPECT_EQ(s.StartupList, (QStringList{"B", "A"}));
    EXPECT_EQ(s.Period, 500);
    // The key has a blank in its name, and the commas in the value do not split it into several
    // entries.
    EXPECT_EQ(s.PeriodicList, QStringList{"IF(200,X,Y)"});
    EXPECT_TRUE(s.MonitorAtStart);
    EXPECT_EQ(s.MouseInversion, 1);
}

TEST_F(MainSettingsTest, MonitorKeyIsWrittenOffWhateverTheState)
{
    TMainState s = State();
    WriteBytes(s.SettingsFileName, "[TRCV_DEBUG]\r\nTRCV_DEBUG=1\r\n");
    ReadSettings(s);
    ASSERT_TRUE(s.MonitorAtStart);
    ASSERT_TRUE(WriteSettings(s));
    // The state still holds true when it is written, yet the file gets 0, so a 1 typed into the
    // file lasts for one start. The default "?" would show that the key had been removed instead
    // of set to 0.
    EXPECT_EQ(ReadSettingString(s.SettingsFileName, "TRCV_DEBUG", "TRCV_DEBUG", "?"), "0");
    ReadSettings(s);
    EXPECT_FALSE(s.MonitorAtStart);
}

TEST_F(MainSettingsTest, TitleLosesItsTrailingBlankAtTheNextStart)
{
    TMainState first = State();
    ReadSettings(first);
    ASSERT_TRUE(WriteSettings(first));
    // Writing leaves the title in the state as it was; the blank is lost when the next state reads
    // the file.
    EXPECT_EQ(first.TitleText, QStringLiteral("Rigmo コントロール "));

    TMainState second = State();
    ReadSettings(second);
    EXPECT_EQ(second.TitleText, QStringLiteral("Rigmo コントロール"));
}

TEST_F(MainSettingsTest, HeldValuesRoundTripAndListsShrink)
{
    TMainState s = State();
    s.TitleText = QStringLiteral("無線 한");   // not CP932: the file becomes UTF-8
    s.MainTop = 10;
    s.MainLeft = -20;
    s.MainWidth = 900;
    s.MainHeight = 330;
    s.SelectedDigitColor = -16777201;
    s.PartsFile = "/abs/P.DEF";
    s.CommandLength = 4;
    s.Period = 1000;
    s.MouseInversion = 1;
    s.StartupList = QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
    s.PeriodicList = QStringList{"x", "y"};
    ASSERT_TRUE(WriteSettings(s));
    // The second write has five entries where the first had eight. The three left over must go
    // from the file, or the next read would return f, g and h behind the new ones.
    s.StartupList = QStringList{"1", "2", "3", "4", "5"};
    s.PeriodicList = QStringList{};
    ASSERT_TRUE(WriteSettings(s));

    // A new state, so that the values compared below come from the file and not from s.
    TMainState r = State();
    ReadSettings(r);
    EXPECT_EQ(r.TitleText, s.TitleText);
    EXPECT_EQ(r.MainTop, 10);
    EXPECT_EQ(r.MainLeft, -20);
    EXPECT_EQ(r.MainWidth, 900);
    EXPECT_EQ(r.MainHeight, 330);
    EXPECT_EQ(r.SelectedDigitColor, -16777201);
    EXPECT_EQ(r.PartsFile, "/abs/P.DEF");
    EXPECT_EQ(r.CommandLength, 4);
    EXPECT_EQ(r.Period, 1000);
    EXPECT_EQ(r.MouseInversion, 1);
    EXPECT_EQ(r.StartupList, s.StartupList);
    EXPECT_TRUE(r.PeriodicList.isEmpty());
    // The number of lines in the section would show stale list keys even if a list read skipped
    // them: 1 + 5 = 6.
    EXPECT_EQ(ReadSettingSection(s.SettingsFileName, "Initial").size(), 6) << "SendFreqTime + five entries";
}

TEST_F(MainSettingsTest, WriteKeepsOtherWindowsKeys)
{
    TMainState s = State();
    // Both keys stand in sections that WriteSettings itself writes to, so it has to replace single
    // keys and not whole sections. The lone semicolon is a value here and must not be taken for
    // the start of a comment.
    WriteBytes(s.SettingsFileName, "[Window]\r\nLog_Top=7\r\n[Parameter]\r\nTerminator=;\r\n");
    ASSERT_TRUE(WriteSettings(s));
    EXPECT_EQ(ReadSettingInt(s.SettingsFileName, "Window", "Log_Top", 0), 7);
    EXPECT_EQ(ReadSettingString(s.SettingsFileName, "Parameter", "Terminator", ""), ";");
}

// Numbers the user wrote that are no numbers: named with their line, and
// kept as written by the exit's write while the setting is still the
// default they read as; a setting the user changed is written.
TEST_F(MainSettingsTest, ValuesThatAreNoNumbersAreNamedAndKeptUntilChanged)
{
    TMainState s = State();
    WriteBytes(s.SettingsFileName, "[Window]\r\nMain_Top=abc\r\nMain_Width=wide\r\n[SKED Send]\r\nPeriod=fast\r\n"
                                   "[UpDownInv]\r\nMouse=?\r\n");
    // Section headers count as lines: [Window] is 1, Main_Top 2, Main_Width 3, [SKED Send] 4,
    // Period 5, [UpDownInv] 6 and Mouse 7. The message must also quote the bad text.
    const QString problem = SettingsFileProblem(s.SettingsFileName);
    for (const char* line : {"2 行目", "3 行目", "5 行目", "7 行目"})
        EXPECT_TRUE(problem.contains(QString::fromUtf8(line))) << line << "\n" << problem.toStdString();
    EXPECT_TRUE(problem.contains("fast"));
    ReadSettings(s);
    EXPECT_EQ(s.Period, 200);
    EXPECT_EQ(s.MainWidth, 800);
    s.MainTop = 120;   // the user moved the window
    ASSERT_TRUE(WriteSettings(s));
    // Period still holds 200, the default that "fast" was read as, so the user's text stays.
    // Main_Top was read as 0 and is now 120, so "abc" is replaced.
    EXPECT_EQ(ReadSettingString(s.SettingsFileName, "SKED Send", "Period", ""), "fast");
    EXPECT_EQ(ReadSettingString(s.SettingsFileName, "Window", "Main_Width", ""), "wide");
    EXPECT_EQ(ReadSettingString(s.SettingsFileName, "UpDownInv", "Mouse", ""), "?");
    EXPECT_EQ(ReadSettingInt(s.SettingsFileName, "Window", "Main_Top", 0), 120);
}

TEST_F(MainSettingsTest, CivProtocolAndAddresses)
{
    // The protocol name is matched without regard to case. Addresses are hexadecimal without a
    // prefix, in either case, so a4 is 0xA4. They are read under the TEXT protocol as well, as the
    // third row shows with A2.
    const struct {
        const char* file;
        bool civ;
        int rig;
        int controller;
    } cases[] = {
        {"", false, 0x94, 0xE0},
        {"[Parameter]\r\nProtocol=ci-v\r\nCivAddress=a4\r\nCivController=E1\r\n", true, 0xA4, 0xE1},
        {"[Parameter]\r\nProtocol=TEXT\r\nCivAddress=A2\r\n", false, 0xA2, 0xE0},
        // Addresses that are not two hex digits keep the defaults.
        {"[Parameter]\r\nProtocol=CI-V\r\nCivAddress=194\r\nCivController=zz\r\n", true, 0x94, 0xE0},
    };
    for (const auto& c : cases) {
        TMainState s = State();
        WriteBytes(s.SettingsFileName, c.file);
        ReadSettings(s);
        EXPECT_EQ(s.CivProtocol, c.civ) << c.file;
        EXPECT_EQ(s.CivRigAddress, c.rig) << c.file;
        EXPECT_EQ(s.CivControllerAddress, c.controller) << c.file;
    }

    // A text panel's file gains none of the keys; a CI-V panel's keeps them.
    TMainState text = State();
    WriteBytes(text.SettingsFileName, "");
    ASSERT_TRUE(WriteSettings(text));
    // The default "none" comes back only if the key is absent, which an empty default could not
    // tell from an empty value.
    EXPECT_EQ(ReadSettingString(text.SettingsFileName, "Parameter", "Protocol", "none"), "none");
    // With CI-V on, the keys appear. The address is written as two upper-case digits with a
    // leading zero, 0x0A as 0A, since a single digit would not be accepted when the file is read
    // again.
    text.CivProtocol = true;
    text.CivRigAddress = 0x0A;
    ASSERT_TRUE(WriteSettings(text));
    EXPECT_EQ(ReadSettingString(text.SettingsFileName, "Parameter", "Protocol", ""), "CI-V");
    EXPECT_EQ(ReadSettingString(text.SettingsFileName, "Parameter", "CivAddress", ""), "0A");
    // The file already has a Protocol key from the write above. It must be changed to TEXT,
    // because leaving it at CI-V would turn the protocol on again at the next read.
    text.CivProtocol = false;
    ASSERT_TRUE(WriteSettings(text));
    EXPECT_EQ(ReadSettingString(text.SettingsFileName, "Parameter", "Protocol", ""), "TEXT");
}

TEST_F(MainSettingsTest, FailedWriteReportsAndLeavesNothing)
{
    TMainState s = State();
    // The folder does not exist, so the file cannot be created in it. The error text must name the
    // full path.
    s.SettingsFileName = Path("missing/rigmo.ini");
    QString error;
    EXPECT_FALSE(WriteSettings(s, &error));
    EXPECT_TRUE(error.contains(s.SettingsFileName)) << error.toStdString();
}

struct GeometryCase {
    const char* name;
    // A function that gives the key set, not the key set itself: the test calls it when it runs,
    // so building the table does not depend on the key sets being ready.
    const TWindowGeometryKeys& (*keys)();
    TWindowGeometry defaults;
};

// TempDirTest supplies the folder and WithParamInterface adds GetParam, so each row of the table
// runs in a fixture of its own.
class WindowGeometryTest : public TempDirTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(WindowGeometryTest, DefaultsAndRoundTrip)
{
    const TWindowGeometryKeys& keys = GetParam().keys();
    const QString ini = Path("rigmo.ini");
    // There is no file yet, so these are the defaults.
    const TWindowGeometry d = ReadWindowGeometry(ini, keys);
    EXPECT_EQ(d.Top, GetParam().defaults.Top);
    EXPECT_EQ(d.Left, GetParam().defaults.Left);
    EXPECT_EQ(d.Width, GetParam().defaults.Width);
    EXPECT_EQ(d.Height, GetParam().defaults.Height);

    // Four different numbers, so that two swapped keys or fields would show. The write returns 0
    // on success.
    ASSERT_EQ(WriteWindowGeometry(ini, keys, TWindowGeometry{11, 22, 333, 444}), 0);
    const TWindowGeometry g = ReadWindowGeometry(ini, keys);
    EXPECT_EQ(g.Top, 11);
    EXPECT_EQ(g.Left, 22);
    // Where HasSize is false, the width and height given to the write are dropped: no keys are
    // written for them, and both read back as 0.
    EXPECT_EQ(g.Width, keys.HasSize ? 333 : 0);
    EXPECT_EQ(g.Height, keys.HasSize ? 444 : 0);
    const QStringList expectedKeys = keys.HasSize ? QStringList{keys.Prefix + "_Top=11", keys.Prefix + "_Left=22",
                                                                keys.Prefix + "_Width=333", keys.Prefix + "_Height=444"}
                                                  : QStringList{keys.Prefix + "_Top=11", keys.Prefix + "_Left=22"};
    // The whole section is compared, which fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(ReadSettingSection(ini, "Window"), expectedKeys);
}

// The numbers are what a read gives when nothing is stored, in the order top, left, width, height.
const GeometryCase kGeometryCases[] = {
    {"Main", WindowKeys::Main, {0, 0, 800, 274}},
    {"BscProperty", WindowKeys::BscProperty, {0, 0, 0, 0}},
    {"PartsEdit", WindowKeys::PartsEdit, {0, 0, 0, 0}},
    {"SendCommand", WindowKeys::SendCommand, {0, 0, 640, 480}},
    {"ReceiveCommand", WindowKeys::ReceiveCommand, {0, 0, 640, 480}},
    {"EditorEdit", WindowKeys::EditorEdit, {0, 0, 0, 0}},
    {"SKEDSend", WindowKeys::SKEDSend, {0, 0, 0, 0}},
    {"Log", WindowKeys::Log, {0, 0, 460, 700}},
    {"MeterEdit", WindowKeys::MeterEdit, {0, 0, 0, 0}},
    {"PartsList", WindowKeys::PartsList, {0, 0, 0, 0}},
    {"DialEdit", WindowKeys::DialEdit, {0, 0, 0, 0}},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, WindowGeometryTest, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The prefix is the literal start of the keys in the file, as in SKEDSend_Top. If one changed,
// positions stored under the old keys would no longer be found.
TEST(WindowGeometryKeys, PrefixNamesTheKeys)
{
    EXPECT_EQ(WindowKeys::SKEDSend().Prefix, "SKEDSend");
    EXPECT_EQ(WindowKeys::EditorEdit().Prefix, "EditorEdit");
    EXPECT_EQ(WindowKeys::BscProperty().Prefix, "BscProperty");
}

}   // namespace
