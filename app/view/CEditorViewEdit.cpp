// The edit commands of the drawing view: undo and redo, cut, copy, paste,
// paste special, duplicate and delete. While a block is edited in place
// they work on its text, otherwise on the selected items; each change is
// one undo step.
#include <optional>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CPasteSpecialDlg.h"
#include "app/view/PasteSpecialFormats.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/shapesheet/SheetUndoStep.h"
#include "model/table/DGTable.h"
#include "model/table/TableEdit.h"
#include "model/text/DGText.h"
#include "model/tools/DGConnectAnchorTool.h"
#include "model/tools/DGTool.h"
#include "model/tools/DeleteEdit.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextEditAction.h"
#include "platform/core/Clipboard.h"

namespace {

// Every part of an item's outline.
constexpr unsigned kWholeOutline = 11;

}  // namespace

void CEditorView::BindEditCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnEditUndo, this, CommandIds::kEditUndo);
  Bind(wxEVT_MENU, &CEditorView::OnEditRedo, this, CommandIds::kEditRedo);
  Bind(wxEVT_MENU, &CEditorView::OnEditCut, this, CommandIds::kEditCut);
  Bind(wxEVT_MENU, &CEditorView::OnEditCopy, this, CommandIds::kEditCopy);
  Bind(wxEVT_MENU, &CEditorView::OnEditPaste, this, CommandIds::kEditPaste);
  Bind(wxEVT_MENU, &CEditorView::OnEditPasteSpecial, this, CommandIds::kEditPasteSpecial);
  Bind(wxEVT_MENU, &CEditorView::OnEditPasteHere, this, CommandIds::kEditPasteHere);
  Bind(wxEVT_MENU, &CEditorView::OnEditDuplicate, this, CommandIds::kEditDuplicate);
  Bind(wxEVT_MENU, &CEditorView::OnEditDelete, this, CommandIds::kEditDelete);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateEditUndo, this, CommandIds::kEditUndo);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateEditRedo, this, CommandIds::kEditRedo);
  for (const int id : {CommandIds::kEditCut, CommandIds::kEditCopy})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateEditCopy, this, id);
  for (const int id : {CommandIds::kEditPaste, CommandIds::kEditPasteSpecial, CommandIds::kEditPasteHere})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateEditPaste, this, id);
}

// The floating buttons are built anew around what the step brought back,
// and the text commands' states show the formats it brought back, so that
// bold after an undone bold makes bold again; the Format Chart sheet shows
// the chart settings the step brought back.
void CEditorView::OnEditUndo(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  EndToolDrag();
  m_pEditorDoc->GetActionManager().Undo(event.GetInt() > 0 ? event.GetInt() : 1);
  m_toolSet.UpdateFloatings();
  ReloadPreviewTextFormat();
  ReloadFormatChartDialog();
}

void CEditorView::OnEditRedo(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  EndToolDrag();
  m_pEditorDoc->GetActionManager().Redo(1);
  m_toolSet.UpdateFloatings();
  ReloadPreviewTextFormat();
  ReloadFormatChartDialog();
}

void CEditorView::OnEditCopy(wxCommandEvent&) {
  if (DGText* edited = GetEditingText()) {
    edited->Copy();
    return;
  }
  EndToolDrag();
  CopySelection();
}

void CEditorView::OnEditCut(wxCommandEvent&) {
  if (EditText(TextIds::Steps::kCut, TextEditAction::kRemoval, &DGText::Cut)) return;
  EndToolDrag();
  CopySelection();
  DGItem* item = m_pEditorDoc ? GetActiveObj() : nullptr;
  if (item && DeleteEdit::Cut(*item) != DeleteEdit::Kept::kNothing) ShowLockMessage();
}

void CEditorView::OnEditPaste(wxCommandEvent&) {
  if (EditText(TextIds::Steps::kPaste, TextEditAction::kInsertion, &DGText::Paste) || !m_pEditorDoc) return;
  EndToolDrag();
  const wxBusyCursor wait;
  m_pEditorDoc->GetClipbdManager().Paste(this, 0);
}

// Only the format the user picks is pasted, even where the clipboard holds
// one the plain paste would prefer.
void CEditorView::OnEditPasteSpecial(wxCommandEvent&) {
  Platform::Clipboard* clipboard = GetClipboard();
  if (!m_pEditorDoc || !clipboard || IsToolBusy()) return;
  CPasteSpecialDlg dialog(this, PasteSpecialFormats::Offered(*clipboard));
  if (dialog.ShowModal() != wxID_OK) return;
  const std::optional<unsigned> format = dialog.GetChosenFormat();
  if (!format) return;
  const wxBusyCursor wait;
  m_pEditorDoc->GetClipbdManager().Paste(this, static_cast<unsigned short>(*format));
}

// What is pasted lands centred where the context menu was opened; a text
// being edited takes the paste at its caret.
void CEditorView::OnEditPasteHere(wxCommandEvent& event) {
  if (GetEditingText()) return OnEditPaste(event);
  if (!m_pEditorDoc) return;
  EndToolDrag();
  const wxBusyCursor wait;
  m_pEditorDoc->GetClipbdManager().PasteAt(this, ClientToPage(m_lastRightClick));
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
}

void CEditorView::OnEditDuplicate(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  EndToolDrag();
  if (!GetActiveObj()) return;
  EndTextEditing();
  const wxBusyCursor wait;
  m_pEditorDoc->GetClipbdManager().Copy(this);
  m_pEditorDoc->GetClipbdManager().Paste(this, 0);
}

void CEditorView::OnEditDelete(wxCommandEvent&) {
  if (EditText(TextIds::Steps::kDeleteText, TextEditAction::kRemoval, &DGText::Delete)) return;
  if (!m_pEditorDoc) return;
  EndToolDrag();
  // With the connection-point tool a selected point goes, not its shape.
  if (auto* anchors = dynamic_cast<DGConnectAnchorTool*>(m_toolSet.GetActiveTool());
      anchors && anchors->DeleteSelConPoint())
    return;
  if (DeleteSelectedTextBlock()) return;
  DGItem* item = GetActiveObj();
  if (!item) return;
  // Selected or edited cells are what the user works on, not the table:
  // the table stays, the selected cells lose their texts.
  if (DGTable* table = item->ObjToTable(); table && !DeleteEdit::IsLocked(*table)) {
    if (table->IsEditing()) return;
    if (table->GetSelectedCellNum() > 0) return ClearSelectedCells(*table);
  }
  const DeleteEdit::Kept kept = DeleteEdit::Delete(*item);
  if (kept != DeleteEdit::Kept::kTheItem)
    if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
  if (kept != DeleteEdit::Kept::kNothing) ShowLockMessage();
}

void CEditorView::OnUpdateEditUndo(wxUpdateUIEvent& event) {
  if (m_pEditorDoc) event.Enable(m_pEditorDoc->GetActionManager().CanUndo());
}

void CEditorView::OnUpdateEditRedo(wxUpdateUIEvent& event) {
  if (m_pEditorDoc) event.Enable(m_pEditorDoc->GetActionManager().CanRedo());
}

void CEditorView::OnUpdateEditCopy(wxUpdateUIEvent& event) {
  if (m_pEditorDoc) event.Enable(m_pEditorDoc->GetClipbdManager().CanCopy(this));
}

void CEditorView::OnUpdateEditPaste(wxUpdateUIEvent& event) {
  if (m_pEditorDoc) event.Enable(m_pEditorDoc->GetClipbdManager().CanPaste(this));
}

bool CEditorView::EditText(unsigned stepName, int kind, void (DGText::*operation)()) {
  DGText* edited = GetEditingText();
  if (!edited) return false;
  AddEditingAction(edited->GetParent(), StepNames::Load(stepName), kind, {});
  (edited->*operation)();
  EditorChanged();
  return true;
}

void CEditorView::CopySelection() {
  if (!m_pEditorDoc) return;
  const wxBusyCursor wait;
  m_pEditorDoc->GetClipbdManager().Copy(this);
}

void CEditorView::ShowLockMessage() {
  wxMessageBox(StepNames::Load(TextIds::View::kLockedMessage), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
               this);
}

// A command that arrives in the middle of a drag (a key or a menu while
// the button is held) first ends the drag where the pointer stands: the
// drag's own step is filed, and the command works on what it left.
void CEditorView::EndToolDrag() {
  if (CancelViewDrag()) return;
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!tool || !tool->IsToolOperating()) return;
  tool->LButtonUp(tool->GetNowPoint(), 0);
  if (HasCapture()) ReleaseMouse();
}

void CEditorView::ClearSelectedCells(DGTable& table) {
  const Gdiplus::RectF area = TableEdit::ClearCells(table);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(area, true, true, false);
}

bool CEditorView::DeleteSelectedTextBlock() {
  DGTool* tool = m_toolSet.GetActiveTool();
  DGText* block = m_toolSet.GetActiveText();
  if (!tool || tool->GetToolsType() != eToolTextBlock || !block) return false;
  DGItem* owner = block->GetParent();
  // A block of another item than the selected one is left alone.
  if (!owner || owner != GetActiveObj()) return true;
  const Gdiplus::RectF area = owner->GetOutline2(kWholeOutline);
  sheet_step::Open(*owner, TextIds::Steps::kDeleteSection);
  tool->SelectText(nullptr);
  sheet_step::Close(owner->GetTextSheet().DeleteText(block));
  ViewEventsProc(kEventShapeEdited, -1);
  tool->SelectObject(owner);
  ViewInvalidateShapes(area, true, true, false);
  return true;
}
