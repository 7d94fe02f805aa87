#include "PartsFileModule.h"

#include "PartRegistry.h"
#include "ikButton.h"

#include <QAction>

TPartsFileModule::TPartsFileModule(QWidget* window, TPartRegistry& registry, TMainState& state, TMainHooks& hooks)
    : m_dialogs(window),
      m_file(
          state, hooks,
          [&registry](int n) -> QWidget* { return n == 0 ? registry.Background() : registry.FindPartByNumber(n); },
          m_dialogs)
{
    m_file.InstallHooks();
    hooks.SetPartClickHandler = [&registry](int n, bool attached) {
        if (TikButton* b = n == 0 ? registry.Background() : registry.Button(n))
            registry.SetClickWired(b, attached);
    };
}

void TPartsFileModule::ConnectActions(QAction* save, QAction* saveAs, QAction* load)
{
    QObject::connect(save, &QAction::triggered, save, [this] { m_file.SavePartsActionExecute(); });
    QObject::connect(saveAs, &QAction::triggered, saveAs, [this] { m_file.SaveAsPartsActionExecute(); });
    QObject::connect(load, &QAction::triggered, load, [this] { m_file.LoadPartsActionExecute(); });
}
