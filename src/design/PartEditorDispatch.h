#pragma once
// ShowPartEditor: chooses the editor of a part number, applies its pending
// edits to the part it held, shows it and fills it from the new part.
#include "PartEditRules.h"

#include <array>

class QAction;
class TDialEditForm;
class TDspEditForm;
class TMeterEditForm;
class TPartEditorWindow;
class TPartsListForm;
class TPartEditorHost;
struct TMainState;

class TPartEditorDispatch {
public:
    // The editors it is given work on the state's settings and the host's parts.
    TPartEditorDispatch(TMainState& state, TPartEditorHost& host);

    // Any editor may be missing; a number whose editor is missing does nothing.
    void SetEditor(PartEditRules::TEditorKind kind, TPartEditorWindow* editor);
    void SetPartsList(TPartsListForm* list) { m_list = list; }
    TPartEditorWindow* Editor(PartEditRules::TEditorKind kind) const { return m_editors[static_cast<size_t>(kind)]; }
    TMainState& State() { return m_state; }
    TPartEditorHost& Host() { return m_host; }

    void ShowPartEditor(int number);
    bool PartEditorShowing() const;

private:
    TMainState& m_state;
    TPartEditorHost& m_host;
    std::array<TPartEditorWindow*, 5> m_editors{};
    TPartsListForm* m_list = nullptr;
};

// The main window's wiring of the dial, display and meter editors and the
// parts list, which showList opens.
void AttachPartEditors(TPartEditorDispatch& dispatch, TDialEditForm* dial, TDspEditForm* display, TMeterEditForm* meter,
                       TPartsListForm* list, QAction* showList);
