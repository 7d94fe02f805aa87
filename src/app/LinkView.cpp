/*
 * Shows the link's health on the panel through a badge and a fade over the parts' values. Position
 * and state are handled apart: Place works from the wanted point and the visible parts, Update
 * from the link and edit mode. Panel events reach Place through PlaceSoon, which queues it.
 */
#include "LinkView.h"

#include "EditModeView.h"
#include "IniDocument.h"
#include "Link.h"
#include "LinkIndicator.h"
#include "MyutyFiles.h"
#include "PartNumbers.h"
#include "PartRegistry.h"
#include "ikButton.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsOpacityEffect>

namespace {
const QString kSection = QStringLiteral("LinkIndicator");

TLinkIndicator::TState StateOf(TLinkHealth health, bool disconnected)
{
    // Tested first, so it wins over the health: Answering with disconnected set still gives
    // Disconnected.
    if (disconnected)
        return TLinkIndicator::TState::Disconnected;
    switch (health) {
    case TLinkHealth::Answering: return TLinkIndicator::TState::Connected;
    case TLinkHealth::NotResponding: return TLinkIndicator::TState::NotResponding;
    case TLinkHealth::CannotConnect: break;
    }
    return TLinkIndicator::TState::CannotConnect;
}
}   // namespace

TLinkView::TLinkView(TPartRegistry& parts, const TLink& link, const TEditModeView& editMode,
                     const QString& settingsFile, QAction* showAction, QObject* parent)
    : QObject(parent), m_parts(parts), m_link(link), m_editMode(editMode), m_settingsFile(settingsFile),
      m_indicator(new TLinkIndicator(parts.Background()))
{
    // Nothing is written until the user moves or hides the badge.
    m_wanted = QPoint(ReadSettingInt(m_settingsFile, kSection, QStringLiteral("Left"), 4),
                      ReadSettingInt(m_settingsFile, kSection, QStringLiteral("Top"), 4));
    m_shown = ReadSettingBool(m_settingsFile, kSection, QStringLiteral("Visible"), true);
    m_indicator->lower();
    connect(m_indicator, &TLinkIndicator::Moved, this, &TLinkView::Dropped);
    showAction->setCheckable(true);
    // Set before toggled is connected; otherwise a saved true would run the lambda and write the
    // settings file at start.
    showAction->setChecked(m_shown);
    connect(showAction, &QAction::toggled, this, [this](bool on) {
        m_shown = on;
        Place();
        WriteSettingBool(m_settingsFile, kSection, QStringLiteral("Visible"), on);
    });
    parts.Background()->installEventFilter(this);
    Place();
    Update();
}

bool TLinkView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parts.Background() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        PlaceSoon();
    return QObject::eventFilter(watched, event);
}

void TLinkView::PlaceSoon()
{
    if (m_placePending)
        return;
    m_placePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before Place, so that a request raised while it runs queues another pass.
            m_placePending = false;
            Place();
        },
        Qt::QueuedConnection);
}

std::vector<QRect> TLinkView::TakenPlaces() const
{
    std::vector<QRect> taken;
    // Numbers without a part give null and are skipped. isHidden, not isVisible, is asked: a part
    // shown inside a panel that is not yet on screen still takes its place.
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastMeter; ++n)
        if (const QWidget* part = m_parts.FindPartByNumber(n); part && !part->isHidden())
            taken.push_back(part->geometry());
    return taken;
}

void TLinkView::Place()
{
    // Starts from m_wanted, not m_placed, so a badge that had to give way returns to the user's
    // point once that is free.
    const std::optional<QPoint> at =
        FreeBadgePlace(m_wanted, m_indicator->size(), m_parts.Background()->size(), TakenPlaces());
    if (at) {
        m_placed = *at;
        m_indicator->move(m_placed);
    }
    m_indicator->setVisible(m_shown && at);
}

void TLinkView::Dropped(const QPoint& at)
{
    // A drop counts only if the search gives back the very same point. An empty result also
    // differs from it, so a panel without room rejects the drop too; nothing is saved then.
    if (FreeBadgePlace(at, m_indicator->size(), m_parts.Background()->size(), TakenPlaces()) != at) {
        m_indicator->move(m_placed);
        return;
    }
    m_wanted = m_placed = at;
    UpdateSettingsFile(m_settingsFile, [&](TIniDocument& ini) {
        ini.SetValue(kSection, QStringLiteral("Left"), QString::number(at.x()));
        ini.SetValue(kSection, QStringLiteral("Top"), QString::number(at.y()));
    });
}

void TLinkView::Update()
{
    const TLinkIndicator::TState state = StateOf(m_link.Health(), m_link.Disconnected());
    m_indicator->SetState(state);
    // Depends on edit mode as well as the link, so a change of either needs a new Update.
    ShowValuesStale(state != TLinkIndicator::TState::Connected && !m_editMode.EditModeActive());
}

void TLinkView::ShowValuesStale(bool stale)
{
    // Repeated updates with the same result leave the parts' effects alone.
    if (stale == m_stale)
        return;
    m_stale = stale;
    const std::pair<int, int> ranges[] = {{PartNumbers::FirstDial, PartNumbers::LastDial},
                                          {PartNumbers::FirstDisplay, PartNumbers::LastDisplay},
                                          {PartNumbers::FirstMeter, PartNumbers::LastMeter}};
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n) {
            QWidget* part = m_parts.FindPartByNumber(n);
            if (!part)
                continue;
            if (stale) {
                // One effect per part, since Qt lets an effect serve a single widget at a time.
                auto* fade = new QGraphicsOpacityEffect(part);
                fade->setOpacity(kStaleOpacity);
                part->setGraphicsEffect(fade);   // the part owns it and deletes the one before
            } else {
                part->setGraphicsEffect(nullptr);
            }
        }
}
