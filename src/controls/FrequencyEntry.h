#pragma once
// The entry that a digit typed over a dial opens on top of it: the text
// typed so far and, below it, how to finish or why the value was refused.
// It only reports Enter and Escape; the dial decides what they do.
#include <QFrame>

class QLabel;
class QLineEdit;

class TFrequencyEntry : public QFrame {
    Q_OBJECT
public:
    explicit TFrequencyEntry(QWidget* dial);

    QLineEdit* Edit() const { return m_edit; }
    QLabel* Reason() const { return m_reason; }

    // Shows the entry over the whole dial with the first text typed.
    void Open(const QString& typed);
    void Close();
    // The hint, or why the text was refused (the entry stays open).
    void ShowReason(const QString& text, bool refused);

signals:
    void Submitted(const QString& text);
    void Cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FitFonts();

    QLineEdit* m_edit;
    QLabel* m_reason;
    QWidget* m_returnFocus = nullptr;
};
