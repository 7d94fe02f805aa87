// Messages from the peer program: any block decodes or is refused, a tuning
// text gives a command with no stray separators, and periodic sending is
// always switched back on.
#include "FuzzCheck.h"
#include "PeerCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool open = (data[0] & 1) != 0;
    const unsigned tag = (data[0] & 2) ? kPeerTagTuning : data[0];
    const QByteArray block(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const auto text = PeerDecodeText(block);
    FUZZ_CHECK(text.has_value() == block.contains('\0'));
    if (text) {
        FUZZ_CHECK(!text->contains(QChar(0)));
        const auto tuning = DecodePeerTuning(*text);
        FUZZ_CHECK(tuning.has_value() == (text->size() >= 9));
        if (tuning) {
            FUZZ_CHECK(tuning->Filter >= 0 && tuning->Filter <= 9);
            FUZZ_CHECK(tuning->Mode >= 0 && tuning->Mode <= 9);
            const QString cmd = PeerTuningCommand(*tuning);
            FUZZ_CHECK(cmd.startsWith(QLatin1String("FA")));
            FUZZ_CHECK(!cmd.contains(QChar(',')));
            FUZZ_CHECK(cmd.endsWith(QChar(';')));
        }
    }

    int off = 0, on = 0, sent = 0;
    TPeerActions actions;
    actions.SendDisableAction = [&] { ++off; };
    actions.SendEnableAction = [&] { ++on; };
    actions.PortOpen = [&] { return open; };
    actions.SendString = [&](const QString& s) {
        ++sent;
        FUZZ_CHECK(!s.contains(QChar(',')));
        return true;
    };
    const QString out = HandlePeerMessage(tag, block, actions);
    FUZZ_CHECK(on >= off);
    if (!open || tag != kPeerTagTuning)
        FUZZ_CHECK(sent == 0 && out.isEmpty());
    return 0;
}
