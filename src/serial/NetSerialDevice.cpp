/*
 * Serves a TCP connection as a serial device. A session's thread looks up the host, connects and
 * then moves bytes between the TCP socket and a local socket pair, whose other end the port
 * component polls, reads and writes. Settings and purges become controls queued at a position in
 * the outgoing data, so they keep their place in it; m_mx guards what both sides share, and an
 * eventfd wakes the thread. The device keeps the line configuration, the live session and, after a
 * failed connection, a spare one that connects in the background until a later Open takes it.
 */
#include "NetSerialDevice.h"

#include "TelnetCodec.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Small buffers on the way out, so that a server that stops taking bytes
// stops the port component's writes soon, as a full tty would.
constexpr int kLocalSendBuffer = 4096;
constexpr int kTcpSendBuffer = 8192;
// The most that one turn of the thread reads from either socket; Forward's buffer has this size,
// and its limit must not exceed it.
constexpr std::size_t kChunk = 4096;
// Received data the port component has not read yet; beyond it the server's
// socket is left to fill up.
constexpr std::size_t kMaxInPending = 64 * 1024;

// The steady clock keeps deadlines right when the system time is changed.
std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Setting fd to -1 makes a second call do nothing, which the session relies on: both Finish and
// the destructor close m_tcp and m_inner.
void CloseFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void SetInt(int fd, int level, int name, int value) { ::setsockopt(fd, level, name, &value, sizeof value); }

// A name look-up on a thread of its own: getaddrinfo cannot be interrupted,
// and a Close must never wait for a slow name server.
struct TLookup {
    std::mutex mx;
    bool done = false;
    int error = 0;
    addrinfo* result = nullptr;
    int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    // Runs when the last of the session's thread and the look-up thread lets go, so an answer that
    // comes after the wait was given up is still freed. Resolve sets result to null when it takes
    // the list over, which keeps it from being freed twice.
    ~TLookup()
    {
        if (result)
            ::freeaddrinfo(result);
        CloseFd(fd);
    }
};

}   // namespace

// The live connection as a device: the bytes go through its local socket,
// line settings as RFC 2217 commands among them; the settings themselves
// and the lines' states are kept by TNetSerialDevice, which outlives it.
class TNetSerialDevice::TSession final : public TSerialDevice {
public:
    enum class TPhase { Connecting, Connected, Ended };

    TSession(const TNetPortName& name, const TNetTimings& timings) : m_name(name), m_timings(timings) {}
    ~TSession() override
    {
        // The thread must be joined before the descriptors it polls are closed. m_local is closed
        // only here, so the handle given out by PollHandle stays valid after the connection has
        // ended, and reading it shows the hang-up.
        Stop();
        CloseFd(m_local);
        CloseFd(m_inner);
        CloseFd(m_tcp);
        CloseFd(m_wake);
    }
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // With attach the pair exists before the thread starts, so the port component can write while
    // the connection is still being made; the bytes wait in the pair. Without it the session is a
    // spare and has no local socket until Attach.
    bool Start(bool attach)
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wake < 0 || (attach && !MakePair()))
            return false;
        try {
            m_thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // A spare connection becomes the open port's; false when it has ended.
    bool Attach()
    {
        {
            std::lock_guard lk(m_mx);
            if (m_phase != TPhase::Connected)
                return false;
        }
        if (!MakePair())
            return false;
        // Brings WaitToBeTaken back from its poll, where it finds m_attached set and goes on to
        // forward.
        Wake();
        return true;
    }

    void Stop()
    {
        // The flag goes up before the wake, so that a thread coming back from poll finds it set.
        // After the join the thread is no longer joinable, and a repeated Stop returns at once.
        m_stop = true;
        Wake();
        if (m_thread.joinable())
            m_thread.join();
    }

    TPhase Phase() const
    {
        std::lock_guard lk(m_mx);
        return m_phase;
    }
    bool Failed() const
    {
        std::lock_guard lk(m_mx);
        return m_failed;
    }
    TSerialError Error() const
    {
        std::lock_guard lk(m_mx);
        return m_error;
    }
    // Sessions are started, not opened by name.
    TSerialError Open(const std::string&) override { return TSerialError::Busy; }
    void Close() override { Stop(); }
    bool IsOpen() const override { return true; }
    int PollHandle() const override { return m_local; }
    // The device keeps the configuration and hands it over whole, the lines'
    // states with it; it never asks a session for it, nor sets a line alone.
    TSerialError GetConfig(TLineConfig&) override { return TSerialError::Unsupported; }
    // None means queued, not accepted by the server; for a raw connection nothing is queued and
    // the answer is the same.
    TSerialError SetConfig(const TLineConfig& config) override
    {
        QueueConfig(config);
        return TSerialError::None;
    }
    TSerialError SetRts(bool) override { return TSerialError::Unsupported; }
    TSerialError SetDtr(bool) override { return TSerialError::Unsupported; }
    TSerialError SetQueueSizes(int input, int output) override
    {
        // The sizes are only checked to be positive; no buffer is resized.
        return (input > 0 && output > 0) ? TSerialError::None : TSerialError::Unsupported;
    }
    // The server reports no line errors the port component could count.
    bool ReadCounters(TLineCounters&) override { return false; }

    long ServerBitRate() const { return m_serverRate.load(); }
    std::uint64_t Turns() const { return m_turns.load(); }

    long Write(const char* data, std::size_t count, TSerialError& err) override
    {
        err = TSerialError::None;
        ssize_t n;
        {
            // The send and the count change under one lock: a control queued by another thread
            // gets a position that matches the bytes really in the pair, and m_forwarded cannot
            // run ahead of m_written.
            std::lock_guard lk(m_mx);
            do
                n = ::send(m_local, data, count, MSG_NOSIGNAL | MSG_DONTWAIT);
            while (n < 0 && errno == EINTR);
            if (n > 0)
                m_written += static_cast<std::uint64_t>(n);
        }
        if (n < 0) {
            // WouldBlock means the pair is full, which is how a server that takes no more bytes is
            // felt here.
            err = (errno == EAGAIN || errno == EWOULDBLOCK) ? TSerialError::WouldBlock : TSerialError::Vanished;
            return -1;
        }
        return static_cast<long>(n);
    }

    long Read(char* data, std::size_t count, TSerialError& err) override
    {
        err = TSerialError::None;
        // Must come first: further down a recv of 0 bytes is taken for the hang-up, and an empty
        // request would look like one.
        if (count == 0)
            return 0;
        ssize_t n;
        do
            n = ::recv(m_local, data, count, MSG_DONTWAIT);
        while (n < 0 && errno == EINTR);
        // Nothing waiting is a result of 0 without an error.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        if (n <= 0) {
            err = TSerialError::Vanished;
            return -1;
        }
        return static_cast<long>(n);
    }

    // Counts what is in the local socket; bytes still held in m_inPending are not included.
    long InQueue(TSerialError& err) override
    {
        err = TSerialError::None;
        int n = 0;
        if (::ioctl(m_local, FIONREAD, &n) < 0) {
            err = TSerialError::Vanished;
            return -1;
        }
        return n;
    }

    void QueueConfig(const TLineConfig& config)
    {
        if (m_name.Kind != TNetPortName::TKind::Rfc2217)
            return;
        {
            std::lock_guard lk(m_mx);
            // The configuration queued last goes along, or null the first time. When no commands
            // result, the new one is still remembered but no control is queued.
            std::string bytes = TTelnetCodec::LineCommands(m_haveQueued ? &m_queued : nullptr, config);
            m_queued = config;
            m_haveQueued = true;
            if (bytes.empty())
                return;
            // Tied to the bytes written so far, so data written before the change goes out ahead
            // of it and later data behind it.
            m_controls.push_back({m_written, std::move(bytes)});
        }
        Wake();
    }

    // Received bytes wait in two places, the local socket and m_inPending, so both are emptied
    // before the purge command is queued.
    TSerialError PurgeInput() override
    {
        char sink[512];
        while (::recv(m_local, sink, sizeof sink, MSG_DONTWAIT) > 0) {}
        {
            std::lock_guard lk(m_mx);
            m_inPending.clear();
            QueuePurgeLocked(Telnet::PurgeFromLine);
        }
        Wake();
        return TSerialError::None;
    }

    // What the port component wrote and the thread has not taken yet; bytes
    // already handed to the server's socket are gone, as those in a UART are.
    TSerialError PurgeOutput() override
    {
        {
            std::lock_guard lk(m_mx);
            // Discarded bytes count as forwarded. Otherwise m_forwarded could not catch up with
            // m_written, a control queued behind them would not come due and Drain would run into
            // its time-out. With 100 written and 40 forwarded, discarding 60 brings both to 100.
            if (m_inner >= 0) {
                char sink[512];
                ssize_t n;
                while ((n = ::recv(m_inner, sink, sizeof sink, MSG_DONTWAIT)) > 0)
                    m_forwarded += static_cast<std::uint64_t>(n);
            }
            QueuePurgeLocked(Telnet::PurgeToLine);
        }
        Wake();
        return TSerialError::None;
    }

    // Waits until the data and controls have been handed to the TCP socket, not until the server
    // has them. None is returned at the time-out and after the connection ended as well.
    TSerialError Drain() override
    {
        std::unique_lock lk(m_mx);
        m_cv.wait_for(lk, std::chrono::milliseconds(m_timings.DrainTimeoutMs), [this] {
            return m_phase == TPhase::Ended ||
                   (m_written == m_forwarded && m_outPending == 0 && m_controls.empty() && m_attached);
        });
        return TSerialError::None;
    }

private:
    struct TControl {
        std::uint64_t Pos;   // sent after this many bytes of data
        std::string Bytes;
    };

    // Shares its name with the qualifier in Telnet::PurgeToLine. C++ ignores functions when it
    // looks up a name before ::, so both can be used inside this class.
    bool Telnet() const { return m_name.Kind == TNetPortName::TKind::Rfc2217; }

    // Data bytes that may go before the next control; 0 when it is due (a
    // purge may have moved the data past it meanwhile). Under m_mx.
    std::uint64_t DataBeforeNextControl() const
    {
        // With a control at 10 and 4 bytes forwarded, 6 more may go. If a purge has moved
        // m_forwarded to 15, the unsigned difference would wrap, hence the test.
        const std::uint64_t pos = m_controls.front().Pos;
        return pos > m_forwarded ? pos - m_forwarded : 0;
    }

    // The caller holds m_mx. Once PurgeOutput has emptied the pair the two counts are equal and
    // the command is due at once; after PurgeInput it waits behind data already written.
    void QueuePurgeLocked(unsigned char which)
    {
        if (Telnet())
            m_controls.push_back({m_written, TTelnetCodec::ComPortCommand(Telnet::CpPurgeData,
                                                                          std::string(1, static_cast<char>(which)))});
    }

    bool MakePair()
    {
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sv) < 0)
            return false;
        SetInt(sv[0], SOL_SOCKET, SO_SNDBUF, kLocalSendBuffer);
        // Both ends and m_attached are set under one lock, because the thread takes m_attached as
        // the sign that m_inner can be used. Earlier ends are not closed here, so a session may
        // make only one pair.
        std::lock_guard lk(m_mx);
        m_local = sv[0];
        m_inner = sv[1];
        m_attached = true;
        return true;
    }

    // An eventfd adds its writes up, so several wakes may reach the thread as one; it has to look
    // at all shared state after each.
    void Wake()
    {
        if (m_wake >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] ssize_t n = ::write(m_wake, &one, sizeof one);
        }
    }

    // One read sets the counter back to zero however many wakes it holds. Left unread, it would
    // make every later poll return at once.
    void TakeWake()
    {
        std::uint64_t v;
        [[maybe_unused]] ssize_t n = ::read(m_wake, &v, sizeof v);
    }

    // 1 when fd is ready, 0 at the deadline, -1 when told to stop; with
    // onWake also 2 when woken (a spare being taken).
    int WaitFor(int fd, short events, std::int64_t deadline, bool onWake = false)
    {
        for (;;) {
            if (m_stop)
                return -1;
            const std::int64_t left = deadline - NowMs();
            if (left <= 0)
                return 0;
            pollfd p[2] = {{m_wake, POLLIN, 0}, {fd, events, 0}};
            const int r = ::poll(p, 2, static_cast<int>(std::min<std::int64_t>(left, 1000)));
            // A poll that fails for another reason than a signal is treated like the deadline.
            if (r < 0 && errno != EINTR)
                return 0;
            if (p[0].revents)
                TakeWake();
            // Looked at again after the poll, so that a stop wins over a ready fd.
            if (m_stop)
                return -1;
            if (p[1].revents)
                return 1;
            // Without onWake a wake is used up and the wait goes on for the time left. Nothing is
            // lost by that: controls queued meanwhile stay in m_controls, which Forward looks at
            // before its first poll.
            if (onWake && p[0].revents)
                return 2;
        }
    }

    bool Resolve(addrinfo*& result, TSerialError& err, std::int64_t deadline)
    {
        const std::string port = std::to_string(m_name.Port);
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        // A numeric address needs no name server, so it is converted right here; a host that is a
        // name fails this call and goes to the look-up thread.
        hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
        if (::getaddrinfo(m_name.Host.c_str(), port.c_str(), &hints, &result) == 0)
            return true;
        result = nullptr;
        auto lookup = std::make_shared<TLookup>();
        if (lookup->fd < 0) {
            err = TSerialError::Other;
            return false;
        }
        try {
            // The detached thread may outlive the session, so it holds copies of host and port and
            // a share of the TLookup, and touches nothing of the session.
            std::thread([lookup, host = m_name.Host, port] {
                addrinfo h{};
                h.ai_socktype = SOCK_STREAM;
                h.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
                addrinfo* found = nullptr;
                const int e = ::getaddrinfo(host.c_str(), port.c_str(), &h, &found);
                {
                    std::lock_guard lk(lookup->mx);
                    lookup->error = e;
                    lookup->result = e == 0 ? found : nullptr;
                    lookup->done = true;
                }
                // Written after a failed look-up too, so the session learns of the failure without
                // waiting for its deadline.
                const std::uint64_t one = 1;
                [[maybe_unused]] ssize_t n = ::write(lookup->fd, &one, sizeof one);
            }).detach();
        } catch (const std::system_error&) {
            err = TSerialError::Other;
            return false;
        }
        if (WaitFor(lookup->fd, POLLIN, deadline) <= 0) {
            err = TSerialError::Other;
            return false;
        }
        std::lock_guard lk(lookup->mx);
        if (!lookup->done || lookup->error != 0 || !lookup->result) {
            err = TSerialError::NotFound;
            return false;
        }
        // The list now belongs to the caller; Connect frees it.
        result = lookup->result;
        lookup->result = nullptr;
        return true;
    }

    bool Connect(TSerialError& err)
    {
        // One deadline covers the look-up and all addresses, so an address that does not answer
        // uses up the time of those after it.
        const std::int64_t deadline = NowMs() + m_timings.ConnectTimeoutMs;
        addrinfo* addresses = nullptr;
        if (!Resolve(addresses, err, deadline))
            return false;
        // The answer when each address fails outright, for example by refusing; running out of
        // time turns it into Other.
        err = TSerialError::NotFound;
        for (addrinfo* a = addresses; a && !m_stop; a = a->ai_next) {
            int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                continue;
            int r = ::connect(fd, a->ai_addr, a->ai_addrlen);
            if (r < 0 && errno == EINPROGRESS) {
                const int w = WaitFor(fd, POLLOUT, deadline);
                int soError = 0;
                socklen_t len = sizeof soError;
                // A socket becomes writable when the connection failed as well; SO_ERROR tells the
                // two apart.
                if (w == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0)
                    r = 0;
                else if (w == 0)
                    err = TSerialError::Other;
            }
            if (r == 0) {
                m_tcp = fd;
                break;
            }
            ::close(fd);
        }
        ::freeaddrinfo(addresses);
        if (m_tcp < 0)
            return false;
        // Small writes go out without being held back to be joined. The keep-alive options let a
        // silent, dead connection be noticed, and TCP_USER_TIMEOUT limits how long sent data may
        // stay unacknowledged.
        SetInt(m_tcp, IPPROTO_TCP, TCP_NODELAY, 1);
        SetInt(m_tcp, SOL_SOCKET, SO_SNDBUF, kTcpSendBuffer);
        SetInt(m_tcp, SOL_SOCKET, SO_KEEPALIVE, 1);
        SetInt(m_tcp, IPPROTO_TCP, TCP_KEEPIDLE, m_timings.KeepIdleS);
        SetInt(m_tcp, IPPROTO_TCP, TCP_KEEPINTVL, m_timings.KeepIntervalS);
        SetInt(m_tcp, IPPROTO_TCP, TCP_KEEPCNT, m_timings.KeepCount);
        SetInt(m_tcp, IPPROTO_TCP, TCP_USER_TIMEOUT, m_timings.UserTimeoutMs);
        return true;
    }

    // failed tells an end that came by itself from a requested one; Close reads it to choose how
    // the next Open goes. What was already pushed into the pair can still be read before the
    // hang-up shows.
    void Finish(bool failed, TSerialError err)
    {
        {
            // PurgeOutput reads m_inner under the same lock, so it finds the descriptor either
            // still open or already -1.
            std::lock_guard lk(m_mx);
            m_phase = TPhase::Ended;
            m_failed = failed;
            m_error = err;
            // The port component's side hangs up: the device vanished.
            if (m_inner >= 0) {
                ::shutdown(m_inner, SHUT_RDWR);
                CloseFd(m_inner);
            }
        }
        m_cv.notify_all();
        if (m_tcp >= 0) {
            ::shutdown(m_tcp, SHUT_RDWR);
            CloseFd(m_tcp);
        }
    }

    // The thread's whole life: connect, wait to be taken, forward. Each way out passes through
    // Finish once.
    void Run()
    {
        TSerialError err = TSerialError::None;
        if (!Connect(err)) {
            // A stop during the connecting is no failure, so the next Open connects afresh instead
            // of reporting an error.
            Finish(!m_stop, m_stop ? TSerialError::None : err);
            return;
        }
        {
            std::lock_guard lk(m_mx);
            m_phase = TPhase::Connected;
        }
        m_cv.notify_all();
        if (!WaitToBeTaken())
            return;
        Forward();
    }

    // A spare connection waits for the next Open, watching for its end.
    bool WaitToBeTaken()
    {
        const std::int64_t until = NowMs() + m_timings.SpareHoldMs;
        for (;;) {
            {
                std::lock_guard lk(m_mx);
                // Already true for a session started with its pair, which therefore passes
                // straight through.
                if (m_attached)
                    return true;
            }
            if (m_stop) {
                Finish(false, TSerialError::None);
                return false;
            }
            // POLLIN is not asked for: bytes a server sends early stay in the socket for Forward
            // and do not end the wait.
            const int w = WaitFor(m_tcp, POLLRDHUP, until, true);
            if (w == 2)
                continue;
            // Not taken in time, or the server went away meanwhile.
            {
                // Attach may have come just as the time ran out or the server left; the port then
                // holds this session, and Forward must run to deal with the connection.
                std::lock_guard lk(m_mx);
                if (m_attached)
                    return true;
            }
            Finish(w != -1, w == -1 ? TSerialError::None : TSerialError::NotFound);
            return false;
        }
    }

    // Data and the controls queued among it go out in the order they were
    // written; the controls wait for the server's answer to COM-port control
    // and are dropped when it refused.
    bool TakeDueControls(std::string& out, bool force)
    {
        // Appends the due controls to out. True means that one is due but the server's answer is
        // still open, so the caller must hold back the data behind it. Raw connections count as
        // refused, which leaves nothing to wait for.
        const TTelnetCodec::TComPort comPort = Telnet() ? m_codec.ComPort() : TTelnetCodec::TComPort::Refused;
        const bool decided = force || comPort != TTelnetCodec::TComPort::Pending || NowMs() >= m_negotiateEnd;
        std::lock_guard lk(m_mx);
        // Settings dropped while the server kept us waiting go out whole
        // once it takes the option after all.
        if (comPort == TTelnetCodec::TComPort::Agreed && m_droppedUnanswered && m_haveQueued) {
            m_droppedUnanswered = false;
            out += TTelnetCodec::LineCommands(nullptr, m_queued);
        }
        // With force the whole queue is taken, including controls whose preceding data has not
        // been forwarded.
        while (!m_controls.empty() && (force || m_controls.front().Pos <= m_forwarded)) {
            if (!decided)
                return true;
            // When the wait for an answer is over without one, the control is dropped but the loss
            // is remembered, so a late agreement can still bring the settings across.
            if (comPort == TTelnetCodec::TComPort::Agreed)
                out += m_controls.front().Bytes;
            else if (comPort == TTelnetCodec::TComPort::Pending)
                m_droppedUnanswered = true;
            m_controls.pop_front();
        }
        return false;
    }

    // Sends what the socket takes; false when the connection broke.
    bool SendOut(std::string& out)
    {
        if (!out.empty()) {
            ssize_t n;
            do
                n = ::send(m_tcp, out.data(), out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            while (n < 0 && errno == EINTR);
            if (n > 0)
                out.erase(0, static_cast<std::size_t>(n));
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
        }
        {
            // Drain waits for this count to reach 0, so it is set after each attempt and announced
            // below.
            std::lock_guard lk(m_mx);
            m_outPending = out.size();
        }
        m_cv.notify_all();
        return true;
    }

    void PushIn()
    {
        std::lock_guard lk(m_mx);
        if (m_inPending.empty() || m_inner < 0)
            return;
        // The rest stays in m_inPending for a later turn. Once that holds kMaxInPending bytes,
        // Forward stops reading from the server.
        const ssize_t n = ::send(m_inner, m_inPending.data(), m_inPending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            m_inPending.erase(0, static_cast<std::size_t>(n));
    }

    void Forward()
    {
        std::string out;
        if (Telnet()) {
            out = m_codec.Start();
            m_negotiateEnd = NowMs() + m_timings.NegotiateMs;
        }
        std::vector<char> buffer(kChunk);
        for (;;) {
            if (m_stop) {
                // Best effort for what the close itself queued (the lines
                // dropped), without waiting for the socket.
                TakeDueControls(out, true);
                SendOut(out);
                Finish(false, TSerialError::None);
                return;
            }
            // TakeDueControls has to stand first: it adds to out, and behind a true Suspended()
            // the || would skip it.
            const bool holdData = TakeDueControls(out, false) || m_codec.Suspended();
            if (!SendOut(out)) {
                Finish(true, TSerialError::Vanished);
                return;
            }
            std::size_t limit = 0;
            bool inRoom, inWaiting;
            {
                std::lock_guard lk(m_mx);
                if (!holdData && out.empty()) {
                    // Data is read up to the next control at most. With a control 6 bytes ahead
                    // the limit is 6, and the control goes out before the seventh byte.
                    limit = kChunk;
                    if (!m_controls.empty())
                        limit = std::min<std::uint64_t>(limit, DataBeforeNextControl());
                }
                inRoom = m_inPending.size() < kMaxInPending;
                inWaiting = !m_inPending.empty();
            }
            pollfd p[3] = {
                {m_wake, POLLIN, 0},
                {m_tcp, static_cast<short>((inRoom ? POLLIN : 0) | (out.empty() ? 0 : POLLOUT)), 0},
                {m_inner, static_cast<short>((limit > 0 ? POLLIN : 0) | (inWaiting ? POLLOUT : 0)), 0},
            };
            // Wake at the end of the wait for the server's answer, and only then:
            // a server that never answers must not make the thread spin.
            int timeout = -1;
            // After the end of the wait this is no longer positive and the timeout stays -1, so
            // poll sleeps until something happens.
            const std::int64_t untilDecided = m_negotiateEnd - NowMs();
            if (Telnet() && m_codec.ComPort() == TTelnetCodec::TComPort::Pending && untilDecided > 0)
                timeout = static_cast<int>(untilDecided);
            m_turns.fetch_add(1);
            if (::poll(p, 3, timeout) < 0 && errno != EINTR) {
                Finish(true, TSerialError::Other);
                return;
            }
            if (p[0].revents)
                TakeWake();
            if (p[1].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                Finish(true, TSerialError::Vanished);
                return;
            }
            if (p[1].revents & POLLIN) {
                const ssize_t n = ::recv(m_tcp, buffer.data(), buffer.size(), MSG_DONTWAIT);
                // A recv of 0 is the server closing its side.
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    Finish(true, TSerialError::Vanished);
                    return;
                }
                if (n > 0) {
                    std::string data;
                    if (Telnet()) {
                        // out goes along so that the codec can add bytes for the server; the next
                        // turn sends them.
                        m_codec.Receive(buffer.data(), static_cast<std::size_t>(n), data, out);
                        m_serverRate = m_codec.ServerBitRate();
                    } else {
                        data.assign(buffer.data(), static_cast<std::size_t>(n));
                    }
                    std::lock_guard lk(m_mx);
                    m_inPending += data;
                }
            }
            PushIn();
            if (p[2].revents & POLLIN) {
                std::unique_lock lk(m_mx);
                // A control queued while the thread waited keeps its place.
                if (!m_controls.empty())
                    limit = std::min<std::uint64_t>(limit, DataBeforeNextControl());
                // A PurgeOutput may have emptied the pair since the poll, so the recv must not
                // wait.
                const ssize_t n =
                    (m_inner >= 0 && limit > 0) ? ::recv(m_inner, buffer.data(), limit, MSG_DONTWAIT) : -1;
                if (n > 0) {
                    // Counts data bytes before encoding, the same measure as m_written and the
                    // controls' positions. The lock is released before the encoding, which works
                    // on the thread's own buffers.
                    m_forwarded += static_cast<std::uint64_t>(n);
                    lk.unlock();
                    if (Telnet())
                        m_codec.Encode(buffer.data(), static_cast<std::size_t>(n), out);
                    else
                        out.append(buffer.data(), static_cast<std::size_t>(n));
                }
            }
        }
    }

    TNetPortName m_name;
    TNetTimings m_timings;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    int m_wake = -1;
    int m_tcp = -1;   // the thread's
    int m_local = -1;   // the port component's end of the pair
    int m_inner = -1;   // the thread's end, guarded by m_mx

    mutable std::mutex m_mx;
    std::condition_variable m_cv;
    TPhase m_phase = TPhase::Connecting;
    bool m_failed = false;
    TSerialError m_error = TSerialError::None;
    bool m_attached = false;
    std::uint64_t m_written = 0;   // data bytes the port component wrote
    std::uint64_t m_forwarded = 0;   // of them, taken by the thread
    // Positions do not decrease from front to back, since m_written only grows and is read under
    // m_mx at each push; testing the front is therefore enough.
    std::deque<TControl> m_controls;
    bool m_haveQueued = false;
    TLineConfig m_queued;
    bool m_droppedUnanswered = false;
    std::string m_inPending;
    std::size_t m_outPending = 0;

    TTelnetCodec m_codec;   // the thread's
    std::int64_t m_negotiateEnd = 0;
    // Atomic because the thread stores it while ServerBitRate reads it from outside without the
    // lock.
    std::atomic<long> m_serverRate{-1};
    std::atomic<std::uint64_t> m_turns{0};
};

TNetSerialDevice::TNetSerialDevice(const TNetTimings& timings) : m_timings(timings) {}

TNetSerialDevice::~TNetSerialDevice()
{
    // Close leaves the spare alone, so that is dropped separately; its destructor stops and joins
    // its thread.
    Close();
    m_spare.reset();
}

void TNetSerialDevice::StartSpare()
{
    auto spare = std::make_shared<TSession>(m_name, m_timings);
    // When the thread cannot be started there is no spare, and the next Open tries again because
    // m_lastFailed is still set.
    if (spare->Start(false))
        m_spare = std::move(spare);
}

// The first Open of a name returns None before the connection exists; a failure then shows as a
// vanished device. After such a failure, Open returns the last error and lets a spare connect in
// the background, and a later Open takes the spare once it is connected. An owner that keeps
// trying is thus not told that the port is open while the server is away.
TSerialError TNetSerialDevice::Open(const std::string& name)
{
    if (m_live)
        return TSerialError::Busy;
    TNetPortName parsed;
    if (!ParseNetPortName(name, parsed))
        return TSerialError::NotFound;
    // Another name starts without the old one's failure and spare.
    if (name != m_nameText) {
        m_spare.reset();
        m_lastFailed = false;
        m_nameText = name;
        m_name = parsed;
    }
    if (m_spare) {
        if (m_spare->Attach()) {
            m_live = std::move(m_spare);
            return TSerialError::None;
        }
        // Still trying: the spare is kept for the next Open. One that has ended is replaced below.
        if (m_spare->Phase() == TSession::TPhase::Connecting)
            return m_lastError;
        m_spare.reset();
        StartSpare();
        return m_lastError;
    }
    if (m_lastFailed) {
        StartSpare();
        return m_lastError;
    }
    auto live = std::make_shared<TSession>(m_name, m_timings);
    if (!live->Start(true))
        return TSerialError::Other;
    m_live = std::move(live);
    return TSerialError::None;
}

void TNetSerialDevice::Close()
{
    if (!m_live)
        return;
    // Stop joins the thread, so the outcome read next is final.
    m_live->Stop();
    m_lastFailed = m_live->Failed();
    if (m_lastFailed) {
        const TSerialError e = m_live->Error();
        // For the opens that follow, a server that went away is not there.
        m_lastError = (e == TSerialError::None || e == TSerialError::Vanished) ? TSerialError::NotFound : e;
    }
    m_live.reset();
}

TSerialDevice* TNetSerialDevice::Target() const { return m_live.get(); }

bool TNetSerialDevice::Connected() const { return m_live && m_live->Phase() == TSession::TPhase::Connected; }

long TNetSerialDevice::ServerBitRate() const { return m_live ? m_live->ServerBitRate() : -1; }

std::uint64_t TNetSerialDevice::ThreadTurns() const { return m_live ? m_live->Turns() : 0; }

// Gives the configuration kept here, not values reported by the server.
TSerialError TNetSerialDevice::GetConfig(TLineConfig& config)
{
    if (!m_live)
        return TSerialError::Vanished;
    std::lock_guard lk(m_configMx);
    config = m_config;
    return TSerialError::None;
}

template <class Change>
TSerialError TNetSerialDevice::ChangeConfig(Change change)
{
    if (!m_live)
        return TSerialError::Vanished;
    // Held over both the change and its queuing, so changes from two threads reach the session in
    // the order in which they were kept.
    std::lock_guard lk(m_configMx);
    change(m_config);
    return m_live->SetConfig(m_config);
}

TSerialError TNetSerialDevice::SetConfig(const TLineConfig& c)
{
    // A closed port answers as vanished, before the values are looked at.
    if (m_live && !c.Settable())
        return TSerialError::Unsupported;
    // Replaces the lines' states too, as c carries RtsOn and DtrOn.
    return ChangeConfig([&](TLineConfig& kept) { kept = c; });
}

TSerialError TNetSerialDevice::SetRts(bool on)
{
    return ChangeConfig([on](TLineConfig& kept) { kept.RtsOn = on; });
}

TSerialError TNetSerialDevice::SetDtr(bool on)
{
    return ChangeConfig([on](TLineConfig& kept) { kept.DtrOn = on; });
}
