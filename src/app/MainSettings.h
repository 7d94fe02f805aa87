#pragma once
// The main window's keys of the settings file: read at creation, written at exit.
#include "MainState.h"

void ReadSettings(TMainState& state);
void WriteSettings(const TMainState& state);
