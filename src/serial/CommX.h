#pragma once
// The serial port component: one port as a facade over its line settings
// (CommLineSettings.h), its transmitter (a bounded queue of blocks and the
// thread that paces them onto the line, CommTransmitter.h) and its receiver
// (a thread that waits on the device, CommReceiver.h), which hand each event
// to the owner's thread (CommNotifier.h) and from there to one listener.
#include "CommClock.h"
#include "CommLineSettings.h"
#include "CommNotifier.h"
#include "CommReceiver.h"
#include "CommTransmitter.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

// Line error bits as CommError reports them.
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

class TCustomCommX;

// What the port tells its owner, on the owner's thread. A listener overrides
// what it wants to hear of.
class TCommEvents {
public:
    // receiveSize bytes wait to be read.
    virtual void CommReceived(TCustomCommX& sender, int receiveSize);
    virtual void CommBreak(TCustomCommX& sender);
    // errorState: the ce* bits.
    virtual void CommError(TCustomCommX& sender, int errorState);
    // The device went away; the port is already closed when this runs.
    virtual void CommDeviceLost(TCustomCommX& sender, TSerialError cause);
    // Writes left the queue (gone to the line or dropped): there is room.
    // Posted, so it runs from the owner's event loop, never inside a call
    // of the owner into the component.
    virtual void CommTransmitted(TCustomCommX& sender);

protected:
    ~TCommEvents() = default;
};

class TCustomCommX {
public:
    static constexpr int MaxPendingBlocks = TCommTransmitter::MaxPendingBlocks;
    static constexpr std::uintptr_t NoHandle = ~std::uintptr_t(0);

    // Without a device the component opens its port by name: a tty, or a
    // server on the network (PortDevice.h). The sink may be
    // given later (SetSink) but must outlive every open.
    explicit TCustomCommX(std::unique_ptr<TSerialDevice> device = nullptr, TCommNotifySink* sink = nullptr,
                          const TSerialTimings& timings = {}, TCommClock* clock = nullptr);
    virtual ~TCustomCommX();
    TCustomCommX(const TCustomCommX&) = delete;
    TCustomCommX& operator=(const TCustomCommX&) = delete;

    void SetSink(TCommNotifySink* sink) { m_notifier.SetSink(sink); }
    // The one listener (none: events are dropped); it must outlive its setting.
    void SetEvents(TCommEvents* events) { m_events = events; }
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
    int PortNo() const { return m_settings.PortNo(); }
    void SetPortNo(int n);
    // A device path used in place of COMn when not empty ("/dev/ttyUSB0").
    std::string DevicePath() const { return m_settings.DevicePath(); }
    void SetDevicePath(const std::string& path);
    // The device that Open opens: the path, else COMn as /dev/ttyS{n-1}.
    std::string DeviceName() const { return m_settings.DeviceName(); }
    int BitRate() const { return m_settings.BitRate(); }
    void SetBitRate(int v);
    int CharSize() const { return m_settings.CharSize(); }
    void SetCharSize(int v);
    TCommParityBits ParityBit() const { return m_settings.ParityBit(); }
    void SetParityBit(TCommParityBits v);
    TCommStopBits StopBit() const { return m_settings.StopBit(); }
    void SetStopBit(TCommStopBits v);
    TCommFlowCtrls FlowCtrl() const { return m_settings.FlowCtrl(); }
    void SetFlowCtrl(TCommFlowCtrls v);
    int TimeOutTrans() const { return m_settings.TimeOutTrans(); }
    void SetTimeOutTrans(int ms);
    int TimeOutReceive() const { return m_settings.TimeOutReceive(); }
    unsigned char XonChar() const { return m_settings.XonChar(); }
    void SetXonChar(unsigned char c);
    unsigned char XoffChar() const { return m_settings.XoffChar(); }
    void SetXoffChar(unsigned char c);
    int BufLenTrans() const { return m_settings.BufLenTrans(); }
    void SetBufLenTrans(int n);
    int BufLenReceive() const { return m_settings.BufLenReceive(); }
    void SetBufLenReceive(int n);
    bool Silent() const { return m_silent; }
    void SetSilent(bool on) { m_silent = on; }
    std::uintptr_t Handle() const;
    int Tag = 0;

    // State the tests and the benchmarks look at.
    int PendingBlocks() const { return m_transmitter.PendingBlocks(); }
    long PendingBytes() const { return m_transmitter.PendingBytes(); }
    int RtsHoldTime() const { return m_transmitter.RtsHoldMs(); }
    bool TransmitRunning() const { return m_transmitter.Running(); }
    bool ReceiveRunning() const { return m_receiver.Running(); }
    std::uint64_t ReceiveWakeups() const { return m_receiver.Wakeups(); }
    std::uint64_t NotificationsPosted() const { return m_notifier.Posted(); }
    // Writes that went to the line whole, and writes dropped whole because
    // the device took no byte of them within the transmit time-out.
    std::uint64_t WritesDone() const { return m_transmitter.WritesDone(); }
    std::uint64_t WritesDropped() const { return m_transmitter.WritesDropped(); }
    const TLineConfig& LineConfig() const { return m_settings.Config(); }

private:
    void Fail(const QString& message, TSerialError cause = TSerialError::None);
    void Check(const TCommApplied& applied);
    void Reopen();
    void StopThreads();

    // The threads' reports, apart from the component so that a thread never
    // reads the component's virtual table while the component is destroyed
    // (its threads are joined in its destructor).
    class TThreadReports final : public TCommTransmitHost, public TCommReceiveHost {
    public:
        explicit TThreadReports(TCustomCommX& comm) : m_comm(comm) {}
        void BlocksLeft() override { m_comm.BlocksLeft(); }
        void WriteFailed() override { m_comm.WriteFailed(); }
        void DeviceVanished(TSerialError cause) override { m_comm.DeviceVanished(cause); }
        int TakeLineErrors(bool* breakSeen) override { return m_comm.TakeLineErrors(breakSeen); }
        void ErrorsSeen(int bits, const std::atomic<bool>& stop) override { m_comm.ErrorsSeen(bits, stop); }
        void BreakSeen(const std::atomic<bool>& stop) override { m_comm.BreakSeen(stop); }
        void DataWaiting(const std::atomic<bool>& stop) override { m_comm.DataWaiting(stop); }

    private:
        TCustomCommX& m_comm;
    };

    // From the transmit thread.
    void BlocksLeft();
    void WriteFailed();
    // From either thread.
    void DeviceVanished(TSerialError cause);
    // From the receive thread (TakeLineErrors also from the others).
    int TakeLineErrors(bool* breakSeen);
    void ErrorsSeen(int bits, const std::atomic<bool>& stop);
    void BreakSeen(const std::atomic<bool>& stop);
    void DataWaiting(const std::atomic<bool>& stop);

    // Handlers that run on the owner's thread.
    void DataWaitingHandler();
    void BreakHandler();
    void ErrorHandler(int bits);
    void TransmittedHandler();
    void LostHandler(TSerialError cause);

    std::unique_ptr<TSerialDevice> m_device;
    TSerialTimings m_timings;
    TCommClock* m_clock;
    TCommEvents* m_events = nullptr;
    bool m_silent = false;
    TCommLineSettings m_settings;
    TCommNotifier m_notifier;
    TThreadReports m_reports{*this};
    TCommTransmitter m_transmitter;
    TCommReceiver m_receiver;

    std::atomic<bool> m_lostReported{false};
    std::atomic<bool> m_transmittedPosted{false};
    std::mutex m_countersMx;
    TLineCounters m_counters;
    bool m_haveCounters = false;
};

// The published component; all behaviour is in TCustomCommX.
class TCommX : public TCustomCommX {
public:
    using TCustomCommX::TCustomCommX;
};
