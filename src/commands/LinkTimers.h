#pragma once
// Drives the link's deadlines with one Qt timer on the link's clock.
#include "Link.h"

#include <QObject>
#include <QTimer>

class TLinkTimers : public QObject {
    Q_OBJECT
public:
    TLinkTimers(TLink& link, const TClock& clock, QObject* parent = nullptr);
    // Arms the timer for the link's next deadline (or stops it).
    void Reschedule();

private:
    TLink& m_link;
    const TClock& m_clock;
    QTimer m_timer;
    bool m_running = false;
};
