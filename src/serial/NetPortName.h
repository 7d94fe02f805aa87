#pragma once
// Port names of a radio served over the network: "tcp://HOST:PORT" for a
// raw byte stream, "rfc2217://HOST:PORT" for telnet with COM-port control.
// HOST is a name, an IPv4 address or an IPv6 address in brackets.
#include <string>

struct TNetPortName {
    enum class TKind { Raw, Rfc2217 };
    TKind Kind = TKind::Raw;
    std::string Host;
    int Port = 0;

    bool operator==(const TNetPortName&) const = default;
};

// True when the name starts with one of the two schemes (letter case
// ignored), whether or not the rest is well formed: such a name belongs to
// the network device, which refuses to open a malformed one.
bool IsNetPortName(const std::string& name);
// False for anything but a scheme, a host and a port 1..65535.
bool ParseNetPortName(const std::string& name, TNetPortName& out);
