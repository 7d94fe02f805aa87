/*
 * Moves anchor bits and command names between parts, the main state and the editors' controls. The
 * bit arithmetic and the name filtering are left to PartEditRules.
 */
#include "PartEditWidgets.h"

#include "MainState.h"
#include "PartProps.h"

using PartsDef::TFieldValue;
using PartsDef::TPartProp;

#include <QVariant>

namespace {
// The order sets the bit each property gets, left 1 to bottom 8, and must match the order of the
// anchor check boxes.
constexpr TPartProp kAnchorProps[] = {TPartProp::AnchorLeft, TPartProp::AnchorTop, TPartProp::AnchorRight,
                                      TPartProp::AnchorBottom};
}

int PartAnchors(const QWidget* part)
{
    int anchors = 0, box = 0;
    for (TPartProp p : kAnchorProps)
        anchors = PartEditRules::SetAnchorBox(anchors, box++, PartsDef::ReadPartProp(part, p).Number != 0);
    return anchors;
}

void SetPartAnchors(QWidget* part, int anchors)
{
    int box = 0;
    for (TPartProp p : kAnchorProps)
        PartsDef::WritePartProp(part, p, TFieldValue::Of(PartEditRules::AnchorBox(anchors, box++) ? 1 : 0));
}

void FillCommandBoxes(const TMainState* state, std::initializer_list<QComboBox*> boxes)
{
    // Without a state the boxes end up empty.
    const QStringList names = state ? PartEditRules::SendCommandNames(state->SendTable) : QStringList();
    for (QComboBox* box : boxes) {
        box->clear();
        box->addItems(names);
    }
}

void ApplyListRule(QGroupBox& visibleGroup, QButtonGroup* visible, std::optional<bool> listCheck)
{
    if (listCheck) {
        // The group's button ids are 1 for checked and 0 for unchecked. Without a selected line
        // the current choice stays as it was.
        if (QAbstractButton* b = visible->button(*listCheck ? 1 : 0))
            b->setChecked(true);
        visibleGroup.setEnabled(false);
    } else {
        visibleGroup.setEnabled(true);
    }
}
