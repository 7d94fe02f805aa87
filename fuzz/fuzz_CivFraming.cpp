// Bytes from an Icom radio: any stream is cut at FD the same however it is
// chunked, and every frame is sorted consistently with its own bytes: a reply
// comes from the radio, an echo from the controller, a collision holds FC,
// and the body the tables see is the end of the frame.
#include "CivFrames.h"
#include "FuzzCheck.h"
#include "ReplyFraming.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t rig = data[0];
    const std::uint8_t controller = data[1];
    const int chunk = 1 + data[2] % 16;
    const char* stream = reinterpret_cast<const char*>(data + 3);
    const int count = static_cast<int>(size - 3);

    QStringList whole, pieces;
    TReplyFramer a, b;
    for (TReplyFramer* f : {&a, &b}) {
        f->SetTerminator(QStringLiteral(";"));
        f->SetBinary(true);
    }
    a.Feed(stream, count, [&](const QString& r) { whole << r; });
    for (int off = 0; off < count; off += chunk)
        b.Feed(stream + off, std::min(chunk, count - off), [&](const QString& r) { pieces << r; });
    FUZZ_CHECK(whole == pieces);
    FUZZ_CHECK(a.Buffer() == b.Buffer());

    for (const QString& r : whole) {
        FUZZ_CHECK(r.size() <= TReplyFramer::MaxReplyLength);
        const QByteArray bytes = r.toLatin1();
        FUZZ_CHECK(!bytes.contains(static_cast<char>(TReplyFramer::CivEnd)));
        const CivFrames::TFrame f = CivFrames::Classify(bytes, rig, controller);
        FUZZ_CHECK(bytes.endsWith(f.Whole));
        FUZZ_CHECK(f.Whole.endsWith(f.Body));
        if (f.Kind == CivFrames::TKind::Malformed) {
            FUZZ_CHECK(f.Body.isEmpty());
            continue;
        }
        FUZZ_CHECK(f.Whole.startsWith("\xFE\xFE"));
        if (f.Kind == CivFrames::TKind::Collision) {
            FUZZ_CHECK(f.Whole.contains(static_cast<char>(CivFrames::Collision)));
            continue;
        }
        FUZZ_CHECK(!f.Body.isEmpty());
        // The two address bytes stand right before the body.
        const QByteArray addressBytes = f.Whole.mid(f.Whole.size() - f.Body.size() - 2, 2);
        const auto from = static_cast<std::uint8_t>(addressBytes[1]);
        const auto to = static_cast<std::uint8_t>(addressBytes[0]);
        if (f.Kind == CivFrames::TKind::Echo)
            FUZZ_CHECK(from == controller);
        if (f.Kind == CivFrames::TKind::Reply)
            FUZZ_CHECK(from == rig && from != controller && (to == controller || to == CivFrames::Broadcast));
    }
    return 0;
}
