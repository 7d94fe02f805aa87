#pragma once
// The link's state on the panel itself: a badge the user can place or hide
// (its place and whether it shows are kept in the settings file), and the
// values of the dials, displays and meters drawn faded while the link is
// down or the rig does not answer, so nobody reads a stale frequency as the
// rig's. Edit mode shows the design as it is.
#include <QObject>
#include <QString>

class QAction;
class TEditModeView;
class TLinkIndicator;
class TPartRegistry;
class TRigLink;

class TLinkView : public QObject {
    Q_OBJECT
public:
    // showAction: the menu's check entry that shows or hides the badge.
    TLinkView(TPartRegistry& parts, TRigLink& link, const TEditModeView& editMode, const QString& settingsFile,
              QAction* showAction, QObject* parent = nullptr);

    TLinkIndicator& Indicator() { return *m_indicator; }
    bool ValuesStale() const { return m_stale; }

    // The opacity of faded values.
    static constexpr double kStaleOpacity = 0.4;

public slots:
    // Follows the link's health and edit mode.
    void Update();

private:
    void ShowValuesStale(bool stale);

    TPartRegistry& m_parts;
    TRigLink& m_link;
    const TEditModeView& m_editMode;
    QString m_settingsFile;
    TLinkIndicator* m_indicator;   // a child of the background panel
    bool m_stale = false;
};
