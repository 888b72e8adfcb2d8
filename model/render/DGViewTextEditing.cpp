// The view's part in editing a text block in place: keys typed on a
// selected item start the editing, the editor's changes reach the edited
// block, the editor is placed by the paint after a session opened, and
// the edits become undo steps.
#include <memory>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/render/ViewToolHost.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/InPlaceCells.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextEditAction.h"
#include "model/undo/TextEditFormatAction.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kTab = 9;
constexpr unsigned kBackspace = 8;

}  // namespace

DGText* DGView::GetActiveText() { return m_toolHost ? m_toolHost->GetActiveText() : nullptr; }

DGText* DGView::GetEditingText() {
  DGText* text = GetActiveText();
  return text && text->IsEditing() ? text : nullptr;
}

DGItem* DGView::GetEditedTextOwner() {
  if (DGText* edited = GetEditingText()) return edited->GetParent();
  DGTextCell* cell = m_toolHost ? m_toolHost->GetEditingCell() : nullptr;
  return cell ? cell->GetParent() : nullptr;
}

void DGView::OnChar(unsigned ch, unsigned repeat, unsigned flags) {
  if (DGItem* owner = GetEditedTextOwner()) {
    // A run of typing, or of backspaces, is one step.
    const TypingRun run = ch == kBackspace ? TypingRun::Backspace : TypingRun::Typing;
    if (m_typingRun == run) return;
    m_typingRun = run;
    const std::wstring name = StepNames::Load(TextIds::Steps::kTyping);
    if (run == TypingRun::Backspace)
      AddEditingAction(owner, name, TextEditAction::kBackspaceRun, m_preBackspaceRtf);
    else
      AddEditingAction(owner, name, TextEditAction::kInsertion, {});
    return;
  }
  // A session of a block that is not the active text goes on undisturbed.
  if (ch == kEscape || ch == kTab || DGText::RichEdit().GetParentView() == this) return;
  if (InPlaceCells* cells = GetActiveObj() ? GetActiveObj()->GetInPlaceCells() : nullptr) {
    TypeIntoCells(*cells, ch, repeat, flags);
    return;
  }
  DGItem* item = GetActiveObj();
  // A shape whose text is locked keeps it: no key opens it.
  if (!item || item->IsLockFlag(DGProtectionSheetU::kLockTextEdit)) return;
  ViewTool* tool = GetActiveTool();
  if (!tool) return;
  DGText* active = GetActiveText();
  DGText* block = active && active->GetParent() == item ? active : item->GetTextSheet().GetAt(0);
  if (!block) return;
  tool->SelectText(block);
  block->OnChar(ch, repeat, flags);
}

void DGView::OnChangeRichedit() {
  if (DGText* edited = GetEditingText()) edited->OnChangeRichedit();
  ViewEventsProc(kEventEditorChanged, -1);
}

void DGView::PlacePendingEditor() {
  if (!DGText::IsEditorPlacementPending()) return;
  DGText* edited = GetEditingText();
  if (!edited) return;
  edited->PlaceEditor();
}

void DGView::AddEditingAction(DGItem* item, const std::wstring& name, int kind, const std::wstring& text) {
  // A removal ends the run of typing before it.
  if (kind == TextEditAction::kRemoval) ClearEditingState();
  FileEditingStep(std::make_unique<TextEditAction>(item, name, kind, text));
}

// Typing after a change of format is a step of its own: were it taken into
// the run before, undoing it would go back past the format change too.
void DGView::AddEditFormatAction(DGItem* item, const std::wstring& name) {
  if (!item) return;
  ClearEditingState();
  FileEditingStep(std::make_unique<TextEditFormatAction>(item, name));
}

void DGView::FileEditingStep(std::unique_ptr<Action> step) {
  if (!m_document) return;
  ActionManager& undo = m_document->GetActionManager();
  undo.EmptyRedoStack();
  undo.AddUndoAction(step.release());
}

// The key opens the selected cell (the first cell when none is), whose
// text it replaces, and reaches the table's editor as typed there: the
// editor hands it back to the view for the typing step first.
void DGView::TypeIntoCells(InPlaceCells& cells, unsigned ch, unsigned repeat, unsigned flags) {
  cells.StartEditCell(-1);
  if (cells.GetEditingCell()) cells.GetEditor().OnChar(ch, repeat, flags);
}
