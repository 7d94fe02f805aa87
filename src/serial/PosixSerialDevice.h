#pragma once
// The serial device on a Linux tty: exclusive open, termios2 with any bit
// rate, and the saved configuration put back on close.
#include "SerialDevice.h"

#include <memory>

class TPosixSerialDevice final : public TSerialDevice {
public:
    TPosixSerialDevice();
    ~TPosixSerialDevice() override;
    TPosixSerialDevice(const TPosixSerialDevice&) = delete;
    TPosixSerialDevice& operator=(const TPosixSerialDevice&) = delete;

    TSerialError Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override { return m_fd >= 0; }
    int PollHandle() const override { return m_fd; }

    TSerialError GetConfig(TLineConfig& config) override;
    TSerialError SetConfig(const TLineConfig& config) override;
    TSerialError SetQueueSizes(int input, int output) override;

    TSerialError PurgeInput() override;
    TSerialError PurgeOutput() override;
    TSerialError SetRts(bool on) override;
    TSerialError SetDtr(bool on) override;
    TSerialError Drain() override;

    long Write(const char* data, std::size_t count, TSerialError& err) override;
    long Read(char* data, std::size_t count, TSerialError& err) override;
    long InQueue(TSerialError& err) override;
    // A pseudo-terminal always says 0.
    long OutQueue(TSerialError& err) override;
    bool ReadCounters(TLineCounters& counters) override;

private:
    struct TSaved;   // the kernel's termios2, which only the .cpp may see
    int m_fd = -1;
    std::unique_ptr<TSaved> m_saved;
};
