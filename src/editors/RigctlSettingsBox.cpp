/*
 * Builds the rigctld settings form and carries values between its controls and a settings object.
 * Show keeps the whole object and fills the controls from it; Settings starts from that kept
 * object and overwrites the fields that have a control, so the two methods must stay matched field
 * by field. Modes, widths and levels are edited as text and go through a Format function on the
 * way in and a Parse function on the way out. ShowProblem stands apart from this and drives only
 * the message under the columns.
 */
#include "RigctlSettingsBox.h"

#include "PartNumbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kNoPart = 0;   // a setting that names no part
// Upper limit for the meter and passband parts; the dial and button boxes take theirs from
// PartNumbers.
constexpr int kLastPart = 399;

// The range has to be set before any value arrives: a QSpinBox starts with 0 to 99, so a port of
// 4532 would be cut to 99. The parent owns the box.
QSpinBox* NumberBox(QWidget* parent, const char* name, int low, int high)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    return box;
}

// The example is placeholder text: it shows only while the box is empty, and text() does not
// return it. An untouched box therefore gives an empty string, not the example.
QLineEdit* TextBox(QWidget* parent, const char* name, const QString& example)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setPlaceholderText(example);
    return box;
}
}   // namespace

// Fills in no settings. Until Show or Load is called the controls hold their initial values, and
// Settings would return those.
TRigctlSettingsBox::TRigctlSettingsBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("RigctlBox"));
    setTitle(tr("rigctld サーバー (次回の起動から有効)"));
    RigctlEnabled = new QCheckBox(tr("有効"), this);
    RigctlEnabled->setObjectName(QStringLiteral("RigctlEnabled"));
    RigctlEnabled->setToolTip(tr("hamlib の rigctld と同じ TCP の問い合わせに答える"));
    RigctlAddress = TextBox(this, "RigctlAddress", QString());
    RigctlAddress->setToolTip(tr("127.0.0.1 以外にすると他のコンピューターから接続できます"));
    // 65535 is the highest TCP port number.
    RigctlPort = NumberBox(this, "RigctlPort", 0, 65535);
    RigctlPort->setToolTip(tr("待ち受ける TCP ポート (rigctld は 4532)"));
    // The one part box whose range does not begin at kNoPart, so the frequency dial cannot be
    // switched off here. A stored number below FirstDial is raised to FirstDial when shown.
    RigctlFreqDial = NumberBox(this, "RigctlFreqDial", PartNumbers::FirstDial, PartNumbers::LastDial);
    RigctlFreqDial->setToolTip(tr("周波数を読み書きするダイアルのパーツ番号"));
    RigctlVfoBDial = NumberBox(this, "RigctlVfoBDial", kNoPart, PartNumbers::LastDial);
    RigctlVfoBDial->setToolTip(tr("VFO B の周波数を読み書きするダイアルのパーツ番号 (0 = なし)"));
    // The example gives USB and PKTUSB the same part, 231: several mode names may share one
    // button.
    RigctlModeButtons = TextBox(this, "RigctlModeButtons", QStringLiteral("USB:231,LSB:230,PKTUSB:231"));
    RigctlModeButtons->setToolTip(tr("モード名とそのモードを選ぶボタンのパーツ番号"));
    RigctlPttButton = NumberBox(this, "RigctlPttButton", kNoPart, PartNumbers::LastButton);
    RigctlPttButton->setToolTip(tr("送信と受信を切り替えるボタンのパーツ番号"));
    RigctlStrengthMeter = NumberBox(this, "RigctlStrengthMeter", kNoPart, kLastPart);
    RigctlStrengthMeter->setToolTip(tr("信号強度を読むメーターのパーツ番号"));
    RigctlSplitButton = NumberBox(this, "RigctlSplitButton", kNoPart, PartNumbers::LastButton);
    RigctlSplitButton->setToolTip(tr("スプリットを切り替えるボタンのパーツ番号 (0 = なし)"));
    RigctlSplitOnText = TextBox(this, "RigctlSplitOnText", QStringLiteral("FR0;FT1;"));
    RigctlSplitOnText->setToolTip(tr("スプリットのボタンがないとき、スプリットにするコマンド (そのまま送ります)"));
    RigctlSplitOffText = TextBox(this, "RigctlSplitOffText", QStringLiteral("FR0;FT0;"));
    RigctlSplitOffText->setToolTip(tr("スプリットのボタンがないとき、スプリットを解除するコマンド (そのまま送ります)"));
    RigctlSwapButton = NumberBox(this, "RigctlSwapButton", kNoPart, PartNumbers::LastButton);
    RigctlSwapButton->setToolTip(tr("VFO A と B を入れ替えるボタンのパーツ番号 (0 = なし)"));
    RigctlPowerButton = NumberBox(this, "RigctlPowerButton", kNoPart, PartNumbers::LastButton);
    RigctlPowerButton->setToolTip(tr("無線機の電源を入り切りするボタンのパーツ番号 (0 = なし)"));
    RigctlPassbandPart = NumberBox(this, "RigctlPassbandPart", kNoPart, kLastPart);
    RigctlPassbandPart->setToolTip(tr("通過帯域幅を表すディスプレイのパーツ番号 (0 = なし)"));
    // In the example, a part value of 0 stands for 1400 Hz and a value of 2 for 1800 Hz, since the
    // position in the list is the part value.
    RigctlPassbandWidths = TextBox(this, "RigctlPassbandWidths", QStringLiteral("1400,1600,1800,2000"));
    RigctlPassbandWidths->setToolTip(tr("パーツの値 0, 1, 2 … の通過帯域幅 (Hz)。空欄ならパーツの値が Hz です"));
    // In the example, level AF uses part 300, whose value 0 means level 0 and 255 means level 1.
    // The last two numbers of an item are optional.
    RigctlLevels = TextBox(this, "RigctlLevels", QStringLiteral("AF:300:0:255,RFPOWER:304:0:100"));
    RigctlLevels->setToolTip(tr("Hamlib のレベル名:パーツ番号[:0 の値:1 の値]"));
    RigctlConfirmQuery = TextBox(this, "RigctlConfirmQuery", QStringLiteral("ID;"));
    RigctlConfirmQuery->setToolTip(tr("設定のたびに送る問い合わせ。その応答で無線機が受け付けたと判断します"));
    // The limit of 86400 seconds is one day.
    RigctlIdleTimeout = NumberBox(this, "RigctlIdleTimeout", 0, 86400);
    RigctlIdleTimeout->setToolTip(tr("この秒数なにも送ってこないクライアントを切断します (0 = 切断しない)"));
    // The suffix is display only; value() still returns the plain number of seconds.
    RigctlIdleTimeout->setSuffix(tr(" 秒"));
    RigctlProblem = new QLabel(this);
    RigctlProblem->setObjectName(QStringLiteral("RigctlProblem"));
    RigctlProblem->setWordWrap(true);
    RigctlProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Hidden explicitly, so that showing the group box does not reveal an empty label; ShowProblem
    // turns it on.
    RigctlProblem->hide();

    // Both form layouts are created without a parent and get their owner when they are added to
    // the columns below. The controls already belong to this box.
    auto* left = new QFormLayout;
    left->addRow(RigctlEnabled);
    left->addRow(tr("アドレス"), RigctlAddress);
    left->addRow(tr("ポート"), RigctlPort);
    left->addRow(tr("周波数のダイアル"), RigctlFreqDial);
    left->addRow(tr("VFO B のダイアル (0 = なし)"), RigctlVfoBDial);
    left->addRow(tr("モードのボタン"), RigctlModeButtons);
    left->addRow(tr("送信のボタン (0 = なし)"), RigctlPttButton);
    left->addRow(tr("S メーター (0 = なし)"), RigctlStrengthMeter);
    auto* right = new QFormLayout;
    right->addRow(tr("スプリットのボタン (0 = なし)"), RigctlSplitButton);
    right->addRow(tr("スプリット開始のコマンド"), RigctlSplitOnText);
    right->addRow(tr("スプリット解除のコマンド"), RigctlSplitOffText);
    right->addRow(tr("VFO 入れ替えのボタン (0 = なし)"), RigctlSwapButton);
    right->addRow(tr("電源のボタン (0 = なし)"), RigctlPowerButton);
    right->addRow(tr("通過帯域のパーツ (0 = なし)"), RigctlPassbandPart);
    right->addRow(tr("通過帯域幅の表"), RigctlPassbandWidths);
    right->addRow(tr("レベル"), RigctlLevels);
    right->addRow(tr("確認の問い合わせ"), RigctlConfirmQuery);
    right->addRow(tr("無通信で切断"), RigctlIdleTimeout);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addWidget(RigctlProblem);
}

// The number boxes clamp what they are given, so a value outside a box's range comes back from
// Settings as the nearest limit instead of the stored number.
void TRigctlSettingsBox::Show(const TRigctlSettings& s)
{
    m_shown = s;
    RigctlEnabled->setChecked(s.Enabled);
    RigctlAddress->setText(s.Address);
    RigctlPort->setValue(s.Port);
    RigctlFreqDial->setValue(s.FreqDial);
    RigctlVfoBDial->setValue(s.VfoBDial);
    RigctlModeButtons->setText(FormatRigctlModeButtons(s.ModeButtons));
    RigctlPttButton->setValue(s.PttButton);
    RigctlStrengthMeter->setValue(s.StrengthMeter);
    RigctlSplitButton->setValue(s.SplitButton);
    RigctlSplitOnText->setText(s.SplitOnText);
    RigctlSplitOffText->setText(s.SplitOffText);
    RigctlSwapButton->setValue(s.SwapButton);
    RigctlPowerButton->setValue(s.PowerButton);
    RigctlPassbandPart->setValue(s.PassbandPart);
    RigctlPassbandWidths->setText(FormatRigctlWidths(s.PassbandWidths));
    RigctlLevels->setText(FormatRigctlLevels(s.Levels));
    RigctlConfirmQuery->setText(s.ConfirmQuery);
    RigctlIdleTimeout->setValue(s.IdleTimeoutSeconds);
}

// Builds a new object on each call and leaves m_shown as Show last set it. Address, split commands
// and confirm query are trimmed; the three list texts go to their parsers as typed.
TRigctlSettings TRigctlSettingsBox::Settings() const
{
    // Starting from a default object instead would reset the fields that have no control whenever
    // the settings are saved.
    TRigctlSettings s = m_shown;
    s.Enabled = RigctlEnabled->isChecked();
    s.Address = RigctlAddress->text().trimmed();
    s.Port = RigctlPort->value();
    s.FreqDial = RigctlFreqDial->value();
    s.VfoBDial = RigctlVfoBDial->value();
    s.ModeButtons = ParseRigctlModeButtons(RigctlModeButtons->text());
    s.PttButton = RigctlPttButton->value();
    s.StrengthMeter = RigctlStrengthMeter->value();
    s.SplitButton = RigctlSplitButton->value();
    s.SplitOnText = RigctlSplitOnText->text().trimmed();
    s.SplitOffText = RigctlSplitOffText->text().trimmed();
    s.SwapButton = RigctlSwapButton->value();
    s.PowerButton = RigctlPowerButton->value();
    s.PassbandPart = RigctlPassbandPart->value();
    s.PassbandWidths = ParseRigctlWidths(RigctlPassbandWidths->text());
    s.Levels = ParseRigctlLevels(RigctlLevels->text());
    s.ConfirmQuery = RigctlConfirmQuery->text().trimmed();
    s.IdleTimeoutSeconds = RigctlIdleTimeout->value();
    return s;
}

// An empty text hides the label, so the layout gives its space back; any other text shows it.
void TRigctlSettingsBox::ShowProblem(const QString& text)
{
    RigctlProblem->setText(text);
    RigctlProblem->setVisible(!text.isEmpty());
}
