/*
 * Declares the widget side of the number edit: its designer-style properties, the public calls for
 * text, selection and geometry, and the Qt event handlers. The value, its format limits, the
 * selection flag and the undo text are kept in m_core, while the widget holds appearance and
 * behaviour settings. Events lead to private editing methods, these call the core, and Apply
 * reports the outcome. OnChange therefore follows edits by the user or Undo, not assignments
 * through the properties.
 */
#pragma once
// A single-line edit for numbers that types like a calculator display:
// characters go to the end, Backspace takes the last one, and the only
// selection is "all". The value rules live in SaNumEditFilter.
#include "SaNumEditFilter.h"

#include <QString>
#include <QWidget>

class QMenu;

// The format properties (Comma, the lengths, the fixed flags and Minus) have no fields here; their
// getters and setters work directly on m_core.Format, so that core and painting see the same
// limits.
class TSaNumEdit : public QWidget {
    Q_OBJECT
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TVerticalAlignment { taAlignTop, taAlignBottom, taVCenter };
    Q_ENUM(TVerticalAlignment)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)
    enum TSaNumEditOption {
        // Keeps a lone "-" in the field when the focus leaves; without it such a value is emptied.
        eoMinusOnly = 1,
        // This and eoArrowDown choose which arrow keys may move the focus. They have effect only
        // while ArrowFocusMove is on.
        eoArrowUp = 2,
        eoArrowDown = 4,
        eoAutoWidthSize = 8,
        // Refuses a typed key whose result would be wider than the space between the margins.
        // Pasted and assigned text is not held to this width.
        eoORInputStop = 16,
    };
    Q_DECLARE_FLAGS(TSaNumEditOptions, TSaNumEditOption)
    Q_FLAG(TSaNumEditOptions)

private:
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TVerticalAlignment VertAlignment READ VertAlignment WRITE SetVertAlignment)
    Q_PROPERTY(bool ArrowFocusMove READ ArrowFocusMove WRITE SetArrowFocusMove)
    Q_PROPERTY(bool EnterFocusMove READ EnterFocusMove WRITE SetEnterFocusMove)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin)
    Q_PROPERTY(int BottomMargin READ BottomMargin WRITE SetBottomMargin)
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin)
    Q_PROPERTY(bool Comma READ Comma WRITE SetComma)
    Q_PROPERTY(int DecimalLength READ DecimalLength WRITE SetDecimalLength)
    Q_PROPERTY(bool DecimalFixed READ DecimalFixed WRITE SetDecimalFixed)
    Q_PROPERTY(int IntegerLength READ IntegerLength WRITE SetIntegerLength)
    Q_PROPERTY(bool IntegerFixed READ IntegerFixed WRITE SetIntegerFixed)
    Q_PROPERTY(bool Minus READ Minus WRITE SetMinus)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(bool ErrorBeep READ ErrorBeep WRITE SetErrorBeep)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool ImageCopy READ ImageCopy WRITE SetImageCopy)
    Q_PROPERTY(int ImeMode READ ImeMode WRITE SetImeMode)
    Q_PROPERTY(QString LeftMark READ LeftMark WRITE SetLeftMark)
    Q_PROPERTY(QString RightMark READ RightMark WRITE SetRightMark)
    Q_PROPERTY(TSaNumEditOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TSaNumEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment v);
    TVerticalAlignment VertAlignment() const { return m_vertAlignment; }
    void SetVertAlignment(TVerticalAlignment v);
    bool ArrowFocusMove() const { return m_arrowFocusMove; }
    // Read at the next key press, so no repaint is needed.
    void SetArrowFocusMove(bool v) { m_arrowFocusMove = v; }
    bool EnterFocusMove() const { return m_enterFocusMove; }
    // When on, Enter moves to the next widget in the tab order; when off, Enter is refused like an
    // invalid key.
    void SetEnterFocusMove(bool v) { m_enterFocusMove = v; }
    bool AutoSelect() const { return m_autoSelect; }
    // Selects everything when focus arrives by other means than the mouse, so that the first typed
    // digit replaces the old value.
    void SetAutoSelect(bool v) { m_autoSelect = v; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool v);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle v);
    bool Ctl3D() const { return m_ctl3D; }
    // Matters only with bsSingle: the border is then 2 pixels wide instead of 1, which also
    // changes the fitted height.
    void SetCtl3D(bool v);
    // Margins: a negative value is refused.
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int v) { SetMargin(m_topMargin, v); }
    int BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(int v) { SetMargin(m_bottomMargin, v); }
    int LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int v) { SetMargin(m_leftMargin, v); }
    int RightMargin() const { return m_rightMargin; }
    void SetRightMargin(int v) { SetMargin(m_rightMargin, v); }

    bool Comma() const { return m_core.Format.Comma; }
    void SetComma(bool v);
    int DecimalLength() const { return m_core.Format.DecimalLength; }
    void SetDecimalLength(int v);
    bool DecimalFixed() const { return m_core.Format.DecimalFixed; }
    // When on, missing decimals are painted as zeros, but Text still returns only what was
    // entered: "1.5" with three decimals shows "1.500" and stays "1.5".
    void SetDecimalFixed(bool v);
    int IntegerLength() const { return m_core.Format.IntegerLength; }
    void SetIntegerLength(int v);
    bool IntegerFixed() const { return m_core.Format.IntegerFixed; }
    // Reserves room for the full integer length and shows 0 for an empty value; the number itself
    // is not padded with leading zeros.
    void SetIntegerFixed(bool v);
    bool Minus() const { return m_core.Format.Minus; }
    void SetMinus(bool v);

    int Color() const { return m_color; }
    void SetColor(int v);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int v);
    int DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(int v);
    bool ErrorBeep() const { return m_errorBeep; }
    void SetErrorBeep(bool v) { m_errorBeep = v; }
    bool HideSelection() const { return m_hideSelection; }
    // Despite the name, losing focus ends the selection for good rather than hiding it for a
    // while.
    void SetHideSelection(bool v) { m_hideSelection = v; }
    bool ImageCopy() const { return m_imageCopy; }
    void SetImageCopy(bool v) { m_imageCopy = v; }
    int ImeMode() const { return m_imeMode; }
    void SetImeMode(int v) { m_imeMode = v; }
    const QString& LeftMark() const { return m_leftMark; }
    void SetLeftMark(const QString& v);
    const QString& RightMark() const { return m_rightMark; }
    void SetRightMark(const QString& v);
    TSaNumEditOptions Options() const { return m_options; }
    void SetOptions(TSaNumEditOptions v);
    bool ReadOnly() const { return m_readOnly; }
    // Blocks typing, Paste, Cut, Delete and Undo, while copying, selecting and SetText still work.
    // The caret is not painted either, from the next repaint on.
    void SetReadOnly(bool v) { m_readOnly = v; }

    // The plain value (sign, digits, point, decimals). Setting it filters
    // the text and fires no OnChange.
    QString Text() const { return m_core.Value(); }
    void SetText(const QString& v);

    // LeftMark + formatted value + RightMark, or "" for an empty number.
    QString DisplayText() const;
    bool AllSelected() const { return m_core.AllSelected(); }
    void SelectAll();

    // Geometry of the current paint, in widget coordinates.
    SaNumEditFilter::TLayout CurrentLayout() const;
    QRect ClientRect() const;
    // Left edge of the caret, just after the typed text and before any padding zeros.
    int CaretX() const;

    // The popup menu used when no other is set (entries in their order).
    QMenu* BuiltInMenu() const { return m_menu; }
    // Sets the enabled state of the built-in entries from the value, selection, clipboard and
    // ReadOnly. Call it before showing that menu by other means than the context menu event.
    void UpdateMenu();
    // Goes back one step; a second call restores the undone text. Does nothing when read-only.
    void Undo();

    QSize sizeHint() const override;

signals:
    // Emitted after the value has been updated, so a handler can read the new Text. It can also
    // come when the text ended up the same, as after pasting nothing but invalid characters.
    void OnChange(QWidget* sender);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SetMargin(int& margin, int v);
    void Refilter();
    void Changed();
    void Refuse();
    void Apply(SaNumEditFilter::TKeyResult r);
    // Always returns true, for refused characters as well; a refusal is told by the beep.
    bool HandleCharacter(QChar c);
    void Copy();
    void Paste();
    void Cut();
    void Delete();
    void DropSelection();
    void FitHeight();
    int BorderWidth() const;
    // Measured in the widget's current font, plus one pixel.
    int TextWidth(const QString& s) const;
    int InnerWidth() const;

    // Holds a callback that captures this widget, so it must not be copied to anything that
    // outlives the widget.
    SaNumEditFilter::TNumEditCore m_core;
    TAlignment m_alignment = taRightJustify;
    TVerticalAlignment m_vertAlignment = taVCenter;
    bool m_arrowFocusMove = false;
    bool m_enterFocusMove = false;
    bool m_autoSelect = true;
    bool m_autoSize = true;
    TBorderStyle m_borderStyle = bsSingle;
    bool m_ctl3D = true;
    // In pixels, inside the border; SetMargin keeps them from going below 0.
    int m_topMargin = 2, m_bottomMargin = 2, m_leftMargin = 2, m_rightMargin = 2;
    int m_color = -16777211;
    int m_fontColor = -16777208;
    // paintEvent compares with this same number to detect the default, so the two must be changed
    // together.
    int m_disabledColor = -16777199;
    bool m_errorBeep = true;
    bool m_hideSelection = true;
    bool m_imageCopy = false;
    // Stored and returned only; the event handlers do not consult it.
    int m_imeMode = 0;
    QString m_leftMark, m_rightMark;
    TSaNumEditOptions m_options = TSaNumEditOptions(eoArrowUp | eoArrowDown);
    bool m_readOnly = false;
    // Owned through Qt's parent link, as are the actions below, so none of them is deleted by
    // hand.
    QMenu* m_menu = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_selectAllAction = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSaNumEdit::TSaNumEditOptions)
