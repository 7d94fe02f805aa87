#pragma once
// Places a window from its [Window] keys when it is created (or shown) and
// stores them when it closes. A window whose keys carry no size keeps its
// designed size.
#include "WindowSettings.h"

#include <QString>

class QWidget;
class TIniDocument;

void RestoreFormGeometry(QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys);
void StoreFormGeometry(const QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys);
// The same into a settings document, so a close writes its keys in one save.
void StoreFormGeometry(const QWidget& window, TIniDocument& settings, const TWindowGeometryKeys& keys);

// The window's frame's top-left on the desktop and its client area's size.
TWindowGeometry FormGeometry(const QWidget& window);
// Puts the frame's top-left there (kept within reach on a screen), and gives
// the client area the size too when withSize.
void ApplyFormGeometry(QWidget& window, const TWindowGeometry& geometry, bool withSize);
