#pragma once
// The device the port component opens by name: a network name
// ("tcp://HOST:PORT", "rfc2217://HOST:PORT") goes to the network device,
// anything else to the local tty. The choice is made at every Open, so a
// port name changed in the settings takes the other kind at the next open.
#include "NetTimings.h"
#include "SerialDevice.h"

#include <memory>

class TPortDevice final : public TSerialDevice {
public:
    // Tests may give devices of their own for either kind.
    explicit TPortDevice(std::unique_ptr<TSerialDevice> local = nullptr, std::unique_ptr<TSerialDevice> net = nullptr,
                         const TNetTimings& netTimings = {});
    ~TPortDevice() override;

    TSerialError Open(const std::string& name) override;
    void Close() override;
    bool IsOpen() const override { return m_open && m_open->IsOpen(); }
    int PollHandle() const override { return m_open ? m_open->PollHandle() : -1; }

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
    bool ReadCounters(TLineCounters& counters) override;

    // The device the last Open chose (null before the first).
    TSerialDevice* Chosen() const { return m_open; }
    TSerialDevice& Local() { return *m_local; }
    TSerialDevice& Net() { return *m_net; }

private:
    std::unique_ptr<TSerialDevice> m_local;
    std::unique_ptr<TSerialDevice> m_net;
    TSerialDevice* m_open = nullptr;
};
