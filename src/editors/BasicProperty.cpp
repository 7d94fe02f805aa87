#include "BasicProperty.h"

#include "EditorDialogs.h"
#include "EditorTables.h"
#include "FormGeometry.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "RigctlSettingsBox.h"
#include "SetSerial.h"
#include "ui_BasicProperty.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TBasicPropertyForm::TBasicPropertyForm(TMainState& state, TMainHooks& hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TBasicPropertyForm>()), m_state(state), m_hooks(hooks),
      m_dialogs(&StandardEditorDialogs())
{
    ui->setupUi(this);
    ui->N1->setText(ResourceStr::MonitorClear());
    ui->ListBox1->addAction(ui->N1);
    connect(ui->N1, &QAction::triggered, this, &TBasicPropertyForm::N1Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TBasicPropertyForm::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TBasicPropertyForm::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TBasicPropertyForm::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TBasicPropertyForm::Button4Click);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TBasicPropertyForm::CancelBtnClick);

    m_rigctlBox = new TRigctlSettingsBox(this);
    ui->MainLayout->addWidget(m_rigctlBox, ui->MainLayout->rowCount(), 0, 1, ui->MainLayout->columnCount());
    RestoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::BscProperty());
    m_sendTerminator = ReadSettingString(m_state.SettingsFileName, QStringLiteral("Parameter"),
                                         QStringLiteral("Terminator"), QStringLiteral(";"));
    ui->ComboBox1->setCurrentText(m_sendTerminator);
}

TBasicPropertyForm::~TBasicPropertyForm()
{
    // The frame closes the port and writes its file; a reply still arriving
    // meanwhile reads this dialog's controls, so they must still be there.
    delete TSetSerialFrame1;
    TSetSerialFrame1 = nullptr;
}

void TBasicPropertyForm::CreateSerialFrame(const QString& homeFolder, TMainHooks& hooks, const TSerialTimings& timings,
                                           std::unique_ptr<TSerialDevice> device)
{
    if (TSetSerialFrame1)
        return;
    TSetSerialFrame1 = new TSetSerialFrame(homeFolder, &hooks, ui->SerialBox, timings, std::move(device));
    TSetSerialFrame1->setObjectName(QStringLiteral("TSetSerialFrame1"));
    ui->SerialLayout->addWidget(TSetSerialFrame1);
    TSetSerialFrame::TReceiveControls rx;
    rx.Terminator = [this] { return ui->ComboBox1->currentText(); };
    rx.IgnoreNul = [this] { return ui->CheckBox1->isChecked(); };
    rx.MonitorOn = [this] { return ui->CheckBox2->isChecked(); };
    rx.Monitor = ui->ListBox1;
    TSetSerialFrame1->SetReceiveControls(rx);
}

void TBasicPropertyForm::SetDialogs(TEditorDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : &StandardEditorDialogs();
}

void TBasicPropertyForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void TBasicPropertyForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::BscProperty());
    QWidget::closeEvent(event);
}

void TBasicPropertyForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TBasicPropertyForm::FormShow()
{
    ui->Edit1->setText(m_state.PartsFile);
    ui->Edit2->setText(m_state.SendCommandFile);
    ui->Edit3->setText(m_state.ReceiveCommandFile);
    ui->SaNumEdit1->SetText(QString::number(m_state.SendFreqTime));
    ui->SaNumEdit2->SetText(QString::number(m_state.Period));
    m_rigctlBox->Load(m_state.SettingsFileName);
}

template <typename Load>
void TBasicPropertyForm::Browse(QLineEdit* box, QString& file, const char* key, const QString& filter, Load load)
{
    const QString chosen = m_dialogs->OpenFileName(this, box->text(), filter);
    if (chosen.isEmpty())
        return;
    box->setText(chosen);
    file = chosen;
    WriteSettingString(m_state.SettingsFileName, QStringLiteral("Files"), QLatin1String(key), chosen);
    load(chosen);
}

void TBasicPropertyForm::Button1Click()
{
    Browse(ui->Edit1, m_state.PartsFile, "PartsFile", ResourceStr::PartsFileFilter(),
           [this](const QString& f) { Call(m_hooks.LoadPartsFile, f); });
}

void TBasicPropertyForm::Button2Click()
{
    Browse(ui->Edit2, m_state.SendCommandFile, "SendCommand", ResourceStr::SendFileFilter(),
           [this](const QString& f) { Call(m_hooks.LoadSendTable, f); });
}

void TBasicPropertyForm::Button3Click()
{
    Browse(ui->Edit3, m_state.ReceiveCommandFile, "ReceiveCommand", ResourceStr::ReceiveFileFilter(),
           [this](const QString& f) { Call(m_hooks.LoadReceiveTable, f); });
}

void TBasicPropertyForm::Button4Click()
{
    // The periodic timer sets its interval again at every tick, so the new
    // one takes hold after the next tick.
    m_state.SendFreqTime = EditorTables::IntegerOr(ui->SaNumEdit1->Text(), 1);
    m_state.Period = EditorTables::IntegerOr(ui->SaNumEdit2->Text(), 100);
    m_state.PartsFile = ui->Edit1->text();
    m_state.SendCommandFile = ui->Edit2->text();
    m_state.ReceiveCommandFile = ui->Edit3->text();

    const QString& ini = m_state.SettingsFileName;
    WriteSettingString(ini, QStringLiteral("Parameter"), QStringLiteral("Terminator"), ui->ComboBox1->currentText());
    WriteSettingString(ini, QStringLiteral("Files"), QStringLiteral("PartsFile"), m_state.PartsFile);
    WriteSettingString(ini, QStringLiteral("Files"), QStringLiteral("SendCommand"), m_state.SendCommandFile);
    WriteSettingString(ini, QStringLiteral("Files"), QStringLiteral("ReceiveCommand"), m_state.ReceiveCommandFile);
    WriteSettingString(ini, QStringLiteral("SKED Send"), QStringLiteral("Period"), QString::number(m_state.Period));
    m_rigctlBox->Save(ini);
    close();
}

void TBasicPropertyForm::CancelBtnClick() { close(); }

void TBasicPropertyForm::N1Click() { ui->ListBox1->clear(); }
