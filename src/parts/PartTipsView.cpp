/*
 * Tags the parts that exist at construction with their numbers and filters their events, so that a
 * tooltip event can be answered from the part's number. The tip combines the part's present
 * command properties with the own texts held in m_own, which change only when ReadTips runs. Parts
 * created later are not watched.
 */
#include "PartTipsView.h"

#include "PartNumbers.h"
#include "PartRegistry.h"
#include "PartTips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

TPartTipsView::TPartTipsView(TPartRegistry& registry, QString settingsFile, QObject* parent)
    : QObject(parent), m_registry(registry), m_settingsFile(std::move(settingsFile))
{
    // The range spans the gaps between the kinds' numbers; a number without a part gives null and
    // is skipped.
    for (int number = PartNumbers::FirstDial; number <= PartNumbers::LastMeter; ++number)
        if (QWidget* part = m_registry.FindPartByNumber(number)) {
            part->setProperty("PartTipNumber", number);
            part->installEventFilter(this);
        }
    ReadTips();
}

void TPartTipsView::ReadTips() { m_own = ReadPartTips(m_settingsFile); }

QString TPartTipsView::TipOf(int number) const
{
    const QWidget* part = m_registry.FindPartByNumber(number);
    if (!part)
        return {};
    const auto text = [part](const char* name) { return part->property(name).toString(); };
    std::vector<std::pair<QString, QString>> actions;
    if (PartNumbers::IsDial(number)) {
        actions.emplace_back(tr("同調"), text("On_cmd"));
    } else if (PartNumbers::IsButton(number) && part->property("Activate").toBool()) {
        if (part->property("Alternative").toBool()) {
            actions.emplace_back(tr("ON"), text("On_cmd"));
            actions.emplace_back(tr("OFF"), text("Off_cmd"));
        } else {
            actions.emplace_back(tr("クリック"), text("On_cmd"));
        }
    } else if (PartNumbers::IsDisplay(number)) {
        actions.emplace_back(tr("上"), text("UpCommand"));
        actions.emplace_back(tr("下"), text("DownCommand"));
    }
    const auto own = m_own.find(number);
    return BuildPartTip(own == m_own.end() ? QString() : own->second, actions);
}

bool TPartTipsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A step button or a digit of a dial passes its tooltip event up to the part.
        const int number = watched->property("PartTipNumber").toInt();
        const QString tip = TipOf(number);
        auto* help = static_cast<QHelpEvent*>(event);
        // An empty tip must hide the current one, or the text of a part visited before could stay
        // up.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, static_cast<QWidget*>(watched));
        // The event counts as handled even without a tip, so the widget's own tooltip handling
        // does not run.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
