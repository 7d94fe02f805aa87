#include "LinkTimers.h"

#include "ScopeGuard.h"

TLinkTimers::TLinkTimers(TLink& link, const TClock& clock, QObject* parent)
    : QObject(parent), m_link(link), m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        {
            // A message box shown from a round (a port that failed to open)
            // runs events; the timer must not start a second round inside it.
            TFlagGuard running(m_running);
            m_link.RunDue();
        }
        Reschedule();
    });
}

void TLinkTimers::Reschedule()
{
    if (m_running)
        return;   // the round in progress arms the timer when it ends
    const auto next = m_link.NextDue();
    if (!next) {
        m_timer.stop();
        return;
    }
    const long long wait = std::max<long long>(0, *next - m_clock.NowMs());
    m_timer.start(static_cast<int>(std::min<long long>(wait, 24LL * 3600 * 1000)));
}
