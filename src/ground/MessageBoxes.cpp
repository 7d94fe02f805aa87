/*
 * Shows the program's message boxes and can close them all when it has to stop. Questions run
 * through one modal function that waits for an answer, while notices are shown without blocking.
 * Both first look at the dismissing flag, then at the responder, which answers in place of a real
 * box, and both list their open boxes so that dismissal can reach them. Nothing here clears the
 * flag once it is set.
 */
#include "MessageBoxes.h"

#include "ResourceStr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>

namespace MessageBoxes {
namespace {

bool g_dismissing = false;
// Boxes in order of opening. The pointers turn null when a box is destroyed, so entries need a
// check before use.
QList<QPointer<QMessageBox>> g_open;
TResponder g_responder;

void Dismiss(QMessageBox* box)
{
    // Clicking makes the waiting Run see an ordinary answer; a box with no escape button set is
    // rejected instead.
    if (QAbstractButton* escape = box->escapeButton())
        escape->click();
    else
        box->reject();
}

// File, colour and font dialogs do not go through Show: once dismissing,
// each is rejected as soon as it is shown, like a box answered by Escape.
class TLateDialogRejecter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The reject is queued so that it runs after the show event has been dealt with. Returning
        // false lets that event through, and dialogs that are not modal are left alone.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

}   // namespace

namespace {

// Show, with some standard buttons given the program's own words.
QMessageBox::StandardButton Run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape,
                                const QList<QPair<QMessageBox::StandardButton, QString>>& renamed = {})
{
    // Comes before the responder, so during dismissal every question gets its escape answer
    // without asking anyone.
    if (g_dismissing)
        return escape;
    if (g_responder)
        return g_responder(text, buttons, escape);
    QMessageBox box(icon, title, text, buttons, parent);
    box.setEscapeButton(escape);
    for (const auto& [button, caption] : renamed)
        if (QAbstractButton* b = box.button(button))
            b->setText(caption);
    QPointer<QMessageBox> entry(&box);
    g_open.append(entry);
    // Runs a nested event loop, in which further boxes may open and DismissAll may be called.
    box.exec();
    g_open.removeAll(entry);
    // A box rejected without a click has no clicked button, and that counts as the escape answer.
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    return pressed == QMessageBox::NoButton ? escape : pressed;
}

}   // namespace

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    return Run(parent, icon, title, text, buttons, escape);
}

QMessageBox::StandardButton SaveFailed(QWidget* parent, const QString& text)
{
    // Cancel is the escape answer, so closing or dismissing the box never discards the unsaved
    // data by itself.
    return Run(parent, QMessageBox::Warning, ResourceStr::WarningTitle(), text,
               QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel,
               {{QMessageBox::Discard, ResourceStr::ExitWithoutSaving()}});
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

// True when the notice was shown or given to the responder; false when it was dropped because of
// dismissal or because the same text is already on screen.
bool Notify(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_dismissing)
        return false;
    if (g_responder) {
        g_responder(text, QMessageBox::Ok, QMessageBox::Ok);
        return true;
    }
    // Clears out boxes already destroyed; the loop below uses each pointer without a null check.
    g_open.removeAll(QPointer<QMessageBox>());
    for (const QPointer<QMessageBox>& open : std::as_const(g_open))
        if (open->windowModality() == Qt::NonModal && open->isVisible() && open->text() == text)
            return false;
    const QString title = icon == QMessageBox::Critical      ? ResourceStr::ErrorTitle()
                          : icon == QMessageBox::Information ? QStringLiteral("Rigmo")
                                                             : ResourceStr::WarningTitle();
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    // Nobody waits for this box, so it deletes itself on closing and its list entry turns null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    g_open.append(QPointer<QMessageBox>(box));
    box->show();
    return true;
}

bool Confirm(QWidget* parent, const QString& text)
{
    // Only a Yes gives true; closing the box or dismissing it counts as No.
    return Show(parent, QMessageBox::Question, ResourceStr::ConfirmTitle(), text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}

void SetResponder(TResponder responder) { g_responder = std::move(responder); }

void DismissAll()
{
    // Later calls still close open boxes, but the event filter must be installed only once.
    const bool first = !g_dismissing;
    // Set before the clicks, since code that resumes after an answer may ask something else and
    // must not open a new box.
    g_dismissing = true;
    // Innermost first: an outer box's loop can only return after the inner one's.
    const QList<QPointer<QMessageBox>> open = g_open;
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if (*it)
            Dismiss(*it);
    if (!first || !qApp)
        return;
    // Other modal dialogs open now (a file dialog at exit, say), and later ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w);
            dialog && dialog->isVisible() && dialog->isModal() && !qobject_cast<QMessageBox*>(dialog))
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    // Installed on the application, it sees the events of all its widgets, and the application
    // owns it.
    qApp->installEventFilter(new TLateDialogRejecter(qApp));
}

bool Dismissing() { return g_dismissing; }

int OpenCount()
{
    int n = 0;
    // Destroyed notices stay listed as null until the next Notify clears them, so they are not
    // counted.
    for (const auto& box : g_open)
        n += box ? 1 : 0;
    return n;
}

}   // namespace MessageBoxes
