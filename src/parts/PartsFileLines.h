#pragma once
// The file-level rules of the parts file and the dial parts file that need no
// widgets: which lines are definitions, the order of a saved file, and the
// dial parts lines.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace PartsDef {

// Part 0, the dials 100-103, then 200-329: the 135 lines of a saved file.
std::vector<int> PartsFileOrder();

// The part a line of a parts file is applied to, or none when the line is no
// definition (the text before its first comma does not look numeric). A
// numeric-looking text that is no integer gives 0.
std::optional<int> DefinitionTarget(const QString& line);

struct TLoadOutcome {
    int Applied = 0;   // definition lines applied
    int FailedLine = -1;   // index of the line that failed, or -1
    QString Error;
    bool Ok() const { return FailedLine < 0; }
};

// No part's definition comes near this; a longer line is damage, refused
// before it is split.
constexpr qsizetype MaxDefinitionLineLength = 64 * 1024;

// Applies every definition line in file order and stops at the first line
// whose apply fails (or that is too long); the lines before it stay applied.
using TLineApplier = std::function<bool(int n, const QString& line, QString* error)>;
TLoadOutcome ApplyPartsLines(const QStringList& lines, const TLineApplier& apply);

// Tuning values of one dial as the dial parts file keeps them (10 Hz units).
struct TDialTuning {
    int SelectedDigit = 0;
    int MinFrequency = 3000;
    int MaxFrequency = 129999999;
    int StepWidth = 1;
    bool operator==(const TDialTuning&) const = default;
};

struct TDialPartsLine {
    int Number = 0;
    TDialTuning Tuning;
};

// A line for a dial 100-103; missing or non-integer values take the defaults.
std::optional<TDialPartsLine> ParseDialPartsLine(const QString& line);
QString BuildDialPartsLine(int number, const TDialTuning& tuning);

// What is wrong with a line of a file, for a message that names it.
struct TLineProblem {
    int Line = 0;   // 1-based
    QString What;
};
// What a dial parts file gave: how many dial lines were applied, and every
// line that was skipped (no dial's line: a number outside 100-103, NUL
// bytes, too long) or applied with defaults (a value that is no integer, a
// line cut short); blank lines are fine.
struct TDialPartsReview {
    int Applied = 0;
    QList<TLineProblem> Problems;
    bool FullyUsed() const { return Problems.isEmpty(); }
};
TDialPartsReview ReviewDialPartsLines(const QStringList& lines);

}   // namespace PartsDef
