#pragma once
// The main window's side of the peer messages: owns rigmo.Window.TRigmoMainForm,
// watches whether the peer program is there, tells it the dial frequency and
// turns its messages into port commands (straight to the port, through the
// rig link, on a panel of text commands; through the panel's dial and
// buttons on the others).
//
// Incoming tuning is coalesced: a message is checked and answered at once,
// and only the newest good tuning is sent, at most once per CoalesceMs, so a
// flood of calls neither queues commands nor holds up the panel.
#include "LinkControl.h"
#include "PeerBus.h"
#include "PeerCodec.h"

#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

struct TPeerTimings {
    int CoalesceMs = 100;   // least time between two tuning commands from the peer
};

// The panel a peer's tuning sets, as it is now.
class TPeerDial {
public:
    virtual ~TPeerDial() = default;
    virtual TPeerFrequencyRange FrequencyRange() = 0;
    // A panel speaking text commands takes the peer's tuning as the text
    // command it always was; a CI-V or Hamlib panel cannot, and is tuned
    // through its own dial and mode buttons instead.
    virtual bool TakesPeerText() { return true; }
    // The main dial to hz, and the dial's command sent, as a tuning step does.
    virtual void TuneDial(long long hz) { (void)hz; }
    // Presses the panel's button for a Hamlib mode (its rigctld mode
    // mapping); false when the panel has none.
    virtual bool PressMode(const std::string& token)
    {
        (void)token;
        return false;
    }
};

// A tuning on a panel that does not take the peer's text: periodic sending
// off, the dial tuned, the mode's button pressed, periodic sending on again
// on every path. The filter and the receive-VFO choice have no counterpart
// there and are left out. Returns what was done ("14248500 Hz LSB"; empty
// when nothing was).
QString TunePeerPanel(TLinkControl& link, TPeerDial& panel, const std::optional<TPeerTuning>& tuning);

class TPeerLink : public QObject {
    Q_OBJECT
public:
    // Starts watching the peer's name at once. Without a dial the dial's
    // default limits hold.
    TPeerLink(TLinkControl& link, const QDBusConnection& bus, TPeerDial* dial = nullptr,
              TPeerTimings timings = TPeerTimings{}, QObject* parent = nullptr);
    ~TPeerLink() override;

    // Owns the panel's name. False (and no messages come in) without a bus or
    // when another panel owns the name; sending works all the same.
    bool Start();

    // Whether the peer is there, as the bus last reported; never asks the bus.
    bool PeerPresent() const { return m_presence.Present(); }
    // The look-up at start: waits for the bus's first answer if it is still
    // out (at most kPeerTimeoutMs), then as PeerPresent.
    bool LookupPeer();
    // Start and exit texts: sent at once, waiting for the peer (at most the
    // time-out), so the exit text leaves before the program ends. A dial
    // frequency not sent yet is dropped: it would come after the text.
    void SendToPeer(const QString& text);
    // A frequency sent to the peer has not been answered yet.
    bool FrequencyInFlight() const { return m_frequencyCall != nullptr; }
    // One incoming message: checked now (a bad frequency is logged and
    // ignored), acted on at the next send.
    void HandleMessage(unsigned tag, const QByteArray& data);
    // Sends what came since the last send now: periodic sending off, the
    // newest tuning to the port (or the panel), periodic sending on. Returns
    // what was sent.
    QString SendPending();
    bool Pending() const { return m_calls > 0; }

public Q_SLOTS:
    // The 11-digit frequency text when the peer is there; nothing at or
    // above 60 MHz. Never waits, neither on a look-up nor on the peer: one
    // frequency is on its way at a time, and while it is, only the newest
    // one waits to follow it.
    void DialFrequencyChanged(long long hz);

Q_SIGNALS:
    void PeerPresenceChanged(bool present);
    // A send went out (tests and benchmarks follow the coalescing with it).
    void PendingSent(const QString& sent);

public:
    // The frequencies a peer may tune to now, in Hz: the main dial's limits.
    TPeerFrequencyRange Range();

private:
    void SendNextFrequency();
    void Reject(const TPeerMessage& message, const TPeerFrequencyRange& range);
    void LogRejected();

    TLinkControl& m_link;
    TPeerDial* m_dial;
    TPeerTimings m_timings;
    TPeerClient m_client;
    TPeerEndpoint m_endpoint;
    TPeerPresence m_presence;

    QDBusPendingCallWatcher* m_frequencyCall = nullptr;   // the frequency on its way
    std::optional<QString> m_nextFrequency;   // the newest one waiting for it

    QTimer m_send;
    QElapsedTimer m_sinceSend;
    long long m_calls = 0;   // messages since the last send
    std::optional<TPeerTuning> m_tuning;   // the newest good one since then
    long long m_rejected = 0;   // bad frequencies since the last send
    QString m_rejectedLine;   // the newest of them, for the log
};
