#pragma once
// The display part: a spin box whose arrow steps mark their direction so
// that the change handler knows which command to send.
#include "PartFont.h"

#include <QAbstractSpinBox>
#include <QString>

class TDspEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int SpinDirection READ SpinDirection WRITE SetSpinDirection)
    Q_PROPERTY(QString UpCommand READ UpCommand WRITE SetUpCommand)
    Q_PROPERTY(QString DownCommand READ DownCommand WRITE SetDownCommand)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)

public:
    enum { NoSpin = 0, SpinUp = 1, SpinDown = 2 };

    explicit TDspEdit(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }

    // The edit's text as it stands; every change fires OnChange.
    QString Text() const;
    void SetText(const QString& text);
    // The text as an integer; a text that is not one counts as MinValue.
    int Value() const;
    // Clamped to the limits when they differ.
    void SetValue(int v);

    int MinValue() const { return m_minValue; }
    void SetMinValue(int v) { m_minValue = v; }
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int v) { m_maxValue = v; }
    int Increment() const { return m_increment; }
    void SetIncrement(int v) { m_increment = v; }

    int SpinDirection() const { return m_spinDirection; }
    void SetSpinDirection(int v) { m_spinDirection = v; }
    const QString& UpCommand() const { return m_upCommand; }
    void SetUpCommand(const QString& v) { m_upCommand = v; }
    const QString& DownCommand() const { return m_downCommand; }
    void SetDownCommand(const QString& v) { m_downCommand = v; }

    // Background colour (0x00BBGGRR, negative for system colours); with
    // ParentColor it follows the parent's Color property.
    int Color() const;
    void SetColor(int v);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool v);
    // The font record; its colour is the text colour.
    const TPartFont& Font() const { return m_font; }
    void SetFont(const TPartFont& v);

    // The arrow steps: the direction is marked for the change the step makes
    // (the change handler reads it) and cleared when the step is done.
    void UpClick();
    void DownClick();

    void stepBy(int steps) override;

signals:
    void OnChange(QWidget* sender);
    void OnMouseEnter(QWidget* sender);
    void OnMouseLeave(QWidget* sender);
    // The mouse over the edit box, with a button's signatures, so that edit
    // mode can select and drag a display like any other part.
    void OnMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void OnClick(QWidget* sender);
    void OnDblClick(QWidget* sender);

protected:
    StepEnabled stepEnabled() const override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // The main window steps a display by the wheel, with its own direction.
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Clamp(long long v) const;
    void Step(int direction, long long delta);
    void ApplyColors();

    int m_tag = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    int m_spinDirection = NoSpin;
    QString m_upCommand;
    QString m_downCommand;
    int m_color = -16777211;
    bool m_parentColor = false;
    TPartFont m_font;
    bool m_leftDown = false;
};
