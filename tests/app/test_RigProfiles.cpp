// The rig profiles without widgets: the catalogue, where it is found, the
// copier, and what the chooser works out (ports, network names, whether a
// home folder needs it).
#include "InterfaceLanguage.h"
#include "ProfileChoice.h"
#include "ProfileCopy.h"
#include "ProfileFixture.h"
#include "ProfileSave.h"
#include "RigProfiles.h"
#include "TextFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// gtest prints a std::string as readable text, so a failed comparison shows what differs, Japanese
// included.
std::string S(const QString& s) { return s.toStdString(); }

// Each test gets a fresh folder, deleted with the fixture. Root() is just a path until a test puts
// a profile there, so a test can also run with nothing installed.
class RigProfilesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with an unusable folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Root() const { return dir.path() + QStringLiteral("/profiles"); }
    QTemporaryDir dir;
};

TEST_F(RigProfilesTest, ReadsEveryProfileWithItsDefaultsSortedByMakerAndModel)
{
    MakeFixtureProfile(Root(), "ts590",
                       ProfileIni("Kenwood", "TS-590S",
                                  "AlsoFits=TS-590SG, TS-480/TS-2000\r\nBitRate=115200\r\nStopBits=1\r\n"
                                  "FlowControl=RTS/CTS\r\nNote=Menu 61 sets the rate\r\n"
                                  "Note_ja=速度はメニュー 61\r\n"));
    MakeFixtureProfile(Root(), "ft991a", ProfileIni("Yaesu", "FT-991A", "BitRate=4800\r\n"));
    MakeFixtureProfile(Root(), "k3", ProfileIni("Elecraft", "K3", "BitRate=38400\r\nNote=CONFIG:RS232\r\n"));
    // Without a BitRate the profile's own serial settings give it.
    MakeFixtureProfile(Root(), "ts2000", ProfileIni("Kenwood", "TS-2000"), true, 57600);

    const TProfileCatalogue c = ReadProfileCatalogue(Root());
    EXPECT_TRUE(c.Problems.isEmpty());
    // The maker decides first, then the model: TS-2000 comes before TS-590S within Kenwood, and
    // ft991a comes last because of Yaesu although its id would sort first.
    EXPECT_THAT(c.Ids(), ElementsAre("k3", "ts2000", "ts590", "ft991a"));

    const TRigProfile* ts590 = c.Find(QStringLiteral("ts590"));
    ASSERT_NE(ts590, nullptr);
    EXPECT_EQ(ts590->Title(), QStringLiteral("Kenwood TS-590S"));
    // Both the comma and the slash separate models, and blanks around a name are dropped:
    // "TS-590SG, TS-480/TS-2000" gives three entries in the order written.
    EXPECT_THAT(ts590->AlsoFits, ElementsAre("TS-590SG", "TS-480", "TS-2000"));
    EXPECT_EQ(ts590->BitRate, 115200);
    EXPECT_EQ(ts590->StopBits, QStringLiteral("1"));
    EXPECT_EQ(ts590->FlowControl, QStringLiteral("RTS/CTS"));
    EXPECT_EQ(ts590->Folder, QDir(Root() + "/ts590").absolutePath());
    EXPECT_EQ(ts590->NoteIn("ja"), QStringLiteral("速度はメニュー 61"));
    EXPECT_EQ(ts590->NoteIn("en"), QStringLiteral("Menu 61 sets the rate"));
    // A note in one language only stands for both.
    EXPECT_EQ(c.Find("k3")->NoteIn("ja"), QStringLiteral("CONFIG:RS232"));
    EXPECT_EQ(c.Find("ts2000")->BitRate, 57600);
    // An unknown id gives a null pointer, so callers have to check before they use the result.
    EXPECT_EQ(c.Find("nosuch"), nullptr);

    // The titles line up two blanks after the longest id. That is ts2000 or ft991a with 6
    // characters, so k3 is followed by 6 blanks and ts590 by 3.
    EXPECT_EQ(S(FormatProfileList(c)), "k3      Elecraft K3\n"
                                       "ts2000  Kenwood TS-2000\n"
                                       "ts590   Kenwood TS-590S\n"
                                       "ft991a  Yaesu FT-991A\n");
}

// The user's own profiles sit beside the installed ones; one with an
// installed id takes its place, a broken one is named like any other.
TEST_F(RigProfilesTest, TheUsersOwnProfilesSitBesideTheInstalledOnes)
{
    const QString own = dir.path() + QStringLiteral("/own");
    MakeFixtureProfile(Root(), "ts590", ProfileIni("Kenwood", "TS-590S"));
    MakeFixtureProfile(Root(), "k3", ProfileIni("Elecraft", "K3"));
    MakeFixtureProfile(own, "k3", ProfileIni("Elecraft", "K3 with my macros"));
    MakeFixtureProfile(own, "mine", ProfileIni("Acme", "Homebrew"));
    // An empty folder is a profile without its profile.ini, so it has to show up among the
    // problems and not among the profiles.
    ASSERT_TRUE(QDir().mkpath(own + "/broken"));

    const TProfileCatalogue c = ReadProfileCatalogues(Root(), own);
    // The two folders are merged before sorting: Acme from the user's folder comes before Elecraft
    // and Kenwood. The id k3 exists in both and appears once.
    EXPECT_THAT(c.Ids(), ElementsAre("mine", "k3", "ts590"));
    // The catalogue's own folder stays the installed one even when profiles come from both; where
    // a single profile lives is told by its Folder.
    EXPECT_EQ(c.Folder, Root());
    ASSERT_NE(c.Find("k3"), nullptr);
    EXPECT_TRUE(c.Find("k3")->User);
    EXPECT_EQ(c.Find("k3")->Folder, QDir(own + "/k3").absolutePath());
    EXPECT_FALSE(c.Find("ts590")->User);
    ASSERT_EQ(c.Problems.size(), 1);
    EXPECT_EQ(c.Problems[0].Id, QStringLiteral("broken"));
    // The column is as wide as the longest id listed, ts590, so titles start after 7 characters.
    // The skipped "broken" is longer but does not widen it.
    EXPECT_EQ(S(FormatProfileList(c)), "mine   Acme Homebrew  (own)\n"
                                       "k3     Elecraft K3 with my macros  (own)\n"
                                       "ts590  Kenwood TS-590S\n");

    // No user folder, a missing one, or the installed one again: the installed ones alone.
    for (const QString& user : {QString(), dir.path() + QStringLiteral("/none"), Root()})
        EXPECT_THAT(ReadProfileCatalogues(Root(), user).Ids(), ElementsAre("k3", "ts590")) << S(user);
    // Only the user's, when nothing is installed.
    EXPECT_THAT(ReadProfileCatalogues(QString(), own).Ids(), ElementsAre("mine", "k3"));
}

// A panel saved as a profile of the user's own comes back in the catalogue
// with the home's files; a name taken, or a file missing, writes nothing.
TEST_F(RigProfilesTest, APanelSavedAsAProfileIsTheUsersOwn)
{
    const QString home = dir.path() + QStringLiteral("/home");
    const QString own = dir.path() + QStringLiteral("/own");
    // A home folder holds the same panel files as a profile, so the profile fixture serves to make
    // one: the id becomes the folder name, false leaves out en/, and 38400 goes into its serial
    // settings.
    MakeFixtureProfile(dir.path(), "home", ProfileIni("Kenwood", "TS-590S"), false, 38400);
    QString id, error;
    ASSERT_TRUE(SavePanelAsProfile({home, own, QStringLiteral("My K3 / FT8")}, &id, &error)) << S(error);
    // The blank, slash and blank between K3 and FT8 become a single hyphen, and capitals become
    // small letters. The model keeps the name as typed.
    EXPECT_EQ(id, QStringLiteral("my-k3-ft8"));
    const TProfileCatalogue c = ReadProfileCatalogues(Root(), own);
    // value(0) gives an empty problem when the list is empty, so the message also works if the
    // profile is missing without a reason.
    ASSERT_NE(c.Find(id), nullptr) << S(c.Problems.value(0).Reason);
    EXPECT_TRUE(c.Find(id)->User);
    EXPECT_EQ(c.Find(id)->Model, QStringLiteral("My K3 / FT8"));
    // The saved profile.ini holds no BitRate, so the rate has to come from the serial settings
    // that were copied along.
    EXPECT_EQ(c.Find(id)->BitRate, 38400);
    // The files are compared byte by byte: a copy that went through decoding and changed line
    // endings or the encoding would fail here.
    for (const QString& name : ProfilePanelFiles()) {
        QByteArray saved, original;
        ASSERT_TRUE(ReadFileBytes(own + "/" + id + "/" + name, saved));
        ASSERT_TRUE(ReadFileBytes(home + "/" + name, original));
        EXPECT_EQ(saved, original) << S(name);
    }

    // The same name again: refused, the first one untouched.
    const QStringList before = QDir(own + "/" + id).entryList(QDir::Files);
    // The name differs from the first in capitals and the slash, but gives the same id my-k3-ft8.
    // It is the id that must be free, since it names the folder.
    EXPECT_FALSE(SavePanelAsProfile({home, own, QStringLiteral("my k3 ft8")}, &id, &error));
    EXPECT_THAT(S(error), HasSubstr("my-k3-ft8"));
    EXPECT_EQ(QDir(own + "/" + id).entryList(QDir::Files), before);
    // A home without its parts file: nothing is written.
    ASSERT_TRUE(QFile::remove(home + "/MyParts.DEF"));
    EXPECT_FALSE(SavePanelAsProfile({home, own, QStringLiteral("Other")}, &id, &error));
    EXPECT_THAT(S(error), HasSubstr("MyParts.DEF"));
    // Hidden folders are listed too. The catalogue passes over them, so a half-written one left
    // behind by the failed save would otherwise go unnoticed.
    EXPECT_THAT(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), ElementsAre("my-k3-ft8"));
    // A name with nothing to make an id of.
    EXPECT_FALSE(SavePanelAsProfile({home, own, QStringLiteral(" --- ")}, &id, &error));
}

// The panel runs with Serial9.INI where a home has one beside Serial1.INI:
// that is the serial settings file its profile gets.
TEST_F(RigProfilesTest, ASavedProfileGetsTheSerialSettingsThePanelRunsWith)
{
    const QString home = dir.path() + QStringLiteral("/home");
    const QString own = dir.path() + QStringLiteral("/own");
    MakeFixtureProfile(dir.path(), "home", ProfileIni("Kenwood", "TS-590S"), false, 38400);
    // Its rate of 4800 differs from the 38400 in the home's Serial1.INI, so the saved profile
    // tells which of the two files it was made from.
    const QByteArray nine("[SerialPort]\r\nPort=/dev/ttyUSB1\r\nBaudRate=4800\r\nByteSize=8\r\nParityBit=NONE\r\n"
                          "StopBit=2\r\nFlowControl=NONE\r\n");
    PutFile(home + "/Serial9.INI", nine);
    QString id, error;
    ASSERT_TRUE(SavePanelAsProfile({home, own, QStringLiteral("Nine")}, &id, &error)) << S(error);
    QByteArray saved;
    // The contents come from Serial9.INI but are saved under the name Serial1.INI, the one name a
    // profile uses for its serial settings.
    ASSERT_TRUE(ReadFileBytes(own + "/" + id + "/Serial1.INI", saved));
    EXPECT_EQ(S(QString::fromLatin1(saved)), S(QString::fromLatin1(nine)));
    const TProfileCatalogue c = ReadProfileCatalogue(own);
    ASSERT_NE(c.Find(id), nullptr);
    EXPECT_EQ(c.Find(id)->BitRate, 4800);
    EXPECT_FALSE(QFileInfo::exists(own + "/" + id + "/Serial9.INI"));
}

// A saved profile's profile.ini is the program's INI form (CP932 when every
// character fits, else UTF-8), and reads back as the raw UTF-8 one the
// earlier version wrote does. No translator here: the maker is the text as written.
TEST_F(RigProfilesTest, ASavedProfilesIniReadsAsTheEarlierVersionsDid)
{
    struct Case {
        const char* name;
        QString model;
        TTextEncoding encoding;
    };
    // Half-width katakana and the full-width tilde still fit CP932. Hangul and the radio emoji do
    // not; the emoji also lies outside the 16-bit range and takes two QChars, so it tests
    // surrogate pairs as well.
    const Case cases[] = {
        {"japanese_fits_cp932", QStringLiteral("FT-991A  移動用 ～ ﾃｽﾄ"), TTextEncoding::Cp932},
        {"beyond_cp932", QStringLiteral("IC-7300 한국 \U0001F4FB"), TTextEncoding::Utf8},
    };
    // The home's path is written into the profile's note, so a Japanese folder name puts the path
    // through the same encoding as the model.
    const QString home = dir.path() + QStringLiteral("/ホーム");
    MakeFixtureProfile(dir.path(), QStringLiteral("ホーム"), ProfileIni("Kenwood", "TS-590S"), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the id "earlier" free and the catalogue down to this case's
        // two profiles.
        const QString own = dir.path() + QStringLiteral("/own-") + QLatin1String(c.name);
        QString id, error;
        ASSERT_TRUE(SavePanelAsProfile({home, own, c.model}, &id, &error)) << S(error);
        // The saved model has its runs of blanks reduced to one: the two blanks after "FT-991A" in
        // the first row come back as one.
        const QString model = c.model.simplified();
        const QString lines = QStringLiteral("[Profile]\r\nMaker=自作\r\nModel=%1\r\nNote=Saved from %2\r\n")
                                  .arg(model, QDir::cleanPath(home));
        QByteArray bytes;
        ASSERT_TRUE(ReadFileBytes(own + "/" + id + "/profile.ini", bytes));
        TTextEncoding used{};
        // DecodeText works out the encoding from the bytes and reports it in used. Comparing the
        // whole text also fixes the order of the keys and the line endings.
        EXPECT_EQ(S(DecodeText(bytes, &used)), S(lines));
        EXPECT_EQ(used, c.encoding) << (used == TTextEncoding::Utf8 ? "written as UTF-8" : "written as CP932");

        // The earlier version's bytes of the same profile, beside it.
        MakeFixtureProfile(own, "earlier", lines.toUtf8());
        const TProfileCatalogue catalogue = ReadProfileCatalogue(own);
        ASSERT_TRUE(catalogue.Problems.isEmpty()) << S(catalogue.Problems.value(0).Reason);
        const TRigProfile* saved = catalogue.Find(id);
        const TRigProfile* earlier = catalogue.Find("earlier");
        ASSERT_NE(saved, nullptr);
        ASSERT_NE(earlier, nullptr);
        // Both files must give the same strings, whether the bytes are CP932 or UTF-8. This keeps
        // profiles that are already in users' folders readable.
        for (const TRigProfile* p : {saved, earlier}) {
            EXPECT_EQ(S(p->Maker), "自作");
            EXPECT_EQ(S(p->Model), S(model));
            EXPECT_EQ(S(p->Note), S("Saved from " + QDir::cleanPath(home)));
        }
    }
}

TEST(RigProfiles, AProfileIdIsMadeOfTheName)
{
    // Characters that cannot be in an id become a hyphen, a run of them just one, and none stays
    // at either end: "K3/FT8!" gives k3-ft8, without a hyphen for the exclamation mark. The hyphen
    // in FT-991A is kept. Where nothing is left the id is empty, and saving under such a name is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {"My K3", "my-k3"}, {"  FT-991A  data ", "ft-991a-data"}, {"K3/FT8!", "k3-ft8"}, {"///", ""}, {"", ""}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(S(ProfileIdFromName(QString::fromUtf8(name))), id) << name;
}

TEST(RigProfiles, TheUsersProfileFolderIsUnderTheDataHome)
{
    // Without a data home the usual .local/share below the home folder is used. A data home given
    // with a slash at its end must not lead to a double slash.
    EXPECT_EQ(UserProfileFolder(QString(), "/home/op"), QStringLiteral("/home/op/.local/share/rigmo/profiles"));
    EXPECT_EQ(UserProfileFolder("/data/", "/home/op"), QStringLiteral("/data/rigmo/profiles"));
}

TEST_F(RigProfilesTest, ABrokenProfileIsSkippedAndNamedAndTheOthersStay)
{
    // breakIt gets the folder of a complete profile and spoils one thing in it, so the reason
    // reported can come from nothing else.
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> breakIt;
        const char* reason;
    };
    // A BitRate that is there has to be a positive number: both "fast" and 0 make the whole
    // profile a problem, and neither falls back to the rate in the serial settings.
    const Case cases[] = {
        {"no_profile_ini", [](const QString& f) { QFile::remove(f + "/profile.ini"); }, "profile.ini がありません"},
        {"no_section", [](const QString& f) { PutFile(f + "/profile.ini", "Maker=X\r\n"); }, "[Profile]"},
        {"no_model", [](const QString& f) { PutFile(f + "/profile.ini", ProfileIni("Icom", "")); }, "Model"},
        {"panel_file_missing", [](const QString& f) { QFile::remove(f + "/RC_Rigmo.RCM"); }, "RC_Rigmo.RCM"},
        {"rate_not_a_number",
         [](const QString& f) { PutFile(f + "/profile.ini", ProfileIni("Icom", "IC-7300", "BitRate=fast\r\n")); },
         "fast"},
        {"rate_zero",
         [](const QString& f) { PutFile(f + "/profile.ini", ProfileIni("Icom", "IC-7300", "BitRate=0\r\n")); },
         "BitRate"},
    };
    for (const Case& c : cases) {
        // A new folder for every case, so that what one case removed or rewrote cannot affect the
        // next.
        QTemporaryDir d;
        const QString root = d.path();
        MakeFixtureProfile(root, "good", ProfileIni("Kenwood", "TS-2000"));
        MakeFixtureProfile(root, "bad", ProfileIni("Icom", "IC-7300"));
        c.breakIt(root + "/bad");
        const TProfileCatalogue catalogue = ReadProfileCatalogue(root);
        // The good profile beside the bad one shows that reading goes on after a problem.
        EXPECT_THAT(catalogue.Ids(), ElementsAre("good")) << c.name;
        ASSERT_EQ(catalogue.Problems.size(), 1) << c.name;
        EXPECT_EQ(catalogue.Problems[0].Id, QStringLiteral("bad")) << c.name;
        const QString text = DescribeProfileProblem(catalogue.Problems[0]);
        EXPECT_THAT(S(text), HasSubstr("bad")) << c.name;
        EXPECT_THAT(S(text), HasSubstr(c.reason)) << c.name;
    }

    // A folder whose name cannot be an id is named too; hidden ones are not there.
    MakeFixtureProfile(Root(), "with blank", ProfileIni("A", "B"));
    MakeFixtureProfile(Root(), ".hidden", ProfileIni("A", "B"));
    const TProfileCatalogue odd = ReadProfileCatalogue(Root());
    EXPECT_TRUE(odd.Profiles.isEmpty());
    // One problem, not two: the hidden folder is neither offered as a profile nor reported.
    ASSERT_EQ(odd.Problems.size(), 1);
    EXPECT_EQ(odd.Problems[0].Id, QStringLiteral("with blank"));

    // A missing folder, or no folder at all, just means that there are no profiles. The caller
    // does not have to check for the folder first.
    EXPECT_TRUE(ReadProfileCatalogue(dir.path() + "/none").Profiles.isEmpty());
    EXPECT_TRUE(ReadProfileCatalogue(QString()).Problems.isEmpty());
}

TEST_F(RigProfilesTest, TheFolderIsTheOverrideThenTheInstalledShareThenTheSourceTreeOfABuild)
{
    const QString prefix = dir.path() + "/usr";
    const QString source = dir.path() + "/src";
    const QString build = dir.path() + "/src/build";
    // The build folder lies inside the source tree and the installed prefix beside it, so the
    // place of the program tells the two situations apart. The installed profile folder is left to
    // the cases.
    QDir().mkpath(source + "/data/profiles");
    QDir().mkpath(build + "/src/app");
    QDir().mkpath(prefix + "/bin");
    const QString installed = prefix + "/share/rigmo/profiles";

    struct Case {
        const char* name;
        QString override_;
        QString exeDir;
        bool installedThere;
        QString expected;
    };
    // The override counts even though its folder does not exist here, and the slash at its end is
    // cut off. A program in the prefix without installed profiles gets an empty path, not the
    // source tree; that is kept for a program that runs from below the build folder.
    const Case cases[] = {
        {"override_even_when_missing", dir.path() + "/mine/", prefix + "/bin", true, dir.path() + "/mine"},
        {"installed", "", prefix + "/bin", true, installed},
        {"installed_missing_outside_build", "", prefix + "/bin", false, ""},
        {"build_tree_uses_source", "", build + "/src/app", false, source + "/data/profiles"},
    };
    for (const Case& c : cases) {
        // The rows share one prefix, so each sets the folder's state itself. Without the removal
        // the folder made for "installed" would still be there for the row that needs it missing.
        if (c.installedThere)
            QDir().mkpath(installed);
        else
            QDir(prefix + "/share").removeRecursively();
        EXPECT_EQ(S(FindProfileFolder({c.override_, c.exeDir, source, build})), S(c.expected)) << c.name;
    }
}

// One copy into a home folder: the state before, the request, the host's answers and what must be
// there afterwards.
struct CopyCase {
    const char* name;
    // "full" (en/ too), "plain" (no en/), "broken" (no RC_Rigmo.RCM), "huge"
    // (an SC_Rigmo.SCM larger than any text file)
    const char* profile;
    const char* language;
    // Ask puts files that differ from the profile's to the host; Keep leaves existing files alone
    // and asks nothing.
    TProfileCopyRequest::TExisting existing;
    // True keeps a serial settings file the home already has, without a question. A home without
    // one still gets the profile's.
    bool keepSerial;
    // The port and rate to write into the profile's serial settings; nullopt takes those settings
    // as they are.
    std::optional<TSerialChoice> serial;
    // The text "ja" stands for the same contents as the profile's file; other text is written as
    // it is, with a line end, and so counts as the user's own.
    std::vector<std::pair<const char*, const char*>> before;   // name, contents
    // It is false in some rows that expect no question. Were one asked there after all, the copy
    // would be refused and the row would fail.
    bool confirm;   // the answer to the question
    // The answer to the request to let go of the files; false stops the copy before anything is
    // written.
    bool release;
    TProfileCopyResult::TOutcome outcome;
    std::vector<const char*> asked;   // the files named in the question; none: not asked
    // After: "ja"/"en" the profile's file of that language, "-" missing,
    // "port=X" serial settings with that port, anything else that text.
    std::vector<std::pair<const char*, const char*>> after;
};

// gtest finds this by the argument's type and prints the case's name in place of the struct's raw
// bytes. It has to stay in the same namespace as CopyCase.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

using E = TProfileCopyRequest::TExisting;
using O = TProfileCopyResult::TOutcome;

// Languages are chosen file by file: with "en" the files in en/ are taken from there and the
// others from the top level, which is why SC_Rigmo.SCM stays "ja". Questions are about files that
// would change. In the_users_serial_settings_stay both files of the home differ from the profile,
// but the serial one is kept, so the question names just MyParts.DEF. A refusal or a failure
// leaves the home as it was, without some files copied and others not.
const CopyCase kCopyCases[] = {
    {"japanese_into_an_empty_home",
     "full",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {},
     true,
     true,
     O::Copied,
     {},
     {{"MyParts.DEF", "ja"},
      {"rigmo.ini", "ja"},
      {"SC_Rigmo.SCM", "ja"},
      {"RC_Rigmo.RCM", "ja"},
      {"DialParts.DEF", "ja"},
      {"Serial1.INI", "port=/dev/ttyUSB0"}}},
    {"english_takes_what_en_holds",
     "full",
     "en",
     E::Ask,
     true,
     std::nullopt,
     {},
     true,
     true,
     O::Copied,
     {},
     {{"MyParts.DEF", "en"}, {"rigmo.ini", "en"}, {"SC_Rigmo.SCM", "ja"}, {"RC_Rigmo.RCM", "ja"}}},
    {"english_without_en_is_the_top_level",
     "plain",
     "en",
     E::Ask,
     true,
     std::nullopt,
     {},
     true,
     true,
     O::Copied,
     {},
     {{"MyParts.DEF", "ja"}, {"rigmo.ini", "ja"}}},
    {"the_users_serial_settings_stay",
     "full",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {{"Serial1.INI", "mine"}, {"MyParts.DEF", "mine"}},
     true,
     true,
     O::Copied,
     {"MyParts.DEF"},
     {{"Serial1.INI", "mine"}, {"MyParts.DEF", "ja"}}},
    {"a_refusal_writes_nothing",
     "full",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {{"MyParts.DEF", "mine"}},
     false,
     true,
     O::Refused,
     {"MyParts.DEF"},
     {{"MyParts.DEF", "mine"}, {"rigmo.ini", "-"}, {"SC_Rigmo.SCM", "-"}}},
    {"a_file_as_in_the_profile_is_not_asked_about",
     "full",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {{"MyParts.DEF", "ja"}},
     false,
     true,
     O::Copied,
     {},
     {{"MyParts.DEF", "ja"}, {"rigmo.ini", "ja"}}},
    {"the_first_run_writes_the_chosen_port_and_rate",
     "full",
     "ja",
     E::Ask,
     false,
     TSerialChoice{"/dev/ttyACM3", 9600},
     {{"Serial1.INI", "mine"}},
     true,
     true,
     O::Copied,
     {"Serial1.INI"},
     {{"Serial1.INI", "port=/dev/ttyACM3"}, {"MyParts.DEF", "ja"}}},
    {"serial9_is_the_file_read_so_it_is_written",
     "full",
     "ja",
     E::Ask,
     false,
     TSerialChoice{"tcp://shack:2000", 4800},
     {{"Serial9.INI", "mine"}},
     true,
     true,
     O::Copied,
     {"Serial9.INI"},
     {{"Serial9.INI", "port=tcp://shack:2000"}, {"Serial1.INI", "-"}}},
    {"keep_mode_fills_only_the_gaps",
     "full",
     "en",
     E::Keep,
     false,
     std::nullopt,
     {{"MyParts.DEF", "mine"}, {"Serial1.INI", "mine"}},
     false,
     true,
     O::Copied,
     {},
     {{"MyParts.DEF", "mine"}, {"Serial1.INI", "mine"}, {"rigmo.ini", "en"}, {"SC_Rigmo.SCM", "ja"}}},
    {"files_not_let_go_stop_the_copy",
     "full",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {},
     true,
     false,
     O::Refused,
     {},
     {{"MyParts.DEF", "-"}, {"rigmo.ini", "-"}}},
    {"a_huge_source_is_refused_unread",
     "huge",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {},
     true,
     true,
     O::Failed,
     {},
     {{"SC_Rigmo.SCM", "-"}, {"MyParts.DEF", "-"}}},
    {"a_broken_source_leaves_home_alone",
     "broken",
     "ja",
     E::Ask,
     true,
     std::nullopt,
     {{"MyParts.DEF", "mine"}},
     true,
     true,
     O::Failed,
     {},
     {{"MyParts.DEF", "mine"}, {"rigmo.ini", "-"}}},
};

// Stands in for the user and the running program: it gives the case's answers and records how
// often it was called, so the test can check the questions as well as the files.
class RecordingHost : public TProfileCopyHost {
public:
    RecordingHost(bool confirm, bool release) : m_confirm(confirm), m_release(release) {}
    // Gets all the files to be replaced in one list; false refuses the whole copy, not single
    // files.
    bool ConfirmReplace(const QStringList& files) override
    {
        asked = files;
        ++questions;
        return m_confirm;
    }
    // Asked before the copier writes, since the panel may still hold the files that are about to
    // be replaced.
    bool ReleaseFiles() override
    {
        ++releases;
        return m_release;
    }
    QStringList asked;
    int questions = 0;
    int releases = 0;

private:
    bool m_confirm;
    bool m_release;
};

class ProfileCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ProfileCopyTest, Copies)
{
    const CopyCase& c = GetParam();
    QTemporaryDir dir;
    const QString id = QString::fromLatin1(c.profile);
    const QString source = dir.path() + "/profiles/" + id;
    MakeFixtureProfile(dir.path() + "/profiles", id, ProfileIni("Kenwood", "TS-2000"), id != "plain");
    // The source is spoiled after it was made complete, so the copier meets a profile that lacks
    // or exceeds in one file alone.
    if (id == "broken")
        QFile::remove(source + "/RC_Rigmo.RCM");
    if (id == "huge") {
        // One byte over the limit is the smallest size that must be refused. Growing the file with
        // resize spares the test from writing that much.
        ASSERT_TRUE(QFile::resize(source + "/SC_Rigmo.SCM", MaxTextFileBytes + 1));
    }
    const QString home = dir.path() + "/home";
    // In rows with no earlier files the home folder does not exist at this point, so the copy has
    // to create it as well.
    for (const auto& [name, text] : c.before) {
        const QString n = QString::fromLatin1(name);
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        PutFile(home + "/" + n,
                std::string(text) == "ja" ? FixtureLine(id, "ja", n) : QByteArray(text) + QByteArray("\r\n"));
    }

    TProfileCopyRequest request;
    request.Source = source;
    request.Home = home;
    request.Language = QString::fromLatin1(c.language);
    request.Existing = c.existing;
    request.KeepSerialSettings = c.keepSerial;
    request.Serial = c.serial;
    // The plan is made before the copy. Afterwards the home's files match the profile's, and a
    // plan would find nothing left to replace.
    const TProfileCopyPlan plan = PlanProfileCopy(request);
    RecordingHost host(c.confirm, c.release);
    const TProfileCopyResult result = CopyProfile(request, host);

    EXPECT_EQ(result.Outcome, c.outcome) << S(result.Error);
    QStringList asked;
    for (const char* name : c.asked)
        asked << QString::fromLatin1(name);
    EXPECT_EQ(host.asked, asked);
    // One question for all files together, and none when there is nothing to replace.
    EXPECT_EQ(host.questions, asked.isEmpty() ? 0 : 1);
    // The plan must name the same files as the question. A source that cannot be copied gives an
    // empty list, even where the home holds a differing file, as in
    // a_broken_source_leaves_home_alone.
    EXPECT_EQ(plan.Replace, asked);
    if (c.outcome == O::Copied) {
        // The copy must write what the plan announced, in the same order, after asking once for
        // the files to be let go.
        EXPECT_EQ(result.Written, plan.Write);
        EXPECT_EQ(host.releases, 1);
    }
    if (c.outcome == O::Failed) {
        // The error has to name the file at fault, and which one that is depends on how the source
        // was spoiled above.
        EXPECT_THAT(S(result.Error), HasSubstr(id == "huge" ? "SC_Rigmo.SCM" : "RC_Rigmo.RCM"));
    }

    for (const auto& [name, expected] : c.after) {
        const QString n = QString::fromLatin1(name);
        const QString path = home + "/" + n;
        const std::string e = expected;
        if (e == "-") {
            EXPECT_FALSE(QFileInfo::exists(path)) << name;
        } else if (e == "ja" || e == "en") {
            EXPECT_EQ(FileBytes(path), FixtureLine(id, expected, n)) << name;
        } else if (e.rfind("port=", 0) == 0) {
            const QByteArray bytes = FileBytes(path);
            EXPECT_THAT(bytes.toStdString(), HasSubstr("Port=" + e.substr(5) + "\r\n")) << name;
            // The rest comes from the profile: its rate unless one was chosen.
            const int rate = c.serial ? c.serial->BitRate : 38400;
            EXPECT_THAT(bytes.toStdString(), HasSubstr("BaudRate=" + std::to_string(rate) + "\r\n")) << name;
            EXPECT_THAT(bytes.toStdString(), HasSubstr("ByteSize=8\r\n")) << name;
        } else {
            EXPECT_EQ(FileBytes(path), QByteArray(expected) + "\r\n") << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ProfileCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileChoice, NetworkPortNames)
{
    struct Case {
        const char* host;
        int port;
        bool rfc2217;
        const char* expected;
    };
    // Blanks around the host are dropped, but one inside makes it invalid. An IPv6 address gets
    // brackets, unless it has them, so that its colons stay apart from the one before the port.
    // Ports run from 1 to 65535: 0 and 65536 are the first values outside. Anything invalid gives
    // an empty name.
    const Case cases[] = {
        {"shack.local", 2000, false, "tcp://shack.local:2000"},
        {" 192.168.1.20 ", 3001, true, "rfc2217://192.168.1.20:3001"},
        {"::1", 2000, false, "tcp://[::1]:2000"},
        {"[fe80::1]", 7000, true, "rfc2217://[fe80::1]:7000"},
        {"", 2000, false, ""},
        {"two words", 2000, false, ""},
        {"host", 0, false, ""},
        {"host", 65536, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(NetworkPortName(c.host, c.port, c.rfc2217)), c.expected) << c.host << ":" << c.port;
}

TEST(ProfileChoice, DetectedPortsAreTheDevicesByIdThenUsbThenAcm)
{
    QTemporaryDir dev;
    // Ordinary empty files are enough, because the ports are found by name and place and are not
    // opened. ttyS0 and null are there to be left out.
    for (const char* name :
         {"serial/by-id/usb-FTDI_FT232R-if00-port0", "ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0", "null"})
        PutFile(dev.path() + "/" + name, "");
    const QString d = dev.path();
    // The numbers are compared as numbers: sorted as text, ttyUSB10 would come before ttyUSB2. The
    // by-id names come first, as they stay with a device when its ttyUSB number changes.
    EXPECT_THAT(DetectedSerialPorts(d), ElementsAre(d + "/serial/by-id/usb-FTDI_FT232R-if00-port0", d + "/ttyUSB2",
                                                    d + "/ttyUSB10", d + "/ttyACM0"));
    // A folder without serial/by-id is the normal state with nothing plugged in and gives an empty
    // list.
    QTemporaryDir empty;
    EXPECT_TRUE(DetectedSerialPorts(empty.path()).isEmpty());
}

TEST(ProfileChoice, TheChooserIsForAHomeFolderWithoutItsPartsFile)
{
    QTemporaryDir home;
    const QString h = home.path();
    EXPECT_FALSE(HomeHasPartsFile(h));
    // Without settings the parts file has its default name.
    PutFile(h + "/MyParts.def", "x\r\n");
    EXPECT_TRUE(HomeHasPartsFile(h));
    // Once the settings name a parts file, that one decides and MyParts.def no longer counts,
    // although it is still there. The relative path starts at the home folder.
    PutFile(h + "/rigmo.ini", "[Files]\r\nPartsFile=panel/Other.DEF\r\n");
    EXPECT_FALSE(HomeHasPartsFile(h));
    PutFile(h + "/panel/Other.DEF", "x\r\n");
    EXPECT_TRUE(HomeHasPartsFile(h));
    // The settings file is the program's name: other.ini is not there, so
    // the default name counts.
    EXPECT_TRUE(HomeHasPartsFile(h, QStringLiteral("other")));
    // panel/Other.DEF still exists, but it is named in rigmo.ini, which is not read under the name
    // "other". With the default file gone nothing is left.
    QFile::remove(h + "/MyParts.def");
    EXPECT_FALSE(HomeHasPartsFile(h, QStringLiteral("other")));
}

TEST(InterfaceLanguage, TheFirstLocaleVariableSetDecides)
{
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // An empty variable is passed over, and the first one with a value decides even when it names
    // neither language: "C" or "de_DE" gives English although LANG asks for Japanese. The part
    // after the language, such as .UTF-8 or .eucJP, makes no difference.
    const Case cases[] = {
        {"", "", "ja_JP.UTF-8", "ja"},  {"", "", "en_GB.UTF-8", "en"}, {"", "", "", "en"},
        {"C", "", "ja_JP.UTF-8", "en"}, {"", "ja_JP", "en_US", "ja"},  {"ja_JP.eucJP", "en_US", "en_US", "ja"},
        {"", "de_DE", "ja_JP", "en"},
    };
    // The environment belongs to the whole test process, so the values are put back at the end for
    // the tests that run later.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    for (const Case& c : cases) {
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        // The environment has to be read anew at each call; an answer kept from the first row,
        // "ja", would fail in the second.
        EXPECT_EQ(S(InterfaceLanguageCode()), c.expected) << c.all << "|" << c.messages << "|" << c.lang;
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
}

}   // namespace
