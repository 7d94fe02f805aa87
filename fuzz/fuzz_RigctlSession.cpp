// Request bytes for one rigctld session, cut at random places, with sets
// that wait for verdicts given at random: the replies stay printable, never
// carry the internal "pending" code, and a closed session answers nothing.
#include "../tests/commands/RigctlFakeRig.h"
#include "FuzzCheck.h"
#include "RigctlProtocol.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    TFakeRig rig;
    rig.Deferred = (data[0] & 1) != 0;
    rig.HasVfoBDial = (data[0] & 2) != 0;
    rig.HasSplit = (data[0] & 4) != 0;
    TRigctlSession session(rig);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string out;
    std::size_t pos = 0;
    unsigned step = data[0];
    while (pos < bytes.size()) {
        step = step * 1103515245u + 12345u;
        const std::size_t n = std::min<std::size_t>(bytes.size() - pos, 1 + (step >> 16) % 64);
        const bool wasClosed = session.Closed();
        const std::size_t before = out.size();
        session.Feed(bytes.substr(pos, n), out);
        pos += n;
        if (wasClosed)
            FUZZ_CHECK(out.size() == before);
        if (session.Waiting()) {
            FUZZ_CHECK(session.WaitingTicket() == rig.LastTicket());
            if ((step >> 8) & 1)
                session.Resume(-static_cast<int>((step >> 4) % 12), out);
        }
    }
    if (session.Waiting())
        session.Resume(RigctlError::Ok, out);
    for (char c : out)
        FUZZ_CHECK(c == '\n' || (c >= 0x20 && c < 0x7f));
    // An extended reply echoes the client's arguments, which may spell anything.
    if (bytes.find("RPRT") == std::string::npos)
        FUZZ_CHECK(out.find("RPRT 1\n") == std::string::npos);
    return 0;
}
