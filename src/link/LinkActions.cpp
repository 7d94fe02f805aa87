#include "LinkActions.h"

#include "ResourceStr.h"

namespace {
QAction* MakeCheckable(QObject* parent, const QString& text, const QString& name)
{
    auto* a = new QAction(text, parent);
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
}
}   // namespace

TLinkActions::TLinkActions(TRigLink& link, QObject* parent) : QObject(parent), m_link(link)
{
    TrcvConnectAction = MakeCheckable(this, ResourceStr::ActionConnect(), QStringLiteral("TrcvConnectAction"));
    TrcvDisConnectAction = MakeCheckable(this, ResourceStr::ActionDisconnect(), QStringLiteral("TrcvDisConnectAction"));
    SendEnableAction = MakeCheckable(this, ResourceStr::ActionSendEnable(), QStringLiteral("SendEnableAction"));
    SendDisableAction = MakeCheckable(this, ResourceStr::ActionSendDisable(), QStringLiteral("SendDisableAction"));
    DebugSwAction = MakeCheckable(this, ResourceStr::ActionMonitor(), QStringLiteral("DebugSwAction"));
    DebugDispAction = MakeCheckable(this, ResourceStr::ActionMonitorDisplay(), QStringLiteral("DebugDispAction"));

    // Radio look; the link sets the marks, so a group may also show none.
    for (auto pair :
         {std::pair{TrcvConnectAction, TrcvDisConnectAction}, std::pair{SendEnableAction, SendDisableAction}}) {
        auto* g = new QActionGroup(this);
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        g->addAction(pair.first);
        g->addAction(pair.second);
    }

    // A menu click toggles the mark first; Sync puts back the link's own.
    connect(TrcvConnectAction, &QAction::triggered, this, [this] { Run(&TLink::TrcvConnectAction); });
    connect(TrcvDisConnectAction, &QAction::triggered, this, [this] { Run(&TLink::TrcvDisConnectAction); });
    connect(SendEnableAction, &QAction::triggered, this, [this] { Run(&TLink::SendEnableAction); });
    connect(SendDisableAction, &QAction::triggered, this, [this] { Run(&TLink::SendDisableAction); });
    // Starts unchecked whatever the settings say: start-up executes it when
    // the monitor is to be on, and that toggles the mark on.
    connect(DebugSwAction, &QAction::triggered, &m_link, &TRigLink::SetMonitorOn);
    connect(&m_link, &TRigLink::LinkChanged, this, &TLinkActions::Sync);
    Sync();
}

void TLinkActions::Run(void (TLink::*action)())
{
    (m_link.Link().*action)();
    Sync();
}

void TLinkActions::Sync()
{
    const TLink::TChecks& c = m_link.Link().Checks();
    TrcvConnectAction->setChecked(c.Connect);
    TrcvDisConnectAction->setChecked(c.DisConnect);
    SendEnableAction->setChecked(c.SendEnable);
    SendDisableAction->setChecked(c.SendDisable);
}
