#include "SendQueue.h"

TSendQueue::TPush TSendQueue::Push(const QString& text, const QString& key)
{
    if (!key.isEmpty()) {
        for (TCommand& c : m_commands) {
            if (c.Key == key) {
                // In the old one's place: the newest value goes out as early
                // as the old one would have.
                c.Text = text;
                ++m_replaced;
                return TPush::Replaced;
            }
        }
    }
    TPush result = TPush::Queued;
    if (Size() >= MaxCommands) {
        m_commands.pop_front();
        ++m_dropped;
        result = TPush::Overflowed;
    }
    m_commands.push_back({text, key});
    return result;
}
