#pragma once
// Panel edit mode of the main window: the mode switch, selecting, moving and
// resizing parts with the mouse and the arrow keys, the popup menu's paste
// entries, copy and paste of part designs, and the drag outline.
#include "LinkControl.h"
#include "PanelEditMath.h"

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>

class QAction;
class QMenu;
class QWidget;
class TDragFrame;
class TPartEditorDispatch;
class TPartRegistry;
class TPartsFile;
struct TMainState;

class TPanelEditMode : public QObject {
    Q_OBJECT
public:
    // Finds the main window's actions and PopupMenu1 by name and connects
    // them and the parts' mouse and double-click signals. The editors are
    // those that leaving edit mode closes; the parts file copies and pastes.
    TPanelEditMode(QWidget* window, TMainState& state, TLinkControl& link, TPartRegistry& parts, TPartsFile& partsFile,
                   TPartEditorDispatch& editors);
    ~TPanelEditMode() override;

    void ModifyModeActionExecute(bool checked);
    void ComponentMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ComponentMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void ComponentMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ComponentDblClick(QWidget* sender);
    // A paste or a load reloads the button editor when it is showing.
    void PartDefinitionApplied(int number);
    void PopupMenu1Popup();
    void PartsCopyActionExecute();
    // mode: 1 all, 2 design, 3 size, 4 left, 5 top.
    void PartsPasteExecute(int mode);
    void ModifyPartsActionExecute();
    // True when the key was an arrow key taken by edit mode.
    bool ArrowKey(int key, Qt::KeyboardModifiers shift);

    // The mode and the part last pressed (the one copy, paste and the arrow
    // keys work on).
    bool Active() const { return m_active; }
    int CurrentPart() const { return m_currentPart; }
    // Off, and no part chosen, as at every start.
    void Reset();

    bool Dragging() const { return m_dragging; }
    QWidget* DragTarget() const { return m_dragTarget; }

signals:
    // Leaving edit mode: the window's caption is to be rebuilt.
    void CaptionOutdated();
    // Edit mode was entered or left.
    void ModeChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetActive(bool active);
    void SetCurrentPart(int number);
    void Enter();
    void Leave();
    void SetButtonsDesignMode(bool on);
    void AttachPopup(QWidget* w);
    void DetachPopups();
    void AttachDialHandlers();
    void DetachDialHandlers();
    QWidget* PartWidget(int number) const;
    void SetScreenCursor(Qt::CursorShape shape);
    void DrawDragFrame();
    void CloseEditors();
    bool ButtonEditorShowing() const;

    QWidget* m_window;
    TMainState& m_state;
    TLinkControl& m_link;
    // Edit mode's quiet: held from entering to leaving, so no other holder's
    // letting go (a wheel notch, a dial's command) ends it.
    TLinkHold m_quiet;
    TPartRegistry& m_parts;
    TPartsFile& m_partsFile;
    TPartEditorDispatch& m_editors;

    QAction* m_modifyMode = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_pasteMenu = nullptr;
    QAction* m_pasteAll = nullptr;
    QAction* m_pasteDesign = nullptr;

    QPointer<QWidget> m_dragTarget;
    PanelEdit::TEditRect m_dragRect;
    QPoint m_dragStart;
    PanelEdit::TGrabZone m_grabZone = PanelEdit::TGrabZone::Body;
    bool m_dragging = false;
    bool m_cursorOverridden = false;
    TDragFrame* m_frame = nullptr;

    bool m_active = false;
    int m_currentPart = -1;
    int m_pendingPopupTag = -1;
    int m_popupTag = 0;
    QVector<QPointer<QWidget>> m_popupWidgets;
    QVector<QMetaObject::Connection> m_editConnections;
    QVector<QPointer<QObject>> m_filtered;
};
