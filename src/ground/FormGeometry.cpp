#include "FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {
std::vector<TScreenArea> Screens()
{
    std::vector<TScreenArea> out;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        out.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return out;
}
}   // namespace

// The place is the client area's: the frame's size is the window manager's
// business and is not known before the window is shown, so a frame position
// stored and given back as the client's (or the reverse) would move the
// window by its title bar at every round.
TWindowGeometry FormGeometry(const QWidget& window)
{
    const QRect client = window.geometry();
    TWindowGeometry g;
    g.Top = client.y();
    g.Left = client.x();
    g.Width = client.width();
    g.Height = client.height();
    return g;
}

void ApplyFormGeometry(QWidget& window, const TWindowGeometry& geometry, bool withSize)
{
    QSize size = window.size();
    if (withSize) {
        size = QSize(geometry.Width, geometry.Height);
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(size);
    }
    const int title = window.windowHandle() ? window.windowHandle()->frameMargins().top() : 0;
    const TWindowGeometry kept = KeepOnScreen(geometry, size.width(), Screens(), title);
    window.setGeometry(kept.Left, kept.Top, size.width(), size.height());
}

void RestoreFormGeometry(QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    ApplyFormGeometry(window, ReadWindowGeometry(settingsFile, keys), keys.HasSize);
}

void StoreFormGeometry(const QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    WriteWindowGeometry(settingsFile, keys, FormGeometry(window));
}
