/*
 * Edits the basic settings shared by TMainState, the settings file and the rig link. Values take
 * two routes: file choices, the wheel direction and the link's reply controls act as soon as they
 * change, while the protocol, the CI-V addresses and the intervals wait for ApplyAndClose.
 * FormShow copies the state into the controls whenever the program shows the window, which
 * replaces waiting edits that were cancelled. CreateSerialFrame must run before the reply controls
 * and the receive monitor are tied to a link; without it the dialog still opens and saves, and
 * only the link steps are skipped.
 */
#include "BasicProperty.h"

#include "EditorDialogs.h"
#include "EditorTables.h"
#include "FormGeometry.h"
#include "IniDocument.h"
#include "MainSettings.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "ResourceStr.h"
#include "RigLink.h"
#include "RigctlSettingsBox.h"
#include "SetSerial.h"
#include "ui_BasicProperty.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>

TBasicPropertyForm::TBasicPropertyForm(TMainState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TBasicPropertyForm>()), m_state(state),
      m_dialogs(&StandardEditorDialogs())
{
    ui->setupUi(this);
    ui->ListBox1->setModel(&m_receiveMonitor);
    ui->N1->setText(ResourceStr::MonitorClear());
    ui->ListBox1->addAction(ui->N1);
    connect(ui->N1, &QAction::triggered, this, &TBasicPropertyForm::ClearMonitor);
    connect(ui->Button1, &QPushButton::clicked, this, &TBasicPropertyForm::BrowsePartsFile);
    connect(ui->Button2, &QPushButton::clicked, this, &TBasicPropertyForm::BrowseSendCommandFile);
    connect(ui->Button3, &QPushButton::clicked, this, &TBasicPropertyForm::BrowseReceiveCommandFile);
    connect(ui->Button4, &QPushButton::clicked, this, &TBasicPropertyForm::ApplyAndClose);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TBasicPropertyForm::Cancel);
    // Set before the connection below, so showing the stored direction is not taken for a switch
    // by the user.
    ui->WheelUpRaisesBox->setChecked(m_state.MouseInversion != 0);
    connect(ui->WheelUpRaisesBox, &QCheckBox::toggled, this, &TBasicPropertyForm::SetWheelUpRaises);

    // Both boxes go in at the grid's current row count, so the order of these calls is their order
    // on screen. The geometry is restored after them, when the window has all its content.
    MakeProtocolBox();
    m_rigctlBox = new TRigctlSettingsBox(this);
    ui->MainLayout->addWidget(m_rigctlBox, ui->MainLayout->rowCount(), 0, 1, ui->MainLayout->columnCount());
    RestoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::BscProperty());
    m_sendTerminator = ReadSettingString(m_state.SettingsFileName, QStringLiteral("Parameter"),
                                         QStringLiteral("Terminator"), QStringLiteral(";"));
    // The box shows the file's terminator until CreateSerialFrame puts the link's own there.
    // m_sendTerminator keeps the value read here, whatever the box holds later.
    ui->ComboBox1->setCurrentText(m_sendTerminator);
}

TBasicPropertyForm::~TBasicPropertyForm() = default;

void TBasicPropertyForm::CreateSerialFrame(TRigLink& link)
{
    // A second call ends here, so nothing is connected twice and the first link stays in use. The
    // dialog keeps a plain pointer to that link, which must therefore outlive it.
    if (TSetSerialFrame1)
        return;
    m_link = &link;
    TSetSerialFrame1 = new TSetSerialFrame(link, ui->SerialBox);
    TSetSerialFrame1->setObjectName(QStringLiteral("TSetSerialFrame1"));
    ui->SerialLayout->addWidget(TSetSerialFrame1);
    m_serialStatus = new QLabel(ui->SerialBox);
    m_serialStatus->setObjectName(QStringLiteral("SerialStatus"));
    ui->SerialLayout->addWidget(m_serialStatus);
    connect(TSetSerialFrame1, &TSetSerialFrame::SettingsApplied, this, [this](const TSerialSettings& s) {
        m_serialStatus->setText(tr("通信設定を適用しました（%1、%2 bps）").arg(s.Port).arg(s.BaudRate));
    });

    // The controls take the link's values before they are connected; the other way round, filling
    // them would send half-set values back to the link.
    ui->ComboBox1->setCurrentText(link.ReplyTerminator());
    ui->CheckBox1->setChecked(link.IgnoreNul());
    ui->CheckBox2->setChecked(link.ReceiveMonitor());
    // Typing in the box changes the edit text before any selection does.
    auto terminator = [this] { m_link->SetReplyTerminator(ui->ComboBox1->currentText()); };
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, terminator);
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, terminator);
    connect(ui->CheckBox1, &QCheckBox::toggled, &link, &TRigLink::SetIgnoreNul);
    connect(ui->CheckBox2, &QCheckBox::toggled, &link, &TRigLink::SetReceiveMonitor);
    connect(&link, &TRigLink::ReplyFramed, &m_receiveMonitor, &TLogModel::AddLogLine);
}

void TBasicPropertyForm::MakeProtocolBox()
{
    auto* box = new QGroupBox(tr("通信方式"), this);
    box->setObjectName(QStringLiteral("ProtocolBox"));
    auto* form = new QFormLayout(box);
    m_protocol = new QComboBox(box);
    m_protocol->setObjectName(QStringLiteral("ProtocolCombo"));
    // The order of the two items is a rule: index 1 means CI-V in ShowProtocolChoice, FormShow and
    // ApplyAndClose. An item put before it would change the protocol that is saved.
    m_protocol->addItem(tr("テキストのコマンド (ターミネータで区切る)"));
    m_protocol->addItem(tr("CI-V (アイコムのバイナリ フレーム)"));
    m_protocol->setToolTip(tr("無線機と交わすコマンドの形"));
    form->addRow(tr("プロトコル"), m_protocol);
    const auto address = [&](const char* name, const QString& tip) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(2);
        // The pattern also accepts an empty box or a single digit, so ApplyAndClose cannot count
        // on two digits and hands ParseCivAddress the present address along with the text.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), edit));
        edit->setToolTip(tip);
        return edit;
    };
    m_rigAddress = address("CivAddressEdit", tr("無線機の CI-V アドレス (16 進 2 桁、無線機のメニューで設定したもの)"));
    m_controllerAddress = address("CivControllerEdit", tr("このパネルの CI-V アドレス (16 進 2 桁、普通は E0)"));
    form->addRow(tr("無線機のアドレス"), m_rigAddress);
    form->addRow(tr("パネルのアドレス"), m_controllerAddress);
    ui->MainLayout->addWidget(box, ui->MainLayout->rowCount(), 0, 1, ui->MainLayout->columnCount());
    // Connected last on purpose: the first addItem moves the index from -1 to 0, and
    // ShowProtocolChoice would then use address boxes that do not exist yet.
    connect(m_protocol, &QComboBox::currentIndexChanged, this, &TBasicPropertyForm::ShowProtocolChoice);
}

void TBasicPropertyForm::ShowProtocolChoice()
{
    const bool civ = m_protocol->currentIndex() == 1;
    ui->ComboBox1->setEnabled(!civ);
    ui->CheckBox1->setEnabled(!civ);
    m_rigAddress->setEnabled(civ);
    m_controllerAddress->setEnabled(civ);
}

void TBasicPropertyForm::SetDialogs(TEditorDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : &StandardEditorDialogs();
}

void TBasicPropertyForm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Loading the state then would wipe out what the user has typed but not yet applied.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void TBasicPropertyForm::closeEvent(QCloseEvent* event)
{
    // Cancel and the title bar's close button store the window's place here. ApplyAndClose has
    // already written it with its other keys and sets m_placeStored to avoid a second write.
    if (!m_placeStored)
        StoreFormGeometry(*this, m_state.SettingsFileName, WindowKeys::BscProperty());
    QWidget::closeEvent(event);
}

void TBasicPropertyForm::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel();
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
    {
        // Blocked because this only shows the state; the toggled signal is meant for the user's
        // own switch.
        const QSignalBlocker quiet(ui->WheelUpRaisesBox);
        ui->WheelUpRaisesBox->setChecked(m_state.MouseInversion != 0);
    }
    m_protocol->setCurrentIndex(m_state.CivProtocol ? 1 : 0);
    m_rigAddress->setText(FormatCivAddress(m_state.CivRigAddress));
    m_controllerAddress->setText(FormatCivAddress(m_state.CivControllerAddress));
    // Called directly because setCurrentIndex signals only a real change. On a first show with the
    // text protocol the index is already 0, so without this call the address boxes would stay
    // enabled.
    ShowProtocolChoice();
    m_rigctlBox->Load(m_state.SettingsFileName);
}

void TBasicPropertyForm::SetWheelUpRaises(bool raises)
{
    // Ends the call when the state already agrees, so the file is not written and no signal goes
    // out for nothing.
    if ((m_state.MouseInversion != 0) == raises)
        return;
    // At once and for good, as the NUL box is: no save button needed.
    m_state.MouseInversion = raises ? 1 : 0;
    // The steps are worked out from the new MouseInversion, and both are in place before
    // WheelDirectionChanged, whose receivers read the state. Cancel does not take the switch back.
    m_state.SetWheelSteps();
    WriteSettingInt(m_state.SettingsFileName, QStringLiteral("UpDownInv"), QStringLiteral("Mouse"),
                    m_state.MouseInversion);
    emit WheelDirectionChanged();
}

// Shared by the three browse buttons: file refers to the matching TMainState member, key is its
// name in the "Files" section and chosen is the signal to emit. The choice is stored at once, so a
// later Cancel keeps it. A cancelled file dialog gives an empty name and changes nothing.
void TBasicPropertyForm::Browse(QLineEdit* box, QString& file, const char* key, const QString& filter,
                                void (TBasicPropertyForm::*chosen)(const QString&))
{
    const QString name = m_dialogs->OpenFileName(this, box->text(), filter);
    if (name.isEmpty())
        return;
    box->setText(name);
    file = name;
    WriteSettingString(m_state.SettingsFileName, QStringLiteral("Files"), QLatin1String(key), name);
    // Emitted last, so a receiver that looks at the state or the settings file already finds the
    // new name.
    emit(this->*chosen)(name);
}

void TBasicPropertyForm::BrowsePartsFile()
{
    Browse(ui->Edit1, m_state.PartsFile, "PartsFile", ResourceStr::PartsFileFilter(),
           &TBasicPropertyForm::PartsFileChosen);
}

void TBasicPropertyForm::BrowseSendCommandFile()
{
    Browse(ui->Edit2, m_state.SendCommandFile, "SendCommand", ResourceStr::SendFileFilter(),
           &TBasicPropertyForm::SendTableChosen);
}

void TBasicPropertyForm::BrowseReceiveCommandFile()
{
    Browse(ui->Edit3, m_state.ReceiveCommandFile, "ReceiveCommand", ResourceStr::ReceiveFileFilter(),
           &TBasicPropertyForm::ReceiveTableChosen);
}

QString TBasicPropertyForm::SerialStatus() const { return m_serialStatus ? m_serialStatus->text() : QString(); }

void TBasicPropertyForm::ApplyAndClose()
{
    // Serial choices come first because they can fail: returning here leaves the state and the
    // settings file as they were and the dialog open for correction.
    if (TSetSerialFrame1 && TSetSerialFrame1->ChoicesDiffer()) {
        // The link reports a field that is no number; the user fixes it here.
        if (!TSetSerialFrame1->ApplySettings())
            return;
        MessageBoxes::Information(this, SerialStatus());
    }
    // The periodic timer sets its interval again at every tick, so the new
    // one takes hold after the next tick.
    m_state.SendFreqTime = EditorTables::IntegerOr(ui->SaNumEdit1->Text(), 1);
    m_state.Period = EditorTables::IntegerOr(ui->SaNumEdit2->Text(), 100);
    // The names are taken from the boxes as they stand, without the signals Browse emits, so this
    // step asks nobody to load a file.
    m_state.PartsFile = ui->Edit1->text();
    m_state.SendCommandFile = ui->Edit2->text();
    m_state.ReceiveCommandFile = ui->Edit3->text();
    const bool civ = m_protocol->currentIndex() == 1;
    // Compared before the state is overwritten on the next line; afterwards the two would always
    // be equal. Going from CI-V back to text gives civ false and protocolChanged true, which makes
    // the save below record the change.
    const bool protocolChanged = civ != m_state.CivProtocol;
    m_state.CivProtocol = civ;
    m_state.CivRigAddress = ParseCivAddress(m_rigAddress->text(), m_state.CivRigAddress);
    m_state.CivControllerAddress = ParseCivAddress(m_controllerAddress->text(), m_state.CivControllerAddress);
    // Told only after the protocol and both addresses are in the state, so the link never sees a
    // new protocol with old addresses.
    if (m_link)
        m_link->ProtocolChanged();

    // One save for all of the window's keys, its place among them.
    UpdateSettingsFile(m_state.SettingsFileName, [&](TIniDocument& ini) {
        const QString parameter = QStringLiteral("Parameter");
        // A text panel's file gains none of these keys unless the user changes the protocol.
        if (civ || protocolChanged || !ini.Value(parameter, QStringLiteral("Protocol")).value_or(QString()).isEmpty()) {
            ini.SetValue(parameter, QStringLiteral("Protocol"), ProtocolName(civ));
            ini.SetValue(parameter, QStringLiteral("CivAddress"), FormatCivAddress(m_state.CivRigAddress));
            ini.SetValue(parameter, QStringLiteral("CivController"), FormatCivAddress(m_state.CivControllerAddress));
        }
        ini.SetValue(parameter, QStringLiteral("Terminator"), ui->ComboBox1->currentText());
        ini.SetValue(QStringLiteral("Files"), QStringLiteral("PartsFile"), m_state.PartsFile);
        ini.SetValue(QStringLiteral("Files"), QStringLiteral("SendCommand"), m_state.SendCommandFile);
        ini.SetValue(QStringLiteral("Files"), QStringLiteral("ReceiveCommand"), m_state.ReceiveCommandFile);
        ini.SetValue(QStringLiteral("SKED Send"), QStringLiteral("Period"), QString::number(m_state.Period));
        m_rigctlBox->Save(ini);
        StoreFormGeometry(*this, ini, WindowKeys::BscProperty());
    });
    // close() runs closeEvent before it returns, so the flag covers just this one close. It is
    // cleared again because the same dialog can be shown and closed later by another route.
    m_placeStored = true;
    close();
    m_placeStored = false;
}

// Waiting edits stay in the controls until FormShow overwrites them at the next show. Settings
// already handed to the link, such as the terminator, are not taken back.
void TBasicPropertyForm::Cancel() { close(); }

void TBasicPropertyForm::ClearMonitor() { m_receiveMonitor.Clear(); }
