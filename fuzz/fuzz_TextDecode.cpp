// Text files from outside: UTF-8 or CP932 by their bytes, and no character
// is lost when a decoded text is written and read again.
#include "FuzzCheck.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TTextEncoding used;
    const QString text = DecodeText(bytes, &used);
    FUZZ_CHECK((used == TTextEncoding::Utf8) == IsValidUtf8(bytes));

    const QByteArray written = EncodeText(text);
    FUZZ_CHECK(DecodeText(written) == text);

    const QStringList lines = SplitTextLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(QChar('\r')) && !line.contains(QChar('\n')));
    FUZZ_CHECK(SplitTextLines(JoinTextLines(lines)) == lines);
    return 0;
}
