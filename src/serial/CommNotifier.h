#pragma once
// How the port's threads reach the thread that owns the port: calls posted
// through the owner's sink, each tagged with the open it belongs to, so a call
// that outlives its port (closed, reopened, or the component gone) runs no
// handler.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// Carries calls from the worker threads to the thread that owns the
// component; Post is called from any thread. The component never waits for
// the owner's thread to run them from inside one of its own calls, so no
// handler of the owner is ever re-entered by the component.
class TCommNotifySink {
public:
    virtual ~TCommNotifySink() = default;
    virtual void Post(std::function<void()> call) = 0;
};

class TCommNotifier {
public:
    explicit TCommNotifier(TCommNotifySink* sink) : m_sink(sink) {}
    // Nothing posted runs once the notifier is gone.
    ~TCommNotifier();
    TCommNotifier(const TCommNotifier&) = delete;
    TCommNotifier& operator=(const TCommNotifier&) = delete;

    // The sink may be given later but must outlive every open.
    void SetSink(TCommNotifySink* sink) { m_sink = sink; }
    bool HasSink() const { return m_sink != nullptr; }
    // An open or a close: calls posted before it are dropped.
    void NewSession() { m_shared->Session.fetch_add(1); }
    std::uint64_t Session() const { return m_shared->Session.load(); }

    // Hands a call to the owner's thread without waiting for it.
    void Post(std::function<void()> call);
    // Hands a call to the owner's thread and waits until it ran or until
    // stop is raised (Raise).
    void PostAndWait(std::function<void()> call, const std::atomic<bool>& stop);
    // Sets a flag that ends the waits of PostAndWait.
    void Raise(std::atomic<bool>& flag);

    std::uint64_t Posted() const { return m_posted.load(); }

private:
    // What the posted calls share with the notifier.
    struct TShared {
        bool Alive = true;   // read and written on the owner's thread only
        std::atomic<std::uint64_t> Session{0};
        std::mutex Mx;   // guards every waiting call's done flag
        std::condition_variable Cv;
    };

    TCommNotifySink* m_sink;
    std::shared_ptr<TShared> m_shared = std::make_shared<TShared>();
    std::atomic<std::uint64_t> m_posted{0};
};
