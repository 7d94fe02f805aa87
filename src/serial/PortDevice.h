#pragma once
// The device the port component opens by name: a network name
// ("tcp://HOST:PORT", "rfc2217://HOST:PORT") goes to the network device,
// anything else to the local tty. The choice is made at every Open, so a
// port name changed in the settings takes the other kind at the next open.
#include "ForwardingDevice.h"
#include "NetTimings.h"

#include <memory>

class TPortDevice final : public TForwardingDevice {
public:
    // Tests may give devices of their own for either kind.
    explicit TPortDevice(std::unique_ptr<TSerialDevice> local = nullptr, std::unique_ptr<TSerialDevice> net = nullptr,
                         const TNetTimings& netTimings = {});
    ~TPortDevice() override;

    TSerialError Open(const std::string& name) override;
    void Close() override;

    // The device the last Open chose (null before the first).
    TSerialDevice* Chosen() const { return m_open; }
    TSerialDevice& Local() { return *m_local; }
    TSerialDevice& Net() { return *m_net; }

private:
    TSerialDevice* Target() const override { return m_open; }

    std::unique_ptr<TSerialDevice> m_local;
    std::unique_ptr<TSerialDevice> m_net;
    TSerialDevice* m_open = nullptr;
};
