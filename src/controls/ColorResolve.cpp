/*
 * Turns a stored colour integer into a QColor and back; negative values go through the palette,
 * the others are unpacked byte by byte with red lowest.
 */
#include "ColorResolve.h"

#include "ColorValue.h"

QColor ResolveColor(int color, const QPalette& palette)
{
    using namespace ColorValue;
    if (!IsSystem(color))
        return QColor(Red(color), Green(color), Blue(color));
    switch (color) {
    case clBtnFace: return palette.color(QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Light);
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case cl3DDkShadow: return palette.color(QPalette::Shadow);
    case cl3DLight: return palette.color(QPalette::Midlight);
    // Every other negative value, clScrollBar included, gets the window colour.
    default: return palette.color(QPalette::Window);
    }
}

int ColorToValue(const QColor& color) { return ColorValue::Rgb(color.red(), color.green(), color.blue()); }
