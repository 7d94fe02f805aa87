#pragma once
// The operating system's serial device, behind a small interface so that the
// port component runs on a real tty or on a recording fake alike.
#include <cstddef>
#include <string>

// What went wrong, from one errno mapping (ErrorFromErrno).
enum class TSerialError {
    None,
    NotFound,   // no such device
    Permission,   // not allowed to open it
    Busy,   // another program holds it
    Vanished,   // the device went away while open (adapter pulled)
    Unsupported,   // the driver refuses the request or the value
    WouldBlock,   // nothing can be done without waiting
    Other,
};

TSerialError ErrorFromErrno(int err);

// The line configuration, changed field by field and written as a whole.
struct TLineConfig {
    int BitRate = 9600;
    int CharSize = 8;   // 5..8 on Linux
    int Parity = 0;   // 0 none, 1 odd, 2 even
    int StopBits = 0;   // 0 one, 1 one and a half, 2 two
    bool RtsCts = false;   // hardware handshake
    bool XonXoff = false;   // software handshake, both directions
    unsigned char XonChar = 17;
    unsigned char XoffChar = 19;
    int XonLimit = 512;   // kept for the record; Linux has no such setting
    int XoffLimit = 512;
    bool DtrOn = true;   // line states that go with the flow control
    bool RtsOn = true;

    bool operator==(const TLineConfig&) const = default;
    // Values a line can be set to; a device refuses others as unsupported.
    bool Settable() const
    {
        return BitRate > 0 && CharSize >= 5 && CharSize <= 8 && Parity >= 0 && Parity <= 2 && StopBits >= 0 &&
               StopBits <= 2;
    }
};

// Cumulative line event counts (TIOCGICOUNT).
struct TLineCounters {
    int Overrun = 0;
    int Parity = 0;
    int Frame = 0;
    int Break = 0;
};

class TSerialDevice {
public:
    virtual ~TSerialDevice() = default;

    // Opens the device exclusively and saves its configuration; Close puts
    // the saved configuration back.
    virtual TSerialError Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // A descriptor that polls readable when input waits and reports hang-up
    // when the device is gone; -1 when closed.
    virtual int PollHandle() const = 0;

    virtual TSerialError GetConfig(TLineConfig& config) = 0;
    virtual TSerialError SetConfig(const TLineConfig& config) = 0;
    // Driver queue sizes: kept, not settable on Linux.
    virtual TSerialError SetQueueSizes(int input, int output) = 0;

    virtual TSerialError PurgeInput() = 0;
    virtual TSerialError PurgeOutput() = 0;
    virtual TSerialError SetRts(bool on) = 0;
    virtual TSerialError SetDtr(bool on) = 0;
    // Waits until every written byte has left the driver.
    virtual TSerialError Drain() = 0;

    // Non-blocking; the count moved, or -1 with the error in err.
    virtual long Write(const char* data, std::size_t count, TSerialError& err) = 0;
    virtual long Read(char* data, std::size_t count, TSerialError& err) = 0;
    // Bytes waiting in the driver's input queue, or -1 with err.
    virtual long InQueue(TSerialError& err) = 0;
    // Bytes written and not yet sent by the driver, or -1 when it cannot tell.
    virtual long OutQueue(TSerialError& err)
    {
        err = TSerialError::Unsupported;
        return -1;
    }
    // False when the driver keeps no counts (pseudo-terminals, many adapters).
    virtual bool ReadCounters(TLineCounters& counters) = 0;
};
