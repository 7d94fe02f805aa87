// Comma text from outside (command lists in the settings, parts lines): any
// text splits, and a parts line built from split fields splits back into them.
#include "FuzzCheck.h"
#include "Myutyfunc.h"
#include "PartsCommaText.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeText(bytes);

    QStringList list;
    SplitCommaText(list, text);
    for (const QString& field : list)
        FUZZ_CHECK(!field.contains(QChar(0)));

    const QStringList fields = SplitPartsCommaText(text);
    const QString built = BuildPartsCommaText(fields);
    FUZZ_CHECK(SplitPartsCommaText(built) == fields);
    FUZZ_CHECK(BuildPartsCommaText(SplitPartsCommaText(built)) == built);
    return 0;
}
