#pragma once
// The main window's side of the peer messages: owns rigmo.Window.TRigmoMainForm,
// turns incoming messages into port commands (through the hooks PortOpen and
// SendString, straight to the port), and supplies the hooks
// LookupPeer (also refreshes PeerPresent, which stands for the peer's window),
// SendToPeer and DialFrequencyChanged (the dial has looked the peer up and
// checked the limit; this sends the 11-digit text).
#include "MainHooks.h"
#include "MainState.h"
#include "PeerBus.h"
#include "PeerCodec.h"

#include <QObject>

class TPeerLink : public QObject {
    Q_OBJECT
public:
    TPeerLink(TMainState& state, TMainHooks& hooks, const QDBusConnection& bus, QObject* parent = nullptr);
    ~TPeerLink() override;

    // Owns the panel's name and fills the hooks. False (and no messages come
    // in) without a bus or when another panel owns the name; the outgoing
    // hooks work all the same.
    bool Start();

    bool LookupPeer();
    void SendToPeer(const QString& text);
    // The 11-digit frequency text; nothing at or above 60 MHz.
    void SendFrequency(long long hz);
    // One incoming message; returns what went to the port.
    QString HandleMessage(unsigned tag, const QByteArray& data);

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
    TPeerClient m_client;
    TPeerEndpoint m_endpoint;
};
