#include "PartTips.h"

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
    for (const auto& [label, commands] : actions)
        if (const QString titles = CommandTextTitles(commands); !titles.isEmpty())
            lines << label + QStringLiteral(": ") + titles;
    return lines.join(u'\n');
}

QString ReadPartTip(const QString& settingsFile, int number)
{
    return ReadSettingString(settingsFile, kSection, QString::number(number), QString());
}

bool WritePartTip(const QString& settingsFile, int number, const QString& text)
{
    const QString key = QString::number(number);
    if (text.trimmed().isEmpty()) {
        if (ReadSettingString(settingsFile, kSection, key, QString()).isEmpty())
            return true;
        return DeleteSettingKey(settingsFile, kSection, key);
    }
    return WriteSettingString(settingsFile, kSection, key, text.trimmed()) == 0;
}
