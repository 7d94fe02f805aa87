#include "RigctlServer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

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

// Bytes taken from a socket at a time, so that input after a set that waits
// for the radio stays in the socket.
constexpr qint64 ReadChunk = 1024;
// Verdicts kept for sessions that have not yet started to wait for them.
constexpr std::size_t MaxEarlyVerdicts = 64;
}   // namespace

struct TRigctlServer::TClient {
    explicit TClient(TRigctlRig& rig, QTcpSocket* socket) : Socket(socket), Session(rig) {}
    QPointer<QTcpSocket> Socket;
    TRigctlSession Session;
    QTimer Idle;
    QElapsedTimer Since;   // since the last request
    unsigned long long Activity = 0;   // orders the clients by their last request
    bool Gone = false;   // dropped: nothing more is read or written
    QString Name;
};

TRigctlServer::TRigctlServer(TRigctlRig& rig, QObject* parent, TRigctlTimings timings)
    : QObject(parent), m_rig(rig), m_timings(timings), m_server(new QTcpServer(this))
{
    m_server->setMaxPendingConnections(MaxClients);
    connect(m_server, &QTcpServer::newConnection, this, &TRigctlServer::Accept);
    m_rig.Verdict = [this](long ticket, int code) { Verdict(ticket, code); };
}

TRigctlServer::~TRigctlServer()
{
    m_rig.Verdict = nullptr;
    Close();
}

bool TRigctlServer::Listen(const QHostAddress& address, quint16 port) { return m_server->listen(address, port); }

void TRigctlServer::Close()
{
    m_server->close();
    auto clients = std::move(m_clients);
    m_clients.clear();
    for (auto& [socket, client] : clients) {
        client->Gone = true;
        client->Session.Close();
        client->Idle.stop();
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
            // The client silent longest gives its place up, if it has been silent long enough.
            std::shared_ptr<TClient> oldest;
            for (const auto& [s, c] : m_clients)
                if (!oldest || c->Activity < oldest->Activity)
                    oldest = c;
            if (oldest && oldest->Socket && !oldest->Session.Waiting() &&
                oldest->Since.elapsed() >= m_timings.ReplaceIdleMs) {
                CloseClient(oldest->Socket, QStringLiteral("silent, makes room for a new client"));
            }
            if (static_cast<int>(m_clients.size()) >= MaxClients) {
                Log(QStringLiteral("%1 turned away (%2 clients)").arg(Peer(socket)).arg(MaxClients));
                socket->abort();
                socket->deleteLater();
                continue;
            }
        }
        auto client = std::make_shared<TClient>(m_rig, socket);
        client->Name = Peer(socket);
        client->Activity = ++m_activity;
        client->Since.start();
        // Input waiting behind a set stays in the kernel, not here.
        socket->setReadBufferSize(static_cast<qint64>(TRigctlSession::MaxHeld));
        client->Idle.setSingleShot(true);
        if (m_timings.IdleMs > 0) {
            client->Idle.setInterval(m_timings.IdleMs);
            connect(&client->Idle, &QTimer::timeout, this, [this, socket] {
                const auto it = m_clients.find(socket);
                if (it != m_clients.end() && !it->second->Session.Waiting())
                    CloseClient(socket, QStringLiteral("silent for %1 s").arg(m_timings.IdleMs / 1000.0));
            });
            client->Idle.start();
        }
        m_clients.emplace(socket, client);
        Log(client->Name + QStringLiteral(" connected"));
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
    const auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    // Held here, the client outlives a drop that happens while the rig works.
    const std::shared_ptr<TClient> client = it->second;
    TRigctlSession& session = client->Session;
    client->Activity = ++m_activity;
    client->Since.restart();
    if (client->Idle.interval() > 0)
        client->Idle.start();
    std::string reply;
    while (!client->Gone && client->Socket && !session.Waiting() && !session.Closed() &&
           client->Socket->bytesAvailable() > 0) {
        const QByteArray data = client->Socket->read(ReadChunk);
        const std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
        if (!m_log) {
            session.Feed(bytes, reply);
            continue;
        }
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
    }
    if (client->Gone || !client->Socket)
        return;
    Send(*client, reply);
    if (!client->Gone && session.Waiting()) {
        // A verdict that came before the session began to wait.
        const auto early = m_early.find(session.WaitingTicket());
        if (early != m_early.end()) {
            const int code = early->second;
            m_early.erase(early);
            Verdict(session.WaitingTicket(), code);
        }
    }
}

void TRigctlServer::Send(TClient& client, const std::string& reply)
{
    QTcpSocket* socket = client.Socket;
    if (client.Gone || !socket)
        return;
    if (!reply.empty())
        socket->write(reply.data(), static_cast<qint64>(reply.size()));
    if (static_cast<std::size_t>(socket->bytesToWrite()) > m_timings.MaxUnreadBytes) {
        CloseClient(socket, QStringLiteral("does not read its replies"));
        return;
    }
    if (client.Session.Closed()) {
        Log(client.Name + QStringLiteral(" closed"));
        socket->disconnectFromHost();
    }
}

void TRigctlServer::Verdict(long ticket, int code)
{
    std::shared_ptr<TClient> client;
    for (const auto& [s, c] : m_clients)
        if (c->Session.Waiting() && c->Session.WaitingTicket() == ticket)
            client = c;
    if (!client) {
        if (m_early.size() >= MaxEarlyVerdicts)
            m_early.erase(m_early.begin());
        m_early[ticket] = code;
        return;
    }
    std::string reply;
    client->Session.Resume(code, reply);
    if (m_log && !reply.empty())
        Log(QStringLiteral("> ") + Shown(reply));
    Send(*client, reply);
    if (client->Gone || !client->Socket || client->Session.Waiting())
        return;
    // What the client sent meanwhile, from the event loop rather than from
    // inside the rig's call.
    QTimer::singleShot(0, this, [this, socket = client->Socket] {
        if (socket && socket->bytesAvailable() > 0)
            Read(socket);
    });
}

void TRigctlServer::CloseClient(QTcpSocket* socket, const QString& why)
{
    const auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    Log(it->second->Name + QStringLiteral(" closed: ") + why);
    socket->disconnect(this);
    socket->abort();
    Drop(socket);
}

void TRigctlServer::Drop(QTcpSocket* socket)
{
    const auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    it->second->Gone = true;
    it->second->Session.Close();
    it->second->Idle.stop();
    m_clients.erase(it);
    socket->disconnect(this);
    // Never at once: a handler up the stack may still hold the socket.
    socket->deleteLater();
    emit ClientsChanged(ClientCount());
}
