#include "RigctlServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {
QString Peer(const QTcpSocket* s) { return s->peerAddress().toString() + ":" + QString::number(s->peerPort()); }

// One log line per text line, without the final newline.
QString Shown(const std::string& text)
{
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    while (s.endsWith('\n') || s.endsWith('\r'))
        s.chop(1);
    return s.replace('\n', QStringLiteral(" / "));
}
}   // namespace

TRigctlServer::TRigctlServer(TRigctlRig& rig, QObject* parent)
    : QObject(parent), m_rig(rig), m_server(new QTcpServer(this))
{
    m_server->setMaxPendingConnections(MaxClients);
    connect(m_server, &QTcpServer::newConnection, this, &TRigctlServer::Accept);
}

TRigctlServer::~TRigctlServer() { Close(); }

bool TRigctlServer::Listen(const QHostAddress& address, quint16 port) { return m_server->listen(address, port); }

void TRigctlServer::Close()
{
    m_server->close();
    auto clients = std::move(m_clients);
    m_clients.clear();
    for (auto& [socket, session] : clients) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (!clients.empty())
        emit ClientsChanged(0);
}

quint16 TRigctlServer::Port() const { return m_server->serverPort(); }

QString TRigctlServer::ErrorString() const { return m_server->errorString(); }

void TRigctlServer::Log(const QString& text)
{
    if (m_log)
        m_log(QStringLiteral("rigctld: ") + text);
}

void TRigctlServer::Accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (static_cast<int>(m_clients.size()) >= MaxClients) {
            Log(QStringLiteral("%1 turned away (%2 clients)").arg(Peer(socket)).arg(MaxClients));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clients.emplace(socket, std::make_unique<TRigctlSession>(m_rig));
        Log(Peer(socket) + QStringLiteral(" connected"));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Drop(socket); });
        emit ClientsChanged(ClientCount());
        // Bytes may have come with the connection.
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void TRigctlServer::Read(QTcpSocket* socket)
{
    auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    TRigctlSession& session = *it->second;
    const QByteArray data = socket->readAll();
    std::string reply;
    const std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
    if (m_log) {
        // Line by line, so the log shows each request beside its reply.
        std::size_t start = 0;
        while (start < bytes.size() && !session.Closed()) {
            const std::size_t lf = bytes.find('\n', start);
            const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
            const std::string part = bytes.substr(start, end - start);
            std::string out;
            session.Feed(part, out);
            if (lf != std::string::npos)
                Log(QStringLiteral("< ") + Shown(part) +
                    (out.empty() ? QString() : QStringLiteral("  > ") + Shown(out)));
            reply += out;
            start = end;
        }
    } else {
        session.Feed(bytes, reply);
    }
    if (!reply.empty())
        socket->write(reply.data(), static_cast<qint64>(reply.size()));
    if (session.Closed()) {
        Log(Peer(socket) + QStringLiteral(" closed"));
        socket->disconnectFromHost();
    }
}

void TRigctlServer::Drop(QTcpSocket* socket)
{
    if (m_clients.erase(socket) == 0)
        return;
    socket->deleteLater();
    emit ClientsChanged(ClientCount());
}
