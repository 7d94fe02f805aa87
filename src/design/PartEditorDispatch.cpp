/*
 * Keeps one editor window per kind and routes a part number to the right one, reusing the window
 * when another part of that kind is opened. AttachPartEditors fills the slots and lets the parts
 * list request editors through the same path. The windows are held as plain pointers and are not
 * deleted here.
 */
#include "PartEditorDispatch.h"

#include "DialEdit.h"
#include "DspEditForm.h"
#include "MainState.h"
#include "MeterEdit.h"
#include "PartEditorWindow.h"
#include "PartsList.h"

#include <QAction>

using PartEditRules::TEditorKind;

TPartEditorDispatch::TPartEditorDispatch(TMainState& state, TPartEditorHost& host) : m_state(state), m_host(host) {}

void TPartEditorDispatch::SetEditor(TEditorKind kind, TPartEditorWindow* editor)
{
    m_editors[static_cast<size_t>(kind)] = editor;
    if (editor)
        editor->SetContext(&m_state, &m_host);
}

void TPartEditorDispatch::ShowPartEditor(int number)
{
    TPartEditorWindow* editor = m_editors[static_cast<size_t>(PartEditRules::EditorFor(number))];
    if (!editor)
        return;
    // Unapplied edits belong to the part the editor holds, not to this one.
    if (editor->isVisible() && editor->EditorDirty())
        editor->ApplyPendingEdits();
    // The number changes only after pending edits are applied; the other way round, edits made for
    // part 200 could land on part 201.
    editor->SetEditedNumber(number);
    if (!editor->isVisible())
        editor->show();
    editor->Load(number, m_list ? m_list->SelectedCheck() : std::nullopt);
    // Cleared last, so that filling the boxes does not count as an edit by the user.
    editor->SetEditorDirty(false);
}

bool TPartEditorDispatch::PartEditorShowing() const
{
    for (const TPartEditorWindow* e : m_editors)
        if (e && e->isVisible())
            return true;
    return false;
}

void AttachPartEditors(TPartEditorDispatch& dispatch, TDialEditForm* dial, TDspEditForm* display, TMeterEditForm* meter,
                       TPartsListForm* list, QAction* showList)
{
    dispatch.SetEditor(TEditorKind::Dial, dial);
    dispatch.SetEditor(TEditorKind::Display, display);
    dispatch.SetEditor(TEditorKind::Meter, meter);
    dispatch.SetPartsList(list);
    if (list) {
        list->SetContext(&dispatch.State(), &dispatch.Host());
        // The lambda holds a reference, so the dispatch must outlive the list or this connection.
        QObject::connect(list, &TPartsListForm::EditRequested, list,
                         [&dispatch](int number) { dispatch.ShowPartEditor(number); });
        // The button editor is read from its slot, so it must be set before this call or the list
        // receives null.
        list->SetEditors(dispatch.Editor(TEditorKind::Button), display, meter);
        if (showList)
            QObject::connect(showList, &QAction::triggered, list, &QWidget::show);
    }
}
