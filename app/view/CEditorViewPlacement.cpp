// Click-to-place: a library shape picked in the shape list lands where the
// user next clicks in the page, as one undo step, and comes out selected.
// A shape text that does not build an item places nothing and stays
// pending.
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/undo/StepNames.h"

namespace {

// Fresh IDs, with the shape's glue records kept aside for the page.
constexpr unsigned kLibraryShapeBuild = 0x50000;
constexpr unsigned kLibraryPostBuild = 0x10000;
// Language-library id of the step's name.
constexpr unsigned kDropShapeName = 61800;
// The page with the tool's overlay round the placed shape.
constexpr unsigned kPlacedShapeRepaint = 2;

}  // namespace

bool CEditorView::PlacePendingShape(Gdiplus::Point client) {
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  if (!pending.IsArmedForClick()) return false;
  DGTool* tool = m_toolSet.GetActiveTool();
  DGPage* page = GetActivePage();
  if (!tool) return true;
  if (ShownEditor()) EndTextEditing();
  // A tool in the middle of something keeps the shape for a later click.
  if (tool->GetOperateState() != kOperateReady || !page) return true;
  pending.placing = true;
  DGItem* item = DGItem::FromString(page, pending.xml, kLibraryShapeBuild, pending.name);
  DGPage::s_vecConnects.clear();
  if (item) DropPendingShape(*item, *page, ClientToPage(client));
  ClearIdsMap();
  pending.placing = false;
  if (!item) return true;
  pending.xml.clear();
  pending.clickToPlace = false;
  UpdateStatusBarInfo({client.X, client.Y});
  return true;
}

void CEditorView::DropPendingShape(DGItem& item, DGPage& page, Gdiplus::PointF at) {
  item.OnPostPageBuild(kLibraryPostBuild);
  const Gdiplus::PointF pin = item.GetGlobalPin();
  DGOpeAssist::MoveShape(&item, at.X - pin.X, at.Y - pin.Y, true);
  DGOpeAssist::AddShape(&page, &item, StepNames::Load(kDropShapeName));
  m_toolSet.SetActiveTool(eToolSelect);
  DGTool* select = m_toolSet.GetActiveTool();
  select->SetToolSubType(0);
  select->SelectObject(&item);
  RepaintWithOverlay(kPlacedShapeRepaint);
}
