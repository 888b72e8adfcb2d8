// The handles a tool keeps beside its selection: the fixed selection,
// begin and end handles, which are hidden but never dropped, and the
// handles of a connector's route and of an item's control rows, which live
// from the layout that made them to the next change of selection.
#include <algorithm>
#include <cmath>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::PointF;

namespace {

// Connector route handles: segment handles on vertical and on horizontal
// segments, the three roles of curve handles and the sub-selection mark of
// a grouped connector.
constexpr unsigned kVerticalSegment = 0x10000000;
constexpr unsigned kHorizontalSegment = 0x20000000;
constexpr unsigned kFirstLever = 0x1000000;
constexpr unsigned kSecondLever = 0x80000000;
constexpr unsigned kGroupedRoute = DGCtrlPoint::kSubSelected;

enum ConLineType { kStraight = 0, kCurved = 1, kRightAngle = 2 };

using HandleList = std::list<std::unique_ptr<DGCtrlPoint>>;

bool IsFinite(PointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

void Append(HandleList& handles, PointF pos, DGCpt_Type type, unsigned style) {
  handles.push_back(std::make_unique<DGCtrlPoint>(pos, type, style));
}

// Levers and curve end points in turn along the inner route points; the
// levers next to the route's two ends always show.
void CurvedRouteHandles(const std::vector<PointF>& points, HandleList& handles) {
  if (points.size() <= 2) return;
  constexpr unsigned kCycle[] = {kFirstLever | DGCtrlPoint::kPutAway, kSecondLever | DGCtrlPoint::kPutAway,
                                 DGTool::kLeverOwner};
  for (size_t k = 1; k + 1 < points.size(); ++k) Append(handles, points[k], eCptCircleCross, kCycle[(k - 1) % 3]);
  handles.front()->ModifyCptStyle(0, DGCtrlPoint::kPutAway);
  handles.back()->ModifyCptStyle(0, DGCtrlPoint::kPutAway);
}

// A handle at the middle of every segment, which moves the segment across,
// and one on every inner corner.
void RightAngleRouteHandles(const std::vector<PointF>& points, unsigned grouped, HandleList& handles) {
  for (size_t k = 1; k < points.size(); ++k) {
    const PointF a = points[k - 1];
    const PointF b = points[k];
    if (std::fabs(b.Y - a.Y) > std::fabs(b.X - a.X))
      Append(handles, PointF(b.X, (a.Y + b.Y) / 2), eCptDiamondSmall, grouped | kVerticalSegment);
    else
      Append(handles, PointF((a.X + b.X) / 2, b.Y), eCptDiamondSmall, grouped | kHorizontalSegment);
    if (k + 1 < points.size()) Append(handles, b, eCptDiamond, grouped);
  }
}

PointF RotatedAbout(PointF p, PointF centre, double cosA, double sinA) {
  const double dx = p.X - centre.X;
  const double dy = p.Y - centre.Y;
  return {static_cast<float>(centre.X + dx * cosA - dy * sinA), static_cast<float>(centre.Y + dx * sinA + dy * cosA)};
}

// The right-angle handles in the frame in which the first segment runs
// along x, turned back onto the route.
void StraightRouteHandles(std::vector<PointF> points, HandleList& handles) {
  if (points.size() < 2) return;
  const PointF first = points.front();
  const double angle = std::atan2(points[1].Y - first.Y, points[1].X - first.X);
  const double cosA = std::cos(angle);
  const double sinA = std::sin(angle);
  for (PointF& p : points) p = RotatedAbout(p, first, cosA, -sinA);
  HandleList made;
  RightAngleRouteHandles(points, 0, made);
  for (auto& handle : made) handle->SetPos(RotatedAbout(handle->GetPos(), first, cosA, sinA));
  handles.splice(handles.end(), made);
}

}  // namespace

void DGTool::DisableHandleCpts() {
  constexpr unsigned kLooks =
      DGCtrlPoint::kLocked | DGCtrlPoint::kSelected | DGCtrlPoint::kSubSelected | DGCtrlPoint::kText;
  for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(DGCtrlPoint::kPutAway, kLooks);
  m_beginCpt.ModifyCptStyle(DGCtrlPoint::kPutAway, kLooks);
  m_endCpt.ModifyCptStyle(DGCtrlPoint::kPutAway, kLooks);
  ClearChartPts();
  ClearJointPts();
  ClearConLinePts();
  ClearControlPts();
  ClearShapePts();
  m_endCptsShown = false;
  m_boxCptsShown = false;
  m_selectedCpt = nullptr;
  m_firedTimer = 0;
}

void DGTool::ForgetCpt(const DGCtrlPoint* handle, bool unselect) {
  if (m_selectedCpt != handle) return;
  if (unselect) m_selectedCpt->UnSelectedMe();
  m_selectedCpt = nullptr;
}

void DGTool::SelectCpt(DGCtrlPoint* handle) {
  DGCtrlPoint* previous = m_selectedCpt;
  if (previous) previous->UnSelectedMe();
  if (!handle) {
    m_selectedCpt = nullptr;
    // Without a selected vertex a Bezier curve still shows its levers.
    SpawnShapePts();
    return;
  }
  if (handle == previous) {
    if (handle->IsCptStyle(kLeverOwner)) ClearShapePts();
    m_selectedCpt = nullptr;
    return;
  }
  m_selectedCpt = handle;
  handle->ModifyCptStyle(DGCtrlPoint::kSelected, 0x8);
  if (handle->IsCptStyle(kLeverOwner)) SpawnShapePts();
}

void DGTool::ClearControlPts() {
  for (const auto& handle : m_controlCpts) ForgetCpt(handle.get(), false);
  m_controlCpts.clear();
}

void DGTool::UpdateControlPts(bool rebuild) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  DGControlSheet& rows = item->GetControlSheet();
  const int count = rows.GetCount();
  if (rebuild || static_cast<size_t>(count) != m_controlCpts.size()) {
    ClearControlPts();
    rebuild = true;
  }
  Gdiplus::Matrix toPage;
  item->GetGlobalTransformWithoutScale(toPage);
  for (int i = 0; i < count; ++i) {
    const DGControl& row = *rows.GetAt(i);
    PointF pos(row.Position.X.ResultFloat(), row.Position.Y.ResultFloat());
    toPage.TransformPoints(&pos, 1);
    unsigned marks = row.IsVisible() && IsFinite(pos) ? 0 : DGCtrlPoint::kPutAway;
    if (!IsFinite(pos)) pos = PointF();
    if (row.CanGlue.ResultBool() && item->IsConnected(row.ID + DGConnectTo::kPartInwardBase))
      marks |= DGCtrlPoint::kRed;
    if (rebuild) {
      m_controlCpts.push_back(std::make_unique<DGCtrlPoint>(pos, eCptDiamond, DGCtrlPoint::kControl | marks));
      continue;
    }
    DGCtrlPoint& handle = *m_controlCpts[static_cast<size_t>(i)];
    handle.ModifyCptStyle(marks, DGCtrlPoint::kRed | DGCtrlPoint::kPutAway);
    handle.SetPos(pos);
  }
}

void DGTool::ClearConLinePts() {
  for (const auto& handle : m_conLineCpts) ForgetCpt(handle.get(), true);
  m_conLineCpts.clear();
}

void DGTool::SpawnConLinePts() {
  ClearConLinePts();
  DGItem* item = GetActiveObj();
  DGConnectLine* connector = item ? item->ObjToConnectLine() : nullptr;
  if (!connector) return;
  std::vector<PointF> points;
  connector->GetConLinePoints(points, true);
  // A route through unusable cells has no place to show handles.
  if (!std::all_of(points.begin(), points.end(), IsFinite)) return;
  switch (connector->GetConLineType()) {
    case kCurved:
      CurvedRouteHandles(points, m_conLineCpts);
      break;
    case kRightAngle:
      RightAngleRouteHandles(points, connector->IsGrouped() ? kGroupedRoute : 0, m_conLineCpts);
      break;
    case kStraight:
      StraightRouteHandles(std::move(points), m_conLineCpts);
      break;
    default:
      break;
  }
}

DGText* DGTool::GetSelectedText() const { return m_toolSet ? m_toolSet->GetActiveText() : nullptr; }

float DGTool::GetViewScale() const {
  const DGPage* page = GetActivePage();
  return page ? page->GetDZFactor() : 1;
}
