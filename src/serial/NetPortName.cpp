/*
 * Splits a network port name into kind, host and port. A prefix match picks the scheme and yields
 * the offset where the host begins; the parser then finds the colon before the port, checks the
 * characters on both sides of it and copies its result to the caller only when all of them passed.
 */
#include "NetPortName.h"

#include <cctype>

namespace {

// The prefix must be in lower case, since only the characters of s are lowered. length is set on a
// match alone.
bool StartsWithNoCase(const std::string& s, const char* prefix, std::size_t& length)
{
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    length = i;
    return true;
}

bool SchemeLength(const std::string& name, TNetPortName::TKind& kind, std::size_t& length)
{
    if (StartsWithNoCase(name, "tcp://", length)) {
        kind = TNetPortName::TKind::Raw;
        return true;
    }
    if (StartsWithNoCase(name, "rfc2217://", length)) {
        kind = TNetPortName::TKind::Rfc2217;
        return true;
    }
    return false;
}

// A colon is refused so that an IPv6 address without brackets fails: "fe80::1:80" would otherwise
// lose its last group to the port.
bool HostCharOk(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '/' && c != '@' && c != '[' && c != ']' && c != ':';
}

}   // namespace

bool IsNetPortName(const std::string& name)
{
    TNetPortName::TKind kind;
    std::size_t length;
    return SchemeLength(name, kind, length);
}

bool ParseNetPortName(const std::string& name, TNetPortName& out)
{
    TNetPortName result;
    std::size_t at = 0;
    if (!SchemeLength(name, result.Kind, at))
        return false;
    std::size_t portColon;
    if (at < name.size() && name[at] == '[') {
        const std::size_t close = name.find(']', at);
        if (close == std::string::npos || close == at + 1 || close + 1 >= name.size() || name[close + 1] != ':')
            return false;
        result.Host = name.substr(at + 1, close - at - 1);
        for (char c : result.Host) {
            // An address, perhaps with a zone ("fe80::1%eth0").
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ':' && c != '.' && c != '%')
                return false;
        }
        portColon = close + 1;
    } else {
        portColon = name.rfind(':');
        if (portColon == std::string::npos || portColon <= at)
            return false;
        result.Host = name.substr(at, portColon - at);
        for (char c : result.Host) {
            if (!HostCharOk(c))
                return false;
        }
    }
    const std::string port = name.substr(portColon + 1);
    // Five digits keep value at 99999 or less, so it cannot overflow.
    if (port.empty() || port.size() > 5)
        return false;
    long value = 0;
    for (char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535 || result.Host.empty())
        return false;
    result.Port = static_cast<int>(value);
    out = result;
    return true;
}
