#pragma once
// Carries the port component's notifications to the GUI thread as queued
// calls; the component itself makes the receive notification synchronous.
#include "CommX.h"

#include <QObject>

class TCommQtBridge final : public QObject, public TCommNotifySink {
    Q_OBJECT
public:
    explicit TCommQtBridge(QObject* parent = nullptr);
    void Post(std::function<void()> call) override;
};
