#include "LinkView.h"

#include "EditModeView.h"
#include "LinkIndicator.h"
#include "MyutyFiles.h"
#include "PartNumbers.h"
#include "PartRegistry.h"
#include "RigLink.h"
#include "ikButton.h"

#include <QAction>
#include <QGraphicsOpacityEffect>

namespace {
const QString kSection = QStringLiteral("LinkIndicator");

TLinkIndicator::TState StateOf(TLinkHealth health)
{
    switch (health) {
    case TLinkHealth::Answering: return TLinkIndicator::TState::Connected;
    case TLinkHealth::NotResponding: return TLinkIndicator::TState::NotResponding;
    case TLinkHealth::CannotConnect: break;
    }
    return TLinkIndicator::TState::CannotConnect;
}
}   // namespace

TLinkView::TLinkView(TPartRegistry& parts, TRigLink& link, const TEditModeView& editMode, const QString& settingsFile,
                     QAction* showAction, QObject* parent)
    : QObject(parent), m_parts(parts), m_link(link), m_editMode(editMode), m_settingsFile(settingsFile),
      m_indicator(new TLinkIndicator(parts.Background()))
{
    const QPoint at(ReadSettingInt(m_settingsFile, kSection, QStringLiteral("Left"), 4),
                    ReadSettingInt(m_settingsFile, kSection, QStringLiteral("Top"), 4));
    m_indicator->move(at);
    const bool visible = ReadSettingBool(m_settingsFile, kSection, QStringLiteral("Visible"), true);
    m_indicator->setVisible(visible);
    m_indicator->raise();
    connect(m_indicator, &TLinkIndicator::Moved, this, [this](const QPoint& p) {
        WriteSettingInt(m_settingsFile, kSection, QStringLiteral("Left"), p.x());
        WriteSettingInt(m_settingsFile, kSection, QStringLiteral("Top"), p.y());
    });
    showAction->setCheckable(true);
    showAction->setChecked(visible);
    connect(showAction, &QAction::toggled, this, [this](bool on) {
        m_indicator->setVisible(on);
        if (on)
            m_indicator->raise();
        WriteSettingBool(m_settingsFile, kSection, QStringLiteral("Visible"), on);
    });
    Update();
}

void TLinkView::Update()
{
    const TLinkHealth health = m_link.Health();
    m_indicator->SetState(StateOf(health));
    ShowValuesStale(health != TLinkHealth::Answering && !m_editMode.EditModeActive());
}

void TLinkView::ShowValuesStale(bool stale)
{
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
                auto* fade = new QGraphicsOpacityEffect(part);
                fade->setOpacity(kStaleOpacity);
                part->setGraphicsEffect(fade);   // the part owns it and deletes the one before
            } else {
                part->setGraphicsEffect(nullptr);
            }
        }
}
