#include "PeerLink.h"

#include "DialMath.h"

#include <algorithm>
#include <utility>

TPeerLink::TPeerLink(TLinkControl& link, const QDBusConnection& bus, TPeerDial* dial, TPeerTimings timings,
                     QObject* parent)
    : QObject(parent), m_link(link), m_dial(dial), m_timings(timings), m_client(bus), m_endpoint(bus),
      m_presence(bus, PeerProgramClass())
{
    m_endpoint.SetHandler([this](unsigned tag, const QByteArray& data) { HandleMessage(tag, data); });
    connect(&m_presence, &TPeerPresence::Changed, this, &TPeerLink::PeerPresenceChanged);
    m_send.setSingleShot(true);
    connect(&m_send, &QTimer::timeout, this, &TPeerLink::SendPending);
}

TPeerLink::~TPeerLink() = default;

bool TPeerLink::Start()
{
    // No bus or a second panel: this one gets no messages, silently.
    return m_endpoint.Open(PeerPanelClass());
}

bool TPeerLink::LookupPeer()
{
    m_presence.WaitUntilKnown();
    return m_presence.Present();
}

void TPeerLink::SendToPeer(const QString& text)
{
    m_nextFrequency.reset();
    // A peer that went away or hangs costs at most the time-out; nothing is shown.
    m_client.Send(PeerProgramClass(), kPeerTagToPeer, text);
}

void TPeerLink::DialFrequencyChanged(long long hz)
{
    if (!m_presence.Present())
        return;
    if (const std::optional<QString> text = PeerFrequencyText(hz)) {
        m_nextFrequency = *text;
        SendNextFrequency();
    }
}

void TPeerLink::SendNextFrequency()
{
    if (m_frequencyCall || !m_nextFrequency)
        return;
    const QString text = *std::exchange(m_nextFrequency, std::nullopt);
    m_frequencyCall = new QDBusPendingCallWatcher(m_client.SendLater(PeerProgramClass(), kPeerTagToPeer, text), this);
    // Answered, refused or timed out alike: nothing is shown, the next one goes.
    connect(m_frequencyCall, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        m_frequencyCall = nullptr;
        SendNextFrequency();
    });
}

TPeerFrequencyRange TPeerLink::Range()
{
    if (m_dial)
        return m_dial->FrequencyRange();
    return {DialMath::DefaultMinFrequency * 10, DialMath::DefaultMaxFrequency * 10};   // 10 Hz units to Hz
}

void TPeerLink::HandleMessage(unsigned tag, const QByteArray& data)
{
    const TPeerFrequencyRange range = Range();
    const TPeerMessage message = ReadPeerMessage(tag, data, range);
    if (message.Verdict == TPeerVerdict::Tuning)
        m_tuning = message.Tuning;
    else
        Reject(message, range);
    ++m_calls;
    if (m_send.isActive())
        return;
    // The first message after a quiet spell goes at the next turn of the
    // event loop; within CoalesceMs of a send the newest waits for the next.
    const qint64 since = m_sinceSend.isValid() ? m_sinceSend.elapsed() : m_timings.CoalesceMs;
    m_send.start(int(std::max<qint64>(0, m_timings.CoalesceMs - since)));
}

void TPeerLink::Reject(const TPeerMessage& message, const TPeerFrequencyRange& range)
{
    QString line;
    switch (message.Verdict) {
    case TPeerVerdict::TooShort:
        line = tr("ピアからの周波数指定を無視しました（9文字未満）: %1").arg(message.Text);
        break;
    case TPeerVerdict::NotDigits:
        line = tr("ピアからの周波数指定を無視しました（周波数が数字ではありません）: %1").arg(message.Text);
        break;
    case TPeerVerdict::OutOfRange:
        // One pass: the peer's text may hold a "%2" of its own.
        line = tr("ピアからの周波数指定を無視しました（%2 Hz はダイヤルの範囲 %3〜%4 Hz の外です）: %1")
                   .arg(message.Text, QString::number(message.Tuning.Frequency), QString::number(range.Min),
                        QString::number(range.Max));
        break;
    default: return;   // another tag, or no text: nothing to tune, nothing to say
    }
    ++m_rejected;
    m_rejectedLine = line;
}

void TPeerLink::LogRejected()
{
    if (m_rejected == 0)
        return;
    // One line per send, however many came: a flood must not flood the log.
    if (m_link.MonitorOn()) {
        QString line = m_rejectedLine;
        if (m_rejected > 1)
            line += tr("（ほか%1件）").arg(m_rejected - 1);
        m_link.AddLogLine(line);
    }
    m_rejected = 0;
    m_rejectedLine.clear();
}

QString TPeerLink::SendPending()
{
    m_send.stop();
    if (m_calls == 0)
        return {};
    m_calls = 0;
    const std::optional<TPeerTuning> tuning = std::exchange(m_tuning, std::nullopt);
    m_sinceSend.start();
    LogRejected();
    const QString sent =
        m_dial && !m_dial->TakesPeerText() ? TunePeerPanel(m_link, *m_dial, tuning) : SendPeerTuning(m_link, tuning);
    emit PendingSent(sent);
    return sent;
}

QString TunePeerPanel(TLinkControl& link, TPeerDial& panel, const std::optional<TPeerTuning>& tuning)
{
    const TLinkHold hold(link, TLinkHold::TKind::Periodic);
    if (!tuning || !link.PortOpen())
        return {};
    panel.TuneDial(tuning->Frequency);
    QString done = QStringLiteral("%1 Hz").arg(tuning->Frequency);
    // A mode the panel has no button for is left as the radio has it.
    const std::string token = PeerModeToken(tuning->Mode);
    if (!token.empty() && panel.PressMode(token))
        done += u' ' + QString::fromStdString(token);
    return done;
}
