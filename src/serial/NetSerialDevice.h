#pragma once
// A serial port on another machine, served over the network: raw TCP
// ("tcp://HOST:PORT") or telnet with COM-port control ("rfc2217://HOST:PORT",
// ser2net's telnet(rfc2217) accepter). The port component sees a local
// stream socket; a thread of the device's own resolves the name, connects,
// speaks telnet and moves the bytes, so neither Open nor Write ever waits
// for the network. Line settings and the DTR and RTS lines are sent to an
// RFC 2217 server in their place among the data; a raw server only carries
// bytes.
//
// A connection that ends or cannot be made is a device that vanished: the
// local socket hangs up. The next Open after such an end fails at once, as
// an absent device's would, and starts a connection in the background that
// the Open after it takes when the server answered, so a server that stays
// away is reported once and a server that comes back is found again.
#include "ForwardingDevice.h"
#include "NetPortName.h"
#include "NetTimings.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class TNetSerialDevice final : public TForwardingDevice {
public:
    explicit TNetSerialDevice(const TNetTimings& timings = {});
    ~TNetSerialDevice() override;
    TNetSerialDevice(const TNetSerialDevice&) = delete;
    TNetSerialDevice& operator=(const TNetSerialDevice&) = delete;

    TSerialError Open(const std::string& name) override;
    void Close() override;

    // The line settings and the lines' states are kept here, across
    // connections; the bytes go to the live connection.
    TSerialError GetConfig(TLineConfig& config) override;
    TSerialError SetConfig(const TLineConfig& config) override;
    TSerialError SetRts(bool on) override;
    TSerialError SetDtr(bool on) override;

    // Whether the open port's connection stands now (false while it is
    // still being made, and after it ended).
    bool Connected() const;
    // The bit rate an RFC 2217 server last reported for its line, -1 before.
    long ServerBitRate() const;
    // How often the open connection's thread has waited: a thread that
    // spins shows it.
    std::uint64_t ThreadTurns() const;

private:
    class TSession;
    TSerialDevice* Target() const override;
    void StartSpare();
    // Changes the kept configuration and sends the whole of it on the open
    // port's connection.
    template <class Change>
    TSerialError ChangeConfig(Change change);

    TNetTimings m_timings;
    std::string m_nameText;
    TNetPortName m_name;
    // The transmit thread switches RTS for half duplex while the owner's
    // thread may change the rest.
    std::mutex m_configMx;
    TLineConfig m_config;
    std::shared_ptr<TSession> m_live;
    std::shared_ptr<TSession> m_spare;
    bool m_lastFailed = false;
    TSerialError m_lastError = TSerialError::NotFound;
};
