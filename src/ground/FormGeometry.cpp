#include "FormGeometry.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>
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

namespace {
// A shown window's frame margins, when the window manager has framed it.
std::optional<QMargins> FrameMarginsOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible())
        return std::nullopt;
    const QMargins margins = handle->frameMargins();
    if (margins.isNull())
        return std::nullopt;
    return margins;
}

// The margins a window will get: its own, else those of another framed
// window of the program (the manager frames them alike).
std::optional<QMargins> ExpectedFrameMargins(const QWidget& window)
{
    if (const auto own = FrameMarginsOf(window))
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window)
            if (const auto margins = FrameMarginsOf(*other))
                return margins;
    return std::nullopt;
}

// The frame's place a window was given before its frame was known: the
// window is put there as soon as it is exposed with its frame, and until
// then that place is the window's stored place.
class TPendingFramePlace final : public QObject {
public:
    static TPendingFramePlace* Of(const QWidget& window)
    {
        // Not a Q_OBJECT: findChild would take any child for one.
        for (QObject* child : window.children())
            if (auto* pending = dynamic_cast<TPendingFramePlace*>(child))
                return pending;
        return nullptr;
    }
    explicit TPendingFramePlace(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
        WatchHandle();
    }
    // Where the frame goes, and where the client area was put meanwhile.
    void Set(const QPoint& frame, const QPoint& client)
    {
        m_frame = frame;
        m_client = client;
    }
    // The frame's place, unless the window was moved since.
    std::optional<QPoint> Frame() const
    {
        if (m_window.geometry().topLeft() != m_client)
            return std::nullopt;
        return m_frame;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show) {
            WatchHandle();
            TryPlace();   // some platforms know the frame at once
        } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose) {
            TryPlace();
        }
        return false;
    }

private:
    void WatchHandle()
    {
        if (QWindow* handle = m_window.windowHandle(); handle && handle != m_handle) {
            m_handle = handle;
            handle->installEventFilter(this);
        }
    }
    void TryPlace()
    {
        const auto margins = FrameMarginsOf(m_window);
        if (!margins)
            return;
        QWidget& window = m_window;
        const std::optional<QPoint> frame = Frame();
        // Gone before the move, which may send events.
        window.removeEventFilter(this);
        if (m_handle)
            m_handle->removeEventFilter(this);
        deleteLater();
        setParent(nullptr);
        if (frame)
            window.setGeometry(QRect(*frame + QPoint(margins->left(), margins->top()), window.size()));
    }

    QWidget& m_window;
    QPointer<QWindow> m_handle;
    QPoint m_frame;
    QPoint m_client;
};
}   // namespace

// The place is the frame's top-left, as every settings file written so far
// has it; the size is the client area's. The window is always placed by its
// client area (the frame's size is the window manager's business: asking
// Qt for a frame position before the window was framed makes it reappear
// off by the title bar after each hiding), so the frame's place is turned
// into the client's with the frame's margins once they are known.
TWindowGeometry FormGeometry(const QWidget& window)
{
    QPoint frame = window.frameGeometry().topLeft();
    if (const TPendingFramePlace* pending = TPendingFramePlace::Of(window))
        frame = pending->Frame().value_or(frame);
    TWindowGeometry g;
    g.Top = frame.y();
    g.Left = frame.x();
    g.Width = window.width();
    g.Height = window.height();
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
    const TWindowGeometry kept = KeepOnScreen(geometry, size.width(), Screens());
    const QPoint frame(kept.Left, kept.Top);
    const std::optional<QMargins> margins = ExpectedFrameMargins(window);
    const QPoint client = margins ? frame + QPoint(margins->left(), margins->top()) : frame;
    TPendingFramePlace* pending = TPendingFramePlace::Of(window);
    if (FrameMarginsOf(window)) {
        delete pending;
    } else {
        if (!pending)
            pending = new TPendingFramePlace(window);
        pending->Set(frame, client);
    }
    window.setGeometry(QRect(client, size));
}

void RestoreFormGeometry(QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    ApplyFormGeometry(window, ReadWindowGeometry(settingsFile, keys), keys.HasSize);
}

void StoreFormGeometry(const QWidget& window, const QString& settingsFile, const TWindowGeometryKeys& keys)
{
    WriteWindowGeometry(settingsFile, keys, FormGeometry(window));
}

void StoreFormGeometry(const QWidget& window, TIniDocument& settings, const TWindowGeometryKeys& keys)
{
    WriteWindowGeometry(settings, keys, FormGeometry(window));
}
