// rigmo.ini and the serial settings file as the program uses them: read at
// start, checked for damage (each problem naming the file), marked to be
// kept when damaged, written at exit, read again at the next start. The
// settings the next start reads are the ones this start used, a value that
// was no number stays as it was, and a damaged file's bytes are in its .bak.
#include "FuzzCheck.h"
#include "MainSettings.h"
#include "MainState.h"
#include "SerialSettings.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path + QStringLiteral(".bak"));
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(bytes) == bytes.size());
}

// A damaged file's bytes are either in place or in the copy (a sound one
// is written over in place: its keys change or are added where they stand).
void CheckKept(const QString& path, const QByteArray& bytes, bool damaged)
{
    if (damaged && ReadAll(path) != bytes)
        FUZZ_CHECK(ReadAll(path + QStringLiteral(".bak")) == bytes);
}

void MainSettingsRoundTrip(const QString& folder, const QByteArray& bytes)
{
    const QString file = folder + QStringLiteral("/rigmo.ini");
    Put(file, bytes);
    TMainState first;
    first.SettingsFileName = file;
    const QString problem = SettingsFileProblem(file);
    for (const QString& line : problem.split(u'\n', Qt::SkipEmptyParts))
        FUZZ_CHECK(line.contains(QDir::toNativeSeparators(file)));
    const bool damaged = !problem.isEmpty();
    if (damaged)
        MarkFileNotFullyUsed(file);
    ReadSettings(first);
    if (!WriteSettings(first))
        return;
    CheckKept(file, bytes, damaged);

    TMainState next;
    next.SettingsFileName = file;
    ReadSettings(next);
    FUZZ_CHECK(next.MainTop == first.MainTop && next.MainLeft == first.MainLeft);
    FUZZ_CHECK(next.MainWidth == first.MainWidth && next.MainHeight == first.MainHeight);
    FUZZ_CHECK(next.SelectedDigitColor == first.SelectedDigitColor);
    FUZZ_CHECK(next.CommandLength == first.CommandLength);
    FUZZ_CHECK(next.SendFreqTime == first.SendFreqTime);
    FUZZ_CHECK(next.Period == first.Period);
    FUZZ_CHECK(next.MouseInversion == first.MouseInversion);
    FUZZ_CHECK(!next.MonitorAtStart);
    // Written over once: the next start finds nothing left to keep.
    FUZZ_CHECK(!FileNotFullyUsed(file));
}

void SerialSettingsRoundTrip(const QString& folder, const QByteArray& bytes)
{
    const QString file = folder + QStringLiteral("/Serial1.INI");
    Put(file, bytes);
    const QStringList problems = SerialSettingsProblems(file);
    for (const QString& line : problems)
        FUZZ_CHECK(line.contains(QDir::toNativeSeparators(file)));
    if (!problems.isEmpty())
        MarkFileNotFullyUsed(file);
    const TSerialSettings first = ReadSerialSettings(file);
    if (!WriteSerialSettings(file, first))
        return;
    CheckKept(file, bytes, !problems.isEmpty());
    const TSerialSettings next = ReadSerialSettings(file);
    FUZZ_CHECK(next.BaudRate == first.BaudRate && next.ByteSize == first.ByteSize);
    FUZZ_CHECK(next.Port == first.Port && next.FlowControl == first.FlowControl);
    FUZZ_CHECK(next.ParityBit == first.ParityBit && next.StopBit == first.StopBit);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where there is such a place: every input is written and synced several times.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/rigmo-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/rigmo-fuzz-XXXXXX"));
    FUZZ_CHECK(folder.isValid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MainSettingsRoundTrip(folder.path(), bytes);
    SerialSettingsRoundTrip(folder.path(), bytes);
    return 0;
}
