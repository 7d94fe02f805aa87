#pragma once
// The rigctld network protocol as Hamlib's NET rigctl client (model 2) speaks
// it: one request line in, the reply text out. Toolkit-free; the answers come
// from a TRigctlRig, so the parser never touches the panel itself.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Hamlib's error codes as they travel in "RPRT n".
namespace RigctlError {
constexpr int Ok = 0;
constexpr int Invalid = -1;   // bad argument or unreadable request
constexpr int NotImplemented = -4;
constexpr int Rejected = -9;
constexpr int NotAvailable = -11;   // the panel has nothing mapped for it
}

class TRigctlRig {
public:
    virtual ~TRigctlRig() = default;
    // nullopt: the panel has no such part.
    virtual std::optional<long long> Frequency() = 0;
    virtual int SetFrequency(long long hz) = 0;
    // The Hamlib token of the lit mode button ("" when none is lit).
    virtual std::optional<std::string> Mode() = 0;
    virtual std::vector<std::string> Modes() = 0;
    virtual int SetMode(const std::string& token) = 0;
    virtual std::optional<bool> Ptt() = 0;
    virtual int SetPtt(bool on) = 0;
    // dB relative to S9.
    virtual std::optional<int> Strength() = 0;
};

// Hamlib's bit for a mode token, 0 for one it does not know.
unsigned long long RigctlModeBit(const std::string& token);

// One client's side of the conversation: bytes in, reply bytes out.
class TRigctlSession {
public:
    static constexpr std::size_t MaxLine = 1024;

    explicit TRigctlSession(TRigctlRig& rig) : m_rig(rig) {}

    // Appends the reply to out. After a "q" or a line longer than MaxLine the
    // session is closed and takes no more input.
    void Feed(const std::string& bytes, std::string& out);
    bool Closed() const { return m_closed; }
    // One complete request line (without its LF); the reply is appended.
    void HandleLine(const std::string& line, std::string& out);

private:
    TRigctlRig& m_rig;
    std::string m_pending;
    bool m_closed = false;
};
