#pragma once
// The language the interface runs in, chosen once at start.
#include <QString>

// "ja" or "en", from the locale (LC_ALL, then LC_MESSAGES, then LANG).
QString InterfaceLanguageCode();
