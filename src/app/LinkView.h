#pragma once
// The link's state on the panel itself: a badge the user can place or hide
// (its place and whether it shows are kept in the settings file), and the
// values of the dials, displays and meters drawn faded while the link is
// down or the rig does not answer, so nobody reads a stale frequency as the
// rig's. Edit mode shows the design as it is.
// The badge never covers a part: it lies below every part, goes to a free
// place when its own is taken (a design that has no room hides it), and a
// drag that ends on a part puts it back.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QAction;
class TEditModeView;
class TLinkIndicator;
class TPartRegistry;
class TLink;

class TLinkView : public QObject {
    Q_OBJECT
public:
    // showAction: the menu's check entry that shows or hides the badge.
    TLinkView(TPartRegistry& parts, const TLink& link, const TEditModeView& editMode, const QString& settingsFile,
              QAction* showAction, QObject* parent = nullptr);

    TLinkIndicator& Indicator() { return *m_indicator; }
    bool ValuesStale() const { return m_stale; }

    // The opacity of faded values.
    static constexpr double kStaleOpacity = 0.4;

public slots:
    // Follows the link's health and edit mode.
    void Update();
    // Finds the badge's place again once the events now waiting have run
    // (parts loaded, moved or shown); many calls make one.
    void PlaceSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    std::vector<QRect> TakenPlaces() const;
    void Dropped(const QPoint& at);
    void ShowValuesStale(bool stale);

    TPartRegistry& m_parts;
    const TLink& m_link;
    const TEditModeView& m_editMode;
    QString m_settingsFile;
    TLinkIndicator* m_indicator;   // a child of the background panel
    QPoint m_wanted;   // the settings file's place, or the user's last drop
    QPoint m_placed;   // where it is now
    bool m_shown = true;   // the user's choice
    bool m_placePending = false;
    bool m_stale = false;
};
