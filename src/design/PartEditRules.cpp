/*
 * Pure conversions between what the part editors show and what a part stores, with no widget
 * touched and no state kept. A part number picks the editor, box text turns into numbers and back,
 * and single values are split into the choices a form displays. Text that holds no usable number
 * comes back as an empty optional, so callers decide the fallback. The parts list functions map
 * numbers to rows and back and have to stay each other's inverse.
 */
#include "PartEditRules.h"

#include "Myutyfunc.h"
#include "PartNumbers.h"

#include <limits>
#include <utility>

using namespace PartNumbers;

namespace PartEditRules {

TEditorKind EditorFor(int number)
{
    if (number == Background || IsButton(number))
        return TEditorKind::Button;
    if (IsDial(number))
        return TEditorKind::Dial;
    if (IsDisplay(number))
        return TEditorKind::Display;
    if (IsMeter(number))
        return TEditorKind::Meter;
    return TEditorKind::None;
}

std::optional<int> StrictInt(const QString& text)
{
    int v = 0;
    if (!ParseInteger(text.trimmed(), v))
        return std::nullopt;
    return v;
}

int IntOr(const QString& text, int fallback) { return StrictInt(text).value_or(fallback); }

QString DialLimitText(int tenHzUnits) { return QString::number(qint64(tenHzUnits) * 10); }

std::optional<int> DialLimitFromText(const QString& hz)
{
    bool ok = false;
    const qint64 value = hz.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Rounds halves away from zero, since integer division alone truncates: 145 Hz gives 15 units,
    // 144 gives 14, and -145 gives -15.
    const qint64 units = value >= 0 ? (value + 5) / 10 : -((-value + 5) / 10);
    if (units < std::numeric_limits<int>::min() || units > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(units);
}

TGradientChoice GradientChoice(bool gradation, bool parentColor)
{
    // The parent's colour wins even when gradation is also set.
    if (parentColor)
        return gcParent;
    return gradation ? gcGradient : gcNone;
}

bool AnchorBox(int anchors, int box) { return (anchors & (1 << box)) != 0; }

int SetAnchorBox(int anchors, int box, bool checked)
{
    const int bit = 1 << box;
    return checked ? (anchors | bit) : (anchors & ~bit);
}

TColourGroupLook ColourGroupLook(TGradientChoice choice)
{
    switch (choice) {
    case gcGradient: return {true, true, true};
    case gcParent: return {false, false, false};
    case gcNone: break;
    }
    return {true, false, false};
}

bool MeterLooksVertical(int width, int height) { return width < height; }

TMeterTurn MeterTurn(int width, int height, bool vertical)
{
    TMeterTurn t;
    t.Width = width;
    t.Height = height;
    t.Vertical = vertical;
    // A shape that already matches returns with Changes false and BarLength still 0, so BarLength
    // only counts when Changes is true.
    if (MeterLooksVertical(width, height) == vertical)
        return t;
    t.Changes = true;
    // Turning 200x40 vertical gives 40x200 with bar length 200; turning that back gives 200x40
    // with 170. A square counts as horizontal, so turning it vertical changes the bar but swaps
    // nothing.
    if (vertical ? height < width : width < height)
        std::swap(t.Width, t.Height);
    t.BarLength = vertical ? t.Height : t.Width - 30;
    return t;
}

// Keeps the low eight bits, so values outside 0 to 255 wrap instead of clamping: 300 becomes 44.
int BreakPosByte(int value) { return value & 0xFF; }

QString PartsListLine(int number, const QString& componentName)
{
    return QStringLiteral("%1 %2").arg(number).arg(componentName);
}

int PartsListPosition(int number)
{
    if (IsDial(number))
        return number - FirstDial;
    // The rows after the dials rely on buttons, displays and meters being numbered without gaps:
    // 200 is row 4 and 329 is row 133.
    if (number >= FirstButton && number <= LastMeter)
        return number - FirstButton + DialCount;
    return -1;
}

int PartsListNumberAt(int position)
{
    if (position < 0 || position >= PartsListCount)
        return -1;
    return position < DialCount ? FirstDial + position : FirstButton - DialCount + position;
}

std::optional<int> PartsListLineNumber(const QString& line) { return StrictInt(line.left(3)); }

QStringList SendCommandNames(const QStringList& sendTable)
{
    QStringList names;
    for (const QString& line : sendTable) {
        const int eq = line.indexOf(u'=');
        // A line without "=" counts as a name in full.
        const QString name = eq < 0 ? line : line.left(eq);
        if (name.compare(QLatin1String("TITLE"), Qt::CaseInsensitive) != 0)
            names << name;
    }
    return names;
}

QString DialImageProposal(const QString& imageFolder, int number)
{
    QString folder = imageFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QStringLiteral("pt%1.bmp").arg(number);
}

}   // namespace PartEditRules
