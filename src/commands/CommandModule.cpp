/*
 * Joins the command engine, the link, its timers and actions and the log into one module that the
 * main window reaches through its hooks. Either constructor builds the engine first, then a link
 * that runs its command texts through that engine; Wire then makes the timers, actions and log and
 * fills the hooks. The hook functions point back into this module, so the destructor empties them
 * before the members go.
 */
#include "CommandModule.h"
#include "MessageBoxes.h"

#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "RegistryParts.h"

#include <QApplication>

void TMessageBoxNotice::Inform(const QString& text)
{
    QApplication::beep();
    MessageBoxes::Information(m_owner, text);
}

TCommandModule::TCommandModule(QWidget* owner, TMainState& state, TMainHooks& hooks, TPartRegistry& registry)
    : QObject(owner), m_ownParts(std::make_unique<TRegistryParts>(registry)),
      m_ownPort(std::make_unique<THookPort>(hooks)), m_state(state), m_hooks(hooks), m_boxNotice(owner),
      m_notice(m_boxNotice), m_engine(state, hooks, *m_ownParts, *m_ownPort),
      m_link(state, hooks, *m_ownPort, m_clock, [this](const QString& t) { return m_engine.ExecuteCommandText(t); })
{
    Wire(owner);
}

// The notice, parts and ports are kept by reference, so the caller must keep them alive as long as
// the module. m_ownParts and m_ownPort stay null on this path.
TCommandModule::TCommandModule(QWidget* owner, TMainState& state, TMainHooks& hooks, TPartAccess& parts,
                               TCommandPort& port, TLinkPort& linkPort, TLinkTimings timings, TUserNotice* notice)
    : QObject(owner), m_state(state), m_hooks(hooks), m_boxNotice(owner), m_notice(notice ? *notice : m_boxNotice),
      m_engine(state, hooks, parts, port),
      m_link(
          state, hooks, linkPort, m_clock, [this](const QString& t) { return m_engine.ExecuteCommandText(t); }, timings)
{
    Wire(owner);
}

void TCommandModule::Wire(QWidget* owner)
{
    // The timers and actions come first: the log takes *m_actions, and the Changed handler below
    // uses both.
    m_timers = new TLinkTimers(m_link, m_clock, this);
    m_actions = new TLinkActions(m_link, m_state, m_hooks, this);
    m_log = new TLogForm(m_state, *m_actions, owner);
    m_link.Changed = [this] {
        m_timers->Reschedule();
        m_actions->Sync();
    };

    // Not before a reply: it is dispatched while the receive thread waits for
    // its hand-over, and running other events there stalls the replies after it.
    m_link.SetProcessEvents([] { QCoreApplication::processEvents(); });
    // Read once, at the first send: by then the settings file is known.
    m_engine.SetSendTerminatorSource([this] {
        // Serves both cases: the result when there is no settings file name yet, and the default
        // passed to the lookup when there is one.
        const QString fallback = QStringLiteral(";");
        return m_state.SettingsFileName.isEmpty()
                   ? fallback
                   : ReadSettingString(m_state.SettingsFileName, QStringLiteral("Parameter"),
                                       QStringLiteral("Terminator"), fallback);
    });

    // With m_log as context, the connection ends when the log is deleted. QAction emits triggered
    // on a user's click or trigger(), not on setChecked(), so merely setting the check mark
    // neither shows nor closes the log.
    connect(m_actions->DebugDispAction, &QAction::triggered, m_log, [this](bool checked) {
        if (checked)
            m_log->show();
        else
            m_log->close();
    });

    m_hooks.LoadSendTable = [this](const QString& f) { return m_engine.LoadSendTable(f, m_notice); };
    m_hooks.LoadReceiveTable = [this](const QString& f) { return m_engine.LoadReceiveTable(f, m_notice); };
    m_hooks.DispatchReply = [this](const QString& r) { m_engine.DispatchReply(r); };
    m_hooks.SubstitutePartValues = [this](const QString& v) { return m_engine.SubstitutePartValues(v); };
    // A part's events carry the control that fired; its Tag is the part number.
    m_hooks.ComponentClick = [this](QWidget* sender) {
        // A control with Tag 205 reaches the engine as button 205. A missing Tag reads as 0.
        if (sender)
            m_engine.ComponentClick(sender->property("Tag").toInt());
    };
    m_hooks.EditorOnChange = [this](QWidget* sender) {
        if (sender)
            m_engine.EditorOnChange(sender->property("Tag").toInt());
    };
    m_hooks.DialCommand = [this](int n) { m_engine.DialCommand(n); };
    m_hooks.TrcvConnectAction = [this] { m_link.TrcvConnectAction(); };
    m_hooks.TrcvDisConnectAction = [this] { m_link.TrcvDisConnectAction(); };
    m_hooks.SendEnableAction = [this] { m_link.SendEnableAction(); };
    m_hooks.SendDisableAction = [this] { m_link.SendDisableAction(); };
    m_hooks.SendStartupCommands = [this] { m_link.SendStartupCommands(); };
    // These two copy the hooks as they are now, so they must follow the assignments of
    // SendDisableAction and SendEnableAction; replacing those later would not change the copies.
    m_hooks.PausePeriodic = m_hooks.SendDisableAction;
    m_hooks.ResumePeriodic = m_hooks.SendEnableAction;
    m_hooks.SetTimeOutTimer = [this](bool enabled, int ms) { m_link.SetTimeOutTimer(enabled, ms); };
    m_hooks.SerialDeviceLost = [this] { m_link.DeviceLost(); };
    m_hooks.AddLogLine = [this](const QString& t) { m_log->AddLogLine(t); };
    m_hooks.DebugSwAction = [this] { m_actions->DebugSwAction->trigger(); };
}

TCommandModule::~TCommandModule()
{
    // The log was made with the owner, not this module, and refers to m_actions, so it goes here
    // while the actions still exist.
    delete m_log;
    // The hooks must not outlive what they call.
    for (auto* h : {&m_hooks.TrcvConnectAction, &m_hooks.TrcvDisConnectAction, &m_hooks.SendEnableAction,
                    &m_hooks.SendDisableAction, &m_hooks.PausePeriodic, &m_hooks.ResumePeriodic,
                    &m_hooks.SerialDeviceLost, &m_hooks.DebugSwAction, &m_hooks.SendStartupCommands})
        *h = nullptr;
    // These hooks differ in signature from the argument-less ones, so they cannot share the loop's
    // list of pointers.
    m_hooks.LoadSendTable = nullptr;
    m_hooks.LoadReceiveTable = nullptr;
    m_hooks.DispatchReply = nullptr;
    m_hooks.SubstitutePartValues = nullptr;
    m_hooks.ComponentClick = nullptr;
    m_hooks.EditorOnChange = nullptr;
    m_hooks.DialCommand = nullptr;
    m_hooks.SetTimeOutTimer = nullptr;
    m_hooks.AddLogLine = nullptr;
    // The handler uses m_timers and m_actions, so a link change during the rest of the teardown
    // must not reach it.
    m_link.Changed = nullptr;
}
