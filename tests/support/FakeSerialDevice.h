#pragma once
// A serial device in memory that records every call with the time of a
// (manual) clock, refuses what it is told to, and can vanish.
#include "Clock.h"
#include "SerialDevice.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct TFakeCall {
    std::int64_t t = 0;
    std::string op;   // "Open", "SetConfig", "Write", "SetRts", ...
    std::string data;   // path for Open, bytes for Write
    bool on = false;   // SetRts / SetDtr
    TLineConfig config;   // SetConfig
};

class TFakeSerialDevice final : public TSerialDevice {
public:
    explicit TFakeSerialDevice(TCommClock& clock);
    ~TFakeSerialDevice() override;

    // Test controls; any thread.
    TSerialError OpenResult = TSerialError::None;
    std::function<bool(const TLineConfig&)> Refuse;   // true: SetConfig fails
    TSerialError QueueSizesResult = TSerialError::None;
    std::atomic<bool> WritesBlocked{false};   // writes move nothing
    // Bytes the device takes before it blocks (then 0); -1: no limit.
    std::atomic<long> WriteRoom{-1};
    std::atomic<int> RefusedWrites{0};   // writes that moved nothing
    // What the driver says it holds of what was written; -1: it cannot tell.
    std::atomic<long> OutQueued{-1};
    std::atomic<int> OutQueueAsked{0};
    void InjectInput(const std::string& bytes);
    void Vanish();
    void SetInitialConfig(const TLineConfig& c);
    // From now on the driver keeps line counts, these ones.
    void SetCounters(const TLineCounters& c);

    std::vector<TFakeCall> Calls() const;
    std::vector<std::string> Ops() const;   // just the op names, in order
    std::vector<TFakeCall> CallsOf(const std::string& op) const;
    std::string Written() const;
    TLineConfig CurrentConfig() const;
    void ClearCalls();

    TSerialError Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override;
    int PollHandle() const override;
    TSerialError GetConfig(TLineConfig& config) override;
    TSerialError SetConfig(const TLineConfig& config) override;
    TSerialError SetQueueSizes(int input, int output) override;
    TSerialError PurgeInput() override;
    TSerialError PurgeOutput() override;
    TSerialError SetRts(bool on) override;
    TSerialError SetDtr(bool on) override;
    TSerialError Drain() override;
    long Write(const char* data, std::size_t count, TSerialError& err) override;
    long Read(char* data, std::size_t count, TSerialError& err) override;
    long InQueue(TSerialError& err) override;
    long OutQueue(TSerialError& err) override;
    bool ReadCounters(TLineCounters& counters) override;

private:
    void Record(TFakeCall call);
    void SignalLocked();

    TCommClock& m_clock;
    mutable std::mutex m_mx;
    std::vector<TFakeCall> m_calls;
    bool m_open = false;
    bool m_vanished = false;
    int m_pipe[2] = {-1, -1};
    bool m_signalled = false;
    std::string m_input;
    std::string m_written;
    TLineConfig m_config;
    TLineConfig m_saved;
    bool m_haveCounters = false;
    TLineCounters m_counters;
};
