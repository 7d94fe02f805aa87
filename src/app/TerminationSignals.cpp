/*
 * Carries signals out of the handler through a pipe that the event loop reads. The constructor
 * makes the pipe and installs the handlers, Watch starts the delivery, and until then Waiting can
 * look for a byte without taking it.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Global because a handler gets no object; -1 means no pipe is open.
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds an unread request; losing this byte is fine.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

}   // namespace

TTerminationSignals::TTerminationSignals(QObject* parent, bool watch) : QObject(parent)
{
    // Non-blocking ends keep the handler from hanging on a full pipe and let ReadPipe's loop stop
    // at an empty one.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("rigmo: cannot watch termination signals");
        return;
    }
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    m_caught = true;
    if (watch)
        Watch();
}

void TTerminationSignals::Watch()
{
    if (!m_caught || m_notifier)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TTerminationSignals::ReadPipe);
}

bool TTerminationSignals::Waiting() const
{
    if (!m_caught)
        return false;
    pollfd fd = {g_pipe[0], POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN);
}

TTerminationSignals::~TTerminationSignals()
{
    if (!m_caught)
        return;
    // The handlers go first: one running after the close would write to a descriptor that is gone
    // or reused.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    // The notifier must go before the descriptor it watches.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TTerminationSignals::ReadPipe()
{
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit Received(bytes[i]);
}
