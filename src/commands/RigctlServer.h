#pragma once
// The rigctld protocol on TCP, on the GUI thread: each client gets its own
// session over the same rig, so the answers always come from the panel.
#include "RigctlProtocol.h"
#include "RigctlTimings.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

class TRigctlServer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxClients = 16;

    TRigctlServer(TRigctlRig& rig, QObject* parent = nullptr, TRigctlTimings timings = {});
    ~TRigctlServer() override;

    // Port 0 picks a free one; Port() tells which.
    bool Listen(const QHostAddress& address, quint16 port);
    void Close();
    quint16 Port() const;
    QString ErrorString() const;
    int ClientCount() const { return static_cast<int>(m_clients.size()); }
    // Each request and reply, and each client that comes, goes or is turned away.
    void SetLog(std::function<void(const QString&)> log) { m_log = std::move(log); }

signals:
    void ClientsChanged(int count);

private:
    struct TClient;

    void Accept();
    void Read(QTcpSocket* socket);
    void Send(TClient& client, const std::string& reply);
    void Drop(QTcpSocket* socket);
    void CloseClient(QTcpSocket* socket, const QString& why);
    void Verdict(long ticket, int code);
    void Log(const QString& text);

    TRigctlRig& m_rig;
    TRigctlTimings m_timings;
    QTcpServer* m_server;
    // Shared so that a handler keeps its client alive while it runs, whatever
    // a nested event drops meanwhile.
    std::map<QTcpSocket*, std::shared_ptr<TClient>> m_clients;
    std::map<long, int> m_early;   // verdicts by ticket, no session waiting yet
    unsigned long long m_activity = 0;
    std::function<void(const QString&)> m_log;
};
