// What the pointer tool shows while a drag lasts, over the selection and
// its handles: the outline a resize or turn would leave, the new route of
// a dragged connector end or route point, the line to a dragged control
// handle, and for a move the guides met, the docking target, the moved
// box, the glue markers and the routes the glued connectors would take.
// The page changes only at the release.
#include <algorithm>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGCtrlPoint.h"
#include "model/tools/DGDockData.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Every connection part of a shape.
constexpr int kAnyPart = 99;
// The docking target of a topic or bar: its outline grown by this many
// page units, in translucent orange.
constexpr float kDockMargin = 4;
constexpr Gdiplus::ARGB kDockOutline = 0xC8FF8000;
constexpr float kDockPenWidth = 3;
constexpr unsigned kHitControlLast = 3998;
constexpr unsigned kHitConLineLast = 999;

bool Contains(const std::vector<DGItem*>& items, const DGItem* item) {
  return item && std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

void DGSelectTool::Draw(Gdiplus::Graphics& g) {
  DrawSelectionAndHandles(g);
  const DGPage* page = GetActivePage();
  if (!page) return;
  if (GetOperateState() == kOperateRubberBand) DrawRubberBand(g);
  if (GetOperateState() == kOperateDraggingHandle) DrawHandleDrag(g);
  if (const std::vector<PointF> border = TableBorderLine(); !border.empty()) XDrawLines(&g, border);
  if ((GetOperateState() == kOperateMoving || IsDragging()) && !m_moveData.IsEmptyArea()) DrawMoveFeedback(g);
  if (const DGToolSet* tools = GetToolSet(); tools && tools->IsDirectorsShow())
    tools->DrawFloatButton(g, GetOperateState());
}

void DGSelectTool::DrawRubberBand(Gdiplus::Graphics& g) {
  XDrawReversibleFrame(&g, GetPressPoint(), GetNowPoint(), GetActivePage()->GetDZFactor());
}

void DGSelectTool::DrawHandleDrag(Gdiplus::Graphics& g) {
  if (const std::vector<PointF> outline = HandleDragOutline(); !outline.empty()) {
    XDrawLines(&g, outline);
    return;
  }
  DGItem* item = GetActiveObj();
  if (!item) return;
  const unsigned hit = GetHitResult();
  if (hit == static_cast<unsigned>(kHitBegin) || hit == static_cast<unsigned>(kHitEnd)) {
    DrawLineEndDrag(g, *item, hit == static_cast<unsigned>(kHitBegin));
  } else if (hit >= static_cast<unsigned>(kHitConLineFirst) && hit <= kHitConLineLast) {
    if (const DGConnectLine* connector = item->ObjToConnectLine()) XDrawRoute(&g, m_workPoints, connector->IsCurved());
  } else if (hit >= static_cast<unsigned>(kHitControlFirst) && hit <= kHitControlLast) {
    const size_t index = hit - kHitControlFirst;
    if (index < GetControlCpts().size()) XDrawLine(&g, GetControlCpts()[index]->GetPos(), GetNowPoint());
    XDrawGlueMarker(&g);
  }
}

// A connector shows the route it would take to the pointer; any other
// line the line itself, with the aside line it may follow.
void DGSelectTool::DrawLineEndDrag(Gdiplus::Graphics& g, DGItem& item, bool begin) {
  const PointF fixed = begin ? item.GetEndPt(true) : item.GetBeginPt(true);
  if (DGConnectLine* connector = item.ObjToConnectLine()) {
    DGConnectTo from;
    DGConnectTo to;
    from.m_pt = begin ? GetNowPoint() : fixed;
    to.m_pt = begin ? fixed : GetNowPoint();
    std::vector<PointF> route;
    connector->SpawnFixedRoutePoints(from, to, route);
    XDrawRoute(&g, route, connector->IsCurved());
  } else {
    XDrawAsideLine(&g);
    XDrawLine(&g, fixed, GetNowPoint());
  }
  XDrawGlueMarker(&g);
}

void DGSelectTool::DrawMoveFeedback(Gdiplus::Graphics& g) {
  XDrawSnapGuides(&g);
  DrawDockTarget(g);
  const float scale = GetActivePage()->GetDZFactor();
  XDrawReversibleFrame(&g, PointF(m_moveData.X, m_moveData.Y), PointF(m_moveData.GetRight(), m_moveData.GetBottom()),
                       scale);
  const DGSnapData& snap = GetToolSet()->GetSnapData();
  for (const DGConnectTo& target : snap.targets) {
    if (target.m_nPart == DGConnectTo::kPartWholeShape)
      XDrawDockShapeBox(&g, target);
    else if (target.m_nPart != DGConnectTo::kPartNone)
      XDrawAnchorRect(&g, target.m_pt);
  }
  for (const DGConnectInfo& guide : snap.guides)
    if (guide.toPart != 0) XDrawAnchorRect(&g, guide.toPt);
  for (const DGConnectInfo& met : snap.connections) XDrawAnchorRect(&g, met.toPt);
  if (GetOperateState() == kOperateMoving) DrawGluedRoutes(g);
}

void DGSelectTool::DrawDockTarget(Gdiplus::Graphics& g) {
  const DGDockData& dock = GetToolSet()->GetDockData();
  if (!dock.target || dock.kind == DGDockData::kKindWall) return;
  const float s = GetViewScale();
  RectF outline = dock.target->GetOutline();
  outline.Inflate(kDockMargin, kDockMargin);
  const Gdiplus::Pen pen(Gdiplus::Color(kDockOutline), kDockPenWidth);
  g.DrawRectangle(&pen, RectF(outline.X * s, outline.Y * s, outline.Width * s, outline.Height * s));
}

// The items a move carries: the members of a multiple selection, or the
// selected item.
std::vector<DGItem*> DGSelectTool::MovedItems() const {
  DGItem* item = GetActiveObj();
  if (!item) return {};
  if (DGMulSel* selection = item->ObjToMultiSel()) return selection->GetObjectList();
  return {item};
}

// Each connector glued to a moved shape, not moved itself, shows the
// route it would follow, its glued ends carried by the move and marked.
void DGSelectTool::DrawGluedRoutes(Gdiplus::Graphics& g) {
  DGPage* page = GetActivePage();
  const std::vector<DGItem*> moved = MovedItems();
  std::vector<DGConnectLine*> connectors;
  for (const DGItem* shape : moved) {
    std::vector<DGConnect*> records;
    page->GetConnectTo(shape->GetID(), kAnyPart, records);
    for (const DGConnect* record : records) {
      DGObject* object = page->GetObjectByID(record->FromShape);
      DGItem* from = object ? object->ObjToItem() : nullptr;
      DGConnectLine* connector = from ? from->ObjToConnectLine() : nullptr;
      if (connector && !Contains(moved, connector) &&
          std::find(connectors.begin(), connectors.end(), connector) == connectors.end())
        connectors.push_back(connector);
    }
  }
  for (DGConnectLine* connector : connectors) {
    DGConnectTo ends[2];
    const int parts[2] = {DGConnectTo::kPartBegin, DGConnectTo::kPartEnd};
    for (int i = 0; i < 2; ++i) {
      ends[i].m_pt = i == 0 ? connector->GetBeginPt(true) : connector->GetEndPt(true);
      if (Contains(moved, connector->GetConnectedShape(parts[i]))) {
        ends[i].m_pt = ends[i].m_pt + m_moveOffset;
        XDrawAnchorRect(&g, ends[i].m_pt);
      }
    }
    std::vector<PointF> route;
    connector->SpawnFixedRoutePoints(ends[0], ends[1], route);
    XDrawRoute(&g, route, connector->IsCurved());
  }
}
