#pragma once
// Commands waiting for the port to take them. The queue is bounded, and a
// command with a key makes a waiting one of the same key stale: the newer text
// takes its place, so a line that is slow or stopped never builds up a backlog
// of old values.
#include <QString>

#include <deque>

class TSendQueue {
public:
    static constexpr int MaxCommands = 64;

    struct TCommand {
        QString Text;
        QString Key;   // empty: never replaced
    };
    enum class TPush {
        Queued,
        Replaced,   // a waiting command of the key now carries the new text
        Overflowed,   // the queue was full: its oldest command was dropped
    };

    TPush Push(const QString& text, const QString& key);
    bool Empty() const { return m_commands.empty(); }
    int Size() const { return static_cast<int>(m_commands.size()); }
    const TCommand& Front() const { return m_commands.front(); }
    void PopFront() { m_commands.pop_front(); }
    void Clear() { m_commands.clear(); }

    // Since the queue was made: commands made stale, and commands dropped
    // because the queue was full.
    long long Replaced() const { return m_replaced; }
    long long Dropped() const { return m_dropped; }

private:
    std::deque<TCommand> m_commands;
    long long m_replaced = 0;
    long long m_dropped = 0;
};
