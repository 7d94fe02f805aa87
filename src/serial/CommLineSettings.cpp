/*
 * Holds the wanted line settings and carries them to an open device field by field. TakeCurrent
 * should come first, because each step changes one aspect of m_config and sends the whole
 * configuration. An empty result means no failure, a filled one carries message and cause.
 */
#include "CommLineSettings.h"

#include "ResourceStr.h"

#include <algorithm>

std::string TCommLineSettings::DeviceName() const
{
    if (!m_devicePath.empty())
        return m_devicePath;
    // Port numbers count from 1, device names from 0: port 1 is /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(m_portNo - 1);
}

// The floor of 10 keeps the result at 1 or more, so RtsHoldMs never divides by zero.
int TCommLineSettings::CharsPerSecond() const { return std::max(m_bitRate, 10) / 10; }

// The division rounds down, so one is added: 9600 bit/s is 960 characters/s, 1000 / 960 is 1, and
// the hold is 2 ms.
int TCommLineSettings::RtsHoldMs() const { return 1000 / CharsPerSecond() + 1; }

void TCommLineSettings::TakeCurrent(TSerialDevice& device)
{
    TLineConfig current;
    if (device.GetConfig(current) == TSerialError::None)
        m_config = current;
}

template <class Change>
TCommApplied TCommLineSettings::Apply(TSerialDevice& device, Change change, const QString& message)
{
    // The change is made on a copy and kept only once the device accepts it, so a refused value is
    // not sent again with the next field.
    TLineConfig next = m_config;
    change(next);
    const TSerialError err = device.SetConfig(next);
    if (err != TSerialError::None)
        return TCommFailure{message, err};
    m_config = next;
    return std::nullopt;
}

TCommApplied TCommLineSettings::ApplyBitRate(TSerialDevice& device)
{
    if (m_bitRate < 10)
        return TCommFailure{ResourceStr::CommBitRateFailed(), TSerialError::Unsupported};
    return Apply(
        device, [this](TLineConfig& c) { c.BitRate = m_bitRate; }, ResourceStr::CommBitRateFailed());
}

TCommApplied TCommLineSettings::ApplyCharSize(TSerialDevice& device)
{
    return Apply(
        device, [this](TLineConfig& c) { c.CharSize = m_charSize; }, ResourceStr::CommCharSizeFailed());
}

TCommApplied TCommLineSettings::ApplyParity(TSerialDevice& device)
{
    // A value outside the names is skipped and counts as no failure; the device keeps its parity.
    if (m_parity < cpbNone || m_parity > cpbEven)
        return std::nullopt;
    return Apply(
        device, [this](TLineConfig& c) { c.Parity = m_parity; }, ResourceStr::CommParityFailed());
}

TCommApplied TCommLineSettings::ApplyStop(TSerialDevice& device)
{
    if (m_stop < csb1 || m_stop > csb2)
        return std::nullopt;
    return Apply(
        device, [this](TLineConfig& c) { c.StopBits = m_stop; }, ResourceStr::CommStopBitFailed());
}

TCommApplied TCommLineSettings::ApplyFlow(TSerialDevice& device)
{
    // Read once, so the range check and the lambda see the same value even if another thread sets
    // it meanwhile.
    const int flow = m_flow.load();
    if (flow < cfcRtsCts || flow > cfcNone)
        return std::nullopt;
    return Apply(
        device,
        [this, flow](TLineConfig& c) {
            // Linux has no DTR handshake: DTR/DSR keeps DTR on and sets no
            // hardware flow.
            c.RtsCts = flow == cfcRtsCts;
            c.XonXoff = flow == cfcXonXoff;
            c.DtrOn = flow != cfcNone;
            c.RtsOn = flow != cfcHalfHigh;
            // Both limits are a quarter of the receive buffer: 2048 gives 512.
            c.XonLimit = m_bufLenReceive / 4;
            c.XoffLimit = m_bufLenReceive / 4;
        },
        ResourceStr::CommFlowCtrlFailed());
}

TCommApplied TCommLineSettings::ApplyXon(TSerialDevice& device)
{
    return Apply(
        device, [this](TLineConfig& c) { c.XonChar = m_xon; }, ResourceStr::CommXonFailed());
}

TCommApplied TCommLineSettings::ApplyXoff(TSerialDevice& device)
{
    return Apply(
        device, [this](TLineConfig& c) { c.XoffChar = m_xoff; }, ResourceStr::CommXoffFailed());
}

TCommApplied TCommLineSettings::ApplyBufferSizes(TSerialDevice& device)
{
    const TSerialError err = device.SetQueueSizes(m_bufLenReceive, m_bufLenTrans);
    if (err != TSerialError::None)
        return TCommFailure{ResourceStr::CommBufferFailed(), err};
    return std::nullopt;
}
