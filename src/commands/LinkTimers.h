#pragma once
// Drives the link's deadlines with one Qt timer on the steady clock.
#include "Link.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TSteadyClock : public TClock {
public:
    TSteadyClock() { m_timer.start(); }
    long long NowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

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
