#pragma once
// The port's line settings: the values the owner sets, and their application
// to a device, one field at a time. Applying says what failed; whether that
// is thrown is the component's choice (a silent port goes on).
#include "SerialDevice.h"

#include <QString>

#include <atomic>
#include <optional>
#include <string>

// A fixed underlying type: a stored value outside the names is valid, not applied.
enum TCommParityBits : int { cpbNone, cpbOdd, cpbEven };
enum TCommStopBits : int { csb1, csb1p5, csb2 };
enum TCommFlowCtrls : int { cfcRtsCts, cfcDtrDsr, cfcXonXoff, cfcHalfHigh, cfcHalfLow, cfcNone };

struct TCommFailure {
    QString Message;
    TSerialError Cause = TSerialError::None;
};
using TCommApplied = std::optional<TCommFailure>;

class TCommLineSettings {
public:
    int PortNo() const { return m_portNo; }
    void SetPortNo(int n) { m_portNo = n; }
    std::string DevicePath() const { return m_devicePath; }
    void SetDevicePath(const std::string& path) { m_devicePath = path; }
    // The device to open: the path, else COMn as /dev/ttyS{n-1}.
    std::string DeviceName() const;

    int BitRate() const { return m_bitRate; }
    void SetBitRate(int v) { m_bitRate = v; }
    // Characters per second at the bit rate (ten bits a character).
    int CharsPerSecond() const;
    // How long RTS is held around a half-duplex batch: one character's time.
    int RtsHoldMs() const;
    int CharSize() const { return m_charSize; }
    void SetCharSize(int v) { m_charSize = v; }
    TCommParityBits ParityBit() const { return m_parity; }
    void SetParityBit(TCommParityBits v) { m_parity = v; }
    TCommStopBits StopBit() const { return m_stop; }
    void SetStopBit(TCommStopBits v) { m_stop = v; }
    // Read by the transmit thread.
    TCommFlowCtrls FlowCtrl() const { return static_cast<TCommFlowCtrls>(m_flow.load()); }
    void SetFlowCtrl(TCommFlowCtrls v) { m_flow = v; }
    int TimeOutTrans() const { return m_timeOutTrans.load(); }
    void SetTimeOutTrans(int ms) { m_timeOutTrans = ms; }
    int TimeOutReceive() const { return m_timeOutReceive; }
    unsigned char XonChar() const { return m_xon; }
    void SetXonChar(unsigned char c) { m_xon = c; }
    unsigned char XoffChar() const { return m_xoff; }
    void SetXoffChar(unsigned char c) { m_xoff = c; }
    int BufLenTrans() const { return m_bufLenTrans; }
    void SetBufLenTrans(int n) { m_bufLenTrans = n; }
    int BufLenReceive() const { return m_bufLenReceive; }
    void SetBufLenReceive(int n) { m_bufLenReceive = n; }

    // The device's own configuration, the ground the fields are applied on.
    void TakeCurrent(TSerialDevice& device);
    const TLineConfig& Config() const { return m_config; }

    TCommApplied ApplyBitRate(TSerialDevice& device);
    TCommApplied ApplyCharSize(TSerialDevice& device);
    TCommApplied ApplyParity(TSerialDevice& device);
    TCommApplied ApplyStop(TSerialDevice& device);
    TCommApplied ApplyFlow(TSerialDevice& device);
    TCommApplied ApplyXon(TSerialDevice& device);
    TCommApplied ApplyXoff(TSerialDevice& device);
    TCommApplied ApplyBufferSizes(TSerialDevice& device);

private:
    template <class Change>
    TCommApplied Apply(TSerialDevice& device, Change change, const QString& message);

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
    TLineConfig m_config;
};
