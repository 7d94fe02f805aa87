#pragma once
// The link's and the monitor's menu entries as actions, shared by the main
// window's popup menu and the monitor log's menus. The link decides the
// check marks; the actions only show them.
#include "Link.h"
#include "MainHooks.h"
#include "MainState.h"

#include <QAction>
#include <QActionGroup>
#include <QObject>

class TLinkActions : public QObject {
    Q_OBJECT
public:
    TLinkActions(TLink& link, TMainState& state, TMainHooks& hooks, QObject* parent = nullptr);

    QAction* TrcvConnectAction;
    QAction* TrcvDisConnectAction;
    QAction* SendEnableAction;
    QAction* SendDisableAction;
    QAction* DebugSwAction;   // the monitor switch
    QAction* DebugDispAction;   // shows or hides the monitor log

    // Brings the check marks in line with the link.
    void Sync();

private:
    void Run(void (*action)(TLink&));
    void DebugSwActionExecute(bool checked);

    TLink& m_link;
    TMainState& m_state;
    TMainHooks& m_hooks;
};
