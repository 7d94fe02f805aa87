#include "PartsEdit.h"

#include "ImageFile.h"
#include "JpegSave.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "PartEditWidgets.h"
#include "PartEditorHost.h"
#include "PartNumbers.h"
#include "PartTips.h"
#include "ResourceStr.h"
#include "ikButton.h"
#include "ui_PartsEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>

#include <stdexcept>

using namespace PartEditRules;

TPartsEditForm::TPartsEditForm(const QString& settingsFile, QWidget* parent)
    : TPartEditorWindow(settingsFile, WindowKeys::PartsEdit(), parent), ui(std::make_unique<Ui::TPartsEditForm>())
{
    ui->setupUi(this);
    SetPictureBox({ui->Edit9, ui->Image1, ui->Edit10, ui->Edit11, ui->CheckBox2, ui->CheckBox7, ui->CheckBox8});
    RestorePlace();
    SetNumberBox(ui->Edit1);
    WireProtocolButtons();
    m_visible = MakeChoice(ui->RadioGroup1);
    m_kind = MakeChoice(ui->RadioGroup2);
    m_gradation = MakeChoice(ui->RadioGroup3);
    m_shape = MakeChoice(ui->RadioGroup4);
    m_action = MakeChoice(ui->RadioGroup5);
    for (int i = 0; i <= 20; ++i)
        ui->ComboBox1->addItem(QString::number(i));

    connect(m_visible, &QButtonGroup::idClicked, this, [this] { VisibleChanged(); });
    connect(m_kind, &QButtonGroup::idClicked, this, [this] {
        KindRule();
        SetEditorDirty(true);
    });
    connect(m_gradation, &QButtonGroup::idClicked, this, [this] {
        ShowColours();
        SetEditorDirty(true);
    });
    const std::pair<QAbstractButton*, QLabel*> colours[] = {{ui->SpeedButton1, ui->Label1},
                                                            {ui->SpeedButton2, ui->Label2},
                                                            {ui->SpeedButton4, ui->Label5},
                                                            {ui->SpeedButton5, ui->Label6}};
    for (const auto& [button, swatch] : colours)
        connect(button, &QAbstractButton::clicked, this, [this, s = swatch] { PickColour(s); });
    connect(ui->SpeedButton3, &QAbstractButton::clicked, this, [this] { PickFont(m_font); });
    connect(ui->SpeedButton6, &QAbstractButton::clicked, this, [this] { PickFont(m_psFont); });
    for (QAbstractButton* b : AnchorBoxes(*ui))
        connect(b, &QAbstractButton::clicked, this, [this] { SetEditorDirty(true); });

    connect(ui->Button2, &QAbstractButton::clicked, this, &TPartsEditForm::OpenPicture);
    connect(ui->Button3, &QAbstractButton::clicked, this, &TPartsEditForm::SavePartPicture);

    QList<QWidget*> boxes = findChildren<QWidget*>();
    boxes.removeAll(ui->OKBtn);
    boxes.removeAll(ui->CancelBtn);
    for (QWidget* w : boxes)
        ApplyOnEnter({w});
}

TPartsEditForm::~TPartsEditForm() = default;

TikButton* TPartsEditForm::Part(int n) const
{
    if (EditorFor(n) != TEditorKind::Button)
        return nullptr;
    if (n == PartNumbers::Background) {
        // The background panel is the parent of every other part.
        if (QWidget* any = FindPart(PartNumbers::FirstButton))
            return qobject_cast<TikButton*>(any->parentWidget());
        return nullptr;
    }
    return qobject_cast<TikButton*>(FindPart(n));
}

void TPartsEditForm::showEvent(QShowEvent* event)
{
    TPartEditorWindow::showEvent(event);
    SetEditorDirty(false);
    const QString image = ui->Edit9->text();
    if (!image.isEmpty()) {
        if (QFileInfo::exists(image)) {
            SetPreview(ReadPreview(image));
        } else {
            QApplication::beep();
            MessageBoxes::Information(this, ResourceStr::EditorImageMissing());
            ui->Edit9->setFocus();
        }
    }
    FillCommandBoxes(m_state, {ui->ComboBox2, ui->ComboBox3});
    ui->Button1->setFocus();
}

void TPartsEditForm::ShowColours()
{
    const TikButton* b = Part(EditedNumber());
    if (!b)
        return;
    const auto choice = static_cast<TGradientChoice>(Choice(m_gradation));
    const TColourGroupLook look = ColourGroupLook(choice);
    ui->GroupBox1->setVisible(look.GroupVisible);
    ui->GroupBox2->setVisible(look.GroupVisible);
    const QString start = look.StartIsGradient ? ResourceStr::EditorGradientStart() : ResourceStr::EditorColourButton();
    ui->SpeedButton1->setText(start);
    ui->SpeedButton4->setText(start);
    for (QWidget* w : {static_cast<QWidget*>(ui->SpeedButton2), static_cast<QWidget*>(ui->Label2),
                       static_cast<QWidget*>(ui->SpeedButton5), static_cast<QWidget*>(ui->Label6)})
        w->setVisible(look.EndVisible);
    if (choice == gcGradient) {
        SetSwatch(ui->Label1, b->GradBeginColor());
        SetSwatch(ui->Label2, b->GradEndColor());
        SetSwatch(ui->Label5, b->PsGradBeginColor());
        SetSwatch(ui->Label6, b->PsGradEndColor());
    } else if (choice == gcNone) {
        SetSwatch(ui->Label1, b->Color());
        SetSwatch(ui->Label5, b->PsColor());
    }
}

void TPartsEditForm::KindRule()
{
    const bool button = Choice(m_kind) == 1;
    if (!button) {
        SetChoice(m_action, 0);
        ui->ComboBox1->setCurrentIndex(0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RadioGroup5, ui->ComboBox1, ui->GroupBox2, ui->SpeedButton6,
                                                      ui->ComboBox2, ui->ComboBox3, ui->CheckBox1, ui->Edit8})
        w->setEnabled(button);
}

void TPartsEditForm::VisibleChanged()
{
    const int n = EditedNumber();
    if (n == 0) {
        // The background panel is always shown; the choice only reads "非表示".
        SetChoice(m_visible, 0);
        ui->RadioGroup1->setEnabled(false);
        return;
    }
    if (m_filling)
        return;
    if (const TikButton* b = Part(n); b && (Choice(m_visible) == 1) != b->isVisibleTo(b->parentWidget()))
        SetEditorDirty(true);
}

void TPartsEditForm::Load(int n, std::optional<bool> listCheck)
{
    TikButton* b = Part(n);
    if (!b)
        return;
    // A command added since the editor was shown is offered too.
    FillCommandBoxes(m_state, {ui->ComboBox2, ui->ComboBox3});
    m_filling = true;
    ApplyListRule(*ui->RadioGroup1, m_visible, listCheck);
    SetChoice(m_visible, b->isVisibleTo(b->parentWidget()) ? 1 : 0);
    if (n != 0)
        ui->RadioGroup1->setEnabled(true);
    VisibleChanged();
    ui->Edit2->setText(b->PartsName());
    SetChoice(m_kind, b->Activate() ? 1 : 0);
    SetChoice(m_gradation, GradientChoice(b->Gradation(), b->ParentColor()));
    ShowColours();
    SetChoice(m_shape, static_cast<int>(b->ButtonStyle()));
    KindRule();
    SetChoice(m_action, b->Alternative() ? 1 : 0);
    ui->ComboBox1->setCurrentText(QString::number(b->GroupIndex()));
    ui->ComboBox2->setCurrentText(b->On_cmd());
    ui->ComboBox3->setCurrentText(b->Off_cmd());
    m_font = b->Font();
    m_psFont = b->PsFont();
    FillBounds(*ui, *b);
    ui->Edit7->setText(b->Off_textA());
    ui->Edit12->setText(b->Off_textB());
    ui->CheckBox1->setChecked(b->Chg_text());
    ui->Edit8->setText(b->On_textA());
    ui->Edit13->setText(b->On_textB());
    ui->TipEdit->setText(ReadPartTip(SettingsFile(), n));
    FillAnchors(*ui, PartAnchors(b));
    FillPictureBox(b->ImageFile(), b->Image());

    // Number rule: the background panel has no place, text, font or anchors of its own here.
    const bool isButton = n != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->SpeedButton3, ui->Edit7, ui->Edit12, ui->Edit8, ui->Edit13, ui->ComboBox1, ui->GroupBox4,
             ui->GroupBox2, ui->GroupBox5, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5, ui->CheckBox6, ui->TipEdit})
        w->setEnabled(isButton);
    if (!isButton) {
        ui->CheckBox1->setEnabled(false);
        ui->RadioGroup1->setEnabled(false);
    }
    m_filling = false;
    SetEditorDirty(false);
}

void TPartsEditForm::ApplyPendingEdits()
{
    const int n = EditedNumber();
    TikButton* b = Part(n);
    if (!b)
        return;
    if (n == 0)
        b->setVisible(true);
    else
        b->setVisible(Choice(m_visible) == 1);
    const bool button = Choice(m_kind) == 1;
    b->SetActivate(button);
    const int choice = Choice(m_gradation);
    b->SetGradation(choice == gcGradient);
    b->SetParentColor(choice == gcParent);
    if (b->Gradation()) {
        b->SetGradBeginColor(Swatch(ui->Label1));
        b->SetGradEndColor(Swatch(ui->Label2));
        b->SetPsGradBeginColor(Swatch(ui->Label5));
        b->SetPsGradEndColor(Swatch(ui->Label6));
    } else if (b->ParentColor()) {
        b->SetPsColor(b->Color());
    } else {
        b->SetColor(Swatch(ui->Label1));
        b->SetPsColor(Swatch(ui->Label5));
    }
    b->SetButtonStyle(static_cast<TikButtonStyle>(std::max(0, Choice(m_shape))));
    b->SetAlternative(Choice(m_action) == 1);
    const std::optional<int> group = StrictInt(ui->ComboBox1->currentText());
    if (!group)
        throw EConvertError(ui->ComboBox1->currentText());
    b->SetGroupIndex(*group);
    b->SetOn_cmd(ui->ComboBox2->currentText());
    b->SetOff_cmd(ui->ComboBox3->currentText());
    b->SetFont(m_font);
    b->SetPsFont(m_psFont);
    if (n != 0)
        ApplyBounds(*ui, *b);
    b->SetOff_textA(ui->Edit7->text());
    b->SetOff_textB(ui->Edit12->text());
    b->SetOn_textA(ui->Edit8->text());
    b->SetOn_textB(ui->Edit13->text());
    b->SetChg_text(ui->CheckBox1->isChecked());
    if (m_host)
        m_host->SetPartClickHandler(n, button);
    b->SetHasFocus(button);
    ApplyPictureBox(b->Image());
    try {
        b->SetImageFile(ui->Edit9->text());
    } catch (const std::exception&) {
        // The name is kept; a picture that cannot be read shows nothing.
    }
    if (n != 0)
        SetPartAnchors(b, AnchorsOf(*ui));
    // The tip lives in the settings file, beside the design the parts file holds.
    if (!WritePartTip(SettingsFile(), n, ui->TipEdit->text()))
        MessageBoxes::Warning(this, ResourceStr::SettingsSaveFailed().arg(SettingsFile()));
    RefreshPart(n);
    MarkDesignChanged();
    SetEditorDirty(false);
    emit Applied(n);
}

void TPartsEditForm::SavePartPicture()
{
    const QString proposal =
        ImageFolder() + QStringLiteral("/pt") + QString::number(EditedNumber()) + QStringLiteral(".jpg");
    const QString file = SavePicture(proposal, [](const QImage& picture, const QString& name, QString* error) {
        return SaveJpegFile(picture, name, 90, error);
    });
    if (file.isEmpty())
        return;
    if (TikButton* b = Part(EditedNumber())) {
        b->SetImageFile(file);
        RefreshPart(EditedNumber());
    }
}
