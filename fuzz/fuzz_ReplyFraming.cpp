// Bytes from the transceiver: any stream under any terminator is cut into
// replies no longer than the limit, holds no terminator byte, and is cut the
// same however the stream is chunked.
#include "FuzzCheck.h"
#include "ReplyFraming.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {
const char* const kTerminators[] = {";", "CR+LF", "CR", "LF", "ETX", "cr+lf", "", "FSK"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString term = QString::fromLatin1(kTerminators[data[0] % 8]);
    const bool ignoreNul = (data[0] & 8) != 0;
    const int chunk = 1 + data[1] % 16;
    const char* stream = reinterpret_cast<const char*>(data + 2);
    const int count = static_cast<int>(size - 2);

    QStringList whole, pieces;
    TReplyFramer a, b;
    for (TReplyFramer* f : {&a, &b}) {
        f->SetTerminator(term);
        f->SetIgnoreNul(ignoreNul);
    }
    a.Feed(stream, count, [&](const QString& r) { whole << r; });
    for (int off = 0; off < count; off += chunk)
        b.Feed(stream + off, std::min(chunk, count - off), [&](const QString& r) { pieces << r; });
    FUZZ_CHECK(whole == pieces);
    FUZZ_CHECK(a.Buffer() == b.Buffer());
    FUZZ_CHECK(a.Buffer().size() <= TReplyFramer::MaxReplyLength);

    for (const QString& r : whole) {
        FUZZ_CHECK(r.size() <= TReplyFramer::MaxReplyLength);
        for (QChar c : r) {
            FUZZ_CHECK(c.unicode() < 256);
            FUZZ_CHECK(!TReplyFramer::EndsReply(term, static_cast<unsigned char>(c.unicode())));
            if (ignoreNul)
                FUZZ_CHECK(c.unicode() != 0);
        }
    }
    return 0;
}
