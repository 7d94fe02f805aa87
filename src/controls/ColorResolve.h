#pragma once
// Resolving stored colour values for painting: system colours come from the
// palette, so a fixed palette gives fixed pixels.
#include <QColor>
#include <QPalette>

QColor ResolveColor(int color, const QPalette& palette);
// The 0x00BBGGRR value of an RGB colour (alpha dropped).
int ColorToValue(const QColor& color);
