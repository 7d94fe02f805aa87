/*
 * Opens both ends of a pseudo-terminal and moves bytes through a non-blocking master, using poll
 * where it has to wait for room or data. Construction either leaves both descriptors open or
 * throws. CloseMaster sets m_master to -1, which the write and read methods check before they
 * touch the descriptor.
 */
#include "PtyPair.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

TPtyPair::TPtyPair()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        throw std::runtime_error("posix_openpt failed");
    char name[128] = {};
    // A constructor that throws never gets to its destructor, so each failure from here on closes
    // the master itself.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || ::ptsname_r(m_master, name, sizeof name) != 0) {
        ::close(m_master);
        throw std::runtime_error("pty setup failed");
    }
    m_slavePath = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slave < 0) {
        ::close(m_master);
        throw std::runtime_error("pty slave open failed");
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

TPtyPair::~TPtyPair()
{
    CloseMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void TPtyPair::WriteMaster(const std::string& bytes)
{
    std::size_t off = 0;
    while (off < bytes.size() && m_master >= 0) {
        const ssize_t n = ::write(m_master, bytes.data() + off, bytes.size() - off);
        if (n > 0) {
            off += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // A full pty or an interrupted call is no failure: wait up to a second for room, then
            // try again.
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 1000);
        } else {
            throw std::runtime_error("pty master write failed");
        }
    }
}

std::string TPtyPair::ReadMaster(std::size_t n, std::chrono::milliseconds bound)
{
    std::string out;
    const auto end = std::chrono::steady_clock::now() + bound;
    char buf[65536];
    while (out.size() < n && m_master >= 0 && std::chrono::steady_clock::now() < end) {
        // Waits in slices of 100 ms so that the bound is checked in between.
        pollfd p{m_master, POLLIN, 0};
        ::poll(&p, 1, 100);
        // Asks only for what is still missing, so bytes beyond n stay for the next read.
        const ssize_t got = ::read(m_master, buf, std::min(sizeof buf, n - out.size()));
        if (got > 0)
            out.append(buf, static_cast<std::size_t>(got));
    }
    return out;
}

std::string TPtyPair::ReadAvailable()
{
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t got = m_master >= 0 ? ::read(m_master, buf, sizeof buf) : -1;
        if (got <= 0)
            return out;
        out.append(buf, static_cast<std::size_t>(got));
    }
}

void TPtyPair::CloseMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}
