#pragma once
// The rigctld network protocol as Hamlib's NET rigctl client (model 2) speaks
// it: one request line in, the reply text out. Toolkit-free; the answers come
// from a TRigctlRig, so the parser never touches the panel itself.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Hamlib's error codes as they travel in "RPRT n".
namespace RigctlError {
constexpr int Ok = 0;
constexpr int Invalid = -1;   // bad argument or unreadable request
constexpr int TimedOut = -5;   // the radio did not answer
constexpr int Io = -6;   // the port is not open
constexpr int Rejected = -9;   // the radio refused the command
constexpr int NotAvailable = -11;   // the panel has nothing mapped for it, or the command is unknown
// Not a Hamlib code: the set went to the radio and its verdict comes later,
// through TRigctlRig::Verdict.
constexpr int Pending = 1;
}

enum class TRigctlVfo { A, B };

class TRigctlRig {
public:
    virtual ~TRigctlRig() = default;
    // nullopt: the panel has no such part.
    virtual std::optional<long long> Frequency(TRigctlVfo vfo) = 0;
    virtual int SetFrequency(TRigctlVfo vfo, long long hz) = 0;
    virtual bool HasVfoB() = 0;
    // What the first dial can tune, in Hz.
    virtual std::pair<long long, long long> FrequencyRange() = 0;
    // The Hamlib token of the lit mode button ("" when none is lit).
    virtual std::optional<std::string> Mode() = 0;
    virtual std::vector<std::string> Modes() = 0;
    // Whether the panel shows the radio in this mode already: a data token
    // that shares a voice mode's lit button counts as shown.
    virtual bool ShowsMode(const std::string& token) { return Mode() == token; }
    // passband: Hz, 0 the mode's normal width, -1 unchanged.
    virtual int SetMode(const std::string& token, long passband) = 0;
    // nullopt: no passband part.
    virtual std::optional<long> Passband() = 0;
    virtual std::optional<bool> Ptt() = 0;
    virtual int SetPtt(bool on) = 0;
    // nullopt: no split part.
    virtual std::optional<bool> Split() = 0;
    virtual int SetSplit(bool on) = 0;
    virtual bool CanSwapVfos() = 0;
    virtual int SwapVfos() = 0;
    // Hamlib level tokens the panel can read (or set), in Hamlib's units.
    virtual std::vector<std::string> Levels(bool settable) = 0;
    virtual std::optional<double> Level(const std::string& token) = 0;
    virtual int SetLevel(const std::string& token, double value) = 0;
    // nullopt: no power part (the radio counts as on).
    virtual std::optional<bool> Power() = 0;
    virtual int SetPower(bool on) = 0;

    // A set that answered Pending has this ticket; the rig later calls
    // Verdict with it and the final code.
    long LastTicket() const { return m_lastTicket; }
    std::function<void(long ticket, int code)> Verdict;

protected:
    long NewTicket() { return ++m_lastTicket; }

private:
    long m_lastTicket = 0;
};

// Hamlib's bit for a mode token, 0 for one it does not know.
unsigned long long RigctlModeBit(const std::string& token);
// Hamlib's bit for a level token, 0 for one the server does not know.
unsigned long long RigctlLevelBit(const std::string& token);
// Levels Hamlib carries as a fraction (0 to 1) rather than an integer.
bool RigctlLevelIsFloat(const std::string& token);

struct TRigctlCommand;

// One command of a request line, parsed before it runs.
struct TRigctlStep {
    const TRigctlCommand* Command = nullptr;   // null: Text is the whole answer
    std::vector<std::string> Args;
    std::string Text;
    std::optional<TRigctlVfo> Vfo;   // a VFO token before the arguments
    bool Missing = false;   // too few arguments
    bool Stop = false;   // the line ends after it
};

// One client's side of the conversation: bytes in, reply bytes out.
class TRigctlSession {
public:
    static constexpr std::size_t MaxLine = 1024;
    // Input held while a set waits for the radio's verdict.
    static constexpr std::size_t MaxHeld = 64 * 1024;

    explicit TRigctlSession(TRigctlRig& rig) : m_rig(rig) {}

    // Appends the reply to out. After a "q" or a line longer than MaxLine the
    // session is closed and takes no more input. While a set waits for its
    // verdict, input is held and answered after Resume.
    void Feed(const std::string& bytes, std::string& out);
    bool Closed() const { return m_closed; }
    // The client went: nothing more of its input reaches the rig, not even
    // the rest of a line being served.
    void Close() { m_closed = true; }
    bool Waiting() const { return m_waiting.has_value(); }
    long WaitingTicket() const { return m_waiting ? m_waiting->Ticket : 0; }
    // The verdict of the set being waited for; the rest of the input follows.
    void Resume(int code, std::string& out);
    // One complete request line (without its LF); the reply is appended.
    void HandleLine(const std::string& line, std::string& out);

private:
    void Pump(std::string& out);
    void RunSteps(std::string& out);

    struct TWait {
        long Ticket;
        std::size_t Step;
    };

    TRigctlRig& m_rig;
    std::string m_input;
    std::vector<TRigctlStep> m_steps;   // the current line's commands
    std::size_t m_next = 0;
    char m_sep = 0;
    std::optional<TWait> m_waiting;
    TRigctlVfo m_vfo = TRigctlVfo::A;
    bool m_locked = false;
    bool m_closed = false;
};
