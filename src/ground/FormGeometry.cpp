#include "FormGeometry.h"

#include <QWidget>

TWindowGeometry FormGeometry(const QWidget& window)
{
    TWindowGeometry g;
    g.Top = window.y();
    g.Left = window.x();
    g.Width = window.width();
    g.Height = window.height();
    return g;
}

void ApplyFormGeometry(QWidget& window, const TWindowGeometry& geometry, bool withSize)
{
    window.move(geometry.Left, geometry.Top);
    if (!withSize)
        return;
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(geometry.Width, geometry.Height);
    else
        window.resize(geometry.Width, geometry.Height);
}

void RestoreFormGeometry(QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    ApplyFormGeometry(window, ReadWindowGeometry(settingsFile, keys), keys.HasSize);
}

void StoreFormGeometry(const QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    WriteWindowGeometry(settingsFile, keys, FormGeometry(window));
}
