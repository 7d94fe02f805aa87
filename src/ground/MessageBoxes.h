#pragma once
// Every message box of the program goes through here, so that once the
// program is told to end (a termination signal), every box that is open
// or opens later is closed at once as by Escape and the exit sequence
// can always complete.
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace MessageBoxes {

// Shows a modal box and returns the pressed button; escape is the button
// that Escape (and a dismissal) stands for.
QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape);

void Warning(QWidget* parent, const QString& text);   // OK
void Information(QWidget* parent, const QString& text);   // OK
void Error(QWidget* parent, const QString& text);   // OK
bool Confirm(QWidget* parent, const QString& text);   // Yes / No; true on Yes
// A file could not be saved at exit: Retry, Discard (shown as "exit without
// saving") or Cancel, which Escape stands for.
QMessageBox::StandardButton SaveFailed(QWidget* parent, const QString& text);
// A box that does not wait: it stays until the user closes it. What is
// already showing is not shown again: false then (and no box opens), true
// when a box opened or a responder was told. Anything that runs inside the
// link's rounds tells the user through these, so no box runs a loop there
// and boxes raised again and again never pile up.
bool Notify(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);

// Answers boxes in place of the user (tests): gets the text and returns the
// button pressed. An empty responder shows real boxes again.
using TResponder = std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton escape)>;
void SetResponder(TResponder responder);

// From now on every box is answered as by Escape: open ones are closed,
// later ones return without showing. Other modal dialogs (file, colour,
// font) open now or later are rejected, as if cancelled.
void DismissAll();
bool Dismissing();
int OpenCount();

}   // namespace MessageBoxes
