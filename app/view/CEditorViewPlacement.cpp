// Click-to-place: a library shape picked in the shape list lands where the
// user next clicks in the page, dropped by the selection tool as one undo
// step, and comes out selected. A shape text that does not build an item
// places nothing and stays pending.
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"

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
  DGItem* item = BuildPendingShape(*page);
  DGSelectTool* select = item ? ActivateSelectTool() : nullptr;
  if (select) {
    const Gdiplus::PointF at = ClientToPage(client);
    m_toolSet.SetDragItem(item);
    select->SetMoveOffset(at - item->GetGlobalPin());
    select->SetOperateState(DGSelectTool::kOperateDropPrepared);
    select->DragButtonUp(at, 0);
  }
  pending.placing = false;
  if (!select) return true;
  pending.xml.clear();
  pending.clickToPlace = false;
  UpdateStatusBarInfo({client.X, client.Y});
  return true;
}
