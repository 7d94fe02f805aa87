/*
 * Checks how the demo's home folder is chosen, filled with the sample panel and tied to the
 * simulator. Starting the rig puts the samples in place and points the serial settings at the
 * simulator's link, and destroying the rig object ends the process and removes the link. The steps
 * are also tested singly: the copying, the rewriting of the port, and the choice between an
 * installed sample folder and the embedded one. The tests that touch files work in temporary
 * folders, and the interface language is fixed before the first test runs, since the files
 * compared depend on it.
 */
#include "DemoStart.h"
#include "InterfaceLanguage.h"
#include "MyutyFiles.h"
#include "RigsimProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The samples compared here are the Japanese ones, whatever the machine's locale.
const bool kJapanese = [] {
    // Runs while the namespace's constants are initialised, ahead of the tests; the returned value
    // only gives the lambda a variable to initialise.
    SetInterfaceLanguageCode(QStringLiteral("ja"));
    return true;
}();

QByteArray Bytes(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failure here leaves only this helper, not the calling test. The file closes on return, so
    // the bytes are on disk before the next step reads them.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}   // namespace

TEST(DemoHomeFolder, HomeOptionThenXdgDataThenHome)
{
    struct TCase {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty string counts as not given, so the choice falls through from option to data folder
    // to home. The last row shows the option being tidied: /tmp/a/../b/ loses its detour and its
    // trailing slash.
    const TCase cases[] = {
        {"/tmp/mine", "/x/data", "/home/u", "/tmp/mine"},
        {"", "/x/data", "/home/u", "/x/data/rigmo/demo"},
        {"", "", "/home/u", "/home/u/.local/share/rigmo/demo"},
        {"/tmp/a/../b/", "", "/home/u", "/tmp/b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DemoHomeFolder(c.option, c.xdg, c.home), QString::fromUtf8(c.expected)) << c.option << c.xdg;
}

TEST(DemoSamples, CopiesWhatIsMissingAndKeepsTheUsersFiles)
{
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/demo");
    const QStringList first = TDemoRig::CopyMissingSamples(QStringLiteral(":/demo"), home);
    // The returned list names the files actually copied, which in an empty home is the whole set
    // in its own order.
    EXPECT_EQ(first, TDemoRig::SampleFiles());
    for (const QString& name : TDemoRig::SampleFiles()) {
        EXPECT_EQ(Bytes(home + "/" + name), Bytes(QStringLiteral(RIGMO_DATA_DIR "/") + name)) << name.toStdString();
        // Files inside Qt resources are read-only and a plain copy inherits that, which would keep
        // the user from saving the panel.
        EXPECT_TRUE(QFileInfo(home + "/" + name).isWritable()) << name.toStdString();
    }

    Put(home + "/MyParts.DEF", "my own design\r\n");
    QFile::remove(home + "/SC_Rigmo.SCM");
    // Only the deleted file is copied again; the edited one is left as it is.
    EXPECT_EQ(TDemoRig::CopyMissingSamples(QStringLiteral(":/demo"), home), QStringList{"SC_Rigmo.SCM"});
    EXPECT_EQ(Bytes(home + "/MyParts.DEF"), QByteArray("my own design\r\n"));
}

TEST(DemoSerialSettings, PortPointsAtTheLinkAndTheRestStays)
{
    QTemporaryDir dir;
    const QString one = dir.path() + "/Serial1.INI";
    Put(one, "[SerialPort]\r\nPort=COM3\r\nBaudRate=4800\r\n");
    ASSERT_TRUE(TDemoRig::PointSerialSettingsAt(dir.path(), "/tmp/x/rigsim.tty"));
    EXPECT_EQ(ReadSettingString(one, "SerialPort", "Port", ""), "/tmp/x/rigsim.tty");
    EXPECT_EQ(ReadSettingInt(one, "SerialPort", "BaudRate", 0), 4800);

    // Serial9.INI wins when it exists, as it does for the program itself.
    const QString nine = dir.path() + "/Serial9.INI";
    // With both files present only this one is rewritten, so Serial1.INI must still hold the path
    // from the first call.
    Put(nine, "[SerialPort]\r\nPort=COM2\r\n");
    ASSERT_TRUE(TDemoRig::PointSerialSettingsAt(dir.path(), "/tmp/y/rigsim.tty"));
    EXPECT_EQ(ReadSettingString(nine, "SerialPort", "Port", ""), "/tmp/y/rigsim.tty");
    EXPECT_EQ(ReadSettingString(one, "SerialPort", "Port", ""), "/tmp/x/rigsim.tty");
}

TEST(DemoRig, StartsTheSimulatorOnTheLinkAndEndsIt)
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/demo";
    {
        // The inner scope ends the rig's life before the checks that follow it.
        TDemoRig rig(home);
        QString error;
        ASSERT_TRUE(rig.Start(QStringLiteral(RIGSIM_PATH), &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(home + "/MyParts.DEF"));
        EXPECT_EQ(ReadSettingString(home + "/Serial1.INI", "SerialPort", "Port", ""), rig.LinkPath());

        rigtest::TPtyClient client;
        // The client is declared after the rig, so it is destroyed first and has let go of the
        // terminal when the simulator is ended.
        ASSERT_TRUE(client.Open(rig.LinkPath().toStdString()));
        ASSERT_TRUE(client.Write("ID;"));
        EXPECT_EQ(client.ReadAnswers(1), "ID019;");
        EXPECT_TRUE(rig.Running());
    }
    // Gone with the demo: the process (its link and control pipe with it).
    EXPECT_FALSE(QFileInfo(home + "/rigsim.tty").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(home + "/rigsim.ctl"));
}

TEST(DemoRig, MissingSimulatorIsReportedAndTheFilesAreStillThere)
{
    QTemporaryDir dir;
    TDemoRig rig(dir.path());
    QString error;
    // An empty path means no simulator was found. The start fails with a message, yet the samples
    // have already been copied.
    EXPECT_FALSE(rig.Start(QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(rig.Running());
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/RC_Rigmo.RCM"));
}

TEST(DemoRig, FindsRigsimBesideTheExecutable)
{
    const QString dir = QFileInfo(QStringLiteral(RIGSIM_PATH)).absolutePath();
    EXPECT_EQ(TDemoRig::FindRigsim(dir), QStringLiteral(RIGSIM_PATH));
}

// An installed program takes the panel from share/rigmo beside its bin
// folder; a build tree, or a share folder that lacks a file, the embedded one.
TEST(DemoRig, SampleFolderIsTheInstalledShareWhenComplete)
{
    QTemporaryDir dir;
    const QString bin = dir.path() + "/usr/bin";
    const QString share = dir.path() + "/usr/share/rigmo";
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(TDemoRig::FindSampleFolder(bin), ":/demo") << "no share folder";

    ASSERT_TRUE(QDir().mkpath(share));
    const QStringList names = TDemoRig::SampleFiles();
    // Stops one name short, so the folder lacks exactly the last file.
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        Put(share + "/" + names[i], "x\r\n");
    EXPECT_EQ(TDemoRig::FindSampleFolder(bin), ":/demo") << "one file missing";

    // Makes a directory under the last file's name: a test for mere existence would take the
    // folder for complete.
    ASSERT_TRUE(QDir().mkpath(share + "/" + names.last()));
    EXPECT_EQ(TDemoRig::FindSampleFolder(bin), ":/demo") << "a folder in place of a file";
    // The directory has to go before a file of the same name can be written.
    ASSERT_TRUE(QDir().rmdir(share + "/" + names.last()));

    Put(share + "/" + names.last(), "x\r\n");
    EXPECT_EQ(TDemoRig::FindSampleFolder(bin), share);
    EXPECT_EQ(TDemoRig::FindSampleFolder(bin + "/"), share);

    // The copy comes from there, not from the embedded panel.
    const QString home = dir.path() + "/home";
    // The installed files hold only a marker line, so finding it in the home folder proves where
    // the copy came from.
    EXPECT_EQ(TDemoRig::CopyMissingSamples(TDemoRig::FindSampleFolder(bin), home), names);
    EXPECT_EQ(Bytes(home + "/MyParts.DEF"), QByteArray("x\r\n"));
}
