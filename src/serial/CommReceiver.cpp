#include "CommReceiver.h"

#include "CommThread.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TCommReceiver::~TCommReceiver()
{
    if (m_thread.joinable()) {
        RequestStop();
        Join();
    }
}

bool TCommReceiver::Start()
{
    m_stop = false;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return false;
    return StartCommThread(m_thread, m_running, [this] { Body(); });
}

void TCommReceiver::RequestStop()
{
    m_notifier.Raise(m_stop);
    if (m_wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
}

void TCommReceiver::Join()
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
}

void TCommReceiver::Body()
{
    const int fd = m_device.PollHandle();
    // Bytes a handler chose not to read: poll() would report them at once
    // again, so until more come the thread only looks every RxRecheckMs.
    long unread = 0;
    bool quiet = false;
    // Bytes came while the last handler ran: look again without waiting.
    bool recheckNow = false;
    while (!m_stop) {
        pollfd p[2] = {{fd, static_cast<short>((unread > 0 || quiet) ? 0 : POLLIN), 0}, {m_wakeFd, POLLIN, 0}};
        int timeout = (unread > 0 || quiet) ? std::max(1, m_timings.RxRecheckMs) : -1;
        if (recheckNow)
            timeout = 0;
        recheckNow = false;
        const int r = ::poll(p, 2, timeout);
        m_wakeups.fetch_add(1);
        if (m_stop)
            break;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            m_host.DeviceVanished(ErrorFromErrno(errno));
            break;
        }
        if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            m_host.DeviceVanished(TSerialError::Vanished);
            break;
        }
        bool brk = false;
        const int bits = m_host.TakeLineErrors(&brk);
        if (bits)
            m_host.ErrorsSeen(bits, m_stop);
        if (brk)
            m_host.BreakSeen(m_stop);
        TSerialError err = TSerialError::None;
        const long n = m_device.InQueue(err);
        if (n < 0) {
            if (err == TSerialError::Vanished) {
                m_host.DeviceVanished(err);
                break;
            }
            quiet = true;
            continue;
        }
        quiet = (p[0].revents & POLLIN) && n == 0;
        if (n > unread) {
            const std::uint64_t readBefore = m_bytesRead.load();
            m_offered = -1;
            m_host.DataWaiting(m_stop);
            if (m_stop)
                break;
            const long left = m_device.InQueue(err);
            const long offered = m_offered.load();
            if (m_bytesRead.load() != readBefore) {
                // A handler that read goes on at once with whatever is left.
                unread = 0;
            } else {
                // One that read nothing saw only what it was offered: bytes
                // that came while it ran are new and are reported at once,
                // the offered ones wait for more.
                unread = offered >= 0 ? offered : std::max(0L, left);
            }
            recheckNow = left > unread;
        } else {
            unread = n;
        }
    }
    m_running = false;
}
