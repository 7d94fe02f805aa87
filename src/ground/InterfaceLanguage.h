#pragma once
// The interface language, "ja" or "en", chosen once at start. Japanese is the
// language the texts are written in; English comes from the built-in
// catalogue. Changing the language takes a restart.
#include <QString>

// What the locale asks for: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; "ja..." gives "ja", anything else (or nothing) "en".
QString LanguageFromLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);
// The same for this process's LC_ALL, LC_MESSAGES and LANG.
QString LanguageFromEnvironment();
// "ja" or "en" for a name the user wrote (--lang, the setting), case and
// blanks ignored; empty for anything else.
QString NormalizeLanguageCode(const QString& text);
// The command line's choice, else the setting's, else the locale's. The first
// two are used only when NormalizeLanguageCode accepts them.
QString ChooseInterfaceLanguage(const QString& option, const QString& setting, const QString& localeLanguage);
// [Interface] Language of a settings file, empty when missing.
QString LanguageSetting(const QString& settingsFile);

// The language chosen at start; before SetInterfaceLanguageCode, the one the
// process's locale asks for.
QString InterfaceLanguageCode();
void SetInterfaceLanguageCode(const QString& code);

// Puts the program's catalogue and Qt's own for code in front of every text
// of the running application (which must exist). Japanese needs only Qt's
// translations (from QLibraryInfo's translations path); English only the
// built-in catalogue. False when one that is needed could not be loaded: the
// texts it holds then stay as they are written.
bool InstallTranslators(const QString& code);
