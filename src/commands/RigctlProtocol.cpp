/*
 * Serves one client of the rigctl text protocol: request bytes come in, calls go to a TRigctlRig,
 * and reply text is appended to the caller's string. Feed buffers bytes, Pump cuts them into
 * lines, and HandleLine parses a whole line into steps by looking commands up in the Commands
 * table. RunSteps then runs the steps in order through their handlers, and Write formats each
 * result as plain or extended text. A handler that returns Pending suspends the session in
 * mid-line until Resume brings the final code, so replies keep the order of the requests. The
 * selected dial and the lock flag live in the session and carry over from one line to the next.
 */
#include "RigctlProtocol.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct TModeBit {
    const char* Token;
    unsigned long long Bit;
};
// The table serves twice: dump_state ORs these bits into its mode mask, and ApplyMode refuses a
// token that is not listed here. Each token needs a bit of its own, or the mask would merge two
// modes.
constexpr TModeBit ModeBits[] = {
    {"AM", 0x1},       {"CW", 0x2},       {"USB", 0x4},      {"LSB", 0x8},        {"RTTY", 0x10},
    {"FM", 0x20},      {"WFM", 0x40},     {"CWR", 0x80},     {"RTTYR", 0x100},    {"AMS", 0x200},
    {"PKTLSB", 0x400}, {"PKTUSB", 0x800}, {"PKTFM", 0x1000}, {"ECSSUSB", 0x2000}, {"ECSSLSB", 0x4000},
    {"FAX", 0x8000},   {"SAM", 0x10000},  {"SAL", 0x20000},  {"SAH", 0x40000},    {"DSB", 0x80000},
};

struct TLevelBit {
    const char* Token;
    unsigned Bit;   // the bit's position
    bool Float;
};
// Bit is a shift count, unlike the ready-made masks in ModeBits: STRENGTH at 30 becomes
// 0x40000000. Float decides whether a reading is printed as a fraction or as a whole number.
constexpr TLevelBit LevelBits[] = {
    {"PREAMP", 0, false},      {"ATT", 1, false},     {"VOXDELAY", 2, false}, {"AF", 3, true},
    {"RF", 4, true},           {"SQL", 5, true},      {"IF", 6, false},       {"APF", 7, true},
    {"NR", 8, true},           {"PBT_IN", 9, true},   {"PBT_OUT", 10, true},  {"CWPITCH", 11, false},
    {"RFPOWER", 12, true},     {"MICGAIN", 13, true}, {"KEYSPD", 14, false},  {"NOTCHF", 15, false},
    {"COMP", 16, true},        {"AGC", 17, false},    {"BKINDL", 18, false},  {"BAL", 19, true},
    {"METER", 20, false},      {"VOXGAIN", 21, true}, {"ANTIVOX", 22, true},  {"SLOPE_LOW", 23, false},
    {"SLOPE_HIGH", 24, false}, {"RAWSTR", 26, false}, {"SWR", 28, true},      {"ALC", 29, true},
    {"STRENGTH", 30, false},
};

// Mask values for dump_state; they are separate from the TRigctlVfo enumerators.
constexpr unsigned long long VfoA = 0x1, VfoB = 0x2;
constexpr unsigned long long OpExchange = 0x2;

// The names a client may give for the panel's two dials.
const char* const VfoANames[] = {"VFOA", "Main", "MainA", "VFO"};
const char* const VfoBNames[] = {"VFOB", "Sub", "MainB"};
// Hamlib knows these; the panel has nothing they could mean.
const char* const OtherVfoNames[] = {"VFOC", "MEM", "RX", "SubA", "SubB", "None", "MainC", "SubC"};
// As a prefix this name leaves the step's dial unset, so the command works on the dial the session
// has selected.
const char* const CurrentVfoName = "currVFO";
const char* const TxVfoName = "TX";

template <typename List>
bool In(const List& list, const std::string& s)
{
    for (const char* n : list)
        if (s == n)
            return true;
    return false;
}

// HandleLine uses this to tell a dial prefix from a command's first argument, so a name missing
// from these lists would be read as an argument instead.
bool IsVfoToken(const std::string& s)
{
    return In(VfoANames, s) || In(VfoBNames, s) || In(OtherVfoNames, s) || s == CurrentVfoName || s == TxVfoName;
}

// One request's outcome: values (key for extended replies, value) and the code.
struct TResult {
    std::vector<std::pair<std::string, std::string>> Values;
    // Any code but Ok makes Write leave out Values, so a failing handler need not clear them.
    int Code = RigctlError::Ok;
    // Sets answer only "RPRT n"; a few gets end in "RPRT 0" even when plain.
    bool IsSet = false;
    bool AlwaysReport = false;
};

// A cursor over one request line. It keeps a reference, so the string must outlive the reader.
// Blanks are spaces and tabs.
class TLineReader {
public:
    explicit TLineReader(const std::string& s) : m_s(s) {}
    void SkipBlanks()
    {
        while (m_p < m_s.size() && (m_s[m_p] == ' ' || m_s[m_p] == '\t'))
            ++m_p;
    }
    // Moves past blanks before testing, so after a false result the cursor stands on a real
    // character.
    bool AtEnd()
    {
        SkipBlanks();
        return m_p >= m_s.size();
    }
    // Neither this nor TakeChar checks the range: call AtEnd first and go on only when it returns
    // false.
    char PeekChar() { return m_s[m_p]; }
    char TakeChar() { return m_s[m_p++]; }
    // Restores the cursor to where it was before the blanks, so a token can be inspected and left
    // for the next command.
    std::optional<std::string> PeekToken()
    {
        const std::size_t keep = m_p;
        auto t = TakeToken();
        m_p = keep;
        return t;
    }
    // Reads up to the next blank or the end of the line. After a one-letter command the token may
    // follow directly: "F14074000" gives F and then "14074000".
    std::optional<std::string> TakeToken()
    {
        if (AtEnd())
            return std::nullopt;
        const std::size_t start = m_p;
        while (m_p < m_s.size() && m_s[m_p] != ' ' && m_s[m_p] != '\t')
            ++m_p;
        return m_s.substr(start, m_p - start);
    }

private:
    const std::string& m_s;
    std::size_t m_p = 0;
};

// Goes through a double because clients may send decimals: "14074000.000000" becomes 14074000. The
// whole token must be a number, above zero and below 1e12, which also keeps llround within range.
std::optional<long long> ParseFrequency(const std::string& t)
{
    if (t.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v) || v <= 0 || v >= 1e12)
        return std::nullopt;
    return std::llround(v);
}

// Accepts a decimal integer that fills the whole token, so "12x" fails. The length cap of 12
// characters keeps the value far inside a 64-bit long.
std::optional<long> ParseInt(const std::string& t)
{
    if (t.empty() || t.size() > 12)
        return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (end != t.c_str() + t.size())
        return std::nullopt;
    return v;
}

// Like ParseFrequency but without its range limits, since levels may be zero or negative.
// Infinities and NaN are refused before they can reach the rig.
std::optional<double> ParseNumber(const std::string& t)
{
    if (t.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string Hex(unsigned long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", v);
    return buf;
}

// Appends a literal fraction instead of formatting a double, so no digit of the integer is lost:
// 30000000 gives "30000000.000000".
std::string Hz(long long v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld.000000", v);
    return buf;
}

// AF at 0.5 gives "0.500000", while STRENGTH at -12.4 is rounded to "-12".
std::string LevelText(const std::string& token, double v)
{
    char buf[64];
    if (RigctlLevelIsFloat(token))
        std::snprintf(buf, sizeof buf, "%f", v);
    else
        std::snprintf(buf, sizeof buf, "%lld", std::llround(v));
    return buf;
}

// What a handler sees of the session besides the rig.
struct TContext {
    // All three are references, so a handler changes state by assigning to them. Vfo refers to a
    // working copy that RunSteps may discard; Locked refers to the session's own flag.
    TRigctlRig& Rig;
    TRigctlVfo& Vfo;
    bool& Locked;
};

using THandler = TResult (*)(TContext&, const std::vector<std::string>&);

}   // namespace

// Declared outside the unnamed namespace because the header forward-declares it and TRigctlStep
// holds a pointer to it.
struct TRigctlCommand {
    char Short;   // 0: long form only
    const char* Long;
    // HandleLine refuses a step with fewer arguments than this unless the first is "?". Handlers
    // may therefore index that many entries of their arguments without a check, once they have
    // dealt with "?".
    int Required;
    int Optional;
    bool TakesVfo;   // an optional VFO token may come before the arguments
    THandler Run;
};

namespace {

TResult Get(std::vector<std::pair<std::string, std::string>> values) { return TResult{std::move(values)}; }
TResult Fail(int code, bool isSet)
{
    TResult r;
    r.Code = code;
    r.IsSet = isSet;
    return r;
}
TResult SetDone(int code) { return Fail(code, true); }
// The answer to a "?" query. The empty key makes extended replies print the items bare, and IsSet
// stays false so that plain replies print them at all, even when the command is a set.
TResult List(const std::string& items, bool report)
{
    TResult r = Get({{"", items}});
    r.AlwaysReport = report;
    return r;
}

// Every item is followed by a space, the last one too: AM and USB give "AM USB ".
std::string Joined(const std::vector<std::string>& items)
{
    std::string s;
    for (const std::string& i : items)
        s += i + " ";
    return s;
}

TResult GetFreq(TContext& c, const std::vector<std::string>&)
{
    const auto f = c.Rig.Frequency(c.Vfo);
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"Frequency", std::to_string(*f)}});
}

TResult SetFreq(TContext& c, const std::vector<std::string>& a)
{
    const auto f = ParseFrequency(a[0]);
    if (!f)
        return SetDone(RigctlError::Invalid);
    return SetDone(c.Rig.SetFrequency(c.Vfo, *f));
}

// A rig without a passband part reports 0.
std::string PassbandText(TRigctlRig& rig) { return std::to_string(rig.Passband().value_or(0)); }

TResult GetMode(TContext& c, const std::vector<std::string>&)
{
    const auto m = c.Rig.Mode();
    if (!m)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"Mode", m->empty() ? std::string("None") : *m}, {"Passband", PassbandText(c.Rig)}});
}

// Shared by set_mode and set_split_mode. Without a second argument the passband is -1, which
// leaves it unchanged; 0 asks for the mode's normal width. Both arguments are checked before the
// rig is called, so a bad request changes nothing.
int ApplyMode(TRigctlRig& rig, const std::vector<std::string>& a)
{
    long passband = -1;
    if (a.size() > 1) {
        const auto p = ParseInt(a[1]);
        if (!p || *p < -1)
            return RigctlError::Invalid;
        passband = *p;
    }
    if (RigctlModeBit(a[0]) == 0)
        return RigctlError::Invalid;
    return rig.SetMode(a[0], passband);
}

TResult SetMode(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(Joined(c.Rig.Modes()), true);
    return SetDone(ApplyMode(c.Rig, a));
}

const char* VfoName(TRigctlVfo v) { return v == TRigctlVfo::B ? "VFOB" : "VFOA"; }

TResult GetVfo(TContext& c, const std::vector<std::string>&) { return Get({{"VFO", VfoName(c.Vfo)}}); }

// Assigning c.Vfo selects the dial for later commands. That lasts because this command takes no
// VFO prefix, so RunSteps always copies the value back to the session. Names the panel has no dial
// for give -11, unknown words -1.
TResult SetVfo(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(c.Rig.HasVfoB() ? "VFOA VFOB currVFO " : "VFOA currVFO ", true);
    if (a[0] == CurrentVfoName)
        return SetDone(RigctlError::Ok);
    if (In(VfoANames, a[0])) {
        c.Vfo = TRigctlVfo::A;
        return SetDone(RigctlError::Ok);
    }
    if (In(VfoBNames, a[0])) {
        if (!c.Rig.HasVfoB())
            return SetDone(RigctlError::NotAvailable);
        c.Vfo = TRigctlVfo::B;
        return SetDone(RigctlError::Ok);
    }
    return SetDone(IsVfoToken(a[0]) ? RigctlError::NotAvailable : RigctlError::Invalid);
}

TResult GetPtt(TContext& c, const std::vector<std::string>&)
{
    const auto p = c.Rig.Ptt();
    if (!p)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"PTT", *p ? "1" : "0"}});
}

TResult SetPtt(TContext& c, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    // Values 1 to 3 all key the transmitter in the same way; only 0 releases it.
    if (!v || *v < 0 || *v > 3)
        return SetDone(RigctlError::Invalid);
    return SetDone(c.Rig.SetPtt(*v != 0));
}

// A rig without a split part reads as split off, with VFOA as the transmit dial, rather than as an
// error.
TResult GetSplitVfo(TContext& c, const std::vector<std::string>&)
{
    const bool on = c.Rig.Split().value_or(false);
    return Get({{"Split", on ? "1" : "0"}, {"TX VFO", on ? "VFOB" : "VFOA"}});
}

// The named transmit dial matters only when split is switched on: "S 1 VFOB" is passed on, "S 1
// VFOA" gives -11, and "S 0 VFOA" just switches split off.
TResult SetSplitVfo(TContext& c, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    if (!v || *v < 0 || *v > 1 || (a.size() > 1 && !IsVfoToken(a[1])))
        return SetDone(RigctlError::Invalid);
    const bool on = *v == 1;
    // The panel transmits on the second dial in split and nowhere else.
    if (on && a.size() > 1 && !In(VfoBNames, a[1]) && a[1] != TxVfoName && a[1] != CurrentVfoName)
        return SetDone(RigctlError::NotAvailable);
    // Without a split part, split is already off, so asking for off succeeds and asking for on
    // does not.
    if (!c.Rig.Split())
        return SetDone(on ? RigctlError::NotAvailable : RigctlError::Ok);
    return SetDone(c.Rig.SetSplit(on));
}

TResult GetSplitFreq(TContext& c, const std::vector<std::string>&)
{
    // With a single dial the transmit frequency is that dial's; the matching set has no such
    // fallback and answers -11.
    const auto f = c.Rig.Frequency(c.Rig.HasVfoB() ? TRigctlVfo::B : TRigctlVfo::A);
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"TX Frequency", std::to_string(*f)}});
}

TResult SetSplitFreq(TContext& c, const std::vector<std::string>& a)
{
    const auto f = ParseFrequency(a[0]);
    if (!f)
        return SetDone(RigctlError::Invalid);
    if (!c.Rig.HasVfoB())
        return SetDone(RigctlError::NotAvailable);
    return SetDone(c.Rig.SetFrequency(TRigctlVfo::B, *f));
}

// The panel has one set of mode buttons: the transmit mode is the mode.
TResult GetSplitMode(TContext& c, const std::vector<std::string>&)
{
    const auto m = c.Rig.Mode();
    if (!m)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"TX Mode", m->empty() ? std::string("None") : *m}, {"TX Passband", PassbandText(c.Rig)}});
}

TResult SetSplitMode(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(Joined(c.Rig.Modes()), true);
    return SetDone(ApplyMode(c.Rig, a));
}

bool Contains(const std::vector<std::string>& list, const std::string& s)
{
    for (const std::string& i : list)
        if (i == s)
            return true;
    return false;
}

// Separates a token missing from LevelBits (-1) from a known one the rig has no value for (-11).
// The plain "?" list ends without an RPRT line, unlike that of set_level.
TResult GetLevel(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(Joined(c.Rig.Levels(false)), false);
    if (RigctlLevelBit(a[0]) == 0)
        return Fail(RigctlError::Invalid, false);
    const auto v = c.Rig.Level(a[0]);
    if (!v)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"", LevelText(a[0], *v)}});
}

TResult SetLevel(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(Joined(c.Rig.Levels(true)), true);
    const auto v = ParseNumber(a[1]);
    if (!v)
        return SetDone(RigctlError::Invalid);
    // Asks the settable list, since a level that can be read need not be settable. The number was
    // checked first, so "L AF x" gives -1 even on a rig without AF.
    if (RigctlLevelBit(a[0]) == 0 || !Contains(c.Rig.Levels(true), a[0]))
        return SetDone(RigctlError::NotAvailable);
    return SetDone(c.Rig.SetLevel(a[0], *v));
}

TResult VfoOp(TContext& c, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return List(c.Rig.CanSwapVfos() ? "XCHG " : "", true);
    if (a[0] != "XCHG")
        return SetDone(RigctlError::Invalid);
    if (!c.Rig.CanSwapVfos())
        return SetDone(RigctlError::NotAvailable);
    return SetDone(c.Rig.SwapVfos());
}

// Answers 0, so a client is not told to put a dial name in front of its commands; where TakesVfo
// is set, one is accepted all the same.
TResult ChkVfo(TContext&, const std::vector<std::string>&) { return Get({{"ChkVFO", "0"}}); }

// A rig without a power part counts as on.
TResult GetPowerstat(TContext& c, const std::vector<std::string>&)
{
    return Get({{"Power Status", c.Rig.Power().value_or(true) ? "1" : "0"}});
}

TResult SetPowerstat(TContext& c, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    if (!v || *v < 0 || *v > 2)
        return SetDone(RigctlError::Invalid);
    if (!c.Rig.Power())
        return SetDone(RigctlError::NotAvailable);
    // Only 1 switches on; 0 and 2 both reach the rig as off.
    return SetDone(c.Rig.SetPower(*v == 1));
}

TResult GetLockMode(TContext& c, const std::vector<std::string>&)
{
    TResult r = Get({{"Locked", c.Locked ? "1" : "0"}});
    r.AlwaysReport = true;
    return r;
}

TResult SetLockMode(TContext& c, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    if (!v || *v < 0 || *v > 1)
        return SetDone(RigctlError::Invalid);
    // Written straight into the session. The other handlers do not read it; get_lock_mode reports
    // it back.
    c.Locked = *v == 1;
    return SetDone(RigctlError::Ok);
}

// Reads its dial from the arguments because its table entry takes no prefix. A name that is in
// neither dial list falls back to the selected dial.
TResult GetVfoInfo(TContext& c, const std::vector<std::string>& a)
{
    TRigctlVfo vfo = c.Vfo;
    if (!a.empty() && In(VfoBNames, a[0]))
        vfo = TRigctlVfo::B;
    else if (!a.empty() && In(VfoANames, a[0]))
        vfo = TRigctlVfo::A;
    const auto f = c.Rig.Frequency(vfo);
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    const auto m = c.Rig.Mode();
    return Get({{"Freq", std::to_string(*f)},
                {"Mode", m && !m->empty() ? *m : std::string("None")},
                {"Width", PassbandText(c.Rig)},
                {"Split", c.Rig.Split().value_or(false) ? "1" : "0"},
                {"SatMode", "0"}});
}

// Describes the rig to a connecting client. Modes and levels come from the rig's own lists, so the
// masks match what the "?" queries offer.
TResult DumpState(TContext& c, const std::vector<std::string>&)
{
    TRigctlRig& rig = c.Rig;
    unsigned long long modes = 0;
    for (const std::string& m : rig.Modes())
        modes |= RigctlModeBit(m);
    unsigned long long getLevels = 0, setLevels = 0;
    for (const std::string& l : rig.Levels(false))
        getLevels |= RigctlLevelBit(l);
    for (const std::string& l : rig.Levels(true))
        setLevels |= RigctlLevelBit(l);
    const std::string m = Hex(modes);
    const std::string vfos = Hex(rig.HasVfoB() ? VfoA | VfoB : VfoA);
    const auto [low, high] = rig.FrequencyRange();
    const std::string range = Hz(low) + " " + Hz(high) + " " + m;
    const bool ptt = rig.Ptt().has_value();
    // The lines before the first key=value pair are recognised by position alone, so none may be
    // added, dropped or moved. The rows of zeros end the lists above them, and "done" ends the
    // pairs.
    std::vector<std::string> lines = {
        "1",   // protocol version: key=value pairs follow the fixed lines
        "2",
        "0",
        range + " -1 -1 " + vfos + " 0x1",
        "0 0 0 0 0 0 0",
        range + " 5000 100000 " + vfos + " 0x1",
        "0 0 0 0 0 0 0",
        m + " 1",
        "0 0",
        m + " 0",
        "0 0",
        "0",
        "0",
        "0",
        "0",
        "",
        "",
        "0x0",
        "0x0",
        Hex(getLevels),
        Hex(setLevels),
        "0x0",
        "0x0",
        "vfo_ops=" + Hex(rig.CanSwapVfos() ? OpExchange : 0),
        std::string("ptt_type=") + (ptt ? "0x1" : "0x0"),
        "targetable_vfo=0x0",
        "has_set_vfo=1",
        "has_get_vfo=1",
        "has_set_freq=1",
        "has_get_freq=1",
        "has_set_conf=0",
        "has_get_conf=0",
        "has_power2mW=0",
        "has_mW2power=0",
        "timeout=0",
        "rig_model=2",
        "rigctld_version=Rigmo",
        "done",
    };
    TResult r;
    // Empty keys keep the lines bare in extended replies too.
    for (std::string& l : lines)
        r.Values.emplace_back("", std::move(l));
    return r;
}

// Serves as a marker: HandleLine and RunSteps compare Run with this function, and RunSteps writes
// the reply and closes the session without calling it.
TResult Quit(TContext&, const std::vector<std::string>&) { return {}; }

// The memory channels belong to the panel's own window, not to the radio's
// memory mode these requests select: answered as by a rig without memories.
TResult NoMemories(TContext&, const std::vector<std::string>&) { return Fail(RigctlError::NotAvailable, false); }

// The argument counts steer the parser as well as the checks: a wrong count would make one command
// eat the next on the same line. FindShort and FindLong return the first match, so letters must
// stay unique.
constexpr TRigctlCommand Commands[] = {
    {'f', "get_freq", 0, 0, true, GetFreq},
    {'F', "set_freq", 1, 0, true, SetFreq},
    {'m', "get_mode", 0, 0, true, GetMode},
    {'M', "set_mode", 1, 1, true, SetMode},
    {'v', "get_vfo", 0, 0, false, GetVfo},
    {'V', "set_vfo", 1, 0, false, SetVfo},
    {'t', "get_ptt", 0, 0, true, GetPtt},
    {'T', "set_ptt", 1, 0, true, SetPtt},
    {'s', "get_split_vfo", 0, 0, true, GetSplitVfo},
    {'S', "set_split_vfo", 1, 1, true, SetSplitVfo},
    {'i', "get_split_freq", 0, 0, true, GetSplitFreq},
    {'I', "set_split_freq", 1, 0, true, SetSplitFreq},
    {'x', "get_split_mode", 0, 0, true, GetSplitMode},
    {'X', "set_split_mode", 1, 1, true, SetSplitMode},
    {'l', "get_level", 1, 0, true, GetLevel},
    {'L', "set_level", 2, 0, true, SetLevel},
    {'G', "vfo_op", 1, 0, true, VfoOp},
    {'E', "set_mem", 1, 0, true, NoMemories},
    {'e', "get_mem", 0, 0, true, NoMemories},
    {'H', "set_channel", 1, 0, false, NoMemories},
    {'h', "get_channel", 1, 1, false, NoMemories},
    {'q', "quit", 0, 0, false, Quit},
    {'Q', "quit", 0, 0, false, Quit},
    {0, "chk_vfo", 0, 0, false, ChkVfo},
    {0, "dump_state", 0, 0, false, DumpState},
    {0, "get_powerstat", 0, 0, false, GetPowerstat},
    {0, "set_powerstat", 1, 0, false, SetPowerstat},
    {0, "get_vfo_info", 0, 1, false, GetVfoInfo},
    {0, "get_lock_mode", 0, 0, false, GetLockMode},
    {0, "set_lock_mode", 1, 0, false, SetLockMode},
};

const TRigctlCommand* FindShort(char c)
{
    for (const TRigctlCommand& cmd : Commands)
        if (cmd.Short != 0 && cmd.Short == c)
            return &cmd;
    return nullptr;
}

const TRigctlCommand* FindLong(const std::string& name)
{
    for (const TRigctlCommand& cmd : Commands)
        if (name == cmd.Long)
            return &cmd;
    return nullptr;
}

// Tab is the one control character allowed. The unsigned char makes bytes from 0x80 up compare as
// large values, so they are refused along with 0x7f.
bool Printable(const std::string& line)
{
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t') || c >= 0x7f)
            return false;
    return true;
}

std::string Report(int code) { return "RPRT " + std::to_string(code) + "\n"; }

// With sep 0 a successful get prints bare values, and a set or a failure prints only its RPRT
// line. Otherwise the command name, its arguments and keyed values are joined by sep: ";f" gives
// "get_freq:;Frequency: 14074000;RPRT 0". The closing RPRT line always ends in a newline, whatever
// sep is.
void Write(const TRigctlCommand& cmd, const std::vector<std::string>& args, const TResult& r, char sep,
           std::string& out)
{
    if (sep == 0) {
        if (r.Code == RigctlError::Ok && !r.IsSet) {
            for (const auto& [key, value] : r.Values)
                out += value + "\n";
            if (r.AlwaysReport)
                out += Report(RigctlError::Ok);
        } else {
            out += Report(r.Code);
        }
        return;
    }
    out += std::string(cmd.Long) + ":";
    for (const std::string& a : args)
        out += " " + a;
    out += sep;
    if (r.Code == RigctlError::Ok)
        for (const auto& [key, value] : r.Values)
            out += (key.empty() ? value : key + ": " + value) + sep;
    out += "RPRT " + std::to_string(r.Code) + "\n";
}

}   // namespace

unsigned long long RigctlModeBit(const std::string& token)
{
    for (const TModeBit& m : ModeBits)
        if (token == m.Token)
            return m.Bit;
    return 0;
}

// Zero is free to mean unknown, because even PREAMP at position 0 yields 1.
unsigned long long RigctlLevelBit(const std::string& token)
{
    for (const TLevelBit& l : LevelBits)
        if (token == l.Token)
            return 1ULL << l.Bit;
    return 0;
}

bool RigctlLevelIsFloat(const std::string& token)
{
    for (const TLevelBit& l : LevelBits)
        if (token == l.Token)
            return l.Float;
    return false;
}

void TRigctlSession::Feed(const std::string& bytes, std::string& out)
{
    if (m_closed)
        return;
    m_input += bytes;
    Pump(out);
}

// Serves complete lines until none is left, a set has to wait or the session closes. Consumed text
// is erased once after the loop, with start marking how far it got.
void TRigctlSession::Pump(std::string& out)
{
    std::size_t start = 0;
    while (!m_closed && !m_waiting) {
        const std::size_t lf = m_input.find('\n', start);
        if (lf == std::string::npos)
            break;
        // The length leaves out the LF but counts a CR, so exactly MaxLine characters still pass.
        if (lf - start > MaxLine) {
            m_closed = true;
            break;
        }
        const std::string line = m_input.substr(start, lf - start);
        start = lf + 1;
        HandleLine(line, out);
    }
    m_input.erase(0, start);
    if (m_closed) {
        m_input.clear();
        return;
    }
    // When nothing is waiting, the remainder is one unfinished line and gets the line limit.
    // During a wait it may hold many whole lines, hence the larger limit. Going over either closes
    // the session without a reply.
    const std::size_t limit = m_waiting ? MaxHeld : MaxLine;
    if (m_input.size() > limit) {
        m_closed = true;
        m_input.clear();
    }
}

// Does nothing unless a set is waiting, so a late or repeated verdict adds no second reply.
void TRigctlSession::Resume(int code, std::string& out)
{
    if (!m_waiting || m_closed)
        return;
    const TRigctlStep& step = m_steps[m_waiting->Step];
    // Must be cleared before RunSteps and Pump, whose loops stand still while a wait is set. The
    // step reference points into m_steps, so it survives this but not the next HandleLine.
    m_waiting.reset();
    Write(*step.Command, step.Args, SetDone(code), m_sep, out);
    if (step.Stop) {
        m_next = m_steps.size();
    }
    RunSteps(out);
    // Held lines may be served only once the current line is finished; if a later step on it is
    // waiting in turn, they stay held.
    if (!m_waiting)
        Pump(out);
}

void TRigctlSession::HandleLine(const std::string& raw, std::string& out)
{
    // During a wait m_steps still belongs to the unfinished line, and m_waiting holds an index
    // into it, so a new line must not overwrite it.
    if (m_closed || m_waiting)
        return;
    std::string line = raw;
    // Accepts clients that end their lines with CR LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    m_steps.clear();
    m_next = 0;
    m_sep = 0;
    if (!Printable(line)) {
        out += Report(RigctlError::Invalid);
        return;
    }
    TLineReader in(line);
    if (!in.AtEnd()) {
        const char c = in.PeekChar();
        if (c == '+' || c == ';' || c == '|' || c == ',') {
            in.TakeChar();
            // The prefix holds for the whole line and is kept in m_sep, so a reply written after a
            // wait uses it too. "+" puts each value on its own line.
            m_sep = c == '+' ? '\n' : c;
        }
    }
    // The whole line is parsed before any of it runs. In "F 14074000 Z" the frequency is still
    // set, and Z then gets its own error. A blank line yields no steps and no reply.
    while (!in.AtEnd()) {
        const TRigctlCommand* cmd = nullptr;
        if (in.PeekChar() == '\\') {
            in.TakeChar();
            cmd = FindLong(in.TakeToken().value_or(""));
        } else {
            // Takes one character and not a token, so commands may be run together: "fm" reads the
            // frequency and then the mode.
            cmd = FindShort(in.TakeChar());
        }
        TRigctlStep step;
        if (!cmd) {
            // Its arguments cannot be told apart from the next command: the rest of the line goes.
            // rigctld 4.5 answers a command its rig lacks with -11, and so does the panel.
            step.Text = Report(RigctlError::NotAvailable);
            step.Stop = true;
            m_steps.push_back(std::move(step));
            break;
        }
        step.Command = cmd;
        if (cmd->Run == Quit) {
            step.Stop = true;
            m_steps.push_back(std::move(step));
            break;
        }
        if (cmd->TakesVfo) {
            if (const auto t = in.PeekToken(); t && IsVfoToken(*t)) {
                in.TakeToken();
                // "f VFOB" asks about that dial whatever the session selected.
                if (In(VfoBNames, *t))
                    step.Vfo = TRigctlVfo::B;
                else if (In(VfoANames, *t))
                    step.Vfo = TRigctlVfo::A;
            }
        }
        // A "?" as first argument ends the list early: "L ? f" lists the levels and leaves f as
        // the next command.
        for (int i = 0; i < cmd->Required && !(i == 1 && !step.Args.empty() && step.Args[0] == "?"); ++i)
            if (auto t = in.TakeToken())
                step.Args.push_back(*t);
        const bool query = !step.Args.empty() && step.Args[0] == "?";
        if (static_cast<int>(step.Args.size()) < cmd->Required && !query) {
            // The step is kept so that its error appears in its place, after the replies of the
            // commands before it. What follows cannot be parsed reliably, so the line ends here.
            step.Missing = true;
            step.Stop = true;
            m_steps.push_back(std::move(step));
            break;
        }
        if (cmd->Required == 0 && !cmd->Optional) {
            // "\get_mode ?" is the get itself.
            if (const auto t = in.PeekToken(); t && *t == "?")
                in.TakeToken();
        }
        for (int i = 0; i < cmd->Optional && !query; ++i) {
            // An optional argument never swallows the next one-letter command.
            const auto t = in.PeekToken();
            // In "M USB f" the f is a command and the passband stays unset, while in "M USB 2400
            // f" the number is taken as the passband.
            if (!t || (t->size() == 1 && FindShort((*t)[0]) && !ParseInt(*t)))
                break;
            step.Args.push_back(*in.TakeToken());
        }
        m_steps.push_back(std::move(step));
    }
    RunSteps(out);
}

void TRigctlSession::RunSteps(std::string& out)
{
    while (m_next < m_steps.size() && !m_closed && !m_waiting) {
        // Advanced before the command runs, so that after a wait Resume continues with the
        // following step and does not send the same set again.
        const std::size_t index = m_next++;
        TRigctlStep& step = m_steps[index];
        if (!step.Command) {
            out += step.Text;
        } else if (step.Command->Run == Quit) {
            out += Report(RigctlError::Ok);
            m_closed = true;
            return;
        } else if (step.Missing) {
            Write(*step.Command, step.Args, SetDone(RigctlError::Invalid), m_sep, out);
        } else if (step.Vfo == TRigctlVfo::B && !m_rig.HasVfoB()) {
            Write(*step.Command, step.Args, Fail(RigctlError::NotAvailable, false), m_sep, out);
        } else {
            // The handler works on a copy. A dial named in front of one command applies to that
            // command alone; without a prefix the copy is stored back, which is how set_vfo takes
            // effect.
            TRigctlVfo vfo = step.Vfo.value_or(m_vfo);
            TContext context{m_rig, vfo, m_locked};
            const TResult r = step.Command->Run(context, step.Args);
            if (!step.Vfo)
                m_vfo = vfo;
            if (r.Code == RigctlError::Pending) {
                // The ticket is read straight after the call, before another set can draw a newer
                // one. Nothing is written for this step yet; Resume does that with the final code.
                m_waiting = TWait{m_rig.LastTicket(), index};
                return;
            }
            Write(*step.Command, step.Args, r, m_sep, out);
        }
        // Skips whatever remains, so the loop ends and the next line can start.
        if (step.Stop)
            m_next = m_steps.size();
    }
}
