#include "PeerBus.h"

#include "PeerCodec.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <unistd.h>

QString PeerObjectPath() { return QStringLiteral("/rigmo/Window"); }
QString PeerInterface() { return QStringLiteral("rigmo.Window"); }

bool PeerSenderAllowed(bool uidKnown, unsigned senderUid, unsigned ownUid) { return uidKnown && senderUid == ownUid; }

TPeerEndpoint::TPeerEndpoint(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

TPeerEndpoint::~TPeerEndpoint() { Close(); }

bool TPeerEndpoint::Open(const QString& className, QString* error)
{
    Close();
    if (!m_bus.isConnected()) {
        if (error)
            *error = QStringLiteral("no session bus");
        return false;
    }
    if (!m_bus.registerObject(PeerObjectPath(), this, QDBusConnection::ExportScriptableSlots)) {
        if (error)
            *error = QStringLiteral("%1 is already served on this connection").arg(PeerObjectPath());
        return false;
    }
    const QString name = PeerBusName(className);
    if (!m_bus.registerService(name)) {
        if (error)
            *error = QStringLiteral("%1 is owned by another program").arg(name);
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
    m_bus.unregisterService(m_name);
    m_bus.unregisterObject(PeerObjectPath());
    m_name.clear();
}

void TPeerEndpoint::CopyData(uint tag, const QByteArray& data)
{
    if (calledFromDBus()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
        ask << message().service();
        const QDBusMessage reply = connection().call(ask, QDBus::Block, kPeerTimeoutMs);
        const bool known = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        const unsigned uid = known ? reply.arguments().constFirst().toUInt() : 0;
        if (!PeerSenderAllowed(known, uid, unsigned(::getuid()))) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("sender runs as another user"));
            return;
        }
    }
    if (m_handler)
        m_handler(tag, data);
}

bool TPeerClient::Exists(const QString& className) const
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << PeerBusName(className);
    const QDBusMessage reply = m_bus.call(ask, QDBus::Block, m_timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

bool TPeerClient::SendData(const QString& className, unsigned tag, const QByteArray& data, QString* error) const
{
    if (!m_bus.isConnected()) {
        if (error)
            *error = QStringLiteral("no session bus");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(PeerBusName(className), PeerObjectPath(), PeerInterface(),
                                                       QStringLiteral("CopyData"));
    call << uint(tag) << data;
    // Block, not BlockWithGui: no other handler may run while the panel waits.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (error)
        *error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    return false;
}

bool TPeerClient::Send(const QString& className, unsigned tag, const QString& text, QString* error) const
{
    return SendData(className, tag, PeerEncodeText(text), error);
}
