/*
 * Keeps a working table, its file name and a modified flag, and moves rows between that table and
 * the grid. Showing the window resets all three from the main state. Selecting a list line first
 * stores the rows of the command being left and then shows the chosen one, while the action
 * handlers change the working table directly. The table goes back to the main state only through
 * 更新 or a successful save, and only when the edited file is the one in use. Closing settles
 * unsaved changes before the window's settings are written.
 */
#include "ReceiveCmd.h"

#include "EditorDialogs.h"
#include "EditorTables.h"
#include "FormGeometry.h"
#include "IniDocument.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "TableEditorFiles.h"
#include "UpperCaseValidator.h"
#include "ui_ReceiveCmd.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QSignalBlocker>

using namespace EditorTables;

namespace {
// Shared by the file description below and by the list display, so both go by the same header
// text.
const QString kHeaderValue = QStringLiteral("Receive Command List");

// Passed to each open and save call, so loading and saving agree on header, filter, extension and
// messages.
TTableFileKind FileKind()
{
    return {kHeaderValue, ResourceStr::ReceiveEditorFilter(), QStringLiteral("RCM"),
            ResourceStr::ReceiveTableReadError(), ResourceStr::NotReceiveTable()};
}
}

TReceiveCmdForm::TReceiveCmdForm(TMainState& state, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TReceiveCmdForm>()), m_state(state),
      m_dialogs(&StandardEditorDialogs())
{
    ui->setupUi(this);
    // setValidator does not take ownership; the validator is deleted because Edit2 is its parent.
    ui->Edit2->setValidator(new TUpperCaseValidator(ui->Edit2));
    ui->ListBox1->addAction(ui->SortCommandListAction);
    ui->ValueListEditor1->setHorizontalHeaderLabels({tr("桁数"), tr("表示パーツ")});
    ui->ValueListEditor1->setColumnWidth(0, 38);
    ui->ValueListEditor1->setColumnWidth(1, 325);

    // A choice of the user's, not the current row the list sets on focus.
    connect(ui->ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // A click on the line already selected shows its entry again (showing twice changes nothing).
    connect(ui->ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // All handlers take no arguments and return nothing, so one array of member pointers can hold
    // them; connect drops the checked flag that triggered carries.
    const std::pair<QAction*, void (TReceiveCmdForm::*)()> actions[] = {
        {ui->AddCommandAction, &TReceiveCmdForm::AddCommandActionExecute},
        {ui->UpdateCommandAction, &TReceiveCmdForm::UpdateCommandActionExecute},
        {ui->DeleteCommandAction, &TReceiveCmdForm::DeleteCommandActionExecute},
        {ui->ClearCommandAction, &TReceiveCmdForm::ClearCommandActionExecute},
        {ui->SaveToFileAction, &TReceiveCmdForm::SaveToFileActionExecute},
        {ui->SaveAsFileAction, &TReceiveCmdForm::SaveAsFileActionExecute},
        {ui->LoadFromFileAction, &TReceiveCmdForm::LoadFromFileActionExecute},
        {ui->SortCommandListAction, &TReceiveCmdForm::SortCommandListActionExecute},
        {ui->CloseAction, &TReceiveCmdForm::CloseActionExecute},
    };
    for (const auto& [action, handler] : actions)
        connect(action, &QAction::triggered, this, handler);
    // These buttons trigger the actions instead of calling the handlers, so a button and its
    // action cannot drift apart.
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {ui->Button1, ui->AddCommandAction},   {ui->Button3, ui->DeleteCommandAction},
        {ui->Button6, ui->SaveToFileAction},   {ui->Button7, ui->ClearCommandAction},
        {ui->Button4, ui->LoadFromFileAction}, {ui->Button5, ui->CloseAction},
    };
    for (const auto& [button, action] : buttons)
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Connected straight to its own handler because this button also hands the table to the main
    // state, which UpdateCommandAction does not do.
    connect(ui->Button2, &QPushButton::clicked, this, &TReceiveCmdForm::UpdateCommandAndTableInUse);

    FormCreate();
}

TReceiveCmdForm::~TReceiveCmdForm() = default;

// Null selects the standard dialogs, so m_dialogs is never null and the handlers use it unchecked.
// The form does not delete the object it is given.
void TReceiveCmdForm::SetDialogs(TEditorDialogs* dialogs) { m_dialogs = dialogs ? dialogs : &StandardEditorDialogs(); }

void TReceiveCmdForm::FormCreate()
{
    const QString& ini = m_state.SettingsFileName;
    RestoreFormGeometry(*this, ini, WindowKeys::ReceiveCommand());
    // This name holds only until the window is shown, when FormShow replaces it with the file name
    // from the main state.
    m_editFileName = ReadSettingString(ini, QStringLiteral("Files"), QStringLiteral("ReceiveCommand"),
                                       QStringLiteral("RC_Mavik.RCM"));
    ui->Edit1->setText(
        ReadSettingString(ini, QStringLiteral("Parameter"), QStringLiteral("CommandLength"), QStringLiteral("2")));
    // If the combo box is not editable, setCurrentText changes nothing when no item matches the
    // stored text.
    ui->ComboBox1->setCurrentText(
        ReadSettingString(ini, QStringLiteral("Parameter"), QStringLiteral("Terminator"), QStringLiteral(";")));
}

void TReceiveCmdForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would throw away edits in progress.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TReceiveCmdForm::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Starts over from the table in use, so nothing from an earlier opening survives. With Edit2
// empty, the first selection has no previous command whose rows it would store.
void TReceiveCmdForm::FormShow()
{
    m_editFileName = m_state.ReceiveCommandFile;
    m_editModified = false;
    m_editTable = m_state.ReceiveTable;
    CommandListDisplay();
    ui->Edit2->clear();
    ui->ValueListEditor1->Clear();
}

void TReceiveCmdForm::CommandListDisplay()
{
    // Clearing and refilling can change the selection; with signals blocked, ListBox1Click does
    // not run on a half-filled list.
    const QSignalBlocker block(ui->ListBox1);
    ui->ListBox1->clear();
    ui->ListBox1->addItems(ListedNames(m_editTable, kHeaderValue));
}

// Stores the grid's rows under the command in Edit2, or removes the entry when the rows give an
// empty value. A command with neither entry nor rows changes nothing, so no empty entry appears
// and the modified flag stays as it was.
void TReceiveCmdForm::UpdateCommandActionExecute()
{
    const QString command = ui->Edit2->text();
    if (command.trimmed().isEmpty())
        return;
    const TGridRows rows = ui->ValueListEditor1->Rows();
    const QString value = ValueOfRows(rows);
    // The check is skipped for an empty value, so an entry can still be emptied when its command
    // would not pass.
    if (m_state.CivProtocol && !value.isEmpty()) {
        const QString problem = CivReceiveProblem(command, rows);
        if (!problem.isEmpty()) {
            m_dialogs->Inform(this, problem);
            return;
        }
    }
    // The rows as the entry showed them are no edit.
    if (HasEntry(m_editTable, command)) {
        const QString old = EntryValue(m_editTable, command);
        // The rows are compared as well as the text, because the stored text may be written
        // differently from what ValueOfRows produces for the same rows.
        if (old == value || RowsOfValue(old) == rows)
            return;
    } else if (value.isEmpty()) {
        return;
    }
    if (value.isEmpty())
        RemoveEntry(m_editTable, command);
    else
        SetEntryValue(m_editTable, command, value);
    m_editModified = true;
}

// Searches the list, not the table: a command added without rows has a line but no entry yet. The
// comparison is exact, including case.
bool TReceiveCmdForm::Listed(const QString& command) const
{
    for (int i = 0; i < ui->ListBox1->count(); ++i)
        if (ui->ListBox1->item(i)->text() == command)
            return true;
    return false;
}

// Edit2 still names the command being left when this starts, so its rows must be stored before
// both controls are overwritten. One mouse click can run this twice; the second pass compares the
// rows just shown with their own entry.
void TReceiveCmdForm::ListBox1Click()
{
    const int row = SelectedRow(ui->ListBox1);
    if (row < 0)
        return;
    QListWidgetItem* item = ui->ListBox1->item(row);
    // Leaving a command keeps its rows; a command that is not in the list
    // (one that 追加 refused) stays out of the table.
    if (Listed(ui->Edit2->text()))
        UpdateCommandActionExecute();
    const QString command = item->text();
    ui->Edit2->setText(command);
    ui->ValueListEditor1->SetRows(RowsOfValue(EntryValue(m_editTable, command)));
}

// Refuses a duplicate, then a command of the wrong form, and only then adds the list line. Storing
// the rows is left to UpdateCommandActionExecute, so a command without rows gets a line now and an
// entry once it has rows.
void TReceiveCmdForm::AddCommandActionExecute()
{
    const QString command = ui->Edit2->text();
    if (HasEntry(m_editTable, command)) {
        m_dialogs->Inform(this, ResourceStr::EditorAlreadyRegistered());
        return;
    }
    // A CI-V reply is named by one or two bytes, whatever the command length box says.
    if (m_state.CivProtocol) {
        // Empty rows are passed so that only the command is judged here; the real rows are checked
        // during the update below.
        const QString problem = CivReceiveProblem(command, {});
        if (!problem.isEmpty()) {
            m_dialogs->Inform(this, problem);
            return;
        }
    } else if (!CommandLengthMatches(ui->Edit1->text(), command)) {
        m_dialogs->Inform(this, ResourceStr::EditorCommandLengthDiffers());
        return;
    }
    {
        // Selecting the new line would otherwise run ListBox1Click in the middle of the add and
        // reload the grid. The block ends before the explicit update.
        const QSignalBlocker block(ui->ListBox1);
        ui->ListBox1->addItem(command);
        ui->ListBox1->setCurrentRow(ui->ListBox1->count() - 1);
    }
    UpdateCommandActionExecute();
}

// The hand-over happens even when the update stored nothing, so earlier deletions and sorting go
// into use too. The modified flag is left alone, since no file has been written.
void TReceiveCmdForm::UpdateCommandAndTableInUse()
{
    UpdateCommandActionExecute();
    if (SameFileName(m_editFileName, m_state.ReceiveCommandFile))
        m_state.ReceiveTable = m_editTable;
}

void TReceiveCmdForm::DeleteCommandActionExecute()
{
    const int row = SelectedRow(ui->ListBox1);
    if (row < 0)
        return;
    const QString command = ui->ListBox1->item(row)->text();
    if (!m_dialogs->Confirm(this, ResourceStr::EditorConfirmDelete().arg(command)))
        return;
    RemoveEntry(m_editTable, command);
    {
        // Taking out a line can move the selection to a neighbour; blocked, that loads no other
        // command, and row -1 leaves nothing current.
        const QSignalBlocker block(ui->ListBox1);
        // takeItem gives the item to the caller, which has to delete it.
        delete ui->ListBox1->takeItem(row);
        ui->ListBox1->setCurrentRow(-1);
    }
    m_editModified = true;
    ui->Edit2->clear();
    ui->ValueListEditor1->Clear();
}

// Empties only the grid and leaves the command in Edit2, so an update made while the grid is still
// empty removes that command's entry.
void TReceiveCmdForm::ClearCommandActionExecute() { ui->ValueListEditor1->Clear(); }

void TReceiveCmdForm::SortCommandListActionExecute()
{
    // The earlier order is kept for comparison, so sorting a table that is already in order does
    // not count as an edit.
    const QStringList before = m_editTable;
    SortListAndTable(ui->ListBox1, m_editTable);
    if (m_editTable != before)
        m_editModified = true;
}

void TReceiveCmdForm::LoadFromFileActionExecute()
{
    if (!OpenTableFile(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        return;
    // The command shown was the old table's: the next selection would
    // otherwise store its rows into the table just opened.
    ui->Edit2->clear();
    ui->ValueListEditor1->Clear();
    CommandListDisplay();
}

void TReceiveCmdForm::SaveToFileActionExecute()
{
    if (SaveTableFile(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        Saved();
}

void TReceiveCmdForm::SaveAsFileActionExecute()
{
    if (SaveTableFileAs(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        Saved();
}

// Runs only after a save that reported success; a failed or cancelled one leaves the modified flag
// and the table in use as they were.
void TReceiveCmdForm::Saved()
{
    m_editModified = false;
    // The panel would read this file at its next start: what was saved into
    // the file in use is in use now, so a new command works at once.
    if (SameFileName(m_editFileName, m_state.ReceiveCommandFile))
        m_state.ReceiveTable = m_editTable;
}

// Goes through closeEvent, so this action asks about unsaved changes just as closing from the
// title bar does.
void TReceiveCmdForm::CloseActionExecute() { close(); }

// Command length and terminator do not touch the modified flag; they are stored on each close that
// goes ahead, without a question.
bool TReceiveCmdForm::FormClose()
{
    if (!AskToSaveChanges(*m_dialogs, this, m_editModified, ResourceStr::ReceiveEditorSaveChanges(),
                          [this] { SaveToFileActionExecute(); }))
        return false;
    // One save for all of the window's keys.
    UpdateSettingsFile(m_state.SettingsFileName, [this](TIniDocument& ini) {
        StoreFormGeometry(*this, ini, WindowKeys::ReceiveCommand());
        // The same key that FormCreate reads.
        ini.SetValue(QStringLiteral("Files"), QStringLiteral("ReceiveCommand"), m_editFileName);
        ini.SetValue(QStringLiteral("Parameter"), QStringLiteral("CommandLength"), ui->Edit1->text());
        ini.SetValue(QStringLiteral("Parameter"), QStringLiteral("Terminator"), ui->ComboBox1->currentText());
    });
    return true;
}
