#pragma once
// The parts files as the main window holds them: on the registry's parts,
// with the desktop's dialogs and the menu's three file commands connected.
#include "PartsFile.h"

#include <QObject>

class QAction;
class QWidget;
class TPartRegistry;

class TPartsFileModule : public QObject, private TPartsFilePanel {
    Q_OBJECT
public:
    TPartsFileModule(QWidget* window, TPartRegistry& registry, TMainState& state, TLinkControl& link);

    void ConnectActions(QAction* save, QAction* saveAs, QAction* load);
    // Load, save, the dial parts file, copy and paste of a definition.
    TPartsFile& File() { return m_file; }

signals:
    // A definition with a visible change was applied to part number.
    void DefinitionApplied(int number);

private:
    void RefreshPart(int number) override;
    void PartDefinitionApplied(int number) override;
    void SetPartClickHandler(int number, bool attached) override;

    TPartRegistry& m_registry;
    TPartsFileDialogs m_dialogs;
    TPartsFile m_file;
};
