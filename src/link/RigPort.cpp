#include "RigPort.h"

#include "MainState.h"
#include "SerialSettings.h"

#include <algorithm>
#include <vector>

TRigPort::TRigPort(const TMainState& state, TRigPortEvents& events, std::unique_ptr<TSerialDevice> device,
                   const TSerialTimings& timings)
    : m_state(state), m_events(events), m_comm(std::make_unique<TCommX>(std::move(device), &m_bridge, timings))
{
    m_comm->Tag = 1;
    m_comm->SetEvents(this);
}

TRigPort::~TRigPort() { m_comm->SetEvents(nullptr); }

bool TRigPort::OpenDevice()
{
    if (m_comm->IsOpen())
        return true;
    // Half a reply from a line that went away must not be completed by the
    // first bytes of the new one.
    m_framer.Reset();
    m_events.PortOpening();
    try {
        m_comm->Open();
    } catch (const ECommError& e) {
        m_portOpen = false;
        m_events.PortOpenFailed(e.Message() + PortSuffix(*m_comm));
    }
    return m_comm->IsOpen();
}

bool TRigPort::SettlePort()
{
    m_portOpen = m_comm->IsOpen();
    m_sendStalled = false;
    m_droppedSeen = m_comm->WritesDropped();
    return m_portOpen;
}

void TRigPort::ClosePort()
{
    // What waits for this line goes with it, as the port's own queue does.
    m_sendQueue.Clear();
    m_sendStalled = false;
    m_comm->Close();
    if (!m_comm->IsOpen())
        m_portOpen = false;
}

bool TRigPort::Queue(const QString& text, const QString& key)
{
    if (!m_portOpen)
        return false;
    if (text.isEmpty())
        return true;
    // More than the port's whole queue: it could never go out in one piece.
    if (text.size() > static_cast<qsizetype>(std::max(m_comm->BufLenTrans(), 1)) * TCustomCommX::MaxPendingBlocks)
        return false;
    if (m_sendQueue.Push(text, key) == TSendQueue::TPush::Overflowed)
        NoteStall();
    FeedPort();
    return true;
}

void TRigPort::FeedPort()
{
    while (!m_sendQueue.Empty() && m_portOpen && m_comm->PendingBlocks() < BlocksAhead) {
        const QByteArray bytes = m_events.PortOutgoing(m_sendQueue.Front().Text).toLatin1();
        if (!m_comm->HasRoom(static_cast<int>(bytes.size())))
            break;
        m_sendQueue.PopFront();
        m_comm->SendString(bytes);
    }
}

void TRigPort::CommTransmitted(TCustomCommX&)
{
    if (m_comm->WritesDropped() != m_droppedSeen) {
        m_droppedSeen = m_comm->WritesDropped();
        NoteStall();
    } else if (m_sendStalled && m_comm->WritesDone() != m_doneAtStall) {
        m_sendStalled = false;
        m_events.PortResumed();
    }
    FeedPort();
}

void TRigPort::NoteStall()
{
    if (m_sendStalled)
        return;
    m_sendStalled = true;
    m_doneAtStall = m_comm->WritesDone();
    m_events.PortStalled();
}

void TRigPort::CommDeviceLost(TCustomCommX&, TSerialError)
{
    m_portOpen = false;
    m_sendQueue.Clear();
    m_events.PortLost();
}

void TRigPort::CommReceived(TCustomCommX& sender, int receiveSize)
{
    if (receiveSize <= 0)
        return;
    std::vector<char> buffer(static_cast<std::size_t>(receiveSize), 0);
    // Only what was read: bytes that did not come are not NULs of the reply.
    const int got = sender.Read(buffer.data(), receiveSize);
    if (got <= 0)
        return;
    if (m_framer.Binary() != m_state.CivProtocol)
        ProtocolChanged();
    m_framer.Feed(buffer.data(), got, [this](const QString& reply) { m_events.PortReply(reply); });
}

void TRigPort::ProtocolChanged()
{
    m_framer.SetBinary(m_state.CivProtocol);
    m_framer.Reset();
}
