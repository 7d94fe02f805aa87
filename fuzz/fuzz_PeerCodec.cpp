// Messages from the peer program: any block decodes or is refused, a tuning
// text gives a command with no stray separators, only a frequency within
// the limits is sent, and periodic sending is always switched back on.
#include "FakeLinkControl.h"
#include "FuzzCheck.h"
#include "PeerCodec.h"

#include <cstddef>
#include <cstdint>

// The lowest bit of the first byte sets whether the link is open and the rest of the input is the
// block, so even a one-byte input runs the checks, on an empty block.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool open = (data[0] & 1) != 0;
    // Bit 1 forces the tuning tag, so half of the first-byte values reach that path. Otherwise the
    // byte is the tag itself: 5 gives an open link and tag 5.
    const unsigned tag = (data[0] & 2) ? kPeerTagTuning : data[0];
    const QByteArray block(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const auto text = PeerDecodeText(block);
    FUZZ_CHECK(text.has_value() == block.contains('\0'));
    if (text) {
        FUZZ_CHECK(!text->contains(QChar(0)));
        const auto tuning = DecodePeerTuning(*text);
        if (text->size() < 9)
            FUZZ_CHECK(!tuning.has_value());
        if (tuning) {
            FUZZ_CHECK(tuning->Filter >= 0 && tuning->Filter <= 9);
            FUZZ_CHECK(tuning->Mode >= 0 && tuning->Mode <= 9);
            const QString cmd = PeerTuningCommand(*tuning);
            FUZZ_CHECK(cmd.startsWith(QLatin1String("FA")));
            FUZZ_CHECK(!cmd.contains(QChar(',')));
            FUZZ_CHECK(cmd.endsWith(QChar(';')));
        }
    }

    class TCountingLink : public TFakeLinkControl {
    public:
        void PausePeriodic() override { ++Off; }
        void ResumePeriodic() override { ++On; }
        int Off = 0;
        int On = 0;
    } link;
    link.Open = open;
    const TPeerFrequencyRange range{3000, 54000000};
    const TPeerMessage message = ReadPeerMessage(tag, block, range);
    if (message.Verdict == TPeerVerdict::Tuning)
        FUZZ_CHECK(range.Holds(message.Tuning.Frequency));
    // A message without the tuning verdict becomes an empty optional but still goes to
    // SendPeerTuning, so the pause and resume counts are checked on that path too.
    const std::optional<TPeerTuning> tuning =
        message.Verdict == TPeerVerdict::Tuning ? std::optional(message.Tuning) : std::nullopt;
    const QString out = SendPeerTuning(link, tuning);
    // Exactly one pause and one resume are required on every path, also with a closed link or no
    // tuning.
    FUZZ_CHECK(link.On == 1 && link.Off == 1);
    for (const QString& s : link.Sent)
        FUZZ_CHECK(!s.contains(QChar(',')) && !s.contains(QChar('-')));
    if (!open || tag != kPeerTagTuning)
        FUZZ_CHECK(link.Sent.isEmpty() && out.isEmpty());
    return 0;
}
