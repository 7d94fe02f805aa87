#include "SendQueue.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList Texts(const TSendQueue& q)
{
    TSendQueue copy = q;
    QStringList out;
    for (; !copy.Empty(); copy.PopFront())
        out << copy.Front().Text;
    return out;
}

// A newer command of a key takes the waiting one's place; commands without
// a key all wait, in order.
TEST(SendQueue, ANewerCommandOfAKeyReplacesTheWaitingOneInItsPlace)
{
    const struct {
        const char* text;
        const char* key;
        TSendQueue::TPush result;
    } pushes[] = {
        {"FA00007050000;", "FA SET", TSendQueue::TPush::Queued},
        {"UP;", "", TSendQueue::TPush::Queued},
        {"UP;", "", TSendQueue::TPush::Queued},   // a step counts each time
        {"MD2;", "MODE", TSendQueue::TPush::Queued},
        {"FA00007060000;", "FA SET", TSendQueue::TPush::Replaced},
        {"FA00007070000;", "FA SET", TSendQueue::TPush::Replaced},
        {"FB00007070000;", "FB SET", TSendQueue::TPush::Queued},
    };
    TSendQueue q;
    for (const auto& p : pushes) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(q.Push(p.text, p.key), p.result);
    }
    EXPECT_EQ(Texts(q), (QStringList{"FA00007070000;", "UP;", "UP;", "MD2;", "FB00007070000;"}));
    EXPECT_EQ(q.Replaced(), 2);
    EXPECT_EQ(q.Dropped(), 0);

    // Once it has gone to the port, the next one of the key waits anew.
    q.PopFront();
    EXPECT_EQ(q.Push("FA00007080000;", "FA SET"), TSendQueue::TPush::Queued);
    EXPECT_EQ(Texts(q).back(), "FA00007080000;");
}

TEST(SendQueue, AFullQueueDropsItsOldestCommand)
{
    TSendQueue q;
    for (int i = 0; i < TSendQueue::MaxCommands; ++i)
        ASSERT_EQ(q.Push(QStringLiteral("C%1;").arg(i), QString()), TSendQueue::TPush::Queued);
    // A key already waiting still replaces, full or not.
    EXPECT_EQ(q.Push("X;", ""), TSendQueue::TPush::Overflowed);
    EXPECT_EQ(q.Size(), TSendQueue::MaxCommands);
    EXPECT_EQ(q.Front().Text, "C1;");
    EXPECT_EQ(Texts(q).back(), "X;");
    EXPECT_EQ(q.Dropped(), 1);

    q.Clear();
    EXPECT_TRUE(q.Empty());
    q.Push("FA1;", "FA");
    for (int i = 1; i < TSendQueue::MaxCommands; ++i)
        q.Push("UP;", "");
    EXPECT_EQ(q.Push("FA2;", "FA"), TSendQueue::TPush::Replaced) << "a stale value is replaced, not dropped";
    EXPECT_EQ(q.Front().Text, "FA2;");
    EXPECT_EQ(q.Dropped(), 1);
}

}   // namespace
