#pragma once
// Creates the command engine, the link with its timers and actions and the
// monitor log, and fills the main window's hooks with them.
#include "CommandEngine.h"
#include "HookPort.h"
#include "Link.h"
#include "LinkActions.h"
#include "LinkTimers.h"
#include "Log.h"

#include <QObject>
#include <QWidget>

#include <memory>

class TPartRegistry;
class TRegistryParts;

// The information beep and a message box.
class TMessageBoxNotice : public TUserNotice {
public:
    explicit TMessageBoxNotice(QWidget* owner) : m_owner(owner) {}
    void Inform(const QString& text) override;

private:
    QWidget* m_owner;
};

class TCommandModule : public QObject {
    Q_OBJECT
public:
    // The program's own: the real parts, and the serial port behind the hooks.
    TCommandModule(QWidget* owner, TMainState& state, TMainHooks& hooks, TPartRegistry& registry);
    // Any parts and port; notice: where table problems go (a message box when null).
    TCommandModule(QWidget* owner, TMainState& state, TMainHooks& hooks, TPartAccess& parts, TCommandPort& port,
                   TLinkPort& linkPort, TLinkTimings timings = {}, TUserNotice* notice = nullptr);
    ~TCommandModule() override;

    TCommandEngine& Engine() { return m_engine; }
    TLink& Link() { return m_link; }
    TLinkActions& Actions() { return *m_actions; }
    TLogForm& LogForm() { return *m_log; }

private:
    void Wire(QWidget* owner);

    // Set only by the program's own constructor; declared first so that they
    // exist before the engine and the link take references to them.
    std::unique_ptr<TRegistryParts> m_ownParts;
    std::unique_ptr<THookPort> m_ownPort;
    TMainState& m_state;
    TMainHooks& m_hooks;
    TMessageBoxNotice m_boxNotice;
    TUserNotice& m_notice;
    TSteadyClock m_clock;
    TCommandEngine m_engine;
    TLink m_link;
    TLinkTimers* m_timers = nullptr;
    TLinkActions* m_actions = nullptr;
    TLogForm* m_log = nullptr;
};
