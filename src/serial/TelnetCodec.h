#pragma once
// The telnet side of a serial port served with COM-port control (RFC 2217):
// the bytes from the server become data and the answers owed to it, data
// for the server gets its IAC bytes doubled, and line settings become
// COM-PORT-OPTION subnegotiations. No sockets here; a sequence split
// anywhere between two reads is completed by the next one.
#include "SerialDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Telnet {
constexpr unsigned char SE = 240;
constexpr unsigned char SB = 250;
constexpr unsigned char WILL = 251;
constexpr unsigned char WONT = 252;
constexpr unsigned char DO = 253;
constexpr unsigned char DONT = 254;
constexpr unsigned char IAC = 255;

constexpr unsigned char OptBinary = 0;
constexpr unsigned char OptEcho = 1;
constexpr unsigned char OptSuppressGoAhead = 3;
constexpr unsigned char OptComPort = 44;

// COM-PORT-OPTION commands from the client; the server answers with 100 more.
constexpr unsigned char CpSetBaudRate = 1;
constexpr unsigned char CpSetDataSize = 2;
constexpr unsigned char CpSetParity = 3;
constexpr unsigned char CpSetStopSize = 4;
constexpr unsigned char CpSetControl = 5;
constexpr unsigned char CpFlowSuspend = 8;
constexpr unsigned char CpFlowResume = 9;
constexpr unsigned char CpPurgeData = 12;
constexpr unsigned char CpServerOffset = 100;

// SET-CONTROL values.
constexpr unsigned char CtlFlowNone = 1;
constexpr unsigned char CtlFlowXonXoff = 2;
constexpr unsigned char CtlFlowHardware = 3;
constexpr unsigned char CtlDtrOn = 8;
constexpr unsigned char CtlDtrOff = 9;
constexpr unsigned char CtlRtsOn = 11;
constexpr unsigned char CtlRtsOff = 12;

// PURGE-DATA values: what the server has received from the line, what it
// still has to send on it.
constexpr unsigned char PurgeFromLine = 1;
constexpr unsigned char PurgeToLine = 2;
}   // namespace Telnet

class TTelnetCodec {
public:
    enum class TComPort { Pending, Agreed, Refused };

    // The opening offers: we will do COM-port control, binary and no
    // go-ahead, and ask the server for binary and no go-ahead.
    std::string Start();

    // Bytes from the server: data is appended to data, the negotiation
    // answers we owe the server to reply.
    void Receive(const char* bytes, std::size_t count, std::string& data, std::string& reply);
    // Data for the server: IAC doubled, and a CR that no LF follows sent as
    // CR NUL while the server refuses binary.
    void Encode(const char* bytes, std::size_t count, std::string& out) const;

    TComPort ComPort() const;
    // The server asked us to stop sending (FLOWCONTROL-SUSPEND) and has not
    // resumed yet.
    bool Suspended() const { return m_suspended; }
    // The bit rate the server last reported, -1 before any report.
    long ServerBitRate() const { return m_serverBitRate; }

    // One COM-PORT-OPTION subnegotiation, its value's IAC bytes doubled.
    static std::string ComPortCommand(unsigned char command, const std::string& value);
    // The commands that change the line from before to after, in the order
    // the option recommends (rate, data size, parity, stop size, then flow
    // control and the DTR and RTS lines); every one of them without before.
    static std::string LineCommands(const TLineConfig* before, const TLineConfig& after);

private:
    enum class TState : std::uint8_t { Data, Iac, Option, Sub, SubIac };
    enum class TQ : std::uint8_t { No, Yes, WantYes };
    static constexpr std::size_t MaxSub = 64;

    void Negotiate(unsigned char verb, unsigned char option, std::string& reply);
    void Subnegotiation();
    bool BinaryIn() const { return m_him[Telnet::OptBinary] != TQ::No; }
    bool BinaryOut() const { return m_us[Telnet::OptBinary] != TQ::No; }

    TState m_state = TState::Data;
    unsigned char m_verb = 0;
    bool m_crIn = false;
    std::string m_sub;
    bool m_subTooLong = false;
    std::array<TQ, 256> m_us{};   // options we do
    std::array<TQ, 256> m_him{};   // options the server does
    bool m_started = false;
    bool m_suspended = false;
    long m_serverBitRate = -1;
};
