/*
 * Edits a working copy of the send-command table through boxes for title, command, parameter and
 * terminator, and can send what the boxes hold over the link. Selecting a line only loads its
 * entry, so changes in the boxes reach the table by an add or an update and in no other way. A
 * separate list of startup titles follows the check box and goes to the main state when the window
 * closes. In CI-V mode, adding, updating and sending first pass the same check of the boxes.
 */
#include "SendCmd.h"

#include "CivText.h"
#include "EditorDialogs.h"
#include "EditorTables.h"
#include "FormGeometry.h"
#include "IniDocument.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "ScopeGuard.h"
#include "TableEditorFiles.h"
#include "UpperCaseValidator.h"
#include "ui_SendCmd.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QSignalBlocker>

using namespace EditorTables;

namespace {
const QString kHeaderValue = QStringLiteral("Send Command List");

TTableFileKind FileKind()
{
    return {kHeaderValue, ResourceStr::SendEditorFilter(), QStringLiteral("SCM"), ResourceStr::SendTableReadError(),
            ResourceStr::NotSendTable()};
}

// Removes every match regardless of case, in line with the case-insensitive lookups of the startup
// list elsewhere in this form.
void RemoveTitle(QStringList& list, const QString& title)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const QString& t) { return t.compare(title, Qt::CaseInsensitive) == 0; }),
               list.end());
}
}   // namespace

// The link may be null; DoCommandActionExecute then logs the text without sending it.
TSendCmdForm::TSendCmdForm(TMainState& state, TLinkSender* link, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TSendCmdForm>()), m_state(state), m_link(link),
      m_dialogs(&StandardEditorDialogs())
{
    ui->setupUi(this);
    ui->Edit2->setValidator(new TUpperCaseValidator(ui->Edit2));
    ui->ListBox1->addAction(ui->SortCommandListAction);

    // A choice of the user's, not the current row the list sets on focus.
    connect(ui->ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // A click on the line already selected shows its entry again (showing twice changes nothing).
    connect(ui->ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });

    const std::pair<QAction*, void (TSendCmdForm::*)()> actions[] = {
        {ui->DoCommandAction, &TSendCmdForm::DoCommandActionExecute},
        {ui->AddCommandAction, &TSendCmdForm::AddCommandActionExecute},
        {ui->UpdateCommandAction, &TSendCmdForm::UpdateCommandActionExecute},
        {ui->DeleteCommandAction, &TSendCmdForm::DeleteCommandActionExecute},
        {ui->ClearCommandAction, &TSendCmdForm::ClearCommandActionExecute},
        {ui->SaveToFileAction, &TSendCmdForm::SaveToFileActionExecute},
        {ui->SaveAsFileAction, &TSendCmdForm::SaveAsFileActionExecute},
        {ui->LoadFromFileAction, &TSendCmdForm::LoadFromFileActionExecute},
        {ui->SortCommandListAction, &TSendCmdForm::SortCommandListActionExecute},
        {ui->ExitAction, &TSendCmdForm::ExitActionExecute},
    };
    for (const auto& [action, handler] : actions)
        connect(action, &QAction::triggered, this, handler);
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {ui->Button1, ui->DoCommandAction},     {ui->Button4, ui->AddCommandAction},
        {ui->Button5, ui->DeleteCommandAction}, {ui->Button3, ui->SaveToFileAction},
        {ui->Button8, ui->ClearCommandAction},  {ui->Button2, ui->LoadFromFileAction},
        {ui->Button6, ui->ExitAction},
    };
    for (const auto& [button, action] : buttons)
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Not routed through UpdateCommandAction, because this button also hands the table to the main
    // state.
    connect(ui->Button7, &QPushButton::clicked, this, &TSendCmdForm::UpdateCommandAndTableInUse);

    FormCreate();
}

TSendCmdForm::~TSendCmdForm() = default;

void TSendCmdForm::SetDialogs(TEditorDialogs* dialogs) { m_dialogs = dialogs ? dialogs : &StandardEditorDialogs(); }

void TSendCmdForm::FormCreate()
{
    const QString& ini = m_state.SettingsFileName;
    RestoreFormGeometry(*this, ini, WindowKeys::SendCommand());
    ui->Edit4->setText(
        ReadSettingString(ini, QStringLiteral("Parameter"), QStringLiteral("Terminator"), QStringLiteral(";")));
    // The startup titles are read only here. FormShow does not reload them, so they carry over
    // from one opening of the window to the next.
    ReadSettingList(ini, QStringLiteral("Initial"), QStringLiteral("SendIniList"), m_editStartupList);
}

void TSendCmdForm::showEvent(QShowEvent* event)
{
    // Only a show made by the program reloads the table; one from the window system would discard
    // unsaved edits.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TSendCmdForm::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TSendCmdForm::FormShow()
{
    m_editFileName = m_state.SendCommandFile;
    m_editTable = m_state.SendTable;
    FillList();
    ui->ListBox2->clear();
    m_editModified = false;
    m_filling = false;
}

void TSendCmdForm::FillList()
{
    // Refilling the list must not count as a selection, which would load an entry into the boxes.
    const QSignalBlocker block(ui->ListBox1);
    ui->ListBox1->clear();
    ui->ListBox1->addItems(ListedNames(m_editTable, kHeaderValue));
}

// Selects without signals, so the boxes keep what was typed; after an add they already show the
// new entry.
void TSendCmdForm::SelectRow(int row)
{
    const QSignalBlocker block(ui->ListBox1);
    ui->ListBox1->setCurrentRow(row);
}

// The guard matters because setting the title unticks the check box through Edit1Change. Suppose a
// startup title is selected while the box is ticked: without m_filling, that untick would reach
// CheckBox1Click with the new title already in Edit1 and remove it from the startup list.
void TSendCmdForm::ListBox1Click()
{
    const int row = SelectedRow(ui->ListBox1);
    if (row < 0)
        return;
    QListWidgetItem* item = ui->ListBox1->item(row);
    TFlagGuard filling(m_filling);
    const QString title = item->text();
    ui->Edit1->setText(title);
    // Cleared first, so an entry whose value cannot be split shows an empty command and parameter
    // instead of those of the previous entry.
    ui->Edit2->clear();
    ui->Edit3->clear();
    if (const auto f = SplitSendValue(EntryValue(m_editTable, title))) {
        ui->Edit2->setText(f->Command);
        ui->Edit3->setText(f->Parameter);
        ui->Edit4->setText(f->Terminator);
    }
    // Has to come after the title is set, since that step unticks the box.
    ui->CheckBox1->setChecked(m_editStartupList.contains(title, Qt::CaseInsensitive));
}

// The tick belongs to one title, so a change of title clears it. This also runs when ListBox1Click
// fills the boxes.
void TSendCmdForm::Edit1Change() { ui->CheckBox1->setChecked(false); }

// Acts only on a tick made with a line selected and a title present, not on one set while an entry
// is loading. The modified flag stays out of it: it covers the table file, while startup titles go
// to the settings file whenever the window closes.
void TSendCmdForm::CheckBox1Click()
{
    const QString title = ui->Edit1->text();
    if (m_filling || SelectedRow(ui->ListBox1) < 0 || title.isEmpty())
        return;
    if (ui->CheckBox1->isChecked()) {
        if (!m_editStartupList.contains(title, Qt::CaseInsensitive))
            m_editStartupList.append(title);
    } else {
        RemoveTitle(m_editStartupList, title);
    }
}

void TSendCmdForm::AddCommandActionExecute()
{
    const QString title = ui->Edit1->text();
    if (HasEntry(m_editTable, title)) {
        m_dialogs->Inform(this, ResourceStr::EditorAlreadyRegistered());
        return;
    }
    // Checked before anything is changed, so a refused entry reaches neither the table nor the
    // list.
    if (!CivEntryReads())
        return;
    // A table line has the form title=value, with the value joined from the three boxes in the
    // order command, parameter, terminator.
    m_editTable.append(title + u'=' + JoinSendValue({ui->Edit2->text(), ui->Edit3->text(), ui->Edit4->text()}));
    ui->ListBox1->addItem(title);
    SelectRow(ui->ListBox1->count() - 1);
    m_editModified = true;
}

void TSendCmdForm::UpdateCommandActionExecute()
{
    const int row = SelectedRow(ui->ListBox1);
    if (row < 0)
        return;
    QListWidgetItem* item = ui->ListBox1->item(row);
    const QString title = ui->Edit1->text();
    const TSendFields fields{ui->Edit2->text(), ui->Edit3->text(), ui->Edit4->text()};
    // The boxes as the entry showed them are no edit, also when its text
    // would be written another way ("FA,;" shows as "FA", "", ";").
    if (item->text() == title && HasEntry(m_editTable, title) &&
        SplitSendValue(EntryValue(m_editTable, title)) == fields)
        return;
    // Comes after the comparison above, so an unchanged entry raises no message even if it would
    // fail the check.
    if (!CivEntryReads())
        return;
    item->setText(title);
    SetEntryValue(m_editTable, title, JoinSendValue(fields));
    m_editModified = true;
}

void TSendCmdForm::UpdateCommandAndTableInUse()
{
    UpdateCommandActionExecute();
    // The panel uses the edited table at once (a new command too); whether
    // it is unsaved is the edits' business, not this hand-over's.
    if (SameFileName(m_editFileName, m_state.SendCommandFile))
        m_state.SendTable = m_editTable;
}

void TSendCmdForm::DeleteCommandActionExecute()
{
    const int row = SelectedRow(ui->ListBox1);
    if (row < 0)
        return;
    if (!m_dialogs->Confirm(this, ResourceStr::EditorConfirmDelete().arg(ui->Edit1->text())))
        return;
    const QString title = ui->ListBox1->item(row)->text();
    RemoveEntry(m_editTable, title);
    // The startup list must not keep the title of a command that is no longer in the table.
    RemoveTitle(m_editStartupList, title);
    {
        // Blocked so that removing the line does not load a neighbour's entry into the boxes,
        // which are cleared below.
        const QSignalBlocker block(ui->ListBox1);
        delete ui->ListBox1->takeItem(row);
        ui->ListBox1->setCurrentRow(-1);
    }
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
    m_editModified = true;
}

// The terminator stays for the next entry. Clearing the title also unticks the check box, but
// CheckBox1Click returns on an empty title, so the startup list is untouched.
void TSendCmdForm::ClearCommandActionExecute()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
}

void TSendCmdForm::SortCommandListActionExecute()
{
    // Compared after sorting, so only a real change of order marks the table as modified.
    const QStringList before = m_editTable;
    SortListAndTable(ui->ListBox1, m_editTable);
    if (m_editTable != before)
        m_editModified = true;
}

// Sends the contents of the boxes, not the stored entry, so a command can be tried before it is
// added or updated.
void TSendCmdForm::DoCommandActionExecute()
{
    if (ui->Edit2->text().isEmpty())
        return;
    const TSendFields fields{ui->Edit2->text(), ui->Edit3->text(), ui->Edit4->text()};
    if (!CivEntryReads())
        return;
    // Part values are filled in by the link; without one the text passes through unchanged.
    const QString t = SendNowText(
        fields, [this](const QString& v) { return m_link ? m_link->SubstitutePartValues(v) : v; }, m_state.CivProtocol);
    if (m_link && !t.isEmpty())
        m_link->SendString(t);
    // The newest text goes on top. A CI-V frame consists of bytes, so it is logged as a
    // description instead of the raw string.
    ui->ListBox2->insertItem(0, m_state.CivProtocol ? CivText::DescribeFrame(CivText::BytesOf(t)) : t);
}

// Passes everything when CI-V is off. On a problem it tells the user itself, so callers only need
// to return.
bool TSendCmdForm::CivEntryReads()
{
    if (!m_state.CivProtocol)
        return true;
    const QString problem = CivSendProblem({ui->Edit2->text(), ui->Edit3->text(), ui->Edit4->text()});
    if (problem.isEmpty())
        return true;
    m_dialogs->Inform(this, problem);
    return false;
}

void TSendCmdForm::LoadFromFileActionExecute()
{
    if (!OpenTableFile(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        return;
    // The boxes may keep the old entry, because selecting a line in this form never stores them
    // into the table.
    FillList();
}

void TSendCmdForm::SaveToFileActionExecute()
{
    if (SaveTableFile(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        Saved();
}

void TSendCmdForm::SaveAsFileActionExecute()
{
    if (SaveTableFileAs(*m_dialogs, this, FileKind(), m_editTable, m_editFileName))
        Saved();
}

void TSendCmdForm::Saved()
{
    m_editModified = false;
    // The panel would read this file at its next start: what was saved into
    // the file in use is in use now, so a new command works at once.
    if (SameFileName(m_editFileName, m_state.SendCommandFile))
        m_state.SendTable = m_editTable;
}

void TSendCmdForm::ExitActionExecute() { close(); }

// Nothing is stored until the question about unsaved changes has been settled; if the user stays,
// settings and startup list remain as they were.
bool TSendCmdForm::FormClose()
{
    if (!AskToSaveChanges(*m_dialogs, this, m_editModified, ResourceStr::SendEditorSaveChanges(),
                          [this] { SaveToFileActionExecute(); }))
        return false;
    // One save for all of the window's keys.
    UpdateSettingsFile(m_state.SettingsFileName, [this](TIniDocument& ini) {
        StoreFormGeometry(*this, ini, WindowKeys::SendCommand());
        // The receive-command window stores its terminator under the same key, so with a shared
        // settings file the window closed last decides what both read when next created.
        ini.SetValue(QStringLiteral("Parameter"), QStringLiteral("Terminator"), ui->Edit4->text());
        ini.WriteList(QStringLiteral("Initial"), QStringLiteral("SendIniList"), m_editStartupList);
    });
    // The only place where the startup titles reach the main state.
    m_state.StartupList = m_editStartupList;
    return true;
}
