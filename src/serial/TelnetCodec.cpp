/*
 * Splits a Telnet byte stream into data and protocol commands, and builds the bytes to send. Start
 * makes the opening requests; Receive runs incoming bytes through the state machine in m_state and
 * appends data to one string and negotiation answers to another, which the caller has to send.
 * m_us and m_him hold the agreement on each option for our side and for the server's. Encode
 * escapes outgoing data, while LineCommands and ComPortCommand return finished commands that must
 * not pass through Encode, or their IAC bytes would be doubled.
 */
#include "TelnetCodec.h"

using namespace Telnet;

namespace {

// The options we agree to on our own side. OptComPort is in this list only, so a server that
// offers to do it itself is answered DONT.
bool WeDo(unsigned char option) { return option == OptBinary || option == OptSuppressGoAhead || option == OptComPort; }

// The server may echo or anything else it likes, but not to us: our data is
// a radio's commands and it must come back only as the radio's answers.
bool HeMayDo(unsigned char option) { return option == OptBinary || option == OptSuppressGoAhead; }

void Command(std::string& out, unsigned char verb, unsigned char option)
{
    out.push_back(static_cast<char>(IAC));
    out.push_back(static_cast<char>(verb));
    out.push_back(static_cast<char>(option));
}

}   // namespace

std::string TTelnetCodec::Start()
{
    std::string out;
    for (unsigned char option : {OptComPort, OptBinary, OptSuppressGoAhead}) {
        // Only options still at No are requested, so calling again while an answer is due repeats
        // nothing. WantYes marks the request as sent, which lets Negotiate take the server's
        // agreement as the answer and not reply to it.
        if (m_us[option] == TQ::No) {
            m_us[option] = TQ::WantYes;
            Command(out, WILL, option);
        }
    }
    for (unsigned char option : {OptBinary, OptSuppressGoAhead}) {
        if (m_him[option] == TQ::No) {
            m_him[option] = TQ::WantYes;
            Command(out, DO, option);
        }
    }
    // From here on No means that the server refused; before, it only meant that nobody had asked.
    // ComPort needs the difference.
    m_started = true;
    return out;
}

TTelnetCodec::TComPort TTelnetCodec::ComPort() const
{
    switch (m_us[OptComPort]) {
    case TQ::Yes: return TComPort::Agreed;
    case TQ::WantYes: return TComPort::Pending;
    case TQ::No: break;
    }
    return m_started ? TComPort::Refused : TComPort::Pending;
}

// The state is kept between calls, so a command may be split anywhere across two reads. Both
// output strings are appended to, not cleared.
void TTelnetCodec::Receive(const char* bytes, std::size_t count, std::string& data, std::string& reply)
{
    std::size_t i = 0;
    while (i < count) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        switch (m_state) {
        case TState::Data:
            ++i;
            if (b == IAC) {
                // m_crIn is left alone here, so a NUL that belongs to a CR is still dropped when a
                // command stands between the two.
                m_state = TState::Iac;
                break;
            }
            // Outside binary mode a bare CR comes as CR NUL.
            if (m_crIn) {
                // Only a NUL directly after the CR is swallowed: CR NUL gives CR, while CR LF
                // gives both bytes. In binary mode m_crIn is not set, so NULs there are data.
                m_crIn = false;
                if (b == 0)
                    break;
            }
            data.push_back(static_cast<char>(b));
            m_crIn = b == '\r' && !BinaryIn();
            break;
        case TState::Iac:
            ++i;
            m_state = TState::Data;
            if (b == IAC) {
                // A doubled IAC is one data byte of value 255, so a NUL after it no longer belongs
                // to an earlier CR.
                m_crIn = false;
                data.push_back(static_cast<char>(IAC));
            } else if (b == DO || b == DONT || b == WILL || b == WONT) {
                m_verb = b;
                m_state = TState::Option;
            } else if (b == SB) {
                m_sub.clear();
                m_subTooLong = false;
                m_state = TState::Sub;
            }
            // Any other command (NOP, GA, a data mark...) means nothing here.
            break;
        case TState::Option:
            ++i;
            m_state = TState::Data;
            Negotiate(m_verb, b, reply);
            break;
        case TState::Sub:
            ++i;
            // Content beyond MaxSub is discarded but still read up to its IAC SE, so the stream
            // stays in step; the flag then keeps the truncated content from being interpreted.
            if (b == IAC)
                m_state = TState::SubIac;
            else if (m_sub.size() < MaxSub)
                m_sub.push_back(static_cast<char>(b));
            else
                m_subTooLong = true;
            break;
        case TState::SubIac:
            if (b == IAC) {
                ++i;
                m_state = TState::Sub;
                if (m_sub.size() < MaxSub)
                    m_sub.push_back(static_cast<char>(IAC));
                else
                    m_subTooLong = true;
            } else if (b == SE) {
                ++i;
                m_state = TState::Data;
                if (!m_subTooLong)
                    Subnegotiation();
            } else {
                // A command inside a subnegotiation ends it unfinished; the
                // byte is read again as the command after an IAC.
                m_state = TState::Iac;
            }
            break;
        }
    }
}

// Replies only when the state changes or a request is refused, since answering confirmations could
// make both sides reply forever. A DO that answers our WILL moves WantYes to Yes silently; an
// unrequested DO for OptBinary moves No to Yes and sends WILL; a DO for an option outside WeDo
// gets WONT and stays No.
void TTelnetCodec::Negotiate(unsigned char verb, unsigned char option, std::string& reply)
{
    if (verb == DO || verb == DONT) {
        TQ& q = m_us[option];
        if (verb == DO) {
            if (q == TQ::WantYes) {
                q = TQ::Yes;
            } else if (q == TQ::No) {
                if (WeDo(option)) {
                    q = TQ::Yes;
                    Command(reply, WILL, option);
                } else {
                    Command(reply, WONT, option);
                }
            }
        } else if (q != TQ::No) {
            // In WantYes the DONT is itself the answer to our WILL, a refusal, so nothing is sent
            // back; only an option in use is confirmed as ended.
            if (q == TQ::Yes)
                Command(reply, WONT, option);
            q = TQ::No;
        }
        return;
    }
    // The same rules mirrored for the server's side, with WILL and WONT coming in and DO and DONT
    // going out.
    TQ& q = m_him[option];
    if (verb == WILL) {
        if (q == TQ::WantYes) {
            q = TQ::Yes;
        } else if (q == TQ::No) {
            if (HeMayDo(option)) {
                q = TQ::Yes;
                Command(reply, DO, option);
            } else {
                Command(reply, DONT, option);
            }
        }
    } else if (q != TQ::No) {
        if (q == TQ::Yes)
            Command(reply, DONT, option);
        q = TQ::No;
    }
}

void TTelnetCodec::Subnegotiation()
{
    // The first byte names the option and the second the command, so anything shorter cannot be
    // read.
    if (m_sub.size() < 2 || static_cast<unsigned char>(m_sub[0]) != OptComPort)
        return;
    const auto command = static_cast<unsigned char>(m_sub[1]);
    const std::string value = m_sub.substr(2);
    if (command == CpServerOffset + CpSetBaudRate && value.size() == 4) {
        unsigned long rate = 0;
        // The rate comes with its high byte first: 00 00 25 80 gives 9600. The cast matters where
        // char is signed, as 80 would otherwise extend its sign over the upper bits.
        for (char c : value)
            rate = (rate << 8) | static_cast<unsigned char>(c);
        m_serverBitRate = static_cast<long>(rate);
    } else if (command == CpServerOffset + CpFlowSuspend) {
        m_suspended = true;
    } else if (command == CpServerOffset + CpFlowResume) {
        m_suspended = false;
    }
}

void TTelnetCodec::Encode(const char* bytes, std::size_t count, std::string& out) const
{
    const bool binary = BinaryOut();
    for (std::size_t i = 0; i < count; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out.push_back(static_cast<char>(b));
        if (b == IAC)
            out.push_back(static_cast<char>(IAC));
        else if (b == '\r' && !binary && (i + 1 >= count || bytes[i + 1] != '\n'))
            out.push_back('\0');
    }
}

std::string TTelnetCodec::ComPortCommand(unsigned char command, const std::string& value)
{
    std::string out{static_cast<char>(IAC), static_cast<char>(SB), static_cast<char>(OptComPort),
                    static_cast<char>(command)};
    // An IAC inside the value is doubled so that it cannot be taken for the end: the rate 65280 is
    // 00 00 FF 00 and goes out as 00 00 FF FF 00.
    for (char c : value) {
        out.push_back(c);
        if (static_cast<unsigned char>(c) == IAC)
            out.push_back(c);
    }
    out.push_back(static_cast<char>(IAC));
    out.push_back(static_cast<char>(SE));
    return out;
}

// Without a previous configuration every setting is sent, otherwise only those that differ. The
// XON and XOFF characters and limits have no command here, so a change in them alone gives an
// empty string.
std::string TTelnetCodec::LineCommands(const TLineConfig* before, const TLineConfig& after)
{
    std::string out;
    auto one = [&](unsigned char command, unsigned char value) {
        out += ComPortCommand(command, std::string(1, static_cast<char>(value)));
    };
    if (!before || before->BitRate != after.BitRate) {
        const auto rate = static_cast<std::uint32_t>(after.BitRate);
        const std::string value{static_cast<char>(rate >> 24), static_cast<char>(rate >> 16),
                                static_cast<char>(rate >> 8), static_cast<char>(rate)};
        out += ComPortCommand(CpSetBaudRate, value);
    }
    if (!before || before->CharSize != after.CharSize)
        one(CpSetDataSize, static_cast<unsigned char>(after.CharSize));
    if (!before || before->Parity != after.Parity) {
        // none, odd, even
        static constexpr unsigned char kParity[] = {1, 2, 3};
        // The index is checked first, so a value outside 0 to 2 is sent as none instead of reading
        // past the table; the stop bits below fall back to one in the same way.
        one(CpSetParity, kParity[after.Parity >= 0 && after.Parity <= 2 ? after.Parity : 0]);
    }
    if (!before || before->StopBits != after.StopBits) {
        // one, one and a half, two
        static constexpr unsigned char kStop[] = {1, 3, 2};
        one(CpSetStopSize, kStop[after.StopBits >= 0 && after.StopBits <= 2 ? after.StopBits : 0]);
    }
    if (!before || before->RtsCts != after.RtsCts || before->XonXoff != after.XonXoff)
        one(CpSetControl, after.RtsCts ? CtlFlowHardware : after.XonXoff ? CtlFlowXonXoff : CtlFlowNone);
    if (!before || before->DtrOn != after.DtrOn)
        one(CpSetControl, after.DtrOn ? CtlDtrOn : CtlDtrOff);
    if (!before || before->RtsOn != after.RtsOn)
        one(CpSetControl, after.RtsOn ? CtlRtsOn : CtlRtsOff);
    return out;
}
