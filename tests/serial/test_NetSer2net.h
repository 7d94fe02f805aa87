#pragma once
// ser2net serving a pseudo-terminal on a free loopback port, in the
// foreground, from a configuration file of its own in a folder the caller
// gives: the server of the network device's end-to-end tests and benchmark.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/PollUntil.h"

#include <chrono>

class TSer2net {
public:
    enum class TKind { Raw, Rfc2217 };

    TSer2net(const QString& folder, const QString& device, TKind kind)
        : m_folder(folder), m_device(QFileInfo(device).canonicalFilePath()), m_kind(kind), m_port(FreePort())
    {
    }
    ~TSer2net() { Stop(); }
    TSer2net(const TSer2net&) = delete;
    TSer2net& operator=(const TSer2net&) = delete;

    // ser2net waits about two characters' time after the last byte from the
    // line before it sends them on (chardelay); off shows the path without it.
    void SetCharDelay(bool on) { m_charDelay = on; }

    static QString Program()
    {
        return QStandardPaths::findExecutable(
            QStringLiteral("ser2net"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/bin")});
    }

    QString PortName() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_kind == TKind::Raw ? QStringLiteral("tcp") : QStringLiteral("rfc2217"))
            .arg(m_port);
    }

    // Starts it (again, on the same port after a Stop) and waits until it
    // listens, without connecting to it.
    bool Start(QString* error)
    {
        const QString config = m_folder + QStringLiteral("/ser2net.yaml");
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("cannot write ") + config;
            return false;
        }
        QTextStream(&f) << "%YAML 1.1\n---\n"
                        << "connection: &rig\n"
                        << "  accepter: " << (m_kind == TKind::Raw ? "tcp" : "telnet(rfc2217),tcp") << ",127.0.0.1,"
                        << m_port << "\n"
                        << "  connector: serialdev," << m_device << ",9600n81,local\n"
                        << "  options:\n"
                        << "    kickolduser: true\n"
                        << "    chardelay: " << (m_charDelay ? "true" : "false") << "\n";
        f.close();
        m_process.setProgram(Program());
        m_process.setArguments(
            {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-u"), QStringLiteral("-c"), config});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_folder + QStringLiteral("/ser2net.log"), QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *error = QStringLiteral("ser2net did not start: ") + m_process.errorString();
            return false;
        }
        const bool up = PollUntil([this] { return Listening() || m_process.state() != QProcess::Running; },
                                  std::chrono::seconds(10)) &&
                        Listening();
        if (!up)
            *error =
                QStringLiteral("ser2net does not listen on port %1 (see %2/ser2net.log)").arg(m_port).arg(m_folder);
        return up;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    static int FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

    // A socket in the LISTEN state on the loopback port, from the kernel's table.
    bool Listening() const
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QString local = QStringLiteral("0100007F:%1").arg(m_port, 4, 16, QLatin1Char('0')).toUpper();
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && QString::fromLatin1(fields[1]) == local && fields[3] == "0A")
                return true;
        }
        return false;
    }

    QString m_folder;
    QString m_device;
    TKind m_kind;
    int m_port;
    bool m_charDelay = true;
    QProcess m_process;
};
