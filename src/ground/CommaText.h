#pragma once
// The one scanner of comma-separated text. The settings' command lists and the
// parts files split lines by the same steps and differ in two rules only:
// whether a blank ends an unquoted field, and whether a comma at the very end
// of the text adds an empty field.
#include <QString>
#include <QStringList>

struct TCommaRules {
    // Characters from code 1 up to this code are skipped between fields and
    // end an unquoted field (31: blanks belong to the field; 32: they split).
    char16_t LastSkipped = 31;
    // A comma that is the text's last character adds one empty field.
    bool TrailingCommaAddsField = false;
};

// Splits text into fields. A field that starts with a double quote runs to the
// next double quote that is not doubled (a doubled one stands for one); with no
// closing quote it runs to the end of the text. A NUL character ends the text.
QStringList SplitCommaFields(const QString& text, const TCommaRules& rules);
