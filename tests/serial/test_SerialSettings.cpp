/*
 * Follows the serial settings from their text in an INI file to the properties of a port. The name
 * tables come first, then ApplyPortSettings on a port built over a fake device, then choosing,
 * reading, checking and saving the settings file, and last the list of ports offered to the user.
 * File and device listings work in temporary folders, so results do not depend on the machine's
 * own ports.
 */
#include "FakeSerialDevice.h"
#include "ManualClock.h"
#include "SerialSettings.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Names must match exactly: lower case, a leading blank or a decimal comma is not found. A failed
// lookup is turned into -1 so that one expected column covers both outcomes.
TEST(SerialNames, ParityStopAndFlowTables)
{
    struct Row {
        const char* name;
        int expected;   // -1: not in the table
    };
    const Row parity[] = {{"NONE", cpbNone}, {"ODD", cpbOdd}, {"EVEN", cpbEven}, {"none", -1}, {"", -1}};
    for (const Row& r : parity) {
        TCommParityBits p = cpbEven;
        const bool found = ParityFromName(QString::fromLatin1(r.name), p);
        EXPECT_EQ(found ? int(p) : -1, r.expected) << r.name;
    }
    const Row stop[] = {{"1", csb1}, {"1.5", csb1p5}, {"2", csb2}, {"1,5", -1}, {" 1", -1}};
    for (const Row& r : stop) {
        TCommStopBits s = csb2;
        const bool found = StopBitFromName(QString::fromLatin1(r.name), s);
        EXPECT_EQ(found ? int(s) : -1, r.expected) << r.name;
    }
    const Row flow[] = {
        {"DTR/DSR", cfcDtrDsr},  {"RTS/CTS", cfcRtsCts}, {"XON/XOFF", cfcXonXoff}, {"HDX ON", cfcHalfHigh},
        {"HDX OFF", cfcHalfLow}, {"NONE", cfcNone},      {"rts/cts", -1},          {"HDXON", -1}};
    for (const Row& r : flow) {
        TCommFlowCtrls f = cfcNone;
        const bool found = FlowCtrlFromName(QString::fromLatin1(r.name), f);
        EXPECT_EQ(found ? int(f) : -1, r.expected) << r.name;
    }
}

// Unlike the parity and flow names, the COM prefix is accepted in lower case. Numbers start at 1,
// so COM0 has none, and 99999999999 is refused because it does not fit a 32-bit int.
TEST(SerialNames, PortNumberFollowsCom)
{
    const struct {
        const char* name;
        int expected;   // -1: no number
    } rows[] = {{"COM1", 1},  {"COM12", 12},        {"com3", 3}, {"COM", -1},           {"COM0", -1},
                {"COMX", -1}, {"/dev/ttyUSB0", -1}, {"", -1},    {"COM99999999999", -1}};
    for (const auto& r : rows) {
        int n = -1;
        const bool found = PortNoFromName(QString::fromLatin1(r.name), n);
        EXPECT_EQ(found ? n : -1, r.expected) << r.name;
    }
}

// The clock is declared before the port because the fake device and the port both take it at
// construction; members are destroyed in reverse order, so it also outlives them.
class ApplyPortSettingsTest : public ::testing::Test {
protected:
    TManualClock clock;
    TCommX comm{std::make_unique<TFakeSerialDevice>(clock), nullptr, TSerialTimings(), &clock};
};

// COM numbers start at 1 and ttyS devices at 0, so COM12 opens /dev/ttyS11.
TEST_F(ApplyPortSettingsTest, NamesDriveTheProperties)
{
    TSerialSettings s;
    s.Port = QStringLiteral("COM12");
    s.BaudRate = 57600;
    s.ByteSize = 7;
    s.ParityBit = QStringLiteral("EVEN");
    s.StopBit = QStringLiteral("1.5");
    s.FlowControl = QStringLiteral("HDX OFF");
    ApplyPortSettings(s, comm);
    EXPECT_EQ(comm.PortNo(), 12);
    EXPECT_EQ(comm.DeviceName(), "/dev/ttyS11");
    EXPECT_EQ(comm.BitRate(), 57600);
    EXPECT_EQ(comm.CharSize(), 7);
    EXPECT_EQ(comm.ParityBit(), cpbEven);
    EXPECT_EQ(comm.StopBit(), csb1p5);
    EXPECT_EQ(comm.FlowCtrl(), cfcHalfLow);
}

// The port is first given known values, so a property reset to some default would show. "none" and
// "xon/xoff" differ from valid names only in case, and "PORT" is neither a COM name nor a path.
TEST_F(ApplyPortSettingsTest, UnknownNamesLeaveTheirPropertyAsItWas)
{
    comm.SetPortNo(4);
    comm.SetParityBit(cpbOdd);
    comm.SetStopBit(csb2);
    comm.SetFlowCtrl(cfcXonXoff);
    TSerialSettings s;
    s.Port = QStringLiteral("PORT");
    s.ParityBit = QStringLiteral("none");
    s.StopBit = QStringLiteral("3");
    s.FlowControl = QStringLiteral("xon/xoff");
    ApplyPortSettings(s, comm);
    EXPECT_EQ(comm.PortNo(), 4);
    EXPECT_EQ(comm.ParityBit(), cpbOdd);
    EXPECT_EQ(comm.StopBit(), csb2);
    EXPECT_EQ(comm.FlowCtrl(), cfcXonXoff);
}

// The same port takes both settings in turn, so choosing a COM name must also replace the device
// path set before it. The suffix begins with a blank and shows the name as the user chose it:
// COM3, not /dev/ttyS2.
TEST_F(ApplyPortSettingsTest, DevicePathAndBackToCom)
{
    TSerialSettings s;
    s.Port = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    ApplyPortSettings(s, comm);
    EXPECT_EQ(comm.DeviceName(), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    EXPECT_EQ(PortSuffix(comm).toStdString(), " /dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    s.Port = QStringLiteral("COM3");
    ApplyPortSettings(s, comm);
    EXPECT_EQ(comm.DeviceName(), "/dev/ttyS2");
    EXPECT_EQ(PortSuffix(comm).toStdString(), " COM3");
}

// Serial1.INI is returned even though the folder is still empty, so callers must cope with a path
// to no file. An empty Serial9.INI is enough to win: its presence counts, not its content.
TEST(SerialSettingsFile, NineWinsWhenPresentElseOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ChooseSerialSettingsFile(dir.path()), QDir(dir.path()).filePath("Serial1.INI"));
    QFile nine(QDir(dir.path()).filePath("Serial9.INI"));
    ASSERT_TRUE(nine.open(QIODevice::WriteOnly));
    nine.close();
    EXPECT_EQ(ChooseSerialSettingsFile(dir.path()), QDir(dir.path()).filePath("Serial9.INI"));
}

// A file cut short after any of its lines reads the keys it lost as the
// sample has them, so a truncated file never switches on a handshake the
// cable lacks.
TEST(SerialSettingsFile, TruncatedFileTakesTheSampleDefaults)
{
    const QList<QByteArray> sample = {"[SerialPort]",   "Port=/dev/ttyUSB0", "BaudRate=9600",   "ByteSize=8",
                                      "ParityBit=NONE", "StopBit=1",         "FlowControl=NONE"};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("Serial1.INI");
    // Runs from 0 lines, an empty file, to all 7. The sample's values are the defaults themselves,
    // so the same expectations hold in every pass; Port is not compared.
    for (qsizetype kept = 0; kept <= sample.size(); ++kept) {
        SCOPED_TRACE(kept);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (qsizetype i = 0; i < kept; ++i)
            f.write(sample[i] + "\r\n");
        f.close();
        const TSerialSettings s = ReadSerialSettings(path);
        EXPECT_EQ(s.FlowControl, "NONE");
        EXPECT_EQ(s.ParityBit, "NONE");
        EXPECT_EQ(s.StopBit, "1");
        EXPECT_EQ(s.ByteSize, 8);
        EXPECT_EQ(s.BaudRate, 9600);
    }
}

// What is wrong with a damaged file is named with the file and the line; a
// value that is no number stays as the user wrote it while the setting keeps
// the default it reads as, and a file marked as not fully used is copied
// before it is written over.
TEST(SerialSettingsFile, DamageIsNamedAndTheUsersTextKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("Serial1.INI");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;   // in the first problem; nullptr: a sound file
    } cases[] = {
        {"sound", "[SerialPort]\r\nPort=COM3\r\nBaudRate=19200\r\n", nullptr},
        {"bad number", "[SerialPort]\r\nPort=COM3\r\nBaudRate=fast\r\n", "3 行目"},
        {"NUL for =", QByteArray("[SerialPort]\r\nPort\0COM3\r\n", 25), "2 行目"},
        {"empty", "", "空"},
        {"cut", "[SerialPort]\r\nPort=CO", "途中で"},
        {"no section", "Port=COM3\r\n", "[セクション]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backup left by the previous case could otherwise pass for this one's.
        QFile::remove(path + ".bak");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        const QStringList problems = SerialSettingsProblems(path);
        if (!c.why) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            continue;
        }
        ASSERT_FALSE(problems.isEmpty());
        EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(path))) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.why))) << problems[0].toStdString();
        // The mark has to come before the write: the write then copies the damaged bytes to the
        // .bak file and clears the mark, so a later save does not overwrite that copy.
        MarkFileNotFullyUsed(path);
        ASSERT_TRUE(WriteSerialSettings(path, ReadSerialSettings(path)));
        QFile kept(path + ".bak");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
        EXPECT_FALSE(FileNotFullyUsed(path)) << "copied once";
    }

    // The user's "fast" survives a save of the default it reads as, and goes
    // when the user chooses a rate.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[SerialPort]\r\nBaudRate=fast\r\n");
    }
    TSerialSettings s = ReadSerialSettings(path);
    EXPECT_EQ(s.BaudRate, 9600);
    // The settings are saved just as they were read, with 9600 standing in for "fast", so the line
    // keeps its text. The 38400 set further down differs from that and replaces it.
    ASSERT_TRUE(WriteSerialSettings(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("BaudRate=fast\r\n"));
    f.close();
    s.BaudRate = 38400;
    ASSERT_TRUE(WriteSerialSettings(path, s));
    EXPECT_EQ(ReadSerialSettings(path).BaudRate, 38400);
}

// The folder passed in takes the place of /dev. COM1 to COM12 are listed without any device behind
// them, then by-id links, ttyUSB and ttyACM; ttyS0 and tty are left out. ttyUSB10 is created
// before ttyUSB1 so that creation order is not mistaken for sorting.
TEST(SerialPortList, ComPortsThenDevicesPresent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("serial/by-id"));
    for (const char* f : {"ttyUSB10", "ttyUSB1", "ttyACM0", "ttyS0", "serial/by-id/usb-FTDI-port0", "tty"}) {
        QFile file(root.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("COM%1").arg(n);
    expected << root.filePath("serial/by-id/usb-FTDI-port0") << root.filePath("ttyUSB1") << root.filePath("ttyUSB10")
             << root.filePath("ttyACM0");
    EXPECT_EQ(ListSerialPorts(dir.path()), expected);
}

// A folder that cannot be listed is no error; the twelve COM names remain.
TEST(SerialPortList, MissingFolderGivesComPortsOnly)
{
    EXPECT_EQ(ListSerialPorts(QStringLiteral("/nonexistent-rigmo-dev")).size(), 12);
}

}   // namespace
