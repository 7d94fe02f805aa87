// rigmo-peer: plays the peer program for users and scripts.
//   rigmo-peer listen [CLASS]          owns rigmo.Window.CLASS (default TAmpzoMainForm)
//                                      and prints every message as "TAG TEXT"
//   rigmo-peer send TAG TEXT [CLASS]   sends one message to rigmo.Window.CLASS
//                                      (default TRigmoMainForm)
//   rigmo-peer flood TAG TEXT RATE SECONDS [CLASS]
//                                      sends RATE messages a second for SECONDS
//                                      without waiting for each answer, asks
//                                      with one more call every 500 ms how long
//                                      the program takes to answer, and prints
//                                      that and the program's memory each second
// Exit codes: 0 done, 1 bus or peer failure, 2 wrong arguments.
#include "PeerBus.h"
#include "PeerCodec.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void PrintUsage(std::FILE* to)
{
    std::fputs("usage: rigmo-peer listen [CLASS]\n"
               "       rigmo-peer send TAG TEXT [CLASS]\n"
               "       rigmo-peer flood TAG TEXT RATE SECONDS [CLASS]\n",
               to);
}

int Usage()
{
    PrintUsage(stderr);
    return 2;
}

// Converted to the local 8-bit encoding because stderr is usually a terminal. This only prints;
// each caller returns its own exit code.
void Fail(const QString& text) { std::fprintf(stderr, "rigmo-peer: %s\n", text.toLocal8Bit().constData()); }

int Listen(QCoreApplication& app, const QString& className)
{
    // The endpoint is a local of this function, and exec() below runs inside the same scope, so it
    // lives for as long as messages can arrive.
    TPeerEndpoint endpoint(QDBusConnection::sessionBus());
    // The handler is set before Open claims the name, so that no message can come in while there
    // is nobody to print it.
    endpoint.SetHandler([](unsigned tag, const QByteArray& data) {
        // When PeerDecodeText yields no value, each byte is shown as one Latin-1 character, so a
        // message that does not decode still gets its line.
        const QString text = PeerDecodeText(data).value_or(QString::fromLatin1(data));
        std::printf("%u %s\n", tag, text.toUtf8().constData());
        std::fflush(stdout);   // a script or test on a pipe waits for each line
    });
    QString error;
    if (!endpoint.Open(className, &error)) {
        Fail(error);
        return 1;
    }
    return app.exec();
}

int Send(const QString& tagText, const QString& text, const QString& className)
{
    bool ok = false;
    // Parsed before the bus is touched, so a bad tag gives the usage text and exit code 2 even
    // without a session bus. toUInt refuses signs, letters and values too large for a uint.
    const uint tag = tagText.toUInt(&ok);
    if (!ok)
        return Usage();
    if (!QDBusConnection::sessionBus().isConnected()) {
        Fail(QStringLiteral("no session bus"));
        return 1;
    }
    const TPeerClient client(QDBusConnection::sessionBus());
    // Asked separately to give a plain message when the program is not running. The owner can
    // still leave the bus before the next call, so the result of Send is checked as well.
    if (!client.Exists(className)) {
        Fail(QStringLiteral("no program owns %1").arg(PeerBusName(className)));
        return 1;
    }
    QString error;
    if (!client.Send(className, tag, text, &error)) {
        Fail(error);
        return 1;
    }
    return 0;
}

// The resident and peak memory of a process, in KiB ("?" when unknown).
QString MemoryOf(uint pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    // Process 0 has no entry under /proc, so a pid that TFlood could not find out ends here as
    // "?".
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QString rss = QStringLiteral("?"), hwm = QStringLiteral("?");
    // Files under /proc report a size of 0, so the whole text is read at once and then split,
    // rather than read by line until atEnd().
    for (const QByteArray& line : f.readAll().split('\n')) {
        // Both labels are six characters long, so mid(6) leaves the value: "VmRSS:   5120 kB"
        // becomes "5120 kB". A label that does not occur leaves its "?".
        if (line.startsWith("VmRSS:"))
            rss = QString::fromLatin1(line.mid(6).trimmed());
        else if (line.startsWith("VmHWM:"))
            hwm = QString::fromLatin1(line.mid(6).trimmed());
    }
    return QStringLiteral("rss %1, peak %2").arg(rss, hwm);
}

// One timer tick does all the work: sending, probing, reporting and finding the end. Ticks and
// answers run on the same event loop, so the counters need no lock. The object has to exist while
// that loop runs and ends the loop itself.
class TFlood : public QObject {
public:
    TFlood(QDBusConnection bus, const QString& className, uint tag, const QByteArray& data, int rate, int seconds)
        : m_bus(bus), m_className(className), m_tag(tag), m_data(data), m_rate(rate), m_seconds(seconds)
    {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        // The bus daemon, not the peer, knows which process owns a name. This call blocks, so it
        // is made before the clock starts and its time is not counted as part of the flood.
        ask << PeerBusName(className);
        const QDBusMessage reply = bus.call(ask, QDBus::Block, kPeerTimeoutMs);
        // Without a usable reply m_pid stays 0; the flood runs all the same and only the memory
        // figures are "?".
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_pid = reply.arguments().constFirst().toUInt();
        // Tick reads the clock, so the clock has to be started before the timer.
        m_clock.start();
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, &TFlood::Tick);
        m_tick.start();
    }

private:
    // Flood calls and probes are built here alike, so a probe asks for the same work as the calls
    // it competes with.
    QDBusMessage Call() const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(PeerBusName(m_className), PeerObjectPath(), PeerInterface(),
                                                           QStringLiteral("CopyData"));
        call << m_tag << m_data;
        return call;
    }

    void Tick()
    {
        // Read once, so that every step of this tick judges by the same moment.
        const qint64 now = m_clock.elapsed();
        if (now < m_seconds * 1000LL) {
            // Catch up with the rate: what the timer's slack left out goes now.
            const long long due = now * m_rate / 1000;
            // At 50 messages a second, a tick at 130 ms has 130 * 50 / 1000 = 6 due; with 4 sent
            // so far, two go out now. A late tick thus sends a burst instead of lowering the rate.
            for (; m_sent < due; ++m_sent) {
                // The timeout is 120 s, so that a slow program shows up as slow and not as failed.
                // Every call finishes once, with an answer or an error, which is what lets the end
                // test below come true.
                auto* w = new QDBusPendingCallWatcher(m_bus.asyncCall(Call(), 120000), this);
                connect(w, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
                    (w->isError() ? m_failed : m_answered)++;
                    // The watcher is still emitting its signal here, so it may only be deleted
                    // later.
                    w->deleteLater();
                });
            }
        }
        // Starts at 0, so the first tick probes. The mark moves by a fixed 500 ms and not from
        // now, so a late tick does not shift the schedule. Probes go on after the sending time
        // while answers are still awaited.
        if (now >= m_nextProbe) {
            m_nextProbe += 500;
            Probe(now);
        }
        if (now >= m_nextReport) {
            m_nextReport += 1000;
            std::printf("t=%5.1f s  sent %lld  answered %lld  failed %lld  probe %s  %s\n", now / 1000.0, m_sent,
                        m_answered, m_failed, qPrintable(m_lastProbe), qPrintable(MemoryOf(m_pid)));
            std::fflush(stdout);
        }
        // Three things must hold: the sending time is over, each flood call has been answered or
        // has failed, and no probe is under way. Probes are not part of m_sent, so they are
        // counted on their own.
        if (now >= m_seconds * 1000LL && m_answered + m_failed >= m_sent && m_probesOut == 0) {
            std::printf("done after %.1f s: sent %lld, answered %lld, failed %lld; probe answer longest %lld ms, "
                        "last %s; %s\n",
                        now / 1000.0, m_sent, m_answered, m_failed, m_longestProbe, qPrintable(m_lastProbe),
                        qPrintable(MemoryOf(m_pid)));
            std::fflush(stdout);
            // Makes exec() in Flood return 0, which becomes the exit code.
            QCoreApplication::quit();
        }
    }

    // A call of its own, timed from sending to answer: the program's delay.
    void Probe(qint64 now)
    {
        ++m_probesOut;
        auto* w = new QDBusPendingCallWatcher(m_bus.asyncCall(Call(), 120000), this);
        connect(w, &QDBusPendingCallWatcher::finished, this, [this, now](QDBusPendingCallWatcher* w) {
            --m_probesOut;
            // The start is the tick's time, taken before that tick's burst was sent. A probe from
            // 500 ms answered at 512 ms took 12 ms, including the time spent queuing the burst.
            const qint64 took = m_clock.elapsed() - now;
            // Failed probes count too, so a timeout shows up in the longest time even though
            // m_lastProbe says "error".
            m_longestProbe = std::max(m_longestProbe, took);
            m_lastProbe = w->isError() ? QStringLiteral("error") : QStringLiteral("%1 ms").arg(took);
            w->deleteLater();
        });
    }

    QDBusConnection m_bus;
    QString m_className;
    uint m_tag;
    QByteArray m_data;
    long long m_rate;
    int m_seconds;
    uint m_pid = 0;
    QElapsedTimer m_clock;
    QTimer m_tick;
    long long m_sent = 0, m_answered = 0, m_failed = 0;
    qint64 m_nextProbe = 0, m_nextReport = 1000, m_longestProbe = 0;
    int m_probesOut = 0;
    QString m_lastProbe = QStringLiteral("-");
};

int Flood(QCoreApplication& app, const QStringList& args)
{
    bool okTag = false, okRate = false, okSeconds = false;
    // main lets only lists of five or six entries through, with "flood" itself at 0, so the
    // indexes 1 to 4 exist.
    const uint tag = args.at(1).toUInt(&okTag);
    const int rate = args.at(3).toInt(&okRate);
    const int seconds = args.at(4).toInt(&okSeconds);
    if (!okTag || !okRate || !okSeconds || rate <= 0 || seconds <= 0)
        return Usage();
    const QString className = args.size() == 6 ? args.at(5) : PeerPanelClass();
    if (!QDBusConnection::sessionBus().isConnected()) {
        Fail(QStringLiteral("no session bus"));
        return 1;
    }
    if (!TPeerClient(QDBusConnection::sessionBus()).Exists(className)) {
        Fail(QStringLiteral("no program owns %1").arg(PeerBusName(className)));
        return 1;
    }
    // The text is encoded once for all calls. The object stays on this stack frame until exec()
    // returns.
    TFlood flood(QDBusConnection::sessionBus(), className, tag, PeerEncodeText(args.at(2)), rate, seconds);
    return app.exec();
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Drops the program's own name, so that args.at(0) is the command word.
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args.at(0) == QLatin1String("--help") || args.at(0) == QLatin1String("-h"))) {
        PrintUsage(stdout);
        return 0;
    }
    // The count of arguments is part of each test, so a known command with too few or too many
    // falls through to Usage and exit code 2.
    if (!args.isEmpty() && args.at(0) == QLatin1String("listen") && args.size() <= 2)
        return Listen(app, args.size() == 2 ? args.at(1) : PeerProgramClass());
    if (!args.isEmpty() && args.at(0) == QLatin1String("send") && (args.size() == 3 || args.size() == 4))
        return Send(args.at(1), args.at(2), args.size() == 4 ? args.at(3) : PeerPanelClass());
    if (!args.isEmpty() && args.at(0) == QLatin1String("flood") && (args.size() == 5 || args.size() == 6))
        return Flood(app, args);
    return Usage();
}
