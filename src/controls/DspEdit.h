#pragma once
// The display part: a spin box whose arrow steps mark their direction so
// that the change handler knows which command to send.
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
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)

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

    // Background and text colours (0x00BBGGRR, negative for system colours).
    int Color() const { return m_color; }
    void SetColor(int v);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int v);

    // The arrow steps: mark the direction, then step by Increment.
    void UpClick();
    void DownClick();

    void stepBy(int steps) override;

    // The change handler's rule: in normal mode the command of the pending
    // direction (empty when none) and the direction cleared; in edit mode
    // nothing, and the direction is kept for the next change.
    QString TakePendingCommand(bool panelEditMode);

signals:
    void OnChange(QWidget* sender);
    void OnMouseEnter(QWidget* sender);
    void OnMouseLeave(QWidget* sender);

protected:
    StepEnabled stepEnabled() const override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // The main window steps a display by the wheel, with its own direction.
    void wheelEvent(QWheelEvent* e) override;

private:
    int Clamp(long long v) const;
    void ApplyColors();

    int m_tag = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    int m_spinDirection = NoSpin;
    QString m_upCommand;
    QString m_downCommand;
    int m_color = -16777211;
    int m_fontColor = -16777208;
};
