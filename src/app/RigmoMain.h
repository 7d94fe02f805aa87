#pragma once
#include "MainHooks.h"
#include "MainState.h"

#include <QMainWindow>

#include <memory>

class TCommandModule;
class TPartRegistry;
class TPeerLink;
class TPartKindControls;

// The panel window. It owns the shared state and the hooks and wires the
// modules together; each concern lives in its own class.
class TRigmoMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TRigmoMainForm(const QString& homeFolder, QWidget* parent = nullptr);
    ~TRigmoMainForm() override;

    TMainState& State() { return m_state; }
    TMainHooks& Hooks() { return m_hooks; }
    TPartRegistry& Parts() { return *m_parts; }
    TCommandModule& Commands() { return *m_commands; }

private:
    TMainState m_state;
    TMainHooks m_hooks;
    std::unique_ptr<TPartRegistry> m_parts;
    std::unique_ptr<TPartKindControls> m_partKinds;
    std::unique_ptr<TCommandModule> m_commands;
    std::unique_ptr<TPeerLink> m_peer;
};
