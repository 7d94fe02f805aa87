#include "CommX.h"

#include "PortDevice.h"
#include "ResourceStr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

// What the posted calls share with the component: they may run after the
// component is gone (owner null) or after the port was closed and reopened
// (session moved on).
struct TCustomCommX::TLink {
    TCustomCommX* owner = nullptr;   // read and written on the owner's thread only
    std::atomic<std::uint64_t> session{0};
    std::mutex mx;   // guards every TSyncCall::done
    std::condition_variable cv;
};

struct TCustomCommX::TSyncCall {
    bool done = false;
};

ECommError::ECommError(const QString& message, TSerialError cause)
    : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause)
{
}

TCustomCommX::TCustomCommX(std::unique_ptr<TSerialDevice> device, TCommNotifySink* sink, const TSerialTimings& timings,
                           TCommClock* clock)
    : m_device(device ? std::move(device) : std::make_unique<TPortDevice>()), m_sink(sink), m_timings(timings),
      m_clock(clock ? clock : &TSystemClock::Instance()), m_link(std::make_shared<TLink>())
{
    m_link->owner = this;
}

TCustomCommX::~TCustomCommX()
{
    try {
        Close();
    } catch (...) {
    }
    m_link->owner = nullptr;
}

void TCustomCommX::Fail(const QString& message, TSerialError cause)
{
    if (!m_silent)
        throw ECommError(message, cause);
}

std::string TCustomCommX::DeviceName() const
{
    if (!m_devicePath.empty())
        return m_devicePath;
    return "/dev/ttyS" + std::to_string(m_portNo - 1);
}

std::uintptr_t TCustomCommX::Handle() const
{
    const int fd = m_device->PollHandle();
    return (m_device->IsOpen() && fd >= 0) ? static_cast<std::uintptr_t>(fd) : NoHandle;
}

// ---- Open and Close ---------------------------------------------------------

void TCustomCommX::Open()
{
    if (IsOpen()) {
        Fail(ResourceStr::CommAlreadyOpen());
        return;
    }
    const TSerialError err = m_device->Open(DeviceName());
    if (err != TSerialError::None) {
        Fail(ResourceStr::CommOpenFailed(), err);
        return;
    }
    {
        std::lock_guard lk(m_qMx);
        m_pendingBytes = 0;
        m_pendingBlocks = 0;
    }
    m_lostReported = false;
    m_link->session.fetch_add(1);
    try {
        ApplyBufferSizes();
        m_device->PurgeOutput();
        m_device->PurgeInput();
        TLineConfig current;
        if (m_device->GetConfig(current) == TSerialError::None)
            m_config = current;
        ApplyBitRate();
        ApplyCharSize();
        ApplyParity();
        ApplyStop();
        ApplyFlow();
        ApplyTimeouts();
        ApplyXon();
        ApplyXoff();
        {
            std::lock_guard lk(m_countersMx);
            m_haveCounters = m_device->ReadCounters(m_counters);
        }
        StartThreads();
    } catch (...) {
        Close();
        throw;
    }
}

void TCustomCommX::StartThreads()
{
    m_stopWrite = false;
    m_txStop = false;
    m_rxStop = false;
    {
        std::lock_guard lk(m_qMx);
        m_txStopQueued = false;
    }
    m_rtsHold = 1000 / (std::max(m_bitRate, 10) / 10) + 1;
    m_lineRate = std::max(m_bitRate, 10) / 10;
    m_lineFreeAt = 0;
    try {
        m_txRunning = true;
        m_tx = std::thread([this] { TransmitBody(); });
    } catch (const std::system_error&) {
        m_txRunning = false;
        Fail(ResourceStr::CommTransThreadFailed());
    }
    bool rxStarted = false;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd >= 0) {
        try {
            m_rxRunning = true;
            m_rx = std::thread([this] { ReceiveBody(); });
            rxStarted = true;
        } catch (const std::system_error&) {
            m_rxRunning = false;
        }
    }
    if (!rxStarted)
        Fail(ResourceStr::CommReceiveThreadFailed());
    m_clock->SleepMs(m_timings.ThreadStartMs);
}

void TCustomCommX::Close()
{
    if (!IsOpen())
        return;
    SetDTR(false);
    SetRTS(false);
    ClearTransmit();
    ClearReceive();
    m_clock->SleepMs(m_timings.CloseSettleMs);
    StopThreads();
    m_device->Close();
    m_link->session.fetch_add(1);
    m_clock->SleepMs(m_timings.CloseEndMs);
}

// Unlike the threads of old, which freed themselves, ours are joined before the
// device is closed: a thread must not poll a descriptor that is being reused.
// The joins cannot block: every wait of either thread ends on its stop flag.
void TCustomCommX::StopThreads()
{
    {
        std::lock_guard lk(m_link->mx);
        m_txStop = true;
    }
    m_link->cv.notify_all();
    {
        std::lock_guard lk(m_qMx);
        m_txStopQueued = true;
    }
    m_qCv.notify_all();
    m_clock->SleepMs(m_timings.TransStopMs);
    {
        std::lock_guard lk(m_link->mx);
        m_rxStop = true;
    }
    m_link->cv.notify_all();
    if (m_wakeFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    if (m_tx.joinable())
        m_tx.join();
    if (m_rx.joinable())
        m_rx.join();
    m_txRunning = false;
    m_rxRunning = false;
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
    std::lock_guard lk(m_qMx);
    m_queue.clear();
    m_pendingBytes = 0;
    m_pendingBlocks = 0;
}

void TCustomCommX::Reopen()
{
    Close();
    Open();
}

// ---- Setters ----------------------------------------------------------------

void TCustomCommX::ApplyConfig(const std::function<void(TLineConfig&)>& change, const QString& message)
{
    TLineConfig next = m_config;
    change(next);
    const TSerialError err = m_device->SetConfig(next);
    if (err == TSerialError::None)
        m_config = next;
    else
        Fail(message, err);
}

void TCustomCommX::SetPortNo(int n)
{
    m_portNo = n;
    if (IsOpen())
        Reopen();
}

void TCustomCommX::SetDevicePath(const std::string& path)
{
    m_devicePath = path;
    if (IsOpen())
        Reopen();
}

void TCustomCommX::SetBitRate(int v)
{
    m_bitRate = v;
    m_rtsHold = 1000 / (std::max(v, 10) / 10) + 1;
    m_lineRate = std::max(v, 10) / 10;
    if (IsOpen())
        ApplyBitRate();
}

void TCustomCommX::ApplyBitRate()
{
    if (m_bitRate < 10) {
        Fail(ResourceStr::CommBitRateFailed(), TSerialError::Unsupported);
        return;
    }
    ApplyConfig([this](TLineConfig& c) { c.BitRate = m_bitRate; }, ResourceStr::CommBitRateFailed());
}

void TCustomCommX::SetCharSize(int v)
{
    m_charSize = v;
    if (IsOpen())
        ApplyCharSize();
}

void TCustomCommX::ApplyCharSize()
{
    ApplyConfig([this](TLineConfig& c) { c.CharSize = m_charSize; }, ResourceStr::CommCharSizeFailed());
}

void TCustomCommX::SetParityBit(TCommParityBits v)
{
    m_parity = v;
    if (IsOpen())
        ApplyParity();
}

void TCustomCommX::ApplyParity()
{
    if (m_parity < cpbNone || m_parity > cpbEven)
        return;
    ApplyConfig([this](TLineConfig& c) { c.Parity = m_parity; }, ResourceStr::CommParityFailed());
}

void TCustomCommX::SetStopBit(TCommStopBits v)
{
    m_stop = v;
    if (IsOpen())
        ApplyStop();
}

void TCustomCommX::ApplyStop()
{
    if (m_stop < csb1 || m_stop > csb2)
        return;
    ApplyConfig([this](TLineConfig& c) { c.StopBits = m_stop; }, ResourceStr::CommStopBitFailed());
}

void TCustomCommX::SetFlowCtrl(TCommFlowCtrls v)
{
    m_flow = v;
    if (IsOpen())
        ApplyFlow();
}

void TCustomCommX::ApplyFlow()
{
    const int flow = m_flow.load();
    if (flow < cfcRtsCts || flow > cfcNone)
        return;
    ApplyConfig(
        [this, flow](TLineConfig& c) {
            // Linux has no DTR handshake: DTR/DSR keeps DTR on and sets no
            // hardware flow.
            c.RtsCts = flow == cfcRtsCts;
            c.XonXoff = flow == cfcXonXoff;
            c.DtrOn = flow != cfcNone;
            c.RtsOn = flow != cfcHalfHigh;
            c.XonLimit = m_bufLenReceive / 4;
            c.XoffLimit = m_bufLenReceive / 4;
        },
        ResourceStr::CommFlowCtrlFailed());
}

// Linux keeps no driver time-outs: the two values bound Read and each
// block's write, which the component measures itself.
void TCustomCommX::ApplyTimeouts() {}

void TCustomCommX::SetTimeOutTrans(int ms)
{
    m_timeOutTrans = ms;
    if (IsOpen())
        ApplyTimeouts();
}

void TCustomCommX::SetXonChar(unsigned char c)
{
    m_xon = c;
    if (IsOpen())
        ApplyXon();
}

void TCustomCommX::ApplyXon()
{
    ApplyConfig([this](TLineConfig& c) { c.XonChar = m_xon; }, ResourceStr::CommXonFailed());
}

void TCustomCommX::SetXoffChar(unsigned char c)
{
    m_xoff = c;
    if (IsOpen())
        ApplyXoff();
}

void TCustomCommX::ApplyXoff()
{
    ApplyConfig([this](TLineConfig& c) { c.XoffChar = m_xoff; }, ResourceStr::CommXoffFailed());
}

void TCustomCommX::ApplyBufferSizes()
{
    const TSerialError err = m_device->SetQueueSizes(m_bufLenReceive, m_bufLenTrans);
    if (err != TSerialError::None)
        Fail(ResourceStr::CommBufferFailed(), err);
}

void TCustomCommX::SetBufLenTrans(int n)
{
    m_bufLenTrans = n;
    if (IsOpen())
        ApplyBufferSizes();
}

void TCustomCommX::SetBufLenReceive(int n)
{
    m_bufLenReceive = n;
    if (IsOpen()) {
        ApplyBufferSizes();
        ApplyFlow();
    }
}

// ---- Lines and purges --------------------------------------------------------

void TCustomCommX::SetRTS(bool on)
{
    if (IsOpen())
        m_device->SetRts(on);
}

void TCustomCommX::SetDTR(bool on)
{
    if (IsOpen())
        m_device->SetDtr(on);
}

void TCustomCommX::ClearReceive()
{
    if (IsOpen())
        m_device->PurgeInput();
}

void TCustomCommX::ClearTransmit()
{
    if (!m_txRunning) {
        if (IsOpen())
            m_device->PurgeOutput();
        return;
    }
    {
        std::lock_guard lk(m_link->mx);
        m_stopWrite = true;
    }
    m_link->cv.notify_all();
    for (;;) {
        {
            std::lock_guard port(m_portMx);
            m_device->PurgeOutput();
        }
        std::unique_lock lk(m_qMx);
        if (m_pendingBytes == 0)
            break;
        m_countCv.wait_for(lk, std::chrono::milliseconds(std::max(1, m_timings.WriteSliceMs)),
                           [this] { return m_pendingBytes == 0; });
        if (m_pendingBytes == 0)
            break;
    }
    m_stopWrite = false;
}

// ---- Write ------------------------------------------------------------------

bool TCustomCommX::SendString(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    return Write(bytes.constData(), static_cast<int>(bytes.size()));
}

bool TCustomCommX::SendString(const QString& text) { return SendString(text.toLatin1()); }

int TCustomCommX::PendingBlocks() const
{
    std::lock_guard lk(m_qMx);
    return m_pendingBlocks;
}

long TCustomCommX::PendingBytes() const
{
    std::lock_guard lk(m_qMx);
    return m_pendingBytes;
}

bool TCustomCommX::HasRoom(int count) const
{
    if (count <= 0)
        return true;
    const long long size = std::max(m_bufLenTrans, 1);
    const long long blocks = (count + size - 1) / size;
    std::lock_guard lk(m_qMx);
    return m_pendingBlocks + blocks <= MaxPendingBlocks;
}

bool TCustomCommX::Write(const char* buffer, int count)
{
    if (count <= 0)
        return true;
    if (!buffer)
        return false;
    const int size = std::max(m_bufLenTrans, 1);
    const long long blocks = (static_cast<long long>(count) + size - 1) / size;
    // A write the queue can hold goes in whole, so the transmit thread never
    // sees half of it; only one larger than the whole queue goes in piecemeal.
    const long long whole = blocks <= MaxPendingBlocks ? blocks : 1;
    const std::uint64_t session = m_link->session.load();
    TCommClock& wall = TSystemClock::Instance();
    std::int64_t giveUp = wall.NowMs() + m_timeOutTrans.load();
    int done = 0;
    std::unique_lock lk(m_qMx);
    while (done < count) {
        if (!IsOpen() || !m_txRunning || m_link->session.load() != session)
            break;
        const long long needed = done == 0 ? whole : 1;
        if (m_pendingBlocks + needed > MaxPendingBlocks) {
            // Wait for the transmit thread to make room; the caller's events
            // do not run meanwhile, so nothing can pull the caller away.
            lk.unlock();
            m_qCv.notify_all();
            lk.lock();
            if (wall.NowMs() >= giveUp)
                break;
            m_countCv.wait_for(lk, std::chrono::milliseconds(std::max(1, m_timings.WriteSliceMs)),
                               [&] { return m_pendingBlocks + needed <= MaxPendingBlocks; });
            continue;
        }
        try {
            for (long long i = 0; i < needed && done < count; ++i) {
                const int n = std::min(size, count - done);
                TBlock block{std::vector<char>(buffer + done, buffer + done + n), done == 0, done + n >= count};
                m_queue.push_back(std::move(block));
                m_pendingBytes += n;
                m_pendingBlocks += 1;
                done += n;
            }
        } catch (const std::bad_alloc&) {
            // No memory: what is queued of this write still goes, the rest not.
            if (!m_queue.empty())
                m_queue.back().Last = true;
            done = count;
        }
        giveUp = wall.NowMs() + m_timeOutTrans.load();
    }
    lk.unlock();
    // One wake-up for all the blocks of one call, so that they form one batch.
    m_qCv.notify_all();
    return done >= count;
}

// ---- Transmit thread --------------------------------------------------------

void TCustomCommX::TransmitBody()
{
    std::unique_lock lk(m_qMx);
    bool started = false;   // the write in hand has bytes on the line
    bool skipping = false;   // the write in hand was dropped or cut off
    for (;;) {
        m_qCv.wait(lk, [this] { return m_txStopQueued || !m_queue.empty(); });
        if (m_txStopQueued)
            break;
        bool wrote = false;
        const int flow = m_flow.load();
        const bool half = flow == cfcHalfHigh || flow == cfcHalfLow;
        while (!m_queue.empty()) {
            TBlock block = std::move(m_queue.front());
            m_queue.pop_front();
            lk.unlock();
            if (block.First) {
                started = false;
                skipping = false;
                PaceLine();
            }
            if (!skipping && !m_stopWrite && !m_txStop) {
                if (!wrote) {
                    wrote = true;
                    if (half) {
                        m_clock->SleepMs(m_timings.HalfDuplexLeadMs);
                        m_device->SetRts(flow == cfcHalfHigh);
                        m_clock->SleepMs(m_rtsHold.load());
                    }
                }
                switch (WriteBlock(block.Bytes, started)) {
                case TBlockResult::Written:
                    started = true;
                    NoteOnLine(block.Bytes.size());
                    if (block.Last)
                        m_writesDone.fetch_add(1);
                    break;
                case TBlockResult::Dropped:
                    m_writesDropped.fetch_add(1);
                    skipping = true;
                    break;
                case TBlockResult::Stopped: skipping = true; break;
                }
            }
            const long size = static_cast<long>(block.Bytes.size());
            block.Bytes.clear();
            block.Bytes.shrink_to_fit();
            lk.lock();
            m_pendingBytes = std::max(0L, m_pendingBytes - size);
            m_pendingBlocks = std::max(0, m_pendingBlocks - 1);
            m_countCv.notify_all();
            PostTransmitted();
        }
        if (wrote && half) {
            lk.unlock();
            m_device->Drain();
            m_clock->SleepMs(m_rtsHold.load());
            m_device->SetRts(flow != cfcHalfHigh);
            lk.lock();
        }
    }
}

TCustomCommX::TBlockResult TCustomCommX::WriteBlock(const std::vector<char>& block, bool started)
{
    std::size_t off = 0;
    // Time-outs are real time even when the fixed waits run on a test clock.
    TCommClock& wall = TSystemClock::Instance();
    const std::int64_t deadline = wall.NowMs() + m_timeOutTrans.load();
    while (off < block.size()) {
        if (m_stopWrite || m_txStop)
            return TBlockResult::Stopped;
        TSerialError err = TSerialError::None;
        // A driver that says what it holds (a real port whose flow control
        // holds the line) gets a new write only once it is down to the
        // write-ahead: what it holds beyond would reach the rig stale.
        if (!started && m_device->OutQueue(err) > AheadBytes()) {
            if (wall.NowMs() >= deadline)
                return TBlockResult::Dropped;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(1, m_timings.WriteSliceMs)));
            continue;
        }
        long n;
        {
            std::lock_guard port(m_portMx);
            n = m_device->Write(block.data() + off, block.size() - off, err);
        }
        if (n > 0) {
            off += static_cast<std::size_t>(n);
            started = true;
            continue;
        }
        if (n == 0 || err == TSerialError::WouldBlock) {
            // The time-out drops a write the device took nothing of. Once a
            // byte is out the rest follows, however long the device holds
            // it up: a cut command would run into the next one on the wire.
            if (!started && wall.NowMs() >= deadline)
                return TBlockResult::Dropped;
            const int fd = m_device->PollHandle();
            if (fd < 0)
                return TBlockResult::Stopped;
            pollfd p{fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, std::max(1, m_timings.WriteSliceMs));
            if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
                ReportLost(TSerialError::Vanished);
                return TBlockResult::Stopped;
            }
            continue;
        }
        if (err == TSerialError::Vanished) {
            ReportLost(err);
            return TBlockResult::Stopped;
        }
        const int bits = TakeLineErrors(nullptr);
        if (bits)
            NotifyAsync([this, bits] { ErrorHandler(bits); });
        return started ? TBlockResult::Stopped : TBlockResult::Dropped;
    }
    return TBlockResult::Written;
}

void TCustomCommX::PaceLine()
{
    const int ahead = std::max(0, m_timings.WriteAheadMs);
    while (!m_stopWrite && !m_txStop) {
        const double wait = m_lineFreeAt - ahead - static_cast<double>(m_clock->NowMs());
        if (wait <= 0)
            return;
        m_clock->SleepMs(static_cast<int>(std::min<double>(std::ceil(wait), std::max(1, m_timings.WriteSliceMs))));
    }
}

long TCustomCommX::AheadBytes() const
{
    return std::max(1L, static_cast<long>(m_lineRate.load()) * std::max(0, m_timings.WriteAheadMs) / 1000);
}

void TCustomCommX::NoteOnLine(std::size_t bytes)
{
    const double now = static_cast<double>(m_clock->NowMs());
    m_lineFreeAt = std::max(m_lineFreeAt, now) + static_cast<double>(bytes) * 1000.0 / std::max(1, m_lineRate.load());
}

void TCustomCommX::PostTransmitted()
{
    // One call waiting at a time is enough: it looks at the queue when it runs.
    if (!m_sink || m_transmittedPosted.exchange(true))
        return;
    NotifyAsync([this] { TransmittedHandler(); });
}

// ---- Receive thread ---------------------------------------------------------

void TCustomCommX::ReceiveBody()
{
    const int fd = m_device->PollHandle();
    // Bytes a handler chose not to read: poll() would report them at once
    // again, so until more come the thread only looks every RxRecheckMs.
    long unread = 0;
    bool quiet = false;
    // Bytes came while the last handler ran: look again without waiting.
    bool recheckNow = false;
    while (!m_rxStop) {
        pollfd p[2] = {{fd, static_cast<short>((unread > 0 || quiet) ? 0 : POLLIN), 0}, {m_wakeFd, POLLIN, 0}};
        int timeout = (unread > 0 || quiet) ? std::max(1, m_timings.RxRecheckMs) : -1;
        if (recheckNow)
            timeout = 0;
        recheckNow = false;
        const int r = ::poll(p, 2, timeout);
        m_rxWakeups.fetch_add(1);
        if (m_rxStop)
            break;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            ReportLost(ErrorFromErrno(errno));
            break;
        }
        if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            ReportLost(TSerialError::Vanished);
            break;
        }
        bool brk = false;
        const int bits = TakeLineErrors(&brk);
        if (bits)
            NotifySync([this, bits] { ErrorHandler(bits); }, m_rxStop);
        if (brk)
            NotifySync([this] { BreakHandler(); }, m_rxStop);
        TSerialError err = TSerialError::None;
        const long n = m_device->InQueue(err);
        if (n < 0) {
            if (err == TSerialError::Vanished) {
                ReportLost(err);
                break;
            }
            quiet = true;
            continue;
        }
        quiet = (p[0].revents & POLLIN) && n == 0;
        if (n > unread) {
            const std::uint64_t readBefore = m_bytesRead.load();
            m_offered = -1;
            NotifySync([this] { DataWaitingHandler(); }, m_rxStop);
            if (m_rxStop)
                break;
            const long left = m_device->InQueue(err);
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
    m_rxRunning = false;
}

int TCustomCommX::TakeLineErrors(bool* breakSeen)
{
    TLineCounters now;
    if (!m_device->ReadCounters(now))
        return 0;
    std::lock_guard lk(m_countersMx);
    int bits = 0;
    if (m_haveCounters) {
        if (now.Overrun != m_counters.Overrun)
            bits |= ceOverrun;
        if (now.Parity != m_counters.Parity)
            bits |= ceParity;
        if (now.Frame != m_counters.Frame)
            bits |= ceFrame;
        if (breakSeen && now.Break != m_counters.Break)
            *breakSeen = true;
    }
    // A break seen by the transmit thread is left for the receive thread.
    if (!breakSeen)
        now.Break = m_counters.Break;
    m_counters = now;
    m_haveCounters = true;
    return bits;
}

void TCustomCommX::NotifySync(std::function<void()> call, const std::atomic<bool>& stop)
{
    if (!m_sink)
        return;
    auto state = std::make_shared<TSyncCall>();
    std::shared_ptr<TLink> link = m_link;
    const std::uint64_t session = link->session.load();
    m_posted.fetch_add(1);
    m_sink->Post([link, state, session, call = std::move(call)] {
        if (link->owner && link->session.load() == session)
            call();
        {
            std::lock_guard lk(link->mx);
            state->done = true;
        }
        link->cv.notify_all();
    });
    std::unique_lock lk(link->mx);
    link->cv.wait(lk, [&] { return state->done || stop.load(); });
}

void TCustomCommX::NotifyAsync(std::function<void()> call)
{
    if (!m_sink)
        return;
    std::shared_ptr<TLink> link = m_link;
    const std::uint64_t session = link->session.load();
    m_posted.fetch_add(1);
    m_sink->Post([link, session, call = std::move(call)] {
        if (link->owner && link->session.load() == session)
            call();
    });
}

void TCustomCommX::ReportLost(TSerialError cause)
{
    if (m_lostReported.exchange(true) || !m_sink)
        return;
    std::shared_ptr<TLink> link = m_link;
    const std::uint64_t session = link->session.load();
    m_posted.fetch_add(1);
    m_sink->Post([link, session, cause] {
        if (link->owner && link->session.load() == session)
            link->owner->LostHandler(cause);
    });
}

// ---- Owner-thread handlers ---------------------------------------------------

void TCustomCommX::DataWaitingHandler()
{
    if (!IsOpen() || !OnReceive)
        return;
    const int n = InQueueCount();
    m_offered = n;
    if (n > 0)
        OnReceive(*this, n);
}

void TCustomCommX::BreakHandler()
{
    if (IsOpen() && OnBreak)
        OnBreak(*this);
}

void TCustomCommX::ErrorHandler(int bits)
{
    if (IsOpen() && OnError)
        OnError(*this, bits);
}

void TCustomCommX::TransmittedHandler()
{
    m_transmittedPosted = false;
    if (IsOpen() && OnTransmitted)
        OnTransmitted(*this);
}

void TCustomCommX::LostHandler(TSerialError cause)
{
    if (!IsOpen())
        return;
    Close();
    if (OnDeviceLost)
        OnDeviceLost(*this, cause);
}

// ---- Read -------------------------------------------------------------------

int TCustomCommX::InQueueCount()
{
    if (!IsOpen())
        return 0;
    TSerialError err;
    const long n = m_device->InQueue(err);
    return n > 0 ? static_cast<int>(n) : 0;
}

int TCustomCommX::Read(char* buffer, int count)
{
    if (!buffer || count < 0 || !IsOpen() || !m_rxRunning)
        return -1;
    // The handler asks for what the driver said was waiting, so it is there;
    // waiting here for more would hold up the owner's thread.
    int got = 0;
    while (got < count) {
        TSerialError err = TSerialError::None;
        const long n = m_device->Read(buffer + got, static_cast<std::size_t>(count - got), err);
        if (n < 0) {
            const int bits = TakeLineErrors(nullptr);
            if (bits)
                ErrorHandler(bits);
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<int>(n);
    }
    m_bytesRead.fetch_add(static_cast<std::uint64_t>(got));
    return got;
}
