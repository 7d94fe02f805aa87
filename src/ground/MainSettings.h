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
// All keys in one atomic rewrite; false (file untouched) when it failed.
bool WriteSettings(const TMainState& state, QString* error = nullptr);
