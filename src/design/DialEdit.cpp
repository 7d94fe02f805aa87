/*
 * Carries one dial's settings between the part and the editor's form. Load fills the widgets,
 * colour swatches and font members from the dial, and ApplyPendingEdits writes them back; the dial
 * is looked up by number each time and no pointer to it is kept. Colour choices decide which
 * swatches show and which colour properties are written. The selected digit's colour is the
 * exception to the one-dial rule: it lives in the main state and applying it reaches every dial.
 */
#include "DialEdit.h"

#include "BmpSave.h"
#include "Dial.h"
#include "ImageFile.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "PartEditRules.h"
#include "PartEditWidgets.h"
#include "PartNumbers.h"
#include "PartTips.h"
#include "ResourceStr.h"
#include "ui_DialEdit.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace PartEditRules;

namespace {
// A new dial's limits, in the dial's 10 Hz units: 30 kHz to 1.3 GHz.
constexpr int kDefaultMin = 3000;
constexpr int kDefaultMax = 130000000;
}   // namespace

TDialEditForm::TDialEditForm(const QString& settingsFile, QWidget* parent)
    : TPartEditorWindow(settingsFile, WindowKeys::DialEdit(), parent), ui(std::make_unique<Ui::TDialEditForm>())
{
    ui->setupUi(this);
    SetPictureBox({ui->Edit9, ui->Image1, ui->Edit10, ui->Edit11, ui->CheckBox2, ui->CheckBox7, ui->CheckBox8});
    RestorePlace();
    SetNumberBox(ui->Edit1);
    WireProtocolButtons();
    ui->SaNumEdit1->SetText(QStringLiteral("1"));
    // Hz up to the units' whole range: eleven digits.
    ui->SaNumEdit2->SetIntegerLength(11);
    ui->SaNumEdit3->SetIntegerLength(11);
    ui->SaNumEdit2->SetText(DialLimitText(kDefaultMin));
    ui->SaNumEdit3->SetText(DialLimitText(kDefaultMax));
    m_visible = MakeChoice(ui->RadioGroup1);
    m_gradation = MakeChoice(ui->RadioGroup3);
    m_shape = MakeChoice(ui->RadioGroup4);
    m_stepGradation = MakeChoice(ui->RadioGroup2);

    // Clicking the state the dial already has does not mark the editor dirty. isHidden is asked
    // because isVisible would also be false for a shown part inside a hidden window.
    connect(m_visible, &QButtonGroup::idClicked, this, [this](int id) {
        if (const TDial* d = Dial(EditedNumber()); d && (id == 1) != !d->isHidden())
            SetEditorDirty(true);
    });
    // The start swatch serves both the plain colour and the gradient's start, so a new choice has
    // to reload it from the dial; otherwise one kind of colour would be applied as the other.
    connect(m_gradation, &QButtonGroup::idClicked, this, [this] {
        if (const TDial* d = Dial(EditedNumber()))
            ShowDialColours(*d);
        SetEditorDirty(true);
    });
    connect(m_stepGradation, &QButtonGroup::idClicked, this, [this] {
        if (const TDial* d = Dial(EditedNumber()))
            ShowStepColours(*d->PlusButton(1));
        SetEditorDirty(true);
    });
    const std::pair<QAbstractButton*, QLabel*> colours[] = {
        {ui->SpeedButton1, ui->Label1}, {ui->SpeedButton2, ui->Label2}, {ui->SpeedButton5, ui->Label6},
        {ui->SpeedButton6, ui->Label7}, {ui->SpeedButton3, ui->Label4},
    };
    // The lambda copies the swatch pointer, since the table and the loop variables are gone by the
    // time a button is clicked.
    for (const auto& [button, swatch] : colours)
        connect(button, &QAbstractButton::clicked, this, [this, s = swatch] { PickColour(s); });
    // These point at the form's own font members, so a picked font waits there until the edits are
    // applied.
    const std::pair<QAbstractButton*, TPartFont*> fonts[] = {
        {ui->Button4, &m_digitFont},
        {ui->Button5, &m_stepFont},
        {ui->Button6, &m_separatorFont},
        {ui->Button7, &m_unitFont},
    };
    for (const auto& [button, font] : fonts)
        connect(button, &QAbstractButton::clicked, this, [this, f = font] { PickFont(*f); });
    for (QAbstractButton* b : AnchorBoxes(*ui))
        connect(b, &QAbstractButton::clicked, this, [this] { SetEditorDirty(true); });
    connect(ui->Button2, &QAbstractButton::clicked, this, &TDialEditForm::OpenPicture);
    connect(ui->Button3, &QAbstractButton::clicked, this, &TDialEditForm::SavePartPicture);
}

// Defined here because destroying the unique_ptr needs the complete Ui::TDialEditForm type, which
// ui_DialEdit.h supplies.
TDialEditForm::~TDialEditForm() = default;

// Returns null for a number of another kind, for a missing part and for a part that is not a
// TDial, so callers have a single test to make.
TDial* TDialEditForm::Dial(int number) const
{
    if (EditorFor(number) != TEditorKind::Dial)
        return nullptr;
    return qobject_cast<TDial*>(FindPart(number));
}

void TDialEditForm::showEvent(QShowEvent* event)
{
    FillCommandBoxes(m_state, {ui->ComboBox1});
    TPartEditorWindow::showEvent(event);
}

namespace {

// One colour group: its choice, start button and swatch, end button and swatch.
void ShowColours(TGradientChoice choice, QWidget& group, QAbstractButton& start, QLabel& startSwatch,
                 QAbstractButton& end, QLabel& endSwatch, int color, int begin, int finish)
{
    const TColourGroupLook look = ColourGroupLook(choice);
    group.setVisible(look.GroupVisible);
    start.setText(look.StartIsGradient ? ResourceStr::EditorGradientStart() : ResourceStr::EditorColourButton());
    end.setVisible(look.EndVisible);
    endSwatch.setVisible(look.EndVisible);
    // With the parent's colour chosen, neither branch runs and the swatches keep what they showed.
    if (choice == gcGradient) {
        TPartEditorWindow::SetSwatch(&startSwatch, begin);
        TPartEditorWindow::SetSwatch(&endSwatch, finish);
    } else if (choice == gcNone) {
        TPartEditorWindow::SetSwatch(&startSwatch, color);
    }
}

}   // namespace

// The choice is read from the form and only the colours from the dial, so a caller loading a dial
// must set the choice first, as Load does.
void TDialEditForm::ShowDialColours(const TDial& dial)
{
    ShowColours(static_cast<TGradientChoice>(Choice(m_gradation)), *ui->GroupBox1, *ui->SpeedButton1, *ui->Label1,
                *ui->SpeedButton2, *ui->Label2, dial.Color(), dial.GradBeginColor(), dial.GradEndColor());
}

void TDialEditForm::ShowStepColours(const TikButton& firstUp)
{
    ShowColours(static_cast<TGradientChoice>(Choice(m_stepGradation)), *ui->GroupBox4, *ui->SpeedButton5, *ui->Label6,
                *ui->SpeedButton6, *ui->Label7, firstUp.Color(), firstUp.GradBeginColor(), firstUp.GradEndColor());
}

void TDialEditForm::Load(int number, std::optional<bool> listCheck)
{
    const TDial* d = Dial(number);
    if (!d)
        return;
    // A command added since the editor was shown is offered too.
    FillCommandBoxes(m_state, {ui->ComboBox1});
    ApplyListRule(*ui->RadioGroup1, m_visible, listCheck);
    SetChoice(m_visible, d->isHidden() ? 0 : 1);
    SetChoice(m_gradation, GradientChoice(d->Gradation(), d->ParentColor()));
    ShowDialColours(*d);
    // The ids of the shape buttons are TikButtonStyle ordinals, cast back when applying; the two
    // must stay in step.
    SetChoice(m_shape, int(d->ButtonStyle()));
    // The first digit's font stands for all nine. The first step buttons and the first separator
    // are samples in the same way, and applying gives their look to the rest.
    m_digitFont = d->DigitLabel(1)->Font();
    ui->SaNumEdit2->SetText(DialLimitText(d->MinFrequency()));
    ui->SaNumEdit3->SetText(DialLimitText(d->MaxFrequency()));
    ui->SaNumEdit1->SetText(QString::number(d->StepWidth()));

    // Font and colours come from the up button alone; from the down button only the caption is
    // read.
    const TikButton* up = d->PlusButton(1);
    SetChoice(m_stepGradation, GradientChoice(up->Gradation(), up->ParentColor()));
    ShowStepColours(*up);
    ui->Edit2->setText(up->CaptionA().Caption());
    ui->Edit7->setText(d->MinusButton(1)->CaptionA().Caption());
    m_stepFont = up->Font();
    // The main state's colour wins over the dial's own, which is only the fallback when there is
    // no state.
    SetSwatch(ui->Label4, m_state ? m_state->SelectedDigitColor : d->SelectedDigitColor());

    ui->Edit8->setText(d->SeparatorLabel(1)->Caption());
    m_separatorFont = d->SeparatorLabel(1)->Font();
    ui->Edit12->setText(d->UnitLabel()->Caption());
    m_unitFont = d->UnitLabel()->Font();

    FillPictureBox(d->ImageFile(), d->Image());

    FillBounds(*ui, *d);
    ui->ComboBox1->setEditText(d->On_cmd());
    ui->TipEdit->setText(ReadPartTip(SettingsFile(), number));
    FillAnchors(*ui, d->Anchors());
}

void TDialEditForm::ApplyStepButton(TikButton& b, const QString& caption) const
{
    b.SetFont(m_stepFont);
    b.CaptionA().SetCaption(caption);
    const int choice = Choice(m_stepGradation);
    b.SetGradation(choice == gcGradient);
    b.SetParentColor(choice == gcParent);
    // Both switches are set before this test because the branches read them back. In the parent
    // branch Color() therefore already gives the inherited colour, and the pushed colour becomes a
    // copy of it that does not follow later changes of the parent.
    if (b.Gradation()) {
        b.SetGradBeginColor(Swatch(ui->Label6));
        b.SetGradEndColor(Swatch(ui->Label7));
    } else if (b.ParentColor()) {
        b.SetPsColor(b.Color());
    } else {
        b.SetColor(Swatch(ui->Label6));
    }
}

// Writes the whole form to the dial. When the number is not a dial's, it returns at once, leaving
// the dirty mark set and sending no Applied signal.
void TDialEditForm::ApplyPendingEdits()
{
    const int number = EditedNumber();
    TDial* d = Dial(number);
    if (!d)
        return;
    d->setVisible(Choice(m_visible) == 1);
    const int choice = Choice(m_gradation);
    d->SetGradation(choice == gcGradient);
    d->SetParentColor(choice == gcParent);
    if (d->Gradation()) {
        d->SetGradBeginColor(Swatch(ui->Label1));
        d->SetGradEndColor(Swatch(ui->Label2));
    } else if (d->ParentColor()) {
        d->SetPsColor(d->Color());
    } else {
        d->SetColor(Swatch(ui->Label1));
    }
    d->SetButtonStyle(static_cast<TikButtonStyle>(Choice(m_shape)));
    d->SetStepWidth(IntOr(ui->SaNumEdit1->Text(), 1));
    // A limit text that yields no value falls back to a new dial's limit, not to the one this dial
    // had before.
    d->SetMinFrequency(DialLimitFromText(ui->SaNumEdit2->Text()).value_or(kDefaultMin));
    d->SetMaxFrequency(DialLimitFromText(ui->SaNumEdit3->Text()).value_or(kDefaultMax));
    for (int digit = 1; digit <= 9; ++digit) {
        d->DigitLabel(digit)->SetFont(m_digitFont);
        ApplyStepButton(*d->PlusButton(digit), ui->Edit2->text());
        ApplyStepButton(*d->MinusButton(digit), ui->Edit7->text());
    }
    for (int i = 1; i <= 3; ++i) {
        d->SeparatorLabel(i)->SetCaption(ui->Edit8->text());
        d->SeparatorLabel(i)->SetFont(m_separatorFont);
    }
    d->UnitLabel()->SetCaption(ui->Edit12->text());
    d->UnitLabel()->SetFont(m_unitFont);

    ApplyPictureBox(d->Image());
    d->SetImageFile(ui->Edit9->text());

    ApplyBounds(*ui, *d);
    d->SetOn_cmd(ui->ComboBox1->currentText());
    // A failed tip write only warns: the dial already carries the other edits, so the rest of the
    // apply still runs to its end.
    if (!WritePartTip(SettingsFile(), number, ui->TipEdit->text()))
        MessageBoxes::Warning(this, ResourceStr::SettingsSaveFailed().arg(SettingsFile()));
    d->SetAnchors(AnchorsOf(*ui));
    if (m_state && m_state->SelectedDigitColor != Swatch(ui->Label4)) {
        // One colour for every dial: each shows its selected digit anew.
        m_state->SelectedDigitColor = Swatch(ui->Label4);
        // Numbers in the range without a dial give null and are passed over.
        for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n)
            if (TDial* other = Dial(n))
                other->ShowSelection();
    }
    // Applied goes out last, so its listeners find the part refreshed and the editor no longer
    // dirty.
    RefreshPart(number);
    MarkDesignChanged();
    SetEditorDirty(false);
    emit Applied(number);
}

void TDialEditForm::SavePartPicture()
{
    // An empty name ends the call with the dial unchanged. Otherwise the dial takes the new file
    // name at once, without waiting for the other edits to be applied.
    const QString file = SavePicture(DialImageProposal(ImageFolder(), EditedNumber()), SaveBmpFile);
    if (file.isEmpty())
        return;
    if (TDial* d = Dial(EditedNumber()))
        d->SetImageFile(file);
}
