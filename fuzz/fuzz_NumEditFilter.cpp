// Texts and keys reaching the numeric edit: a filtered value is a value
// (filtering it again changes nothing), and no key sequence leaves the edit
// holding anything but a sign, digits and one point.
#include "DialMath.h"
#include "FuzzCheck.h"
#include "SaNumEditFilter.h"

#include <cstddef>
#include <cstdint>

using namespace SaNumEditFilter;

namespace {
// Empty text, a lone minus and a lone point pass too: "-.5" is accepted, "5-" and "1.2.3" are not.
bool IsValueText(const QString& v)
{
    int points = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == QChar('-') && i == 0)
            continue;
        if (c == QChar('.')) {
            ++points;
            continue;
        }
        if (c < QChar('0') || c > QChar('9'))
            return false;
    }
    return points <= 1;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    TNumFormat fmt;
    fmt.Comma = data[0] & 1;
    fmt.DecimalFixed = data[0] & 2;
    fmt.IntegerFixed = data[0] & 4;
    fmt.Minus = data[0] & 8;
    // The remainders bound the lengths: 0 to 11 decimals, 1 to 20 integer digits, never zero.
    fmt.DecimalLength = data[1] % 12;
    fmt.IntegerLength = 1 + data[2] % 20;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));

    const QString v = Filter(text, fmt);
    FUZZ_CHECK(IsValueText(v));
    FUZZ_CHECK(Filter(v, fmt) == v);
    // Results are dropped from here to GroupDigits; these calls only have to survive the input.
    Format(v, fmt);
    FieldTemplate(v, fmt);
    TypedText(v, fmt);
    Normalize(v);
    DialMath::GroupDigits(ConvertFullWidth(text));

    TNumEditCore core;
    core.Format = fmt;
    // The bytes that made the text are replayed as keys.
    for (size_t i = 3; i < size; ++i) {
        const uint8_t k = data[i];
        switch (k % 10) {
        case 0: core.Point(); break;
        case 1: core.MinusKey(); break;
        case 2: core.Backspace(); break;
        // The index counts from the start of data, so pasting begins at character 3 or later; past
        // the end, mid gives an empty string.
        case 3: core.Paste(text.mid(static_cast<qsizetype>(i), 8)); break;
        case 4: core.Cut(); break;
        case 5: core.Undo(); break;
        case 6: core.Clear(); break;
        // Bit 16 varies independently of the key choice: 7 passes false, 17 passes true.
        case 7: core.SetAllSelected(k & 16); break;
        case 8: core.Leave(k & 16); break;
        // Remainder 9 types the tens digit: 49 gives '4', 249 also '4'.
        default: core.Digit(QChar('0' + (k / 10) % 10)); break;
        }
        FUZZ_CHECK(IsValueText(core.Value()));
    }
    return 0;
}
