// Clients of the rigctld server on loopback: random request bytes, random
// orders of writes, reads, closes and aborts, verdicts that come late, early
// or for sessions long gone, and a rig that runs the event loop inside a set.
// Replies stay printable and never carry the internal "pending" code, and
// once every client has gone the server holds none of them.
#include "../tests/commands/RigctlFakeRig.h"
#include "FuzzCheck.h"
#include "RigctlServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

class TLoopingRig : public TFakeRig {
public:
    bool RunLoop = false;
    int SetFrequency(TRigctlVfo vfo, long long hz) override
    {
        if (RunLoop) {
            // As a port that waits for room by running the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return TFakeRig::SetFrequency(vfo, hz);
    }
};

struct TWorld {
    TWorld()
    {
        static int argc = 1;
        static char name[] = "fuzz_RigctlServer";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        TRigctlTimings t;
        t.MaxUnreadBytes = 16 * 1024;
        t.ReplaceIdleMs = 0;
        t.IdleMs = 0;
        server = std::make_unique<TRigctlServer>(rig, nullptr, t);
        FUZZ_CHECK(server->Listen(QHostAddress::LocalHost, 0));
    }
    std::unique_ptr<QCoreApplication> app;
    TLoopingRig rig;
    std::unique_ptr<TRigctlServer> server;
};

void Pump()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// echoes: the input may spell a reply itself, which an extended reply echoes.
void CheckReply(const QByteArray& bytes, bool echoes)
{
    for (char c : bytes)
        FUZZ_CHECK(c == '\n' || (c >= 0x20 && c < 0x7f));
    if (!echoes)
        FUZZ_CHECK(!bytes.contains("RPRT 1\n"));
}

class TInput {
public:
    TInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_pos >= m_size; }
    uint8_t Byte() { return AtEnd() ? 0 : m_data[m_pos++]; }
    QByteArray Bytes(size_t n)
    {
        n = std::min(n, m_size - m_pos);
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), static_cast<qsizetype>(n));
        m_pos += n;
        return b;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TWorld world;
    TLoopingRig& rig = world.rig;
    rig.Deferred = false;
    rig.RunLoop = false;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    TInput in(data, size);
    const bool echoes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).contains("RPRT");
    int steps = 0;
    while (!in.AtEnd() && steps++ < 200) {
        const uint8_t op = in.Byte();
        QTcpSocket* client = clients.empty() ? nullptr : clients[in.Byte() % clients.size()].get();
        switch (op % 9) {
        case 0:
            if (clients.size() < 20) {
                auto s = std::make_unique<QTcpSocket>();
                s->connectToHost(QHostAddress::LocalHost, world.server->Port());
                s->waitForConnected(1000);
                clients.push_back(std::move(s));
            }
            break;
        case 1:
            if (client)
                client->write(in.Bytes(in.Byte()));
            break;
        case 2:
            if (client)
                client->disconnectFromHost();
            break;
        case 3:
            if (client)
                client->abort();
            break;
        case 4: Pump(); break;
        case 5: rig.Decide(rig.LastTicket() - in.Byte() % 4, -static_cast<int>(in.Byte() % 12)); break;
        case 6: rig.Deferred = !rig.Deferred; break;
        case 7: rig.RunLoop = !rig.RunLoop; break;
        case 8:
            if (client)
                CheckReply(client->readAll(), echoes);
            break;
        }
    }
    // Every verdict still owed, then every client goes.
    for (long t = rig.LastTicket() - 8; t <= rig.LastTicket(); ++t)
        rig.Decide(t, RigctlError::Ok);
    Pump();
    for (auto& c : clients) {
        CheckReply(c->readAll(), echoes);
        c->abort();
    }
    clients.clear();
    QElapsedTimer waited;
    waited.start();
    while (world.server->ClientCount() > 0 && waited.elapsed() < 5000)
        Pump();
    FUZZ_CHECK(world.server->ClientCount() == 0);
    return 0;
}
