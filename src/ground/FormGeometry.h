#pragma once
// Places a window from its [Window] keys when it is created (or shown) and
// stores them when it closes. A window whose keys carry no size keeps its
// designed size.
#include "WindowSettings.h"

#include <QString>

class QWidget;

void RestoreFormGeometry(QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys);
void StoreFormGeometry(const QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys);

// The window's position (its frame's top-left) and client size.
TWindowGeometry FormGeometry(const QWidget& window);
void ApplyFormGeometry(QWidget& window, const TWindowGeometry& geometry, bool withSize);
