/*
 * Decides what the lines of the two parts files mean, working on text alone and leaving the
 * widgets to the caller. For the parts file, ApplyPartsLines checks each line, finds its part
 * number and passes it to a callback, stopping at the first failure. Dial parts lines are treated
 * more leniently: ReviewDialPartsLines collects problems and goes on, using the same parser that
 * the caller later applies the values with.
 */
#include "PartsFileLines.h"

#include "Myutyfunc.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "PartsFields.h"
#include "ResourceStr.h"

namespace PartsDef {

std::vector<int> PartsFileOrder()
{
    std::vector<int> order{PartNumbers::Background};
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
        order.push_back(n);
    // Buttons to meters form one unbroken run of numbers, so one loop covers them: 1 background, 4
    // dials and 130 others make 135.
    for (int n = PartNumbers::FirstButton; n <= PartNumbers::LastMeter; ++n)
        order.push_back(n);
    return order;
}

std::optional<int> DefinitionTarget(const QString& line)
{
    // Without a comma the head is empty, so a line that is just a number is not taken as a
    // definition of that part.
    const qsizetype comma = line.indexOf(u',');
    const QString head = comma < 0 ? QString() : line.left(comma);
    if (!LooksNumeric(head))
        return std::nullopt;
    return ReadFieldInteger(head).value_or(0);
}

TLoadOutcome ApplyPartsLines(const QStringList& lines, const TLineApplier& apply)
{
    TLoadOutcome outcome;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Length and NUL bytes are checked before the line is known to be a definition, so damage
        // in any line stops the load.
        if (lines[i].size() > MaxDefinitionLineLength) {
            outcome.FailedLine = static_cast<int>(i);
            outcome.Error = ResourceStr::PartsLineTooLong().arg(lines[i].size());
            return outcome;
        }
        // A NUL stands where no text goes: the file is damaged here.
        if (lines[i].contains(QChar(0))) {
            outcome.FailedLine = static_cast<int>(i);
            outcome.Error = ResourceStr::LineHasNulBytes();
            return outcome;
        }
        // Other text is passed over without counting, so a file with no definitions ends with
        // Applied at 0, which the caller reports.
        const std::optional<int> n = DefinitionTarget(lines[i]);
        if (!n)
            continue;
        QString error;
        if (!apply(*n, lines[i], &error)) {
            outcome.FailedLine = static_cast<int>(i);
            outcome.Error = error;
            return outcome;
        }
        ++outcome.Applied;
    }
    return outcome;
}

std::optional<TDialPartsLine> ParseDialPartsLine(const QString& line)
{
    const QStringList f = SplitPartsCommaText(line);
    if (f.isEmpty())
        return std::nullopt;
    const std::optional<int> number = ReadFieldInteger(f[0]);
    if (!number || !PartNumbers::IsDial(*number))
        return std::nullopt;
    TDialPartsLine out;
    out.Number = *number;
    // Covers both a line that ends early and a value that is no integer. "101,4,3000" gives digit
    // 4 and minimum 3000, with maximum 129999999 and step 1 from the defaults.
    auto at = [&](int i, int def) { return i < f.size() ? ReadFieldInteger(f[i]).value_or(def) : def; };
    const TDialTuning defaults;
    out.Tuning.SelectedDigit = at(1, defaults.SelectedDigit);
    out.Tuning.MinFrequency = at(2, defaults.MinFrequency);
    out.Tuning.MaxFrequency = at(3, defaults.MaxFrequency);
    out.Tuning.StepWidth = at(4, defaults.StepWidth);
    return out;
}

QString BuildDialPartsLine(int number, const TDialTuning& t)
{
    // The order must match the positions 1 to 4 that ParseDialPartsLine reads.
    return BuildPartsCommaText({QString::number(number), QString::number(t.SelectedDigit),
                                QString::number(t.MinFrequency), QString::number(t.MaxFrequency),
                                QString::number(t.StepWidth)});
}

TDialPartsReview ReviewDialPartsLines(const QStringList& lines)
{
    constexpr int kFields = 5;   // the number and four values, as the save writes them
    TDialPartsReview review;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // Blank lines are skipped but still counted, so the number matches what a text editor
        // shows.
        const int number = static_cast<int>(i) + 1;
        if (line.size() > MaxDefinitionLineLength) {
            review.Problems << TLineProblem{number, ResourceStr::PartsLineTooLong().arg(line.size())};
            continue;
        }
        if (line.contains(QChar(0))) {
            review.Problems << TLineProblem{number, ResourceStr::LineHasNulBytes()};
            continue;
        }
        const std::optional<TDialPartsLine> dial = ParseDialPartsLine(line);
        if (!dial) {
            review.Problems << TLineProblem{number, ResourceStr::DialLineNotADial()};
            continue;
        }
        // Counted before the values are checked, because a line with bad values is still used,
        // with defaults in their place.
        ++review.Applied;
        const QStringList f = SplitPartsCommaText(line);
        // Only the first bad value of a line is reported, and an empty one passes. A line that is
        // also short gets a second entry below.
        for (qsizetype k = 1; k < f.size(); ++k)
            if (!f[k].isEmpty() && !ReadFieldInteger(f[k])) {
                review.Problems << TLineProblem{number, ResourceStr::EditorNotInteger(f[k])};
                break;
            }
        if (f.size() < kFields)
            review.Problems << TLineProblem{number, ResourceStr::DialLineCutShort()};
    }
    return review;
}

}   // namespace PartsDef
