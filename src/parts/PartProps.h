#pragma once
// Moves the values of definition-line fields in and out of the real controls:
// a part (button, dial, display, meter) or one of its sub-controls.
#include "PartsFields.h"

class QWidget;

namespace PartsDef {

// The object of the part that a field belongs to, or null when the part has
// no such sub-control.
QWidget* ResolveTarget(QWidget* part, TPartTarget target);

TFieldValue ReadPartProp(const QWidget* target, TPartProp prop);

// Throws EImageFileError when an image file exists but cannot be read.
void WritePartProp(QWidget* target, TPartProp prop, const TFieldValue& value);

}   // namespace PartsDef
