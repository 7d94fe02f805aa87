// The settings helpers open, parse and rewrite the whole file on every call;
// these measure what one call costs on a file of realistic size.
#include "IniDocument.h"
#include "MyutyFiles.h"
#include "TextFile.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// About 200 lines: ten sections of nineteen keys, Japanese text included.
QStringList SampleLines()
{
    // Section 9, key 18 gives "Key18=値 918,0x12": 9 * 100 + 18, then 18 in hexadecimal.
    QStringList lines;
    for (int s = 0; s < 10; ++s) {
        lines << QStringLiteral("[Section%1]").arg(s);
        for (int k = 0; k < 19; ++k)
            lines << QStringLiteral("Key%1=値 %2,0x%3").arg(k).arg(s * 100 + k).arg(k, 0, 16);
    }
    return lines;
}

struct TSampleFile {
    QTemporaryDir dir;
    // Uses dir, so it must stay declared after it; the folder goes with the object.
    QString path = dir.filePath(QStringLiteral("rigmo.ini"));
    TSampleFile() { WriteTextLines(path, SampleLines()); }
};

void BM_ReadSettingString(benchmark::State& state)
{
    // The key read below is the last line of the sample, behind all the other sections.
    TSampleFile f;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSettingString(f.path, QStringLiteral("Section9"), QStringLiteral("Key18"), {}));
}
BENCHMARK(BM_ReadSettingString);

void BM_WriteSettingInt(benchmark::State& state)
{
    TSampleFile f;
    // Counts up so that every call writes a value different from the one before.
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSettingInt(f.path, QStringLiteral("Section5"), QStringLiteral("Key3"), ++i));
}
BENCHMARK(BM_WriteSettingInt);

void BM_WriteSettingList50(benchmark::State& state)
{
    // The sample has no [Initial] section, so the first call starts without the list and later
    // ones replace it.
    TSampleFile f;
    QStringList list;
    for (int i = 0; i < 50; ++i)
        list << QStringLiteral("TITLE%1,IF(200,ON,OFF)").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WriteSettingList(f.path, QStringLiteral("Initial"), QStringLiteral("SendIniList"), list));
}
BENCHMARK(BM_WriteSettingList50);

void BM_ParseDocumentInMemory(benchmark::State& state)
{
    // Built once; the loop pays for parsing and one lookup, with no file access.
    const QStringList lines = SampleLines();
    for (auto _ : state) {
        TIniDocument doc(lines);
        benchmark::DoNotOptimize(doc.Value(QStringLiteral("Section9"), QStringLiteral("Key18")));
    }
}
BENCHMARK(BM_ParseDocumentInMemory);

void BM_EncodeCp932(benchmark::State& state)
{
    // Joined before the loop, so only the encoding is timed.
    const QString text = JoinTextLines(SampleLines());
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeText(text));
}
BENCHMARK(BM_EncodeCp932);

}   // namespace
