#pragma once
// The link's and the monitor's menu entries as actions, shared by the main
// window's popup menu and the monitor log's menus. The link decides the
// check marks; the actions only show them.
#include "RigLink.h"

#include <QAction>
#include <QActionGroup>
#include <QObject>

class TLinkActions : public QObject {
    Q_OBJECT
public:
    explicit TLinkActions(TRigLink& link, QObject* parent = nullptr);

    TRigLink& Link() { return m_link; }

    QAction* TrcvConnectAction;
    QAction* TrcvDisConnectAction;
    QAction* SendEnableAction;
    QAction* SendDisableAction;
    QAction* DebugSwAction;   // the monitor switch
    QAction* DebugDispAction;   // shows or hides the monitor log

    // Brings the check marks in line with the link.
    void Sync();

private:
    void Run(void (TLink::*action)());

    TRigLink& m_link;
};
