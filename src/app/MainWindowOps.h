/*
 * Implements the lifecycle's TMainOps interface on one window, so the lifecycle can act without
 * knowing the widget. The window is bound at construction, while the forms are handed over
 * separately through SetForms.
 */
#pragma once
// The main window's GUI and system operations for the lifecycle, on Qt.
#include "MainLifecycle.h"

class QWidget;
struct TMainForms;

class TMainWindowOps : public TMainOps {
public:
    explicit TMainWindowOps(QWidget& window);
    // The pointer is kept, not a copy, so the forms must stay alive while it is set.
    void SetForms(const TMainForms* forms) { m_forms = forms; }

    unsigned WheelScrollLines() const override;
    void SetWheelScrollLines(unsigned lines) override;
    bool FileExists(const QString& file) const override;
    void Beep() override;
    void ShowWarning(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    TSaveFailedChoice AskSaveFailed(const QString& file) override;
    void SetCaption(const QString& caption) override;
    void PlaceWindow(const TWindowGeometry& geometry) override;
    TWindowGeometry WindowPlace() const override;
    void ResizeWindow(int width, int height) override;
    void SetSizeable(bool sizeable) override;
    void CloseIfShowing(TFormId form) override;
    void CloseMainWindow() override;
    bool EndRequested() const override;

private:
    QWidget& m_window;
    // Null until SetForms is called, so it has to be tested before use.
    const TMainForms* m_forms = nullptr;
};
