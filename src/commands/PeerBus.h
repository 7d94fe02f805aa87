#pragma once
// Peer messages over the session D-Bus. "A window of class C exists" means
// the bus name rigmo.Window.C has an owner; a message is the method call
// CopyData(u tag, ay data) on /rigmo/Window, interface rigmo.Window, with an
// empty reply. Send waits for that reply, at most kPeerTimeoutMs, so a hung
// peer cannot freeze the caller; SendLater does not wait at all (the tuning
// path uses it). Without a bus there is simply no peer.
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusPendingCallWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

constexpr int kPeerTimeoutMs = 2000;

QString PeerObjectPath();   // "/rigmo/Window"
QString PeerInterface();   // "rigmo.Window"

// Only a caller run by this program's own user is heard: a bus opened to
// others must not let them drive the transceiver.
bool PeerSenderAllowed(bool uidKnown, unsigned senderUid, unsigned ownUid);

// Owns rigmo.Window.<class> and hands each CopyData call to the handler, on
// the thread of this object (the GUI thread for the panel).
class TPeerEndpoint : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "rigmo.Window")
public:
    using THandler = std::function<void(unsigned tag, const QByteArray& data)>;

    explicit TPeerEndpoint(const QDBusConnection& bus, QObject* parent = nullptr);
    ~TPeerEndpoint() override;

    // False with a reason when there is no bus or the name is taken.
    bool Open(const QString& className, QString* error = nullptr);
    void Close();
    bool IsOpen() const { return !m_name.isEmpty(); }
    void SetHandler(THandler handler) { m_handler = std::move(handler); }

public Q_SLOTS:
    Q_SCRIPTABLE void CopyData(uint tag, const QByteArray& data);

private:
    bool SenderAllowed();

    QDBusConnection m_bus;
    QString m_name;
    THandler m_handler;
    // The bus never gives a unique name to a second connection, so what it
    // said of one sender holds for that sender's life; a flood from one
    // caller then costs no question per call.
    QHash<QString, bool> m_allowed;
};

// Whether rigmo.Window.<class> has an owner, followed through the bus's
// name-owner signals after one asynchronous question at creation, so reading
// it never waits on the bus. Absent until the bus has told.
class TPeerPresence : public QObject {
    Q_OBJECT
public:
    TPeerPresence(const QDBusConnection& bus, const QString& className, QObject* parent = nullptr);

    bool Present() const { return m_present; }
    // True once the bus has answered the question or reported a change.
    bool Known() const { return m_known; }
    // Waits for the question's answer when it is still out, at most
    // kPeerTimeoutMs; no other handler runs meanwhile.
    void WaitUntilKnown();

Q_SIGNALS:
    void Changed(bool present);

private:
    void OwnerChanged(const QString& newOwner);
    void TakeAnswer();
    void Set(bool present);

    QDBusPendingCallWatcher* m_question = nullptr;
    bool m_present = false;
    bool m_known = false;
};

class TPeerClient {
public:
    explicit TPeerClient(const QDBusConnection& bus, int timeoutMs = kPeerTimeoutMs)
        : m_bus(bus), m_timeoutMs(timeoutMs)
    {
    }

    bool Exists(const QString& className) const;
    // True once the peer has handled the message. error gets the bus's reason.
    bool Send(const QString& className, unsigned tag, const QString& text, QString* error = nullptr) const;
    bool SendData(const QString& className, unsigned tag, const QByteArray& data, QString* error = nullptr) const;
    // The same message without waiting: the call's answer (or its time-out
    // or error) comes later through the pending call.
    QDBusPendingCall SendLater(const QString& className, unsigned tag, const QString& text) const;

private:
    QDBusConnection m_bus;
    int m_timeoutMs;
};
