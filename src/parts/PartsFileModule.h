#pragma once
// The parts files as the main window holds them: on the registry's parts,
// with the desktop's dialogs, its hooks filled and the menu's three file
// commands connected.
#include "PartsFile.h"

class QAction;
class QWidget;
class TPartRegistry;

class TPartsFileModule {
public:
    TPartsFileModule(QWidget* window, TPartRegistry& registry, TMainState& state, TMainHooks& hooks);

    void ConnectActions(QAction* save, QAction* saveAs, QAction* load);
    TPartsFile& File() { return m_file; }

private:
    TPartsFileDialogs m_dialogs;
    TPartsFile m_file;
};
