#pragma once
// The main window's keys of the settings file (state.SettingsFileName): read
// at creation, written at exit. A missing file, section or key gives the
// default; [TRCV_DEBUG] TRCV_DEBUG is always written as 0 so that a monitor
// switched on by hand lasts one run.
#include "MainState.h"

#include <QString>

// The [Machine] name default; its trailing blank is lost at the next start
// because values are trimmed on reading.
QString DefaultTitleText();

void ReadSettings(TMainState& state);
// What is wrong with a settings file that exists, for the user: it cannot be
// read, it holds bytes that are no text, or it has text but no [section].
// Empty for a sound or missing file.
QString SettingsFileProblem(const QString& file);
// All keys in one atomic rewrite; false (file untouched) when it failed.
bool WriteSettings(const TMainState& state, QString* error = nullptr);

// [Parameter] Protocol: "CI-V" (letter case ignored) or "TEXT".
QString ProtocolName(bool civ);
bool IsCivProtocolName(const QString& name);
// A CI-V address as the settings write it: two hex digits ("94", "e0");
// def for anything else.
int ParseCivAddress(const QString& text, int def);
QString FormatCivAddress(int address);
