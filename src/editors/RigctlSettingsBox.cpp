#include "RigctlSettingsBox.h"

#include "PartNumbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {
constexpr int kNoPart = 0;   // a setting that names no part

QSpinBox* NumberBox(QWidget* parent, const char* name, int low, int high)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    return box;
}
}   // namespace

TRigctlSettingsBox::TRigctlSettingsBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("RigctlBox"));
    setTitle(tr("rigctld サーバー (次回の起動から有効)"));
    RigctlEnabled = new QCheckBox(tr("有効"), this);
    RigctlEnabled->setObjectName(QStringLiteral("RigctlEnabled"));
    RigctlEnabled->setToolTip(tr("hamlib の rigctld と同じ TCP の問い合わせに答える"));
    RigctlAddress = new QLineEdit(this);
    RigctlAddress->setObjectName(QStringLiteral("RigctlAddress"));
    RigctlAddress->setToolTip(tr("127.0.0.1 以外にすると他のコンピューターから接続できます"));
    RigctlPort = NumberBox(this, "RigctlPort", 0, 65535);
    RigctlPort->setToolTip(tr("待ち受ける TCP ポート (rigctld は 4532)"));
    RigctlFreqDial = NumberBox(this, "RigctlFreqDial", PartNumbers::FirstDial, PartNumbers::LastDial);
    RigctlFreqDial->setToolTip(tr("周波数を読み書きするダイアルのパーツ番号"));
    RigctlModeButtons = new QLineEdit(this);
    RigctlModeButtons->setObjectName(QStringLiteral("RigctlModeButtons"));
    RigctlModeButtons->setPlaceholderText(QStringLiteral("USB:231,LSB:230"));
    RigctlModeButtons->setToolTip(tr("モード名とそのモードを選ぶボタンのパーツ番号"));
    RigctlPttButton = NumberBox(this, "RigctlPttButton", kNoPart, PartNumbers::LastButton);
    RigctlPttButton->setToolTip(tr("送信と受信を切り替えるボタンのパーツ番号"));
    RigctlStrengthMeter = NumberBox(this, "RigctlStrengthMeter", kNoPart, 399);
    RigctlStrengthMeter->setToolTip(tr("信号強度を読むメーターのパーツ番号"));

    auto* form = new QFormLayout(this);
    form->addRow(RigctlEnabled);
    form->addRow(tr("アドレス"), RigctlAddress);
    form->addRow(tr("ポート"), RigctlPort);
    form->addRow(tr("周波数のダイアル"), RigctlFreqDial);
    form->addRow(tr("モードのボタン"), RigctlModeButtons);
    form->addRow(tr("送信のボタン (0 = なし)"), RigctlPttButton);
    form->addRow(tr("S メーター (0 = なし)"), RigctlStrengthMeter);
}

void TRigctlSettingsBox::Show(const TRigctlSettings& s)
{
    RigctlEnabled->setChecked(s.Enabled);
    RigctlAddress->setText(s.Address);
    RigctlPort->setValue(s.Port);
    RigctlFreqDial->setValue(s.FreqDial);
    RigctlModeButtons->setText(FormatRigctlModeButtons(s.ModeButtons));
    RigctlPttButton->setValue(s.PttButton);
    RigctlStrengthMeter->setValue(s.StrengthMeter);
}

TRigctlSettings TRigctlSettingsBox::Settings() const
{
    TRigctlSettings s;
    s.Enabled = RigctlEnabled->isChecked();
    s.Address = RigctlAddress->text().trimmed();
    s.Port = RigctlPort->value();
    s.FreqDial = RigctlFreqDial->value();
    s.ModeButtons = ParseRigctlModeButtons(RigctlModeButtons->text());
    s.PttButton = RigctlPttButton->value();
    s.StrengthMeter = RigctlStrengthMeter->value();
    return s;
}
