#include "PeerLink.h"

TPeerLink::TPeerLink(TMainState& state, TMainHooks& hooks, const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_state(state), m_hooks(hooks), m_client(bus), m_endpoint(bus)
{
    m_endpoint.SetHandler([this](unsigned tag, const QByteArray& data) { HandleMessage(tag, data); });
}

TPeerLink::~TPeerLink()
{
    m_hooks.LookupPeer = nullptr;
    m_hooks.SendToPeer = nullptr;
    m_hooks.DialFrequencyChanged = nullptr;
}

bool TPeerLink::Start()
{
    m_hooks.LookupPeer = [this] { return LookupPeer(); };
    m_hooks.SendToPeer = [this](const QString& text) { SendToPeer(text); };
    m_hooks.DialFrequencyChanged = [this](long long hz) { SendFrequency(hz); };
    // No bus or a second panel: this one gets no messages, silently.
    return m_endpoint.Open(PeerPanelClass());
}

bool TPeerLink::LookupPeer()
{
    m_state.PeerPresent = m_client.Exists(PeerProgramClass());
    return m_state.PeerPresent;
}

void TPeerLink::SendToPeer(const QString& text)
{
    // A peer that went away or hangs costs at most the time-out; nothing is shown.
    m_client.Send(PeerProgramClass(), kPeerTagToPeer, text);
}

void TPeerLink::SendFrequency(long long hz)
{
    if (const std::optional<QString> text = PeerFrequencyText(hz))
        SendToPeer(*text);
}

QString TPeerLink::HandleMessage(unsigned tag, const QByteArray& data)
{
    TPeerActions actions;
    actions.SendDisableAction = [this] { Call(m_hooks.SendDisableAction); };
    actions.SendEnableAction = [this] { Call(m_hooks.SendEnableAction); };
    actions.PortOpen = [this] { return CallOr(m_hooks.PortOpen, false); };
    actions.SendString = [this](const QString& text) { return CallOr(m_hooks.SendString, false, text); };
    return HandlePeerMessage(tag, data, actions);
}
