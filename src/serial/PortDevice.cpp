/*
 * Routes a port to one of two owned devices. Open picks by the form of the name, and Target()
 * hands that pick to the forwarding base. Close leaves m_open in place, so Chosen() still names
 * the last pick afterwards.
 */
#include "PortDevice.h"

#include "NetPortName.h"
#include "NetSerialDevice.h"
#include "PosixSerialDevice.h"

TPortDevice::TPortDevice(std::unique_ptr<TSerialDevice> local, std::unique_ptr<TSerialDevice> net,
                         const TNetTimings& netTimings)
    : m_local(local ? std::move(local) : std::make_unique<TPosixSerialDevice>()),
      m_net(net ? std::move(net) : std::make_unique<TNetSerialDevice>(netTimings))
{
}

TPortDevice::~TPortDevice() { Close(); }

TSerialError TPortDevice::Open(const std::string& name)
{
    if (IsOpen())
        return TSerialError::Busy;
    // The network device keeps what it learnt of its server between opens.
    m_open = IsNetPortName(name) ? m_net.get() : m_local.get();
    return m_open->Open(name);
}

void TPortDevice::Close()
{
    if (m_open)
        m_open->Close();
}
