// Every file the program writes, written into a full disk and into a
// read-only folder: the call says it failed, the old file is left byte for
// byte as it was, and nothing else (no temporary file) is left in the folder.
#include "BmpSave.h"
#include "DemoStart.h"
#include "Dial.h"
#include "IniDocument.h"
#include "JpegSave.h"
#include "MainSettings.h"
#include "MyutyFiles.h"
#include "PartsFile.h"
#include "RigctlPanel.h"
#include "SerialSettings.h"
#include "TableEditorFiles.h"
#include "TextFile.h"
#include "WindowSettings.h"
#include "ikButton.h"
#include "support/EditorFakes.h"
#include "support/FakeLinkControl.h"
#include "support/QtGTestPrinters.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Encodes Japanese or plain text into the bytes an old file holds before the test. A text that
// cannot be encoded is reported by EXPECT_TRUE, and the helper still returns whatever bytes it
// has.
QByteArray Cp932(const QString& text)
{
    QByteArray bytes;
    EXPECT_TRUE(EncodeCp932(text, bytes));
    return bytes;
}

// One plain colour is enough for both picture writers, because the tests compare file bytes and
// never look at the image again.
QImage Picture()
{
    QImage picture(24, 12, QImage::Format_RGB32);
    picture.fill(QColor(20, 120, 220));
    return picture;
}

// Packs a writer's flag and error text into the form the fault runner passes back. An empty error
// adds no entry, so a writer without an error text leaves Messages empty instead of holding one
// blank line.
TSaveOutcome Result(bool saved, const QString& error = QString())
{
    TSaveOutcome o;
    o.Saved = saved;
    if (!error.isEmpty())
        o.Messages << error;
    return o;
}

// A panel of three parts is enough for the parts files' writers.
class TSmallPanel : public TPartsFileUi, public TPartsFilePanel {
public:
    // The button and the dial are children of panel0, and panel0 is a child of window, so Qt
    // deletes all three together with window. The map only points at them and must not delete
    // them.
    TSmallPanel()
    {
        auto* panel0 = new TikButton(&window);
        auto* button = new TikButton(panel0);
        button->SetTag(200);
        button->SetOff_textA(QStringLiteral("送信"));
        auto* dial = new TDial(panel0);
        dial->SetPartNumber(100);
        parts = {{0, panel0}, {100, dial}, {200, button}};
        // The object passes itself twice because it plays both interfaces, the user interface and
        // the panel. This happens in the constructor's body, when state, link and parts already
        // exist.
        file = std::make_unique<TPartsFile>(
            state, *this, link,
            [this](int n) {
                // find is used rather than operator[], which would add a null entry to the map for
                // an unknown number. Asking for 100 gives the dial, asking for 101 gives nullptr.
                const auto it = parts.find(n);
                return it == parts.end() ? nullptr : it->second;
            },
            *this);
    }
    void RefreshPart(int) override {}
    void PartDefinitionApplied(int) override {}
    void SetPartClickHandler(int, bool) override {}
    void Beep() override {}
    // The parts file writers return only a flag, so their error text is collected here and copied
    // into the outcome by the two cases that use this panel.
    void ShowMessage(const QString& text) override { messages << text; }
    QString AskSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString AskOpenFileName(const QString&, const QString&) override { return QString(); }

    // Members are destroyed from the last to the first: file goes before the parts, link and state
    // it was built with, and window goes last. Keep file below them when adding members.
    QWidget window;
    TMainState state;
    TFakeLinkControl link;
    std::map<int, QWidget*> parts;
    std::unique_ptr<TPartsFile> file;
    QStringList messages;
};

struct TWriterCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* name;
    const char* file;   // the file it writes, in the folder under test
    QByteArray old;   // what is there before; empty: no file yet
    bool namesFile;   // its error text names the file
    // Gets the folder and the full path of the file in it. A case builds all the objects it needs
    // inside the call, so the same entry can run under each fault and also without one.
    std::function<TSaveOutcome(const QString& folder, const QString& file)> save;
};

// Shared by the five cases that write rigmo.ini. It already holds the key k in section S, so the
// cases that set or delete that key change an existing entry and not just an empty file.
const QByteArray kOldIni("; kept comment\r\n[S]\r\nk=old\r\n[Window]\r\nMain_Top=7\r\n");

// Builds the table anew for each of the two suites that use it. Adding an entry here puts the
// writer through the faults and through the plain run.
std::vector<TWriterCase> Writers()
{
    return {
        {"TextFile", "notes.txt", "old line\r\n", true,
         [](const QString&, const QString& f) {
             QString e;
             const bool ok = WriteTextLines(f, {QStringLiteral("a new line, longer than the old one"), "2"}, &e);
             return Result(ok, e);
         }},
        {"IniDocument", "rigmo.ini", kOldIni, true,
         [](const QString&, const QString& f) {
             TIniDocument doc;
             QString e;
             // A failed load ends the case as a failed save and passes on the load's own error
             // text, so nothing is written from a document that was not read.
             if (!doc.Load(f, &e))
                 return Result(false, e);
             doc.SetValue("S", "k", "a new value");
             const bool ok = doc.Save(f, &e);
             return Result(ok, e);
         }},
        {"SettingsHelpers", "rigmo.ini", kOldIni, false,
         [](const QString&, const QString& f) {
             // One that claims success is enough to fail the case.
             const bool any = WriteSettingString(f, "S", "k", "new value") == 0 ||
                              WriteSettingInt(f, "S", "n", 12345) == 0 || WriteSettingBool(f, "S", "b", true) == 0 ||
                              WriteSettingList(f, "S", "item", {"one", "two"}) >= 0 || DeleteSettingKey(f, "S", "k");
             // The chain goes on only while the calls fail, so under a fault all five helpers get
             // their turn. Without a fault the first success ends it and WriteSettingString alone
             // has written. Success is read as 0 for the three single values, as 0 or more for the
             // list and as true for the deletion.
             return Result(any);
         }},
        {"MainSettings", "rigmo.ini", kOldIni, true,
         [](const QString&, const QString& f) {
             TMainState state;
             // WriteSettings takes no path, so the file under test reaches it through the state.
             state.SettingsFileName = f;
             state.TitleText = QStringLiteral("新しい名前");
             state.PeriodicList = {"FA", "SM0"};
             QString e;
             const bool ok = WriteSettings(state, &e);
             return Result(ok, e);
         }},
        {"WindowGeometry", "rigmo.ini", kOldIni, false,
         [](const QString&, const QString& f) {
             return Result(WriteWindowGeometry(f, WindowKeys::Log(), TWindowGeometry{10, 20, 300, 400}) == 0);
         }},
        {"RigctlSettings", "rigmo.ini", kOldIni, false,
         [](const QString&, const QString& f) {
             TRigctlSettings s;
             s.Enabled = true;
             s.ModeButtons = {{"USB", 231}};
             return Result(WriteRigctlSettings(f, s));
         }},
        {"CommandTable", "SC_Rigmo.SCM", Cp932("TITLE=Send Command List\r\nFA=FA;\r\n"), true,
         [](const QString&, const QString& f) {
             TFakeDialogs dialogs;
             // SaveTableFileAs takes its file name from the dialogs, so the path is queued as the
             // answer before the call.
             dialogs.Files.push_back(f);
             const TTableFileKind kind{"Send Command List", "|*.SCM", "SCM", "read", "header"};
             QString name = QStringLiteral("old name");
             const bool ok = SaveTableFileAs(dialogs, nullptr, kind, {"FA=FA,11[100],;", "MD=MD;"}, name);
             TSaveOutcome o = Result(ok);
             // There is no error parameter here; what the user would have been told is what gets
             // searched for the file name.
             o.Messages = dialogs.Informed;
             return o;
         }},
        {"PartsFile", "MyParts.DEF", Cp932("0,panel0,1,1,0,0,800,300\r\n200,Parts200,1,1,5,5,60,20\r\n"), true,
         [](const QString&, const QString& f) {
             TSmallPanel p;
             TSaveOutcome o = Result(p.file->SavePartsFile(f));
             o.Messages = p.messages;
             return o;
         }},
        {"DialPartsFile", "DialParts.DEF", "100,1,3000,129999999,1\r\n", true,
         [](const QString&, const QString& f) {
             TSmallPanel p;
             TSaveOutcome o = Result(p.file->SaveDialParts(f));
             o.Messages = p.messages;
             return o;
         }},
        {"SerialSettings", "Serial1.INI", "[SerialPort]\r\nPort=COM1\r\nBaudRate=9600\r\n", true,
         [](const QString&, const QString& f) {
             TSerialSettings s;
             s.Port = QStringLiteral("/dev/ttyUSB0");
             s.BaudRate = 57600;
             QString e;
             const bool ok = WriteSerialSettings(f, s, &e);
             return Result(ok, e);
         }},
        {"JpegPicture", "pt205.jpg", "\xFF\xD8\xFF old picture", true,
         [](const QString&, const QString& f) {
             QString e;
             const bool ok = SaveJpegFile(Picture(), f, 90, &e);
             return Result(ok, e);
         }},
        {"BmpPicture", "pt101.bmp", "BM old picture", true,
         [](const QString&, const QString& f) {
             QString e;
             const bool ok = SaveBmpFile(Picture(), f, &e);
             return Result(ok, e);
         }},
        {"DemoSamples", "MyParts.DEF", QByteArray(), false,
         [](const QString& folder, const QString&) {
             // The source folder lies beside the folder under test, where the WriterFolder
             // constructor puts the samples. Success means that at least one file was copied, and
             // under a fault the list must be empty.
             const QStringList copied = TDemoRig::CopyMissingSamples(folder + QStringLiteral("/../samples"), folder);
             return Result(!copied.isEmpty(), copied.join(' '));
         }},
    };
}

// Without this overload GoogleTest would print the whole struct in its messages; the short name is
// enough to find the entry.
void PrintTo(const TWriterCase& c, std::ostream* os) { *os << c.name; }

// A read-only folder is made in both ways, so each is proven where it works.
struct TFaultCase {
    TSaveFault fault;
    TReadOnlyBy by;
    const char* name;
};
// The way of making a folder read-only matters only to the last two rows, so the disk faults pass
// Any. Both the writers' suite and the in-place suite run over this table.
const TFaultCase kFaultCases[] = {
    {TSaveFault::DiskFull, TReadOnlyBy::Any, "DiskFull"},
    {TSaveFault::DiskFillsUp, TReadOnlyBy::Any, "DiskFillsUp"},
    {TSaveFault::ReadOnlyFolder, TReadOnlyBy::OtherUser, "ReadOnlyFolderAsOtherUser"},
    {TSaveFault::ReadOnlyFolder, TReadOnlyBy::ReadOnlyMount, "ReadOnlyFolderByMount"},
};
void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.name; }

// The fixture for a writer case, with or without a fault.
class WriterFolder {
protected:
    WriterFolder()
    {
        // An ASSERT cannot be used in a constructor, since it returns from the function it stands
        // in, so a bad temporary folder is reported with EXPECT.
        EXPECT_TRUE(m_root.isValid());
        // The demo copies from here; the sample texts are longer than a few bytes.
        QDir(m_root.path()).mkpath("samples");
        for (const QString& name : TDemoRig::SampleFiles())
            WriteFile(m_root.filePath("samples/" + name), "; sample " + name.toUtf8() + " of the demo panel\r\n");
        // Only home is put under the fault and compared afterwards. The samples stay outside it,
        // so they never show up as files left behind.
        QDir(m_root.path()).mkpath("home");
    }
    // A failed ASSERT leaves this function only and the caller goes on, but the test is still
    // marked as failed.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QString Folder() const { return m_root.filePath("home"); }
    // The folder as the writer finds it: the old file and a neighbour it must not touch.
    void PutOldFile(const TWriterCase& c)
    {
        // An empty old text creates no file at all, so the case also proves that a failed save
        // does not leave a new one.
        if (!c.old.isEmpty())
            WriteFile(Folder() + '/' + c.file, c.old);
        WriteFile(Folder() + QStringLiteral("/neighbour.txt"), "left alone\r\n");
    }

    QTemporaryDir m_root;
};

// GoogleTest builds a new fixture for each test, so each pair of writer and fault starts with its
// own temporary folder and no result leaks into the next one.
class SaveFaultTest : public WriterFolder, public ::testing::TestWithParam<std::tuple<TWriterCase, TFaultCase>> {};
class SaveWithoutFaultTest : public WriterFolder, public ::testing::TestWithParam<TWriterCase> {};

TEST_P(SaveFaultTest, FailsAndLeavesTheFolderAsItWas)
{
    const auto& [c, fault] = GetParam();
    PutOldFile(c);
    const QString file = Folder() + '/' + c.file;
    // Taken after the old files are in place and before the fault is made, so any difference found
    // later comes from the save.
    const QMap<QString, QByteArray> before = FolderContents(Folder());

    const TFaultRun run = RunSaveUnderFault(
        fault.fault, Folder(), [&] { return c.save(Folder(), file); }, fault.by);
    // Some machines do not allow a certain fault to be made. Such a test is skipped with the
    // reason, since neither a pass nor a failure would say anything about the writer.
    if (!run.FaultMade) {
        GTEST_SKIP() << "cannot make a " << fault.fault << " here: " << run.WhyNot.toStdString();
    }

    EXPECT_FALSE(run.Outcome.Saved) << "a failed save was reported as done";
    // The maps hold file names with their bytes, so one comparison finds a changed file, a missing
    // one and an extra one.
    EXPECT_EQ(FolderContents(Folder()), before) << "the old file changed or something was left behind";
    if (c.namesFile) {
        EXPECT_TRUE(SomeMessageNames(run.Outcome.Messages, file)) << run.Outcome.Messages.join('|').toStdString();
    }
}

// Each of the 13 writers meets each of the 4 faults, which makes 52 tests with names such as
// TextFile_DiskFull.
INSTANTIATE_TEST_SUITE_P(Writers, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(Writers()), ::testing::ValuesIn(kFaultCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The same writer without a fault does write, so the checks above can fail.
TEST_P(SaveWithoutFaultTest, Writes)
{
    const TWriterCase& c = GetParam();
    PutOldFile(c);
    const QString file = Folder() + '/' + c.file;
    const TSaveOutcome o = c.save(Folder(), file);
    EXPECT_TRUE(o.Saved) << o.Messages.join('|').toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing with the old bytes is enough for all the writers; for the demo samples old is
    // empty, so any copied content counts.
    EXPECT_NE(f.readAll(), c.old);
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveWithoutFaultTest, ::testing::ValuesIn(Writers()),
                         [](const auto& info) { return std::string(info.param.name); });

// A writer that truncates the file and writes in place is caught by every
// fault, with either way of making a folder read-only: the faults are real.
class InPlaceWriterTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(InPlaceWriterTest, LosesTheOldFile)
{
    const TFaultCase& fault = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("plain.txt");
    {
        // The inner block closes the file, which flushes the old text to the disk before the fault
        // is made.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the old text\r\n");
    }
    const TFaultRun run = RunSaveUnderFault(
        fault.fault, dir.path(),
        [&] {
            QFile f(file);
            // QFile buffers what it writes, so a positive count does not prove that the bytes
            // reached the disk. The test therefore judges by the file's content and leaves the
            // outcome's flag alone.
            const bool ok =
                f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("the new, longer text\r\n") > 0;
            return Result(ok);
        },
        fault.by);
    if (!run.FaultMade) {
        GTEST_SKIP() << "cannot make a " << fault.fault << " here: " << run.WhyNot.toStdString();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), QByteArray("the old text\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Faults, InPlaceWriterTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
