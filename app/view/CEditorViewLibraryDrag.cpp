// The drags that start outside the drawing view and end in it: a library
// shape dragged in from the shape list, and a guide pulled out of a ruler;
// and the library shapes the model asks for.
// The view puts the shape on the page and hands the drag to the selection
// tool's drop path, which snaps, glues and files the drop as one undo step.
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/library/LibraryShapeDrop.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/MouseKeys.h"

namespace {

// A library shape or a ruler guide becomes an ordinary drag of the selection tool here.
// DragPendingShape and StartArmedGuideDrag both go through ActivateSelectTool and then press the
// button for the tool; DropViewDrag or CancelViewDrag ends the drag. The waiting shape lives in
// PendingLibraryShape::Program(), shared program-wide, while a guide waits only as a ruler number
// in m_armedRuler.
constexpr int kVerticalRuler = 2;
// Both ruler values must differ from 0, which in m_armedRuler means that no guide is waiting.
constexpr int kHorizontalRuler = 1;

}  // namespace

// The answer comes back inside the query object that the top-level window is told about. When it
// holds no shape data, the result is empty and name keeps the caller's value.
std::string CEditorView::GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) {
  if (library.empty() || shape.empty()) return {};
  LibraryShapeQuery query(library, shape);
  TellTopLevelWindow(query);
  if (!query.xml.empty()) name = shape;
  return query.xml;
}

DGItem* CEditorView::BuildPendingShape(DGPage& page) {
  const PendingLibraryShape& pending = PendingLibraryShape::Program();
  return LibraryShapeDrop::Build(page, pending.xml, pending.name);
}

// An active selection tool is kept and only its subtype is reset. Floating buttons and their hover
// state are cleared so none stays on screen during the drag.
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

// Called for successive pointer positions: the first accepted call builds the shape and presses
// the button, later ones take the branch above and just move it.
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
  // Checked before building, so a tool busy with another operation leaves no new item on the page.
  if (tool->GetOperateState() != kOperateReady) return false;
  // Set around the build so that a nested call of this method is refused by the placing test
  // above.
  pending.placing = true;
  DGItem* item = BuildPendingShape(*page);
  DGSelectTool* select = item ? ActivateSelectTool() : nullptr;
  pending.placing = false;
  if (!select) return false;
  const Gdiplus::PointF at = ClientToPage(client);
  LibraryShapeDrop::MoveTo(*item, at);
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
  // Disarmed before the checks, so a refused start does not leave the guide waiting for a later
  // move.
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
  // A click-to-place shape keeps its data after the drop; a dragged one is used up, so the next
  // move cannot start it again.
  if (!pending.clickToPlace) pending.xml.clear();
  if (HasCapture()) ReleaseMouse();
  UpdateStatusBarInfo({client.X, client.Y});
  return true;
}

// Disarms a waiting guide even when no drag runs, in which case it still returns false.
bool CEditorView::CancelViewDrag() {
  m_armedRuler = 0;
  if (!IsViewDragRunning()) return false;
  if (DGItem* item = m_toolSet.GetDragItem()) {
    if (DGObject* parent = item->GetParent()) parent->RemoveChild(item, false);
    item->Release();
    m_toolSet.SetDragItem(nullptr);
  }
  // The dragged item and the collected connections go before the button is released, so the tool's
  // release finds neither to work on.
  DGPage::s_vecConnects.clear();
  m_toolSet.GetActiveTool()->DragButtonUp(Gdiplus::PointF(), 0);
  PendingLibraryShape::Program().xml.clear();
  if (HasCapture()) ReleaseMouse();
  Refresh(false);
  return true;
}
