/*
 * Implements the number edit widget: keys, input method text, the clipboard and the mouse become
 * calls on m_core, and the result is painted here. Typed characters pass through HandleCharacter,
 * and editing calls answer with a TKeyResult that Apply turns into a beep, a repaint, or a repaint
 * plus OnChange. Painting, the caret and the mouse test share CurrentLayout, which is worked out
 * afresh at each call from the value, font, margins and border, so no cached geometry can go
 * stale. Setters that change what text is accepted refilter the value, those that change the
 * needed height call FitHeight, and purely visual ones just repaint.
 */
#include "SaNumEdit.h"

#include "ColorResolve.h"
#include "ResourceStr.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

using namespace SaNumEditFilter;

TSaNumEdit::TSaNumEdit(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Without this attribute a plain QWidget receives no input method events, so inputMethodEvent
    // would not run.
    setAttribute(Qt::WA_InputMethodEnabled);
    resize(121, 20);
    // Gives the core a pixel test for a candidate text, since the font and the margins are known
    // only to the widget. The text is measured as it would be painted, grouping, fixed decimals
    // and marks included. Without eoORInputStop it reports that any text fits.
    m_core.TooWide = [this](const QString& value) {
        if (!(m_options & eoORInputStop))
            return false;
        const QString shown = Format(value, m_core.Format);
        const QString display = shown.isEmpty() ? QString() : m_leftMark + shown + m_rightMark;
        return TextWidth(display) > InnerWidth();
    };

    // The menu is a child of the widget, so Qt deletes it, and the actions it owns, together with
    // the widget.
    m_menu = new QMenu(this);
    m_undoAction = m_menu->addAction(ResourceStr::NumEditUndo(), this, &TSaNumEdit::Undo);
    m_menu->addSeparator();
    m_cutAction = m_menu->addAction(ResourceStr::NumEditCut(), this, &TSaNumEdit::Cut);
    m_copyAction = m_menu->addAction(ResourceStr::NumEditCopy(), this, &TSaNumEdit::Copy);
    m_pasteAction = m_menu->addAction(ResourceStr::NumEditPaste(), this, &TSaNumEdit::Paste);
    m_deleteAction = m_menu->addAction(ResourceStr::NumEditDelete(), this, &TSaNumEdit::Delete);
    m_menu->addSeparator();
    m_selectAllAction = m_menu->addAction(ResourceStr::NumEditSelectAll(), this, &TSaNumEdit::SelectAll);
    // AutoSize starts on, so this replaces the height of 20 set above with one that suits the
    // font. The margins and border it reads already hold their in-class defaults.
    FitHeight();
}

// ---- properties ----

void TSaNumEdit::SetAlignment(TAlignment v)
{
    if (v != m_alignment) {
        m_alignment = v;
        update();
    }
}

void TSaNumEdit::SetVertAlignment(TVerticalAlignment v)
{
    if (v != m_vertAlignment) {
        m_vertAlignment = v;
        update();
    }
}

// Turning it on fits the height at once. Turning it off keeps the present height, because
// FitHeight then returns early.
void TSaNumEdit::SetAutoSize(bool v)
{
    if (v != m_autoSize) {
        m_autoSize = v;
        FitHeight();
    }
}

void TSaNumEdit::SetBorderStyle(TBorderStyle v)
{
    if (v != m_borderStyle) {
        m_borderStyle = v;
        FitHeight();
        update();
    }
}

void TSaNumEdit::SetCtl3D(bool v)
{
    if (v != m_ctl3D) {
        m_ctl3D = v;
        FitHeight();
        update();
    }
}

// Shared by the four margin setters, which pass their own field by reference. Zero is accepted.
// Only the top and bottom margins change the height; the left and right ones take effect through
// the repaint.
void TSaNumEdit::SetMargin(int& margin, int v)
{
    if (v < 0 || v == margin)
        return;
    margin = v;
    FitHeight();
    update();
}

// For the setters whose limits decide which text is accepted: the two lengths and the minus sign.
// The stored value itself may change here, yet OnChange is not emitted.
void TSaNumEdit::Refilter()
{
    m_core.Refilter();
    update();
}

// Commas exist only in the formatted text, never in the stored value, so a repaint is enough and
// no refiltering is needed.
void TSaNumEdit::SetComma(bool v)
{
    if (v != m_core.Format.Comma) {
        m_core.Format.Comma = v;
        update();
    }
}

void TSaNumEdit::SetDecimalLength(int v)
{
    if (v != m_core.Format.DecimalLength) {
        // A negative length is stored as 0, and with 0 the core refuses the decimal point.
        m_core.Format.DecimalLength = std::max(0, v);
        Refilter();
    }
}

void TSaNumEdit::SetDecimalFixed(bool v)
{
    if (v != m_core.Format.DecimalFixed) {
        m_core.Format.DecimalFixed = v;
        update();
    }
}

void TSaNumEdit::SetIntegerLength(int v)
{
    if (v != m_core.Format.IntegerLength) {
        m_core.Format.IntegerLength = std::max(0, v);
        Refilter();
    }
}

void TSaNumEdit::SetIntegerFixed(bool v)
{
    if (v != m_core.Format.IntegerFixed) {
        m_core.Format.IntegerFixed = v;
        update();
    }
}

void TSaNumEdit::SetMinus(bool v)
{
    if (v != m_core.Format.Minus) {
        m_core.Format.Minus = v;
        Refilter();
    }
}

void TSaNumEdit::SetColor(int v)
{
    if (v != m_color) {
        m_color = v;
        update();
    }
}

void TSaNumEdit::SetFontColor(int v)
{
    if (v != m_fontColor) {
        m_fontColor = v;
        update();
    }
}

void TSaNumEdit::SetDisabledColor(int v)
{
    if (v != m_disabledColor) {
        m_disabledColor = v;
        update();
    }
}

void TSaNumEdit::SetLeftMark(const QString& v)
{
    if (v != m_leftMark) {
        m_leftMark = v;
        update();
    }
}

void TSaNumEdit::SetRightMark(const QString& v)
{
    if (v != m_rightMark) {
        m_rightMark = v;
        update();
    }
}

void TSaNumEdit::SetOptions(TSaNumEditOptions v)
{
    if (v != m_options) {
        m_options = v;
        update();
    }
}

void TSaNumEdit::SetText(const QString& v)
{
    // The comparison is between filtered values, so setting "1,234" over a stored "1234" causes no
    // repaint when four integer digits are allowed.
    const QString old = m_core.Value();
    m_core.SetValue(v);
    if (m_core.Value() != old)
        update();
}

QString TSaNumEdit::DisplayText() const
{
    const QString shown = Format(m_core.Value(), m_core.Format);
    return shown.isEmpty() ? QString() : m_leftMark + shown + m_rightMark;
}

void TSaNumEdit::SelectAll()
{
    if (!m_core.AllSelected()) {
        m_core.SetAllSelected(true);
        update();
    }
}

void TSaNumEdit::DropSelection()
{
    if (m_core.AllSelected()) {
        m_core.SetAllSelected(false);
        update();
    }
}

// ---- geometry ----

int TSaNumEdit::BorderWidth() const
{
    if (m_borderStyle == bsNone)
        return 0;
    return m_ctl3D ? 2 : 1;
}

QRect TSaNumEdit::ClientRect() const
{
    const int b = BorderWidth();
    return rect().adjusted(b, b, -b, -b);
}

// The extra pixel makes even an empty string measure 1. CaretX takes it off again to stand right
// at the end of the text.
int TSaNumEdit::TextWidth(const QString& s) const { return QFontMetrics(font()).horizontalAdvance(s) + 1; }

// Width left for number and marks, used by the TooWide test. The frame allowance comes on top of
// the border already taken off by ClientRect: a 121 wide widget with a 3D border and margins of 2
// gives 117 - 2 - 2 - 4 = 109.
int TSaNumEdit::InnerWidth() const
{
    const int w = ClientRect().width();
    const int frame = (m_borderStyle == bsSingle && m_ctl3D) ? 4 : 2;
    return w - m_leftMargin - m_rightMargin - frame;
}

// Height is one text line plus the vertical margins and both borders: a 15 pixel font with margins
// of 2 and a 3D border gives 15 + 2 + 2 + 4 = 23. Resizing only on a difference avoids needless
// resize events.
void TSaNumEdit::FitHeight()
{
    if (!m_autoSize)
        return;
    const int h = QFontMetrics(font()).height() + m_topMargin + m_bottomMargin + 2 * BorderWidth();
    if (h != height())
        resize(width(), h);
}

QSize TSaNumEdit::sizeHint() const
{
    return QSize(121, QFontMetrics(font()).height() + m_topMargin + m_bottomMargin + 2 * BorderWidth());
}

TLayout TSaNumEdit::CurrentLayout() const
{
    const QString value = m_core.Value();
    // Marks take up room only when a number will show. A fixed format paints zeros even for an
    // empty value, so it counts as showing one.
    const bool marks = !value.isEmpty() || m_core.Format.IntegerFixed || m_core.Format.DecimalFixed;
    TLayoutInput in;
    in.Alignment = m_alignment == taLeftJustify ? THorz::Left : m_alignment == taCenter ? THorz::Center : THorz::Right;
    in.VertAlignment = m_vertAlignment == taAlignTop      ? TVert::Top
                       : m_vertAlignment == taAlignBottom ? TVert::Bottom
                                                          : TVert::Center;
    const QRect client = ClientRect();
    in.ClientWidth = client.width();
    in.ClientHeight = client.height();
    in.LineHeight = QFontMetrics(font()).height();
    in.FieldWidth = TextWidth(FieldTemplate(value, m_core.Format));
    in.NumberWidth = TextWidth(Format(value, m_core.Format));
    in.LeftMarkWidth = marks ? TextWidth(m_leftMark) : 0;
    in.RightMarkWidth = marks ? TextWidth(m_rightMark) : 0;
    in.TopMargin = m_topMargin;
    in.BottomMargin = m_bottomMargin;
    in.LeftMargin = m_leftMargin;
    in.RightMargin = m_rightMargin;
    TLayout l = Layout(in);
    // Layout works from the client area's own corner, so the rectangles are moved by the border to
    // become widget coordinates.
    const QPoint offset = client.topLeft();
    l.LeftMark.translate(offset);
    l.Field.translate(offset);
    l.Number.translate(offset);
    l.RightMark.translate(offset);
    return l;
}

// The caret follows what was typed, not the padding: with two fixed decimals, "12.5" is painted as
// "12.50" and the caret stands before the last 0.
int TSaNumEdit::CaretX() const
{
    return CurrentLayout().Number.left() + TextWidth(TypedText(m_core.Value(), m_core.Format)) - 1;
}

// ---- painting ----

void TSaNumEdit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), ResolveColor(m_color, pal));
    if (m_borderStyle == bsSingle) {
        if (m_ctl3D) {
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(pal.color(QPalette::Shadow));
            p.drawLine(1, 1, width() - 2, 1);
            p.drawLine(1, 1, 1, height() - 2);
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        } else {
            p.setPen(pal.color(QPalette::WindowText));
            // A one pixel pen draws the right and bottom lines just outside the given rectangle,
            // so it is shrunk by 1 to keep them inside the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    const TLayout l = CurrentLayout();
    const QString number = Format(m_core.Value(), m_core.Format);
    const bool hasNumber = !number.isEmpty();
    // The highlight reaches over a mark only if that mark has text; otherwise it stops at the
    // number's own edge.
    const int from = hasNumber && !m_leftMark.isEmpty() ? l.LeftMark.left() : l.Number.left();
    const int to = hasNumber && !m_rightMark.isEmpty() ? l.RightMark.right() : l.Number.right();
    const QRect span(QPoint(from, l.Number.top()), QPoint(to, l.Number.bottom()));
    const bool selected = m_core.AllSelected() && hasNumber;
    if (selected)
        p.fillRect(span, pal.color(QPalette::Highlight));

    // The selection colour wins over the disabled one. A disabled colour left at its default takes
    // the palette's disabled text colour, and other values go through ResolveColor.
    QColor textColor = ResolveColor(m_fontColor, pal);
    if (selected)
        textColor = pal.color(QPalette::HighlightedText);
    else if (!isEnabled())
        textColor = m_disabledColor == -16777199 ? pal.color(QPalette::Disabled, QPalette::Text)
                                                 : ResolveColor(m_disabledColor, pal);
    p.setFont(font());
    p.setPen(textColor);
    // drawText expects the baseline, so the ascent is added to the top of the line. Number and
    // marks share it.
    const int baseline = l.Number.top() + QFontMetrics(font()).ascent();
    if (hasNumber) {
        p.drawText(l.LeftMark.left(), baseline, m_leftMark);
        p.drawText(l.Number.left(), baseline, number);
        p.drawText(l.RightMark.left(), baseline, m_rightMark);
    }
    // The caret is painted by hand and does not blink. It is drawn after the highlight so that it
    // stays on top.
    if (hasFocus() && !m_readOnly) {
        const int w = font().bold() ? 2 : 1;
        p.fillRect(QRect(CaretX(), l.Number.top(), w, l.Number.height()), ResolveColor(m_fontColor, pal));
    }
}

// ---- editing ----

void TSaNumEdit::Refuse()
{
    if (m_errorBeep)
        QApplication::beep();
}

void TSaNumEdit::Changed()
{
    update();
    emit OnChange(this);
}

// The one place where an edit's outcome reaches the user: a refusal beeps if ErrorBeep is on, a
// change repaints and emits OnChange, and a silent result repaints without the signal.
void TSaNumEdit::Apply(TKeyResult r)
{
    switch (r) {
    case TKeyResult::Refused: Refuse(); break;
    case TKeyResult::Changed: Changed(); break;
    case TKeyResult::Silent: update(); break;
    }
}

bool TSaNumEdit::HandleCharacter(QChar c)
{
    // The input method's full-width forms count as the plain keys.
    const QString plain = ConvertFullWidth(QString(c));
    // The conversion is empty for a character it drops or does not know. The original character is
    // then kept and ends up refused below.
    if (!plain.isEmpty())
        c = plain[0];
    if (m_readOnly) {
        Refuse();
        return true;
    }
    // isDigit also accepts digits of other scripts, so the range check limits this to 0 to 9.
    if (c.isDigit() && c.unicode() < 0x80)
        Apply(m_core.Digit(c));
    else if (c == QLatin1Char('.'))
        Apply(m_core.Point());
    else if (c == QLatin1Char('-'))
        Apply(m_core.MinusKey());
    else
        Refuse();
    return true;
}

void TSaNumEdit::Copy()
{
    if (!m_core.AllSelected())
        return;
    // ImageCopy puts the text on the clipboard as painted, with marks and commas; otherwise the
    // plain value goes there.
    QApplication::clipboard()->setText(m_imageCopy ? DisplayText() : m_core.Value());
}

void TSaNumEdit::Paste()
{
    if (m_readOnly)
        return;
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard, or one without text, must not reach the core, whose Paste would replace
    // a selected value with nothing.
    if (text.isEmpty())
        return;
    Apply(m_core.Paste(text));
}

void TSaNumEdit::Cut()
{
    if (m_readOnly || !m_core.AllSelected())
        return;
    // Copy must come first, because the core's Cut clears both the value and the selection that
    // Copy depends on.
    Copy();
    Apply(m_core.Cut());
}

// Acts on a full selection only, unlike the Delete key, which goes to Backspace and can take a
// single character.
void TSaNumEdit::Delete()
{
    if (m_readOnly)
        return;
    Apply(m_core.Clear());
}

void TSaNumEdit::Undo()
{
    if (m_readOnly)
        return;
    Apply(m_core.Undo());
}

void TSaNumEdit::UpdateMenu()
{
    const bool all = m_core.AllSelected();
    m_undoAction->setEnabled(m_core.HasUndo() && !m_readOnly);
    m_cutAction->setEnabled(all && !m_readOnly);
    m_deleteAction->setEnabled(all && !m_readOnly);
    m_copyAction->setEnabled(all);
    m_pasteAction->setEnabled(!QApplication::clipboard()->text().isEmpty() && !m_readOnly);
    m_selectAllAction->setEnabled(!all && !m_core.Value().isEmpty());
}

void TSaNumEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    // Other modifiers, such as the keypad flag, are masked out so that the equality tests below
    // still match.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    e->accept();

    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_C: Copy(); return;
        case Qt::Key_A: SelectAll(); return;
        case Qt::Key_V:
            if (m_readOnly)
                Refuse();
            else
                Paste();
            return;
        case Qt::Key_X:
            if (m_readOnly)
                Refuse();
            else
                Cut();
            return;
        default: break;
        }
    }
    // There is no partial selection, so extending by one character in either direction selects
    // everything.
    if (mods == Qt::ShiftModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        SelectAll();
        return;
    }
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right: DropSelection(); return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        DropSelection();
        if (m_arrowFocusMove) {
            if (key == Qt::Key_Up && (m_options & eoArrowUp))
                QWidget::focusNextPrevChild(false);
            else if (key == Qt::Key_Down && (m_options & eoArrowDown))
                QWidget::focusNextPrevChild(true);
        }
        return;
    case Qt::Key_Backspace:
    // The caret is fixed at the end with nothing after it, so Delete does the same as Backspace.
    case Qt::Key_Delete:
        if (m_readOnly)
            Refuse();
        else
            Apply(m_core.Backspace());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterFocusMove)
            QWidget::focusNextPrevChild(true);
        else
            Refuse();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        // These keys are left to the parent, so that a dialog can still close on Escape.
        e->ignore();
        QWidget::keyPressEvent(e);
        return;
    default: break;
    }
    const QString text = e->text();
    // Keys without text and unhandled Ctrl or Alt combinations are passed on, which keeps
    // shortcuts of the surrounding window working.
    if (text.isEmpty() || (mods & (Qt::ControlModifier | Qt::AltModifier))) {
        e->ignore();
        return;
    }
    for (QChar c : text)
        HandleCharacter(c);
}

void TSaNumEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is typed in; text still being composed is not shown in the field.
    for (QChar c : e->commitString())
        HandleCharacter(c);
    e->accept();
}

QVariant TSaNumEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Tells the input method where the caret is, so that it can place its candidate window there.
    if (query == Qt::ImCursorRectangle) {
        const TLayout l = CurrentLayout();
        return QRect(CaretX(), l.Number.top(), 1, l.Number.height());
    }
    return QWidget::inputMethodQuery(query);
}

void TSaNumEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // The mouse reason keeps focusInEvent from selecting all, which the click would undo at
        // once.
        setFocus(Qt::MouseFocusReason);
        DropSelection();
    }
    QWidget::mousePressEvent(e);
}

void TSaNumEdit::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging over the number or its reserved field selects everything, as the selection cannot
    // cover a part.
    if ((e->buttons() & Qt::LeftButton) && CurrentLayout().Number.united(CurrentLayout().Field).contains(e->pos()))
        SelectAll();
    QWidget::mouseMoveEvent(e);
}

void TSaNumEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base class would treat it as a press, which drops the selection.
    if (e->button() == Qt::LeftButton)
        SelectAll();
    e->accept();
}

void TSaNumEdit::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (m_autoSelect && e->reason() != Qt::MouseFocusReason)
        SelectAll();
    update();
}

void TSaNumEdit::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // Opening a popup such as the context menu takes the focus only for a while. Dropping the
    // selection here would leave Cut and Copy nothing to act on.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    // The selection is cleared, not just hidden, so it does not come back by itself with the
    // focus.
    if (m_hideSelection)
        m_core.SetAllSelected(false);
    // With eoMinusOnly set, a value of just "-" survives leaving the field; otherwise it is
    // emptied.
    m_core.Leave(m_options & eoMinusOnly);
    update();
}

void TSaNumEdit::contextMenuEvent(QContextMenuEvent* e)
{
    if (contextMenuPolicy() != Qt::DefaultContextMenu) {
        QWidget::contextMenuEvent(e);
        return;
    }
    // The entries' enabled state is refreshed just before showing, since value, selection and
    // clipboard may have changed since last time.
    UpdateMenu();
    m_menu->popup(e->globalPos());
    e->accept();
}

void TSaNumEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        FitHeight();
        update();
    } else if (e->type() == QEvent::EnabledChange || e->type() == QEvent::PaletteChange) {
        update();
    }
}
