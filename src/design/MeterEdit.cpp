/*
 * Moves a meter's look, bounds, limits and bar colours between the part and the editor's widgets.
 * Load fills the widgets and ApplyPendingEdits writes them back to the meter whose number stands
 * in the box, then turns it if the chosen direction calls for that and has the host write the
 * parts file. Most bar settings go to the TRLed inside the meter, the rest to the meter itself.
 * The direction is not read from a stored setting but judged from the meter's width and height.
 */
#include "MeterEdit.h"

#include "MainState.h"
#include "Meter.h"
#include "PartEditRules.h"
#include "PartEditWidgets.h"
#include "PartEditorHost.h"
#include "ui_MeterEdit.h"

#include <QButtonGroup>
#include <QCloseEvent>

using namespace PartEditRules;

TMeterEditForm::TMeterEditForm(const QString& settingsFile, QWidget* parent)
    : TPartEditorWindow(settingsFile, WindowKeys::MeterEdit(), parent), ui(std::make_unique<Ui::TMeterEditForm>())
{
    ui->setupUi(this);
    RestorePlace();
    SetNumberBox(ui->Edit1);
    WireProtocolButtons();
    // The three break positions are percentages; the fourth box, the bar's maximum, carries no
    // mark.
    for (TSaNumEdit* e : {ui->SaNumEdit1, ui->SaNumEdit2, ui->SaNumEdit3})
        e->SetRightMark(QStringLiteral("%"));
    // The same four numbers are the fallbacks in ApplyPendingEdits.
    ui->SaNumEdit1->SetText(QStringLiteral("55"));
    ui->SaNumEdit2->SetText(QStringLiteral("35"));
    ui->SaNumEdit3->SetText(QStringLiteral("15"));
    ui->SaNumEdit4->SetText(QStringLiteral("30"));
    m_visible = MakeChoice(ui->RadioGroup1);
    m_colour = MakeChoice(ui->RadioGroup3);
    m_direction = MakeChoice(ui->RadioGroup2);
    // Only a choice that differs from the part's present state counts as an edit.
    connect(m_visible, &QButtonGroup::idClicked, this, [this](int id) {
        if (const TMeter* m = Meter(EditedNumber()); m && (id == 1) != !m->isHidden())
            SetEditorDirty(true);
    });
    connect(m_colour, &QButtonGroup::idClicked, this, [this] {
        ShowColourGroup();
        SetEditorDirty(true);
    });
    const std::pair<QAbstractButton*, QLabel*> colours[] = {
        {ui->SpeedButton6, ui->Label19}, {ui->SpeedButton1, ui->Label1},  {ui->SpeedButton2, ui->Label4},
        {ui->SpeedButton3, ui->Label13}, {ui->SpeedButton5, ui->Label16},
    };
    // The label pointer is copied into the lambda, since the loop's binding is gone by the time a
    // click arrives.
    for (const auto& [button, swatch] : colours)
        connect(button, &QAbstractButton::clicked, this, [this, s = swatch] { PickColour(s); });
    connect(ui->SpeedButton4, &QAbstractButton::clicked, this, [this] { PickFont(m_font); });
    for (QAbstractButton* b : AnchorBoxes(*ui))
        connect(b, &QAbstractButton::clicked, this, [this] { SetEditorDirty(true); });
    ApplyOnEnter({ui->SaNumEdit1, ui->SaNumEdit2, ui->SaNumEdit3, ui->SaNumEdit4, ui->Edit3, ui->Edit4, ui->Edit5,
                  ui->Edit6, ui->Edit8});
}

TMeterEditForm::~TMeterEditForm() = default;

TMeter* TMeterEditForm::Meter(int number) const
{
    if (EditorFor(number) != TEditorKind::Meter)
        return nullptr;
    return qobject_cast<TMeter*>(FindPart(number));
}

// The own-colour controls matter only for choice 0; with choice 1 the meter takes its parent's
// colour and Apply ignores the swatch.
void TMeterEditForm::ShowColourGroup() { ui->GroupBox1->setVisible(Choice(m_colour) == 0); }

void TMeterEditForm::Load(int number, std::optional<bool> listCheck)
{
    const TMeter* m = Meter(number);
    if (!m)
        return;
    const TRLed* bar = m->LedBar();
    SetChoice(m_visible, m->isHidden() ? 0 : 1);
    SetChoice(m_colour, m->ParentColor() ? 1 : 0);
    SetSwatch(ui->Label19, m->Color());
    ShowColourGroup();
    ui->Edit8->setText(m->CaptionA().Caption());
    m_font = m->Font();
    ui->SaNumEdit1->SetText(QString::number(bar->BreakPos1()));
    ui->SaNumEdit2->SetText(QString::number(bar->BreakPos2()));
    ui->SaNumEdit3->SetText(QString::number(bar->BreakPos3()));
    ui->SaNumEdit4->SetText(QString::number(bar->MaxValue()));
    SetSwatch(ui->Label1, bar->ColorLow());
    SetSwatch(ui->Label4, bar->ColorMid());
    SetSwatch(ui->Label13, bar->ColorUpr());
    SetSwatch(ui->Label16, bar->ColorHi());
    // Button 1 stands for vertical, and ApplyPendingEdits reads it back the same way.
    SetChoice(m_direction, MeterLooksVertical(m->width(), m->height()) ? 1 : 0);
    FillBounds(*ui, *m);
    FillAnchors(*ui, m->Anchors());
    // This editor shows the list's check state over the part's own.
    ApplyListRule(*ui->RadioGroup1, m_visible, listCheck);
}

void TMeterEditForm::ApplyPendingEdits()
{
    // Parsed before anything is written, so a bad number throws with the meter unchanged.
    const std::optional<int> number = StrictInt(ui->Edit1->text());
    if (!number)
        throw EConvertError(ui->Edit1->text());
    TMeter* m = Meter(*number);
    if (!m)
        return;
    TRLed* bar = m->LedBar();
    m->setVisible(Choice(m_visible) == 1);
    m->SetParentColor(Choice(m_colour) == 1);
    if (!m->ParentColor())
        m->SetColor(Swatch(ui->Label19));
    m->SetFont(m_font);
    ApplyBounds(*ui, *m);
    // Text that gives no number falls back to the editor's starting value, for example 55 here.
    bar->SetBreakPos1(BreakPosByte(IntOr(ui->SaNumEdit1->Text(), 55)));
    bar->SetBreakPos2(BreakPosByte(IntOr(ui->SaNumEdit2->Text(), 35)));
    bar->SetBreakPos3(BreakPosByte(IntOr(ui->SaNumEdit3->Text(), 15)));
    bar->SetMaxValue(IntOr(ui->SaNumEdit4->Text(), 30));
    bar->SetColorLow(Swatch(ui->Label1));
    bar->SetColorMid(Swatch(ui->Label4));
    bar->SetColorUpr(Swatch(ui->Label13));
    bar->SetColorHi(Swatch(ui->Label16));
    m->SetAnchors(AnchorsOf(*ui));
    m->CaptionA().SetCaption(ui->Edit8->text());
    // Must follow ApplyBounds, because Turn works from the size the meter has just been given; the
    // other way round the bounds boxes would overwrite the turned size.
    Turn(*m, Choice(m_direction) == 1);
    RefreshPart(*number);
    // The design goes to disk at once (which also clears DesignChanged).
    if (m_host && m_state)
        m_host->SavePartsFile(m_state->PartsFile);
    SetEditorDirty(false);
    emit Applied(*number);
}

// MeterTurn works out the new outer size and bar length; this method carries them out on the meter
// and its bar.
void TMeterEditForm::Turn(TMeter& meter, bool vertical)
{
    const TMeterTurn t = MeterTurn(meter.width(), meter.height(), vertical);
    // An Apply that leaves the direction alone ends here and keeps the size and alignment as they
    // are.
    if (!t.Changes)
        return;
    meter.resize(t.Width, t.Height);
    TRLed* bar = meter.LedBar();
    bar->SetOrientation(vertical ? TRLed::trVertical : TRLed::trHorizontal);
    // The bar's length is its height when vertical and its width when horizontal, so only that
    // side is resized before the alignment is set anew.
    if (vertical) {
        bar->resize(bar->width(), t.BarLength);
        meter.SetBarAlign(TMeter::alClient);
    } else {
        bar->resize(t.BarLength, bar->height());
        meter.SetBarAlign(TMeter::alRight);
    }
}

void TMeterEditForm::closeEvent(QCloseEvent* event)
{
    // Closing drops unapplied edits: the flag is cleared before the base class handles the close.
    SetEditorDirty(false);
    TPartEditorWindow::closeEvent(event);
}
