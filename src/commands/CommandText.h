#pragma once
// Pure text rules of the command engine: how command texts, send-entry values
// and receive rule lists are cut up. No widgets, no state.
#include "CivText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace CommandText {

// The widest zero padding a part reference may ask for. A table value such
// as 999999999[100] would otherwise make one send allocate gigabytes.
inline constexpr int MaxReferenceDigits = 64;

// Blanks and control characters (codes 0 to 32) off both ends.
QString TrimBlanks(const QString& text);

// A decimal integer (leading blanks, optional sign, digits, nothing after);
// 0 for anything else, an overflow included.
int IntOrZero(const QString& text);
// The same, but tells a text that is not a number from a real 0.
std::optional<int> IntOf(const QString& text);

// The target a selector field chooses: its number, or for one capital letter
// the mode-code count past 9 (A is 10 ... Z is 35; Yaesu's DATA-U is "C"),
// which only a list of more than ten targets reaches.
std::optional<int> SelectorIndex(const QString& field);

// Up to `count` characters starting at the 1-based `index`, with the old
// substring rules: an index below 1 counts as 1, a count of 0 or less or an
// index past the end gives an empty text.
QString CopyChars(const QString& text, long long index, long long count);

// The part number written in the (up to) three characters after the first
// "[" of text; 0 when there is no "[" or they are not a number.
int PartNumberAfterBracket(const QString& text);

// An item of a command text that chooses between two titles by a button.
struct TIfItem {
    int Part = 0;
    QString OnTitle;
    QString OffTitle;
};
bool IsIfItem(const QString& item);
// Empty when the item is a plain title.
std::optional<TIfItem> ParseIfItem(const QString& item);

// A send-entry value that re-assigns a part's command text.
struct TPartAssignment {
    int Target = 0;
    QString Text;   // everything after the first "="
};
std::optional<TPartAssignment> ParsePartAssignment(const QString& value);

// A piece of a send-entry value that stands for a part's value.
struct TPartReference {
    int Digits = 1;   // never below 1, never above MaxReferenceDigits
    int Part = 0;
};
std::optional<TPartReference> ParsePartReference(const QString& piece);

// The send terminator as it goes on the wire: the names the reply framing
// knows stand for their control characters, any other text for itself.
QString TerminatorCharacters(const QString& setting);

// One parsed rule of a receive entry.
struct TPartTarget {
    int Part = 0;
    bool Display = false;   // fourth character "d": a value, else a button's state
};
struct TReplyRule {
    QString Text;
    int AsInteger = 0;   // the whole rule read as an integer (skips, pending counts)
    bool IsField = false;   // contains "["
    int FieldWidth = 0;   // the integer before the "["
    std::vector<TPartTarget> Targets;   // the last bracketed group's targets
    // CI-V tables: the width written as an encoding ("bcd5le"), in bytes.
    std::optional<CivText::TEncoding> Encoding;
};
TReplyRule ParseReplyRule(const QString& rule);

}   // namespace CommandText
