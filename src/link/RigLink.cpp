#include "RigLink.h"

#include "MainState.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "ScopeGuard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <vector>

namespace {
QString SettingsTerminator(const TMainState& state)
{
    const QString fallback = QStringLiteral(";");
    return state.SettingsFileName.isEmpty() ? fallback
                                            : ReadSettingString(state.SettingsFileName, QStringLiteral("Parameter"),
                                                                QStringLiteral("Terminator"), fallback);
}
}   // namespace

TRigLink::TRigLink(TMainState& state, TPartAccess& parts, const QString& folder, TPartEditorRoute* editors,
                   const TSerialTimings& serialTimings, const TLinkTimings& linkTimings,
                   std::unique_ptr<TSerialDevice> device, QObject* parent)
    : QObject(parent), m_state(state), m_serialTimings(serialTimings),
      m_comm(std::make_unique<TCommX>(std::move(device), &m_bridge, serialTimings)),
      m_replySource{[this] { return m_replyTerminator; }, [this] { return m_ignoreNul; }},
      m_engine(state, m_flags, *this, parts, *this, editors),
      m_link(
          state, m_flags, *this, *this, m_clock, [this](const QString& t) { return m_engine.ExecuteCommandText(t); },
          linkTimings),
      m_timers(m_link, m_clock)
{
    m_comm->Tag = 1;
    m_comm->OnReceive = [this](TCustomCommX& sender, int size) { Receive(sender, size); };
    m_comm->OnDeviceLost = [this](TCustomCommX&, TSerialError) {
        m_portOpen = false;
        emit DeviceLost();
        m_link.DeviceLost();
    };

    m_file = ChooseSerialSettingsFile(folder);
    // Without a file the designed selections are the settings.
    if (QFileInfo::exists(m_file))
        m_held = ReadSerialSettings(m_file);
    ::ApplyPortSettings(m_held, *m_comm);
    m_replyTerminator = SettingsTerminator(state);

    m_link.Changed = [this] {
        m_timers.Reschedule();
        emit LinkChanged();
    };
    // Not before a reply: it is dispatched while the receive thread waits for
    // its hand-over, and running other events there stalls the replies after it.
    m_link.SetProcessEvents([] { QCoreApplication::processEvents(); });
    m_link.SetEditModeView(editors);
    // Read once, at the first send: by then the settings file is known.
    m_engine.SetSendTerminatorSource([this] { return SettingsTerminator(m_state); });
}

TRigLink::~TRigLink()
{
    m_link.Changed = nullptr;
    SetPortStandIn(nullptr, nullptr);
    ClosePort();
    m_comm->OnReceive = nullptr;
    m_comm->OnDeviceLost = nullptr;
    WriteSerialSettings(m_file, m_held);
}

void TRigLink::WaitPumping(int ms)
{
    if (ms <= 0)
        return;
    // Timers and the port's notifications go on; the user's input waits.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool TRigLink::OpenPort()
{
    if (m_linkStandIn)
        return m_linkStandIn->OpenPort();
    // A timer that fires during the settle wait must not open a second time.
    if (m_inOpen)
        return m_portOpen;
    TFlagGuard guard(m_inOpen);
    // Half a reply from a line that went away must not be completed by the
    // first bytes of the new one.
    m_framer.Reset();
    try {
        m_comm->Open();
        WaitPumping(m_serialTimings.OpenSettleMs);
        m_portOpen = m_comm->IsOpen();
    } catch (const ECommError& e) {
        m_portOpen = false;
        emit Failed(e.Message() + PortSuffix(*m_comm));
    }
    return m_portOpen;
}

void TRigLink::ClosePort()
{
    if (m_linkStandIn) {
        m_linkStandIn->ClosePort();
        return;
    }
    // Close is complete when it returns; the bound only matters if a
    // device ever lets it return with the port still open.
    m_comm->Close();
    if (m_comm->IsOpen()) {
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(m_serialTimings.CloseTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!m_comm->IsOpen())
        m_portOpen = false;
}

bool TRigLink::PortOpen() { return m_commandStandIn ? m_commandStandIn->PortOpen() : m_portOpen; }

bool TRigLink::SendString(const QString& text)
{
    if (m_commandStandIn)
        return m_commandStandIn->SendString(text);
    return m_portOpen && m_comm->SendString(text);
}

void TRigLink::ApplySerialSettings(const TSerialSettings& settings, const QString& readError)
{
    const bool wasOpen = m_portOpen;
    if (wasOpen) {
        ClosePort();
        WaitPumping(m_serialTimings.ReopenWaitMs);
    }
    m_held = settings;
    if (!readError.isEmpty()) {
        emit Failed(readError);
        return;
    }
    QString error;
    // The settings still take effect; only the file keeps the old ones.
    if (!WriteSerialSettings(m_file, m_held, &error))
        emit Failed(ResourceStr::SerialSettingsSaveFailed().arg(error));
    try {
        ::ApplyPortSettings(m_held, *m_comm);
    } catch (const ECommError& e) {
        emit Failed(e.Message() + PortSuffix(*m_comm));
    }
    if (wasOpen)
        OpenPort();
}

bool TRigLink::LoadSendTable(const QString& fileName) { return m_engine.LoadSendTable(fileName, *this); }

bool TRigLink::LoadReceiveTable(const QString& fileName) { return m_engine.LoadReceiveTable(fileName, *this); }

void TRigLink::SetMonitorOn(bool on)
{
    m_flags.MonitorOn = on;
    emit CaptionChanged();
}

void TRigLink::Receive(TCustomCommX& sender, int receiveSize)
{
    if (receiveSize <= 0)
        return;
    std::vector<char> buffer(static_cast<std::size_t>(receiveSize), 0);
    sender.Read(buffer.data(), receiveSize);
    m_framer.Feed(buffer.data(), receiveSize, m_replySource, [this](const QString& reply) {
        if (m_receiveMonitor)
            emit ReplyFramed(reply);
        emit Replied(reply);
        m_engine.DispatchReply(reply);
        m_link.ReplySeen();
    });
}
