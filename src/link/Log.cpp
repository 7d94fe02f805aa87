/*
 * Shows the log model in a window and ties the shared link actions to its menus, its monitor bar
 * and its file saving. The window keeps no switch state of its own: it asks the link, and changes
 * the switch by triggering the shared action, so that every menu stays in step. Its place is read
 * from the settings file at each showing and written back at closing.
 */
#include "Log.h"
#include "ui_Log.h"

#include "FormGeometry.h"
#include "MessageBoxes.h"
#include "ResourceStr.h"
#include "TextFile.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QShowEvent>

TLogForm::TLogForm(TMainState& state, TLinkActions& actions, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ui(std::make_unique<Ui::TLogForm>()), m_state(state), m_actions(actions)
{
    ui->setupUi(this);
    ui->ListBox1->setModel(&m_model);

    ui->ControlMenu->addAction(m_actions.SendDisableAction);
    ui->ControlMenu->addAction(m_actions.SendEnableAction);
    ui->ControlMenu->addAction(m_actions.DebugSwAction);
    m_popup.addAction(m_actions.SendDisableAction);
    m_popup.addAction(m_actions.SendEnableAction);
    m_popup.addAction(m_actions.DebugSwAction);
    m_popup.addAction(ui->SaveToFileAction);
    m_popup.addAction(ui->ClearAction);
    // A scroll area reports this position in viewport coordinates, so it is mapped from the
    // viewport and not from the list itself.
    connect(ui->ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popup.popup(ui->ListBox1->viewport()->mapToGlobal(p)); });

    connect(ui->ClearAction, &QAction::triggered, this, &TLogForm::ClearActionExecute);
    connect(ui->SaveToFileAction, &QAction::triggered, this, &TLogForm::SaveToFileActionExecute);
    connect(ui->N3, &QAction::triggered, this, &QWidget::close);
    connect(ui->MonitorOnButton, &QPushButton::clicked, this, &TLogForm::SwitchMonitorOn);
    connect(m_actions.DebugSwAction, &QAction::toggled, this, &TLogForm::ShowMonitorState);
    connect(&m_actions.Link(), &TRigLink::CaptionChanged, this, &TLogForm::ShowMonitorState);
    ShowMonitorState();

    AskSaveFileName = [this](const QString& proposed) { return RunSaveDialog(proposed); };
    ShowMessage = [this](const QString& text) { MessageBoxes::Information(this, text); };
}

TLogForm::~TLogForm() = default;

QString TLogForm::ProposedLogFileName(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyMMddHHmm")) + QStringLiteral("_trcv.log");
}

void TLogForm::ClearActionExecute() { m_model.Clear(); }

void TLogForm::SaveToFileActionExecute()
{
    // The monitor goes off before the dialog opens and stays off afterwards, also when the user
    // cancels or the write fails.
    if (m_actions.Link().MonitorOn()) {
        m_actions.DebugSwAction->trigger();
        ShowMessage(ResourceStr::LogMonitorStoppedForSave());
    }
    const QString name = AskSaveFileName(ProposedLogFileName(QDateTime::currentDateTime()));
    if (name.isEmpty())
        return;
    // The window shows what the file gets.
    m_model.Flush();
    QString error;
    // UTF-8 whatever the characters: the log is read with the system's tools.
    if (!WriteFileBytes(name, JoinTextLines(m_model.Lines()).toUtf8(), &error))
        ShowMessage(ResourceStr::LogSaveError() + QStringLiteral("\n") + error);
}

void TLogForm::SwitchMonitorOn()
{
    if (m_actions.Link().MonitorOn())
        return;
    // The switch toggles its mark; start from the link's state.
    m_actions.DebugSwAction->setChecked(false);
    // setChecked emits toggled but not triggered, so clearing the mark told the link nothing. This
    // trigger turns the mark on and passes true to SetMonitorOn.
    m_actions.DebugSwAction->trigger();
}

// Reads the link and not the action's mark, which flips before the link is told.
void TLogForm::ShowMonitorState() { ui->MonitorOffBar->setVisible(!m_actions.Link().MonitorOn()); }

QString TLogForm::RunSaveDialog(const QString& proposedName)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("LOG"));
    dialog.setNameFilters({QStringLiteral("LOG (*.LOG *.log)"), QStringLiteral("* (*)")});
    if (!m_state.HomeFolder.isEmpty())
        dialog.setDirectory(m_state.HomeFolder);
    dialog.selectFile(proposedName);
    // An empty name tells SaveToFileActionExecute that the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Spontaneous show events come from the window system, as when a minimised window is restored; the
// window then stays where it is.
void TLogForm::showEvent(QShowEvent* event)
{
    // The stored place is read at every showing, so an edited settings file takes effect.
    if (!event->spontaneous() && !m_state.SettingsFileName.isEmpty())
        RestoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::Log());
    // Set at the first showing: laying out Japanese text loads a font of
    // some megabytes, which a log window nobody opens need not cost.
    if (ui->MonitorOffLabel->text().isEmpty()) {
        ui->MonitorOffLabel->setText(tr("モニターがオフです。新しい行は記録されません。"));
        ui->MonitorOnButton->setText(tr("モニターをオンにする"));
    }
    ShowMonitorState();
    QMainWindow::showEvent(event);
}

void TLogForm::closeEvent(QCloseEvent* event)
{
    // Closing the log also ends a send disable. It is triggered, not just marked, because the link
    // itself has to resume sending.
    if (m_actions.SendDisableAction->isChecked())
        m_actions.SendEnableAction->trigger();
    if (!m_state.SettingsFileName.isEmpty())
        StoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::Log());
    // Clears the menu mark when the window is closed by its own frame or menu. setChecked emits no
    // triggered, so the handler that closes this window does not run again.
    m_actions.DebugDispAction->setChecked(false);
    QMainWindow::closeEvent(event);
}
