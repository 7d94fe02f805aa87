// Bytes from a telnet serial port server: whatever comes, the reader yields
// the same data, answers and reports however the stream is chunked, never
// more data than bytes, only whole three-byte answers, and data encoded for
// the server reads back unchanged.
#include "FuzzCheck.h"
#include "TelnetCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct TRun {
    std::string Data;
    std::string Reply;
};

TRun Read(TTelnetCodec& codec, const char* bytes, std::size_t count, std::size_t chunk)
{
    TRun r;
    for (std::size_t off = 0; off < count; off += chunk)
        codec.Receive(bytes + off, std::min(chunk, count - off), r.Data, r.Reply);
    return r;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t chunk = 1 + data[0] % 16;
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const std::size_t count = size - 1;

    TTelnetCodec whole, pieces;
    whole.Start();
    pieces.Start();
    const TRun a = Read(whole, stream, count, count ? count : 1);
    const TRun b = Read(pieces, stream, count, chunk);
    FUZZ_CHECK(a.Data == b.Data);
    FUZZ_CHECK(a.Reply == b.Reply);
    FUZZ_CHECK(whole.ComPort() == pieces.ComPort());
    FUZZ_CHECK(whole.ServerBitRate() == pieces.ServerBitRate());
    FUZZ_CHECK(whole.Suspended() == pieces.Suspended());
    FUZZ_CHECK(a.Data.size() <= count);

    // Answers are IAC, a verb and an option, nothing else.
    FUZZ_CHECK(a.Reply.size() % 3 == 0);
    for (std::size_t i = 0; i < a.Reply.size(); i += 3) {
        FUZZ_CHECK(static_cast<unsigned char>(a.Reply[i]) == Telnet::IAC);
        const auto verb = static_cast<unsigned char>(a.Reply[i + 1]);
        FUZZ_CHECK(verb >= Telnet::WILL && verb <= Telnet::DONT);
    }

    // The same bytes as data: encoded for a binary session and read back.
    TTelnetCodec sender, receiver;
    sender.Start();
    receiver.Start();
    std::string wire;
    sender.Encode(stream, count, wire);
    const TRun back = Read(receiver, wire.data(), wire.size(), chunk);
    FUZZ_CHECK(back.Data == std::string(stream, count));
    FUZZ_CHECK(back.Reply.empty());
    return 0;
}
