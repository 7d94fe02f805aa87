#pragma once
// Settings helpers over INI files with the classic Windows profile rules:
// section and key names compare without regard to case, values are trimmed
// and lose one pair of enclosing quotes on reading, writes replace a value in
// place or append it to its section, and a failed write leaves the file whole.
// Every helper takes the file's full name first and opens, reads or rewrites
// and closes it, so each write is in the file at once. Results follow the old
// convention: 0 (or a count) on success, -1 on failure.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TIniDocument;

int WriteSettingString(const QString& file, const QString& section, const QString& key, const QString& value);
QString ReadSettingString(const QString& file, const QString& section, const QString& key, const QString& def);
int WriteSettingInt(const QString& file, const QString& section, const QString& key, int value);
// The default for a missing or malformed value; -1 when the file exists but
// cannot be read.
int ReadSettingInt(const QString& file, const QString& section, const QString& key, int def);
int WriteSettingBool(const QString& file, const QString& section, const QString& key, bool value);
bool ReadSettingBool(const QString& file, const QString& section, const QString& key, bool def);
// Deletes prefix0 .. prefix(k-1), k being the number of keys in the section,
// then writes prefix0 .. for the list. Returns the list's count.
int WriteSettingList(const QString& file, const QString& section, const QString& prefix, const QStringList& list);
// Values of the keys that contain prefix and whose rest after prefix's length
// looks numeric, in file order. Returns the count.
int ReadSettingList(const QString& file, const QString& section, const QString& prefix, QStringList& list);

// Not part of the old set, but needed by the editors.
bool DeleteSettingKey(const QString& file, const QString& section, const QString& key);
QStringList ReadSettingSection(const QString& file, const QString& section);   // "key=value", file order

// Reads the file, lets change edit it and writes it back in one atomic save;
// false (error names the file) when it could not be read or written, and
// the file is then as it was.
bool UpdateSettingsFile(const QString& file, const std::function<void(TIniDocument&)>& change,
                        QString* error = nullptr);

// An integer setting a reader takes: the key in its section, or every key of
// the section when Key is empty.
struct TSettingsIntKey {
    QString Section;
    QString Key;
};
// What is wrong with a settings file that exists, one text per problem, each
// naming the file and, where there is one, the line: it cannot be read, is
// empty, holds bytes that are no text, a line that is neither a [section]
// nor key=value, text but no [section] at all, ends inside a line (cut), or
// an integer key whose value is no integer. Empty for a sound or missing file.
QStringList SettingsFileProblems(const QString& file, const QList<TSettingsIntKey>& intKeys = {});

// The integer rule of the settings applied to a looked-up value.
int SettingIntValue(const std::optional<QString>& value, int def);
