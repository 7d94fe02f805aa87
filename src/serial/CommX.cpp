/*
 * Runs a serial port for its owner: opens and sets up the device, starts the transmitter and
 * receiver, and turns what their threads report into events. Open applies the stored settings
 * before the threads start; a setter stores its value and, on an open port, applies it or reopens.
 * The threads' reports go through m_notifier to the owner's thread, where the handlers check that
 * the port is still open before they raise an event. Close joins both threads before it closes the
 * device. Failures go through Fail, which throws unless m_silent is set.
 */
#include "CommX.h"

#include "PortDevice.h"
#include "ResourceStr.h"

// Empty defaults, so an event nobody handles is simply let go.
void TCommEvents::CommReceived(TCustomCommX&, int) {}
void TCommEvents::CommBreak(TCustomCommX&) {}
void TCommEvents::CommError(TCustomCommX&, int) {}
void TCommEvents::CommDeviceLost(TCustomCommX&, TSerialError) {}
void TCommEvents::CommTransmitted(TCustomCommX&) {}

// The base class keeps a UTF-8 copy for what(), while m_message keeps the text as a QString.
ECommError::ECommError(const QString& message, TSerialError cause)
    : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause)
{
}

// Without a device or clock given, a TPortDevice and the system clock are used. The transmitter
// and receiver take references to *m_device and *m_clock, so those two members must be initialised
// first, which their order of declaration decides.
TCustomCommX::TCustomCommX(std::unique_ptr<TSerialDevice> device, TCommNotifySink* sink, const TSerialTimings& timings,
                           TCommClock* clock)
    : m_device(device ? std::move(device) : std::make_unique<TPortDevice>()), m_timings(timings),
      m_clock(clock ? clock : &TSystemClock::Instance()), m_notifier(sink),
      m_transmitter(*m_device, m_settings, m_timings, *m_clock, m_notifier, m_reports),
      m_receiver(*m_device, m_timings, m_notifier, m_reports)
{
}

TCustomCommX::~TCustomCommX()
{
    // An exception leaving a destructor would end the program, so a failure while closing is
    // swallowed here.
    try {
        Close();
    } catch (...) {
    }
}

// Returns normally when m_silent is set, so a caller that must not go on has to return by itself,
// as Open does.
void TCustomCommX::Fail(const QString& message, TSerialError cause)
{
    if (!m_silent)
        throw ECommError(message, cause);
}

void TCustomCommX::Check(const TCommApplied& applied)
{
    if (applied)
        Fail(applied->Message, applied->Cause);
}

std::uintptr_t TCustomCommX::Handle() const
{
    const int fd = m_device->PollHandle();
    return (m_device->IsOpen() && fd >= 0) ? static_cast<std::uintptr_t>(fd) : NoHandle;
}

// ---- Open and Close ---------------------------------------------------------

void TCustomCommX::Open()
{
    if (IsOpen()) {
        Fail(ResourceStr::CommAlreadyOpen());
        return;
    }
    const TSerialError err = m_device->Open(DeviceName());
    if (err != TSerialError::None) {
        Fail(ResourceStr::CommOpenFailed(), err);
        return;
    }
    m_transmitter.ResetCounts();
    // Allows one loss report for this open.
    m_lostReported = false;
    // Comes before the threads start, so their calls carry the new session and leftovers of an
    // earlier open are dropped.
    m_notifier.NewSession();
    try {
        ApplyBufferSizes();
        m_device->PurgeOutput();
        m_device->PurgeInput();
        m_settings.TakeCurrent(*m_device);
        Check(m_settings.ApplyBitRate(*m_device));
        Check(m_settings.ApplyCharSize(*m_device));
        Check(m_settings.ApplyParity(*m_device));
        Check(m_settings.ApplyStop(*m_device));
        Check(m_settings.ApplyFlow(*m_device));
        ApplyTimeouts();
        Check(m_settings.ApplyXon(*m_device));
        Check(m_settings.ApplyXoff(*m_device));
        {
            // Takes the starting point for TakeLineErrors, so errors counted before this open are
            // not reported.
            std::lock_guard lk(m_countersMx);
            m_haveCounters = m_device->ReadCounters(m_counters);
        }
        StartThreads();
    } catch (...) {
        // The device is open already, so a failed setting or thread start has to undo that; Close
        // copes with threads that never started.
        Close();
        throw;
    }
}

void TCustomCommX::StartThreads()
{
    if (!m_transmitter.Start())
        Fail(ResourceStr::CommTransThreadFailed());
    if (!m_receiver.Start())
        Fail(ResourceStr::CommReceiveThreadFailed());
    m_clock->SleepMs(m_timings.ThreadStartMs);
}

// The order matters: the output is cleared while the transmit thread still runs to empty its
// queue, the threads are joined before the device closes, and the new session comes last so that
// it also drops what they posted up to their end.
void TCustomCommX::Close()
{
    if (!IsOpen())
        return;
    SetDTR(false);
    SetRTS(false);
    ClearTransmit();
    ClearReceive();
    m_clock->SleepMs(m_timings.CloseSettleMs);
    StopThreads();
    m_device->Close();
    m_notifier.NewSession();
    m_clock->SleepMs(m_timings.CloseEndMs);
}

// Unlike the threads of old, which freed themselves, ours are joined before the
// device is closed: a thread must not poll a descriptor that is being reused.
// The joins cannot block: every wait of either thread ends on its stop flag.
void TCustomCommX::StopThreads()
{
    // Both threads are told to stop before either is joined, so they wind down side by side.
    m_transmitter.RequestStop();
    m_clock->SleepMs(m_timings.TransStopMs);
    m_receiver.RequestStop();
    m_transmitter.Join();
    m_receiver.Join();
}

// If Open throws, the port stays closed with the new settings stored.
void TCustomCommX::Reopen()
{
    Close();
    Open();
}

// ---- Setters ----------------------------------------------------------------

void TCustomCommX::SetPortNo(int n)
{
    m_settings.SetPortNo(n);
    if (IsOpen())
        Reopen();
}

void TCustomCommX::SetDevicePath(const std::string& path)
{
    m_settings.SetDevicePath(path);
    if (IsOpen())
        Reopen();
}

void TCustomCommX::SetBitRate(int v)
{
    m_settings.SetBitRate(v);
    // Done on a closed port too, so that RtsHoldMs answers for the new rate at once.
    m_transmitter.FollowBitRate();
    if (IsOpen())
        Check(m_settings.ApplyBitRate(*m_device));
}

void TCustomCommX::SetCharSize(int v)
{
    m_settings.SetCharSize(v);
    if (IsOpen())
        Check(m_settings.ApplyCharSize(*m_device));
}

void TCustomCommX::SetParityBit(TCommParityBits v)
{
    m_settings.SetParityBit(v);
    if (IsOpen())
        Check(m_settings.ApplyParity(*m_device));
}

void TCustomCommX::SetStopBit(TCommStopBits v)
{
    m_settings.SetStopBit(v);
    if (IsOpen())
        Check(m_settings.ApplyStop(*m_device));
}

void TCustomCommX::SetFlowCtrl(TCommFlowCtrls v)
{
    m_settings.SetFlowCtrl(v);
    if (IsOpen())
        Check(m_settings.ApplyFlow(*m_device));
}

// Linux keeps no driver time-outs: the two values bound Read and each
// block's write, which the component measures itself.
void TCustomCommX::ApplyTimeouts() {}

void TCustomCommX::SetTimeOutTrans(int ms)
{
    // The transmitter reads this value afresh for each block, so a change on an open port needs no
    // restart.
    m_settings.SetTimeOutTrans(ms);
    if (IsOpen())
        ApplyTimeouts();
}

void TCustomCommX::SetXonChar(unsigned char c)
{
    m_settings.SetXonChar(c);
    if (IsOpen())
        Check(m_settings.ApplyXon(*m_device));
}

void TCustomCommX::SetXoffChar(unsigned char c)
{
    m_settings.SetXoffChar(c);
    if (IsOpen())
        Check(m_settings.ApplyXoff(*m_device));
}

void TCustomCommX::ApplyBufferSizes() { Check(m_settings.ApplyBufferSizes(*m_device)); }

void TCustomCommX::SetBufLenTrans(int n)
{
    m_settings.SetBufLenTrans(n);
    if (IsOpen())
        ApplyBufferSizes();
}

void TCustomCommX::SetBufLenReceive(int n)
{
    m_settings.SetBufLenReceive(n);
    if (IsOpen()) {
        ApplyBufferSizes();
        Check(m_settings.ApplyFlow(*m_device));
    }
}

// ---- Lines and purges --------------------------------------------------------

void TCustomCommX::SetRTS(bool on)
{
    if (IsOpen())
        m_device->SetRts(on);
}

void TCustomCommX::SetDTR(bool on)
{
    if (IsOpen())
        m_device->SetDtr(on);
}

void TCustomCommX::ClearReceive()
{
    if (IsOpen())
        m_device->PurgeInput();
}

void TCustomCommX::ClearTransmit()
{
    // Clear waits for the thread to empty the queue; without a running thread that wait might not
    // end, so only the device is purged.
    if (!m_transmitter.Running()) {
        if (IsOpen())
            m_device->PurgeOutput();
        return;
    }
    m_transmitter.Clear();
}

// ---- Write ------------------------------------------------------------------

bool TCustomCommX::SendString(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    return Write(bytes.constData(), static_cast<int>(bytes.size()));
}

// Sends one byte per character; characters outside Latin-1 are not preserved.
bool TCustomCommX::SendString(const QString& text) { return SendString(text.toLatin1()); }

bool TCustomCommX::HasRoom(int count) const { return m_transmitter.HasRoom(count); }

bool TCustomCommX::Write(const char* buffer, int count) { return m_transmitter.Write(buffer, count); }

// ---- What the threads report ---------------------------------------------------

void TCustomCommX::BlocksLeft()
{
    // One call waiting at a time is enough: it looks at the queue when it runs.
    if (!m_notifier.HasSink() || m_transmittedPosted.exchange(true))
        return;
    m_notifier.Post([this] { TransmittedHandler(); });
}

void TCustomCommX::WriteFailed()
{
    // Passing no break pointer keeps a break from being used up on the transmit thread, where
    // nobody would report it.
    const int bits = TakeLineErrors(nullptr);
    if (bits)
        m_notifier.Post([this, bits] { ErrorHandler(bits); });
}

void TCustomCommX::DeviceVanished(TSerialError cause)
{
    // Both threads may notice the same loss; the exchange lets only the first report through.
    if (m_lostReported.exchange(true) || !m_notifier.HasSink())
        return;
    m_notifier.Post([this, cause] { LostHandler(cause); });
}

// The counters are running totals, so any difference from the last look sets the bit: Overrun
// going from 3 to 5 gives ceOverrun once, and the next look gives 0 unless it moved again. Without
// an earlier reading nothing is reported and the present one becomes the starting point. The lock
// is needed because both threads and Read come here.
int TCustomCommX::TakeLineErrors(bool* breakSeen)
{
    TLineCounters now;
    if (!m_device->ReadCounters(now))
        return 0;
    std::lock_guard lk(m_countersMx);
    int bits = 0;
    if (m_haveCounters) {
        if (now.Overrun != m_counters.Overrun)
            bits |= ceOverrun;
        if (now.Parity != m_counters.Parity)
            bits |= ceParity;
        if (now.Frame != m_counters.Frame)
            bits |= ceFrame;
        if (breakSeen && now.Break != m_counters.Break)
            *breakSeen = true;
    }
    // A break seen by the transmit thread is left for the receive thread.
    if (!breakSeen)
        now.Break = m_counters.Break;
    m_counters = now;
    m_haveCounters = true;
    return bits;
}

void TCustomCommX::ErrorsSeen(int bits, const std::atomic<bool>& stop)
{
    m_notifier.PostAndWait([this, bits] { ErrorHandler(bits); }, stop);
}

void TCustomCommX::BreakSeen(const std::atomic<bool>& stop)
{
    m_notifier.PostAndWait([this] { BreakHandler(); }, stop);
}

void TCustomCommX::DataWaiting(const std::atomic<bool>& stop)
{
    m_notifier.PostAndWait([this] { DataWaitingHandler(); }, stop);
}

// ---- Owner-thread handlers ---------------------------------------------------

void TCustomCommX::DataWaitingHandler()
{
    if (!IsOpen() || !m_events)
        return;
    const int n = InQueueCount();
    // Noted before the event, since the receiver compares it with what is left once the handler
    // returns. If the handler reads nothing, these bytes are not offered again until more arrive.
    m_receiver.NoteOffered(n);
    if (n > 0)
        m_events->CommReceived(*this, n);
}

void TCustomCommX::BreakHandler()
{
    if (IsOpen() && m_events)
        m_events->CommBreak(*this);
}

void TCustomCommX::ErrorHandler(int bits)
{
    if (IsOpen() && m_events)
        m_events->CommError(*this, bits);
}

void TCustomCommX::TransmittedHandler()
{
    // Cleared before the event is raised, so blocks that leave while the handler runs post a
    // further call instead of going unnoticed.
    m_transmittedPosted = false;
    if (IsOpen() && m_events)
        m_events->CommTransmitted(*this);
}

void TCustomCommX::LostHandler(TSerialError cause)
{
    if (!IsOpen())
        return;
    // Closing joins both threads, which a thread cannot do to itself; that is why the one that saw
    // the loss only posts this call. The event comes after the close, so its handler finds the
    // port closed and may open it again.
    Close();
    if (m_events)
        m_events->CommDeviceLost(*this, cause);
}

// ---- Read -------------------------------------------------------------------

int TCustomCommX::InQueueCount()
{
    if (!IsOpen())
        return 0;
    TSerialError err;
    const long n = m_device->InQueue(err);
    // A failed query counts as nothing waiting.
    return n > 0 ? static_cast<int>(n) : 0;
}

// Returns how many bytes were read, which may be fewer than asked for, or -1 for bad arguments, a
// closed port, a stopped receiver or a device error.
int TCustomCommX::Read(char* buffer, int count)
{
    if (!buffer || count < 0 || !IsOpen() || !m_receiver.Running())
        return -1;
    // The handler asks for what the driver said was waiting, so it is there;
    // waiting here for more would hold up the owner's thread.
    int got = 0;
    while (got < count) {
        TSerialError err = TSerialError::None;
        const long n = m_device->Read(buffer + got, static_cast<std::size_t>(count - got), err);
        if (n < 0) {
            // Read runs on the owner's thread, so the handler is called directly and not posted.
            const int bits = TakeLineErrors(nullptr);
            if (bits)
                ErrorHandler(bits);
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<int>(n);
    }
    // This tells the receiver that the handler did read, and it then reports what is left at once.
    // A read of 0 bytes adds nothing and so counts as not reading.
    m_receiver.NoteRead(got);
    return got;
}
