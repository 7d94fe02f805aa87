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
constexpr TModeBit ModeBits[] = {
    {"AM", 0x1},       {"CW", 0x2},       {"USB", 0x4},      {"LSB", 0x8},        {"RTTY", 0x10},
    {"FM", 0x20},      {"WFM", 0x40},     {"CWR", 0x80},     {"RTTYR", 0x100},    {"AMS", 0x200},
    {"PKTLSB", 0x400}, {"PKTUSB", 0x800}, {"PKTFM", 0x1000}, {"ECSSUSB", 0x2000}, {"ECSSLSB", 0x4000},
    {"FAX", 0x8000},   {"SAM", 0x10000},  {"SAL", 0x20000},  {"SAH", 0x40000},    {"DSB", 0x80000},
};
constexpr unsigned long long LevelStrength = 0x40000000ULL;

const char* const VfoNames[] = {"VFOA", "VFOB", "VFOC",  "currVFO", "VFO",  "MEM",  "Main", "Sub",
                                "TX",   "RX",   "MainA", "MainB",   "SubA", "SubB", "None"};
// The panel has one dial: these all name it.
const char* const PanelVfoNames[] = {"VFOA", "currVFO", "VFO", "Main", "MainA"};

template <typename List>
bool In(const List& list, const std::string& s)
{
    for (const char* n : list)
        if (s == n)
            return true;
    return false;
}

// One request's outcome: values (key for extended replies, value) and the code.
struct TResult {
    std::vector<std::pair<std::string, std::string>> Values;
    int Code = RigctlError::Ok;
    // Sets answer only "RPRT n"; a few gets end in "RPRT 0" even when plain.
    bool IsSet = false;
    bool AlwaysReport = false;
};

class TLineReader {
public:
    explicit TLineReader(const std::string& s) : m_s(s) {}
    void SkipBlanks()
    {
        while (m_p < m_s.size() && (m_s[m_p] == ' ' || m_s[m_p] == '\t'))
            ++m_p;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return m_p >= m_s.size();
    }
    char PeekChar() { return m_s[m_p]; }
    char TakeChar() { return m_s[m_p++]; }
    std::optional<std::string> PeekToken()
    {
        const std::size_t keep = m_p;
        auto t = TakeToken();
        m_p = keep;
        return t;
    }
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

std::optional<long> ParseInt(const std::string& t)
{
    if (t.empty())
        return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (end != t.c_str() + t.size())
        return std::nullopt;
    return v;
}

std::string Hex(unsigned long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", v);
    return buf;
}

struct TCommand;
using THandler = TResult (*)(TRigctlRig&, const std::vector<std::string>&);

struct TCommand {
    char Short;   // 0: long form only
    const char* Long;
    int Required;
    int Optional;
    bool TakesVfo;   // an optional VFO token may come before the arguments
    THandler Run;
};

TResult Get(std::vector<std::pair<std::string, std::string>> values) { return TResult{std::move(values)}; }
TResult Fail(int code, bool isSet)
{
    TResult r;
    r.Code = code;
    r.IsSet = isSet;
    return r;
}
TResult SetDone(int code) { return Fail(code, true); }

TResult GetFreq(TRigctlRig& rig, const std::vector<std::string>&)
{
    const auto f = rig.Frequency();
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"Frequency", std::to_string(*f)}});
}

TResult SetFreq(TRigctlRig& rig, const std::vector<std::string>& a)
{
    const auto f = ParseFrequency(a[0]);
    if (!f)
        return SetDone(RigctlError::Invalid);
    return SetDone(rig.SetFrequency(*f));
}

TResult ModeList(TRigctlRig& rig)
{
    std::string list;
    for (const std::string& m : rig.Modes())
        list += m + " ";
    TResult r = Get({{"", list}});
    r.AlwaysReport = true;
    return r;
}

TResult GetMode(TRigctlRig& rig, const std::vector<std::string>&)
{
    const auto m = rig.Mode();
    if (!m)
        return Fail(RigctlError::NotAvailable, false);
    // The panel does not know the filter width: 0 is Hamlib's "normal".
    return Get({{"Mode", m->empty() ? std::string("None") : *m}, {"Passband", "0"}});
}

TResult SetMode(TRigctlRig& rig, const std::vector<std::string>& a)
{
    if (a[0] == "?")
        return ModeList(rig);
    if (a.size() > 1 && !ParseInt(a[1]))
        return SetDone(RigctlError::Invalid);
    if (RigctlModeBit(a[0]) == 0)
        return SetDone(RigctlError::Invalid);
    return SetDone(rig.SetMode(a[0]));
}

TResult GetVfo(TRigctlRig&, const std::vector<std::string>&) { return Get({{"VFO", "VFOA"}}); }

TResult SetVfo(TRigctlRig&, const std::vector<std::string>& a)
{
    if (In(PanelVfoNames, a[0]))
        return SetDone(RigctlError::Ok);
    return SetDone(In(VfoNames, a[0]) ? RigctlError::NotAvailable : RigctlError::Invalid);
}

TResult GetPtt(TRigctlRig& rig, const std::vector<std::string>&)
{
    const auto p = rig.Ptt();
    if (!p)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"PTT", *p ? "1" : "0"}});
}

TResult SetPtt(TRigctlRig& rig, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    if (!v || *v < 0 || *v > 3)
        return SetDone(RigctlError::Invalid);
    return SetDone(rig.SetPtt(*v != 0));
}

TResult GetSplitVfo(TRigctlRig&, const std::vector<std::string>&) { return Get({{"Split", "0"}, {"TX VFO", "VFOA"}}); }

TResult SetSplitVfo(TRigctlRig&, const std::vector<std::string>& a)
{
    const auto v = ParseInt(a[0]);
    if (!v || *v < 0 || *v > 1 || (a.size() > 1 && !In(VfoNames, a[1])))
        return SetDone(RigctlError::Invalid);
    // Split needs a second dial the panel does not map.
    return SetDone(*v == 0 ? RigctlError::Ok : RigctlError::NotAvailable);
}

TResult GetSplitFreq(TRigctlRig& rig, const std::vector<std::string>&)
{
    const auto f = rig.Frequency();
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"TX Frequency", std::to_string(*f)}});
}

TResult SetSplitFreq(TRigctlRig&, const std::vector<std::string>& a)
{
    if (!ParseFrequency(a[0]))
        return SetDone(RigctlError::Invalid);
    return SetDone(RigctlError::NotAvailable);
}

TResult GetLevel(TRigctlRig& rig, const std::vector<std::string>& a)
{
    if (a[0] == "?") {
        TResult r = Get({{"", rig.Strength() ? "STRENGTH " : ""}});
        r.AlwaysReport = true;
        return r;
    }
    if (a[0] != "STRENGTH")
        return Fail(RigctlError::NotAvailable, false);
    const auto s = rig.Strength();
    if (!s)
        return Fail(RigctlError::NotAvailable, false);
    return Get({{"Level Value", std::to_string(*s)}});
}

TResult ChkVfo(TRigctlRig&, const std::vector<std::string>&) { return Get({{"ChkVFO", "0"}}); }

TResult GetPowerstat(TRigctlRig&, const std::vector<std::string>&) { return Get({{"Power Status", "1"}}); }

TResult GetLockMode(TRigctlRig&, const std::vector<std::string>&) { return Get({{"Locked", "0"}}); }

TResult GetVfoInfo(TRigctlRig& rig, const std::vector<std::string>&)
{
    const auto f = rig.Frequency();
    if (!f)
        return Fail(RigctlError::NotAvailable, false);
    const auto m = rig.Mode();
    return Get({{"Freq", std::to_string(*f)},
                {"Mode", m && !m->empty() ? *m : std::string("None")},
                {"Width", "0"},
                {"Split", "0"},
                {"SatMode", "0"}});
}

TResult DumpState(TRigctlRig& rig, const std::vector<std::string>&)
{
    unsigned long long modes = 0;
    for (const std::string& m : rig.Modes())
        modes |= RigctlModeBit(m);
    const std::string m = Hex(modes);
    const bool ptt = rig.Ptt().has_value();
    const bool strength = rig.Strength().has_value();
    std::vector<std::string> lines = {
        "1",   // protocol version: key=value pairs follow the fixed lines
        "2",
        "0",
        "30000.000000 470000000.000000 " + m + " -1 -1 0x1 0x1",
        "0 0 0 0 0 0 0",
        "30000.000000 470000000.000000 " + m + " 5000 100000 0x1 0x1",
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
        Hex(strength ? LevelStrength : 0),
        "0x0",
        "0x0",
        "0x0",
        "vfo_ops=0x0",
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
        "done",
    };
    TResult r;
    for (std::string& l : lines)
        r.Values.emplace_back("", std::move(l));
    return r;
}

TResult Quit(TRigctlRig&, const std::vector<std::string>&) { return {}; }

constexpr TCommand Commands[] = {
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
    {'l', "get_level", 1, 0, true, GetLevel},
    {'q', "quit", 0, 0, false, Quit},
    {'Q', "quit", 0, 0, false, Quit},
    {0, "chk_vfo", 0, 0, false, ChkVfo},
    {0, "dump_state", 0, 0, false, DumpState},
    {0, "get_powerstat", 0, 0, false, GetPowerstat},
    {0, "get_vfo_info", 0, 1, false, GetVfoInfo},
    {0, "get_lock_mode", 0, 0, false, GetLockMode},
};

const TCommand* FindShort(char c)
{
    for (const TCommand& cmd : Commands)
        if (cmd.Short != 0 && cmd.Short == c)
            return &cmd;
    return nullptr;
}

const TCommand* FindLong(const std::string& name)
{
    for (const TCommand& cmd : Commands)
        if (name == cmd.Long)
            return &cmd;
    return nullptr;
}

bool Printable(const std::string& line)
{
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t') || c >= 0x7f)
            return false;
    return true;
}

void Report(int code, std::string& out) { out += "RPRT " + std::to_string(code) + "\n"; }

void Write(const TCommand& cmd, const std::vector<std::string>& args, const TResult& r, char sep, std::string& out)
{
    if (sep == 0) {
        if (r.Code == RigctlError::Ok && !r.IsSet) {
            for (const auto& [key, value] : r.Values)
                out += value + "\n";
            if (r.AlwaysReport)
                Report(RigctlError::Ok, out);
        } else {
            Report(r.Code, out);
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

void TRigctlSession::Feed(const std::string& bytes, std::string& out)
{
    for (char c : bytes) {
        if (m_closed)
            return;
        if (c == '\n') {
            std::string line;
            line.swap(m_pending);
            HandleLine(line, out);
            continue;
        }
        if (m_pending.size() >= MaxLine) {
            m_closed = true;
            m_pending.clear();
            return;
        }
        m_pending += c;
    }
}

void TRigctlSession::HandleLine(const std::string& raw, std::string& out)
{
    if (m_closed)
        return;
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (!Printable(line)) {
        Report(RigctlError::Invalid, out);
        return;
    }
    TLineReader in(line);
    char sep = 0;
    if (!in.AtEnd()) {
        const char c = in.PeekChar();
        if (c == '+' || c == ';' || c == '|' || c == ',') {
            in.TakeChar();
            sep = c == '+' ? '\n' : c;
        }
    }
    while (!in.AtEnd()) {
        const TCommand* cmd = nullptr;
        if (in.PeekChar() == '\\') {
            in.TakeChar();
            cmd = FindLong(in.TakeToken().value_or(""));
        } else {
            cmd = FindShort(in.TakeChar());
        }
        if (!cmd) {
            // Its arguments cannot be told apart from the next command: the rest of the line goes.
            Report(RigctlError::NotImplemented, out);
            return;
        }
        if (cmd->Run == Quit) {
            m_closed = true;
            return;
        }
        if (cmd->TakesVfo) {
            if (const auto t = in.PeekToken(); t && In(VfoNames, *t))
                in.TakeToken();
        }
        std::vector<std::string> args;
        for (int i = 0; i < cmd->Required; ++i)
            if (auto t = in.TakeToken())
                args.push_back(*t);
        if (static_cast<int>(args.size()) < cmd->Required) {
            Write(*cmd, args, Fail(RigctlError::Invalid, true), sep, out);
            return;
        }
        // "M ?" and "l ?" take nothing more.
        const bool query = !args.empty() && args[0] == "?";
        for (int i = 0; i < cmd->Optional && !query; ++i) {
            // An optional argument never swallows the next one-letter command.
            const auto t = in.PeekToken();
            if (!t || (t->size() == 1 && FindShort((*t)[0]) && !ParseInt(*t)))
                break;
            args.push_back(*in.TakeToken());
        }
        Write(*cmd, args, cmd->Run(m_rig, args), sep, out);
    }
}
