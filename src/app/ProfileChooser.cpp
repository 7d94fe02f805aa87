/*
 * Builds the dialog that offers rig profiles, Hamlib's models and the demo, and turns the
 * selection into a complete choice for its caller. After construction the widgets themselves hold
 * the selection. A change of row runs SelectionChanged, which sets the rate and the note and ends
 * in UpdateState; a change of port, host or rate goes to UpdateState directly. UpdateState decides
 * whether the choose button may be pressed, and Chosen is emitted only while it may. The caller
 * then reads the getters, which look at the widgets afresh and do not check completeness
 * themselves.
 */
#include "ProfileChooser.h"

#include "ProfileChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Rows are told apart by the data on column 0, not by their position: a profile row carries its
// id, the Hamlib and demo rows carry a true flag, and a role that was never set reads back as an
// empty string or false. kModelRole belongs to the second list, where it holds the model's number.
constexpr int kIdRole = Qt::UserRole;
constexpr int kDemoRole = Qt::UserRole + 1;
constexpr int kHamlibRole = Qt::UserRole + 2;
constexpr int kModelRole = Qt::UserRole + 3;
constexpr int kDefaultNetworkPort = 2000;
const int kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

}   // namespace

// The order of the steps matters. UpdateState reads widgets from several groups, so the
// connections wait until those exist, and the preset port and the first row are applied after the
// connections. Groups that are not wanted are hidden instead of left out, which lets the slots
// work without null checks.
TProfileChooser::TProfileChooser(const TProfileCatalogue& catalogue, const TOptions& options, QWidget* parent)
    : QDialog(parent), m_catalogue(catalogue), m_options(options)
{
    setObjectName(QStringLiteral("ProfileChooser"));
    setWindowTitle(tr("Rigmo: 無線機を選ぶ"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        options.OfferDemo ? tr("使う無線機を選んでください。パネルのファイルをホームフォルダーに書き込み、接続します。")
                          : tr("読み込むプロファイルを選んでください。パネルのファイルを置き換えて、開き直します。"),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ProfileList"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({tr("メーカー"), tr("機種"), tr("ほかに使える機種")});
    for (const TRigProfile& p : catalogue.Profiles) {
        auto* item = new QTreeWidgetItem(m_list, {p.Maker, p.Model, p.AlsoFits.join(QStringLiteral(", "))});
        item->setData(0, kIdRole, p.Id);
        item->setToolTip(1, p.Id);
    }
    if (options.OfferHamlib) {
        auto* hamlib = new QTreeWidgetItem(m_list, {tr("その他"), tr("Hamlib を通して使うほかの無線機"), QString()});
        hamlib->setData(0, kHamlibRole, true);
        hamlib->setToolTip(1, tr("Debian の rigctld (libhamlib-utils) が動かす約 300 機種から選びます"));
    }
    if (options.OfferDemo) {
        auto* demo = new QTreeWidgetItem(m_list, {tr("デモ"), tr("シミュレーターの無線機 (rigsim)"), QString()});
        demo->setData(0, kDemoRole, true);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumHeight(200);
    layout->addWidget(m_list, 1);

    if (catalogue.Profiles.isEmpty()) {
        auto* none = new QLabel(tr("無線機のプロファイルが見つかりません。"), this);
        none->setObjectName(QStringLiteral("NoProfilesLabel"));
        layout->addWidget(none);
    }
    if (!catalogue.Problems.isEmpty()) {
        QStringList lines;
        for (const TProfileProblem& problem : catalogue.Problems)
            lines << DescribeProfileProblem(problem);
        auto* problems = new QLabel(lines.join(u'\n'), this);
        problems->setObjectName(QStringLiteral("ProblemsLabel"));
        problems->setWordWrap(true);
        layout->addWidget(problems);
    }

    m_hamlibGroup = new QGroupBox(tr("Hamlib の機種"), this);
    m_hamlibGroup->setObjectName(QStringLiteral("HamlibGroup"));
    auto* hamlibLayout = new QGridLayout(m_hamlibGroup);
    m_hamlibSearch = new QLineEdit(m_hamlibGroup);
    m_hamlibSearch->setObjectName(QStringLiteral("HamlibSearch"));
    m_hamlibSearch->setPlaceholderText(tr("メーカーや機種で探す (例: icom 7300)"));
    m_hamlibSearch->setClearButtonEnabled(true);
    m_hamlibList = new QTreeWidget(m_hamlibGroup);
    m_hamlibList->setObjectName(QStringLiteral("HamlibModelList"));
    m_hamlibList->setRootIsDecorated(false);
    m_hamlibList->setAllColumnsShowFocus(true);
    m_hamlibList->setHeaderLabels({tr("番号"), tr("メーカー"), tr("機種"), tr("状態")});
    m_hamlibList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_hamlibList->setMinimumHeight(160);
    m_hamlibOwnCheck = new QCheckBox(tr("動いている rigctld を使う"), m_hamlibGroup);
    m_hamlibOwnCheck->setObjectName(QStringLiteral("HamlibOwnCheck"));
    m_hamlibOwnCheck->setToolTip(tr("Rigmo は rigctld を起動せず、このホストとポートにつなぎます"));
    m_hamlibHostEdit = new QLineEdit(QStringLiteral("127.0.0.1"), m_hamlibGroup);
    m_hamlibHostEdit->setObjectName(QStringLiteral("HamlibHostEdit"));
    m_hamlibPortBox = new QSpinBox(m_hamlibGroup);
    m_hamlibPortBox->setObjectName(QStringLiteral("HamlibPortBox"));
    m_hamlibPortBox->setRange(1, 65535);
    m_hamlibPortBox->setValue(4532);
    m_hamlibPortBox->setPrefix(tr("ポート "));
    hamlibLayout->addWidget(m_hamlibSearch, 0, 0, 1, 3);
    hamlibLayout->addWidget(m_hamlibList, 1, 0, 1, 3);
    hamlibLayout->addWidget(m_hamlibOwnCheck, 2, 0);
    hamlibLayout->addWidget(m_hamlibHostEdit, 2, 1);
    hamlibLayout->addWidget(m_hamlibPortBox, 2, 2);
    hamlibLayout->setColumnStretch(1, 1);
    layout->addWidget(m_hamlibGroup);
    // Filled while no signal is connected yet: a lone model becomes the current row here, and
    // SelectionChanged would then use the rate box and labels before they are made.
    FillHamlibModels();

    m_portGroup = new QGroupBox(tr("無線機のつなぎ方"), this);
    auto* grid = new QGridLayout(m_portGroup);
    m_localRadio = new QRadioButton(tr("シリアルポート"), m_portGroup);
    m_localRadio->setObjectName(QStringLiteral("LocalPortRadio"));
    m_portBox = new QComboBox(m_portGroup);
    m_portBox->setObjectName(QStringLiteral("PortBox"));
    m_portBox->setEditable(true);
    m_portBox->setInsertPolicy(QComboBox::NoInsert);
    m_portBox->addItems(options.Ports);
    m_portBox->setMinimumWidth(420);
    m_portBox->setEditText(!options.Port.isEmpty() ? options.Port : options.Ports.value(0));
    m_portBox->lineEdit()->setPlaceholderText(tr("/dev/ttyUSB0 など"));
    grid->addWidget(m_localRadio, 0, 0);
    grid->addWidget(m_portBox, 0, 1, 1, 3);

    m_networkRadio = new QRadioButton(tr("ネットワーク (ser2net)"), m_portGroup);
    m_networkRadio->setObjectName(QStringLiteral("NetworkRadio"));
    m_hostEdit = new QLineEdit(m_portGroup);
    m_hostEdit->setObjectName(QStringLiteral("HostEdit"));
    m_hostEdit->setPlaceholderText(tr("ホスト名または IP アドレス"));
    m_hostEdit->setMinimumWidth(200);
    m_netPortBox = new QSpinBox(m_portGroup);
    m_netPortBox->setObjectName(QStringLiteral("NetPortBox"));
    m_netPortBox->setRange(1, 65535);
    m_netPortBox->setValue(kDefaultNetworkPort);
    m_netPortBox->setPrefix(tr("ポート "));
    m_rfc2217Check = new QCheckBox(tr("RFC 2217 (速度なども送る)"), m_portGroup);
    m_rfc2217Check->setObjectName(QStringLiteral("Rfc2217Check"));
    grid->addWidget(m_networkRadio, 1, 0);
    grid->addWidget(m_hostEdit, 1, 1);
    grid->addWidget(m_netPortBox, 1, 2);
    grid->addWidget(m_rfc2217Check, 1, 3);

    const bool network = options.Port.contains(QLatin1String("://"));
    m_localRadio->setChecked(!network);
    m_networkRadio->setChecked(network);

    auto* rateLabel = new QLabel(tr("速度 (bps)"), m_portGroup);
    m_rateBox = new QComboBox(m_portGroup);
    m_rateBox->setObjectName(QStringLiteral("RateBox"));
    m_rateBox->setEditable(true);
    m_rateBox->setInsertPolicy(QComboBox::NoInsert);
    m_rateBox->setValidator(new QIntValidator(1, 10000000, m_rateBox));
    for (int rate : kRates)
        m_rateBox->addItem(QString::number(rate));
    rateLabel->setBuddy(m_rateBox);
    grid->addWidget(rateLabel, 2, 0);
    grid->addWidget(m_rateBox, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(m_portGroup);
    m_portGroup->setVisible(options.AskSerial);

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("NoteLabel"));
    m_noteLabel->setWordWrap(true);
    layout->addWidget(m_noteLabel);

    m_keptLabel = new QLabel(tr("シリアル設定 (ポートと速度) は今のまま使います。"), this);
    m_keptLabel->setObjectName(QStringLiteral("KeptLabel"));
    m_keptLabel->setVisible(!options.AskSerial);
    layout->addWidget(m_keptLabel);

    auto* buttons = new QDialogButtonBox(this);
    m_chooseButton = buttons->addButton(tr("選ぶ"), QDialogButtonBox::AcceptRole);
    m_chooseButton->setObjectName(QStringLiteral("ChooseButton"));
    m_chooseButton->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(buttons);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &TProfileChooser::SelectionChanged);
    // A double click goes through the button, and click() does nothing on a disabled one, so an
    // incomplete choice cannot be made this way.
    connect(m_list, &QTreeWidget::itemDoubleClicked, m_chooseButton, &QPushButton::click);
    for (QRadioButton* radio : {m_localRadio, m_networkRadio})
        connect(radio, &QRadioButton::toggled, this, &TProfileChooser::UpdateState);
    connect(m_portBox, &QComboBox::editTextChanged, this, &TProfileChooser::UpdateState);
    connect(m_hostEdit, &QLineEdit::textChanged, this, &TProfileChooser::UpdateState);
    connect(m_rateBox, &QComboBox::editTextChanged, this, &TProfileChooser::UpdateState);
    // Typing in a field picks the way it belongs to.
    connect(m_hostEdit, &QLineEdit::textEdited, m_networkRadio, [this] { m_networkRadio->setChecked(true); });
    // textEdited comes from typing alone, not from setText or setEditText, so filling the fields
    // from the options does not switch the way of connecting.
    connect(m_portBox->lineEdit(), &QLineEdit::textEdited, m_localRadio, [this] { m_localRadio->setChecked(true); });
    connect(m_portBox, &QComboBox::activated, m_localRadio, [this] { m_localRadio->setChecked(true); });
    connect(m_netPortBox, &QSpinBox::valueChanged, this, &TProfileChooser::UpdateState);
    connect(m_rfc2217Check, &QCheckBox::toggled, this, &TProfileChooser::UpdateState);
    connect(m_hamlibSearch, &QLineEdit::textChanged, this, &TProfileChooser::FillHamlibModels);
    connect(m_hamlibList, &QTreeWidget::currentItemChanged, this, &TProfileChooser::SelectionChanged);
    connect(m_hamlibList, &QTreeWidget::itemDoubleClicked, m_chooseButton, &QPushButton::click);
    connect(m_hamlibOwnCheck, &QCheckBox::toggled, this, &TProfileChooser::UpdateState);
    connect(m_hamlibHostEdit, &QLineEdit::textChanged, this, &TProfileChooser::UpdateState);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_chooseButton->isEnabled())
            emit Chosen();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (network) {
        // Back into its parts: scheme://host:port.
        const QString rest = options.Port.section(QLatin1String("://"), 1);
        m_rfc2217Check->setChecked(options.Port.startsWith(QLatin1String("rfc2217://")));
        // The last colon splits off the port, since an IPv6 host has colons of its own:
        // "[::1]:2000" gives the port 2000 and the host ::1, without the brackets that
        // NetworkPortName adds again.
        const qsizetype colon = rest.lastIndexOf(u':');
        m_hostEdit->setText(rest.left(colon).remove(u'[').remove(u']'));
        m_netPortBox->setValue(rest.mid(colon + 1).toInt());
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Needed for an empty list, where no row change has run it.
    SelectionChanged();
    m_list->setFocus();
}

// Rebuilds the model list from the search text. clear() deletes the rows, so the chosen number is
// taken first and its row is made current again if the filter still lets it through; 0 stands for
// no choice. A model that the filter drops is forgotten, and widening the search does not bring it
// back.
void TProfileChooser::FillHamlibModels()
{
    const int current = ChosenHamlibModel() ? ChosenHamlibModel()->Number : 0;
    m_hamlibList->clear();
    for (const THamlibModel& m : FilterHamlibModels(m_options.HamlibModels, m_hamlibSearch->text())) {
        auto* item = new QTreeWidgetItem(m_hamlibList, {QString::number(m.Number), m.Maker, m.Model, m.Status});
        item->setData(0, kModelRole, m.Number);
        if (m.Number == current)
            m_hamlibList->setCurrentItem(item);
    }
    // One match is the one meant.
    if (!m_hamlibList->currentItem() && m_hamlibList->topLevelItemCount() == 1)
        m_hamlibList->setCurrentItem(m_hamlibList->topLevelItem(0));
}

bool TProfileChooser::HamlibChosen() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item && item->data(0, kHamlibRole).toBool();
}

// Looks the current row's number up in the full list from the options and returns a copy, so the
// result outlives a refill of the list. It does not ask whether the Hamlib row is current: a model
// stays picked while a profile is selected, so test HamlibChosen first.
std::optional<THamlibModel> TProfileChooser::ChosenHamlibModel() const
{
    const QTreeWidgetItem* item = m_hamlibList ? m_hamlibList->currentItem() : nullptr;
    if (!item)
        return std::nullopt;
    const int number = item->data(0, kModelRole).toInt();
    for (const THamlibModel& m : m_options.HamlibModels)
        if (m.Number == number)
            return m;
    return std::nullopt;
}

// Like the model, this ignores which row of the main list is current. The host is empty when the
// field is blank; UpdateState keeps the button off in that case while Hamlib is chosen.
std::optional<THamlibServer> TProfileChooser::ChosenHamlibServer() const
{
    if (!m_hamlibOwnCheck->isChecked())
        return std::nullopt;
    return THamlibServer{m_hamlibHostEdit->text().trimmed(), m_hamlibPortBox->value()};
}

// Says whether the port and rate matter for the current choice; UpdateState uses it both to enable
// the group and to require its fields. With Hamlib the answer is false until a model is picked, so
// the group stays disabled until then.
bool TProfileChooser::NeedsPort() const
{
    if (!m_options.AskSerial || DemoChosen())
        return false;
    if (HamlibChosen()) {
        // rigctld on the network and Hamlib's dummy radio drive no line.
        const auto model = ChosenHamlibModel();
        return !ChosenHamlibServer() && model && model->Number != 1 && model->Number != 2;
    }
    return true;
}

bool TProfileChooser::DemoChosen() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item && item->data(0, kDemoRole).toBool();
}

// The demo and Hamlib rows have no id, so they are ruled out before the catalogue is searched. The
// result is also null when no row is current.
const TRigProfile* TProfileChooser::ChosenProfile() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item && !DemoChosen() && !HamlibChosen() ? m_catalogue.Find(item->data(0, kIdRole).toString()) : nullptr;
}

// No checks here: a network port that cannot be formed is empty, and a rate that is not a number
// is 0. UpdateState rejects both before Chosen can be emitted, as long as NeedsPort holds.
TSerialChoice TProfileChooser::SerialChoice() const { return {PortName(), m_rateBox->currentText().toInt()}; }

bool TProfileChooser::Select(const QString& id)
{
    if (const auto model = HamlibProfileModel(id)) {
        // Searches the rows shown, so a model hidden by the search text is not found and the
        // selection stays as it was.
        for (int i = 0; i < m_hamlibList->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_hamlibList->topLevelItem(i);
            if (item->data(0, kModelRole).toInt() != *model)
                continue;
            for (int j = 0; j < m_list->topLevelItemCount(); ++j)
                if (m_list->topLevelItem(j)->data(0, kHamlibRole).toBool())
                    m_list->setCurrentItem(m_list->topLevelItem(j));
            m_hamlibList->setCurrentItem(item);
            // Without a Hamlib row in the main list there was nothing to switch to, and the answer
            // is false although the model is now current.
            return HamlibChosen();
        }
        return false;
    }
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        // The empty id needs its own test: the Hamlib row has no id either and stands before the
        // demo, so comparing ids would pick Hamlib.
        const bool match = id.isEmpty() ? item->data(0, kDemoRole).toBool() : item->data(0, kIdRole).toString() == id;
        if (match) {
            m_list->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QString TProfileChooser::PortName() const
{
    if (m_networkRadio->isChecked())
        return NetworkPortName(m_hostEdit->text(), m_netPortBox->value(), m_rfc2217Check->isChecked());
    return m_portBox->currentText().trimmed();
}

void TProfileChooser::SelectionChanged()
{
    const TRigProfile* profile = ChosenProfile();
    if (profile) {
        // Selecting a profile overwrites a typed rate with the profile's own. The Hamlib and demo
        // rows leave the box alone, so it still holds the last value.
        m_rateBox->setEditText(QString::number(profile->BitRate));
        const QString note = profile->NoteIn(m_options.Language);
        QString rate = tr("無線機の既定の速度: %1 bps").arg(profile->BitRate);
        if (!profile->StopBits.isEmpty())
            rate += tr("、ストップビット %1").arg(profile->StopBits);
        if (!profile->FlowControl.isEmpty())
            rate += tr("、フロー制御 %1").arg(profile->FlowControl);
        m_noteLabel->setText(note.isEmpty() ? rate : rate + u'\n' + note);
    } else if (HamlibChosen()) {
        const auto model = ChosenHamlibModel();
        QString text = !m_options.HamlibProblem.isEmpty()
                           ? m_options.HamlibProblem
                           : tr("Rigmo が rigctld を起動してつなぎます。Rigmo "
                                "のプロファイルがある無線機は、そちらの方が直接で速く動きます。");
        if (model)
            text = tr("%1 (Hamlib の機種 %2、%3)").arg(model->Title()).arg(model->Number).arg(model->Status) + u'\n' +
                   text;
        m_noteLabel->setText(text);
    } else if (DemoChosen()) {
        m_noteLabel->setText(tr("シミュレーターの無線機を起動して、見本のパネルで試します。"
                                "このホームフォルダーのファイルは変えません。"));
    } else {
        m_noteLabel->clear();
    }
    UpdateState();
}

// Works everything out from the widgets and stores no result of its own, so signals may call it in
// whatever order and more than once. A switch between the two radio buttons, for one, calls it
// twice.
void TProfileChooser::UpdateState()
{
    const bool demo = DemoChosen();
    const bool hamlib = HamlibChosen();
    m_hamlibGroup->setVisible(hamlib);
    m_hamlibHostEdit->setEnabled(m_hamlibOwnCheck->isChecked());
    m_hamlibPortBox->setEnabled(m_hamlibOwnCheck->isChecked());
    m_portGroup->setEnabled(NeedsPort());
    // Three tests in a row, each narrowing the last. The demo passes at once. A Hamlib model with
    // the user's own rigctld needs a host but no port or rate. A profile with AskSerial needs
    // both: /dev/ttyUSB0 with an empty rate field reads as rate 0 and keeps the button off.
    bool complete = demo || ChosenProfile() || (hamlib && ChosenHamlibModel());
    if (hamlib && ChosenHamlibServer())
        complete = complete && !ChosenHamlibServer()->Host.isEmpty();
    if (complete && NeedsPort())
        complete = !PortName().isEmpty() && m_rateBox->currentText().toInt() > 0;
    m_chooseButton->setEnabled(complete);
}
