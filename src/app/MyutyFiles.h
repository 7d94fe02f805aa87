#pragma once
// Settings helpers over INI files with the classic Windows profile rules:
// section and key names compare without regard to case, values are trimmed
// and lose one pair of enclosing quotes on reading, writes replace a value in
// place or append it to its section, and a failed write leaves the file whole.
// Every helper takes the file's full name first. Results follow the old
// convention: 0 (or a count) on success, -1 on failure.
#include <QString>
#include <QStringList>

int WriteSettingString(const QString& file, const QString& section, const QString& key, const QString& value);
QString ReadSettingString(const QString& file, const QString& section, const QString& key, const QString& def);
int WriteSettingInt(const QString& file, const QString& section, const QString& key, int value);
int ReadSettingInt(const QString& file, const QString& section, const QString& key, int def);
int WriteSettingBool(const QString& file, const QString& section, const QString& key, bool value);
bool ReadSettingBool(const QString& file, const QString& section, const QString& key, bool def);
int WriteSettingList(const QString& file, const QString& section, const QString& prefix, const QStringList& list);
int ReadSettingList(const QString& file, const QString& section, const QString& prefix, QStringList& list);
