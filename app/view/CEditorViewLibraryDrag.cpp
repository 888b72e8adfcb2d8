// The drags that start outside the drawing view and end in it: a library
// shape dragged in from the shape list, and a guide pulled out of a ruler;
// and the library shapes the model asks for.
// The view puts the shape on the page and hands the drag to the selection
// tool's drop path, which snaps, glues and files the drop as one undo step.
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/MouseKeys.h"

namespace {

// Fresh IDs, with the shape's glue records kept aside for the page.
constexpr unsigned kLibraryShapeBuild = 0x50000;
constexpr unsigned kLibraryPostBuild = 0x10000;
// A page background: it goes to the background layer at the drop.
constexpr int kBackgroundKind = 10;
constexpr int kVerticalRuler = 2;
constexpr int kHorizontalRuler = 1;

}  // namespace

std::string CEditorView::GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) {
  if (library.empty() || shape.empty()) return {};
  LibraryShapeQuery query(library, shape);
  TellTopLevelWindow(query);
  if (!query.xml.empty()) name = shape;
  return query.xml;
}

DGItem* CEditorView::BuildPendingShape(DGPage& page) {
  const PendingLibraryShape& pending = PendingLibraryShape::Program();
  DGPage::s_vecConnects.clear();
  DGItem* item = DGItem::FromString(&page, pending.xml, kLibraryShapeBuild, pending.name);
  if (!item) {
    DGPage::s_vecConnects.clear();
    ClearIdsMap();
    return nullptr;
  }
  if (ShapeKinds::Of(*item) == kBackgroundKind) {
    item->GetDGParentPin().X.SetResultFloatForce(0);
    item->GetDGParentPin().Y.SetResultFloatForce(0);
    using Locks = DGProtectionSheetU;
    item->SetLockFlag(item->GetLockFlag() & ~(Locks::kLockMoveX | Locks::kLockMoveY));
  } else {
    page.AddObject(item, false);
  }
  item->OnPostPageBuild(kLibraryPostBuild);
  ClearIdsMap();
  return item;
}

DGSelectTool* CEditorView::ActivateSelectTool() {
  DGTool* active = m_toolSet.GetActiveTool();
  if (!active || active->GetToolsType() != eToolSelect) m_toolSet.SetActiveTool(eToolSelect);
  auto* select = dynamic_cast<DGSelectTool*>(m_toolSet.GetActiveTool());
  if (!select) return nullptr;
  select->SetToolSubType(0);
  m_toolSet.ClearFloatings();
  m_toolSet.SetHoveredFloat(kFloatNoHit);
  return select;
}

bool CEditorView::IsViewDragRunning() const {
  const DGTool* tool = m_toolSet.GetActiveTool();
  return tool && tool->IsDragging();
}

bool CEditorView::DragPendingShape(Gdiplus::Point client, unsigned mouseKeys) {
  DGTool* tool = m_toolSet.GetActiveTool();
  if (IsViewDragRunning()) {
    tool->DragMouseMove(ClientToPage(client), mouseKeys);
    UpdateStatusBarInfo({client.X, client.Y});
    return true;
  }
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  DGPage* page = GetActivePage();
  if (pending.xml.empty() || pending.clickToPlace || pending.placing || !tool || !page) return false;
  if ((mouseKeys & MK_LBUTTON) == 0) return false;
  if (ShownEditor()) EndTextEditing();
  if (tool->GetOperateState() != kOperateReady) return false;
  pending.placing = true;
  DGItem* item = BuildPendingShape(*page);
  DGSelectTool* select = item ? ActivateSelectTool() : nullptr;
  pending.placing = false;
  if (!select) return false;
  const Gdiplus::PointF at = ClientToPage(client);
  DGOpeAssist::MoveShapeIgnLock(item, at.X - item->GetGlobalPin().X, at.Y - item->GetGlobalPin().Y);
  m_toolSet.SetDragItem(item);
  select->DragButtonDown(at, DGSelectTool::kOperateDragLibraryShape);
  UpdateStatusBarInfo({client.X, client.Y});
  return true;
}

void CEditorView::ArmGuideDrag(bool fromVerticalRuler) {
  m_armedRuler = fromVerticalRuler ? kVerticalRuler : kHorizontalRuler;
}

bool CEditorView::StartArmedGuideDrag(Gdiplus::Point client) {
  if (m_armedRuler == 0) return false;
  const bool vertical = m_armedRuler == kVerticalRuler;
  m_armedRuler = 0;
  DGSelectTool* select = GetActivePage() ? ActivateSelectTool() : nullptr;
  if (!select || select->GetOperateState() != kOperateReady) return false;
  select->DragButtonDown(ClientToPage(client), vertical ? DGSelectTool::kOperateDragVerticalGuide
                                                        : DGSelectTool::kOperateDragHorizontalGuide);
  return true;
}

bool CEditorView::DropViewDrag(Gdiplus::Point client) {
  if (!IsViewDragRunning()) return false;
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  pending.placing = true;
  DGTool* tool = m_toolSet.GetActiveTool();
  tool->DragButtonUp(ClientToPage(client), 0);
  // The dropped shape's drop formula runs once it is in place.
  if (DGItem* dropped = tool->GetActiveObj()) dropped->GetEventDrop().Evaluate();
  pending.placing = false;
  if (!pending.clickToPlace) pending.xml.clear();
  if (HasCapture()) ReleaseMouse();
  UpdateStatusBarInfo({client.X, client.Y});
  return true;
}

bool CEditorView::CancelViewDrag() {
  m_armedRuler = 0;
  if (!IsViewDragRunning()) return false;
  if (DGItem* item = m_toolSet.GetDragItem()) {
    if (DGObject* parent = item->GetParent()) parent->RemoveChild(item, false);
    item->Release();
    m_toolSet.SetDragItem(nullptr);
  }
  DGPage::s_vecConnects.clear();
  m_toolSet.GetActiveTool()->DragButtonUp(Gdiplus::PointF(), 0);
  PendingLibraryShape::Program().xml.clear();
  if (HasCapture()) ReleaseMouse();
  Refresh(false);
  return true;
}
