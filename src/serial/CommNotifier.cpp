/*
 * Hands calls to a sink and drops those whose session has changed or whose notifier is gone by the
 * time they run.
 */
#include "CommNotifier.h"

TCommNotifier::~TCommNotifier() { m_shared->Alive = false; }

void TCommNotifier::Post(std::function<void()> call)
{
    if (!m_sink)
        return;
    // The queued call owns the shared state, so it can check Alive after the notifier is
    // destroyed.
    std::shared_ptr<TShared> shared = m_shared;
    const std::uint64_t session = shared->Session.load();
    m_posted.fetch_add(1);
    m_sink->Post([shared, session, call = std::move(call)] {
        if (shared->Alive && shared->Session.load() == session)
            call();
    });
}

void TCommNotifier::PostAndWait(std::function<void()> call, const std::atomic<bool>& stop)
{
    if (!m_sink)
        return;
    auto done = std::make_shared<bool>(false);
    std::shared_ptr<TShared> shared = m_shared;
    const std::uint64_t session = shared->Session.load();
    m_posted.fetch_add(1);
    m_sink->Post([shared, done, session, call = std::move(call)] {
        if (shared->Alive && shared->Session.load() == session)
            call();
        {
            // Set even when the call was dropped, otherwise the waiter would hang.
            std::lock_guard lk(shared->Mx);
            *done = true;
        }
        shared->Cv.notify_all();
    });
    std::unique_lock lk(shared->Mx);
    shared->Cv.wait(lk, [&] { return *done || stop.load(); });
}

void TCommNotifier::Raise(std::atomic<bool>& flag)
{
    {
        // Setting the flag under the mutex keeps a PostAndWait between its check and its sleep
        // from missing the wake-up.
        std::lock_guard lk(m_shared->Mx);
        flag = true;
    }
    m_shared->Cv.notify_all();
}
