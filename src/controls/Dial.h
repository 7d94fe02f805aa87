#pragma once
// A frequency dial: nine digits in 10 Hz units with a "+" and a "-" step
// button each, three group separators and a unit text. The tuning
// arithmetic lives in DialMath; this class holds the sub-controls, the
// tuning parameters and the frequency and runs the step rules.
#include "DialLabel.h"
#include "ikButton.h"

#include <QMetaObject>
#include <array>
#include <vector>

class TFrequencyEntry;

class TDial : public TikButton {
    Q_OBJECT
    Q_PROPERTY(qlonglong Frequency READ Frequency WRITE SetFrequency)
    Q_PROPERTY(int SelectedDigit READ SelectedDigit WRITE SetSelectedDigit)
    Q_PROPERTY(qlonglong MinFrequency READ MinFrequency WRITE SetMinFrequency)
    Q_PROPERTY(qlonglong MaxFrequency READ MaxFrequency WRITE SetMaxFrequency)
    Q_PROPERTY(qlonglong StepWidth READ StepWidth WRITE SetStepWidth)

public:
    explicit TDial(QWidget* parent = nullptr);

    // Where the selected digit's colour is read at each selection (a setting
    // the dial editor may change); without one the selection is grey.
    void SetSelectedDigitColorSource(const int* color) { m_selectedDigitColor = color; }
    // The part number: the dial's Tag and name and the Tag of every sub-control.
    void SetPartNumber(int number);

    // Hz. Setting the value it has does nothing at all.
    long long Frequency() const { return m_frequency; }
    void SetFrequency(long long hz);

    int SelectedDigit() const { return m_selectedDigit; }
    // A plain field (the dial parts file sets it); see ShowSelection.
    void SetSelectedDigit(int v) { m_selectedDigit = v; }
    // 10 Hz units.
    long long MinFrequency() const { return m_minFrequency; }
    void SetMinFrequency(long long v) { m_minFrequency = v; }
    long long MaxFrequency() const { return m_maxFrequency; }
    void SetMaxFrequency(long long v) { m_maxFrequency = v; }
    long long StepWidth() const { return m_stepWidth; }
    void SetStepWidth(long long v) { m_stepWidth = v; }

    // Sub-controls, index 0 = digit 1.
    TDialLabel* DigitLabel(int digit) const { return m_digits.at(digit - 1); }
    TikButton* PlusButton(int digit) const { return m_plus.at(digit - 1); }
    TikButton* MinusButton(int digit) const { return m_minus.at(digit - 1); }
    TDialLabel* SeparatorLabel(int i) const { return m_separators.at(i - 1); }   // C1..C3
    TDialLabel* UnitLabel() const { return m_unit; }
    // Every sub-control in creation order (also the stacking order).
    std::vector<QWidget*> SubControls() const;

    // The tuning step; direction +1, -1 or 0, digit 1-9.
    void StepFrequency(int direction, int digit);
    // Tunes to a frequency typed by the user: as a step does, between the
    // start and end of tuning, with the dial's command after it. A frequency
    // outside the dial's limits does nothing (false): the radio cannot take it.
    bool TuneTo(long long hz);
    // Opens the typed frequency's entry over the dial (typed: the first
    // characters); Enter tunes to a value within the limits, Escape cancels.
    void OpenFrequencyEntry(const QString& typed);
    // The entry, or null until it was first opened.
    TFrequencyEntry* FrequencyEntry() const { return m_entry; }
    bool FrequencyEntryOpen() const;

    // Click handler of every step button.
    void StepButtonClick(QWidget* sender);
    // Click handler of every digit label.
    void SelectDigit(QWidget* sender);
    // Moves the selection as the arrow keys do (the unselected look comes
    // from the new digit's own buttons).
    void MoveSelectionByKey(int digit);
    // Gives the selected digit's buttons the selected look.
    void ShowSelection();

    // Places the sub-controls for the dial's current size.
    void LayoutDial(int mouseInversion);
    // The first showing's placement of the step buttons, in design coordinates.
    void PlaceStepButtons(int mouseInversion);

    // Edit mode detaches the click handlers of the digits and step buttons.
    void SetTuningHandlersAttached(bool attached);
    bool TuningHandlersAttached() const { return !m_tuningConnections.empty(); }

    int SelectedDigitColor() const;

signals:
    // A digit label was entered or left by the pointer (the main window tracks it).
    void FreqMouseEnter(QWidget* sender);
    void FreqMouseLeave(QWidget* sender);
    // Every change of Frequency, in Hz.
    void FrequencyChanged(long long hz);
    // A step changed the frequency and the dial has a command: the owner
    // sends it (dialNumber is the Tag) between a pause and a resume of the
    // periodic sending.
    void Stepped(int dialNumber);
    // A step button's click begins and ends: replies must not overwrite the
    // dial meanwhile. The end comes on every path, also when a command failed.
    void TuningStarted();
    void TuningEnded();
    // A line for the monitor log (shown only while the monitor is on).
    void LogLine(const QString& text);

private:
    struct TLook {
        bool Gradation;
        int Color;
    };
    static TLook LookOf(const TikButton* b) { return {b->Gradation(), b->Color()}; }
    static void SetLook(TikButton* b, const TLook& look);
    void MoveSelection(int from, int to, const TLook& plusLook, const TLook& minusLook);
    void ShowFrequency();
    void SubmitTypedFrequency(const QString& text);

    const int* m_selectedDigitColor = nullptr;
    long long m_frequency = 0;
    int m_selectedDigit = 1;
    long long m_minFrequency;
    long long m_maxFrequency;
    long long m_stepWidth = 1;

    std::array<TDialLabel*, 3> m_separators{};
    TDialLabel* m_unit = nullptr;
    std::array<TDialLabel*, 9> m_digits{};
    std::array<TikButton*, 9> m_plus{};
    std::array<TikButton*, 9> m_minus{};
    std::vector<QMetaObject::Connection> m_tuningConnections;
    TFrequencyEntry* m_entry = nullptr;
};
