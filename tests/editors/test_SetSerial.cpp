// The serial settings frame on a rig link with a recording device and a
// folder of its own, and the link's port under it.
#include "FakeSerialDevice.h"
#include "ManualClock.h"
#include "MyutyFiles.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "QtGTestPrinters.h"
#include "ResourceStr.h"
#include "RigLink.h"
#include "SaveFaults.h"
#include "SetSerial.h"
#include "support/EngineFakes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Returns the list entries in display order, so a comparison checks their order as well as their
// texts. The text in the edit line is not part of it.
QStringList Items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// WriteOnly truncates, so an earlier file of that name is replaced. The QFile closes on return,
// which puts the whole text on disk before the caller goes on. A failed ASSERT leaves this helper
// alone: the failure is recorded, but the calling test continues.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Builds a link on a fake device and a frame on that link. A test first writes the settings or
// device files it needs, then calls Make, then works through Form, link and dev. What the link
// reports is gathered in messages, replies and lost.
class SetSerialTest : public ::testing::Test {
protected:
    // EXPECT is used because gtest's fatal ASSERT macros cannot be used in a constructor.
    SetSerialTest() { EXPECT_TRUE(home.isValid() && devs.isValid()); }

    // Files the link or the frame should find have to exist before this call. For a second round
    // in one test call Destroy first: assigning a new link here deletes the old one while the old
    // frame still refers to it.
    TSetSerialFrame& Make()
    {
        auto device = std::make_unique<TFakeSerialDevice>(clock);
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards. The
        // link then owns the device, so dev must not be used after Destroy until Make has set it
        // again.
        dev = device.get();
        link = std::make_unique<TRigLink>(state, parts, home.path(), nullptr, TSerialTimings::Quick(), TLinkTimings{},
                                          std::move(device));
        // Connected after construction, so a signal raised inside the link's constructor is not
        // recorded. With no context object the lambdas run directly in the emitting thread.
        QObject::connect(link.get(), &TRigLink::Failed, [this](const QString& text) { messages << text; });
        QObject::connect(link.get(), &TRigLink::Replied, [this](const QString& r) { replies << r; });
        QObject::connect(link.get(), &TRigLink::DeviceLost, [this] { ++lost; });
        // The frame looks for devices in devs, so the port list depends on the files a test puts
        // there and not on the machine's own ports.
        frame = std::make_unique<TSetSerialFrame>(*link, nullptr, devs.path());
        return *frame;
    }
    // The frame first: it is a view of the link.
    void Destroy()
    {
        frame.reset();
        link.reset();
    }
    // The controls by their form names.
    struct TControls {
        QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
        QPushButton *Button1, *Button2;
    };
    // Looks the controls up afresh at each call, so it also follows a frame that a test has
    // replaced. A control that is not found is reported by its name before the caller gets the
    // null pointer.
    TControls Form()
    {
        auto box = [&](const char* n) {
            auto* w = frame->findChild<QComboBox*>(n);
            EXPECT_NE(w, nullptr) << n;
            return w;
        };
        auto button = [&](const char* n) {
            auto* w = frame->findChild<QPushButton*>(n);
            EXPECT_NE(w, nullptr) << n;
            return w;
        };
        return {box("ComboBox1"), box("ComboBox2"), box("ComboBox3"),  box("ComboBox4"),
                box("ComboBox5"), box("ComboBox6"), button("Button1"), button("Button2")};
    }
    QString FilePath(const char* name) const { return QDir(home.path()).filePath(name); }
    // Reads the file itself, not the link's held settings, so it shows what was really written.
    // "<missing>" tells an absent key from an empty value. It looks in Serial1.INI, so it does not
    // serve a test whose settings live in Serial9.INI.
    QString Key(const char* key) const
    {
        return ReadSettingString(FilePath("Serial1.INI"), "SerialPort", key, "<missing>");
    }

    QTemporaryDir home;
    QTemporaryDir devs;
    TManualClock clock;
    TMainState state;
    TFakeParts parts;
    // Not owned: it points into the link and is valid as long as the link keeps its device.
    TFakeSerialDevice* dev = nullptr;
    std::unique_ptr<TRigLink> link;
    // Declared after link, so that it is destroyed before link when a test ends without Destroy.
    std::unique_ptr<TSetSerialFrame> frame;
    QStringList messages;
    QStringList replies;   // every reply the link framed
    int lost = 0;   // devices that went away
};

TEST_F(SetSerialTest, WithoutFileTheDesignedSelectionsDriveThePort)
{
    Make();
    EXPECT_EQ(link->SerialSettingsFile(), FilePath("Serial1.INI"));
    EXPECT_FALSE(QFile::exists(FilePath("Serial1.INI"))) << "creation writes nothing";
    EXPECT_FALSE(link->PortOpen());
    EXPECT_EQ(Form().ComboBox1->currentText(), "COM1");
    EXPECT_EQ(Form().ComboBox2->currentText(), "9600");
    EXPECT_EQ(Form().ComboBox3->currentText(), "8");
    EXPECT_EQ(Form().ComboBox4->currentText(), "NONE");
    EXPECT_EQ(Form().ComboBox5->currentText(), "1");
    EXPECT_EQ(Form().ComboBox6->currentText(), "NONE");
    // The order matters as well as the content: the index 2 that another test expects for NONE in
    // the parity box comes from the order EVEN, ODD, NONE.
    EXPECT_EQ(Items(Form().ComboBox2), QStringList({"300", "600", "1200", "2400", "4800", "9600", "14400", "19200",
                                                    "38400", "56000", "57600", "115200", "128000", "256000"}));
    EXPECT_EQ(Items(Form().ComboBox3), QStringList({"4", "5", "6", "7", "8"}));
    EXPECT_EQ(Items(Form().ComboBox4), QStringList({"EVEN", "ODD", "NONE"}));
    EXPECT_EQ(Items(Form().ComboBox5), QStringList({"1", "1.5", "2"}));
    EXPECT_EQ(Items(Form().ComboBox6), QStringList({"DTR/DSR", "RTS/CTS", "XON/XOFF", "HDX ON", "HDX OFF", "NONE"}));
    EXPECT_EQ(Form().Button1->text(), "設定");
    EXPECT_EQ(Form().Button1->toolTip(), "設定内容が保存されます");
    EXPECT_EQ(Form().Button2->text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(link->CommX1().Tag, 1);
    // COM names count from 1 and the device nodes from 0, so COM1 is ttyS0.
    EXPECT_EQ(link->CommX1().DeviceName(), "/dev/ttyS0");
    EXPECT_EQ(link->CommX1().FlowCtrl(), cfcNone);
    EXPECT_TRUE(dev->Calls().empty()) << "the port is not opened at creation";
}

TEST_F(SetSerialTest, PortListOffersComThenDevicesPresent)
{
    // Empty plain files are enough to be listed as devices.
    WriteFile(QDir(devs.path()).filePath("ttyUSB0"), "");
    WriteFile(QDir(devs.path()).filePath("ttyACM1"), "");
    Make();
    const QStringList items = Items(Form().ComboBox1);
    // Twelve COM names at 0 to 11 and two devices at 12 and 13 make 14. The check is fatal because
    // the indexes below would otherwise run past the end of the list.
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items.first(), "COM1");
    EXPECT_EQ(items[11], "COM12");
    // ttyUSB0 comes before ttyACM1, so the devices are not in one alphabetical order.
    EXPECT_EQ(items[12], QDir(devs.path()).filePath("ttyUSB0"));
    EXPECT_EQ(items[13], QDir(devs.path()).filePath("ttyACM1"));
}

TEST_F(SetSerialTest, FileIsReadShownAndApplied)
{
    // The lower-case "none" tests two rules at once. The port property wants the exact name and
    // stays as it was, which is already cpbNone; the combo box ignores case and selects its third
    // entry, NONE.
    WriteFile(FilePath("Serial1.INI"), "[SerialPort]\r\nPort=COM12\r\nBaudRate=57600\r\nByteSize=7\r\n"
                                       "ParityBit=none\r\nStopBit=2\r\nFlowControl=HDX ON\r\n");
    Make();
    EXPECT_EQ(link->CommX1().PortNo(), 12);
    EXPECT_EQ(link->CommX1().BitRate(), 57600);
    EXPECT_EQ(link->CommX1().CharSize(), 7);
    EXPECT_EQ(link->CommX1().ParityBit(), cpbNone) << "\"none\" matches no name: the property keeps its value";
    EXPECT_EQ(link->CommX1().StopBit(), csb2);
    // The file's "HDX ON" corresponds to cfcHalfHigh, so the name shown in the box and the name of
    // the enum value differ.
    EXPECT_EQ(link->CommX1().FlowCtrl(), cfcHalfHigh);
    EXPECT_EQ(Form().ComboBox1->currentText(), "COM12");
    EXPECT_EQ(Form().ComboBox2->currentText(), "57600");
    EXPECT_EQ(Form().ComboBox4->currentIndex(), 2) << "the selection ignores letter case";
    EXPECT_EQ(Form().ComboBox4->currentText(), "NONE");
    EXPECT_EQ(Form().ComboBox6->currentText(), "HDX ON");
}

TEST_F(SetSerialTest, NineWinsOverOne)
{
    // Both files are sound and differ in the port, so the port number 9 proves which one was read,
    // beyond the file name the link reports.
    WriteFile(FilePath("Serial1.INI"), "[SerialPort]\r\nPort=COM2\r\n");
    WriteFile(FilePath("Serial9.INI"), "[SerialPort]\r\nPort=COM9\r\n");
    Make();
    EXPECT_EQ(link->SerialSettingsFile(), FilePath("Serial9.INI"));
    EXPECT_EQ(link->CommX1().PortNo(), 9);
}

// A file the link could not fully use names the copy its first write keeps;
// a sound one names none.
TEST_F(SetSerialTest, ADamagedFileNamesItsCopyAndTheSetButtonKeepsIt)
{
    // "fast" is no number, which is enough for the link to report a problem although the port
    // entry is good.
    const QByteArray damaged("[SerialPort]\r\nPort=COM3\r\nBaudRate=fast\r\n");
    WriteFile(FilePath("Serial1.INI"), damaged);
    Make();
    ASSERT_FALSE(link->SerialSettingsProblems().isEmpty());
    EXPECT_EQ(link->SerialSettingsCopy(), QDir::toNativeSeparators(FilePath("Serial1.INI.bak")));
    // A readable rate has to be chosen first, since the set button stops at a rate that is no
    // integer and then writes nothing.
    Form().ComboBox2->setCurrentText("4800");
    Form().Button1->click();
    EXPECT_EQ(Key("BaudRate"), "4800");
    QFile copy(FilePath("Serial1.INI.bak"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, including the entry that could not be read.
    EXPECT_EQ(copy.readAll(), damaged);
    Destroy();

    // Serial1.INI is still in the folder. The new file is read all the same because Serial9.INI
    // wins over it.
    WriteFile(FilePath("Serial9.INI"), "[SerialPort]\r\nPort=COM9\r\nBaudRate=9600\r\n");
    Make();
    EXPECT_TRUE(link->SerialSettingsProblems().isEmpty());
    EXPECT_TRUE(link->SerialSettingsCopy().isEmpty());
}

TEST_F(SetSerialTest, TypedValuesOutsideTheListsStayVisible)
{
    WriteFile(FilePath("Serial1.INI"), "[SerialPort]\r\nPort=/dev/pts/77\r\nBaudRate=31250\r\n");
    Make();
    // Index -1 means that no list entry is selected; the text stands in the edit line alone.
    EXPECT_EQ(Form().ComboBox1->currentIndex(), -1);
    EXPECT_EQ(Form().ComboBox1->currentText(), "/dev/pts/77");
    EXPECT_EQ(Form().ComboBox2->currentText(), "31250");
    // A port given as a path becomes the device name unchanged, while a COM name is translated to
    // a device node.
    EXPECT_EQ(link->CommX1().DeviceName(), "/dev/pts/77");
    EXPECT_EQ(link->CommX1().BitRate(), 31250);
}

TEST_F(SetSerialTest, SetButtonOnAClosedPortStoresAndApplies)
{
    Make();
    // Size and stop bits are left alone on purpose: the file must then hold them too, as 8 and 1,
    // so the button stores the whole set and not just the changed choices.
    Form().ComboBox1->setEditText("COM4");
    Form().ComboBox2->setCurrentText("115200");
    Form().ComboBox4->setCurrentText("ODD");
    Form().ComboBox6->setCurrentText("XON/XOFF");
    Form().Button1->click();
    EXPECT_EQ(Key("Port"), "COM4");
    EXPECT_EQ(Key("BaudRate"), "115200");
    EXPECT_EQ(Key("ByteSize"), "8");
    EXPECT_EQ(Key("ParityBit"), "ODD");
    EXPECT_EQ(Key("StopBit"), "1");
    EXPECT_EQ(Key("FlowControl"), "XON/XOFF");
    // The port object takes the settings while closed, so the next open can use them without
    // another press of the button.
    EXPECT_EQ(link->CommX1().PortNo(), 4);
    EXPECT_EQ(link->CommX1().BitRate(), 115200);
    EXPECT_EQ(link->CommX1().ParityBit(), cpbOdd);
    EXPECT_EQ(link->CommX1().FlowCtrl(), cfcXonXoff);
    EXPECT_FALSE(link->PortOpen());
    EXPECT_TRUE(dev->Calls().empty()) << "the port stays closed";
}

TEST_F(SetSerialTest, SetButtonOnAnOpenPortReopensWithTheNewSettings)
{
    Make();
    ASSERT_TRUE(link->OpenPort());
    EXPECT_TRUE(link->PortOpen());
    Form().ComboBox2->setCurrentText("4800");
    // Drops the record of the first opening, so that the Close and Open found below are the
    // button's own.
    dev->ClearCalls();
    Form().Button1->click();
    EXPECT_TRUE(link->PortOpen());
    const auto ops = dev->Ops();
    ASSERT_FALSE(ops.empty());
    const auto close = std::find(ops.begin(), ops.end(), "Close");
    const auto open = std::find(ops.begin(), ops.end(), "Open");
    // If no Close was recorded, close is the end iterator, which is not less than open, and the
    // check fails.
    EXPECT_TRUE(close < open) << "closed, then opened again";
    // Read from the device, which shows that the new rate got past the port object and down to the
    // opened line.
    EXPECT_EQ(dev->CurrentConfig().BitRate, 4800);
}

// The set button with a full disk or a read-only folder: the settings take
// effect on the port, the file keeps the old ones, the user is told which file.
TEST_F(SetSerialTest, SetButtonThatCannotWriteTheFileSaysSo)
{
    WriteFile(FilePath("Serial1.INI"), "[SerialPort]\r\nPort=COM1\r\nBaudRate=9600\r\n");
    Make();
    Form().ComboBox2->setCurrentText("4800");
    ForEachSaveFault(
        home.path(),
        [&] {
            Form().Button1->click();
            TSaveOutcome o;
            o.Saved = messages.isEmpty();
            o.Messages = messages;
            // Taken from the link and not from the file, because the file is what cannot be
            // written here.
            o.KeptUnsaved = link->SerialSettings().BaudRate == 4800;
            return o;
        },
        [&](const TSaveOutcome& o) {
            EXPECT_FALSE(o.Saved) << "nothing told the user";
            EXPECT_TRUE(o.KeptUnsaved) << "the new settings are held all the same";
            EXPECT_TRUE(SomeMessageNames(o.Messages, FilePath("Serial1.INI"))) << o.Messages.join('|').toStdString();
        });
    Form().Button1->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Key("BaudRate"), "4800");
}

TEST_F(SetSerialTest, RateThatIsNoIntegerStopsAfterThePortName)
{
    Make();
    Form().ComboBox1->setEditText("COM5");
    // The button takes the choices one after another, port first and rate second. "fast" stops it
    // at the rate: the held port is already COM5, the held rate is still 9600, and neither the
    // file nor the port object has been touched.
    Form().ComboBox2->setEditText("fast");
    Form().Button1->click();
    // Fatal, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("fast"));
    EXPECT_EQ(link->SerialSettings().Port, "COM5");
    EXPECT_EQ(link->SerialSettings().BaudRate, 9600);
    EXPECT_FALSE(QFile::exists(FilePath("Serial1.INI")));
    EXPECT_EQ(link->CommX1().PortNo(), 1) << "nothing applied";
}

// The set button closes an open port before it reads the choices; choices
// that cannot be read leave it closed, and a new frame shows what was taken.
TEST_F(SetSerialTest, RateThatIsNoIntegerOnAnOpenPortLeavesItClosed)
{
    Make();
    ASSERT_TRUE(link->OpenPort());
    Form().ComboBox1->setEditText("COM7");
    // The size is the unreadable choice here. It is third in the order, so port and rate have been
    // taken by the time the button stops.
    Form().ComboBox3->setEditText("eight");
    dev->ClearCalls();
    Form().Button1->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("eight"));
    EXPECT_FALSE(link->PortOpen());
    const auto ops = dev->Ops();
    // Both searches are needed: Close must be in the record and Open must not, which tells a port
    // left closed from one that was reopened.
    EXPECT_NE(std::find(ops.begin(), ops.end(), "Close"), ops.end());
    EXPECT_EQ(std::find(ops.begin(), ops.end(), "Open"), ops.end()) << "not opened again";
    EXPECT_EQ(link->SerialSettings().Port, "COM7");
    EXPECT_EQ(link->SerialSettings().BaudRate, 9600) << "taken before the size, unchanged";

    // The new frame is built on the same link before the old one is deleted. It fills its boxes
    // from the held settings, so COM7 is shown, while the typed "eight" is gone and the held 8 is
    // back.
    frame = std::make_unique<TSetSerialFrame>(*link, nullptr, devs.path());
    EXPECT_EQ(Form().ComboBox1->currentText(), "COM7");
    EXPECT_EQ(Form().ComboBox3->currentText(), "8");
}

TEST_F(SetSerialTest, CancelShowsTheHeldSettingsAgain)
{
    Make();
    // The choices are changed but not stored with Button1, so the held settings are still the
    // designed 9600 and NONE.
    Form().ComboBox2->setCurrentText("300");
    Form().ComboBox6->setCurrentText("RTS/CTS");
    Form().Button2->click();
    EXPECT_EQ(Form().ComboBox2->currentText(), "9600");
    EXPECT_EQ(Form().ComboBox6->currentText(), "NONE");
}

TEST_F(SetSerialTest, OpenFailureShowsTheErrorAndThePort)
{
    // One COM name and one path. The message must end with the port as the settings spell it, so
    // COM3 appears as COM3 and not as a device node.
    const struct {
        const char* port;
        const char* suffix;
    } rows[] = {{"COM3", " COM3"}, {"/dev/ttyUSB7", " /dev/ttyUSB7"}};
    for (const auto& r : rows) {
        // Deletes the folder with the previous round's files. The QTemporaryDir keeps its path, so
        // mkpath makes an empty folder in the same place.
        home.remove();
        ASSERT_TRUE(QDir().mkpath(home.path()));
        WriteFile(FilePath("Serial1.INI"), QByteArray("[SerialPort]\r\nPort=") + r.port + "\r\n");
        Make();
        // Each Make brings a new device, so the result has to be set again in each round, before
        // the port is opened.
        dev->OpenResult = TSerialError::NotFound;
        messages.clear();
        EXPECT_FALSE(link->OpenPort());
        EXPECT_FALSE(link->PortOpen());
        EXPECT_EQ(messages, QStringList{ResourceStr::CommOpenFailed() + r.suffix});

        // Silence suppresses only the message; OpenPort still returns false, so a caller can go on
        // relying on the result.
        link->CommX1().SetSilent(true);
        messages.clear();
        EXPECT_FALSE(link->OpenPort());
        EXPECT_TRUE(messages.isEmpty()) << "silent: no box";
        Destroy();
    }
}

TEST_F(SetSerialTest, DestructionWritesTheFile)
{
    Make();
    Form().ComboBox5->setCurrentText("2");
    Form().Button1->click();
    ASSERT_TRUE(link->OpenPort());
    // The button has already written the file, which this successful removal confirms. What is
    // read after Destroy can therefore come only from the write at destruction.
    ASSERT_TRUE(QFile::remove(FilePath("Serial1.INI")));
    Destroy();
    EXPECT_EQ(Key("StopBit"), "2");
    EXPECT_EQ(Key("Port"), "COM1");
}

TEST_F(SetSerialTest, RepliesAreFramedMonitoredAndDispatched)
{
    Make();
    QStringList monitor;
    // ReplyFramed is the monitor's signal and depends on SetReceiveMonitor, while Replied comes
    // whether the monitor is on or off.
    QObject::connect(link.get(), &TRigLink::ReplyFramed, [&](const QString& r) { monitor << r; });
    link->SetReplyTerminator(";");
    link->SetReceiveMonitor(true);
    ASSERT_TRUE(link->OpenPort());
    // Two complete replies and the start of a third: "AB" and "CD" come out, "E" waits for a
    // terminator.
    dev->InjectInput("AB;CD;E");
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies, QStringList({"AB", "CD"}));
    EXPECT_EQ(monitor, QStringList({"AB", "CD"}));

    link->SetReceiveMonitor(false);
    // Changing the terminator does not discard the waiting "E". "F" followed by CR and LF
    // completes it to "EF".
    link->SetReplyTerminator("CR+LF");
    dev->InjectInput("F\r\n");
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies.last(), "EF") << "the partial reply joined the next event";
    EXPECT_EQ(monitor.size(), 2) << "the receive monitor was off";
}

TEST_F(SetSerialTest, VanishedDeviceClosesThePortAndTellsTheLink)
{
    Make();
    ASSERT_TRUE(link->OpenPort());
    dev->Vanish();
    ASSERT_TRUE(PumpUntil([&] { return lost == 1; }));
    EXPECT_FALSE(link->PortOpen());
    EXPECT_FALSE(link->CommX1().IsOpen());
    // After the loss SendString refuses with false, the same answer as for a port that was never
    // opened.
    EXPECT_FALSE(link->SendString("FA;"));
    EXPECT_FALSE(link->Connected()) << "the link waits for its next tick";
}

// Half a reply on a line that ended, whether the device went or the port was
// closed: the next line's first bytes are a reply of their own.
TEST_F(SetSerialTest, AReopenedPortStartsWithAnEmptyReply)
{
    Make();
    // Both rounds use one link. lost is not reset between them, but only the first round loses its
    // device, so waiting for exactly 1 is right.
    for (const bool vanish : {true, false}) {
        SCOPED_TRACE(vanish ? "device gone" : "port closed");
        replies.clear();
        ASSERT_TRUE(link->OpenPort());
        dev->InjectInput("FA000070");
        // An unfinished reply raises no Replied signal, so the wait has to look into the framer.
        // Without it the line could end before the bytes arrived, and there would be nothing left
        // over to test.
        ASSERT_TRUE(PumpUntil([&] { return link->Framer().Buffer() == "FA000070"; }))
            << link->Framer().Buffer().toStdString();
        if (vanish) {
            dev->Vanish();
            ASSERT_TRUE(PumpUntil([&] { return lost == 1; }));
        } else {
            link->ClosePort();
        }
        ASSERT_TRUE(link->OpenPort());
        dev->InjectInput("50000;");
        ASSERT_TRUE(PumpUntil([&] { return !replies.isEmpty(); }));
        // If the old bytes had stayed in the buffer, the reply would read "FA00007050000".
        EXPECT_EQ(replies, QStringList{"50000"});
        link->ClosePort();
    }
}

// The frame is a view: the port is the link's, and the frame may go at any time.
TEST_F(SetSerialTest, TheLinkHoldsThePortAndAFrameThatGoesLeavesItAlone)
{
    Make();
    link->SetSilent(true);
    EXPECT_TRUE(link->CommX1().Silent());
    link->SetSilent(false);
    EXPECT_FALSE(link->PortOpen());
    EXPECT_FALSE(link->SendString("FA;")) << "closed port";
    EXPECT_TRUE(link->OpenPort());
    EXPECT_TRUE(link->PortOpen());
    EXPECT_TRUE(link->SendString("FA;"));
    ASSERT_TRUE(PumpUntil([&] { return dev->Written() == "FA;"; }));
    // Clears the recorded calls but not the written bytes, which is why the later check expects
    // "FA;IF;".
    dev->ClearCalls();
    frame.reset();
    EXPECT_TRUE(link->PortOpen());
    EXPECT_TRUE(dev->Calls().empty()) << "destroying the frame did not touch the port";
    // Sending still works with the frame gone, because the link holds the port itself.
    EXPECT_TRUE(link->SendString("IF;"));
    ASSERT_TRUE(PumpUntil([&] { return dev->Written() == "FA;IF;"; }));
    link->ClosePort();
    EXPECT_FALSE(link->PortOpen());
}

// Runs the link on a pseudo terminal with no fake device passed in, so the bytes go through a real
// serial device node. The test plays the rig at the master end.
TEST(SetSerialOnPty, RepliesFromTheWireReachDispatchReplyAndCommandsReachTheWire)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TPtyPair pty;
    // The slave's path differs from run to run, so it is put into the settings file as the port
    // before the link is created.
    WriteFile(QDir(home.path()).filePath("Serial1.INI"),
              QByteArray("[SerialPort]\r\nPort=") + pty.SlavePath().c_str() + "\r\nFlowControl=NONE\r\n");
    TMainState state;
    TFakeParts parts;
    TRigLink rig(state, parts, home.path(), nullptr, TSerialTimings::Quick());
    QStringList replies;
    QObject::connect(&rig, &TRigLink::Replied, [&](const QString& r) { replies << r; });
    ASSERT_TRUE(rig.OpenPort());
    ASSERT_TRUE(rig.SendString("FA;"));
    EXPECT_EQ(pty.ReadMaster(3), "FA;");
    // One and a half replies: "FA00014250000" is complete and "IF0001" stays in the buffer.
    pty.WriteMaster("FA00014250000;IF0001");
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 1; }));
    // Sent only after the first reply has arrived, so the rest has to join what is waiting:
    // "IF0001" and "4250000" make "IF00014250000".
    pty.WriteMaster("4250000;");
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies, QStringList({"FA00014250000", "IF00014250000"}));
    rig.ClosePort();
    EXPECT_FALSE(rig.PortOpen());
}

}   // namespace
