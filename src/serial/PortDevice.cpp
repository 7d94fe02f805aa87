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

TSerialError TPortDevice::GetConfig(TLineConfig& config)
{
    return m_open ? m_open->GetConfig(config) : TSerialError::Vanished;
}

TSerialError TPortDevice::SetConfig(const TLineConfig& config)
{
    return m_open ? m_open->SetConfig(config) : TSerialError::Vanished;
}

TSerialError TPortDevice::SetQueueSizes(int input, int output)
{
    return m_open ? m_open->SetQueueSizes(input, output) : TSerialError::Vanished;
}

TSerialError TPortDevice::PurgeInput() { return m_open ? m_open->PurgeInput() : TSerialError::Vanished; }

TSerialError TPortDevice::PurgeOutput() { return m_open ? m_open->PurgeOutput() : TSerialError::Vanished; }

TSerialError TPortDevice::SetRts(bool on) { return m_open ? m_open->SetRts(on) : TSerialError::Vanished; }

TSerialError TPortDevice::SetDtr(bool on) { return m_open ? m_open->SetDtr(on) : TSerialError::Vanished; }

TSerialError TPortDevice::Drain() { return m_open ? m_open->Drain() : TSerialError::Vanished; }

long TPortDevice::Write(const char* data, std::size_t count, TSerialError& err)
{
    if (!m_open) {
        err = TSerialError::Vanished;
        return -1;
    }
    return m_open->Write(data, count, err);
}

long TPortDevice::Read(char* data, std::size_t count, TSerialError& err)
{
    if (!m_open) {
        err = TSerialError::Vanished;
        return -1;
    }
    return m_open->Read(data, count, err);
}

long TPortDevice::InQueue(TSerialError& err)
{
    if (!m_open) {
        err = TSerialError::Vanished;
        return -1;
    }
    return m_open->InQueue(err);
}

bool TPortDevice::ReadCounters(TLineCounters& counters) { return m_open && m_open->ReadCounters(counters); }
