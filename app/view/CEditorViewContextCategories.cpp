// The ribbon's contextual categories that the selected item and the
// document's diagram kinds call for, told to the top-level window.
#include <utility>

#include "app/view/CEditorView.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/document/DGDocument.h"

void CEditorView::ShowSelectionCategories() {
  using namespace ContextIds;
  DGItem* item = GetActiveObj();
  if (!item) {
    for (const int id : {kPictureTools, kConnectorTools, kTable, kChart, kDrawingTools})
      TellContextCategory(id, ContextCategoryAction::kHide);
    return;
  }
  if (item->GetObjectType() == eObjGuideLine) return;
  if (item->ObjToImage() ||
      (!item->ObjToTable() && item->GetObjectType() != eObjConnectLine && item->GetImagesCount() >= 1)) {
    TellContextCategory(kPictureTools, ContextCategoryAction::kShow);
  } else if (item->GetObjectType() == eObjConnectLine) {
    TellContextCategory(kConnectorTools, ContextCategoryAction::kShow);
  } else if (item->ObjToChart()) {
    TellContextCategory(kChart, ContextCategoryAction::kShow);
  } else if (item->ObjToTable()) {
    TellContextCategory(kTable, ContextCategoryAction::kShow);
    TellContextCategory(kTable, ContextCategoryAction::kActivate);
    ShowTableCellSizes();
    SetFocus();
  } else {
    // A shape of any other kind takes the drawing tools in place of the
    // tabs of the objects selected before it.
    for (const int id : {kPictureTools, kConnectorTools, kTable, kChart})
      TellContextCategory(id, ContextCategoryAction::kHide);
    TellContextCategory(kDrawingTools, ContextCategoryAction::kShow);
    ShowWallThickness(*item);
  }
}

// Each diagram kind the document holds shows its category; the others go.
void CEditorView::ShowDiagramCategories() {
  using namespace ContextIds;
  const int kinds = m_pEditorDoc->GetDocConfig().SolMask;
  constexpr int kFloorPlanFlag = 4;
  constexpr std::pair<int, int> kKindCategories[] = {
      {1, kMindMap}, {2, kOrgChart}, {8, kGantt}, {kFloorPlanFlag, kFloorPlan}};
  for (const auto& [flag, id] : kKindCategories)
    TellContextCategory(id, kinds & flag ? ContextCategoryAction::kShow : ContextCategoryAction::kHide);
  if (kinds & kFloorPlanFlag) ShowDrawingScale();
}

void CEditorView::TellContextCategory(int contextId, ContextCategoryAction action) {
  wxCommandEvent event(EVT_CONTEXT_CATEGORY, GetId());
  event.SetInt(contextId);
  event.SetExtraLong(static_cast<long>(action));
  TellTopLevelWindow(event);
}
