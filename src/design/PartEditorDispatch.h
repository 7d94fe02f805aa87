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
struct TMainState;
struct TMainHooks;

class TPartEditorDispatch {
public:
    // Fills the hooks ShowPartEditor and PartEditorShowing.
    TPartEditorDispatch(TMainState& state, TMainHooks& hooks);

    // Any editor may be missing; a number whose editor is missing does nothing.
    void SetEditor(PartEditRules::TEditorKind kind, TPartEditorWindow* editor);
    void SetPartsList(TPartsListForm* list) { m_list = list; }
    TPartEditorWindow* Editor(PartEditRules::TEditorKind kind) const { return m_editors[static_cast<size_t>(kind)]; }
    TMainState& State() { return m_state; }
    TMainHooks& Hooks() { return m_hooks; }

    void ShowPartEditor(int number);
    bool PartEditorShowing() const;

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
    std::array<TPartEditorWindow*, 5> m_editors{};
    TPartsListForm* m_list = nullptr;
};

// The main window's wiring of the dial, display and meter editors and the
// parts list, which showList opens.
void AttachPartEditors(TPartEditorDispatch& dispatch, TDialEditForm* dial, TDspEditForm* display, TMeterEditForm* meter,
                       TPartsListForm* list, QAction* showList);
