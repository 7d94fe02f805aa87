/*
 * Builds the text of a part's tooltip and keeps the users' own texts in one settings section,
 * keyed by part number. An own text that is not blank replaces the generated action lines
 * altogether. Reading all texts loads the settings once and walks the section, while the single
 * read and the write go through the settings helpers by key.
 */
#include "PartTips.h"

#include "IniDocument.h"
#include "MyutyFiles.h"

#include <QStringList>

namespace {
const QString kSection = QStringLiteral("PartTips");
}

QString CommandTextTitles(const QString& commandText)
{
    QStringList titles;
    for (const QString& item : commandText.split(u','))
        if (const QString t = item.trimmed(); !t.isEmpty())
            titles << t;
    return titles.join(QStringLiteral(", "));
}

QString BuildPartTip(const QString& own, const std::vector<std::pair<QString, QString>>& actions)
{
    if (!own.trimmed().isEmpty())
        return own.trimmed();
    QStringList lines;
    // An action whose commands are empty or only commas yields no titles, so its label never
    // stands on a line alone.
    for (const auto& [label, commands] : actions)
        if (const QString titles = CommandTextTitles(commands); !titles.isEmpty())
            lines << label + QStringLiteral(": ") + titles;
    return lines.join(u'\n');
}

QString ReadPartTip(const QString& settingsFile, int number)
{
    return ReadSettingString(settingsFile, kSection, QString::number(number), QString());
}

std::map<int, QString> ReadPartTips(const QString& settingsFile)
{
    std::map<int, QString> tips;
    TIniDocument settings;
    if (!settings.Load(settingsFile))
        return tips;
    for (const QString& entry : settings.SectionEntries(kSection)) {
        const QString key = entry.section(u'=', 0, 0);
        bool ok = false;
        const int number = key.toInt(&ok);
        // Only the key a part's own lookup names: "205", not "+205" or "0205".
        if (!ok || key != QString::number(number))
            continue;
        if (const QString text = settings.Value(kSection, key).value_or(QString()); !text.isEmpty())
            tips[number] = text;
    }
    return tips;
}

bool WritePartTip(const QString& settingsFile, int number, const QString& text)
{
    const QString key = QString::number(number);
    if (text.trimmed().isEmpty()) {
        // A missing or empty key already reads as no text, so clearing it succeeds without a
        // delete.
        if (ReadSettingString(settingsFile, kSection, key, QString()).isEmpty())
            return true;
        return DeleteSettingKey(settingsFile, kSection, key);
    }
    // The trimmed text is stored, so blanks around it are lost.
    return WriteSettingString(settingsFile, kSection, key, text.trimmed()) == 0;
}
