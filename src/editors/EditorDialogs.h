#pragma once
// The questions and file choices the editor windows put to the user, behind
// one small interface so tests answer them in place of modal dialogs.
#include <QString>

class QWidget;

// What the user answers to "save the changes?" when a window closes.
enum class TSaveAnswer { Save, Discard, Cancel };

class TEditorDialogs {
public:
    virtual ~TEditorDialogs() = default;
    // The information beep and a box with text.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // Yes / No; true on Yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // Yes / No / Cancel; Escape is Cancel.
    virtual TSaveAnswer AskSaveChanges(QWidget* parent, const QString& text) = 0;
    // The chosen file, or empty when the user cancelled. start names the file
    // the dialog opens on (and so its folder); filter is "name|pattern|...".
    virtual QString OpenFileName(QWidget* parent, const QString& start, const QString& filter) = 0;
    // Asks before overwriting; defaultSuffix (without dot) is added to a name without one.
    virtual QString SaveFileName(QWidget* parent, const QString& start, const QString& filter,
                                 const QString& defaultSuffix) = 0;
};

// Real message boxes and file dialogs.
TEditorDialogs& StandardEditorDialogs();

// "name|pattern|name|pattern" as a Qt file dialog filter.
QString QtFileFilter(const QString& filter);
