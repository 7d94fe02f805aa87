/*
 * Builds a QFont from a font record, raising sizes below 1 to 1, since QFont requires positive
 * sizes.
 */
#include "FontSpec.h"

QFont ToQFont(const TFontSpec& spec)
{
    QFont f(spec.Name);
    f.setPointSize(spec.Size > 0 ? spec.Size : 1);
    f.setBold(spec.Style & TFontSpec::fsBold);
    f.setItalic(spec.Style & TFontSpec::fsItalic);
    f.setUnderline(spec.Style & TFontSpec::fsUnderline);
    f.setStrikeOut(spec.Style & TFontSpec::fsStrikeOut);
    return f;
}
