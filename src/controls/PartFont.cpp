/*
 * Builds a Qt font from the stored record, raising sizes below 1 to 1 because Qt accepts only
 * positive point sizes.
 */
#include "PartFont.h"

QFont ToQFont(const TPartFont& font)
{
    QFont f(font.Name);
    f.setPointSize(font.Size > 0 ? font.Size : 1);
    f.setBold(font.Style & TPartFont::fsBold);
    f.setItalic(font.Style & TPartFont::fsItalic);
    f.setUnderline(font.Style & TPartFont::fsUnderline);
    f.setStrikeOut(font.Style & TPartFont::fsStrikeOut);
    return f;
}
