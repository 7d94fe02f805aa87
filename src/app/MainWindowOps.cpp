/*
 * Carries out the lifecycle's requests on the real main window and application: message boxes, the
 * title, geometry, the wheel setting and closing. Geometry goes through FormGeometry and
 * ApplyFormGeometry both ways, so reading a place and setting it use the same measure.
 */
#include "MainWindowOps.h"

#include "FormGeometry.h"
#include "MainForms.h"
#include "MessageBoxes.h"
#include "ResourceStr.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

TMainWindowOps::TMainWindowOps(QWidget& window) : m_window(window) {}

unsigned TMainWindowOps::WheelScrollLines() const { return static_cast<unsigned>(QApplication::wheelScrollLines()); }

void TMainWindowOps::SetWheelScrollLines(unsigned lines)
{
    // The program's own value; a system-wide setting is never touched.
    QApplication::setWheelScrollLines(static_cast<int>(lines));
}

// Anything in the file's place (a folder too) goes to its loader, which names it.
bool TMainWindowOps::FileExists(const QString& file) const { return QFileInfo::exists(file); }

void TMainWindowOps::Beep() { QApplication::beep(); }

void TMainWindowOps::ShowWarning(const QString& text) { MessageBoxes::Warning(&m_window, text); }

bool TMainWindowOps::AskYesNo(const QString& text) { return MessageBoxes::Confirm(&m_window, text); }

// Turns the button pressed in the box into the lifecycle's own choice, so the lifecycle needs no
// Qt button values.
TMainOps::TSaveFailedChoice TMainWindowOps::AskSaveFailed(const QString& file)
{
    switch (MessageBoxes::SaveFailed(&m_window, ResourceStr::SaveFailedAtExit().arg(QDir::toNativeSeparators(file)))) {
    case QMessageBox::Retry: return TSaveFailedChoice::Retry;
    case QMessageBox::Discard: return TSaveFailedChoice::ExitWithoutSaving;
    // Whatever is neither Retry nor Discard counts as Cancel, so no other answer can drop unsaved
    // work.
    default: return TSaveFailedChoice::Cancel;
    }
}

void TMainWindowOps::SetCaption(const QString& caption) { m_window.setWindowTitle(caption); }

void TMainWindowOps::PlaceWindow(const TWindowGeometry& geometry) { ApplyFormGeometry(m_window, geometry, true); }

TWindowGeometry TMainWindowOps::WindowPlace() const { return FormGeometry(m_window); }

void TMainWindowOps::ResizeWindow(int width, int height)
{
    // Starts from the present geometry so that only the width and height change and the position
    // stays.
    TWindowGeometry g = FormGeometry(m_window);
    g.Width = width;
    g.Height = height;
    ApplyFormGeometry(m_window, g, true);
}

void TMainWindowOps::SetSizeable(bool sizeable)
{
    if (sizeable) {
        // A fixed size is a minimum equal to the maximum, so both limits have to be lifted: a
        // window fixed at 800 by 600 could otherwise neither shrink nor grow.
        m_window.setMinimumSize(0, 0);
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        m_window.setFixedSize(m_window.size());
    }
}

bool TMainWindowOps::CloseIfShowing(TFormId form)
{
    QWidget* w = m_forms ? m_forms->Form(form) : nullptr;
    return !w || !w->isVisible() || w->close();
}

void TMainWindowOps::CloseMainWindow() { m_window.close(); }

bool TMainWindowOps::EndRequested() const { return MessageBoxes::Dismissing(); }
