#include "PartsList.h"

#include "FormGeometry.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartEditRules.h"
#include "PartEditorHost.h"
#include "PartEditorWindow.h"
#include "ResourceStr.h"
#include "ui_PartsList.h"

#include <QCloseEvent>
#include <QFileDialog>

using namespace PartEditRules;

namespace {

QString AskSaveName(QWidget* parent)
{
    QFileDialog dialog(parent, ResourceStr::PartsListSaveAsTitle());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("def"));
    dialog.setNameFilter(ResourceStr::PartsFileOpenFilter());   // asks before overwriting
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}   // namespace

TPartsListForm::TPartsListForm(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ui(std::make_unique<Ui::TPartsListForm>()), m_settingsFile(settingsFile),
      m_saveChooser(AskSaveName)
{
    ui->setupUi(this);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsList());
    connect(ui->SaveAction, &QAction::triggered, this, &TPartsListForm::SaveActionExecute);
    connect(ui->AnotherSaveAction, &QAction::triggered, this, &TPartsListForm::AnotherSaveActionExecute);
    connect(ui->ExitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui->EditAction, &QAction::triggered, this, &TPartsListForm::EditActionExecute);
    connect(ui->CheckListBox1, &QListWidget::itemChanged, this, &TPartsListForm::CheckListBox1ClickCheck);
    connect(ui->CheckListBox1, &QListWidget::itemClicked, this, &TPartsListForm::CheckListBox1Click);
    connect(ui->CheckListBox1, &QListWidget::itemDoubleClicked, this, &TPartsListForm::EditActionExecute);
}

TPartsListForm::~TPartsListForm() = default;

void TPartsListForm::SetContext(TMainState* state, TPartEditorHost* host)
{
    m_state = state;
    m_host = host;
}

void TPartsListForm::SetEditors(TPartEditorWindow* buttonEditor, QWidget* displayEditor, QWidget* meterEditor)
{
    m_buttonEditor = buttonEditor;
    m_displayEditor = displayEditor;
    m_meterEditor = meterEditor;
}

QWidget* TPartsListForm::Part(int number) const { return m_host ? m_host->FindPartByNumber(number) : nullptr; }

std::optional<bool> TPartsListForm::SelectedCheck() const
{
    const QListWidgetItem* item = ui->CheckListBox1->currentItem();
    if (!isVisible() || !item || !item->isSelected())
        return std::nullopt;
    return item->checkState() == Qt::Checked;
}

void TPartsListForm::FillList()
{
    m_filling = true;
    ui->CheckListBox1->clear();
    for (int position = 0; position < PartsListCount; ++position) {
        const int number = PartsListNumberAt(position);
        const QWidget* part = Part(number);
        const QString name = part ? part->objectName() : QStringLiteral("Parts%1").arg(number);
        auto* item = new QListWidgetItem(PartsListLine(number, name), ui->CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(part && !part->isHidden() ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void TPartsListForm::showEvent(QShowEvent* event)
{
    FillList();
    m_listChanged = false;
    QMainWindow::showEvent(event);
}

void TPartsListForm::CheckListBox1ClickCheck(QListWidgetItem* item)
{
    if (m_filling)
        return;
    const std::optional<int> number = PartsListLineNumber(item->text());
    if (!number)
        return;
    if (QWidget* part = Part(*number)) {
        part->setVisible(item->checkState() == Qt::Checked);
        part->update();
    }
    m_listChanged = true;
}

void TPartsListForm::EditActionExecute()
{
    const QListWidgetItem* item = ui->CheckListBox1->currentItem();
    if (!item)
        return;
    if (m_buttonEditor && m_buttonEditor->EditorDirty()) {
        const QString question = ResourceStr::PartsListAskApply(m_buttonEditor->EditedNumber());
        if (MessageBoxes::Confirm(this, question))
            m_buttonEditor->ApplyPendingEdits();
    }
    if (const std::optional<int> number = PartsListLineNumber(item->text()))
        emit EditRequested(*number);
}

void TPartsListForm::CheckListBox1Click()
{
    const auto showing = [](const QWidget* w) { return w && w->isVisible(); };
    // The dial editor is not among them: a single click on a dial's line leaves it alone.
    if (isActiveWindow() && (showing(m_buttonEditor) || showing(m_displayEditor) || showing(m_meterEditor)))
        EditActionExecute();
}

void TPartsListForm::SaveActionExecute()
{
    const bool written = m_state && !m_state->PartsFile.isEmpty() ? SaveTo(m_state->PartsFile) : SaveUnderChosenName();
    // The parts file has told the user; the list stays unsaved.
    if (!written)
        return;
    ui->StatusBar1->showMessage(ResourceStr::PartsListSaved(m_state ? m_state->PartsFile : QString()));
    m_listChanged = false;
}

void TPartsListForm::AnotherSaveActionExecute() { SaveUnderChosenName(); }

bool TPartsListForm::SaveTo(const QString& file) { return !m_host || m_host->SavePartsFile(file); }

bool TPartsListForm::SaveUnderChosenName()
{
    const QString name = m_saveChooser(this);
    if (name.isEmpty() || !m_state)
        return true;
    m_state->PartsFile = name;
    if (!SaveTo(name))
        return false;
    m_listChanged = false;
    // The file says which name it was saved under; a failed write is of no consequence.
    WriteSettingString(name, QStringLiteral("TrcvParts"), QStringLiteral("DefFile"), name);
    return true;
}

void TPartsListForm::closeEvent(QCloseEvent* event)
{
    if (m_listChanged && MessageBoxes::Confirm(this, ResourceStr::PartsListAskSave()))
        SaveActionExecute();
    if (m_buttonEditor && m_buttonEditor->isVisible())
        m_buttonEditor->close();
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::PartsList());
    QMainWindow::closeEvent(event);
}
