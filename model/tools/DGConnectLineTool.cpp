// The connector tool's press, drag and release, and its overlay.
#include "model/tools/DGConnectLineTool.h"

#include <cmath>

#include "model/connect/DGConnectLine.h"
#include "model/connect/DGRouter.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/layout/DGLayout.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;

namespace {

// The tool set's targets: where the press began and where the pointer is.
constexpr int kBeginTarget = 0;
constexpr int kCurrentTarget = 1;

// Shape ID 0 marks a free end.
bool IsGlued(const DGConnectTo& target) { return target.m_nShapeID != 0; }

bool IsOrgChartEnd(const DGPage& page, const DGConnectTo& target) {
  const DGItem* shape = DGItem::LookUpShape(page, static_cast<int>(target.m_nShapeID));
  return shape && ShapeKinds::IsOrgChartShape(*shape);
}

}  // namespace

DGConnectLineTool::DGConnectLineTool(DGToolSet* toolSet) : DGTool(toolSet, eToolConnectLine) {
  SetToolSubType(kSubRightAngle);
}

DGConLineType DGConnectLineTool::GetConnectorType() const {
  if (GetToolSubType() == kSubRightAngle) return eConLineRightAngle;
  if (GetToolSubType() == kSubCurved) return eConLineCurve;
  return eConLineStraight;
}

// Connectors are skipped as targets in both searches, so an end does not glue to another
// connector. The result starts as a free end at the point and is returned as such when nothing
// fits.
DGConnectTo DGConnectLineTool::TargetAt(PointF point) {
  DGConnectTo target;
  target.m_pt = point;
  DGLayer* layer = GetActiveLayer();
  if (!layer) return target;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || item->ObjToConnectLine()) continue;
    DGConnectTo found;
    if (!item->GetCPointAt(point, found)) continue;
    // GetCPointAt answers the bare row ID, while glue records hold it on top of this base.
    // DGConnectAnchorTool::FreeEndsGluedAt relies on the same sum to find the ends of a point.
    found.m_nPart += DGConnectTo::kPartInwardBase;
    found.m_nShapeType = item->GetMiscSheet().GetShapeType();
    return found;
  }
  DGItem* top = GetTopObjectAt(point, 0);
  // Only the topmost object is looked at: a connector or a multiple selection on top leaves the
  // end free, even with a shape beneath it.
  if (!top || top->ObjToConnectLine() || top->ObjToMultiSel()) return target;
  target.m_nShapeID = top->GetID();
  target.m_nPart = DGConnectTo::kPartWholeShape;
  target.m_nShapeType = top->GetMiscSheet().GetShapeType();
  return target;
}

DGConnectTo DGConnectLineTool::OnPage(const DGConnectTo& target) const {
  DGPage* page = GetActivePage();
  // Free targets pass through unchanged. A glued one needs its shape on the page, so without a
  // page it becomes free as well.
  if (!IsGlued(target) || (page && page->GetObjectByID(target.m_nShapeID))) return target;
  DGConnectTo free;
  free.m_pt = target.m_pt;
  return free;
}

void DGConnectLineTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() != kOperateReady) return;
  // The target is kept in the tool set's snap data, where MouseMove and MakeConnector find it
  // again until Finish clears it.
  DGConnectTo& begin = GetToolSet()->GetSnapData().targets[kBeginTarget];
  begin = TargetAt(point);
  SetNowPoint(begin.m_pt);
  // The press point is the raw pointer position, not the target's, because the later distance
  // tests measure how far the pointer travelled.
  SetPressPoint(point);
  SetLastPoint(point);
  SetToolOperating(true);
  SetOperateState(kOperatePressed);
}

void DGConnectLineTool::MouseMove(PointF point, unsigned /*keys*/) {
  const DGOperate_State state = GetOperateState();
  if (!IsToolOperating() || (state != kOperatePressed && state != kOperateDrawing)) return;
  DGPage* page = GetActivePage();
  if (!page) return;
  SetLastPoint(point);
  const PointF press = GetPressPoint();
  const float threshold = page->GetPickDist(ePickMouse);
  // Both axes must stay below the limit for the press to remain a click: with a pick distance of
  // 3, a move by (2, 2) is ignored and one by (1, 4) starts drawing. Once drawing has begun the
  // test no longer applies, so the route also follows the pointer back to the press.
  if (state == kOperatePressed && std::fabs(point.X - press.X) < threshold && std::fabs(point.Y - press.Y) < threshold)
    return;
  DGSnapData& snap = GetToolSet()->GetSnapData();
  DGConnectTo& begin = snap.targets[kBeginTarget];
  DGConnectTo& current = snap.targets[kCurrentTarget];
  current = TargetAt(point);
  SetNowPoint(current.m_pt);
  // Ends glued to a shape as a whole are updated before the router reads both targets. The order
  // matters, since the route is built from what they hold then.
  if (begin.m_nPart == DGConnectTo::kPartWholeShape || current.m_nPart == DGConnectTo::kPartWholeShape)
    DGItem::UpdateAutoConPoint2(page, begin, current);
  DGRouter router(page, DGRouter::s_fStepDist);
  // The route is made anew at each move. Draw shows it and MakeConnector turns the last one into
  // the connector.
  router.GenOrthogonalPoints(begin, current, m_route, GetConnectorType());
  SetOperateState(kOperateDrawing);
  ToolInvalidateFeedback(true);
}

void DGConnectLineTool::LButtonUp(PointF point, unsigned /*keys*/) {
  // A press that never became a drag makes nothing, but Finish below still runs and readies the
  // tool for the next press.
  if (GetOperateState() == kOperateDrawing) {
    // The release position serves only the distance test in MakeConnector. The route and the end
    // target are those of the last move.
    SetLastPoint(point);
    MakeConnector();
    if (DGPage* page = GetActivePage()) DGConnectLine::SpawnAllJumps(page);
    ToolInvalidateClient(2, true);
  }
  Finish();
}

void DGConnectLineTool::MakeConnector() {
  DGPage* page = GetActivePage();
  DGSnapData& snap = GetToolSet()->GetSnapData();
  // A shape may have left the page since the drag found it (an undo
  // meanwhile, a damaged record): that end stays free.
  DGConnectTo begin = OnPage(snap.targets[kBeginTarget]);
  DGConnectTo end = OnPage(snap.targets[kCurrentTarget]);
  DGConnectLine::RemoveInvalidPoints(page, m_route, IsGlued(begin), IsGlued(end), GetConnectorType());
  const PointF press = GetPressPoint();
  const PointF release = GetLastPoint();
  // A press at (100, 100) released at (103, 104) counts as a click, at (103, 106) as a drag. This
  // also drops a connector that was drawn out and then brought back to its start.
  const bool dragged =
      std::fabs(release.X - press.X) >= kSmallestDrag || std::fabs(release.Y - press.Y) >= kSmallestDrag;
  // The route is counted after RemoveInvalidPoints, which may have shortened it. All these checks
  // come before an object is created or a step opened.
  if (m_route.size() < 2 || !page || !GetDGDocument() || !dragged) return;
  DGObject* created = page->CreateObject("ConnectLine", true);
  DGConnectLine* connector = created ? created->ObjToConnectLine() : nullptr;
  if (!connector) {
    // The object has not been added to the page or to a step yet, so it is still owned here. When
    // creation itself failed this deletes null, which does nothing.
    delete created;
    return;
  }
  connector->SetConLineType(GetConnectorType());
  // One step holds the connector and its glue, so that undo takes both.
  // The connector goes onto the page once, by the step or without one.
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kAddShape);
  if (DGOpeAssist::UndoActReady())
    DGOpeAssist::s_pUndoAction->AddAddedItem(connector);
  else
    page->AddObject(connector, false);
  connector->SetConLinePoints(m_route, true, false);
  // Between two org-chart shapes the connector joins one below the other.
  Gdiplus::RectF changed;
  // The conditions are tried in order, so the org-chart call is made only when both ends are
  // org-chart shapes. If it declines, the ends are glued in the ordinary way below.
  const bool joined =
      IsOrgChartEnd(*page, begin) && IsOrgChartEnd(*page, end) &&
      DGLayout::orgGenConnection(connector, GetToolSet(), begin, end, changed, page->GetDocConfig().OrgAutoLayout);
  if (!joined) {
    connector->ConnectToCPoint(begin, true);
    connector->ConnectToCPoint(end, false);
  }
  DGOpeAssist::AddUndoAction();
  // The rectangle starts empty and is handed only to the org-chart call, so the page breaks are
  // extended only when that call reported a changed area.
  if (!changed.IsEmptyArea()) page->ExtendPageBreaks();
  SelectObject(connector);
  UpdateOperatingCpts(false);
}

// Runs on each release, whether or not a connector was made. Without the return to the ready state
// LButtonDown would ignore further presses.
void DGConnectLineTool::Finish() {
  m_route.clear();
  GetToolSet()->ClearSnapData();
  SetToolOperating(false);
  SetOperateState(kOperateReady);
}

void DGConnectLineTool::Draw(Gdiplus::Graphics& g) {
  if (!GetActivePage()) return;
  DrawSelectionAndHandles(g);
  if (GetOperateState() != kOperateDrawing) return;
  // The same list of points is read in two ways: as the points of a Bezier curve for the curved
  // kind, as the corners of a polyline for the others.
  if (GetConnectorType() == eConLineCurve)
    XDrawBezier(&g, m_route);
  else
    XDrawLines(&g, m_route);
  XDrawDockShapeBox(&g, GetToolSet()->GetSnapData().targets[kCurrentTarget]);
}
