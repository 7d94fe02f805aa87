#pragma once
// The main window's actions and its only menu, the popup menu PopupMenu1.
// Each module connects its handler to the triggered signal of its actions;
// an action whose module is not there yet does nothing.
#include <QObject>

class QAction;
class QMenu;
class QWidget;

struct TMainMenu {
    explicit TMainMenu(QWidget* owner);

    // Puts a module's own action (which runs its handler and keeps its check
    // mark) where the menu's placeholder stands, in every menu that shows it,
    // and deletes the placeholder: Adopt(m.TrcvConnectAction, link.TrcvConnectAction).
    void Adopt(QAction*& slot, QAction* replacement);

    // Shown only when the menu opens over a dial: type a frequency for it.
    QAction* TypeFrequencyAction;
    QAction* TypeFrequencySeparator;
    // File.
    QAction* SavePartsAction;
    QAction* SaveAsPartsAction;
    QAction* LoadPartsAction;
    QAction* LoadProfileAction;   // starting over from a rig profile
    QAction* SaveProfileAction;   // the panel as one of the user's own profiles
    QAction* ExitAction;
    // Link.
    QAction* TrcvConnectAction;
    QAction* TrcvDisConnectAction;
    // View.
    QAction* FormSizeEnable;
    QAction* PartsListShowAction;
    QAction* ModifyModeAction;
    QAction* ModifyPartsAction;
    QAction* DebugDispAction;
    QAction* SendDisableAction;
    QAction* SendEnableAction;
    QAction* DefaultSizeAction;
    QAction* LinkIndicatorAction;   // shows or hides the link's badge on the panel
    QAction* MemoryShowAction;   // the memory channels' window
    // Settings.
    QAction* SetBasicPropertyAction;
    QAction* SendCmdEditAction;
    QAction* ReceiveCmdEditAction;
    QAction* SetSKEDEditAction;
    QAction* DebugSwAction;
    QAction* PartsDefaultSetAction;
    QAction* PartsCopyAction;
    // Paste.
    QAction* PartsPasteAction;
    QAction* PartsDesignPasteAction;
    QAction* PartsSizePasteAction;
    QAction* PartsLeftPasteAction;
    QAction* PartsTopPasteAction;

    // Help.
    QAction* HelpAboutAction;
    QAction* HelpKeysAction;
    QAction* HelpReadmeAction;

    QMenu* PopupMenu1;
    QMenu* N20;   // the paste submenu

private:
    QWidget* m_owner;
};
