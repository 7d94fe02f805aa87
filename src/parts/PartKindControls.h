#pragma once
// The dials, displays and meters as part kinds of the registry, and the
// main window's tuning input (wheel, arrow keys, pointer tracking). The main
// window makes one of these right after the registry, before CreateAllParts.
#include <QString>

#include <memory>

class QWidget;
class TDialInput;
class TPartRegistry;
struct TMainState;
struct TMainHooks;

class TPartKindControls {
public:
    // Plugs the three kinds into the registry, installs the tuning input on
    // the window and fills the hooks FreqMouseEnter, FreqMouseLeave,
    // SpinEditMouseEnter, SpinEditMouseLeave, LayoutDial and PlaceDialStepButtons.
    TPartKindControls(QWidget* window, TPartRegistry& registry, TMainState& state, TMainHooks& hooks);
    ~TPartKindControls();
    TPartKindControls(const TPartKindControls&) = delete;
    TPartKindControls& operator=(const TPartKindControls&) = delete;

    TDialInput& Input() { return *m_input; }

private:
    TPartRegistry& m_registry;
    TMainHooks& m_hooks;
    std::unique_ptr<TDialInput> m_input;
};

// The integer a reply's text stands for, or 0 when it is not one.
long long PartIntegerValue(const QString& text);
