// The built program, run as a user or a script runs it.
#include "MyutyFiles.h"
#include "ProfileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the built program as a child process and judges it from outside, by its exit code, its
// output and the files it leaves. Command-line answers run to their end under a display platform
// that does not exist. Panel runs use the offscreen platform, wait on standard error for a known
// line, send a signal and then check the exit. That order matters: the signal must not go out
// before the awaited line has shown how far the program got. Folders come from temporary
// directories, and settings reach the child through its own copy of the environment, so the test
// process's environment stays unchanged.
const QString kExe = QStringLiteral(RIGMO_EXE);
constexpr int kGenerousMs = 60000;   // only a hung program takes this long

// One command line and the answer expected of it. The name becomes the end of the test's name, so
// it must be unique and hold only letters, digits and underscores.
struct OptionCase {
    const char* name;
    QStringList args;
    int exitCode;
    bool onStdout;   // else stderr
    const char* contains;
};

// Answers the user asked for go to standard output with exit code 0; command lines that cannot be
// used go to standard error with 2. The version text is joined from two literals at compile time,
// so RIGMO_PROJECT_VERSION must expand to a string literal.
const OptionCase kOptionCases[] = {
    {"help", {"--help"}, 0, true, "--home"},
    {"version", {"--version"}, 0, true, "rigmo " RIGMO_PROJECT_VERSION},
    {"unknown_option", {"--bogus"}, 2, false, "bogus"},
    {"home_without_folder", {"--home"}, 2, false, "home"},
};

class ProgramOptionsTest : public ::testing::TestWithParam<OptionCase> {};

// No window is made for these: a platform that cannot exist proves it.
TEST_P(ProgramOptionsTest, AnswersWithoutADisplay)
{
    const OptionCase& c = GetParam();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    p.setProcessEnvironment(env);
    p.start(kExe, c.args);
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    // Checked apart from the exit code: Qt aborts when it cannot load the named platform, and that
    // shows here as a crash exit.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.exitCode);
    // Only the expected stream is read, so a right text on the wrong stream fails the test.
    const QString out = QString::fromLocal8Bit(c.onStdout ? p.readAllStandardOutput() : p.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.contains))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, ProgramOptionsTest, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finished run left behind. The -1 stays when the run hung or crashed, so a comparison with
// an expected code of 0, 1 or 2 fails by itself.
struct TRun {
    int exitCode = -1;
    QString out, err;
};

// The program with RIGMO_PROFILE_DIR at profiles and no display.
TRun RunWithProfiles(const QString& profiles, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    env.insert(QStringLiteral("RIGMO_PROFILE_DIR"), profiles);
    p.setProcessEnvironment(env);
    p.start(kExe, args);
    TRun r;
    // A hang or a crash returns the untouched result, with -1 and empty texts. If the program
    // still runs then, the QProcess destructor kills it on the way out.
    if (!p.waitForFinished(kGenerousMs) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Reads the program's standard error until it holds `text` and the end of
// that line; fails when the program ends or hangs first.
::testing::AssertionResult ReadErrorsUntil(QProcess& p, QByteArray& err, const QByteArray& text)
{
    // The buffer is searched before waiting, so text from an earlier read counts. Finding the text
    // is not enough: with "rigmo: running in /ho" in the buffer the loop goes on until the line
    // feed arrives, which lets callers cut a whole path out of the line.
    for (;;) {
        const qsizetype at = err.indexOf(text);
        if (at >= 0 && err.indexOf('\n', at) >= 0)
            return ::testing::AssertionSuccess();
        // waitForReadyRead watches the current read channel, so callers must have set it to
        // standard error. The time limit applies to one wait and starts again after each piece of
        // output.
        if (!p.waitForReadyRead(kGenerousMs))
            return ::testing::AssertionFailure() << "no \"" << text.toStdString() << "\" in: " << err.toStdString();
        err += p.readAllStandardError();
    }
}

// `--home home --profile id` with RIGMO_PROFILE_DIR at profiles, offscreen,
// read up to the program's "running" line.
::testing::AssertionResult StartWithProfile(QProcess& p, QByteArray& err, const QString& profiles, const QString& home,
                                            const QString& id)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RIGMO_PROFILE_DIR"), profiles);
    // A RIGMO_HOME inherited from the developer's shell is taken out, so --home is the only home
    // folder the program is told of.
    env.remove(QStringLiteral("RIGMO_HOME"));
    p.setProcessEnvironment(env);
    // Set before the start, because ReadErrorsUntil waits on this channel; by default QProcess
    // would wait for standard output.
    p.setReadChannel(QProcess::StandardError);
    p.start(kExe, {QStringLiteral("--home"), home, QStringLiteral("--profile"), id});
    if (!p.waitForStarted(kGenerousMs))
        return ::testing::AssertionFailure() << "the program did not start";
    return ReadErrorsUntil(p, err, "rigmo: running");
}

TEST(ProfileOptions, ListAndUnknownIdAnswerWithoutADisplay)
{
    QTemporaryDir dir;
    const QString profiles = dir.path() + QStringLiteral("/profiles");
    MakeFixtureProfile(profiles, QStringLiteral("ts590"), ProfileIni("Kenwood", "TS-590S"));
    MakeFixtureProfile(profiles, QStringLiteral("k3"), ProfileIni("Elecraft", "K3"));
    // This folder gets a profile.ini and nothing else, which makes it the damaged profile: it must
    // be named on standard error and stay out of the list.
    PutFile(profiles + QStringLiteral("/half/profile.ini"), ProfileIni("Yaesu", "FT-710"));

    const TRun list = RunWithProfiles(profiles, {QStringLiteral("--list-profiles")});
    // A damaged profile beside usable ones does not make the listing fail.
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // The order is by id, not by creation, as ts590 was made first. The names line up two blanks
    // after the longest id: "ts590" has 5 characters, so the names start after 7, and "k3" is
    // followed by 5 blanks.
    EXPECT_EQ(list.out.toStdString(), "k3     Elecraft K3\nts590  Kenwood TS-590S\n");
    EXPECT_TRUE(list.err.contains(QStringLiteral("half"))) << list.err.toStdString();

    // The folder "empty" is never created, so this covers a missing profile folder. Having nothing
    // to list gives 1, as distinct from the 2 of an unusable command line.
    const TRun none = RunWithProfiles(dir.path() + QStringLiteral("/empty"), {QStringLiteral("--list-profiles")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_TRUE(none.err.contains(QStringLiteral("no rig profiles"))) << none.err.toStdString();

    // A damaged profile is refused just like an unknown one: the message names the id and points
    // to --list-profiles.
    for (const char* id : {"nosuch", "half"}) {
        const TRun unknown = RunWithProfiles(profiles, {QStringLiteral("--profile"), QLatin1String(id)});
        EXPECT_EQ(unknown.exitCode, 2) << id;
        EXPECT_TRUE(unknown.err.contains(QLatin1String(id)) && unknown.err.contains(QStringLiteral("--list-profiles")))
            << unknown.err.toStdString();
    }
}

// The command line's own reasons (a damaged profile in the list, rigctl
// missing or without the model) come in the language the user chose: --lang,
// else the home folder's setting, else the locale, as the windows do.
TEST(ProfileOptions, ReasonsComeInTheUsersLanguage)
{
    QTemporaryDir dir;
    const QString profiles = dir.path() + QStringLiteral("/profiles");
    MakeFixtureProfile(profiles, QStringLiteral("k3"), ProfileIni("Elecraft", "K3"));
    PutFile(profiles + QStringLiteral("/half/profile.ini"), ProfileIni("Yaesu", "FT-710"));
    // An empty folder that serves as the whole PATH, so that no rigctl can be found even where one
    // is installed.
    const QString noPrograms = dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(noPrograms));
    // Looked up in the test's own PATH, which the model cases pass on unchanged. They need a real
    // rigctl to answer that it lacks the model.
    const bool haveRigctl = !QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty();

    // Selects the command line and the environment of a case: listing the profiles, asking for a
    // Hamlib model without rigctl, or asking for a model that rigctl does not know.
    enum TWhat { kList, kNoRigctl, kNoModel };
    const struct {
        const char* Name;
        TWhat What;
        const char* LcAll;
        const char* Lang;
        const char* HomeSetting;   // [Interface] Language of the home folder
        QStringList Args;
        // Says must appear on standard error and NotSays must not. NotSays is a piece of the same
        // message in the other language, so a message printed in both languages fails too.
        const char* Says;
        const char* NotSays;
    } cases[] = {
        {"list, English locale", kList, "", "en_US.UTF-8", "", {}, "Skipped the profile half", "飛ばしました"},
        {"list, Japanese locale", kList, "", "ja_JP.UTF-8", "", {}, "プロファイル half を飛ばしました", "Skipped"},
        {"list, --lang over the locale",
         kList,
         "",
         "ja_JP.UTF-8",
         "",
         {"--lang", "en"},
         "Skipped the profile half",
         "飛ばしました"},
        {"list, the home's setting over the locale",
         kList,
         "",
         "en_US.UTF-8",
         "ja",
         {},
         "プロファイル half を飛ばしました",
         "Skipped"},
        {"no rigctl, English locale", kNoRigctl, "", "en_US.UTF-8", "", {}, "Cannot start rigctl", "起動できません"},
        {"no rigctl, LC_ALL over LANG", kNoRigctl, "C", "ja_JP.UTF-8", "", {}, "Cannot start rigctl", "起動できません"},
        {"no rigctl, Japanese locale", kNoRigctl, "", "ja_JP.UTF-8", "", {}, "rigctl を起動できません", "Cannot"},
        {"no rigctl, the home's setting",
         kNoRigctl,
         "",
         "ja_JP.UTF-8",
         "en",
         {},
         "Cannot start rigctl",
         "起動できません"},
        {"no such model, English locale",
         kNoModel,
         "",
         "en_US.UTF-8",
         "",
         {},
         "Hamlib has no model 987654",
         "ありません"},
        {"no such model, --lang ja",
         kNoModel,
         "",
         "en_US.UTF-8",
         "",
         {"--lang", "ja"},
         "Hamlib に機種 987654 がありません",
         "has no"},
    };
    // Gives a case its own home folder, home0, home1 and so on, so that a setting written for one
    // case cannot choose the language of the next. Skipped cases use up no number.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.What == kNoModel && !haveRigctl) {
            std::cout << "skipped (rigctl is not installed): " << c.Name << "\n";
            continue;
        }
        const QString home = dir.path() + QStringLiteral("/home%1").arg(n++);
        ASSERT_TRUE(QDir().mkpath(home));
        // An empty setting means no rigmo.ini at all, so the home folder has no say in the
        // language.
        if (*c.HomeSetting)
            PutFile(home + QStringLiteral("/rigmo.ini"),
                    QByteArray("[Interface]\r\nLanguage=") + c.HomeSetting + "\r\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        // LC_ALL and LC_MESSAGES outrank LANG, and Qt also looks at LANGUAGE. Any of them left
        // over from the developer's session could override the locale under test.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "RIGMO_PROFILE_DIR"})
            env.remove(QLatin1String(name));
        // Empty means unset. In the one case that sets it, "C" must win over the Japanese LANG and
        // give English.
        if (*c.LcAll)
            env.insert(QStringLiteral("LC_ALL"), QLatin1String(c.LcAll));
        env.insert(QStringLiteral("LANG"), QLatin1String(c.Lang));
        // The home folder comes through the environment here, which leaves the arguments to --lang
        // and the request itself.
        env.insert(QStringLiteral("RIGMO_HOME"), home);
        QStringList args = c.Args;
        if (c.What == kList) {
            env.insert(QStringLiteral("RIGMO_PROFILE_DIR"), profiles);
            args << QStringLiteral("--list-profiles");
        } else {
            // Only the missing rigctl case replaces PATH; the unknown model case must still reach
            // the installed one.
            if (c.What == kNoRigctl)
                env.insert(QStringLiteral("PATH"), noPrograms);
            args << QStringLiteral("--profile") << QLatin1String(c.What == kNoRigctl ? "hamlib:2014" : "hamlib:987654");
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kExe, args);
        ASSERT_TRUE(p.waitForFinished(kGenerousMs));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // The list succeeds although it reports a skipped profile; a --profile that cannot be had
        // ends with 2.
        EXPECT_EQ(p.exitCode(), c.What == kList ? 0 : 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.Says))) << err.toStdString();
        EXPECT_FALSE(err.contains(QString::fromUtf8(c.NotSays))) << err.toStdString();
        // Nothing was made in the home folder for a command-line answer.
        EXPECT_EQ(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), *c.HomeSetting ? 1 : 0);
    }
}

// --profile fills a home folder that has only its serial settings, which stay.
TEST(ProfileOptions, ProfileLoadsIntoTheHomeFolderAndKeepsTheSerialSettings)
{
    QTemporaryDir dir;
    const QString profiles = dir.path() + QStringLiteral("/profiles");
    MakeSampleProfile(profiles, QStringLiteral("fix"), QStringLiteral(RIGMO_DATA_DIR), QStringLiteral("FX-100"));
    const QString home = dir.path() + QStringLiteral("/home");
    // The port does not exist, so the run touches no real radio. Both values are looked for again
    // after the exit.
    const QByteArray serial = "[SerialPort]\r\nPort=/nonexistent/ttyRIG\r\nBaudRate=4800\r\n";
    PutFile(home + QStringLiteral("/Serial1.INI"), serial);

    QProcess p;
    QByteArray err;
    // Returns once the "running" line is complete; the file comparison below relies on the profile
    // having been copied by then.
    ASSERT_TRUE(StartWithProfile(p, err, profiles, home, QStringLiteral("fix")));
    // Loaded before the panel started: the files are there while it runs.
    for (const char* name : {"MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM"})
        EXPECT_EQ(FileBytes(home + u'/' + QLatin1String(name)),
                  FileBytes(profiles + QStringLiteral("/fix/") + QLatin1String(name)))
            << name;
    // The id is taken while the process is still running: processId() gives 0 otherwise, and
    // kill() takes 0 to mean the caller's whole process group.
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    EXPECT_EQ(p.exitCode(), 0);
    const QString ini = home + QStringLiteral("/Serial1.INI");
    // Read after the exit, so whatever the run wrote into this file counts as well. The keys are
    // compared one by one, which leaves the program free to rewrite the rest of the file.
    EXPECT_EQ(ReadSettingString(ini, QStringLiteral("SerialPort"), QStringLiteral("Port"), QString()),
              QStringLiteral("/nonexistent/ttyRIG"));
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("SerialPort"), QStringLiteral("BaudRate"), 0), 4800);
    // The machine name given to the sample profile shows that its settings arrived in the home
    // folder too.
    EXPECT_EQ(ReadSettingString(home + QStringLiteral("/rigmo.ini"), QStringLiteral("Machine"), QStringLiteral("name"),
                                QString()),
              QStringLiteral("FX-100"));
}

// A signal while --profile asks whether to replace the user's files: the
// question counts as answered no, and the panel on the user's own files ends
// through its exit sequence, as after a start.
TEST(ProfileOptions, ASignalWhileAskingToReplaceKeepsTheFilesAndEndsThroughTheExit)
{
    QTemporaryDir dir;
    const QString profiles = dir.path() + QStringLiteral("/profiles");
    MakeSampleProfile(profiles, QStringLiteral("fix"), QStringLiteral(RIGMO_DATA_DIR), QStringLiteral("FX-100"));
    // The home folder is itself made as a full sample, named "Mine", so there are user files to
    // replace. The name tells afterwards whose settings are there: "FX-100" would mean the profile
    // was loaded.
    MakeSampleProfile(dir.path(), QStringLiteral("home"), QStringLiteral(RIGMO_DATA_DIR), QStringLiteral("Mine"));
    const QString home = dir.path() + QStringLiteral("/home");
    const QString ini = home + QStringLiteral("/rigmo.ini");
    // The sample has no Main_Top: only the exit sequence writes it.
    ASSERT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("Main_Top"), -1), -1);
    PutFile(home + QStringLiteral("/Serial1.INI"), "[SerialPort]\r\nPort=/nonexistent/ttyRIG\r\nBaudRate=4800\r\n");
    // Taken before the start, as the state the run must leave alone.
    const QByteArray parts = FileBytes(home + QStringLiteral("/MyParts.DEF"));

    // The question is the first box: the program is up inside it.
    QProcess p;
    QByteArray err;
    ASSERT_TRUE(StartWithProfile(p, err, profiles, home, QStringLiteral("fix")));
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    // ReadErrorsUntil stopped at the "running" line; what the program said after the signal is
    // collected here, once it has ended.
    err += p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(err.contains("profile fix not loaded")) << err.toStdString();
    EXPECT_EQ(ReadSettingString(ini, QStringLiteral("Machine"), QStringLiteral("name"), QString()),
              QStringLiteral("Mine"));
    EXPECT_EQ(FileBytes(home + QStringLiteral("/MyParts.DEF")), parts);
    // The key was absent before the start, which read as -1. The 0 now can only have been written
    // by this run, so the exit sequence took place.
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("Main_Top"), -1), 0);
}

// A signal while rigctl tells --profile hamlib:N its models: the program
// ends there, through no crash, with nothing written into the home folder and
// no temporary folder left behind.
TEST(ProfileOptions, ASignalWhileRigctlRunsEndsWithoutWritingAnything)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.path() + QStringLiteral("/bin");
    const QString tmp = dir.path() + QStringLiteral("/tmp");
    const QString home = dir.path() + QStringLiteral("/home");
    // mkfifo and open take bytes, so the path is turned into the file system's encoding.
    const QByteArray go = QFile::encodeName(dir.path() + QStringLiteral("/go"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(tmp));
    ASSERT_EQ(::mkfifo(go.constData(), 0600), 0);
    // It lists its models, says so on the program's own standard error, and
    // waits for a line on the fifo (held open, so the test never blocks).
    const QString rigctl = bin + QStringLiteral("/rigctl");
    // PATH will hold only the folder of this script, so it gets by with what the shell has built
    // in: exec, printf, echo and read. Opening the fifo for both reading and writing does not wait
    // for a partner. The message goes to the parent's standard error through /proc, which needs
    // Linux, and "$*" puts the arguments in it, so that a run with -l can be told from one with
    // -m.
    PutFile(rigctl, "#!/bin/sh\n"
                    "exec 3<> '" +
                        go +
                        "'\n"
                        "printf ' Rig #  Mfg     Model   Version     Status  Macro\\n'\n"
                        "printf '     1  Hamlib  Dummy   20221128.0  Stable  RIG_MODEL_DUMMY\\n'\n"
                        "echo \"fake rigctl: listing $*\" > /proc/$PPID/fd/2\n"
                        "read line <&3\n");
    // A script needs the read permission besides the execute one, because the shell named in its
    // first line opens the file itself.
    ASSERT_TRUE(QFile::setPermissions(rigctl, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Lets the script go on by sending the line it waits for. With O_NONBLOCK, opening a fifo that
    // nobody reads fails at once instead of blocking, so nothing is left to do when the script has
    // already ended.
    const auto release = [&] {
        const int fd = ::open(go.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, "\n", 1);
            ::close(fd);
        }
    };

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATH"), bin);
    // Qt takes its temporary folder from TMPDIR, so anything the program leaves behind lands in a
    // folder that holds nothing else.
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.remove(QStringLiteral("RIGMO_HOME"));
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    p.start(kExe, {QStringLiteral("--home"), home, QStringLiteral("--profile"), QStringLiteral("hamlib:1")});
    ASSERT_TRUE(p.waitForStarted(kGenerousMs));
    QByteArray err;
    // Kept in a variable instead of asserted here: an assertion would leave the test before
    // release() and the script would go on waiting.
    const bool listing = ReadErrorsUntil(p, err, "fake rigctl: listing -l");
    if (listing)
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // Comes after the signal, so the signal is sent while rigctl is still held up, and runs even
    // when the listing never came.
    release();
    ASSERT_TRUE(listing) << err.toStdString();
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    err += p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(err.contains("profile hamlib:1 not loaded")) << err.toStdString();
    // A second rigctl run, with -m, would mean the program went on with the profile after the
    // signal.
    EXPECT_FALSE(err.contains("listing -m")) << "rigctl ran again: " << err.toStdString();
    // The folder was never made by the test, so its mere existence would show that the program
    // wrote something.
    EXPECT_FALSE(QFileInfo::exists(home));
    // The names are joined and compared with an empty text, so a failure prints what was left
    // behind; hidden entries count too.
    EXPECT_EQ(QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).join(u' ').toStdString(), "");
}

// Without --home and RIGMO_HOME the program's folder is its home only when it
// already holds the settings (a portable install); a build tree's bin folder
// is not, the user's configuration folder is.
TEST(HomeFolderOption, TheProgramsFolderIsHomeOnlyWhenItHoldsTheSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString exe = bin + QStringLiteral("/rigmo");
    // The program is copied so that settings can be put beside it without touching the build
    // folder.
    ASSERT_TRUE(QFile::copy(kExe, exe));
    const QString config = dir.path() + QStringLiteral("/config");
    // The order matters, as both cases share the bin folder: the rigmo.ini of the second stays
    // there and would turn a later "build tree" case into a portable install.
    const struct {
        const char* name;
        bool settingsBeside;
        QString home;
    } cases[] = {
        {"a build tree", false, config + QStringLiteral("/rigmo")},
        {"a portable install", true, bin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.settingsBeside)
            PutFile(bin + QStringLiteral("/rigmo.ini"), "[Machine]\r\nname=Portable\r\n");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Stands in for the user's configuration folder, so the developer's real settings are
        // neither read nor changed.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.remove(QStringLiteral("RIGMO_HOME"));
        p.setProcessEnvironment(env);
        p.setReadChannel(QProcess::StandardError);
        p.start(exe, {});
        ASSERT_TRUE(p.waitForStarted(kGenerousMs));
        QByteArray err;
        ASSERT_TRUE(ReadErrorsUntil(p, err, "rigmo: running in "));
        const QByteArray line = err.mid(err.indexOf("rigmo: running in "));
        // "rigmo: running in " has 18 characters, so the path starts at 18 and its length is the
        // position of the line feed less 18. ReadErrorsUntil has made sure that the line feed is
        // there.
        EXPECT_EQ(line.mid(18, line.indexOf('\n') - 18).toStdString(), c.home.toStdString());
        ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
        ASSERT_TRUE(p.waitForFinished(kGenerousMs));
        // For the build tree this checks that even the exit wrote no settings beside the program;
        // for the portable install the file must still be there.
        EXPECT_EQ(QFile::exists(bin + QStringLiteral("/rigmo.ini")), c.settingsBeside) << "nothing written beside";
    }
}

// A signal and the name it gives its test.
struct SignalCase {
    const char* name;
    int signal;
};

class SignalExitTest : public ::testing::TestWithParam<SignalCase> {};

// A first run on an empty home folder opens the chooser; the signal counts
// as its cancel, so the three warning boxes come, and it must close them and
// run the whole exit sequence.
TEST_P(SignalExitTest, FirstRunEndsCleanlyAndLeavesTheDefaultSettings)
{
    // Exists but is empty, which makes this a first run; the settings read below can only come
    // from the program.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("RIGMO_HOME"));
    // The default title checked below is the Japanese interface's.
    env.remove(QStringLiteral("LC_ALL"));
    // Ranks above LANG as well, so it would hide the Japanese locale set next.
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    p.start(kExe, {QStringLiteral("--home"), home.path()});
    ASSERT_TRUE(p.waitForStarted(kGenerousMs));

    QByteArray err;
    ASSERT_TRUE(ReadErrorsUntil(p, err, "rigmo: running"));
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), GetParam().signal), 0);
    ASSERT_TRUE(p.waitForFinished(kGenerousMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    const QString ini = home.path() + QStringLiteral("/rigmo.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // CP932, CR LF, and the title's trailing blank kept.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("6e616d653d5269676d6f20835283938367838d815b838b200d0a")))
        << bytes.toStdString();
    // Together the two counts rule out a lone CR or LF. "a\r\nb\n" has two line feeds but one CR
    // LF pair, so it would fail.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const QString h = home.path() + u'/';
    struct Key {
        const char* section;
        const char* key;
        QString value;
    };
    // The values are compared as text, numbers included. DialPartsFile is expected as a bare name,
    // while the other three files carry the path of the home folder. The title stands here without
    // its trailing blank, so only the byte check above covers that blank.
    const Key keys[] = {
        {"Machine", "name", QStringLiteral("Rigmo コントロール")},
        {"Window", "Main_Width", QStringLiteral("800")},
        {"Window", "Main_Height", QStringLiteral("274")},
        {"Window", "UpDnSelectedColor", QStringLiteral("8421504")},
        // The first run put the default names in place, in the home folder.
        {"Files", "PartsFile", h + QStringLiteral("MyParts.DEF")},
        {"Files", "DialPartsFile", QStringLiteral("DialParts.DEF")},
        {"Files", "SendCommand", h + QStringLiteral("SC_Rigmo.SCM")},
        {"Files", "ReceiveCommand", h + QStringLiteral("RC_Rigmo.RCM")},
        {"Parameter", "CommandLength", QStringLiteral("2")},
        {"Initial", "SendFreqTime", QStringLiteral("10")},
        {"SKED Send", "Period", QStringLiteral("200")},
        {"TRCV_DEBUG", "TRCV_DEBUG", QStringLiteral("0")},
        {"UpDownInv", "Mouse", QStringLiteral("0")},
    };
    // The default place is the screen's top-left corner, the frame's: a
    // start and an exit without a move write back what was read.
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("Main_Top"), -1), 0);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(ReadSettingInt(ini, QStringLiteral("Window"), QStringLiteral("Main_Left"), -1), 0);
    // The default "<missing>" keeps an absent key apart from one with an empty value and makes the
    // failure readable.
    for (const Key& k : keys)
        EXPECT_EQ(ReadSettingString(ini, QLatin1String(k.section), QLatin1String(k.key), QStringLiteral("<missing>"))
                      .toStdString(),
                  k.value.toStdString())
            << k.section << " " << k.key;

    // The list starts with an entry, so the expected 0 has to come from the settings file and not
    // from an empty list handed in.
    QStringList list{QStringLiteral("stale")};
    EXPECT_EQ(ReadSettingList(ini, QStringLiteral("Initial"), QStringLiteral("SendIniList"), list), 0);
    EXPECT_EQ(ReadSettingList(ini, QStringLiteral("SKED Send"), QStringLiteral("Send Command"), list), 0);
}

// The three signals must all lead to the same exit; SIGHUP is what a program gets when its
// terminal closes.
INSTANTIATE_TEST_SUITE_P(All, SignalExitTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
