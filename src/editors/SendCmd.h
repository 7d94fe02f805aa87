#pragma once
// The send-command editor: a working copy of the send-command table and the
// start-up list, handed back to the main window explicitly.
#include "LinkSender.h"
#include "MainState.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class TEditorDialogs;

namespace Ui {
class TSendCmdForm;
}

class TSendCmdForm : public QMainWindow {
    Q_OBJECT
public:
    // link: where "send now" goes (none: nowhere, part references kept).
    TSendCmdForm(TMainState& state, TLinkSender* link, QWidget* parent = nullptr);
    ~TSendCmdForm() override;

    // Tests answer the questions and file choices.
    void SetDialogs(TEditorDialogs* dialogs);

    const QStringList& EditTable() const { return m_editTable; }
    const QStringList& EditStartupList() const { return m_editStartupList; }
    const QString& EditFileName() const { return m_editFileName; }
    bool EditModified() const { return m_editModified; }

    void ListBox1Click();
    void Edit1Change();
    void CheckBox1Click();
    // "更新": the command into the edited table, which goes into use when it is the loaded file.
    void UpdateCommandAndTableInUse();
    void DoCommandActionExecute();
    void AddCommandActionExecute();
    void UpdateCommandActionExecute();
    void DeleteCommandActionExecute();
    void ClearCommandActionExecute();
    void SaveToFileActionExecute();
    void SaveAsFileActionExecute();
    void LoadFromFileActionExecute();
    void SortCommandListActionExecute();
    void ExitActionExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // On a CI-V panel the fields must read as bytes; else the user is told why.
    bool CivEntryReads();
    void FormCreate();
    void FormShow();
    // False when the user chose to stay.
    bool FormClose();
    void Saved();
    void FillList();
    void SelectRow(int row);

    std::unique_ptr<Ui::TSendCmdForm> ui;
    TMainState& m_state;
    TLinkSender* m_link;
    TEditorDialogs* m_dialogs;
    QStringList m_editTable;
    QStringList m_editStartupList;
    QString m_editFileName;
    bool m_editModified = false;
    bool m_filling = false;
};
