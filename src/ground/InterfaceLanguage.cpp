#include "InterfaceLanguage.h"

#include <QtGlobal>

QString InterfaceLanguageCode()
{
    // The first variable that is set decides, as for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("ja")) ? QStringLiteral("ja") : QStringLiteral("en");
    }
    return QStringLiteral("en");
}
