// Send texts of a CI-V table and the values they carry: any text is read or
// refused with a position inside it, never half; what reads gives at most a
// byte per character, reads the same again, and its form checks out; every
// value that fits an encoding comes back from its bytes.
#include "CivText.h"
#include "FuzzCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10)
        return 0;
    // The first bytes: a value and an encoding to round-trip, the addresses.
    long long value = 0;
    for (int i = 0; i < 7; ++i)
        value = value << 8 | data[i];
    const CivText::TEncoding encoding{data[7] & 1 ? CivText::TEncoding::TKind::Bcd : CivText::TEncoding::TKind::Binary,
                                      1 + data[7] / 2 % CivText::MaxValueBytes, (data[7] & 2) != 0};
    if (const auto bytes = CivText::EncodeValue(value, encoding)) {
        FUZZ_CHECK(bytes->size() == encoding.Bytes);
        FUZZ_CHECK(CivText::DecodeValue(*bytes, encoding) == value);
    }
    const CivText::TAddresses addresses{data[8], data[9]};

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 10), static_cast<int>(size - 10));
    const auto partValue = [&](int part) -> std::optional<long long> {
        if (part % 7 == 0)
            return std::nullopt;
        return value % 1000003 * part;
    };
    const CivText::TEncoded a = CivText::Encode(text, addresses, partValue);
    const CivText::TEncoded b = CivText::Encode(text, addresses, partValue);
    FUZZ_CHECK(a.Bytes == b.Bytes);
    FUZZ_CHECK(a.Error.has_value() == b.Error.has_value());
    if (a.Error) {
        FUZZ_CHECK(a.Bytes.isEmpty());
        FUZZ_CHECK(a.Error->Position >= 0 && a.Error->Position < text.size());
        FUZZ_CHECK(!CivText::ErrorText(*a.Error).isEmpty());
    } else {
        FUZZ_CHECK(a.Bytes.size() <= text.size());
        FUZZ_CHECK(!CivText::CheckSendText(text));
        FUZZ_CHECK(CivText::ParseBytes(CivText::Notation(a.Bytes)) ==
                   (a.Bytes.isEmpty() ? std::nullopt : std::optional(a.Bytes)));
        if (!a.Bytes.isEmpty())
            FUZZ_CHECK(CivText::IsReplyHead(CivText::Notation(a.Bytes.first(std::min<qsizetype>(2, a.Bytes.size())))));
        FUZZ_CHECK(CivText::HexBytes(a.Bytes).size() == (a.Bytes.isEmpty() ? 0 : a.Bytes.size() * 3 - 1));
    }
    // The receive side's checks never fail on any text.
    (void)CivText::IsReplyRule(text);
    (void)CivText::ParseEncoding(text);
    return 0;
}
