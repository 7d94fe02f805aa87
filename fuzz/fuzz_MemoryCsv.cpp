// Memory channel files from outside (an import, a file edited by hand): any
// bytes give channels or named problems, and what the list writes reads back
// as the same channels.
#include "FuzzCheck.h"
#include "MemoryList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TMemoryCsv csv = ParseMemoryCsv(bytes, QStringLiteral("fuzz.csv"));
    for (const TMemoryChannel& c : csv.Channels) {
        FUZZ_CHECK(c.FrequencyHz > 0);
        FUZZ_CHECK(c.Number >= -1);
    }
    for (const QString& problem : csv.Problems)
        FUZZ_CHECK(problem.startsWith(QStringLiteral("fuzz.csv")));

    TMemoryList list;
    list.Assign(csv.Channels);
    FUZZ_CHECK(list.Channels().size() == csv.Channels.size());
    const TMemoryCsv back = ParseMemoryCsv(FormatMemoryCsv(list.Channels(), TMemoryCsvFlavour::Home), {});
    FUZZ_CHECK(back.Problems.isEmpty());
    FUZZ_CHECK(back.Channels == list.Channels());
    return 0;
}
