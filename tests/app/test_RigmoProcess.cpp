// The built program, run as a user or a script runs it.
#include "MyutyFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kExe = QStringLiteral(RIGMO_EXE);
constexpr int kGenerousMs = 60000;   // only a hung program takes this long

struct OptionCase {
    const char* name;
    QStringList args;
    int exitCode;
    bool onStdout;   // else stderr
    const char* contains;
};

const OptionCase kOptionCases[] = {
    {"help", {"--help"}, 0, true, "--home"},
    {"version", {"--version"}, 0, true, "rigmo 1.4"},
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
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.exitCode);
    const QString out = QString::fromLocal8Bit(c.onStdout ? p.readAllStandardOutput() : p.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.contains))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, ProgramOptionsTest, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignalCase {
    const char* name;
    int signal;
};

class SignalExitTest : public ::testing::TestWithParam<SignalCase> {};

// A first run on an empty home folder opens three warning boxes; the signal
// must close them and run the whole exit sequence.
TEST_P(SignalExitTest, FirstRunEndsCleanlyAndLeavesTheDefaultSettings)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("RIGMO_HOME"));
    // The default title checked below is the Japanese interface's.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    p.start(kExe, {QStringLiteral("--home"), home.path()});
    ASSERT_TRUE(p.waitForStarted(kGenerousMs));

    QByteArray err;
    while (!err.contains("rigmo: running")) {
        ASSERT_TRUE(p.waitForReadyRead(kGenerousMs)) << err.toStdString();
        err += p.readAllStandardError();
    }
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
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const QString h = home.path() + u'/';
    struct Key {
        const char* section;
        const char* key;
        QString value;
    };
    const Key keys[] = {
        {"Machine", "name", QStringLiteral("Rigmo コントロール")},
        {"Window", "Main_Top", QStringLiteral("0")},
        {"Window", "Main_Left", QStringLiteral("0")},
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
    for (const Key& k : keys)
        EXPECT_EQ(ReadSettingString(ini, QLatin1String(k.section), QLatin1String(k.key), QStringLiteral("<missing>"))
                      .toStdString(),
                  k.value.toStdString())
            << k.section << " " << k.key;

    QStringList list{QStringLiteral("stale")};
    EXPECT_EQ(ReadSettingList(ini, QStringLiteral("Initial"), QStringLiteral("SendIniList"), list), 0);
    EXPECT_EQ(ReadSettingList(ini, QStringLiteral("SKED Send"), QStringLiteral("Send Command"), list), 0);
}

INSTANTIATE_TEST_SUITE_P(All, SignalExitTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
