#pragma once
// A part's tooltip: the user's own text, else what a click or a step sends.
// The user's texts live in the settings file's [PartTips] section (key: the
// part number), which older versions leave alone, so the parts file keeps
// its format. No toolkit.
#include <QString>

#include <map>
#include <utility>
#include <vector>

// The titles of a command text as a user reads them: "FA SET, MD" for
// "FA SET,MD"; blanks around items and empty items go.
QString CommandTextTitles(const QString& commandText);

// One line per action that sends something ("ON: FA SET"); the user's own
// text, when there is one, instead of them all.
QString BuildPartTip(const QString& own, const std::vector<std::pair<QString, QString>>& actions);

QString ReadPartTip(const QString& settingsFile, int number);
// Every part's text at once, by part number, each as ReadPartTip finds it;
// parts without one are left out.
std::map<int, QString> ReadPartTips(const QString& settingsFile);
// An empty text removes the key. False when the file could not be written.
bool WritePartTip(const QString& settingsFile, int number, const QString& text);
