#pragma once
// The main window's caption, rebuilt from the state each time it may change.
#include "MainState.h"

#include <QString>

QString BuildMainCaption(const TMainState& state);
