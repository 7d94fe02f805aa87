#pragma once
// The rig link: the one owner of the serial port component, the framing of
// its replies, the command engine and the link's state machine with its
// timer. Windows read and change its settings and call it; what it has to
// tell them (replies for the monitor, log lines, failures) are signals.
#include "CommClock.h"
#include "CommX.h"
#include "CommandEngine.h"
#include "HamlibLink.h"
#include "Link.h"
#include "LinkControl.h"
#include "LinkSender.h"
#include "LinkState.h"
#include "LinkTimers.h"
#include "ReplyFraming.h"
#include "RigPort.h"
#include "SendQueue.h"
#include "SerialSettings.h"
#include "SerialTimings.h"

#include <QObject>
#include <QString>

#include <memory>

struct TMainState;

class TRigLink : public QObject,
                 public TLinkControl,
                 public TLinkSender,
                 private TLinkOwner,
                 private TCommandPort,
                 private TLinkPort,
                 private TRigPortEvents,
                 private TUserNotice {
    Q_OBJECT
public:
    // The serial settings file is chosen in folder (the home folder) and
    // applied to the port, which stays closed. editors: where a click in
    // edit mode goes. Tests may give shorter waits and a device of their own.
    TRigLink(TMainState& state, TPartAccess& parts, const QString& folder, TPartEditorRoute* editors = nullptr,
             const TSerialTimings& serialTimings = {}, const TLinkTimings& linkTimings = {},
             std::unique_ptr<TSerialDevice> device = nullptr, QObject* parent = nullptr);
    // Closes the port and writes the serial settings file.
    ~TRigLink() override;

    TCommandEngine& Engine() { return m_engine; }
    TLink& Link() { return m_link; }
    TCommX& CommX1() { return m_port.Comm(); }
    const TReplyFramer& Framer() const { return m_port.Framer(); }
    // A panel whose radio Hamlib's rigctld drives ([Hamlib] of the settings
    // file); null for a radio on the port itself.
    THamlibLink* Hamlib() { return m_hamlib.get(); }
    TLinkFlags& Flags() { return m_flags; }
    const TLinkFlags& Flags() const { return m_flags; }

    // Tests of what sits on top of the link may put scripted ports in place
    // of the port component (null: the component again).
    void SetPortStandIn(TCommandPort* commands, TLinkPort* link)
    {
        m_commands = commands ? commands : &m_port;
        m_linkPort = link ? link : &m_port;
    }

    static constexpr int PortBlocksAhead = TRigPort::BlocksAhead;

    // The port. A failure to open is reported through Failed unless silent.
    // The link's connect opens the device and, after the settle time, counts
    // the port as open (SettlePort); OpenPort does both at once.
    bool OpenPort() override { return m_linkPort->OpenPort(); }
    bool OpenDevice() override { return m_linkPort->OpenDevice(); }
    bool SettlePort() override { return m_linkPort->SettlePort(); }
    void ClosePort() override { m_linkPort->ClosePort(); }
    bool PortOpen() override { return m_commands->PortOpen(); }
    // Queues the text for the port; false when the port is not open.
    bool SendString(const QString& text) override { return m_commands->SendString(text); }
    bool SendCommand(const QString& text, const QString& key) override { return m_commands->SendCommand(text, key); }
    const TSendQueue& SendQueue() const { return m_port.SendQueue(); }
    // The rig takes no commands: a write was dropped because the device took
    // none of it in time, or the send queue overflowed. Ends when a write
    // goes out whole again.
    bool SendStalled() const { return m_port.SendStalled(); }
    void SetSilent(bool silent) { m_port.Comm().SetSilent(silent); }

    // The serial settings as held and stored in their file.
    const TSerialSettings& SerialSettings() const { return m_held; }
    QString SerialSettingsFile() const { return m_file; }
    // What was wrong with that file when it was read (empty: nothing); the
    // file is then copied to "<name>.bak" before it is first written over,
    // under the name SerialSettingsCopy() shows (empty while nothing is wrong).
    const QStringList& SerialSettingsProblems() const { return m_serialProblems; }
    QString SerialSettingsCopy() const { return m_serialCopy; }
    // The settings frame's set button: an open port is closed, the settings
    // are held, stored and applied, and the port is opened again. With a
    // readError (a field that is no number) the settings read so far are held,
    // the error is reported, and nothing else happens: the port stays closed.
    void ApplySerialSettings(const TSerialSettings& settings, const QString& readError = {});

    // How replies are cut: the terminator name (";" unless the settings file
    // says otherwise) and whether NUL bytes are dropped (yes). Both take effect
    // at the next byte.
    void SetReplyTerminator(const QString& name)
    {
        m_replyTerminator = name;
        // rigctld speaks in lines, whatever the panel's terminator says.
        m_port.Framer().SetTerminator(m_hamlib ? QStringLiteral("LF") : name);
    }
    const QString& ReplyTerminator() const { return m_replyTerminator; }
    void SetIgnoreNul(bool ignore) { m_port.Framer().SetIgnoreNul(ignore); }
    bool IgnoreNul() const { return m_port.Framer().IgnoreNul(); }
    // The state's protocol (text or CI-V) holds from the next byte; a reply
    // half received under the other one is dropped.
    void ProtocolChanged() { m_port.ProtocolChanged(); }
    // The receive monitor: while on, every reply is also given to ReplyFramed.
    void SetReceiveMonitor(bool on) { m_receiveMonitor = on; }
    bool ReceiveMonitor() const { return m_receiveMonitor; }

    // The link's menu entries and timers.
    void TrcvConnectAction() { m_link.TrcvConnectAction(); }
    void TrcvDisConnectAction() { m_link.TrcvDisConnectAction(); }
    void SendEnableAction() { m_link.SendEnableAction(); }
    void SendDisableAction() { m_link.SendDisableAction(); }
    void SendStartupCommands() override { m_link.SendStartupCommands(); }
    void SetTimeOutTimer(bool enabled) { m_link.SetTimeOutTimer(enabled); }
    bool Connected() const { return m_flags.Connected; }
    bool ReplyReceived() const { return m_flags.ReplyReceived; }
    // What the caption and the link indicator tell of the link.
    TLinkHealth Health() const { return m_link.Health(); }
    // The user (or a failed send) closed the link; the badge says so.
    bool Disconnected() const { return m_link.Disconnected(); }
    // Not connected, no reply seen and none being applied, as at every start.
    void ResetConnection()
    {
        m_flags.ApplyingReply = false;
        m_flags.Connected = false;
        m_flags.ReplyReceived = false;
    }

    // Command tables: true when the file was read; problems go to Notice.
    bool LoadSendTable(const QString& fileName);
    bool LoadReceiveTable(const QString& fileName);
    QString SubstitutePartValues(const QString& value) override { return m_engine.SubstitutePartValues(value); }
    // A part's events by part number.
    void ComponentClick(int number) { m_engine.ComponentClick(number); }
    void EditorOnChange(int number) { m_engine.EditorOnChange(number); }

    // The monitor switch; the caption shows it.
    void SetMonitorOn(bool on);

    // TLinkControl
    void PausePeriodic() override { m_link.HoldPeriodic(); }
    void ResumePeriodic() override { m_link.ReleasePeriodic(); }
    void DialCommand(int dialNumber) override { m_engine.DialCommand(dialNumber); }
    void SetRepliesSuppressed(bool suppressed) override
    {
        if (suppressed)
            ++m_flags.ReplySuppressed;
        else if (m_flags.ReplySuppressed > 0)
            --m_flags.ReplySuppressed;
    }
    bool RepliesSuppressed() const override { return m_flags.ReplySuppressed > 0; }
    bool MonitorOn() const override { return m_flags.MonitorOn; }
    void AddLogLine(const QString& text) override { emit LogLine(text); }

signals:
    // Every reply, terminator removed, just before it is written into the parts.
    void Replied(const QString& reply);
    // The same while the receive monitor is on.
    void ReplyFramed(const QString& reply);
    // The device went away under the open port; the port is closed and the
    // next time-out tick reconnects.
    void DeviceLost();
    void LogLine(const QString& text);
    // The port or its settings failed (the program beeps and shows an error).
    void Failed(const QString& text);
    // A command table has a problem (the program beeps and informs).
    void Notice(const QString& text);
    // The link's check marks or deadlines changed.
    void LinkChanged();
    void CaptionChanged();

private:
    void SendFailed() override { TrcvDisConnectAction(); }
    void TickDone() override { emit CaptionChanged(); }
    int ExecuteList(const QString& text, TCommandList list) override { return m_engine.ExecuteListText(text, list); }
    void LinkStateChanged() override;
    void Inform(const QString& text) override { emit Notice(text); }
    // TRigPortEvents
    QString PortOutgoing(const QString& text) override { return m_hamlib ? m_hamlib->Outgoing(text) : text; }
    void PortOpening() override;
    void PortOpenFailed(const QString& text) override { emit Failed(text); }
    void PortReply(const QString& reply) override;
    void PortStalled() override;
    void PortResumed() override;
    void PortLost() override;
    void Tell(const QString& text);
    // The settings the port component gets: behind rigctld, its address.
    TSerialSettings PortSettings() const { return m_hamlib ? m_hamlib->ForPort(m_held) : m_held; }
    void StartHamlib();
    void Dispatch(const QString& reply);

    TLinkFlags m_flags;
    TMainState& m_state;
    TSerialTimings m_serialTimings;
    TSerialSettings m_held;
    QString m_file;
    QStringList m_serialProblems;
    QString m_serialCopy;
    TRigPort m_port;
    TCommandPort* m_commands = &m_port;
    TLinkPort* m_linkPort = &m_port;

    void ReceiveCiv(const QString& framed);

    std::unique_ptr<THamlibLink> m_hamlib;
    QString m_replyTerminator = QStringLiteral(";");
    bool m_receiveMonitor = false;

    const TClock& m_clock = TSystemClock::Instance();
    TCommandEngine m_engine;
    TLink m_link;
    TLinkTimers m_timers;
    bool m_closing = false;
};
