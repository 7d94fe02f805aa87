#pragma once
// A small badge on the panel that tells the state of the link to the rig
// with a coloured lamp and a word. The user drags it where it suits the
// design; where it was left is reported so the owner can keep it.
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class TLinkIndicator : public QWidget {
    Q_OBJECT
public:
    enum class TState { Connected, NotResponding, CannotConnect, Disconnected };

    explicit TLinkIndicator(QWidget* parent = nullptr);

    TState State() const { return m_state; }
    void SetState(TState state);
    // The word shown for the state.
    QString Text() const;

    QSize sizeHint() const override;

signals:
    // A drag ended with the badge at this place in its parent.
    void Moved(const QPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TState m_state = TState::CannotConnect;
    bool m_dragging = false;
    QPoint m_grab;   // the press point in the badge
};

// A place inside a parent of the given size: the badge stays wholly inside
// when it fits, else at the parent's top-left edge.
QPoint KeepInside(const QPoint& at, const QSize& badge, const QSize& parent);

// Where a badge of the given size covers none of the parts (their rectangles
// in the parent): the wanted place when it is inside and free, else the first
// free place from the top-left corner, row by row; none when no place is free.
std::optional<QPoint> FreeBadgePlace(const QPoint& wanted, const QSize& badge, const QSize& parent,
                                     const std::vector<QRect>& parts);
