#pragma once
// Small text and number utilities shared by the settings, the parts file and
// the command engine.
#include <QString>
#include <QStringList>

// Fills list with the comma-separated fields of text. Blanks stay inside and
// around fields; characters with codes 1 to 31 around fields are skipped; a
// field in double quotes may hold commas, with "" standing for one quote; two
// commas in a row give an empty field, a final comma adds none. A quoted field
// whose closing quote is missing runs to the end of the text. A NUL ends the
// text.
void SplitCommaText(QStringList& list, const QString& text);

// True when text is not empty and starts with '+', ',', '-', '.', a digit,
// 'E' or 'e'. Only the first character counts.
bool LooksNumeric(const QString& text);

// An integer as the settings file writes it: an optional sign and decimal
// digits, or hexadecimal digits after "0x", "0X" or "$" (up to 32 bits, taken
// as a signed value, so 0xFFFFFFFF is -1). No blanks. On false, value is left
// untouched (out of range counts as invalid).
bool ParseInteger(const QString& text, int& value);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long long RoundHalfEven(double value);

// value with at least digits digits, zero-padded after the sign, as C's
// "%.*d" (FormatZeroPadded(-5, 3) is "-005"); unlike C, 0 with no digits
// asked for is "0", not empty.
QString FormatZeroPadded(long long value, int digits);
