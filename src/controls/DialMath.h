#pragma once
// The dial's tuning arithmetic, free of widgets: the frequency step, the
// digit walk of the display and the placement of the sub-controls.
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace DialMath {

// Frequencies in 10 Hz units unless a name says Hz.
constexpr long long DefaultMinFrequency = 3000;
constexpr long long DefaultMaxFrequency = 129999999;
// The peer is told only frequencies below this (Hz).
constexpr long long PeerFrequencyLimitHz = 60000000;

// Nearest integer of num / den (den > 0), halves to even, exact.
long long RoundHalfEven(long long num, long long den);

struct TStepLimits {
    long long StepWidth = 1;
    long long MinFrequency = DefaultMinFrequency;
    long long MaxFrequency = DefaultMaxFrequency;
};

struct TStepResult {
    bool Stepped = false;   // false: nothing happens at all (no command either)
    long long FrequencyHz = 0;   // the new frequency when Stepped
    long long StepWidth = 1;   // the width after the "at least 1" rule (written back to the dial)
};

// Number of decimal digits of a positive value (1 for 1..9).
int DecimalDigits(long long value);

// One tuning step of the given digit (1-9) in the given direction.
TStepResult StepFrequency(long long frequencyHz, int direction, int digit, const TStepLimits& limits);

// What the nine digit labels and the three separators show for a frequency.
struct TDigitWalk {
    std::array<QString, 9> Digits;   // index 0 = digit 1 (the 10 Hz digit)
    std::array<bool, 3> Separators{};   // C1, C2, C3
};
// Groups a run of digits by three with "," (never in front).
QString GroupDigits(const QString& digits);
// "#,###,###,###" of the value (the empty text for 0).
QString GroupedText(long long value);
TDigitWalk WalkDigits(long long frequencyHz);

// Bounds of a dial's sub-controls for its size; the design is 400 x 90.
struct TDialLayout {
    std::array<QRect, 3> Separators;   // C1, C2, C3
    QRect Unit;
    std::array<QRect, 9> Digits;   // index 0 = digit 1
    std::array<QRect, 9> Plus;
    std::array<QRect, 9> Minus;
};
TDialLayout LayoutDial(int width, int height, int mouseInversion);

// The number carried by two characters of a sub-control's name, from a
// 1-based position: "up07" at 3 gives 7, "Freq3" at 5 gives 3; 0 when not a number.
int NumberInName(const QString& name, int position);

// Direction and digit of a step button from its name ("up3", "DN12"...).
struct TStepButtonName {
    int Direction = 0;
    int Digit = 0;
};
TStepButtonName ParseStepButtonName(const QString& name);

}   // namespace DialMath
