/*
 * Shows the program's message boxes through one function, Show, and keeps a list of those open so
 * that all can be closed at once. Warning, Information, Error and Confirm only choose title, icon
 * and buttons. Once DismissAll has run, Show opens nothing more and gives the escape answer;
 * otherwise a responder, if set, answers in place of the user.
 */
#include "MessageBoxes.h"

#include "ResourceStr.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>

namespace MessageBoxes {
namespace {

// Set by DismissAll and not reset, so it holds for the rest of the run.
bool g_dismissing = false;
QList<QPointer<QMessageBox>> g_open;
TResponder g_responder;

// Clicking the escape button ends the box as if the user had pressed it, so its caller gets the
// usual answer.
void Dismiss(QMessageBox* box)
{
    if (QAbstractButton* escape = box->escapeButton())
        escape->click();
    else
        box->reject();
}

} // namespace

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    if (g_dismissing)
        return escape;
    // Comes after the dismissing test, so a responder is not asked once dismissal has begun.
    if (g_responder)
        return g_responder(text, buttons, escape);
    QMessageBox box(icon, title, text, buttons, parent);
    box.setEscapeButton(escape);
    QPointer<QMessageBox> entry(&box);
    g_open.append(entry);
    box.exec();
    g_open.removeAll(entry);
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    // A box closed without a button counts as the escape answer.
    return pressed == QMessageBox::NoButton ? escape : pressed;
}

void Warning(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Warning, ResourceStr::WarningTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void Information(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Information, QStringLiteral("Rigmo"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void Error(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Critical, ResourceStr::ErrorTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool Confirm(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Question, ResourceStr::ConfirmTitle(), text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
        == QMessageBox::Yes;
}

void SetResponder(TResponder responder)
{
    g_responder = std::move(responder);
}

void DismissAll()
{
    // Set before any box closes: code that resumes after its box may want to ask again, and must
    // not open a new one.
    g_dismissing = true;
    // Innermost first: an outer box's loop can only return after the inner one's.
    const QList<QPointer<QMessageBox>> open = g_open;
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if (*it)
            Dismiss(*it);
}

bool Dismissing()
{
    return g_dismissing;
}

int OpenCount()
{
    int n = 0;
    for (const auto& box : g_open)
        n += box ? 1 : 0;
    return n;
}

} // namespace MessageBoxes
