// The way into the panel as a user meets it: an empty home folder opens the
// chooser, a choice writes the profile and the panel polls the port; a
// cancel starts as before; the popup menu starts over from another profile.
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PanelStart.h"
#include "ProfileChooser.h"
#include "ProfileFixture.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "ResourceStr.h"
#include "RigLink.h"
#include "RigmoMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldCurrent = QDir::currentPath();
        profiles = dir.path() + "/profiles";
        home = dir.path() + "/home";
        MakeSampleProfile(profiles, "fix", QStringLiteral(RIGMO_DATA_DIR), "FX-100");
        MakeSampleProfile(profiles, "other", QStringLiteral(RIGMO_DATA_DIR), "FX-200", 38400);
        // A broken one, which the chooser names and leaves out.
        PutFile(profiles + "/broken/profile.ini", ProfileIni("Fixture", "FX-0"));
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
                boxes << text;
                if (buttons & QMessageBox::Yes)
                    return answerYes ? QMessageBox::Yes : QMessageBox::No;
                return QMessageBox::Ok;
            });
    }
    void TearDown() override
    {
        start.reset();
        MessageBoxes::SetResponder({});
        QDir::setCurrent(oldCurrent);
    }

    // endFirst: a termination signal came before the start.
    void Begin(const QString& exeDir = QString(), bool endFirst = false)
    {
        TPanelStartSettings s;
        s.Home = home;
        s.ProfileFolder = profiles;
        s.UserProfileFolder = dir.path() + "/own";
        s.DemoHome = dir.path() + "/demo";
        s.ExecutableDir = exeDir;
        s.Language = QStringLiteral("ja");
        s.DevRoot = dir.path() + "/dev";   // no devices: the port is typed
        start = std::make_unique<TPanelStart>(s);
        finished = std::make_unique<QSignalSpy>(start.get(), &TPanelStart::Finished);
        if (endFirst)
            start->RequestEnd();
        start->Start();
    }
    template <typename T>
    T* Child(const char* name)
    {
        T* w = start->Chooser() ? start->Chooser()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The entries of the list as "maker|model|also fits".
    std::vector<std::string> Entries()
    {
        std::vector<std::string> out;
        auto* list = Child<QTreeWidget>("ProfileList");
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out.push_back(S(item->text(0) + u'|' + item->text(1) + u'|' + item->text(2)));
        }
        return out;
    }
    void Pick(const QString& model)
    {
        auto* list = Child<QTreeWidget>("ProfileList");
        const QList<QTreeWidgetItem*> found = list->findItems(model, Qt::MatchExactly, 1);
        ASSERT_EQ(found.size(), 1) << S(model);
        list->setCurrentItem(found[0]);
    }
    bool WireGets(TPtyPair& pty, const std::string& text)
    {
        return PumpUntil([&] {
            wire += pty.ReadAvailable();
            return wire.find(text) != std::string::npos;
        });
    }
    QString Profile(const QString& id, const QString& name) const { return profiles + u'/' + id + u'/' + name; }

    QTemporaryDir dir;
    QString oldCurrent, profiles, home;
    std::unique_ptr<TPanelStart> start;
    std::unique_ptr<QSignalSpy> finished;
    QStringList boxes;
    bool answerYes = true;
    std::string wire;
};

TEST_F(FirstRunTest, AnEmptyHomeChoosesAProfileAndAPortAndThePanelPollsIt)
{
    TPtyPair pty;
    Begin();
    ASSERT_NE(start->Chooser(), nullptr);
    EXPECT_EQ(start->Panel(), nullptr);
    EXPECT_TRUE(start->Chooser()->isVisible());
    EXPECT_THAT(Entries(), ElementsAre("Fixture|FX-100|FX-1, FX-2", "Fixture|FX-200|FX-1, FX-2",
                                       "デモ|シミュレーターの無線機 (rigsim)|"));
    EXPECT_THAT(S(Child<QLabel>("ProblemsLabel")->text()), HasSubstr("broken"));

    Pick("FX-200");
    EXPECT_EQ(Child<QComboBox>("RateBox")->currentText(), QStringLiteral("38400"));
    Pick("FX-100");
    // The profile's rate and where the radio sets it.
    EXPECT_EQ(Child<QComboBox>("RateBox")->currentText(), QStringLiteral("9600"));
    EXPECT_THAT(S(Child<QLabel>("NoteLabel")->text()), HasSubstr("速度はメニュー 9 で設定します"));
    EXPECT_THAT(S(Child<QLabel>("NoteLabel")->text()), HasSubstr("9600 bps、ストップビット 1、フロー制御 NONE"));
    // No device found and none typed: nothing to choose yet.
    auto* choose = Child<QPushButton>("ChooseButton");
    EXPECT_FALSE(choose->isEnabled());

    QLineEdit* port = Child<QComboBox>("PortBox")->lineEdit();
    QTest::keyClicks(port, QString::fromStdString(pty.SlavePath()));
    EXPECT_TRUE(choose->isEnabled());
    // Enter in the port field chooses.
    QTest::keyClick(port, Qt::Key_Return);

    ASSERT_NE(start->Panel(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return start->Chooser() == nullptr; }));
    EXPECT_TRUE(boxes.isEmpty()) << S(boxes.join(" / "));
    for (const char* name : {"MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM", "rigmo.ini"})
        EXPECT_EQ(FileBytes(home + "/" + name), FileBytes(Profile("fix", name))) << name;
    const QString serial = home + "/Serial1.INI";
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "Port", ""), QString::fromStdString(pty.SlavePath()));
    EXPECT_EQ(ReadSettingInt(serial, "SerialPort", "BaudRate", 0), 9600);
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "FlowControl", ""), QStringLiteral("NONE"));

    // The start-up list, then the poll list.
    EXPECT_TRUE(WireGets(pty, "FA;")) << wire;
    EXPECT_TRUE(WireGets(pty, "SM0;")) << wire;
    EXPECT_EQ(finished->count(), 0);
    start->Panel()->close();
    EXPECT_TRUE(PumpUntil([&] { return finished->count() == 1; }));
}

TEST_F(FirstRunTest, CancellingStartsTheEmptyPanelWithItsThreeWarnings)
{
    Begin();
    ASSERT_NE(start->Chooser(), nullptr);
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Escape);
    ASSERT_NE(start->Panel(), nullptr);
    EXPECT_THAT(boxes, ElementsAre(ResourceStr::PartsFileMissing(), ResourceStr::SendCommandFileMissing(),
                                   ResourceStr::ReceiveCommandFileMissing()));
    EXPECT_TRUE(PumpUntil([&] { return start->Chooser() == nullptr; }));
    EXPECT_THAT(QDir(home).entryList(QDir::Files), ElementsAre());
}

TEST_F(FirstRunTest, AHomeWithItsPartsFileOpensThePanelAtOnce)
{
    for (const QString& name : ProfilePanelFiles())
        PutFile(home + "/" + name, FileBytes(Profile("fix", name)));
    Begin();
    EXPECT_EQ(start->Chooser(), nullptr);
    ASSERT_NE(start->Panel(), nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << S(boxes.join(" / "));
}

// The popup menu saves the panel as a profile of the user's own, which the
// chooser then offers beside the installed ones.
TEST_F(FirstRunTest, ThePopupMenuSavesThePanelAsTheUsersOwnProfile)
{
    for (const QString& name : ProfilePanelFiles())
        PutFile(home + "/" + name, FileBytes(Profile("fix", name)));
    Begin();
    QPointer<TRigmoMainForm> panel = start->Panel();
    ASSERT_TRUE(panel);
    panel->Menu().SaveProfileAction->trigger();
    auto* dialog = panel->findChild<QInputDialog*>(QStringLiteral("SaveProfileDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textValue(), QStringLiteral("FX-100"));   // the panel's own name to start from
    EXPECT_TRUE(boxes.isEmpty()) << S(boxes.join(" / "));   // nothing is saved before the name is given
    dialog->setTextValue(QStringLiteral("My FX for FT8"));
    dialog->accept();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("my-fx-for-ft8"));
    for (const QString& name : ProfilePanelFiles())
        EXPECT_EQ(FileBytes(dir.path() + "/own/my-fx-for-ft8/" + name), FileBytes(home + "/" + name)) << S(name);

    // The same name again is told, and the saved one stays.
    boxes.clear();
    panel->Menu().SaveProfileAction->trigger();
    dialog = panel->findChild<QInputDialog*>(QStringLiteral("SaveProfileDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QStringLiteral("My FX for FT8"));
    dialog->accept();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("プロファイルを保存できませんでした"));

    panel->Menu().LoadProfileAction->trigger();
    ASSERT_NE(start->Chooser(), nullptr);
    EXPECT_THAT(Entries(), ::testing::Contains("自作|My FX for FT8|"));
}

TEST_F(FirstRunTest, TheChoiceNeedsAPortOrAHostAndMakesTheNetworkName)
{
    Begin();
    Pick("FX-100");
    auto* choose = Child<QPushButton>("ChooseButton");
    Child<QComboBox>("PortBox")->setEditText("/dev/ttyUSB3");
    Child<QComboBox>("RateBox")->setEditText("4800");
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_EQ(start->Chooser()->SerialChoice().Port, QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(start->Chooser()->SerialChoice().BitRate, 4800);

    // Typing a host picks the network.
    QTest::keyClicks(Child<QLineEdit>("HostEdit"), "shack");
    EXPECT_TRUE(Child<QRadioButton>("NetworkRadio")->isChecked());
    Child<QSpinBox>("NetPortBox")->setValue(3001);
    EXPECT_EQ(start->Chooser()->SerialChoice().Port, QStringLiteral("tcp://shack:3001"));
    Child<QCheckBox>("Rfc2217Check")->setChecked(true);
    EXPECT_EQ(start->Chooser()->SerialChoice().Port, QStringLiteral("rfc2217://shack:3001"));
    Child<QLineEdit>("HostEdit")->clear();
    EXPECT_FALSE(choose->isEnabled());
    Child<QComboBox>("RateBox")->setEditText("");
    Child<QRadioButton>("LocalPortRadio")->setChecked(true);
    EXPECT_FALSE(choose->isEnabled());
    Child<QComboBox>("RateBox")->setEditText("9600");
    EXPECT_TRUE(choose->isEnabled());

    // The demo needs no port.
    ASSERT_TRUE(start->Chooser()->Select(QString()));
    EXPECT_TRUE(start->Chooser()->DemoChosen());
    EXPECT_FALSE(Child<QWidget>("PortBox")->isEnabled());
    Child<QComboBox>("PortBox")->setEditText("");
    EXPECT_TRUE(choose->isEnabled());
}

// A profile that cannot be read is told, and the user chooses again: the
// first run's chooser stays, and a start-over leaves the panel running.
TEST_F(FirstRunTest, AProfileThatCannotBeCopiedIsToldAndTheChooserStays)
{
    TPtyPair pty;
    const QString commands = Profile("fix", "SC_Rigmo.SCM");
    Begin();
    // Gone after the chooser read the profiles.
    ASSERT_TRUE(QFile::rename(commands, commands + ".aside"));
    Pick("FX-100");
    Child<QComboBox>("PortBox")->setEditText(QString::fromStdString(pty.SlavePath()));
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("プロファイルを書き込めませんでした"));
    EXPECT_EQ(start->Panel(), nullptr);
    EXPECT_NE(start->Chooser(), nullptr);
    EXPECT_THAT(QDir(home).entryList(QDir::Files), ElementsAre());

    Pick("FX-200");
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_TRUE(QFile::rename(commands + ".aside", commands));
    QPointer<TRigmoMainForm> panel = start->Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(PumpUntil([&] { return start->Chooser() == nullptr; }));
    EXPECT_EQ(boxes.size(), 1) << S(boxes.join(" / "));

    boxes.clear();
    panel->Menu().LoadProfileAction->trigger();
    ASSERT_NE(start->Chooser(), nullptr);
    ASSERT_TRUE(QFile::rename(commands, commands + ".aside"));
    Pick("FX-100");
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("プロファイルを書き込めませんでした"));
    EXPECT_EQ(start->Panel(), panel.data());
    EXPECT_NE(start->Chooser(), nullptr);
    EXPECT_EQ(ReadSettingString(home + "/rigmo.ini", "Machine", "name", ""), QStringLiteral("FX-200"));
}

TEST_F(FirstRunTest, TheDemoRunsInItsOwnFolderAndLeavesTheHomeAlone)
{
    Begin(QFileInfo(QStringLiteral(RIGSIM_PATH)).path());
    ASSERT_TRUE(start->Chooser()->Select(QString()));
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_NE(start->Panel(), nullptr);
    const QString demo = dir.path() + "/demo";
    EXPECT_EQ(start->Home(), demo);
    EXPECT_EQ(ReadSettingString(demo + "/Serial1.INI", "SerialPort", "Port", ""), demo + "/rigsim.tty");
    EXPECT_TRUE(QFileInfo::exists(demo + "/MyParts.DEF"));
    EXPECT_THAT(QDir(home).entryList(QDir::Files), ElementsAre());
    EXPECT_TRUE(boxes.isEmpty()) << S(boxes.join(" / "));
}

TEST_F(FirstRunTest, ATerminationWhileChoosingRunsTheOldStartAndEnds)
{
    Begin();
    ASSERT_NE(start->Chooser(), nullptr);
    // (The program dismisses every box first; that is one-way, so here the
    // responder answers them.)
    start->RequestEnd();
    EXPECT_TRUE(PumpUntil([&] { return finished->count() == 1; }));
    EXPECT_EQ(boxes.size(), 3);
    // The exit sequence ran: the settings were written.
    EXPECT_TRUE(QFileInfo::exists(home + "/rigmo.ini"));
    EXPECT_FALSE(QFileInfo::exists(home + "/MyParts.DEF"));
}

// The signal may come after it is watched and before the start: the chooser
// the start then opens is cancelled by it as one open already would be.
TEST_F(FirstRunTest, ATerminationBeforeTheStartCancelsTheChooserItOpens)
{
    Begin(QString(), true);
    EXPECT_TRUE(PumpUntil([&] { return finished->count() == 1; }));
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_TRUE(QFileInfo::exists(home + "/rigmo.ini"));
    EXPECT_FALSE(QFileInfo::exists(home + "/MyParts.DEF"));
}

// Scripts send the signal again until the program ends: each one must not
// cancel the already cancelled chooser again and open yet another panel.
TEST_F(FirstRunTest, RepeatedTerminationsWhileChoosingOpenOnePanelAndEnd)
{
    Begin();
    ASSERT_NE(start->Chooser(), nullptr);
    int panels = 0;
    QObject::connect(start.get(), &TPanelStart::PanelMade, [&panels] { ++panels; });
    start->RequestEnd();
    QPointer<TRigmoMainForm> first = start->Panel();
    start->RequestEnd();
    start->RequestEnd();
    EXPECT_TRUE(PumpUntil([&] { return finished->count() >= 1; }));
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(first.isNull() || start->Panel() == first.data());
}

// A signal that comes inside a box the panel shows while it is being made
// (a damaged settings file, say) finds no panel to close yet: the end waits
// for it, and the program ends only after its exit sequence has saved.
TEST_F(FirstRunTest, ATerminationWhileThePanelIsBeingMadeEndsAfterItsExitSequence)
{
    for (const QString& name : ProfilePanelFiles())
        PutFile(home + "/" + name, FileBytes(Profile("fix", name)));
    const QString ini = home + "/rigmo.ini";
    ASSERT_EQ(WriteSettingString(ini, "Window", "Main_Width", "wide"), 0);
    // Only the exit sequence writes it.
    ASSERT_EQ(ReadSettingInt(ini, "Window", "Main_Top", -1), -1);
    MessageBoxes::SetResponder([this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        boxes << text;
        if (boxes.size() == 1)
            start->RequestEnd();
        return QMessageBox::Ok;
    });
    int topWhenFinished = -2;
    TPanelStartSettings s;
    s.Home = home;
    s.ProfileFolder = profiles;
    s.Language = QStringLiteral("ja");
    start = std::make_unique<TPanelStart>(s);
    int finishedCount = 0;
    QObject::connect(start.get(), &TPanelStart::Finished, [&] {
        if (finishedCount++ == 0)
            topWhenFinished = ReadSettingInt(ini, "Window", "Main_Top", -1);
    });
    start->Start();
    ASSERT_NE(start->Panel(), nullptr);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("rigmo.ini"));
    EXPECT_TRUE(PumpUntil([&] { return finishedCount > 0; }));
    EXPECT_EQ(topWhenFinished, 0);
    EXPECT_TRUE(QFileInfo::exists(ini + ".bak"));
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(FirstRunTest, ThePopupMenuStartsOverFromAnotherProfileAndKeepsTheSerialSettings)
{
    TPtyPair pty;
    for (const QString& name : ProfilePanelFiles())
        PutFile(home + "/" + name, FileBytes(Profile("fix", name)));
    ASSERT_EQ(WriteSettingString(home + "/Serial1.INI", "SerialPort", "Port", QString::fromStdString(pty.SlavePath())),
              0);
    const QByteArray serialBefore = FileBytes(home + "/Serial1.INI");
    Begin();
    QPointer<TRigmoMainForm> first = start->Panel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(WireGets(pty, "FA;")) << wire;

    first->Menu().LoadProfileAction->trigger();
    ASSERT_NE(start->Chooser(), nullptr);
    // No demo, and no port: the serial settings stay.
    EXPECT_THAT(Entries(), ElementsAre("Fixture|FX-100|FX-1, FX-2", "Fixture|FX-200|FX-1, FX-2"));
    EXPECT_TRUE(Child<QWidget>("PortBox")->isHidden() || !Child<QWidget>("PortBox")->isVisibleTo(start->Chooser()));
    EXPECT_TRUE(Child<QLabel>("KeptLabel")->isVisibleTo(start->Chooser()));
    Pick("FX-200");

    // Refused: the panel runs on, the files are as they were.
    answerYes = false;
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_THAT(S(boxes[0]), HasSubstr("rigmo.ini"));
    EXPECT_THAT(S(boxes[0]), Not(HasSubstr("Serial1.INI")));
    EXPECT_EQ(start->Panel(), first.data());
    EXPECT_NE(start->Chooser(), nullptr);
    EXPECT_EQ(FileBytes(home + "/rigmo.ini"), FileBytes(Profile("fix", "rigmo.ini")));

    answerYes = true;
    QTest::keyClick(Child<QTreeWidget>("ProfileList"), Qt::Key_Return);
    ASSERT_NE(start->Panel(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return first.isNull(); }));
    EXPECT_TRUE(PumpUntil([&] { return start->Chooser() == nullptr; }));
    EXPECT_EQ(ReadSettingString(home + "/rigmo.ini", "Machine", "name", ""), QStringLiteral("FX-200"));
    EXPECT_EQ(FileBytes(home + "/Serial1.INI"), serialBefore);
    EXPECT_EQ(finished->count(), 0);
    // The new session polls the same port.
    wire.clear();
    EXPECT_TRUE(WireGets(pty, "FA;")) << wire;
}

}   // namespace

namespace {
bool HaveRigctl() { return !QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty(); }

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (f.isDir())
            CopyFolder(f.filePath(), to + "/" + f.fileName());
        else
            QFile::copy(f.filePath(), to + "/" + f.fileName());
    }
}
}   // namespace

// Any other radio: the Hamlib entry lists Hamlib's models, searched by maker
// and model; a radio on a line needs its port, Hamlib's dummy radio none, and
// the choice writes that model's panel, which starts rigctld.
TEST_F(FirstRunTest, OtherRadioThroughHamlibWritesThePanelOfTheModelChosen)
{
    if (!HaveRigctl())
        GTEST_SKIP() << "rigctl (Debian package libhamlib-utils) is not installed";
    CopyFolder(QStringLiteral(RIGMO_DATA_DIR "/hamlib"), dir.path() + "/hamlib");
    Begin();
    EXPECT_THAT(Entries(), ::testing::Contains("その他|Hamlib を通して使うほかの無線機|"));
    auto* group = Child<QWidget>("HamlibGroup");
    EXPECT_FALSE(group->isVisibleTo(start->Chooser()));
    Pick("Hamlib を通して使うほかの無線機");
    EXPECT_TRUE(group->isVisibleTo(start->Chooser()));
    EXPECT_TRUE(start->Chooser()->HamlibChosen());
    EXPECT_EQ(start->Chooser()->ChosenProfile(), nullptr);
    auto* models = Child<QTreeWidget>("HamlibModelList");
    EXPECT_GT(models->topLevelItemCount(), 100);
    auto* choose = Child<QPushButton>("ChooseButton");
    EXPECT_FALSE(choose->isEnabled());   // no model yet

    // One match is chosen at once; the TS-2000 is on a line: no port, no choice.
    QTest::keyClicks(Child<QLineEdit>("HamlibSearch"), "kenwood ts-2000");
    ASSERT_EQ(models->topLevelItemCount(), 1);
    ASSERT_TRUE(start->Chooser()->ChosenHamlibModel());
    EXPECT_EQ(start->Chooser()->ChosenHamlibModel()->Number, 2014);
    EXPECT_THAT(S(Child<QLabel>("NoteLabel")->text()), HasSubstr("Kenwood TS-2000"));
    Child<QComboBox>("PortBox")->setEditText("");
    EXPECT_TRUE(Child<QWidget>("PortBox")->isEnabled());
    EXPECT_FALSE(choose->isEnabled());
    Child<QComboBox>("PortBox")->setEditText("/dev/ttyUSB0");
    EXPECT_TRUE(choose->isEnabled());
    // The user's own rigctld needs a host, and no port.
    Child<QCheckBox>("HamlibOwnCheck")->setChecked(true);
    Child<QComboBox>("PortBox")->setEditText("");
    EXPECT_TRUE(choose->isEnabled());
    Child<QLineEdit>("HamlibHostEdit")->clear();
    EXPECT_FALSE(choose->isEnabled());
    Child<QCheckBox>("HamlibOwnCheck")->setChecked(false);

    // Hamlib's dummy radio drives no line.
    Child<QLineEdit>("HamlibSearch")->clear();
    ASSERT_TRUE(start->Chooser()->Select("hamlib:1"));
    EXPECT_FALSE(Child<QWidget>("PortBox")->isEnabled());
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_FALSE(start->Chooser()->Select("hamlib:987654"));

    QTest::mouseClick(choose, Qt::LeftButton);
    ASSERT_NE(start->Panel(), nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << S(boxes.join(" / "));
    const QString ini = home + "/rigmo.ini";
    EXPECT_EQ(ReadSettingInt(ini, "Hamlib", "Model", 0), 1);
    EXPECT_EQ(ReadSettingString(ini, "Machine", "name", {}), QStringLiteral("Hamlib Dummy"));
    ASSERT_NE(start->Panel()->Link().Hamlib(), nullptr);
    ASSERT_NE(start->Panel()->Link().Hamlib()->Process(), nullptr);
    EXPECT_TRUE(start->Panel()->Link().Hamlib()->Process()->Running());
    start->Panel()->close();
    EXPECT_TRUE(PumpUntil([&] { return finished->count() == 1; }));
}

TEST_F(FirstRunTest, HamlibsEntryOnlyWithItsTemplate)
{
    // The fixture's profiles have no Hamlib panel beside them.
    Begin();
    EXPECT_THAT(Entries(), ::testing::Not(::testing::Contains("その他|Hamlib を通して使うほかの無線機|")));
}
