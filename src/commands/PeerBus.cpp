/*
 * Carries tagged byte messages between programs over D-Bus, where a bus name built from a class
 * name stands for a window. One side claims that name and receives CopyData calls, the other side
 * sends them, and a third type follows whether the name has an owner. Sender and receiver take
 * name and path from the same helpers, so a change there must reach both programs. An endpoint
 * hears nothing until Open has registered both object and name.
 */
#include "PeerBus.h"

#include "PeerCodec.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <unistd.h>

QString PeerObjectPath() { return QStringLiteral("/rigmo/Window"); }
QString PeerInterface() { return QStringLiteral("rigmo.Window"); }

// An unknown uid is refused whatever number comes with it. SenderAllowed passes 0 when the look-up
// failed, which would otherwise equal the own uid in a program run as root.
bool PeerSenderAllowed(bool uidKnown, unsigned senderUid, unsigned ownUid) { return uidKnown && senderUid == ownUid; }

TPeerEndpoint::TPeerEndpoint(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

// The bus connection can outlive this object, so the name is given back here; peers would
// otherwise still find a window that is gone.
TPeerEndpoint::~TPeerEndpoint() { Close(); }

bool TPeerEndpoint::Open(const QString& className, QString* error)
{
    // Any former name is given up first, so a failed Open leaves the endpoint closed even if it
    // was open before.
    Close();
    if (!m_bus.isConnected()) {
        if (error)
            *error = QStringLiteral("no session bus");
        return false;
    }
    // The object goes before the name: once the name has an owner, a peer may call at once and
    // must find something at the path.
    if (!m_bus.registerObject(PeerObjectPath(), this, QDBusConnection::ExportScriptableSlots)) {
        if (error)
            *error = QStringLiteral("%1 is already served on this connection").arg(PeerObjectPath());
        return false;
    }
    const QString name = PeerBusName(className);
    if (!m_bus.registerService(name)) {
        if (error)
            *error = QStringLiteral("%1 is owned by another program").arg(name);
        // Undone by hand because m_name is still empty and Close would return early. A leftover
        // object would make the next Open fail at registerObject.
        m_bus.unregisterObject(PeerObjectPath());
        return false;
    }
    m_name = name;
    return true;
}

void TPeerEndpoint::Close()
{
    if (m_name.isEmpty())
        return;
    // The reverse of Open: the name goes first, so no peer sees it owned with no object behind it.
    m_bus.unregisterService(m_name);
    m_bus.unregisterObject(PeerObjectPath());
    m_name.clear();
}

bool TPeerEndpoint::SenderAllowed()
{
    // In a received call this is the sender's unique bus name, such as ":1.42". It exists only
    // while a D-Bus call is being handled, hence the calledFromDBus test in CopyData.
    const QString sender = message().service();
    if (const auto it = m_allowed.constFind(sender); it != m_allowed.constEnd())
        return *it;
    // The bus daemon is asked, not the sender, so the uid does not depend on what the message
    // claims.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
    ask << sender;
    const QDBusMessage reply = connection().call(ask, QDBus::Block, kPeerTimeoutMs);
    const bool known = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    const unsigned uid = known ? reply.arguments().constFirst().toUInt() : 0;
    const bool allowed = PeerSenderAllowed(known, uid, unsigned(::getuid()));
    // Only a real answer is kept; senders come and go, so the list starts again now and then.
    if (known) {
        // At 256 entries the whole list goes, and a sender dropped with it costs one more question
        // at its next call.
        if (m_allowed.size() >= 256)
            m_allowed.clear();
        m_allowed.insert(sender, allowed);
    }
    return allowed;
}

void TPeerEndpoint::CopyData(uint tag, const QByteArray& data)
{
    // A direct call from within the program has no D-Bus message to check and goes straight to the
    // handler.
    if (calledFromDBus() && !SenderAllowed()) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("sender runs as another user"));
        return;
    }
    // The reply to the sender follows when this slot returns, so a slow handler uses up the
    // time-out of a waiting SendData.
    if (m_handler)
        m_handler(tag, data);
}

namespace {
QDBusMessage NameHasOwnerCall(const QString& className)
{
    // The daemon answers this itself, so a peer that hangs still counts as present.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << PeerBusName(className);
    return ask;
}
}   // namespace

TPeerPresence::TPeerPresence(const QDBusConnection& bus, const QString& className, QObject* parent) : QObject(parent)
{
    if (!bus.isConnected()) {
        m_known = true;   // no bus, no peer
        return;
    }
    // The watch is set up before the question goes out, so no change can fall
    // between the answer and the first signal.
    auto* watcher =
        new QDBusServiceWatcher(PeerBusName(className), bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { OwnerChanged(newOwner); });
    m_question = new QDBusPendingCallWatcher(bus.asyncCall(NameHasOwnerCall(className), kPeerTimeoutMs), this);
    connect(m_question, &QDBusPendingCallWatcher::finished, this, [this] { TakeAnswer(); });
}

void TPeerPresence::WaitUntilKnown()
{
    if (!m_question)
        return;
    m_question->waitForFinished();
    // The wait may already have delivered the finished signal and run TakeAnswer; this call then
    // finds no question and returns. Otherwise the answer is taken here, so Present is up to date
    // on return.
    TakeAnswer();
}

void TPeerPresence::OwnerChanged(const QString& newOwner)
{
    m_known = true;
    // A handover from one owner to another has a non-empty new owner, so the peer stays present
    // and Set emits nothing.
    Set(!newOwner.isEmpty());
}

void TPeerPresence::TakeAnswer()
{
    if (!m_question || !m_question->isFinished())
        return;
    const QDBusPendingReply<bool> reply = *m_question;
    // Deleted later, not now, because this can run inside the watcher's own finished signal.
    m_question->deleteLater();
    m_question = nullptr;
    // A change reported before the answer is at least as new as the answer.
    if (m_known)
        return;
    // Set before the state, so a slot on Changed already finds Known true.
    m_known = true;
    // No answer in time: as with a lookup that failed, no peer.
    Set(reply.isValid() && reply.value());
}

void TPeerPresence::Set(bool present)
{
    // Only a real change is signalled. As m_present starts false, a first answer of "no owner"
    // emits nothing.
    if (present == m_present)
        return;
    m_present = present;
    emit Changed(present);
}

bool TPeerClient::Exists(const QString& className) const
{
    if (!m_bus.isConnected())
        return false;
    const QDBusMessage reply = m_bus.call(NameHasOwnerCall(className), QDBus::Block, m_timeoutMs);
    // The type is tested first because an error reply can carry its text as an argument, and a
    // non-empty text may convert to true.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

namespace {
QDBusMessage CopyDataCall(const QString& className, unsigned tag, const QByteArray& data)
{
    QDBusMessage call = QDBusMessage::createMethodCall(PeerBusName(className), PeerObjectPath(), PeerInterface(),
                                                       QStringLiteral("CopyData"));
    // The argument types make up the D-Bus signature: uint gives u and QByteArray gives ay, as the
    // CopyData slot takes them.
    call << uint(tag) << data;
    return call;
}
}   // namespace

QDBusPendingCall TPeerClient::SendLater(const QString& className, unsigned tag, const QString& text) const
{
    // Without a bus the caller gets a call that has already failed, so a watcher on it finishes as
    // for any other error.
    if (!m_bus.isConnected())
        return QDBusPendingCall::fromError(
            QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no session bus")));
    return m_bus.asyncCall(CopyDataCall(className, tag, PeerEncodeText(text)), m_timeoutMs);
}

bool TPeerClient::SendData(const QString& className, unsigned tag, const QByteArray& data, QString* error) const
{
    if (!m_bus.isConnected()) {
        if (error)
            *error = QStringLiteral("no session bus");
        return false;
    }
    const QDBusMessage call = CopyDataCall(className, tag, data);
    // Block, not BlockWithGui: no other handler may run while the panel waits.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // A refusal by the peer's endpoint reads "org.freedesktop.DBus.Error.AccessDenied: sender runs
    // as another user".
    if (error)
        *error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    return false;
}

bool TPeerClient::Send(const QString& className, unsigned tag, const QString& text, QString* error) const
{
    return SendData(className, tag, PeerEncodeText(text), error);
}
