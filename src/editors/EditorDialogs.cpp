/*
 * Puts the editors' questions to the user through Qt message boxes and file dialogs. Editors hold
 * a TEditorDialogs pointer and get the one shared implementation from StandardEditorDialogs; both
 * file methods pass their start name through StartPath and their filter through QtFileFilter.
 */
#include "EditorDialogs.h"

#include "MessageBoxes.h"
#include "ResourceStr.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Takes name and pattern in pairs: "Parts|*.a;*.b|All|*" becomes "Parts (*.a *.b);;All (*)". A
    // last name without a pattern is dropped, and an empty filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out.append(parts[i] + QStringLiteral(" (") + patterns + u')');
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

QString StartPath(const QString& start) { return start.isEmpty() ? QString() : QFileInfo(start).absoluteFilePath(); }

class TStandardDialogs : public TEditorDialogs {
public:
    void Inform(QWidget* parent, const QString& text) override
    {
        QApplication::beep();
        MessageBoxes::Information(parent, text);
    }
    bool Confirm(QWidget* parent, const QString& text) override { return MessageBoxes::Confirm(parent, text); }
    TSaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override
    {
        switch (MessageBoxes::Show(parent, QMessageBox::Question, ResourceStr::ConfirmTitle(), text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
        case QMessageBox::Yes: return TSaveAnswer::Save;
        case QMessageBox::No: return TSaveAnswer::Discard;
        // Every answer but Yes and No counts as Cancel, so dismissing the box neither saves nor
        // discards anything.
        default: return TSaveAnswer::Cancel;
        }
    }
    QString OpenFileName(QWidget* parent, const QString& start, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), StartPath(start), QtFileFilter(filter));
    }
    QString SaveFileName(QWidget* parent, const QString& start, const QString& filter,
                         const QString& defaultSuffix) override
    {
        // Built as an object because the static getSaveFileName has no parameter for a default
        // suffix.
        QFileDialog dialog(parent, QString(), StartPath(start), QtFileFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!start.isEmpty())
            dialog.selectFile(StartPath(start));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    }
};

}   // namespace

TEditorDialogs& StandardEditorDialogs()
{
    // Made at the first call and kept until the program ends, so callers may store its address. It
    // has no data members, so windows can share it freely.
    static TStandardDialogs dialogs;
    return dialogs;
}
