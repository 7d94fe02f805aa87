#pragma once
// The port's transmitter: a bounded queue of blocks and the thread that
// writes them, paced to the line's bit rate, each write whole or not at all.
#include "CommClock.h"
#include "CommLineSettings.h"
#include "CommNotifier.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// What the transmit thread tells the component; no call waits for the
// owner's thread.
class TCommTransmitHost {
public:
    // Blocks left the queue (gone to the line or dropped): there is room.
    virtual void BlocksLeft() = 0;
    // The device refused a write; line errors may say why.
    virtual void WriteFailed() = 0;
    virtual void DeviceVanished(TSerialError cause) = 0;

protected:
    ~TCommTransmitHost() = default;
};

class TCommTransmitter {
public:
    static constexpr int MaxPendingBlocks = 32;

    TCommTransmitter(TSerialDevice& device, const TCommLineSettings& settings, const TSerialTimings& timings,
                     TCommClock& clock, TCommNotifier& notifier, TCommTransmitHost& host);
    ~TCommTransmitter();
    TCommTransmitter(const TCommTransmitter&) = delete;
    TCommTransmitter& operator=(const TCommTransmitter&) = delete;

    // Starts the thread afresh; false when it cannot start.
    bool Start();
    // Tells the thread to stop; Join waits for it and empties the queue.
    void RequestStop();
    void Join();
    bool Running() const { return m_running.load(); }
    // A new open: nothing is pending.
    void ResetCounts();
    // The bit rate changed: the pacing and the half-duplex hold follow.
    void FollowBitRate();

    // See TCustomCommX::Write and HasRoom.
    bool Write(const char* buffer, int count);
    bool HasRoom(int count) const;
    // Drops what waits and what the device holds, and waits until the
    // queue is empty; the write in hand stops between bytes.
    void Clear();

    int PendingBlocks() const;
    long PendingBytes() const;
    int RtsHoldMs() const { return m_rtsHold.load(); }
    std::uint64_t WritesDone() const { return m_writesDone.load(); }
    std::uint64_t WritesDropped() const { return m_writesDropped.load(); }

private:
    // A block of a write; First and Last mark the write's ends.
    struct TBlock {
        std::vector<char> Bytes;
        bool First = false;
        bool Last = false;
    };
    enum class TBlockResult { Written, Dropped, Stopped };

    void Body();
    // started: an earlier block of the same write is on the line already, so
    // this one must follow whatever the wait (only a stop ends it).
    TBlockResult WriteBlock(const std::vector<char>& block, bool started);
    // Waits until the line, at its bit rate, is within WriteAheadMs of
    // having carried what was written (a device that cannot say what it
    // holds, such as a pseudo-terminal, would take far more).
    void PaceLine();
    void NoteOnLine(std::size_t bytes);
    // The write-ahead in bytes at the line's rate.
    long AheadBytes() const;

    TSerialDevice& m_device;
    const TCommLineSettings& m_settings;
    const TSerialTimings& m_timings;
    TCommClock& m_clock;
    TCommNotifier& m_notifier;
    TCommTransmitHost& m_host;

    std::atomic<int> m_rtsHold{2};
    std::atomic<int> m_lineRate{960};   // characters per second
    double m_lineFreeAt = 0;   // thread: when the line has carried all written

    // Port lock: a write start and an output discard never overlap.
    std::mutex m_portMx;
    // Counter lock, also guarding the block queue.
    mutable std::mutex m_qMx;
    std::condition_variable m_qCv;   // the thread waits for blocks
    std::condition_variable m_countCv;   // callers wait for the counters to fall
    std::deque<TBlock> m_queue;
    long m_pendingBytes = 0;
    int m_pendingBlocks = 0;
    bool m_stopQueued = false;

    std::atomic<bool> m_stopWrite{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<std::uint64_t> m_writesDone{0};
    std::atomic<std::uint64_t> m_writesDropped{0};
    std::thread m_thread;
};
