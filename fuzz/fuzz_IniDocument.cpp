// Settings files from outside: any bytes are read, every value found can be
// looked up, and writing the document and reading it back gives the same
// lines and values.
#include "FuzzCheck.h"
#include "IniDocument.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TIniDocument doc(SplitTextLines(DecodeText(bytes)));

    const TIniDocument again(SplitTextLines(DecodeText(EncodeText(JoinTextLines(doc.Lines())))));
    FUZZ_CHECK(again.Lines() == doc.Lines());

    // Only the first section of a name is read; a later one is kept unread.
    QStringList seen;
    QString section;
    bool inSection = false, firstOfName = false;
    for (const QString& line : doc.Lines()) {
        QString name, key, raw;
        if (IniLineIsSection(line, &name)) {
            section = name;
            inSection = true;
            firstOfName = !seen.contains(name, Qt::CaseInsensitive);
            seen << name;
            FUZZ_CHECK(doc.HasSection(name));
        } else if (inSection && IniLineIsEntry(line, &key, &raw)) {
            const auto v = doc.Value(section, key);
            FUZZ_CHECK(v.has_value() || !firstOfName);
            if (!v)
                continue;
            FUZZ_CHECK(v->size() <= TIniDocument::MaxValueLength);
            FUZZ_CHECK(again.Value(section, key) == v);
            doc.SectionEntries(section);
        }
    }

    // A value put in is the value read back, whatever the file held before.
    TIniDocument changed(doc.Lines());
    QString value = QString::fromUtf8(bytes.left(64));
    value.remove(QChar('\r')).remove(QChar('\n'));
    changed.SetValue(QStringLiteral("Fuzz"), QStringLiteral("Key"), value);
    const auto back = changed.Value(QStringLiteral("Fuzz"), QStringLiteral("Key"));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == IniCleanValue(value));
    return 0;
}
