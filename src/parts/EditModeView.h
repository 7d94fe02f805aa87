#pragma once
// Whether the panel is in edit mode, for what behaves otherwise in it (the
// tuning input, the command engine). The edit mode owns the answer.
class TEditModeView {
public:
    virtual ~TEditModeView() = default;
    virtual bool EditModeActive() const = 0;
};
