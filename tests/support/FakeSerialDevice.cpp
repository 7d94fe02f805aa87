/*
 * Plays a serial port from memory: device calls are answered from the test's controls and from
 * buffers that one mutex guards. Injected bytes wait in m_input until Read takes them, and a pipe
 * mirrors whether any wait, so code that polls PollHandle wakes as it would on a real descriptor.
 * The pipe lives from Open to Close, while the recorded calls, waiting input and written bytes
 * outlast it.
 */
#include "FakeSerialDevice.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {
TFakeCall Op(std::string op, std::string data = {})
{
    TFakeCall call;
    call.op = std::move(op);
    call.data = std::move(data);
    return call;
}
}   // namespace

TFakeSerialDevice::TFakeSerialDevice(TCommClock& clock) : m_clock(clock) {}

TFakeSerialDevice::~TFakeSerialDevice()
{
    for (int& fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

// Callers hold m_mx already, and it must not be locked again here. Taking the time under that same
// lock keeps the order of the entries and their times in step.
void TFakeSerialDevice::Record(TFakeCall call)
{
    call.t = m_clock.NowMs();
    m_calls.push_back(std::move(call));
}

void TFakeSerialDevice::SignalLocked()
{
    // The pipe's read end is readable exactly while input waits.
    const bool want = !m_input.empty();
    // The pipe holds one byte at most, however much input waits: injecting 3 bytes and then 5
    // writes a single byte, and it is taken out only once m_input is empty again. Each change to
    // m_input must therefore be followed by this call.
    if (want && !m_signalled && m_pipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(m_pipe[1], &c, 1);
        m_signalled = true;
    } else if (!want && m_signalled && m_pipe[0] >= 0) {
        char c;
        [[maybe_unused]] ssize_t n = ::read(m_pipe[0], &c, 1);
        m_signalled = false;
    }
}

void TFakeSerialDevice::InjectInput(const std::string& bytes)
{
    std::lock_guard lk(m_mx);
    m_input += bytes;
    SignalLocked();
}

void TFakeSerialDevice::Vanish()
{
    std::lock_guard lk(m_mx);
    m_vanished = true;
    // With the write end closed, a poll on the read end reports a hang-up, which wakes a waiting
    // thread. The -1 keeps Close and the destructor from closing the same number twice.
    if (m_pipe[1] >= 0) {
        ::close(m_pipe[1]);
        m_pipe[1] = -1;
    }
}

void TFakeSerialDevice::SetInitialConfig(const TLineConfig& c)
{
    std::lock_guard lk(m_mx);
    m_config = c;
}

std::vector<TFakeCall> TFakeSerialDevice::Calls() const
{
    // Hands out a copy made under the lock, so a test can look through it while another thread
    // goes on recording.
    std::lock_guard lk(m_mx);
    return m_calls;
}

std::vector<std::string> TFakeSerialDevice::Ops() const
{
    std::lock_guard lk(m_mx);
    std::vector<std::string> ops;
    for (const auto& c : m_calls)
        ops.push_back(c.op);
    return ops;
}

std::vector<TFakeCall> TFakeSerialDevice::CallsOf(const std::string& op) const
{
    std::lock_guard lk(m_mx);
    std::vector<TFakeCall> out;
    for (const auto& c : m_calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::string TFakeSerialDevice::Written() const
{
    std::lock_guard lk(m_mx);
    return m_written;
}

TLineConfig TFakeSerialDevice::CurrentConfig() const
{
    std::lock_guard lk(m_mx);
    return m_config;
}

void TFakeSerialDevice::ClearCalls()
{
    std::lock_guard lk(m_mx);
    m_calls.clear();
}

TSerialError TFakeSerialDevice::Open(const std::string& path)
{
    std::lock_guard lk(m_mx);
    // Recorded before the checks, so a refused attempt shows among the calls too.
    Record(Op("Open", path));
    if (m_open)
        return TSerialError::Busy;
    if (OpenResult != TSerialError::None)
        return OpenResult;
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) < 0)
        return TSerialError::Other;
    m_open = true;
    m_vanished = false;
    // A new pipe starts empty, so the flag must not carry over from an earlier opening.
    m_signalled = false;
    // Close puts these settings back, so what SetConfig changes lasts for one opening only.
    m_saved = m_config;
    // Input injected while the port was closed had no pipe to signal through; it is signalled now.
    SignalLocked();
    return TSerialError::None;
}

void TFakeSerialDevice::Close()
{
    std::lock_guard lk(m_mx);
    // Closing a closed port leaves no entry in the calls.
    if (!m_open)
        return;
    Record(Op("Close"));
    m_config = m_saved;
    m_open = false;
    for (int& fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool TFakeSerialDevice::IsOpen() const
{
    std::lock_guard lk(m_mx);
    return m_open;
}

int TFakeSerialDevice::PollHandle() const
{
    std::lock_guard lk(m_mx);
    return m_open ? m_pipe[0] : -1;
}

TSerialError TFakeSerialDevice::GetConfig(TLineConfig& config)
{
    std::lock_guard lk(m_mx);
    Record(Op("GetConfig"));
    config = m_config;
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::SetConfig(const TLineConfig& config)
{
    std::lock_guard lk(m_mx);
    TFakeCall call = Op("SetConfig");
    call.config = config;
    Record(call);
    if (m_vanished)
        return TSerialError::Vanished;
    // Refuse runs with m_mx held, so it must not call back into methods of this device that lock.
    // A refused config is recorded but leaves m_config as it was.
    if (Refuse && Refuse(config))
        return TSerialError::Unsupported;
    m_config = config;
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::SetQueueSizes(int input, int output)
{
    std::lock_guard lk(m_mx);
    Record(Op("SetQueueSizes", std::to_string(input) + "/" + std::to_string(output)));
    return QueueSizesResult;
}

TSerialError TFakeSerialDevice::PurgeInput()
{
    std::lock_guard lk(m_mx);
    Record(Op("PurgeInput"));
    m_input.clear();
    // Takes the wake-up byte back out, or a poll would report input that is gone.
    SignalLocked();
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::PurgeOutput()
{
    std::lock_guard lk(m_mx);
    Record(Op("PurgeOutput"));
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::SetRts(bool on)
{
    std::lock_guard lk(m_mx);
    TFakeCall call = Op("SetRts");
    call.on = on;
    Record(call);
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::SetDtr(bool on)
{
    std::lock_guard lk(m_mx);
    TFakeCall call = Op("SetDtr");
    call.on = on;
    Record(call);
    return TSerialError::None;
}

TSerialError TFakeSerialDevice::Drain()
{
    std::lock_guard lk(m_mx);
    Record(Op("Drain"));
    return TSerialError::None;
}

long TFakeSerialDevice::Write(const char* data, std::size_t count, TSerialError& err)
{
    std::lock_guard lk(m_mx);
    err = TSerialError::None;
    if (m_vanished) {
        err = TSerialError::Vanished;
        return -1;
    }
    const long room = WriteRoom.load();
    // A write that moves nothing is counted in RefusedWrites and gets no entry in the calls.
    if (WritesBlocked || room == 0) {
        ++RefusedWrites;
        err = TSerialError::WouldBlock;
        return 0;
    }
    // With a room of 5, a write of 8 bytes takes 5 and leaves 0, so the next one gets WouldBlock.
    // A room of -1 skips this step and the whole write is taken.
    if (room > 0) {
        count = std::min<std::size_t>(count, static_cast<std::size_t>(room));
        WriteRoom = room - static_cast<long>(count);
    }
    Record(Op("Write", std::string(data, count)));
    m_written.append(data, count);
    return static_cast<long>(count);
}

long TFakeSerialDevice::Read(char* data, std::size_t count, TSerialError& err)
{
    std::lock_guard lk(m_mx);
    err = TSerialError::None;
    // With 10 bytes waiting and a count of 4, 6 stay and the pipe remains readable. With none
    // waiting the result is 0 and no error.
    const std::size_t n = std::min(count, m_input.size());
    m_input.copy(data, n);
    m_input.erase(0, n);
    SignalLocked();
    return static_cast<long>(n);
}

long TFakeSerialDevice::OutQueue(TSerialError& err)
{
    // Uses atomics alone, so it needs no lock; the question is counted here instead of being
    // recorded.
    ++OutQueueAsked;
    const long n = OutQueued.load();
    err = n < 0 ? TSerialError::Unsupported : TSerialError::None;
    return n;
}

long TFakeSerialDevice::InQueue(TSerialError& err)
{
    std::lock_guard lk(m_mx);
    err = TSerialError::None;
    return static_cast<long>(m_input.size());
}

void TFakeSerialDevice::SetCounters(const TLineCounters& c)
{
    std::lock_guard lk(m_mx);
    m_haveCounters = true;
    m_counters = c;
}

bool TFakeSerialDevice::ReadCounters(TLineCounters& counters)
{
    std::lock_guard lk(m_mx);
    // Until SetCounters was called, the caller's counters stay untouched and the answer is false.
    if (m_haveCounters)
        counters = m_counters;
    return m_haveCounters;
}
