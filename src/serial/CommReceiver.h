#pragma once
// The port's receiver: a thread that waits on the device and an eventfd and
// hands each event to the owner's thread, waiting until it ran there.
#include "CommNotifier.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <atomic>
#include <cstdint>
#include <thread>

// What the receive thread tells the component. The reports wait until the
// owner's thread ran them, or until stop is raised.
class TCommReceiveHost {
public:
    // Line errors and a break counted since the last look.
    virtual int TakeLineErrors(bool* breakSeen) = 0;
    virtual void ErrorsSeen(int bits, const std::atomic<bool>& stop) = 0;
    virtual void BreakSeen(const std::atomic<bool>& stop) = 0;
    virtual void DataWaiting(const std::atomic<bool>& stop) = 0;
    virtual void DeviceVanished(TSerialError cause) = 0;

protected:
    ~TCommReceiveHost() = default;
};

class TCommReceiver {
public:
    TCommReceiver(TSerialDevice& device, const TSerialTimings& timings, TCommNotifier& notifier, TCommReceiveHost& host)
        : m_device(device), m_timings(timings), m_notifier(notifier), m_host(host)
    {
    }
    ~TCommReceiver();
    TCommReceiver(const TCommReceiver&) = delete;
    TCommReceiver& operator=(const TCommReceiver&) = delete;

    // Starts the thread afresh; false when it cannot start.
    bool Start();
    // Tells the thread to stop and wakes it; Join waits for it.
    void RequestStop();
    void Join();
    bool Running() const { return m_running.load(); }

    // The owner's thread: what a data handler was offered, and what was read.
    void NoteOffered(long bytes) { m_offered = bytes; }
    void NoteRead(int bytes) { m_bytesRead.fetch_add(static_cast<std::uint64_t>(bytes)); }

    std::uint64_t Wakeups() const { return m_wakeups.load(); }

private:
    void Body();

    TSerialDevice& m_device;
    const TSerialTimings& m_timings;
    TCommNotifier& m_notifier;
    TCommReceiveHost& m_host;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<std::uint64_t> m_wakeups{0};
    std::atomic<std::uint64_t> m_bytesRead{0};
    // What the last data handler was told was waiting; -1 while none ran.
    std::atomic<long> m_offered{-1};
    std::thread m_thread;
    int m_wakeFd = -1;
};
