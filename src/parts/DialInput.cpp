/*
 * Turns wheel notches, arrow keys and typed digits in one window into steps and entries on its
 * dials and displays. An application event filter picks out the window's events. The enter and
 * leave handlers record beforehand which digit or display the pointer is over, and the wheel acts
 * on that record. Arrow keys go by the focused control instead, and typed digits look under the
 * pointer first. Parts are fetched by number through the lookups at each use, and a lookup may
 * return null.
 */
#include "DialInput.h"

#include "Dial.h"
#include "DialMath.h"
#include "DspEdit.h"
#include "PartNumbers.h"
#include "ResourceStr.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

int PartTagOf(const QWidget* w)
{
    if (!w)
        return -1;
    const QVariant tag = w->property("Tag");
    return tag.isValid() ? tag.toInt() : -1;
}

TDialInput::TDialInput(const TTuningSettings& settings, TDialLookup dials, TDisplayLookup displays, QObject* parent)
    : QObject(parent), m_settings(settings), m_dials(std::move(dials)), m_displays(std::move(displays))
{
}

void TDialInput::Install(QWidget* window)
{
    // The application sees a notch or a key before any part does, as the
    // window's own handlers did.
    m_window = window;
    qApp->installEventFilter(this);
}

// The type check makes the cast below valid, since an application filter also sees objects that
// are not widgets. isAncestorOf stops at window borders, so a dialog opened as a child of m_window
// does not count.
bool TDialInput::InWindow(QObject* o) const
{
    if (!m_window || !o || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    return w == m_window || m_window->isAncestorOf(w);
}

// ---- pointer tracking ----

void TDialInput::RestoreWheelLines() { QApplication::setWheelScrollLines(int(m_settings.SavedWheelLines())); }

void TDialInput::FreqMouseEnter(QWidget* sender)
{
    if (m_settings.PanelEditMode() || !sender)
        return;
    QApplication::setWheelScrollLines(1);
    m_pointerOverDigit = true;
    m_digitUnderPointer = DialMath::NumberInName(sender->objectName(), 5);
}

// The scroll lines are restored in edit mode too, as that mode can begin while the pointer is on a
// digit. m_digitUnderPointer keeps its last number, so it means something only while
// m_pointerOverDigit is set.
void TDialInput::FreqMouseLeave(QWidget*)
{
    RestoreWheelLines();
    if (!m_settings.PanelEditMode())
        m_pointerOverDigit = false;
}

void TDialInput::SpinEditMouseEnter(QWidget* sender) { m_displayUnderPointer = std::max(0, PartTagOf(sender)); }

void TDialInput::SpinEditMouseLeave(QWidget*)
{
    m_displayUnderPointer = 0;
    RestoreWheelLines();
    if (!m_settings.PanelEditMode())
        m_pointerOverDigit = false;
}

// ---- wheel ----

bool TDialInput::FormMouseWheelDown(const QPoint& globalPos) { return MouseWheel(true, globalPos); }

bool TDialInput::FormMouseWheelUp(const QPoint& globalPos) { return MouseWheel(false, globalPos); }

bool TDialInput::MouseWheel(bool down, const QPoint& globalPos)
{
    const int step = m_settings.WheelStep(down);
    bool handled = false;
    emit TuningStarted();
    // A missing TuningEnded would leave periodic sending and replies held, so a destructor emits
    // it rather than code before each return.
    struct TEnd {
        TDialInput* self;
        ~TEnd() { emit self->TuningEnded(); }
    } end{this};

    if (m_pointerOverDigit && m_digitUnderPointer > 0) {
        emit LogLine(ResourceStr::DialReplySuppressed());
        const int tag = PartTagOf(QApplication::widgetAt(globalPos));
        if (TDial* dial = PartNumbers::IsDial(tag) && m_dials ? m_dials(tag) : nullptr)
            dial->StepFrequency(step, m_digitUnderPointer);
        handled = true;
    }
    if (m_displayUnderPointer > 0) {
        // Only the sign of the step counts for a display: +10 and +1 both give one UpClick, while
        // a dial gets the full step.
        if (TDspEdit* display = m_displays ? m_displays(m_displayUnderPointer) : nullptr) {
            // The notch that raises a frequency raises a display too.
            if (step > 0)
                display->UpClick();
            else
                display->DownClick();
        }
        handled = true;
    }
    return handled;
}

// A wheel can send parts of a notch, so the rest is carried to the next event. From 0, three
// events of 50 make 150: one notch up, and 30 remains. A single -240 makes two notches down.
bool TDialInput::Wheel(QWheelEvent* e)
{
    m_wheelRemainder += e->angleDelta().y();
    bool handled = false;
    const QPoint pos = e->globalPosition().toPoint();
    while (m_wheelRemainder >= 120) {
        m_wheelRemainder -= 120;
        handled |= FormMouseWheelUp(pos);
    }
    while (m_wheelRemainder <= -120) {
        m_wheelRemainder += 120;
        handled |= FormMouseWheelDown(pos);
    }
    return handled;
}

// ---- keys ----

bool TDialInput::DialogKey(int key, QWidget* activeControl)
{
    if (m_settings.PanelEditMode())
        return false;
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int tag = PartTagOf(activeControl);
    TDial* dial = PartNumbers::IsDial(tag) && m_dials ? m_dials(tag) : nullptr;
    if (!dial)
        return false;   // the focused control keeps its own arrow keys
    // Digits count 1 to 9 and Left raises the number: 4 becomes 5, but 9 stays 9, and Right stops
    // at 1. Without a valid digit Left, Right and Up change nothing, yet the key is still
    // consumed.
    const int o = dial->SelectedDigit();
    const bool valid = o >= 1 && o <= 9;
    switch (key) {
    case Qt::Key_Left:
        if (valid)
            dial->MoveSelectionByKey(std::min(o + 1, 9));
        break;
    case Qt::Key_Right:
        if (valid)
            dial->MoveSelectionByKey(std::max(o - 1, 1));
        break;
    case Qt::Key_Up:
        if (valid) {
            dial->PlusButton(o)->setFocus(Qt::OtherFocusReason);
            dial->StepFrequency(+1, o);
        }
        break;
    case Qt::Key_Down:
        if (valid)
            dial->MinusButton(o)->setFocus(Qt::OtherFocusReason);
        dial->StepFrequency(-1, o);
        break;
    }
    return true;
}

// ---- typing ----

TDial* TDialInput::VisibleDial(int tag) const
{
    TDial* dial = PartNumbers::IsDial(tag) && m_dials ? m_dials(tag) : nullptr;
    return dial && dial->isVisible() ? dial : nullptr;
}

TDial* TDialInput::DialForTyping(QWidget* focused) const
{
    TDial* focusedDial = nullptr;
    if (focused && focused != m_window) {
        // The text-input test comes before the look under the pointer, so a focused text field
        // keeps its digits even with the pointer over a dial.
        focusedDial = VisibleDial(PartTagOf(focused));
        // A display or another field takes its own digits.
        if (!focusedDial && focused->testAttribute(Qt::WA_InputMethodEnabled))
            return nullptr;
    }
    // The dial the user points at comes first; the focused one else.
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (TDial* pointed = InWindow(under) ? VisibleDial(PartTagOf(under)) : nullptr)
        return pointed;
    return focusedDial;
}

bool TDialInput::TypedKey(const QString& text, QWidget* focused)
{
    if (m_settings.PanelEditMode() || text.size() != 1 || text[0] < u'0' || text[0] > u'9')
        return false;
    TDial* dial = DialForTyping(focused);
    if (!dial)
        return false;
    dial->OpenFrequencyEntry(text);
    return true;
}

// ---- layout ----

void TDialInput::LayoutDial(int number)
{
    if (!PartNumbers::IsDial(number) || !m_dials)
        return;
    if (TDial* dial = m_dials(number))
        dial->LayoutDial(m_settings.MouseInversion());
}

void TDialInput::DialResize(QWidget* sender) { LayoutDial(PartTagOf(sender)); }

bool TDialInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        if (InWindow(watched)) {
            // Every notch in the window is the window's; no part scrolls by itself.
            Wheel(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // With nothing focused the window itself gets the keys.
        QWidget* focused = QApplication::focusWidget();
        // Qt offers an ignored key press to the parents in turn, and the filter sees each offer.
        // Acting only for the focused widget keeps one key press from stepping a dial twice.
        if ((watched == focused || (!focused && watched == m_window)) && InWindow(watched)) {
            auto* k = static_cast<QKeyEvent*>(event);
            auto* target = static_cast<QWidget*>(watched);
            // Keypad digits carry KeypadModifier, so it is dropped before the test; Shift, Ctrl
            // and Alt combinations go on to the focused widget.
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::NoModifier && (DialogKey(k->key(), target) || TypedKey(k->text(), target)))
                return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
