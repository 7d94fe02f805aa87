/*
 * Joins the serial port, the command engine and the link's state machine, with rigctld in between
 * when the settings enable it. A reply enters at PortReply, is unpacked from a CI-V frame,
 * translated from rigctld or taken as it is, and goes on through Dispatch. Whether m_hamlib is
 * null decides that path as well as the port's settings and the reply terminator. Both the port
 * and rigctld are set up from m_held, so it has to be filled first.
 */
#include "RigLink.h"

#include "CivFrames.h"
#include "CivText.h"

#include "MainState.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QMetaObject>

namespace {
QString SettingsTerminator(const TMainState& state)
{
    const QString fallback = QStringLiteral(";");
    return state.SettingsFileName.isEmpty() ? fallback
                                            : ReadSettingString(state.SettingsFileName, QStringLiteral("Parameter"),
                                                                QStringLiteral("Terminator"), fallback);
}
}   // namespace

namespace {
// The serial timings win for these two waits: a caller that sets OpenSettleMs only in its link
// timings finds it replaced here. The other link timings pass through.
TLinkTimings WithPortWaits(TLinkTimings link, const TSerialTimings& serial)
{
    link.OpenSettleMs = serial.OpenSettleMs;
    link.ReopenWaitMs = serial.ReopenWaitMs;
    return link;
}
}   // namespace

TRigLink::TRigLink(TMainState& state, TPartAccess& parts, const QString& folder, TPartEditorRoute* editors,
                   const TSerialTimings& serialTimings, const TLinkTimings& linkTimings,
                   std::unique_ptr<TSerialDevice> device, QObject* parent)
    : QObject(parent), m_state(state), m_serialTimings(serialTimings),
      m_port(state, *this, std::move(device), serialTimings), m_engine(state, m_flags, *this, parts, *this, editors),
      m_link(state, m_flags, *this, *this, m_clock, WithPortWaits(linkTimings, serialTimings)),
      m_timers(m_link, m_clock)
{
    m_file = ChooseSerialSettingsFile(folder);
    // Without a file the designed selections are the settings.
    if (QFileInfo::exists(m_file)) {
        m_serialProblems = ::SerialSettingsProblems(m_file);
        if (!m_serialProblems.isEmpty())
            m_serialCopy = MarkDamagedFile(m_file);
        m_held = ReadSerialSettings(m_file);
    }
    // Has to come after m_held is read, since rigctld is started with it, and before the next two
    // calls: PortSettings and SetReplyTerminator both test m_hamlib.
    StartHamlib();
    ::ApplyPortSettings(PortSettings(), m_port.Comm());
    SetReplyTerminator(SettingsTerminator(state));

    m_link.SetEditModeView(editors);
    // Read once, at the first send: by then the settings file is known.
    m_engine.SetSendTerminatorSource([this] { return m_hamlib ? QStringLiteral("LF") : SettingsTerminator(m_state); });
}

void TRigLink::LinkStateChanged()
{
    // Closing down: nobody is left to tell, and the timers go with the link.
    if (m_closing)
        return;
    m_timers.Reschedule();
    emit LinkChanged();
}

// TRigPort has already marked the port closed and emptied its queue. Directly connected listeners
// hear of the loss before the link acts on it.
void TRigLink::PortLost()
{
    emit DeviceLost();
    m_link.DeviceLost();
}

void TRigLink::StartHamlib()
{
    const THamlibSettings settings = ReadHamlibSettings(m_state.SettingsFileName);
    if (!settings.Enabled())
        return;
    m_hamlib = std::make_unique<THamlibLink>(settings);
    connect(m_hamlib.get(), &THamlibLink::Problem, this, [this](const QString& text) {
        if (m_flags.MonitorOn)
            emit LogLine(text);
        emit Failed(text);
    });
    connect(m_hamlib.get(), &THamlibLink::Output, this, [this](const QString& line) {
        if (m_flags.MonitorOn)
            emit LogLine(QStringLiteral("rigctld: ") + line);
    });
    // rigctld moved: the next connect goes there.
    connect(m_hamlib.get(), &THamlibLink::PortChanged, this,
            [this](const QString& name) { m_port.Comm().SetDevicePath(name.toStdString()); });
    // Started only after the signals are connected, so a problem raised during the start is still
    // reported.
    m_hamlib->Start(m_held);
}

TRigLink::~TRigLink()
{
    // Set before ClosePort, so that a state change during the closing neither reschedules timers
    // nor emits LinkChanged.
    m_closing = true;
    // ClosePort goes through m_linkPort; null puts the real port back there, so that it is the one
    // closed.
    SetPortStandIn(nullptr, nullptr);
    ClosePort();
    WriteSerialSettings(m_file, m_held);
}

void TRigLink::PortOpening()
{
    if (m_hamlib)
        m_hamlib->Reset();
}

void TRigLink::PortResumed()
{
    if (m_flags.MonitorOn)
        emit LogLine(tr("無線機がまたコマンドを受け取っています"));
}

// Comes once per stall: three dropped writes in a row give one notice, as NoteStall returns early
// until the stall is cleared.
void TRigLink::PortStalled() { Tell(tr("無線機がコマンドを受け取っていません。古くなったコマンドは送らずに捨てます")); }

void TRigLink::Tell(const QString& text)
{
    if (m_flags.MonitorOn)
        emit LogLine(text);
    // Told from the event loop: whoever shows it may wait for the user there,
    // and no caller of the link is then on the stack.
    QMetaObject::invokeMethod(
        this, [this, text] { emit Notice(text); }, Qt::QueuedConnection);
}

void TRigLink::ApplySerialSettings(const TSerialSettings& settings, const QString& readError)
{
    const bool wasOpen = m_port.PortOpen();
    if (wasOpen)
        ClosePort();
    // Held before the error check, so the fields read so far are kept even when readError ends the
    // call.
    m_held = settings;
    if (!readError.isEmpty()) {
        emit Failed(readError);
        return;
    }
    QString error;
    // The settings still take effect; only the file keeps the old ones.
    if (!WriteSerialSettings(m_file, m_held, &error))
        emit Failed(ResourceStr::SerialSettingsSaveFailed().arg(error));
    // Runs before PortSettings below, which takes the port's settings from m_hamlib.
    if (m_hamlib)
        m_hamlib->Start(m_held);
    // A refused setting is reported and caught here, so a port that was open is still reopened.
    try {
        ::ApplyPortSettings(PortSettings(), m_port.Comm());
    } catch (const ECommError& e) {
        emit Failed(e.Message() + PortSuffix(m_port.Comm()));
    }
    // Opened again by the link's timer after the reopen wait.
    if (wasOpen)
        m_link.ReopenPort();
}

bool TRigLink::LoadSendTable(const QString& fileName) { return m_engine.LoadSendTable(fileName, *this); }

bool TRigLink::LoadReceiveTable(const QString& fileName) { return m_engine.LoadReceiveTable(fileName, *this); }

void TRigLink::SetMonitorOn(bool on)
{
    m_flags.MonitorOn = on;
    emit CaptionChanged();
}

void TRigLink::PortReply(const QString& reply)
{
    if (m_port.Binary()) {
        ReceiveCiv(reply);
        return;
    }
    // Behind rigctld the monitor shows its raw line, while Replied carries the translated replies.
    if (m_receiveMonitor)
        emit ReplyFramed(reply);
    if (!m_hamlib) {
        Dispatch(reply);
        return;
    }
    // One line can yield several replies or none; without one, Dispatch is not called and the link
    // sees no reply.
    const THamlibOutput out = m_hamlib->Incoming(reply);
    for (const QString& r : out.Replies)
        Dispatch(r);
    for (const THamlibFailure& f : out.Failures)
        Tell(tr("無線機が設定を受け付けませんでした: %1（RPRT %2）").arg(f.Command).arg(f.Code));
}

void TRigLink::ReceiveCiv(const QString& framed)
{
    const QByteArray bytes = CivText::BytesOf(framed);
    // The casts keep the low eight bits of each address: 0x1A4 would be compared as 0xA4.
    const CivFrames::TFrame frame = CivFrames::Classify(bytes, static_cast<std::uint8_t>(m_state.CivRigAddress),
                                                        static_cast<std::uint8_t>(m_state.CivControllerAddress));
    // Comes before the filter below, so echoes, collisions and ignored frames show up too, each
    // with its mark.
    if (m_receiveMonitor) {
        QString line = CivText::DescribeFrame(frame.Whole.isEmpty() ? bytes : frame.Whole);
        if (frame.Kind == CivFrames::TKind::Echo)
            line += tr(" エコー");
        else if (frame.Kind == CivFrames::TKind::Collision)
            line += tr(" 衝突");
        else if (frame.Kind != CivFrames::TKind::Reply)
            line += tr(" 無視");
        emit ReplyFramed(line);
    }
    // The panel's own frames come back on a bus; a collision leaves nothing sure.
    if (frame.Kind != CivFrames::TKind::Reply)
        return;
    const QString body = CivText::TextOf(frame.Body);
    Dispatch(body);
}

// The order matters: listeners get the reply before the engine writes it into the parts, and the
// link counts it only after that.
void TRigLink::Dispatch(const QString& reply)
{
    emit Replied(reply);
    m_engine.DispatchReply(reply);
    m_link.ReplySeen();
}
