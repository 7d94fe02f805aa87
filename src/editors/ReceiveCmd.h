#pragma once
// The receive-command editor: a working copy of the receive-command table,
// one command at a time as rows of digit counts and parts, handed back to
// the main window explicitly.
#include "MainState.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class TEditorDialogs;

namespace Ui {
class TReceiveCmdForm;
}

class TReceiveCmdForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TReceiveCmdForm(TMainState& state, QWidget* parent = nullptr);
    ~TReceiveCmdForm() override;

    void SetDialogs(TEditorDialogs* dialogs);

    const QStringList& EditTable() const { return m_editTable; }
    const QString& EditFileName() const { return m_editFileName; }
    bool EditModified() const { return m_editModified; }

    void CommandListDisplay();
    void ListBox1Click();
    // "更新": the command into the edited table, which goes into use when it is the loaded file.
    void UpdateCommandAndTableInUse();
    void AddCommandActionExecute();
    void UpdateCommandActionExecute();
    void DeleteCommandActionExecute();
    void ClearCommandActionExecute();
    void SaveToFileActionExecute();
    void SaveAsFileActionExecute();
    void LoadFromFileActionExecute();
    void SortCommandListActionExecute();
    void CloseActionExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // False when the user chose to stay.
    bool FormClose();
    void Saved();
    bool Listed(const QString& command) const;

    std::unique_ptr<Ui::TReceiveCmdForm> ui;
    TMainState& m_state;
    TEditorDialogs* m_dialogs;
    QStringList m_editTable;
    QString m_editFileName;
    bool m_editModified = false;
};
