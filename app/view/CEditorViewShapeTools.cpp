// The shape tools for building library shapes: the selection saved as a
// symbol file with its icon; a text block added to the shape or bound to a
// new control handle, connection points spawned on its outline or all
// deleted, each an edit of ShapeBuildEdit. Also the commands that would
// insert embedded objects of other programs by their class names: no such
// class resolves on this system, so they stay disabled.
#include <filesystem>
#include <string>

#include <wx/filedlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/SymbolFile.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/library/LibShapeUtil.h"
#include "model/library/ShapeBuildEdit.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"
#include "platform/core/Paths.h"

namespace {

// A name chosen without extension gets the symbol files' one.
constexpr const char* kSymbolExtension = ".dge";
// The shape kind of a group saved as one symbol.
constexpr int kSymbolGroupKind = 9;

}  // namespace

void CEditorView::BindShapeToolCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnSaveAsSymbol, this, CommandIds::kSaveAsSymbol);
  Bind(wxEVT_MENU, &CEditorView::OnAddTextBlock, this, CommandIds::kAddTextBlock);
  Bind(wxEVT_MENU, &CEditorView::OnAddConnectionPoints, this, CommandIds::kAddConnectionPoints);
  Bind(wxEVT_MENU, &CEditorView::OnBindTextToControl, this, CommandIds::kBindTextToControl);
  Bind(wxEVT_MENU, &CEditorView::OnDeleteConnectionPoints, this, CommandIds::kDeleteConnectionPoints);
  for (const int id : {CommandIds::kSaveAsSymbol, CommandIds::kAddTextBlock, CommandIds::kAddConnectionPoints,
                       CommandIds::kBindTextToControl, CommandIds::kDeleteConnectionPoints})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, id);
  Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, CommandIds::kInsertObjectByClassFirst,
      CommandIds::kInsertObjectByClassLast);
}

// Several shapes become one group first, as one undo step, since a symbol
// is one shape.
void CEditorView::OnSaveAsSymbol(wxCommandEvent&) {
  if (!GetActiveObj() || ActiveClipFrame()) return;
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kSymbolFileChoice), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::wstring path = dialog.GetPath().ToStdWstring();
  std::filesystem::path file = Platform::PathFromWide(path);
  if (!file.has_extension()) file += kSymbolExtension;
  if (ActiveSelection()) {
    OnEditPack();
    if (DGItem* group = GetActiveObj()) group->GetMiscSheet().SetShapeType(kSymbolGroupKind);
  }
  DGItem* item = GetActiveObj();
  if (item && !SymbolFile::Save(*item, file))
    ShowMessage(FormatResString(TextIds::View::kSymbolNotSaved, {Platform::WideFromPath(file)}), wxOK | wxICON_ERROR);
}

void CEditorView::OnAddTextBlock(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeBuildEdit::AddTextBlock(*item);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

void CEditorView::OnAddConnectionPoints(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeBuildEdit::AddConnectionPoints(*item);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

// A selection of several shapes has no controls of its own: the text goes
// to one shape only.
void CEditorView::OnBindTextToControl(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame() || ActiveSelection()) return;
  const Gdiplus::RectF dirty = ShapeBuildEdit::BindTextToControl(*item);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(true);
  ViewInvalidateShapes(dirty, true, true, false);
}

void CEditorView::OnDeleteConnectionPoints(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  ShapeBuildEdit::DeleteConnectionPoints(*item);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}
