#include "PartEditWidgets.h"

#include "MainState.h"

#include <QVariant>

namespace {
constexpr char kKeptAnchors[] = "rigmo.editor.Anchors";
}

int PartAnchors(const QWidget* part)
{
    QVariant v = part->property("Anchors");
    if (!v.isValid())
        v = part->property(kKeptAnchors);
    return v.isValid() ? v.toInt() : 1 | 2;
}

void SetPartAnchors(QWidget* part, int anchors)
{
    if (part->metaObject()->indexOfProperty("Anchors") >= 0)
        part->setProperty("Anchors", anchors);
    else
        part->setProperty(kKeptAnchors, anchors);
}

void FillCommandBoxes(const TMainState* state, std::initializer_list<QComboBox*> boxes)
{
    const QStringList names = state ? PartEditRules::SendCommandNames(state->SendTable) : QStringList();
    for (QComboBox* box : boxes) {
        box->clear();
        box->addItems(names);
    }
}

void ApplyListRule(QGroupBox& visibleGroup, QButtonGroup* visible, std::optional<bool> listCheck)
{
    if (listCheck) {
        if (QAbstractButton* b = visible->button(*listCheck ? 1 : 0))
            b->setChecked(true);
        visibleGroup.setEnabled(false);
    } else {
        visibleGroup.setEnabled(true);
    }
}
