/*
 * Carries text between six combo boxes and the serial settings held by the link. The boxes are
 * filled from the link at construction and on Button2, and what is typed reaches it when Button1
 * runs ApplySettings. Both ApplySettings and ChoicesDiffer read the boxes into a copy of the held
 * settings, because that read can throw halfway.
 */
#include "SetSerial.h"

#include "ResourceStr.h"
#include "RigLink.h"
#include "ui_SetSerial.h"

#include <stdexcept>

namespace {

// Blanks around the number are dropped and the base is fixed at 10: " 9600 " gives 9600, while an
// empty text or "9.6k" throws.
int IntegerFromText(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(ResourceStr::SerialNotInteger(text).toStdString());
    return v;
}

// The item equal to value, letter case ignored; a value among no items is
// still shown as typed text, so that a typed port or rate survives a restart.
void ShowValue(QComboBox* box, const QString& value)
{
    // Without a match findText gives -1, which leaves no item chosen before the value is put in as
    // typed text.
    const int i = box->findText(value, Qt::MatchFixedString);
    box->setCurrentIndex(i);
    if (i < 0)
        box->setEditText(value);
}

}   // namespace

TSetSerialFrame::TSetSerialFrame(TRigLink& link, QWidget* parent, const QString& devRoot)
    : QFrame(parent), ui(std::make_unique<Ui::TSetSerialFrame>()), m_link(link), m_devRoot(devRoot)
{
    ui->setupUi(this);
    // Room for a server's name and port; a typed name is kept as typed.
    ui->ComboBox1->setMinimumContentsLength(24);
    ui->ComboBox1->setToolTip(tr("COM番号、デバイスのパス、またはネットワーク上のポート"
                                 "（tcp://ホスト:ポート、rfc2217://ホスト:ポート）"));
    // The ports are listed before the held settings are shown, so that the held port can match an
    // item.
    RefreshPortList();
    ui->ComboBox1->setCurrentIndex(0);
    connect(ui->Button1, &QPushButton::clicked, this, &TSetSerialFrame::ApplySettings);
    connect(ui->Button2, &QPushButton::clicked, this, &TSetSerialFrame::ShowHeldSettings);
    ShowHeldSettings();
}

TSetSerialFrame::~TSetSerialFrame() = default;

void TSetSerialFrame::RefreshPortList()
{
    // Read before clear(), which wipes the shown text along with the items.
    const QString text = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(ListSerialPorts(m_devRoot));
    if (!text.isEmpty())
        ShowValue(ui->ComboBox1, text);
}

void TSetSerialFrame::ShowHeldSettings()
{
    const TSerialSettings& held = m_link.SerialSettings();
    ShowValue(ui->ComboBox1, held.Port);
    ShowValue(ui->ComboBox2, QString::number(held.BaudRate));
    ShowValue(ui->ComboBox3, QString::number(held.ByteSize));
    ShowValue(ui->ComboBox4, held.ParityBit);
    ShowValue(ui->ComboBox5, held.StopBit);
    ShowValue(ui->ComboBox6, held.FlowControl);
}

void TSetSerialFrame::TakeSettingsFromControls(TSerialSettings& settings) const
{
    settings.Port = ui->ComboBox1->currentText();
    // A throw here leaves BaudRate and the fields after it as the caller passed them, while Port
    // is already replaced.
    const int rate = IntegerFromText(ui->ComboBox2->currentText());
    settings.BaudRate = rate;
    const int size = IntegerFromText(ui->ComboBox3->currentText());
    settings.ByteSize = size;
    settings.ParityBit = ui->ComboBox4->currentText();
    settings.StopBit = ui->ComboBox5->currentText();
    settings.FlowControl = ui->ComboBox6->currentText();
}

bool TSetSerialFrame::ApplySettings()
{
    TSerialSettings settings = m_link.SerialSettings();
    QString readError;
    try {
        TakeSettingsFromControls(settings);
    } catch (const std::invalid_argument& e) {
        readError = QString::fromStdString(e.what());
    }
    // Reached after a failed read too: settings then mixes fields read before the failure with
    // held values, and the non-empty readError marks that case.
    m_link.ApplySerialSettings(settings, readError);
    if (!readError.isEmpty())
        return false;
    emit SettingsApplied(settings);
    return true;
}

bool TSetSerialFrame::ChoicesDiffer() const
{
    TSerialSettings settings = m_link.SerialSettings();
    try {
        TakeSettingsFromControls(settings);
    } catch (const std::invalid_argument&) {
        return true;
    }
    return !(settings == m_link.SerialSettings());
}
