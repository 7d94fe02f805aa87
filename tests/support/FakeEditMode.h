#pragma once
// Edit mode as a test sets it.
#include "EditModeView.h"

class TFakeEditMode : public TEditModeView {
public:
    bool EditModeActive() const override { return Active; }

    bool Active = false;
};
