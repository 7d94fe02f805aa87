#pragma once
// An INI file held as its lines, so that a change touches only the lines it
// must and every comment, blank line and unknown line survives.
//
// Rules: a line whose first non-blank character is '[' opens a section (the
// name runs to ']' or the end of the line, trimmed); a line with '=' inside a
// section is an entry (key trimmed); ';' starts a comment line; other lines
// and lines before the first section are kept but never read. Section and key
// names compare without regard to case. Duplicates: only the first section of
// a name is used, and within it the first entry of a key.
// Values read with Value() lose their surrounding blanks and one pair of
// enclosing double or single quotes, and are cut at MaxValueLength.
#include <QString>
#include <QStringList>

#include <optional>

class TIniDocument {
public:
    static constexpr int MaxValueLength = 2047;

    TIniDocument() = default;
    explicit TIniDocument(const QStringList& lines) : m_lines(lines) {}

    // A missing file is an empty document; an unreadable one is an error.
    bool Load(const QString& path, QString* error = nullptr);
    bool Save(const QString& path, QString* error = nullptr) const;

    const QStringList& Lines() const { return m_lines; }

    bool HasSection(const QString& section) const;
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Replaces the first entry of key where it stands, else adds it after
    // the last non-blank line of the section; a missing section is added at
    // the end. Line breaks in value would start new lines and become blanks.
    void SetValue(const QString& section, const QString& key, const QString& value);
    // An integer setting: as SetValue, except that a value the user wrote
    // which is no integer stays as written while value is the default it
    // reads as (the user has not changed that setting since).
    void SetIntValue(const QString& section, const QString& key, int value, int def);
    // Removes every entry of key in the section; false when there was none.
    bool DeleteKey(const QString& section, const QString& key);
    // The section's entries in file order as "key=value", one per key; the
    // value is trimmed and cut but keeps its quotes (lists hold command texts
    // that may start and end with a quoted field).
    QStringList SectionEntries(const QString& section) const;

    // Numbered lists prefix0, prefix1, ...
    int WriteList(const QString& section, const QString& prefix, const QStringList& list);
    QStringList ReadList(const QString& section, const QString& prefix) const;

private:
    struct TRange {
        qsizetype header = -1;   // line of "[section]"; -1 when missing
        qsizetype end = -1;   // first line after the section
    };
    TRange FindSection(const QString& section) const;
    // Line index of the first entry of key inside range, or -1.
    qsizetype FindKey(const TRange& range, const QString& key) const;

    QStringList m_lines;
};

// Helpers on a single line, exposed for the readers of the same format.
bool IniLineIsSection(const QString& line, QString* name = nullptr);
bool IniLineIsEntry(const QString& line, QString* key = nullptr, QString* rawValue = nullptr);
QString IniCleanValue(const QString& rawValue);   // trim, unquote, cut
