#pragma once
// Control groups the part editors have in common, by their control names.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>

#include "PartEditRules.h"

struct TMainState;

// The four position boxes "LEFT", "TOP", "幅", "高さ" (Edit3 to Edit6).
template <typename Ui>
void FillBounds(Ui& ui, const QWidget& part)
{
    const QRect g = part.geometry();
    ui.Edit3->setText(QString::number(g.x()));
    ui.Edit4->setText(QString::number(g.y()));
    ui.Edit5->setText(QString::number(g.width()));
    ui.Edit6->setText(QString::number(g.height()));
}

template <typename Ui>
void ApplyBounds(Ui& ui, QWidget& part)
{
    using PartEditRules::IntOr;
    part.setGeometry(IntOr(ui.Edit3->text(), 0), IntOr(ui.Edit4->text(), 0), IntOr(ui.Edit5->text(), 0),
                     IntOr(ui.Edit6->text(), 0));
}

// The anchor boxes akLeft, akTop, akRight, akBottom (CheckBox3 to CheckBox6).
template <typename Ui>
std::array<QAbstractButton*, 4> AnchorBoxes(Ui& ui)
{
    return {ui.CheckBox3, ui.CheckBox4, ui.CheckBox5, ui.CheckBox6};
}

template <typename Ui>
void FillAnchors(Ui& ui, int anchors)
{
    int i = 0;
    for (QAbstractButton* b : AnchorBoxes(ui))
        b->setChecked(PartEditRules::AnchorBox(anchors, i++));
}

template <typename Ui>
int AnchorsOf(Ui& ui)
{
    int anchors = 0, i = 0;
    for (QAbstractButton* b : AnchorBoxes(ui))
        anchors = PartEditRules::SetAnchorBox(anchors, i++, b->isChecked());
    return anchors;
}

// A part's anchor bits, the same way the parts file reads and writes them.
int PartAnchors(const QWidget* part);
void SetPartAnchors(QWidget* part, int anchors);

// The command boxes list the send-command table's entry names except "TITLE".
void FillCommandBoxes(const TMainState* state, std::initializer_list<QComboBox*> boxes);

// With a selected line in the parts list, "表示" takes that line's check
// state and is disabled; otherwise it is enabled again.
void ApplyListRule(QGroupBox& visibleGroup, QButtonGroup* visible, std::optional<bool> listCheck);
