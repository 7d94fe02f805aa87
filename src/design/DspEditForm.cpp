/*
 * Copies a display's settings into the editor's widgets with Load and back into the part with
 * ApplyPendingEdits. Both look the part up by number through Display and do nothing when the
 * number belongs to another kind of part. Apply reads the number box afresh, so it can act on
 * another display than the one last loaded. The font has no widget of its own and waits in m_font
 * between the two.
 */
#include "DspEditForm.h"

#include "DspEdit.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "PartEditRules.h"
#include "PartEditWidgets.h"
#include "PartTips.h"
#include "ResourceStr.h"
#include "ui_DspEditForm.h"

#include <QButtonGroup>

using namespace PartEditRules;

TDspEditForm::TDspEditForm(const QString& settingsFile, QWidget* parent)
    : TPartEditorWindow(settingsFile, WindowKeys::EditorEdit(), parent), ui(std::make_unique<Ui::TDspEditForm>())
{
    ui->setupUi(this);
    RestorePlace();
    SetNumberBox(ui->Edit1);
    WireProtocolButtons();
    m_visible = MakeChoice(ui->RadioGroup1);
    m_colour = MakeChoice(ui->RadioGroup3);
    // Id 1 means shown. Clicking the state the part already has is no edit, so only a differing
    // choice marks the editor dirty.
    connect(m_visible, &QButtonGroup::idClicked, this, [this](int id) {
        if (const TDspEdit* d = Display(EditedNumber()); d && (id == 1) != !d->isHidden())
            SetEditorDirty(true);
    });
    connect(m_colour, &QButtonGroup::idClicked, this, [this] {
        ShowColourGroup();
        SetEditorDirty(true);
    });
    connect(ui->SpeedButton1, &QAbstractButton::clicked, this, [this] { PickColour(ui->Label1); });
    connect(ui->SpeedButton3, &QAbstractButton::clicked, this, [this] { PickFont(m_font); });
    for (QAbstractButton* b : AnchorBoxes(*ui))
        connect(b, &QAbstractButton::clicked, this, [this] { SetEditorDirty(true); });
    ApplyOnEnter({ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit12, ui->Edit2, ui->ComboBox1,
                  ui->ComboBox2, ui->TipEdit});
}

TDspEditForm::~TDspEditForm() = default;

TDspEdit* TDspEditForm::Display(int number) const
{
    // The kind is tested before the lookup, so a number of a button or meter gives null and
    // callers need only one check.
    if (EditorFor(number) != TEditorKind::Display)
        return nullptr;
    return qobject_cast<TDspEdit*>(FindPart(number));
}

void TDspEditForm::ShowColourGroup() { ui->GroupBox1->setVisible(Choice(m_colour) == 0); }

void TDspEditForm::showEvent(QShowEvent* event)
{
    FillCommandBoxes(m_state, {ui->ComboBox1, ui->ComboBox2});
    ui->Button1->setFocus();
    TPartEditorWindow::showEvent(event);
}

void TDspEditForm::Load(int number, std::optional<bool> listCheck)
{
    const TDspEdit* d = Display(number);
    if (!d)
        return;
    // A command added since the editor was shown is offered too.
    FillCommandBoxes(m_state, {ui->ComboBox1, ui->ComboBox2});
    // Comes before the choice is set, so the part's own hidden state decides which button ends up
    // selected; the meter editor uses the reverse order.
    ApplyListRule(*ui->RadioGroup1, m_visible, listCheck);
    SetChoice(m_visible, d->isHidden() ? 0 : 1);
    SetChoice(m_colour, d->ParentColor() ? 1 : 0);
    SetSwatch(ui->Label1, d->Color());
    ShowColourGroup();
    m_font = d->Font();
    ui->Edit7->setText(QString::number(d->MinValue()));
    ui->Edit12->setText(QString::number(d->MaxValue()));
    ui->Edit2->setText(QString::number(d->Increment()));
    FillBounds(*ui, *d);
    FillAnchors(*ui, PartAnchors(d));
    ui->ComboBox1->setEditText(d->UpCommand());
    ui->ComboBox2->setEditText(d->DownCommand());
    ui->TipEdit->setText(ReadPartTip(SettingsFile(), number));
}

void TDspEditForm::ApplyPendingEdits()
{
    // A number box that holds no integer throws here, before the part has been touched.
    const std::optional<int> number = StrictInt(ui->Edit1->text());
    if (!number)
        throw EConvertError(ui->Edit1->text());
    TDspEdit* d = Display(*number);
    if (!d)
        return;
    d->setVisible(Choice(m_visible) == 1);
    d->SetParentColor(Choice(m_colour) == 1);
    // With the parent colour chosen the swatch is left unused, and the part's own colour is not
    // overwritten.
    if (!d->ParentColor())
        d->SetColor(Swatch(ui->Label1));
    d->SetFont(m_font);
    ApplyBounds(*ui, *d);
    // Straight into the range: the present value is not clamped here.
    d->SetMinValue(IntOr(ui->Edit7->text(), 0));
    d->SetMaxValue(IntOr(ui->Edit12->text(), 0));
    d->SetIncrement(IntOr(ui->Edit2->text(), 1));
    SetPartAnchors(d, AnchorsOf(*ui));
    d->SetUpCommand(ui->ComboBox1->currentText());
    d->SetDownCommand(ui->ComboBox2->currentText());
    // The tip lives in the settings file, beside the design the parts file holds.
    if (!WritePartTip(SettingsFile(), *number, ui->TipEdit->text()))
        MessageBoxes::Warning(this, ResourceStr::SettingsSaveFailed().arg(SettingsFile()));
    // Reached even when the tip could not be saved: the part itself has already taken the new
    // values.
    RefreshPart(*number);
    MarkDesignChanged();
    SetEditorDirty(false);
    emit Applied(*number);
}
