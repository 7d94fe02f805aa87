/*
 * Runs the mode in which parts are selected, dragged, resized, copied and pasted on the panel.
 * Enter quiets the link, puts popup menus on the parts and reroutes the dials' events to the
 * registry; Leave undoes this and resumes the link. The registry's mouse signals drive a drag from
 * press through move to release, sharing m_dragTarget, m_dragRect and m_grabZone. During a drag
 * just the outline moves, and the part gets its new geometry at the release. The application-wide
 * event filter adds the arrow keys and what the dials' sub-controls do not signal themselves.
 */
#include "PanelEditMode.h"

#include "Dial.h"
#include "DialLabel.h"
#include "LinkControl.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "Meter.h"
#include "PartEditRules.h"
#include "PartEditorDispatch.h"
#include "PartEditorWindow.h"
#include "PartNumbers.h"
#include "PartRegistry.h"
#include "PartsFile.h"
#include "RLed.h"
#include "ResourceStr.h"
#include "ikButton.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

using namespace PanelEdit;

// The outline is drawn by a widget above the parts that lets every event
// through; its pixels are the inverse of what lies under them.
class TDragFrame : public QWidget {
public:
    explicit TDragFrame(QWidget* panel) : QWidget(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("DragFrame"));
        hide();
    }
    void Show(const TEditRect& r)
    {
        m_rect = r;
        // The frame covers the whole panel, so m_rect can be drawn in panel coordinates without
        // conversion.
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
    }
    TEditRect Shown() const { return m_rect; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 3));
        // The first corner is repeated to close the outline. Drawing from edges also works while
        // Right is less than Left, which a drag may produce.
        const QPoint pts[] = {{m_rect.Left, m_rect.Top},
                              {m_rect.Right, m_rect.Top},
                              {m_rect.Right, m_rect.Bottom},
                              {m_rect.Left, m_rect.Bottom},
                              {m_rect.Left, m_rect.Top}};
        p.drawPolyline(pts, 5);
    }

private:
    TEditRect m_rect;
};

namespace {

// Gives the part number stored in the "Tag" property, or -1 for a null object or one without that
// property.
int TagOf(const QObject* o)
{
    if (!o)
        return -1;
    const QVariant v = o->property("Tag");
    return v.isValid() ? v.toInt() : -1;
}

Qt::CursorShape ShapeOf(TZoneCursor c)
{
    switch (c) {
    case TZoneCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case TZoneCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case TZoneCursor::SizeNS: return Qt::SizeVerCursor;
    case TZoneCursor::SizeWE: return Qt::SizeHorCursor;
    case TZoneCursor::HandPoint: break;
    }
    return Qt::PointingHandCursor;
}

// The name must be the object name of a T somewhere below the window; the assertion catches a
// mismatch in debug builds.
template <typename T>
T* Required(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "TPanelEditMode", name);
    return found;
}

}   // namespace

TPanelEditMode::TPanelEditMode(QWidget* window, TMainState& state, TLinkControl& link, TPartRegistry& parts,
                               TPartsFile& partsFile, TPartEditorDispatch& editors)
    : QObject(window), m_window(window), m_state(state), m_link(link), m_parts(parts), m_partsFile(partsFile),
      m_editors(editors)
{
    m_modifyMode = Required<QAction>(window, "ModifyModeAction");
    m_popup = Required<QMenu>(window, "PopupMenu1");
    m_pasteMenu = Required<QMenu>(window, "N20");
    m_pasteAll = Required<QAction>(window, "PartsPasteAction");
    m_pasteDesign = Required<QAction>(window, "PartsDesignPasteAction");

    // triggered reports the user's action, not a setChecked call from code, so checking the action
    // by program does not enter the mode.
    connect(m_modifyMode, &QAction::triggered, this, [this](bool checked) { ModifyModeActionExecute(checked); });
    connect(m_popup, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(Required<QAction>(window, "PartsCopyAction"), &QAction::triggered, this,
            [this] { PartsCopyActionExecute(); });
    // The numbers are the paste modes handed on to ApplyPartDefinition.
    const std::pair<const char*, int> pastes[] = {{"PartsPasteAction", 1},
                                                  {"PartsDesignPasteAction", 2},
                                                  {"PartsSizePasteAction", 3},
                                                  {"PartsLeftPasteAction", 4},
                                                  {"PartsTopPasteAction", 5}};
    for (const auto& [name, mode] : pastes)
        connect(Required<QAction>(window, name), &QAction::triggered, this, [this, m = mode] { PartsPasteExecute(m); });
    connect(Required<QAction>(window, "ModifyPartsAction"), &QAction::triggered, this,
            [this] { ModifyPartsActionExecute(); });

    // These stay connected for the object's whole life; the handlers test Active() themselves.
    connect(&parts, &TPartRegistry::PartMouseDown, this, &TPanelEditMode::ComponentMouseDown);
    connect(&parts, &TPartRegistry::PartMouseMove, this, &TPanelEditMode::ComponentMouseMove);
    connect(&parts, &TPartRegistry::PartMouseUp, this, &TPanelEditMode::ComponentMouseUp);
    connect(&parts, &TPartRegistry::PartDblClicked, this, &TPanelEditMode::ComponentDblClick);

    // Sees the arrow keys before the focused part does, as the window's dialog-key handler would.
    qApp->installEventFilter(this);
}

TPanelEditMode::~TPanelEditMode()
{
    qApp->removeEventFilter(this);
    // The override cursor belongs to the whole application and would outlive this object.
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
}

// Drops the mode without the work of Leave: no handlers are detached, no startup commands are sent
// and ModeChanged is not emitted.
void TPanelEditMode::Reset()
{
    m_active = false;
    m_quiet.Release();
    m_currentPart = -1;
}

void TPanelEditMode::SetActive(bool active) { m_active = active; }

void TPanelEditMode::SetCurrentPart(int number) { m_currentPart = number; }

void TPanelEditMode::PartDefinitionApplied(int n)
{
    // Shows the part again in an open button editor, so it displays the definition just applied; a
    // closed one is not opened.
    if (ButtonEditorShowing())
        m_editors.ShowPartEditor(n);
}

QWidget* TPanelEditMode::PartWidget(int n) const
{
    if (n == PartNumbers::Background)
        return m_parts.Background();
    return m_parts.FindPartByNumber(n);
}

void TPanelEditMode::ModifyModeActionExecute(bool checked)
{
    if (checked)
        Enter();
    else
        Leave();
}

void TPanelEditMode::Enter()
{
    SetActive(true);
    // The hold stays until Leave or Reset releases it.
    m_quiet = TLinkHold(m_link, TLinkHold::TKind::PeriodicAndReplies);
    m_window->setWindowTitle(m_state.TitleText + ResourceStr::Version() + m_modifyMode->text());
    SetButtonsDesignMode(true);

    AttachPopup(m_parts.Background());
    AttachDialHandlers();
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastMeter; ++n)
        if (QWidget* w = m_parts.FindPartByNumber(n))
            AttachPopup(w);
    // The LED bar is a widget of its own inside the meter, so it needs its own popup and filter.
    for (int n = PartNumbers::FirstMeter; n <= PartNumbers::LastMeter; ++n)
        if (auto* m = qobject_cast<TMeter*>(m_parts.Meter(n))) {
            AttachPopup(m->LedBar());
            // The bar has no press handler of its own: a press there must not reach the meter.
            m->LedBar()->installEventFilter(this);
            m_filtered.append(m->LedBar());
        }
    emit ModeChanged(true);
}

void TPanelEditMode::Leave()
{
    SetActive(false);
    // Leaving in the middle of a drag abandons it: the part's geometry was not changed yet, so
    // hiding the outline is enough.
    if (m_dragging) {
        m_dragging = false;
        if (m_frame)
            m_frame->hide();
    }
    CloseEditors();
    emit CaptionOutdated();
    // Also cuts the dial connections, which share m_editConnections with the popups.
    // DetachDialHandlers then has only the tuning handlers left to restore.
    DetachPopups();
    DetachDialHandlers();
    // The guarded pointers turn null when a part is destroyed during the mode, so such entries are
    // skipped.
    for (const QPointer<QObject>& o : std::as_const(m_filtered))
        if (o)
            o->removeEventFilter(this);
    m_filtered.clear();
    SetButtonsDesignMode(false);
    m_window->update();
    // Sent while the hold is still in place; only afterwards is it released.
    m_link.SendStartupCommands();
    m_quiet.Release();
    emit ModeChanged(false);
}

void TPanelEditMode::SetButtonsDesignMode(bool on)
{
    // A press to select or drag a part must not flip a toggle or release a group.
    for (TikButton* b : m_window->findChildren<TikButton*>())
        b->SetDesignMode(on);
}

void TPanelEditMode::AttachPopup(QWidget* w)
{
    if (!w)
        return;
    // The menu request of a child is booked under the tag of w, so a right-click in a display's
    // text box counts as one on the display.
    auto attach = [this, w](QWidget* target) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        m_editConnections.append(
            connect(target, &QWidget::customContextMenuRequested, this, [this, w, target](const QPoint& at) {
                // Kept aside because aboutToShow carries no argument; PopupMenu1Popup picks it up
                // when the menu opens. A missing tag becomes 0.
                m_pendingPopupTag = std::max(0, TagOf(w));
                m_popup->popup(target->mapToGlobal(at));
            }));
        m_popupWidgets.append(target);
    };
    attach(w);
    // A display's text box would otherwise offer its own edit menu.
    for (QLineEdit* edit : w->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        attach(edit);
}

void TPanelEditMode::DetachPopups()
{
    // Widgets deleted in the meantime read as null here.
    for (const QPointer<QWidget>& w : std::as_const(m_popupWidgets))
        if (w)
            w->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_popupWidgets.clear();
    for (const QMetaObject::Connection& c : std::as_const(m_editConnections))
        disconnect(c);
    m_editConnections.clear();
}

void TPanelEditMode::AttachDialHandlers()
{
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n) {
        auto* d = qobject_cast<TDial*>(m_parts.Dial(n));
        if (!d)
            continue;
        // In edit mode a dial's own events are those of any other part.
        TPartRegistry* r = &m_parts;
        // Signal joined to signal: the dial's events leave through the registry and come back to
        // the Component handlers here like those of other parts.
        m_editConnections.append(connect(d, &TikButton::OnMouseDown, r, &TPartRegistry::PartMouseDown));
        m_editConnections.append(connect(d, &TikButton::OnMouseMove, r, &TPartRegistry::PartMouseMove));
        m_editConnections.append(connect(d, &TikButton::OnMouseUp, r, &TPartRegistry::PartMouseUp));
        m_editConnections.append(connect(d, &TikButton::OnClick, r, &TPartRegistry::PartClicked));
        m_editConnections.append(connect(d, &TikButton::OnDblClick, r, &TPartRegistry::PartDblClicked));
        // The resize is seen by the filter, which lays the digits out again.
        d->installEventFilter(this);
        m_filtered.append(d);
        AttachPopup(d);

        // With tuning detached, a press on the dial can drag it instead of turning it.
        d->SetTuningHandlersAttached(false);
        // Buttons and labels of the dial pass on their clicks alone; a drag has to start on the
        // dial itself.
        for (QWidget* sub : d->SubControls()) {
            if (auto* b = qobject_cast<TikButton*>(sub))
                m_editConnections.append(connect(b, &TikButton::OnClick, r, &TPartRegistry::PartClicked));
            else if (auto* l = qobject_cast<TDialLabel*>(sub))
                m_editConnections.append(connect(l, &TDialLabel::OnClick, r, &TPartRegistry::PartClicked));
            // Double-clicks of the sub-controls are seen by the filter.
            sub->installEventFilter(this);
            m_filtered.append(sub);
            AttachPopup(sub);
        }
    }
}

void TPanelEditMode::DetachDialHandlers()
{
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
        if (auto* d = qobject_cast<TDial*>(m_parts.Dial(n)))
            if (!d->TuningHandlersAttached())
                d->SetTuningHandlersAttached(true);
}

void TPanelEditMode::CloseEditors()
{
    using PartEditRules::TEditorKind;
    // Uses close rather than hide, so each editor's closeEvent runs.
    for (TEditorKind kind : {TEditorKind::Button, TEditorKind::Display, TEditorKind::Dial, TEditorKind::Meter})
        if (TPartEditorWindow* e = m_editors.Editor(kind); e && e->isVisible())
            e->close();
}

bool TPanelEditMode::ButtonEditorShowing() const
{
    const TPartEditorWindow* e = m_editors.Editor(PartEditRules::TEditorKind::Button);
    return e && e->isVisible();
}

void TPanelEditMode::SetScreenCursor(Qt::CursorShape shape)
{
    // The arrow stands for no override at all. Qt stacks override cursors, so this class keeps at
    // most one: the first shape is pushed, later ones replace it, and the arrow pops it.
    if (shape == Qt::ArrowCursor) {
        if (m_cursorOverridden)
            QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
        return;
    }
    // Pushing again here would need a matching number of restores later.
    if (m_cursorOverridden)
        QApplication::changeOverrideCursor(QCursor(shape));
    else
        QApplication::setOverrideCursor(QCursor(shape));
    m_cursorOverridden = true;
}

void TPanelEditMode::DrawDragFrame()
{
    QWidget* panel = m_parts.Background();
    if (!panel)
        return;
    // Made at the first drag and owned by the panel as its child.
    if (!m_frame)
        m_frame = new TDragFrame(panel);
    m_frame->Show(m_dragRect);
}

void TPanelEditMode::ComponentMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    const int n = TagOf(sender);
    // Recorded before the mode is tested, so the current part follows presses outside edit mode
    // too.
    SetCurrentPart(n);
    if (!Active())
        return;
    // Cleared first, so a press on something that cannot be dragged leaves no target from an
    // earlier press.
    m_dragTarget = nullptr;
    switch (PartKindOf(n)) {
    case TPartKind::Dial: m_dragTarget = m_parts.Dial(n); break;
    case TPartKind::Button:
    case TPartKind::Display:
    case TPartKind::Meter:
        m_dragTarget = m_parts.FindPartByName(PartName(n));
        if (m_dragTarget)
            m_dragTarget->setFocus(Qt::MouseFocusReason);
        break;
    default: break;
    }
    // A right press only selects the part, leaving the popup menu to follow.
    if (button == Qt::RightButton || n == PartNumbers::Background || !m_dragTarget)
        return;
    const QRect g = m_dragTarget->geometry();
    // The far edges are left + width and top + height, not QRect::right() and bottom(), which are
    // one less: left 10 and width 50 give 60, not 59.
    m_dragRect = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    // In the part's own coordinates; these stay comparable during the drag because the part does
    // not move before the release.
    m_dragStart = {x, y};
    DrawDragFrame();
    m_dragging = true;
}

void TPanelEditMode::ComponentMouseMove(QWidget* sender, Qt::KeyboardModifiers, int x, int y)
{
    if (Active() && m_dragging && m_dragTarget) {
        const QRect g = m_dragTarget->geometry();
        // The geometry is unchanged since the press, so each move is worked out from the starting
        // bounds and the offsets do not add up.
        const TEditRect atPress{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        // The zone comes from the last hover before the press and stays fixed, as the branch
        // returns before HitZone is called again.
        m_dragRect = DragStep(m_grabZone, atPress, g.left(), g.top(), g.width(), g.height(), x - m_dragStart.x(),
                              y - m_dragStart.y());
        DrawDragFrame();
        m_partsFile.MarkDesignChanged();
        SetScreenCursor(Qt::ArrowCursor);
        return;
    }
    // Over the background, or outside the mode, there is no handle to point at.
    if (!Active() || m_dragging || TagOf(sender) == PartNumbers::Background || !sender) {
        SetScreenCursor(Qt::ArrowCursor);
        return;
    }
    m_grabZone = HitZone(sender->width(), sender->height(), x, y);
    SetScreenCursor(ShapeOf(CursorOf(m_grabZone)));
}

void TPanelEditMode::ComponentMouseUp(QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!Active() || !m_dragging)
        return;
    if (m_dragTarget) {
        // Edges dragged past each other give the mirrored rectangle: a widget has no negative size.
        const TEditRect& r = m_dragRect;
        // With Left 40 and Right 25 the part lands at 25 with a width of 15.
        m_dragTarget->setGeometry(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::abs(r.Right - r.Left),
                                  std::abs(r.Bottom - r.Top));
    }
    if (m_frame)
        m_frame->hide();
    m_dragging = false;
    SetScreenCursor(Qt::ArrowCursor);
    m_parts.RefreshPart(CurrentPart());
    // An open button editor is filled again so that its fields match the new bounds.
    if (ButtonEditorShowing())
        m_editors.ShowPartEditor(CurrentPart());
    if (QWidget* panel = m_parts.Background())
        panel->update();
}

void TPanelEditMode::ComponentDblClick(QWidget* sender)
{
    if (Active())
        m_editors.ShowPartEditor(TagOf(sender));
}

void TPanelEditMode::PopupMenu1Popup()
{
    // The stored tag is used once and then reset, so a menu opened without a recorded request
    // falls back to 0 instead of an old part.
    m_popupTag = m_pendingPopupTag >= 0 ? m_pendingPopupTag : 0;
    m_pendingPopupTag = -1;
    // Disabled up front, so the early returns below leave pasting switched off.
    m_pasteMenu->menuAction()->setEnabled(false);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    const QString text = QApplication::clipboard()->text();
    const TPasteOffer offer = PasteOffer(true, ClipboardPartNumber(text.toStdU16String()), m_popupTag);
    if (!offer.Submenu)
        return;
    // Size, left and top paste have no switch of their own and are reachable whenever the submenu
    // is.
    m_pasteMenu->menuAction()->setEnabled(true);
    m_pasteAll->setEnabled(offer.All);
    m_pasteDesign->setEnabled(offer.Design);
}

void TPanelEditMode::PartsCopyActionExecute()
{
    const int n = CurrentPart();
    // Only numbers from the first button to the last meter are copied; for the rest the clipboard
    // keeps its content.
    if (n < PartNumbers::FirstButton || n > PartNumbers::LastMeter)
        return;
    QApplication::clipboard()->setText(m_partsFile.BuildPartDefinition(n));
}

void TPanelEditMode::PartsPasteExecute(int mode)
{
    // Acts on the part last pressed, and -1 means there is none.
    const int n = CurrentPart();
    if (n < 0)
        return;
    QString error;
    const bool ok = m_partsFile.ApplyPartDefinition(n, QApplication::clipboard()->text(), mode, &error);
    m_partsFile.MarkDesignChanged();
    if (!ok && !error.isEmpty())
        MessageBoxes::Error(m_window, error);
}

// Opens the editor for the part the menu was called on, as PopupMenu1Popup recorded it.
void TPanelEditMode::ModifyPartsActionExecute() { m_editors.ShowPartEditor(m_popupTag); }

// Returns whether the key was an arrow, not whether something moved. The filter swallows the key
// on true, so an arrow without a movable part does not shift the focus either.
bool TPanelEditMode::ArrowKey(int key, Qt::KeyboardModifiers shift)
{
    TArrowKey k;
    switch (key) {
    case Qt::Key_Left: k = TArrowKey::Left; break;
    case Qt::Key_Right: k = TArrowKey::Right; break;
    case Qt::Key_Up: k = TArrowKey::Up; break;
    case Qt::Key_Down: k = TArrowKey::Down; break;
    default: return false;
    }
    // The background panel fills the window and is never moved.
    QWidget* w = CurrentPart() > 0 ? PartWidget(CurrentPart()) : nullptr;
    if (!w)
        return true;
    const TBoundsChange c = ArrowKeyChange(k, shift.testFlag(Qt::ControlModifier), shift.testFlag(Qt::ShiftModifier));
    const QRect g = w->geometry();
    // Width and height stop at 0, while the position may go negative: at left 2, a plain Left key
    // moves the part to -2.
    w->setGeometry(g.left() + c.DLeft, g.top() + c.DTop, std::max(0, g.width() + c.DWidth),
                   std::max(0, g.height() + c.DHeight));
    m_partsFile.MarkDesignChanged();
    return true;
}

// Being installed on the application, this sees events of all its objects, so each case narrows
// down the object before acting.
bool TPanelEditMode::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!Active())
            break;
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys in other windows, such as an open editor, pass through untouched.
        if (!w || w->window() != m_window)
            break;
        // A focused display keeps its own arrow keys.
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            break;
        auto* k = static_cast<QKeyEvent*>(event);
        if (ArrowKey(k->key(), k->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        // Returning true ends the press at the LED bar, so it starts no drag of the meter.
        if (Active() && qobject_cast<TRLed*>(watched)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Meant for the dial's sub-controls. The dial itself already reports its double-click
        // through the registry, so it is left out here.
        if (Active() && m_filtered.contains(watched) && !qobject_cast<TDial*>(watched) &&
            !qobject_cast<TRLed*>(watched))
            ComponentDblClick(static_cast<QWidget*>(watched));
        break;
    // Covers resizing by drag, by key or from an editor alike, since each ends in a resize event
    // of the dial.
    case QEvent::Resize:
        if (Active())
            if (auto* d = qobject_cast<TDial*>(watched))
                d->LayoutDial(m_state.MouseInversion);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
