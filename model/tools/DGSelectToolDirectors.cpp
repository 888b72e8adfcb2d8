// The release on a floating button or menu row: the program runs the
// command the button stands for, the toggles collapse, expand or end the
// drill of their item's branch, the actions button opens its menu, and a
// flowchart shape's arrow adds a connected shape.
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/connect/DGRouter.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A copy of the shape with its own ID and children, outside any hierarchy.
constexpr int kQuickAddCopy = DGObject::kCopyChildren | DGItem::kCopyMatrix | DGItem::kCopyLeaveHierarchy;

// The command a row of the open menu stands for.
int MenuRowCommand(const FloatMenu& menu, int row) {
  const int value = menu.rows[static_cast<size_t>(row)];
  if (menu.kind == eFloatActions) return kFloatCmdFirstAction + value;
  if (menu.kind == eFloatAttachment) return kFloatCmdOpenAttachment;
  return kFloatCmdFirstHyperlink + value;
}

// An end glued to the whole of the item, placed where the two items face
// each other once both ends are known.
DGConnectTo WholeShapeEnd(DGItem& item) {
  DGConnectTo end;
  end.m_nShapeID = item.GetID();
  end.m_nPart = DGConnectTo::kPartWholeShape;
  end.m_nShapeType = item.GetMiscSheet().GetShapeType();
  end.m_pt = item.GetCenterPt();
  return end;
}

// The copy sits upright beside the target, clear of the shapes around.
// It was added in the running step, which files it as it ends up.
void PlaceCopy(DGItem& target, DGItem& copy, int direction) {
  DGOpeAssist::StartOperator(&copy, eMsgMove, true, 0);
  copy.SetGlobalAngle(0);
  PointF pin;
  if (DGLayout::flowBestConPos(&target, &copy, pin, direction)) {
    const PointF now = copy.GetDGParentPin().ResultPointF();
    copy.Move(pin.X - now.X, pin.Y - now.Y, true);
  }
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

}  // namespace

void DGSelectTool::ProcessDirectors(PointF /*point*/) {
  DGToolSet* tools = GetToolSet();
  DGView* view = GetView();
  if (!tools || !view) return;
  DGViewHost* host = view->GetHost();
  const int hit = tools->GetHoveredFloat();
  if (hit >= kFloatMenuHit && hit < kFloatButtonHit) {
    const FloatMenu& menu = tools->GetFloatMenu();
    const int row = hit - kFloatMenuHit;
    DGItem* item = tools->FloatMenuItem();
    if (host && item && row < static_cast<int>(menu.rows.size()))
      host->RunFloatCommand(MenuRowCommand(menu, row), item, 0);
    tools->SetHoveredFloat(kFloatNoHit);
    ToolInvalidateClient(DGView::kRepaintOverlay, true);
    return;
  }
  const int index = hit - kFloatButtonHit;
  if (index < 0 || index >= static_cast<int>(tools->GetFloatButtons().size())) return;
  // A copy: what the click does may rebuild the buttons.
  const FloatButton button = tools->GetFloatButtons()[static_cast<size_t>(index)];
  DGItem* item = tools->FloatButtonItem(button);
  if (!item) return;
  switch (button.kind) {
    case eFloatHyperlink:
      if (host) host->RunFloatCommand(kFloatCmdFirstHyperlink + button.index, item, button.tag);
      break;
    case eFloatComment:
      if (host) host->RunFloatCommand(kFloatCmdComment, item, 0);
      break;
    case eFloatAttachment:
      if (host) host->RunFloatCommand(kFloatCmdAttachment, item, 0);
      break;
    case eFloatExpand:
    case eFloatCollapsed:
      DGLayout::StopToggle(item);
      break;
    case eFloatCollapse:
    case eFloatCollapseDecoration:
      DGLayout::Toggle(item);
      break;
    case eFloatDrilled:
      DGLayout::StopDrill(item);
      break;
    case eFloatActions:
      tools->UpdateFloatMenus();
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      break;
    case eFloatArrowUp:
    case eFloatArrowDown:
    case eFloatArrowLeft:
    case eFloatArrowRight:
      AddConnectedShape(*item, button.kind);
      break;
    default:
      break;
  }
}

void DGSelectTool::AddConnectedShape(DGItem& target, int direction) {
  DGPage* page = GetActivePage();
  if (!page || !GetActiveLayer()) return;
  DGConnectLine* connector = NewQuickConnector(*page);
  if (!connector) return;
  DGItem* shape = DGLayout::flowConNearShape(&target, direction);
  const bool cloned = shape == nullptr;
  if (cloned) {
    shape = target.Clone(kQuickAddCopy)->ObjToItem();
    shape->ClearTextContext();
    // The copy's cells answer to the copy from now on.
    shape->BuildDependents();
  }
  // One step holds the new shape, its connector and their glue.
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kAddShape);
  std::vector<DGItem*> added{connector};
  if (cloned) added.push_back(shape);
  const RectF dirty = JoinQuickConnection(target, *shape, cloned ? shape : nullptr, *connector, added, direction);
  if (!cloned) GetActiveLayer()->PlaceShapeIntoBSP(shape);
  DGOpeAssist::AddUndoAction();
  DGConnectLine::SpawnAllJumps(page);
  SelectObject(shape);
  UpdateOperatingCpts(false);
  ToolInvalidateShapes(dirty, true, true);
}

DGConnectLine* DGSelectTool::NewQuickConnector(DGPage& page) {
  DGObject* created = page.CreateObject("ConnectLine", true);
  DGConnectLine* connector = created ? created->ObjToConnectLine() : nullptr;
  if (!connector) {
    delete created;
    return nullptr;
  }
  connector->SetConLineType(DGConnectLine::kRightAngle);
  return connector;
}

RectF DGSelectTool::JoinQuickConnection(DGItem& target, DGItem& shape, DGItem* placed, DGConnectLine& connector,
                                        const std::vector<DGItem*>& added, int direction) {
  DGPage* page = GetActivePage();
  if (DGOpeAssist::UndoActReady())
    DGOpeAssist::s_pUndoAction->AddAddedItems(added);
  else
    page->AddObjects(added, false);
  if (placed) PlaceCopy(target, *placed, direction);
  DGConnectTo begin = WholeShapeEnd(target);
  DGConnectTo end = WholeShapeEnd(shape);
  DGItem::UpdateAutoConPoint2(page, begin, end);
  std::vector<PointF> route;
  DGRouter router(page, DGRouter::s_fStepDist);
  router.GenRightAngleRoutePoints2(begin, end, route);
  connector.SetConLinePoints(route, true, false);
  connector.ConnectToCPoint(begin, true);
  connector.ConnectToCPoint(end, false);
  GetActiveLayer()->PlaceShapeIntoBSP(added);
  RectF dirty = shape.GetOutline();
  dirty.Union(dirty, dirty, connector.GetOutline());
  return dirty;
}
