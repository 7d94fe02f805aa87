/*
 * Edits the periodic-send list by copying command titles from one list box to another. The second
 * box is itself the working copy: it is filled from the main state when the window is shown, and
 * only SaveAndClose copies it back and writes it to the settings file. Cancelling just closes,
 * which drops the changes, while the window geometry is stored on every close.
 */
#include "SKEDSend.h"

#include "CommandTable.h"
#include "EditorDialogs.h"
#include "EditorTables.h"
#include "FormGeometry.h"
#include "IniDocument.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "ui_SKEDSend.h"

#include <QCloseEvent>
#include <QShowEvent>

TSKEDSendForm::TSKEDSendForm(TMainState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), ui(std::make_unique<Ui::TSKEDSendForm>()), m_state(state),
      m_dialogs(&StandardEditorDialogs())
{
    ui->setupUi(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TSKEDSendForm::AddSelectedCommand);
    connect(ui->Button2, &QPushButton::clicked, this, &TSKEDSendForm::RemoveSelectedCommand);
    connect(ui->Button3, &QPushButton::clicked, this, &TSKEDSendForm::SaveAndClose);
    connect(ui->Button4, &QPushButton::clicked, this, &TSKEDSendForm::Cancel);
    RestoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::SKEDSend());
}

TSKEDSendForm::~TSKEDSendForm() = default;

void TSKEDSendForm::SetDialogs(TEditorDialogs* dialogs) { m_dialogs = dialogs ? dialogs : &StandardEditorDialogs(); }

void TSKEDSendForm::showEvent(QShowEvent* event)
{
    // A show event from the window system must not refill the lists, or unsaved changes would be
    // lost.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void TSKEDSendForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::SKEDSend());
    QWidget::closeEvent(event);
}

void TSKEDSendForm::FormShow()
{
    ui->ListBox1->clear();
    ui->ListBox1->addItems(CommandTitles(m_state.SendTable));
    ui->ListBox2->clear();
    ui->ListBox2->addItems(m_state.PeriodicList);
    ui->Button1->setFocus();
}

QStringList TSKEDSendForm::Lines() const
{
    QStringList lines;
    for (int i = 0; i < ui->ListBox2->count(); ++i)
        lines.append(ui->ListBox2->item(i)->text());
    return lines;
}

// AppendSelected works on plain string lists, so a change in length is the sign that a title was
// added; only then does the box get the new last line.
void TSKEDSendForm::AddSelectedCommand()
{
    QStringList titles;
    for (int i = 0; i < ui->ListBox1->count(); ++i)
        titles.append(ui->ListBox1->item(i)->text());
    QStringList lines = Lines();
    EditorTables::AppendSelected(lines, titles, ui->ListBox1->currentRow());
    if (lines.size() != ui->ListBox2->count())
        ui->ListBox2->addItem(lines.last());
}

void TSKEDSendForm::RemoveSelectedCommand()
{
    const int row = ui->ListBox2->currentRow();
    QStringList lines = Lines();
    // The box drops its row only if the copy became shorter, so either both lose the line or
    // neither does.
    EditorTables::RemoveSelected(lines, row);
    if (lines.size() != ui->ListBox2->count())
        delete ui->ListBox2->takeItem(row);
}

void TSKEDSendForm::SaveAndClose()
{
    m_state.PeriodicList = Lines();
    // The list is in use at once; when the file keeps the old one the user
    // is told and the window stays, so the save can be tried again.
    QString error;
    // The callback writes m_state.PeriodicList, so the assignment above has to come first.
    const bool saved = UpdateSettingsFile(
        m_state.SettingsFileName,
        [&](TIniDocument& doc) {
            doc.WriteList(QStringLiteral("SKED Send"), QStringLiteral("Send Command"), m_state.PeriodicList);
        },
        &error);
    if (!saved) {
        m_dialogs->Inform(this, ResourceStr::EditorSaveFailed().arg(error));
        return;
    }
    close();
}

void TSKEDSendForm::Cancel() { close(); }
