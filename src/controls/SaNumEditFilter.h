#pragma once
// The numeric edit's value rules, free of widgets: the filter of a given
// text, normalising, the display format, the typing rules and the layout.
#include <QRect>
#include <QString>
#include <functional>

namespace SaNumEditFilter {

struct TNumFormat {
    bool Comma = true;
    int DecimalLength = 3;
    bool DecimalFixed = false;
    int IntegerLength = 9;
    bool IntegerFixed = false;
    bool Minus = true;
};

struct TNumParts {
    QString Sign;   // "" or "-"
    QString Integer;
    QString Point;   // "" or "."
    QString Decimals;
};
TNumParts Split(const QString& value);

// Full-width digits, minus and period to their plain forms, the full-width
// comma dropped; the text ends at any other non-ASCII character.
QString ConvertFullWidth(const QString& text);

// Leading zeros of the integer part removed ("0" kept when nothing else is
// left), "0" put before a leading point, the sign kept.
QString Normalize(const QString& value);

// A text given from outside (Text, paste, a changed format) as a value.
QString Filter(const QString& text, const TNumFormat& format);

// The value as shown, without the marks.
QString Format(const QString& value, const TNumFormat& format);
// The widest text the field may have to show, used for its width.
QString FieldTemplate(const QString& value, const TNumFormat& format);
// The value formatted without the zeros that DecimalFixed adds (the caret stands after it).
QString TypedText(const QString& value, const TNumFormat& format);

// The editing state and its key rules.
enum class TKeyResult {
    Refused,   // beep and swallow
    Changed,   // the value changed; OnChange fires
    Silent,   // the value or selection changed; no OnChange
};

class TNumEditCore {
public:
    TNumFormat Format;
    // With eoORInputStop: true when a value would be too wide to show.
    std::function<bool(const QString& value)> TooWide;

    const QString& Value() const { return m_value; }
    void SetValue(const QString& text);   // filtered; no OnChange; selection kept
    bool AllSelected() const { return m_allSelected; }
    void SetAllSelected(bool all) { m_allSelected = all; }
    bool HasUndo() const { return m_hasUndo; }

    TKeyResult Digit(QChar digit);
    TKeyResult Point();
    TKeyResult MinusKey();
    TKeyResult Backspace();   // Delete does the same
    TKeyResult Paste(const QString& clipboard);
    TKeyResult Cut();   // the caller copies first
    TKeyResult Undo();
    TKeyResult Clear();   // the popup's delete entry
    // Leaving the control: a lone "-" is dropped unless kept.
    bool Leave(bool keepLoneMinus);
    // Refilter after a change of the format.
    void Refilter() { m_value = Filter(m_value, Format); }

private:
    void StoreUndo();
    TKeyResult Replace(const QString& value);
    bool Wide(const QString& value) const { return TooWide && TooWide(value); }

    QString m_value;
    QString m_undo;
    bool m_hasUndo = false;
    bool m_allSelected = false;
};

// Where the marks and the number go.
enum class THorz { Left, Right, Center };
enum class TVert { Top, Bottom, Center };

struct TLayoutInput {
    THorz Alignment = THorz::Right;
    TVert VertAlignment = TVert::Center;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int LineHeight = 0;   // H
    int FieldWidth = 0;   // A
    int NumberWidth = 0;   // B
    int LeftMarkWidth = 0;   // Lw (0 when not shown)
    int RightMarkWidth = 0;   // Rw
    int TopMargin = 2, BottomMargin = 2, LeftMargin = 2, RightMargin = 2;
};
struct TLayout {
    QRect LeftMark, Field, Number, RightMark;
};
TLayout Layout(const TLayoutInput& in);

}   // namespace SaNumEditFilter
