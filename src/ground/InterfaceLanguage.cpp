/*
 * Decides between Japanese and English and loads the matching translations. Choosing and
 * installing are separate steps: the code picked from option, setting and locale is stored in one
 * process-wide variable, and the catalogue is loaded on its own call, which needs the application
 * object.
 */
#include "InterfaceLanguage.h"

#include "MyutyFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString g_chosen;   // empty until set

// Loads one catalogue and installs it; the application owns it from then on.
bool Install(const QString& name, const QString& folder)
{
    // Parented to the application, so it lives as long as texts may be looked up in it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}   // namespace

QString LanguageFromLocale(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    for (const QString& value : {lcAll, lcMessages, lang}) {
        // The first non-empty variable decides alone: LC_ALL "C" with LANG "ja_JP.UTF-8" gives
        // "en".
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("ja")) ? QStringLiteral("ja") : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

QString LanguageFromEnvironment()
{
    return LanguageFromLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                              qEnvironmentVariable("LANG"));
}

QString NormalizeLanguageCode(const QString& text)
{
    const QString code = text.trimmed().toLower();
    return code == QLatin1String("ja") || code == QLatin1String("en") ? code : QString();
}

QString ChooseInterfaceLanguage(const QString& option, const QString& setting, const QString& localeLanguage)
{
    // An unknown code is passed over, not an error: option "fr" with setting "JA" gives "ja".
    for (const QString& choice : {option, setting}) {
        const QString code = NormalizeLanguageCode(choice);
        if (!code.isEmpty())
            return code;
    }
    const QString code = NormalizeLanguageCode(localeLanguage);
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString LanguageSetting(const QString& settingsFile)
{
    return ReadSettingString(settingsFile, QStringLiteral("Interface"), QStringLiteral("Language"), QString());
}

QString InterfaceLanguageCode() { return g_chosen.isEmpty() ? LanguageFromEnvironment() : g_chosen; }

void SetInterfaceLanguageCode(const QString& code)
{
    const QString normal = NormalizeLanguageCode(code);
    // Storing "en" for an unknown code keeps the variable non-empty, so later queries no longer
    // fall back to the locale.
    g_chosen = normal.isEmpty() ? QStringLiteral("en") : normal;
}

bool InstallTranslators(const QString& code)
{
    if (code == QLatin1String("ja"))
        return Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(QStringLiteral("rigmo_en"), QStringLiteral(":/i18n"));
}
