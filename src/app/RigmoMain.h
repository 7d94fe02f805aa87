#pragma once
#include "Link.h"
#include "MainLifecycle.h"
#include "MainModules.h"
#include "MainState.h"
#include "PeerLink.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <QMainWindow>

#include <memory>

class TCommandModule;
class TLinkView;
class TRegistryPartAccess;
class TRigLink;
struct TMainForms;
class TPanelEditMode;
class TPartEditorDispatch;
class TPartRegistry;
class TPeerDial;
class TPeerLink;
class TBandStackModule;
class TRigctlModule;
class TRigctlPanel;
class TRigctlParts;
class TPartKindControls;
class TPartsFileModule;
class TPartTipsView;
class TPanelPartsHost;
struct TMainMenu;
class TMainWindowOps;

// The waits of the panel's link, its port and its peer: the program's own
// unless a test shortens them.
struct TPanelTimings {
    TLinkTimings Link;
    TSerialTimings Serial;
    TPeerTimings Peer;
};

// The panel window. It owns the shared settings, the actions and the other
// windows, and wires the modules together; each concern lives in its own
// class.
class TRigmoMainForm : public QMainWindow {
    Q_OBJECT
public:
    // programName names the settings file in the home folder (rigmo.ini).
    // Tests may give the port a device of their own and shorter waits (the
    // link's tick above all).
    explicit TRigmoMainForm(const QString& homeFolder, const QString& programName = QStringLiteral("rigmo"),
                            QWidget* parent = nullptr, std::unique_ptr<TSerialDevice> device = nullptr,
                            const TPanelTimings& timings = {});
    ~TRigmoMainForm() override;

    TMainState& State() { return m_state; }
    TMainMenu& Menu() { return *m_menu; }
    TMainForms& Forms() { return *m_forms; }
    TPartRegistry& Parts() { return *m_parts; }
    TRigctlModule& Rigctl() { return *m_rigctl; }
    TBandStackModule& BandStack() { return *m_bandStack; }
    TPeerLink& Peer() { return *m_peer; }
    TCommandModule& Commands() { return *m_commands; }
    TRigLink& Link() { return *m_link; }
    TPanelEditMode& EditMode() { return *m_editMode; }
    TPartKindControls& PartKinds() { return *m_partKinds; }
    TPartsFileModule& PartsFile() { return *m_partsFile; }
    TPartEditorDispatch& PartEditors() { return *m_partEditors; }
    TLinkView& LinkView() { return *m_linkView; }
    TPartTipsView& PartTips() { return *m_partTips; }
    TLinkControl& LinkControl();

    // Closes the window as its close box does; a request during the first
    // showing waits until that has finished.
    void RequestClose();

public slots:
    // The caption shows the link, the monitor and the edit mode; whatever
    // changes one of them connects here.
    void UpdateCaption();

signals:
    // The window has closed and its exit sequence has run: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The popup offers the typed frequency only over a dial.
    void ShowTypeFrequencyFor(const QPoint& at);
    class TEditorRoute;
    void WireActions();
    void WireLink();
    void AdoptModuleActions();
    void WireModules();
    void WireMemoryAndHelp();

    TMainState m_state;
    std::unique_ptr<TMainMenu> m_menu;
    std::unique_ptr<TMainWindowOps> m_ops;
    std::unique_ptr<TMainModules> m_modules;
    std::unique_ptr<TMainLifecycle> m_lifecycle;
    std::unique_ptr<TPartRegistry> m_parts;
    // The link outlives every window and module that calls it.
    std::unique_ptr<TRegistryPartAccess> m_registryPartAccess;
    std::unique_ptr<TEditorRoute> m_editorRoute;
    // Sees the parts' clicks before the engine; outlives the connections.
    std::unique_ptr<TBandStackModule> m_bandStack;
    std::unique_ptr<TRigLink> m_link;
    std::unique_ptr<TPartKindControls> m_partKinds;
    std::unique_ptr<TPartsFileModule> m_partsFile;
    std::unique_ptr<TPanelPartsHost> m_partsHost;
    std::unique_ptr<TCommandModule> m_commands;
    // The rigctld server's, the memory window's and the peer's way to the parts.
    std::unique_ptr<TRigctlParts> m_rigctlParts;
    std::unique_ptr<TPeerDial> m_peerDial;
    std::unique_ptr<TPeerLink> m_peer;
    std::unique_ptr<TRigctlModule> m_rigctl;
    // The memory window's way to the dial and the mode buttons, the server's own kind.
    std::unique_ptr<TRigctlPanel> m_memoryRig;
    std::unique_ptr<TMainForms> m_forms;
    std::unique_ptr<TPartEditorDispatch> m_partEditors;
    std::unique_ptr<TPanelEditMode> m_editMode;
    std::unique_ptr<TLinkView> m_linkView;
    std::unique_ptr<TPartTipsView> m_partTips;

    bool m_shown = false;
    bool m_inFirstShow = false;
    bool m_closeAfterShow = false;
    bool m_closing = false;
    int m_menuDial = 0;   // the dial the popup menu was opened over, or 0
};
