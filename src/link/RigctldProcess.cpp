/*
 * Runs rigctld as a child process and keeps it running. Start clears the failure state, picks a
 * port and calls Launch, then polls until something answers there. When the process ends or cannot
 * start, Ended decides how soon m_restart fires, and its timeout calls Launch again. Stop breaks
 * that cycle by halting the timer first and setting m_stopping, which Launch clears. The waits
 * block the calling thread, and process signals can run Ended during them.
 */
#include "RigctldProcess.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
// 127.0.0.1:port; port 0 lets bind choose one.
sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Whether something listens on 127.0.0.1:port.
bool CanConnect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr = LoopbackAddress(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}
}   // namespace

// Binds port 0, reads back the number the system chose and closes the socket. The port is free
// only at that moment, so another program can take it before rigctld does; Ended copes by choosing
// again after a short run. A failed call gives 0, which callers treat as no port.
int TRigctldProcess::FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr = LoopbackAddress(0);
    socklen_t length = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

TRigctldProcess::TRigctldProcess(TRigctldTimings timings, QObject* parent) : QObject(parent), m_timings(timings)
{
    m_restart.setSingleShot(true);
    connect(&m_restart, &QTimer::timeout, this, [this] { Launch(); });
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Nothing reads standard output, so it goes to the null device instead of piling up in
    // QProcess's buffer.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::readyReadStandardError, this, &TRigctldProcess::ReadOutput);
    connect(&m_process, &QProcess::finished, this, &TRigctldProcess::Ended);
    // A program that fails to start emits no finished signal, so this error is what leads to
    // Ended. Other errors are passed over: a crash also emits finished and would be handled twice.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Ended();
    });
}

TRigctldProcess::~TRigctldProcess() { Stop(); }

QString TRigctldProcess::PortName() const
{
    return m_port > 0 ? QStringLiteral("tcp://127.0.0.1:%1").arg(m_port) : QString();
}

QStringList TRigctldProcess::Arguments() const
{
    QStringList args{QStringLiteral("-m"), QString::number(m_launch.Model)};
    if (!m_launch.Device.isEmpty())
        args << QStringLiteral("-r") << m_launch.Device;
    if (m_launch.Rate > 0)
        args << QStringLiteral("-s") << QString::number(m_launch.Rate);
    // Hamlib's dummy radio keys only when told its PTT is the radio's own.
    if (m_launch.Model == 1)
        args << QStringLiteral("-P") << QStringLiteral("RIG");
    // Only this computer reaches it: Rigmo is its one client.
    args << QStringLiteral("-T") << QStringLiteral("127.0.0.1") << QStringLiteral("-t") << QString::number(m_port);
    return args;
}

bool TRigctldProcess::Start(const TRigctldLaunch& launch)
{
    Stop();
    m_launch = launch;
    m_failures = 0;
    m_missingTold = false;
    m_failuresTold = false;
    m_port = FreeLoopbackPort();
    if (!Launch())
        return false;
    WaitListening(m_timings.ReadyWaitMs);
    return true;
}

bool TRigctldProcess::Launch()
{
    m_stopping = false;
    m_lastOutput.clear();
    m_partial.clear();
    if (m_port <= 0)
        m_port = FreeLoopbackPort();
    ++m_starts;
    m_process.start(m_launch.Program, Arguments());
    if (!m_process.waitForStarted(m_timings.StopWaitMs))
        return false;
    m_running.start();
    return true;
}

// Each pass that fails to connect waits up to 20 ms for the process to end, which also paces the
// loop. Start ignores the result, so a rigctld that is not listening yet is left running.
bool TRigctldProcess::WaitListening(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (m_process.state() == QProcess::Running) {
        if (CanConnect(m_port))
            return true;
        // Also the way the process's end is noticed without running events.
        if (deadline.hasExpired() || m_process.waitForFinished(20))
            return false;
    }
    return false;
}

void TRigctldProcess::Stop()
{
    m_restart.stop();
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Must be set before terminate: finished arrives inside waitForFinished, and without the flag
    // Ended would count a failure and arm a restart.
    m_stopping = true;
    m_process.terminate();
    if (!m_process.waitForFinished(m_timings.StopWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(m_timings.StopWaitMs);
    }
}

void TRigctldProcess::ReadOutput()
{
    // Bytes are kept until their newline arrives, so a character split between two reads is
    // decoded whole. After ab, newline, cd it emits ab and keeps cd.
    m_partial += m_process.readAllStandardError();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(m_partial.left(end)).trimmed();
        m_partial.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        m_lastOutput = line;
        emit Output(line);
    }
    // A rigctld that writes without end cannot grow the buffer.
    if (m_partial.size() > 4096)
        m_partial.clear();
}

void TRigctldProcess::Ended()
{
    if (m_stopping || m_restart.isActive())
        return;
    const bool missing = m_process.error() == QProcess::FailedToStart && m_process.state() == QProcess::NotRunning &&
                         !m_running.isValid();
    if (missing) {
        if (!m_missingTold) {
            m_missingTold = true;
            emit Problem(tr("%1 を起動できません。Debian のパッケージ libhamlib-utils を入れてください"
                            "（sudo apt install libhamlib-utils）")
                             .arg(m_launch.Program));
        }
        m_restart.start(m_timings.SlowRestartWaitMs);
        return;
    }
    const bool shortRun = !m_running.isValid() || m_running.elapsed() < m_timings.StableMs;
    m_running.invalidate();
    // With the default timings, runs under 10 s count 1, 2, 3: the first two restart after 1 s,
    // the third emits Problem and waits 10 s. One longer run sets the count to 0, which also lets
    // a later series be told again.
    m_failures = shortRun ? m_failures + 1 : 0;
    if (shortRun) {
        // Most often the port was taken between choosing it and rigctld
        // binding it, or the radio is not there: a new port costs nothing.
        const int port = FreeLoopbackPort();
        if (port > 0 && port != m_port) {
            m_port = port;
            emit PortChanged(PortName());
        }
    }
    const bool repeated = m_failures >= m_timings.FailuresBeforeNotice;
    if (repeated && !m_failuresTold) {
        m_failuresTold = true;
        emit Problem(tr("rigctld が続けて終了しました（%1 回）。無線機の機種、ポートと速度を確かめてください。%2")
                         .arg(m_failures)
                         .arg(m_lastOutput));
    }
    if (!repeated)
        m_failuresTold = false;
    m_restart.start(repeated ? m_timings.SlowRestartWaitMs : m_timings.RestartWaitMs);
}
