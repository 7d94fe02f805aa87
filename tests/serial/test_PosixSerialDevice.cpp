// The tty layer on real pseudo-terminals.
#include "PollUntil.h"
#include "PosixSerialDevice.h"
#include "PtyPair.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <termios.h>

namespace {

// Callers act on the kind of error, so several errno values share one: EIO, ENXIO and ENODEV all
// mean that the device is gone. ENOMEM stands for a value without a kind of its own.
TEST(SerialErrno, OneMappingForEveryCall)
{
    const struct {
        int err;
        TSerialError expected;
    } rows[] = {
        {0, TSerialError::None},
        {ENOENT, TSerialError::NotFound},
        {EACCES, TSerialError::Permission},
        {EPERM, TSerialError::Permission},
        {EBUSY, TSerialError::Busy},
        {EAGAIN, TSerialError::WouldBlock},
        {EIO, TSerialError::Vanished},
        {ENXIO, TSerialError::Vanished},
        {ENODEV, TSerialError::Vanished},
        {EINVAL, TSerialError::Unsupported},
        {ENOTTY, TSerialError::Unsupported},
        {ENOMEM, TSerialError::Other},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ErrorFromErrno(r.err), r.expected) << r.err;
}

// A failed open must leave the object closed and without a handle to poll, ready for another Open;
// the same object is used for both failures.
TEST(PosixSerialDevice, OpenFailures)
{
    TPosixSerialDevice dev;
    EXPECT_EQ(dev.Open("/dev/rigmo-no-such-tty"), TSerialError::NotFound);
    EXPECT_FALSE(dev.IsOpen());
    EXPECT_EQ(dev.PollHandle(), -1);
    // A file that is no tty is not a serial port.
    EXPECT_NE(dev.Open("/dev/null"), TSerialError::None);
    EXPECT_FALSE(dev.IsOpen());
}

TEST(PosixSerialDevice, SecondOpenOfTheSameDeviceIsRefused)
{
    TPtyPair pty;
    // Both live in one process, so a lock owned by the process, such as fcntl's, would not keep
    // the second one out.
    TPosixSerialDevice first, second;
    ASSERT_EQ(first.Open(pty.SlavePath()), TSerialError::None);
    EXPECT_EQ(second.Open(pty.SlavePath()), TSerialError::Busy);
    first.Close();
    EXPECT_EQ(second.Open(pty.SlavePath()), TSerialError::None) << "free again after close";
}

TEST(PosixSerialDevice, AnyBitRateIsSetAndReadBack)
{
    TPtyPair pty;
    TPosixSerialDevice dev;
    ASSERT_EQ(dev.Open(pty.SlavePath()), TSerialError::None);
    // 14400, 31250, 56000, 128000 and 256000 have no B constant in Linux's termios, so they show
    // that a rate is set by its number and not picked from a list.
    for (int rate : {300, 9600, 14400, 31250, 56000, 115200, 128000, 256000}) {
        TLineConfig c;
        c.BitRate = rate;
        ASSERT_EQ(dev.SetConfig(c), TSerialError::None) << rate;
        // A fresh object, so the rate compared below can only come from GetConfig.
        TLineConfig got;
        ASSERT_EQ(dev.GetConfig(got), TSerialError::None);
        EXPECT_EQ(got.BitRate, rate);
    }
}

TEST(PosixSerialDevice, FramingFieldsReachTheTermios)
{
    TPtyPair pty;
    TPosixSerialDevice dev;
    ASSERT_EQ(dev.Open(pty.SlavePath()), TSerialError::None);
    const struct {
        int charSize, parity, stop;
        bool rtsCts, xon;
    } rows[] = {{8, 0, 0, true, false}, {7, 2, 2, false, true}, {5, 1, 1, false, false}};
    // One device takes the rows in turn, so flags set by one row must be cleared again by the
    // next: CRTSCTS is on in the first and off in the second.
    for (const auto& r : rows) {
        TLineConfig c;
        c.CharSize = r.charSize;
        c.Parity = r.parity;
        c.StopBits = r.stop;
        c.RtsCts = r.rtsCts;
        c.XonXoff = r.xon;
        // Printable characters instead of the usual Ctrl-Q and Ctrl-S, so a terminal left at its
        // defaults would not pass.
        c.XonChar = 'q';
        c.XoffChar = 's';
        ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
        termios t{};
        // Settings belong to the terminal and not to a descriptor, so the pair's own slave
        // descriptor sees what the device has set.
        ASSERT_EQ(tcgetattr(pty.Slave(), &t), 0);
        // Byte size and parity cannot be seen here: a pty forces CS8 and no parity.
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, r.stop != 0) << "1.5 stop bits map to CSTOPB";
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, r.rtsCts);
        EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) != 0, r.xon);
        EXPECT_EQ(t.c_cc[VSTART], 'q');
        EXPECT_EQ(t.c_cc[VSTOP], 's');
        // ICANON would hold input back until a line ends, ECHO would send it back to the far end,
        // and ISIG would turn some bytes into signals.
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw input";
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << "raw output";
    }
    TLineConfig bad;
    bad.CharSize = 4;
    EXPECT_EQ(dev.SetConfig(bad), TSerialError::Unsupported) << "Linux has no 4-bit bytes";
}

TEST(PosixSerialDevice, CloseRestoresTheSavedSettings)
{
    TPtyPair pty;
    termios before{};
    // Read before Open, because opening may already change the settings.
    ASSERT_EQ(tcgetattr(pty.Slave(), &before), 0);
    TPosixSerialDevice dev;
    ASSERT_EQ(dev.Open(pty.SlavePath()), TSerialError::None);
    TLineConfig c;
    // A rate without a B constant, so the speed has to come back as well as the flags.
    c.BitRate = 56000;
    c.Parity = 2;
    ASSERT_EQ(dev.SetConfig(c), TSerialError::None);
    dev.Close();
    termios after{};
    ASSERT_EQ(tcgetattr(pty.Slave(), &after), 0);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
}

TEST(PosixSerialDevice, BytesQueueAndPurge)
{
    TPtyPair pty;
    TPosixSerialDevice dev;
    ASSERT_EQ(dev.Open(pty.SlavePath()), TSerialError::None);
    ASSERT_EQ(dev.SetConfig(TLineConfig()), TSerialError::None);
    TSerialError err;
    EXPECT_EQ(dev.InQueue(err), 0);
    char buf[16];
    // 0 means that nothing has come yet; a failure would be negative, and callers have to tell the
    // two apart.
    EXPECT_EQ(dev.Read(buf, sizeof buf, err), 0) << "nothing there: no wait, no error";

    pty.WriteMaster("FA;");
    // The line discipline moves the bytes over on its own time.
    PollUntil([&] { return dev.InQueue(err) >= 3; });
    // The poll's result is not looked at: this exact count fails both when it ran out of time and
    // when too many bytes came.
    EXPECT_EQ(dev.InQueue(err), 3);
    EXPECT_EQ(dev.PurgeInput(), TSerialError::None);
    EXPECT_EQ(dev.InQueue(err), 0);

    EXPECT_EQ(dev.Write("IF;", 3, err), 3);
    // A pty cannot tell what it holds: it says 0, unread bytes or not.
    EXPECT_EQ(dev.OutQueue(err), 0);
    EXPECT_EQ(err, TSerialError::None);
    // Drain has to return although the far end reads the bytes only afterwards.
    EXPECT_EQ(dev.Drain(), TSerialError::None);
    EXPECT_EQ(pty.ReadMaster(3), "IF;");

    TLineCounters counters;
    EXPECT_FALSE(dev.ReadCounters(counters)) << "a pty keeps no line counts";
    // A pty has no modem lines; setting them is no failure of the port.
    dev.SetRts(true);
    dev.SetDtr(false);
    EXPECT_TRUE(dev.IsOpen());
    dev.Close();
    // On a closed device the count is -1, as 0 would pass for an empty queue.
    EXPECT_EQ(dev.OutQueue(err), -1);
    EXPECT_EQ(err, TSerialError::Vanished);
}

TEST(PosixSerialDevice, VanishedFarEndIsReportedAsVanished)
{
    TPtyPair pty;
    TPosixSerialDevice dev;
    ASSERT_EQ(dev.Open(pty.SlavePath()), TSerialError::None);
    // Closing the master hangs up the slave, much like an adapter being unplugged.
    pty.CloseMaster();
    TSerialError err;
    char buf[4];
    // A hung-up terminal may read as end of file or as an error, so 0 and -1 both pass and err is
    // not checked. The write below has to fail with a definite reason.
    EXPECT_EQ(dev.Read(buf, sizeof buf, err) <= 0, true);
    EXPECT_EQ(dev.Write("x", 1, err), -1);
    EXPECT_EQ(err, TSerialError::Vanished);
    // Close must also work after the hangup and leave the device closed.
    dev.Close();
    EXPECT_FALSE(dev.IsOpen());
}

}   // namespace
