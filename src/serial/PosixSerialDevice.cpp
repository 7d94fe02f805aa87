// The only file that sees the kernel's termios2: <asm/termbits.h> redefines
// what <termios.h> declares, so the two must never meet in one unit.
#include "PosixSerialDevice.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <linux/serial.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Holds the line settings Open found on the tty until Close writes them back; valid tells whether
// there are any to write.
struct TPosixSerialDevice::TSaved {
    struct termios2 tio {};
    bool valid = false;
};

namespace {

// Call this right after the failed call, since any later system call may overwrite errno.
TSerialError LastError() { return ErrorFromErrno(errno); }

// Repeats the request while a signal interrupts it. The two overloads serve requests that take a
// pointer and requests that take a number by value. Callers write 0L or cast to long because a
// plain 0 would fit both and not compile.
int Ioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do
        r = ::ioctl(fd, request, arg);
    while (r < 0 && errno == EINTR);
    return r;
}

int Ioctl(int fd, unsigned long request, long arg)
{
    int r;
    do
        r = ::ioctl(fd, request, arg);
    while (r < 0 && errno == EINTR);
    return r;
}

tcflag_t SizeBits(int charSize)
{
    switch (charSize) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

}   // namespace

TPosixSerialDevice::TPosixSerialDevice() : m_saved(std::make_unique<TSaved>()) {}

TPosixSerialDevice::~TPosixSerialDevice() { Close(); }

// Takes the port in steps: open, exclusive mode, lock, read settings. m_fd is set last, so a
// failure at any step closes the local descriptor and leaves the device closed.
TSerialError TPosixSerialDevice::Open(const std::string& path)
{
    if (m_fd >= 0)
        return TSerialError::Busy;
    // O_NONBLOCK keeps the open from waiting for a carrier signal and later reads and writes from
    // blocking; O_NOCTTY keeps the port from becoming the program's controlling terminal.
    int fd;
    do
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return LastError();

    // TIOCEXCL keeps out later opens by other users; flock also keeps out a
    // second program of the same user (and root, whom TIOCEXCL lets through).
    if (Ioctl(fd, TIOCEXCL, 0L) < 0 && errno != ENOTTY && errno != EINVAL) {
        // The error is taken before close(), which may change errno.
        const TSerialError e = LastError();
        ::close(fd);
        return e;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) < 0) {
        // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK, which is reported as
        // Busy.
        const TSerialError e = (errno == EWOULDBLOCK) ? TSerialError::Busy : LastError();
        ::close(fd);
        return e;
    }
    struct termios2 tio {};
    if (Ioctl(fd, TCGETS2, &tio) < 0) {
        const TSerialError e = LastError();
        ::close(fd);
        // Reading the settings doubles as the test for a tty: a path that opens but does not
        // support the request is reported as no port at all.
        return e == TSerialError::Unsupported ? TSerialError::NotFound : e;
    }
    m_saved->tio = tio;
    m_saved->valid = true;
    m_fd = fd;
    return TSerialError::None;
}

void TPosixSerialDevice::Close()
{
    if (m_fd < 0)
        return;
    // The settings must go back while the descriptor is still open and still locked.
    if (m_saved->valid)
        Ioctl(m_fd, TCSETS2, &m_saved->tio);
    // Exclusive mode belongs to the tty, not to this descriptor, so it could outlast the close if
    // another process still has the tty open.
    Ioctl(m_fd, TIOCNXCL, 0L);
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    // Makes a second Close, such as the destructor's, return at once.
    m_fd = -1;
    m_saved->valid = false;
}

TSerialError TPosixSerialDevice::GetConfig(TLineConfig& config)
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    struct termios2 tio {};
    if (Ioctl(m_fd, TCGETS2, &tio) < 0)
        return LastError();
    config.BitRate = static_cast<int>(tio.c_ospeed);
    switch (tio.c_cflag & CSIZE) {
    case CS5: config.CharSize = 5; break;
    case CS6: config.CharSize = 6; break;
    case CS7: config.CharSize = 7; break;
    default: config.CharSize = 8; break;
    }
    // Parity codes are 0 for none, 1 for odd and 2 for even; PARODD counts only when PARENB is
    // set.
    config.Parity = (tio.c_cflag & PARENB) ? ((tio.c_cflag & PARODD) ? 1 : 2) : 0;
    // One flag covers every longer stop setting, so any non-zero StopBits given to SetConfig reads
    // back as 2.
    config.StopBits = (tio.c_cflag & CSTOPB) ? 2 : 0;
    config.RtsCts = (tio.c_cflag & CRTSCTS) != 0;
    config.XonXoff = (tio.c_iflag & IXON) != 0;
    config.XonChar = tio.c_cc[VSTART];
    config.XoffChar = tio.c_cc[VSTOP];
    int lines = 0;
    // A tty without modem lines fails here; DtrOn and RtsOn then keep the caller's values and the
    // call still succeeds.
    if (Ioctl(m_fd, TIOCMGET, &lines) == 0) {
        config.DtrOn = (lines & TIOCM_DTR) != 0;
        config.RtsOn = (lines & TIOCM_RTS) != 0;
    }
    return TSerialError::None;
}

// Starts from the tty's current settings and changes them in a copy, so flags not named here
// survive. Nothing reaches the driver before TCSETS2.
TSerialError TPosixSerialDevice::SetConfig(const TLineConfig& c)
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    if (!c.Settable())
        return TSerialError::Unsupported;
    struct termios2 tio {};
    if (Ioctl(m_fd, TCGETS2, &tio) < 0)
        return LastError();

    // Raw bytes both ways; a read returns whatever is there.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | IXON | IXOFF | IXANY | INPCK |
                     IGNPAR | IMAXBEL);
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    // With both at zero, a read on an empty queue returns 0 at once instead of waiting for a first
    // byte or a timer.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;

    // Clears the old choices first, because the new bits are ORed in. CMSPAR must go too, or odd
    // and even would mean mark and space parity.
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT) | CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
    // BOTHER makes the kernel take the rate as a plain number from c_ispeed and c_ospeed, so
    // 250000 needs no B constant; the shifted copy does this for input. CREAD enables the
    // receiver, and CLOCAL ignores the carrier line.
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT) | CREAD | CLOCAL | SizeBits(c.CharSize);
    tio.c_ispeed = static_cast<speed_t>(c.BitRate);
    tio.c_ospeed = static_cast<speed_t>(c.BitRate);
    // Parity 1 sets PARENB and PARODD, while 2 sets PARENB alone, giving even. As IGNPAR and
    // PARMRK were cleared above, INPCK makes a byte with a parity error arrive as NUL.
    if (c.Parity != 0) {
        tio.c_cflag |= PARENB;
        tio.c_iflag |= INPCK;
        if (c.Parity == 1)
            tio.c_cflag |= PARODD;
    }
    // One and a half stop bits: the UART gives them with 5 data bits.
    if (c.StopBits != 0)
        tio.c_cflag |= CSTOPB;
    if (c.RtsCts)
        tio.c_cflag |= CRTSCTS;
    if (c.XonXoff)
        tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VSTART] = c.XonChar;
    tio.c_cc[VSTOP] = c.XoffChar;

    // TCSETS2 takes effect at once, without waiting for queued output or discarding input.
    if (Ioctl(m_fd, TCSETS2, &tio) < 0)
        return LastError();

    // A driver that cannot do a field (a pty always forces CS8, no parity)
    // keeps its own silently; only a refused request counts as a refusal.
    // Modem lines: a pseudo-terminal has none, which is no error.
    SetDtr(c.DtrOn);
    SetRts(c.RtsOn);
    return TSerialError::None;
}

// Changes no queue; it accepts any pair of positive sizes and refuses the rest.
TSerialError TPosixSerialDevice::SetQueueSizes(int input, int output)
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    return (input > 0 && output > 0) ? TSerialError::None : TSerialError::Unsupported;
}

TSerialError TPosixSerialDevice::PurgeInput()
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    return Ioctl(m_fd, TCFLSH, static_cast<long>(TCIFLUSH)) < 0 ? LastError() : TSerialError::None;
}

TSerialError TPosixSerialDevice::PurgeOutput()
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    return Ioctl(m_fd, TCFLSH, static_cast<long>(TCOFLUSH)) < 0 ? LastError() : TSerialError::None;
}

TSerialError TPosixSerialDevice::SetRts(bool on)
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    // TIOCMBIS and TIOCMBIC touch just the lines named in the mask, so RTS changes without reading
    // or disturbing DTR.
    int bits = TIOCM_RTS;
    return Ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits) < 0 ? LastError() : TSerialError::None;
}

TSerialError TPosixSerialDevice::SetDtr(bool on)
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    int bits = TIOCM_DTR;
    return Ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits) < 0 ? LastError() : TSerialError::None;
}

// Blocks until the queued output has been sent, even though the descriptor is non-blocking.
TSerialError TPosixSerialDevice::Drain()
{
    if (m_fd < 0)
        return TSerialError::Vanished;
    // TCSBRK with a non-zero argument is tcdrain().
    return Ioctl(m_fd, TCSBRK, 1L) < 0 ? LastError() : TSerialError::None;
}

// May take fewer bytes than count, so the caller must send the rest. A full output queue returns
// -1 with the reason in err, unlike an empty Read.
long TPosixSerialDevice::Write(const char* data, std::size_t count, TSerialError& err)
{
    err = TSerialError::None;
    if (m_fd < 0) {
        err = TSerialError::Vanished;
        return -1;
    }
    ssize_t n;
    do
        n = ::write(m_fd, data, count);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        err = LastError();
        return -1;
    }
    return static_cast<long>(n);
}

long TPosixSerialDevice::Read(char* data, std::size_t count, TSerialError& err)
{
    err = TSerialError::None;
    if (m_fd < 0) {
        err = TSerialError::Vanished;
        return -1;
    }
    ssize_t n;
    do
        n = ::read(m_fd, data, count);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        err = LastError();
        // Having no data is no failure: the result is 0, but err stays WouldBlock. Callers should
        // judge failure by the -1.
        if (err == TSerialError::WouldBlock)
            return 0;
        return -1;
    }
    return static_cast<long>(n);
}

long TPosixSerialDevice::InQueue(TSerialError& err)
{
    err = TSerialError::None;
    if (m_fd < 0) {
        err = TSerialError::Vanished;
        return -1;
    }
    int n = 0;
    if (Ioctl(m_fd, TIOCINQ, &n) < 0) {
        err = LastError();
        return -1;
    }
    return n;
}

long TPosixSerialDevice::OutQueue(TSerialError& err)
{
    err = TSerialError::None;
    if (m_fd < 0) {
        err = TSerialError::Vanished;
        return -1;
    }
    int n = 0;
    if (Ioctl(m_fd, TIOCOUTQ, &n) < 0) {
        err = LastError();
        return -1;
    }
    return n;
}

// On failure, as on a tty whose driver keeps no counts, the caller's counters stay untouched.
bool TPosixSerialDevice::ReadCounters(TLineCounters& counters)
{
    if (m_fd < 0)
        return false;
    struct serial_icounter_struct ic {};
    if (Ioctl(m_fd, TIOCGICOUNT, &ic) < 0)
        return false;
    // Adds bytes lost in the UART to those lost in the tty buffer: 3 and 2 give 5.
    counters.Overrun = ic.overrun + ic.buf_overrun;
    counters.Parity = ic.parity;
    counters.Frame = ic.frame;
    counters.Break = ic.brk;
    return true;
}
