#pragma once
// The port as the engine and the link use it: the port component with its
// event bridge, the framing of what it reads, the send queue in front of it
// and the watch for a rig that takes no commands. What it has to tell goes to
// its owner through TRigPortEvents; it decides nothing about replies.
#include "CommQtBridge.h"
#include "CommX.h"
#include "CommandEngine.h"
#include "Link.h"
#include "ReplyFraming.h"
#include "SendQueue.h"
#include "SerialTimings.h"

#include <QString>

#include <cstdint>
#include <memory>

struct TMainState;

class TRigPortEvents {
public:
    virtual ~TRigPortEvents() = default;
    // What goes on the wire for a queued text.
    virtual QString PortOutgoing(const QString& text) = 0;
    // A new line is about to open: what was half said on the old one is forgotten.
    virtual void PortOpening() = 0;
    // The device could not be opened; text names the port.
    virtual void PortOpenFailed(const QString& text) = 0;
    // One reply, terminator removed (under CI-V a whole frame).
    virtual void PortReply(const QString& reply) = 0;
    // The rig stopped taking commands, and took one whole again.
    virtual void PortStalled() = 0;
    virtual void PortResumed() = 0;
    // The device went away; the port is closed and its queue empty.
    virtual void PortLost() = 0;
};

class TRigPort final : public TCommandPort, public TLinkPort, private TCommEvents {
public:
    // Writes the port component may hold at once: the rest wait in the send
    // queue, where a newer command can still replace a stale one.
    static constexpr int BlocksAhead = 2;

    TRigPort(const TMainState& state, TRigPortEvents& events, std::unique_ptr<TSerialDevice> device,
             const TSerialTimings& timings);
    ~TRigPort() override;
    TRigPort(const TRigPort&) = delete;
    TRigPort& operator=(const TRigPort&) = delete;

    TCommX& Comm() { return *m_comm; }
    TReplyFramer& Framer() { return m_framer; }
    const TReplyFramer& Framer() const { return m_framer; }
    const TSendQueue& SendQueue() const { return m_sendQueue; }
    bool SendStalled() const { return m_sendStalled; }
    // Replies are cut as CI-V frames (the state's protocol when last read).
    bool Binary() const { return m_framer.Binary(); }
    // The state's protocol holds from the next byte; a reply half received
    // under the other one is dropped.
    void ProtocolChanged();

    bool OpenPort() override { return OpenDevice() && SettlePort(); }
    bool OpenDevice() override;
    bool SettlePort() override;
    void ClosePort() override;
    bool PortOpen() override { return m_portOpen; }
    // Queues the text for the port; false when the port is not open.
    bool SendString(const QString& text) override { return Queue(text, {}); }
    bool SendCommand(const QString& text, const QString& key) override { return Queue(text, key); }

private:
    void CommReceived(TCustomCommX& sender, int receiveSize) override;
    void CommTransmitted(TCustomCommX& sender) override;
    void CommDeviceLost(TCustomCommX& sender, TSerialError cause) override;
    bool Queue(const QString& text, const QString& key);
    // Hands waiting commands to the port component while it has room.
    void FeedPort();
    void NoteStall();

    const TMainState& m_state;
    TRigPortEvents& m_events;
    TCommQtBridge m_bridge;
    std::unique_ptr<TCommX> m_comm;
    bool m_portOpen = false;
    TSendQueue m_sendQueue;
    bool m_sendStalled = false;
    std::uint64_t m_droppedSeen = 0;
    std::uint64_t m_doneAtStall = 0;
    TReplyFramer m_framer;
};
