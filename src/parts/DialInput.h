#pragma once
// The main window's handlers for tuning: pointer tracking over the dial
// digits and the displays, the mouse wheel and the arrow keys. The main
// window owns one, installs it on itself and hands it the parts by number.
#include <QObject>
#include <QPoint>
#include <functional>

class QWheelEvent;
class QWidget;
class TDial;
class TDspEdit;

// What the tuning input reads from its window, each time it needs it.
class TTuningSettings {
public:
    virtual ~TTuningSettings() = default;
    // In panel edit mode the pointer tracking and the arrow keys are off.
    virtual bool PanelEditMode() const = 0;
    // The step of one notch towards the user (down) or away from them.
    virtual int WheelStep(bool down) const = 0;
    virtual int MouseInversion() const = 0;
    // The desktop's lines per notch, put back when the pointer leaves a digit.
    virtual unsigned SavedWheelLines() const = 0;
};

class TDialInput : public QObject {
    Q_OBJECT
public:
    using TDialLookup = std::function<TDial*(int number)>;
    using TDisplayLookup = std::function<TDspEdit*(int number)>;

    TDialInput(const TTuningSettings& settings, TDialLookup dials, TDisplayLookup displays, QObject* parent = nullptr);

    // Watches the window for wheel notches and arrow keys (through an
    // application event filter limited to the window's widgets).
    void Install(QWidget* window);

    bool PointerOverDigit() const { return m_pointerOverDigit; }
    int DigitUnderPointer() const { return m_digitUnderPointer; }
    int DisplayUnderPointer() const { return m_displayUnderPointer; }

    void FreqMouseEnter(QWidget* sender);
    void FreqMouseLeave(QWidget* sender);
    void SpinEditMouseEnter(QWidget* sender);
    void SpinEditMouseLeave(QWidget* sender);

    // One notch towards the user (down) or away (up) at a screen point; true when handled.
    bool FormMouseWheelDown(const QPoint& globalPos);
    bool FormMouseWheelUp(const QPoint& globalPos);
    // A wheel event of any size, cut into notches of 120.
    bool Wheel(QWheelEvent* e);

    // The dialog-key handler's arrow keys in normal mode, when the active
    // control belongs to a dial; true when handled. Other keys, other
    // controls and every key in edit mode are left to the caller.
    bool DialogKey(int key, QWidget* activeControl);

    // A digit typed over a dial, or with a dial focused, opens the dial's
    // frequency entry with it; true when it did. Edit mode, other keys and a
    // focused text field are left to the caller.
    bool TypedKey(const QString& text, QWidget* focused);
    // The dial a digit typed now would open: the one under the pointer, else
    // the focused one (null when none, or a text field has the focus).
    TDial* DialForTyping(QWidget* focused) const;

    // Places a dial's sub-controls for its size (nothing unless 100-103).
    void LayoutDial(int number);
    void DialResize(QWidget* sender);

signals:
    // A wheel notch begins and ends: replies must not overwrite the parts
    // meanwhile. The end comes on every path.
    void TuningStarted();
    void TuningEnded();
    // A line for the monitor log (shown only while the monitor is on).
    void LogLine(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MouseWheel(bool down, const QPoint& globalPos);
    bool InWindow(QObject* o) const;
    TDial* VisibleDial(int tag) const;
    void RestoreWheelLines();

    const TTuningSettings& m_settings;
    TDialLookup m_dials;
    TDisplayLookup m_displays;
    QWidget* m_window = nullptr;
    bool m_pointerOverDigit = false;
    int m_digitUnderPointer = 0;
    int m_displayUnderPointer = 0;
    int m_wheelRemainder = 0;
};

// The part number carried by a control (its Tag), or -1 when it has none.
int PartTagOf(const QWidget* w);
