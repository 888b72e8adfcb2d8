// The shape tools for building library shapes: the selection saved as a
// symbol file with its icon, a text block added to the shape or bound to a
// new control handle, connection points spawned on its outline or all
// deleted. Also the commands that would insert embedded
// objects of other programs by their class names: no such class resolves
// on this system, so they stay disabled.
#include <filesystem>
#include <memory>
#include <string>

#include <wx/filedlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/SymbolFile.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/library/LibShapeUtil.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"
#include "platform/core/Paths.h"

namespace {

// Language-library texts: the save dialog's filter and the failure.
constexpr unsigned kSymbolFilter = 8257;
constexpr unsigned kSymbolNotSaved = 62191;
// A name chosen without extension gets the symbol files' one.
constexpr const char* kSymbolExtension = ".dge";
// The shape kind of a group saved as one symbol.
constexpr int kSymbolGroupKind = 9;
// The step kinds of a text block and of connection points added, which
// name themselves.
constexpr int kTextBlockStep = 73;
constexpr int kConnectionPointsStep = 28;
// Language-library name of the step that deletes connection points.
constexpr unsigned kDeleteConnectionPointsName = 8397;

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
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(kSymbolFilter),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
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
    ShowMessage(FormatResString(kSymbolNotSaved, {Platform::WideFromPath(file)}), wxOK | wxICON_ERROR);
}

// The block fills the shape and sits at its centre.
void CEditorView::OnAddTextBlock(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  DGOpeAssist::AddAction(item, kTextBlockStep, L"");
  auto text = std::make_unique<DGText>(item);
  text->DefaultInit(item->GetTextSheet().GetValidID(), 1, 1, 0.5f, 0.5f, 0);
  DGText::AttachToItem(std::move(text), item);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

void CEditorView::OnAddConnectionPoints(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  DGOpeAssist::AddAction(item, kConnectionPointsStep, L"");
  item->AutoSpawnCPoints(false);
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

// A selection of several shapes has no controls of its own: the text goes
// to one shape only.
void CEditorView::OnBindTextToControl(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame() || ActiveSelection()) return;
  const Gdiplus::RectF before = PaintedOutline({item});
  DGOpeAssist::AddAction(item, kTextBlockStep, L"");
  LibShapeUtil::AddCtrlText(item);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(true);
  Gdiplus::RectF dirty = PaintedOutline({item});
  Gdiplus::RectF::Union(dirty, dirty, before);
  ViewInvalidateShapes(dirty, true, true, false);
}

// The points go from the last to the first of every selected shape, all in
// one step that keeps the shapes whole.
void CEditorView::OnDeleteConnectionPoints(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item || ActiveClipFrame()) return;
  std::vector<DGItem*> items;
  item->GetObjectVector(items);
  DGOpeAssist::PreUndoAction(item->GetPage(), StepNames::Load(kDeleteConnectionPointsName));
  if (!DGOpeAssist::UndoActReady()) return;
  DGOpeAssist::s_pUndoAction->AddBackupItems(items, UndoBpShape::kReplaced);
  for (DGItem* each : items)
    for (int point = each->GetCPointsSheet().GetCount() - 1; point >= 0; --point) each->DeleteCPoint(point);
  DGOpeAssist::AddUndoAction();
  ViewInvalidateClient(kRepaintOverlay, true, false);
}
