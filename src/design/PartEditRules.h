#pragma once
// The editors' rules that need no widgets: which editor a part number
// belongs to, how boxes turn into numbers, the gradient choice, anchor bits,
// the meter's orientation change and the parts list's lines.
#include <QString>
#include <QStringList>

#include <optional>

namespace PartEditRules {

enum class TEditorKind { None, Button, Dial, Display, Meter };

// 0 and 200-299 the button editor, 100-103 the dial editor, 300-319 the
// display editor, 320-329 the meter editor.
TEditorKind EditorFor(int number);

// The integer a box holds, or nothing (the strict reading of a number box).
std::optional<int> StrictInt(const QString& text);
// The integer a box holds, or fallback when it holds none.
int IntOr(const QString& text, int fallback);

// A dial's limits are kept in 10 Hz units (as its parts file has them); the
// dial editor shows them in Hz. The box's Hz go to the nearest 10 Hz unit;
// nothing when the box holds no decimal number or one beyond the units' range.
QString DialLimitText(int tenHzUnits);
std::optional<int> DialLimitFromText(const QString& hz);

// The three-way choice "使用しない", "使用する", "下層と同じ".
enum TGradientChoice { gcNone = 0, gcGradient = 1, gcParent = 2 };
TGradientChoice GradientChoice(bool gradation, bool parentColor);

// Anchor boxes in their order left, top, right, bottom (bits 1, 2, 4, 8).
bool AnchorBox(int anchors, int box);
int SetAnchorBox(int anchors, int box, bool checked);

// The colour display rule of a gradient choice.
struct TColourGroupLook {
    bool GroupVisible;   // false for "下層と同じ"
    bool EndVisible;   // the end colour button and its swatch
    bool StartIsGradient;   // start button reads "開始色" (else "色")
};
TColourGroupLook ColourGroupLook(TGradientChoice choice);

// Meter orientation: the choice "縦長" is vertical. The fill shows
// "縦長" when the meter is narrower than high.
bool MeterLooksVertical(int width, int height);
struct TMeterTurn {
    bool Changes = false;   // false: the shape already matches the choice
    int Width = 0;   // the meter's new size
    int Height = 0;
    bool Vertical = false;   // the bar's orientation
    int BarLength = 0;   // vertical: the meter's height; horizontal: its width less 30
};
TMeterTurn MeterTurn(int width, int height, bool vertical);

// The meter editor hands the break positions to the bar as bytes.
int BreakPosByte(int value);

// Parts list: the line of part n reads "n Parts<n>"; dials sit at n - 100,
// the others at n - 196; the background panel and unknown numbers have no line.
QString PartsListLine(int number, const QString& componentName);
int PartsListPosition(int number);
int PartsListNumberAt(int position);
constexpr int PartsListCount = 134;
// The part number of a line: its first three characters.
std::optional<int> PartsListLineNumber(const QString& line);

// The names of the send-command table's entries ("name=value" lines),
// in table order, without the entry named "TITLE".
QStringList SendCommandNames(const QStringList& sendTable);

// The name the dial editor's picture save proposes: <folder>/pt<n>.bmp.
QString DialImageProposal(const QString& imageFolder, int number);

}   // namespace PartEditRules
