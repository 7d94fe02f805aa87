#include "PeerLink.h"

TPeerLink::TPeerLink(TLinkControl& link, const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_link(link), m_client(bus), m_endpoint(bus), m_presence(bus, PeerProgramClass())
{
    m_endpoint.SetHandler([this](unsigned tag, const QByteArray& data) { HandleMessage(tag, data); });
    connect(&m_presence, &TPeerPresence::Changed, this, &TPeerLink::PeerPresenceChanged);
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
    // A peer that went away or hangs costs at most the time-out; nothing is shown.
    m_client.Send(PeerProgramClass(), kPeerTagToPeer, text);
}

void TPeerLink::DialFrequencyChanged(long long hz)
{
    if (!m_presence.Present())
        return;
    if (const std::optional<QString> text = PeerFrequencyText(hz))
        SendToPeer(*text);
}

QString TPeerLink::HandleMessage(unsigned tag, const QByteArray& data)
{
    TPeerActions actions;
    actions.SendDisableAction = [this] { m_link.PausePeriodic(); };
    actions.SendEnableAction = [this] { m_link.ResumePeriodic(); };
    actions.PortOpen = [this] { return m_link.PortOpen(); };
    actions.SendString = [this](const QString& text) { return m_link.SendString(text); };
    return HandlePeerMessage(tag, data, actions);
}
