/*
 * Cuts a caller's buffer into blocks, queues them under m_qMx and has one thread write them to the
 * device. Write fills the queue and wakes Body, which pops a block, paces the line at the start of
 * each write and calls WriteBlock. Body lowers the counters only once it is done with a block, so
 * Clear and a Write short of room can wait on m_countCv. m_stop and m_stopWrite end the waits on
 * the device, m_stopQueued the wait for blocks. RequestStop must come before Join.
 */
#include "CommTransmitter.h"

#include "CommThread.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <poll.h>

TCommTransmitter::TCommTransmitter(TSerialDevice& device, const TCommLineSettings& settings,
                                   const TSerialTimings& timings, TCommClock& clock, TCommNotifier& notifier,
                                   TCommTransmitHost& host)
    : m_device(device), m_settings(settings), m_timings(timings), m_clock(clock), m_notifier(notifier), m_host(host)
{
    FollowBitRate();
}

TCommTransmitter::~TCommTransmitter()
{
    // Destroying a joinable std::thread ends the program, so the thread is stopped and joined
    // first.
    if (m_thread.joinable()) {
        RequestStop();
        Join();
    }
}

// Copies both values into atomics, so the thread picks up a new rate without a lock.
void TCommTransmitter::FollowBitRate()
{
    m_rtsHold = m_settings.RtsHoldMs();
    m_lineRate = m_settings.CharsPerSecond();
}

bool TCommTransmitter::Start()
{
    m_stopWrite = false;
    m_stop = false;
    {
        std::lock_guard lk(m_qMx);
        m_stopQueued = false;
    }
    FollowBitRate();
    // No lock is needed: the thread that uses this value does not exist yet. Zero means the line
    // is free, so the first write is not paced.
    m_lineFreeAt = 0;
    return StartCommThread(m_thread, m_running, [this] { Body(); });
}

void TCommTransmitter::RequestStop()
{
    m_notifier.Raise(m_stop);
    {
        // Set under the queue lock, or the wake-up could fall between Body's test of the flag and
        // its sleep and be lost.
        std::lock_guard lk(m_qMx);
        m_stopQueued = true;
    }
    m_qCv.notify_all();
}

void TCommTransmitter::Join()
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    std::lock_guard lk(m_qMx);
    m_queue.clear();
    m_pendingBytes = 0;
    m_pendingBlocks = 0;
}

void TCommTransmitter::ResetCounts()
{
    std::lock_guard lk(m_qMx);
    m_pendingBytes = 0;
    m_pendingBlocks = 0;
}

void TCommTransmitter::Clear()
{
    m_notifier.Raise(m_stopWrite);
    // With m_stopWrite raised, Body takes the remaining blocks off the queue unwritten. The purge
    // is repeated each round because a device write may have slipped in before the flag was seen;
    // the flag falls only when no byte is pending.
    for (;;) {
        {
            std::lock_guard port(m_portMx);
            m_device.PurgeOutput();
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

int TCommTransmitter::PendingBlocks() const
{
    std::lock_guard lk(m_qMx);
    return m_pendingBlocks;
}

long TCommTransmitter::PendingBytes() const
{
    std::lock_guard lk(m_qMx);
    return m_pendingBytes;
}

bool TCommTransmitter::HasRoom(int count) const
{
    if (count <= 0)
        return true;
    const long long size = std::max(m_settings.BufLenTrans(), 1);
    // Rounds up: 25 bytes in blocks of 10 give (25 + 9) / 10 = 3 blocks, which fit while at most
    // 29 are pending.
    const long long blocks = (count + size - 1) / size;
    std::lock_guard lk(m_qMx);
    return m_pendingBlocks + blocks <= MaxPendingBlocks;
}

bool TCommTransmitter::Write(const char* buffer, int count)
{
    if (count <= 0)
        return true;
    if (!buffer)
        return false;
    const int size = std::max(m_settings.BufLenTrans(), 1);
    const long long blocks = (static_cast<long long>(count) + size - 1) / size;
    // A write the queue can hold goes in whole, so the thread never sees
    // half of it; only one larger than the whole queue goes in piecemeal.
    const long long whole = blocks <= MaxPendingBlocks ? blocks : 1;
    // Remembered so that a close or reopen while this call waits for room ends it, and its
    // remaining bytes do not go to the next open.
    const std::uint64_t session = m_notifier.Session();
    TCommClock& wall = TSystemClock::Instance();
    std::int64_t giveUp = wall.NowMs() + m_settings.TimeOutTrans();
    int done = 0;
    std::unique_lock lk(m_qMx);
    while (done < count) {
        if (!m_device.IsOpen() || !m_running || m_notifier.Session() != session)
            break;
        const long long needed = done == 0 ? whole : 1;
        // With 30 blocks pending, a write of 3 waits, since 33 is over the limit; a write of 40
        // blocks asks for one free place at a time.
        if (m_pendingBlocks + needed > MaxPendingBlocks) {
            // Wait for the thread to make room; the caller's events do not
            // run meanwhile, so nothing can pull the caller away.
            lk.unlock();
            // Blocks this call queued earlier have not been announced yet; without this a sleeping
            // thread would not take them and no room would come.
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
                // 25 bytes in blocks of 10 become 10, 10 and 5, with First on the first and Last
                // on the third.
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
        // Progress restarts the time-out, so it bounds each wait for room and not the whole call.
        giveUp = wall.NowMs() + m_settings.TimeOutTrans();
    }
    lk.unlock();
    // One wake-up for all the blocks of one call, so that they form one batch.
    m_qCv.notify_all();
    return done >= count;
}

// Holds m_qMx except while it paces, writes or switches RTS, so callers can queue more meanwhile.
// The inner loop runs until the queue is empty; that batch shares one RTS switch in half duplex.
void TCommTransmitter::Body()
{
    std::unique_lock lk(m_qMx);
    bool started = false;   // the write in hand has bytes on the line
    bool skipping = false;   // the write in hand was dropped or cut off
    for (;;) {
        m_qCv.wait(lk, [this] { return m_stopQueued || !m_queue.empty(); });
        if (m_stopQueued)
            break;
        bool wrote = false;
        const TCommFlowCtrls flow = m_settings.FlowCtrl();
        const bool half = flow == cfcHalfHigh || flow == cfcHalfLow;
        while (!m_queue.empty()) {
            TBlock block = std::move(m_queue.front());
            m_queue.pop_front();
            lk.unlock();
            // Pacing happens only between writes, so the blocks of one write follow each other
            // without a gap. A new write also ends the skipping left by the one before.
            if (block.First) {
                started = false;
                skipping = false;
                PaceLine();
            }
            if (!skipping && !m_stopWrite && !m_stop) {
                // RTS is switched only when a block is really about to be written, and once per
                // batch: on for cfcHalfHigh, off for cfcHalfLow.
                if (!wrote) {
                    wrote = true;
                    if (half) {
                        m_clock.SleepMs(m_timings.HalfDuplexLeadMs);
                        m_device.SetRts(flow == cfcHalfHigh);
                        m_clock.SleepMs(m_rtsHold.load());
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
            // Skipped blocks are counted off too, or Clear would wait for them without end.
            m_pendingBytes = std::max(0L, m_pendingBytes - size);
            m_pendingBlocks = std::max(0, m_pendingBlocks - 1);
            m_countCv.notify_all();
            // Runs with m_qMx held: a host that called HasRoom or PendingBytes directly from here
            // would deadlock.
            m_host.BlocksLeft();
        }
        if (wrote && half) {
            lk.unlock();
            // RTS turns back only after the drain and the hold, so that the last characters are
            // not cut off.
            m_device.Drain();
            m_clock.SleepMs(m_rtsHold.load());
            m_device.SetRts(flow != cfcHalfHigh);
            lk.lock();
        }
    }
}

TCommTransmitter::TBlockResult TCommTransmitter::WriteBlock(const std::vector<char>& block, bool started)
{
    std::size_t off = 0;
    // Time-outs are real time even when the fixed waits run on a test clock.
    TCommClock& wall = TSystemClock::Instance();
    const std::int64_t deadline = wall.NowMs() + m_settings.TimeOutTrans();
    while (off < block.size()) {
        if (m_stopWrite || m_stop)
            return TBlockResult::Stopped;
        TSerialError err = TSerialError::None;
        // A driver that says what it holds (a real port whose flow control
        // holds the line) gets a new write only once it is down to the
        // write-ahead: what it holds beyond would reach the rig stale.
        if (!started && m_device.OutQueue(err) > AheadBytes()) {
            // The deadline is per block and applies only while nothing of the write is out.
            if (wall.NowMs() >= deadline)
                return TBlockResult::Dropped;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(1, m_timings.WriteSliceMs)));
            continue;
        }
        long n;
        {
            // Held for one device call only, so the purge in Clear gets its turn between attempts.
            std::lock_guard port(m_portMx);
            n = m_device.Write(block.data() + off, block.size() - off, err);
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
            const int fd = m_device.PollHandle();
            if (fd < 0)
                return TBlockResult::Stopped;
            pollfd p{fd, POLLOUT, 0};
            // Waits in slices so that the stop flags are looked at again at least every
            // WriteSliceMs, or every millisecond if that is set lower.
            const int r = ::poll(&p, 1, std::max(1, m_timings.WriteSliceMs));
            if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
                m_host.DeviceVanished(TSerialError::Vanished);
                return TBlockResult::Stopped;
            }
            continue;
        }
        if (err == TSerialError::Vanished) {
            m_host.DeviceVanished(err);
            return TBlockResult::Stopped;
        }
        m_host.WriteFailed();
        // Only a write that had nothing on the line counts as dropped; one cut off midway is
        // merely stopped.
        return started ? TBlockResult::Stopped : TBlockResult::Dropped;
    }
    return TBlockResult::Written;
}

void TCommTransmitter::PaceLine()
{
    const int ahead = std::max(0, m_timings.WriteAheadMs);
    while (!m_stopWrite && !m_stop) {
        // With the line free at 1200, 50 ms ahead and now 1000, the wait is 150 ms, slept in
        // slices so a stop is noticed.
        const double wait = m_lineFreeAt - ahead - static_cast<double>(m_clock.NowMs());
        if (wait <= 0)
            return;
        m_clock.SleepMs(static_cast<int>(std::min<double>(std::ceil(wait), std::max(1, m_timings.WriteSliceMs))));
    }
}

long TCommTransmitter::AheadBytes() const
{
    // At 960 characters per second and 50 ms ahead this is 48 bytes; at least 1, so a slow line
    // still gets writes.
    return std::max(1L, static_cast<long>(m_lineRate.load()) * std::max(0, m_timings.WriteAheadMs) / 1000);
}

void TCommTransmitter::NoteOnLine(std::size_t bytes)
{
    const double now = static_cast<double>(m_clock.NowMs());
    // A busy line is extended, an idle one starts from now: 96 bytes at 960 per second add 100 ms
    // to whichever is later.
    m_lineFreeAt = std::max(m_lineFreeAt, now) + static_cast<double>(bytes) * 1000.0 / std::max(1, m_lineRate.load());
}
