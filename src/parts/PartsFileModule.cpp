/*
 * Joins the parts file code to the main window: it supplies the part lookup, where 0 means the
 * background, and the dialogs, and passes panel requests on to the registry or out as a signal.
 */
#include "PartsFileModule.h"

#include "PartRegistry.h"
#include "ikButton.h"

#include <QAction>

TPartsFileModule::TPartsFileModule(QWidget* window, TPartRegistry& registry, TMainState& state, TLinkControl& link)
    : m_registry(registry), m_dialogs(window),
      m_file(
          state, *this, link,
          [&registry](int n) -> QWidget* { return n == 0 ? registry.Background() : registry.FindPartByNumber(n); },
          m_dialogs)
{
}

void TPartsFileModule::ConnectActions(QAction* save, QAction* saveAs, QAction* load)
{
    // Each action is its own context object, so the connection ends with it. The lambda holds
    // this, so the module must live as long as the actions can fire.
    QObject::connect(save, &QAction::triggered, save, [this] { m_file.SavePartsActionExecute(); });
    QObject::connect(saveAs, &QAction::triggered, saveAs, [this] { m_file.SaveAsPartsActionExecute(); });
    QObject::connect(load, &QAction::triggered, load, [this] { m_file.LoadPartsActionExecute(); });
}

void TPartsFileModule::RefreshPart(int number) { m_registry.RefreshPart(number); }

void TPartsFileModule::PartDefinitionApplied(int number) { emit DefinitionApplied(number); }

void TPartsFileModule::SetPartClickHandler(int number, bool attached)
{
    m_registry.SetPartClickHandler(number, attached);
}
