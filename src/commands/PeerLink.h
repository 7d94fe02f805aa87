#pragma once
// The main window's side of the peer messages: owns rigmo.Window.TRigmoMainForm,
// watches whether the peer program is there, tells it the dial frequency and
// turns its messages into port commands (straight to the port, through the
// rig link).
#include "LinkControl.h"
#include "PeerBus.h"
#include "PeerCodec.h"

#include <QObject>

class TPeerLink : public QObject {
    Q_OBJECT
public:
    // Starts watching the peer's name at once.
    TPeerLink(TLinkControl& link, const QDBusConnection& bus, QObject* parent = nullptr);
    ~TPeerLink() override;

    // Owns the panel's name. False (and no messages come in) without a bus or
    // when another panel owns the name; sending works all the same.
    bool Start();

    // Whether the peer is there, as the bus last reported; never asks the bus.
    bool PeerPresent() const { return m_presence.Present(); }
    // The look-up at start: waits for the bus's first answer if it is still
    // out (at most kPeerTimeoutMs), then as PeerPresent.
    bool LookupPeer();
    void SendToPeer(const QString& text);
    // One incoming message; returns what went to the port.
    QString HandleMessage(unsigned tag, const QByteArray& data);

public Q_SLOTS:
    // The 11-digit frequency text when the peer is there; nothing at or
    // above 60 MHz. Never waits on a look-up.
    void DialFrequencyChanged(long long hz);

Q_SIGNALS:
    void PeerPresenceChanged(bool present);

private:
    TLinkControl& m_link;
    TPeerClient m_client;
    TPeerEndpoint m_endpoint;
    TPeerPresence m_presence;
};
