#pragma once
// The serial port component: one port, a transmit thread fed by a bounded
// queue of blocks, and a receive thread that waits on the device and hands
// each event to the owner's thread synchronously.
#include "CommClock.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A fixed underlying type: a stored value outside the names is valid, not applied.
enum TCommParityBits : int { cpbNone, cpbOdd, cpbEven };
enum TCommStopBits : int { csb1, csb1p5, csb2 };
enum TCommFlowCtrls : int { cfcRtsCts, cfcDtrDsr, cfcXonXoff, cfcHalfHigh, cfcHalfLow, cfcNone };

// Line error bits as OnError reports them.
enum : int { ceOverrun = 2, ceParity = 4, ceFrame = 8 };

class ECommError : public std::runtime_error {
public:
    explicit ECommError(const QString& message, TSerialError cause = TSerialError::None);
    QString Message() const { return m_message; }
    TSerialError Cause() const { return m_cause; }

private:
    QString m_message;
    TSerialError m_cause;
};

// Carries calls from the worker threads to the thread that owns the
// component; Post is called from any thread. The component never waits for
// the owner's thread to run them from inside one of its own calls, so no
// handler of the owner is ever re-entered by the component.
class TCommNotifySink {
public:
    virtual ~TCommNotifySink() = default;
    virtual void Post(std::function<void()> call) = 0;
};

class TCustomCommX;
using TCommReceiveEvent = std::function<void(TCustomCommX& sender, int receiveSize)>;
using TCommBreakEvent = std::function<void(TCustomCommX& sender)>;
using TCommErrEvent = std::function<void(TCustomCommX& sender, int errorState)>;
using TCommLostEvent = std::function<void(TCustomCommX& sender, TSerialError cause)>;
using TCommTransmitEvent = std::function<void(TCustomCommX& sender)>;

class TCustomCommX {
public:
    static constexpr int MaxPendingBlocks = 32;
    static constexpr std::uintptr_t NoHandle = ~std::uintptr_t(0);

    // Without a device the component opens its port by name: a tty, or a
    // server on the network (PortDevice.h). The sink may be
    // given later (SetSink) but must outlive every open.
    explicit TCustomCommX(std::unique_ptr<TSerialDevice> device = nullptr, TCommNotifySink* sink = nullptr,
                          const TSerialTimings& timings = {}, TCommClock* clock = nullptr);
    virtual ~TCustomCommX();
    TCustomCommX(const TCustomCommX&) = delete;
    TCustomCommX& operator=(const TCustomCommX&) = delete;

    void SetSink(TCommNotifySink* sink) { m_sink = sink; }
    const TSerialTimings& Timings() const { return m_timings; }

    void Open();
    void Close();
    bool IsOpen() const { return m_device->IsOpen(); }

    bool SendString(const QByteArray& bytes);
    // Each character as one byte (Latin-1), the way received bytes become text.
    bool SendString(const QString& text);
    // Queues the bytes as one write: the line gets all of them or, when the
    // transmit time-out passes before its first byte could go, none. When
    // the queue is full the caller waits for room, without running any of
    // its thread's events, at most TimeOutTrans without progress (then
    // false). A GUI caller asks HasRoom first and so never waits.
    virtual bool Write(const char* buffer, int count);
    // Whether a write of count bytes would be queued at once.
    bool HasRoom(int count) const;
    // Up to count bytes that have arrived, without waiting: the number read,
    // or -1 when the port is closed, has no receive thread or the read fails.
    virtual int Read(char* buffer, int count);
    int InQueueCount();

    void ClearTransmit();
    void ClearReceive();
    void SetRTS(bool on);
    void SetDTR(bool on);
    void ApplyTimeouts();
    void ApplyBufferSizes();
    void StartThreads();

    // Properties; a change while open is applied at once.
    int PortNo() const { return m_portNo; }
    void SetPortNo(int n);
    // A device path used in place of COMn when not empty ("/dev/ttyUSB0").
    std::string DevicePath() const { return m_devicePath; }
    void SetDevicePath(const std::string& path);
    // The device that Open opens: the path, else COMn as /dev/ttyS{n-1}.
    std::string DeviceName() const;
    int BitRate() const { return m_bitRate; }
    void SetBitRate(int v);
    int CharSize() const { return m_charSize; }
    void SetCharSize(int v);
    TCommParityBits ParityBit() const { return m_parity; }
    void SetParityBit(TCommParityBits v);
    TCommStopBits StopBit() const { return m_stop; }
    void SetStopBit(TCommStopBits v);
    TCommFlowCtrls FlowCtrl() const { return static_cast<TCommFlowCtrls>(m_flow.load()); }
    void SetFlowCtrl(TCommFlowCtrls v);
    int TimeOutTrans() const { return m_timeOutTrans.load(); }
    void SetTimeOutTrans(int ms);
    int TimeOutReceive() const { return m_timeOutReceive; }
    unsigned char XonChar() const { return m_xon; }
    void SetXonChar(unsigned char c);
    unsigned char XoffChar() const { return m_xoff; }
    void SetXoffChar(unsigned char c);
    int BufLenTrans() const { return m_bufLenTrans; }
    void SetBufLenTrans(int n);
    int BufLenReceive() const { return m_bufLenReceive; }
    void SetBufLenReceive(int n);
    bool Silent() const { return m_silent; }
    void SetSilent(bool on) { m_silent = on; }
    std::uintptr_t Handle() const;
    int Tag = 0;

    TCommReceiveEvent OnReceive;
    TCommBreakEvent OnBreak;
    TCommErrEvent OnError;
    // The device went away; the port is already closed when this runs.
    TCommLostEvent OnDeviceLost;
    // Writes left the queue (gone to the line or dropped): there is room.
    // Posted, so it runs from the owner's event loop, never inside a call
    // of the owner into the component.
    TCommTransmitEvent OnTransmitted;

    // State the tests and the benchmarks look at.
    int PendingBlocks() const;
    long PendingBytes() const;
    int RtsHoldTime() const { return m_rtsHold.load(); }
    bool TransmitRunning() const { return m_txRunning.load(); }
    bool ReceiveRunning() const { return m_rxRunning.load(); }
    std::uint64_t ReceiveWakeups() const { return m_rxWakeups.load(); }
    std::uint64_t NotificationsPosted() const { return m_posted.load(); }
    // Writes that went to the line whole, and writes dropped whole because
    // the device took no byte of them within the transmit time-out.
    std::uint64_t WritesDone() const { return m_writesDone.load(); }
    std::uint64_t WritesDropped() const { return m_writesDropped.load(); }
    const TLineConfig& LineConfig() const { return m_config; }

private:
    struct TLink;
    struct TSyncCall;

    void Fail(const QString& message, TSerialError cause = TSerialError::None);
    void ApplyConfig(const std::function<void(TLineConfig&)>& change, const QString& message);
    void ApplyBitRate();
    void ApplyCharSize();
    void ApplyParity();
    void ApplyStop();
    void ApplyFlow();
    void ApplyXon();
    void ApplyXoff();
    void Reopen();

    // A block of a write; First and Last mark the write's ends.
    struct TBlock {
        std::vector<char> Bytes;
        bool First = false;
        bool Last = false;
    };
    enum class TBlockResult { Written, Dropped, Stopped };

    void TransmitBody();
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
    void PostTransmitted();
    void TransmittedHandler();
    void ReceiveBody();
    int TakeLineErrors(bool* breakSeen);
    // Hands a call to the owner's thread and waits until it ran or until
    // the waiting thread is told to stop.
    void NotifySync(std::function<void()> call, const std::atomic<bool>& stop);
    // Hands a call to the owner's thread without waiting for it.
    void NotifyAsync(std::function<void()> call);
    void ReportLost(TSerialError cause);
    void StopThreads();

    // Handlers that run on the owner's thread.
    void DataWaitingHandler();
    void BreakHandler();
    void ErrorHandler(int bits);
    void LostHandler(TSerialError cause);

    std::unique_ptr<TSerialDevice> m_device;
    TCommNotifySink* m_sink;
    TSerialTimings m_timings;
    TCommClock* m_clock;
    std::shared_ptr<TLink> m_link;

    bool m_silent = false;
    int m_portNo = 1;
    std::string m_devicePath;
    int m_bitRate = 9600;
    int m_charSize = 8;
    TCommParityBits m_parity = cpbNone;
    TCommStopBits m_stop = csb1;
    std::atomic<int> m_flow{cfcRtsCts};
    std::atomic<int> m_timeOutTrans{3000};
    int m_timeOutReceive = 3000;
    unsigned char m_xon = 17;
    unsigned char m_xoff = 19;
    int m_bufLenTrans = 2048;
    int m_bufLenReceive = 2048;
    std::atomic<int> m_rtsHold{2};
    std::atomic<int> m_lineRate{960};   // characters per second: BitRate div 10
    double m_lineFreeAt = 0;   // transmit thread: when the line has carried all written
    TLineConfig m_config;

    // Port lock: a write start and an output discard never overlap.
    std::mutex m_portMx;
    // Counter lock, also guarding the block queue.
    mutable std::mutex m_qMx;
    std::condition_variable m_qCv;   // the transmit thread waits for blocks
    std::condition_variable m_countCv;   // callers wait for the counters to fall
    std::deque<TBlock> m_queue;
    long m_pendingBytes = 0;
    int m_pendingBlocks = 0;
    bool m_txStopQueued = false;

    std::atomic<bool> m_stopWrite{false};
    std::atomic<bool> m_txStop{false};
    std::atomic<bool> m_rxStop{false};
    std::atomic<bool> m_txRunning{false};
    std::atomic<bool> m_rxRunning{false};
    std::atomic<bool> m_lostReported{false};
    std::atomic<std::uint64_t> m_rxWakeups{0};
    std::atomic<std::uint64_t> m_posted{0};
    std::atomic<std::uint64_t> m_writesDone{0};
    std::atomic<std::uint64_t> m_writesDropped{0};
    std::atomic<bool> m_transmittedPosted{false};
    std::atomic<std::uint64_t> m_bytesRead{0};
    // What the last data handler was told was waiting; -1 while none ran.
    std::atomic<long> m_offered{-1};
    std::thread m_tx;
    std::thread m_rx;
    int m_wakeFd = -1;

    std::mutex m_countersMx;
    TLineCounters m_counters;
    bool m_haveCounters = false;
};

// The published component; all behaviour is in TCustomCommX.
class TCommX : public TCustomCommX {
public:
    using TCustomCommX::TCustomCommX;
};
