// The tool's repaint requests and the page area its overlay covers.
#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The page area a handle or a glue mark takes in the overlay.
constexpr float kMarkHalf = 5;
// Parents of items that are selected with them.
constexpr unsigned kSelWithoutParent = 0x8;

// A square centred on the point: (20, 30) gives the origin (15, 25) and a side of 10.
RectF MarkAt(PointF p) { return {p.X - kMarkHalf, p.Y - kMarkHalf, 2 * kMarkHalf, 2 * kMarkHalf}; }

// Also when one of them has no area.
RectF Joined(const RectF& a, const RectF& b) {
  // The joined rectangle is what counts here, so the return value of Union is not looked at.
  RectF joined;
  RectF::Union(joined, a, b);
  return joined;
}

RectF ToolsRectOf(DGItem& item) {
  Gdiplus::GraphicsPath path;
  item.GetSelectedRectForTools(path, 0);
  RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

}  // namespace

// The flag is set before the view is looked up, so the overlay change is recorded even when
// nothing can be repainted yet.
void DGTool::ToolInvalidateRect(RectF rect, unsigned level, bool overlay) {
  if (overlay) AddMiscFlag(kMiscOverlayChanged);
  DGView* view = GetView();
  if (!view || !GetActivePage()) return;
  // Divided by the zoom so that the margin keeps its size on screen: at zoom 2 it is half as many
  // page units.
  const float margin = kInvalidateMargin / GetActivePage()->GetDZFactor();
  rect.Inflate(margin, margin);
  view->ViewInvalidateRect(rect, level, false, true, false);
}

void DGTool::ToolInvalidate(unsigned level, bool overlay) {
  if (overlay) AddMiscFlag(kMiscOverlayChanged);
  // Passes false because the flag has been set above; passing overlay on would merely set it
  // again.
  ToolInvalidateRect(CalcToolDirtyRect(), level, false);
}

void DGTool::ToolInvalidateClient(unsigned level, bool overlay) {
  if (overlay) AddMiscFlag(kMiscOverlayChanged);
  if (DGView* view = GetView()) view->ViewInvalidateClient(level, overlay, false);
}

void DGTool::ToolInvalidateFeedback(bool overlay) {
  if (overlay) AddMiscFlag(kMiscOverlayChanged);
  if (DGView* view = GetView()) view->ViewInvalidateFeedback();
}

// Hands overlay to the view and leaves the tool's own kMiscOverlayChanged flag as it is.
void DGTool::ToolInvalidateShapes(RectF rect, bool syncZoomPan, bool overlay) {
  if (DGView* view = GetView()) view->ViewInvalidateShapes(rect, syncZoomPan, overlay, false);
}

void DGTool::ToolInvalidateExclude(bool overlay) {
  if (overlay) AddMiscFlag(kMiscOverlayChanged);
  if (DGView* view = GetView()) view->ViewInvalidateExclude(overlay);
}

// The points may come in any order: (30, 10) and (10, 40) give origin (10, 10), width 20 and
// height 30.
RectF DGTool::SpannedRect(PointF a, PointF b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X), std::fabs(b.Y - a.Y)};
}

// Joins the spans of two opposite edges, so the result covers the box when it is rotated as well.
// The rotate handle and its centre are included because the arm between them reaches outside the
// box.
RectF DGTool::GetAlignBoundingBox() {
  RectF box = SpannedRect(m_boxCpts[0].GetPos(), m_boxCpts[2].GetPos());
  box = Joined(box, SpannedRect(m_boxCpts[4].GetPos(), m_boxCpts[6].GetPos()));
  box = Joined(box, SpannedRect(m_boxCpts[kRotateHandle].GetPos(), m_boxCpts[kRotateCentre].GetPos()));
  DGItem* item = GetActiveObj();
  if (DGMulSel* selection = item ? item->ObjToMultiSel() : nullptr)
    for (DGItem* member : selection->GetObjectList()) box = Joined(box, ToolsRectOf(*member));
  else if (item && item->ObjToTable())
    box.Inflate(kMarkHalf, kMarkHalf);
  return box;
}

// Starts from the handles in use and then joins in whatever else the overlay may draw. Anything
// new that is painted outside these parts must be added here, or traces of it can remain on
// screen.
RectF DGTool::CalcToolDirtyRect() {
  DGItem* item = GetActiveObj();
  if (!item) return {};
  RectF area;
  if (m_boxCptsShown)
    area = GetAlignBoundingBox();
  else if (m_endCptsShown)
    area = SpannedRect(m_beginCpt.GetPos(), m_endCpt.GetPos());
  // A level line spans no height: ends at (0, 5) and (80, 5) leave an empty area. The item's own
  // frame then takes its place.
  if (area.IsEmptyArea()) area = ToolsRectOf(*item);
  // A member picked inside a group shows the group's frame as well.
  DGObject* parent = item->GetParent();
  // The page and the layer are parents too, but they have no group frame to repaint.
  DGItem* group = parent && !parent->ObjToPage() && !parent->ObjToLayer() ? parent->ObjToItem() : nullptr;
  if (group && !item->IsSelFlag(kSelWithoutParent)) area = Joined(area, ToolsRectOf(*group));
  for (const DGCtrlPoint* end : {&m_beginCpt, &m_endCpt})
    if (!end->IsCptStyle(DGCtrlPoint::kHidden)) area = Joined(area, MarkAt(end->GetPos()));
  for (const auto& handle : m_controlCpts) area = Joined(area, MarkAt(handle->GetPos()));
  for (const auto& handle : m_chartCpts) area = Joined(area, MarkAt(handle->GetPos()));
  for (const auto& joint : m_jointPts) area = Joined(area, MarkAt(joint->handle->GetPos()));
  for (const auto& lever : m_shapePts)
    if (lever->anchor) area = Joined(area, SpannedRect(lever->handle->GetPos(), lever->anchor->GetPos()));
  if (m_toolSet) {
    const DGSnapData& snap = m_toolSet->GetSnapData();
    for (const DGConnectTo& target : snap.targets) {
      if (target.m_nPart == DGConnectTo::kPartNone) continue;
      // Joining a mark to an empty area at the origin would stretch the result back to it: a mark
      // at (100, 100) would cover everything from (0, 0) to (105, 105).
      area = area.IsEmptyArea() ? MarkAt(target.m_pt) : Joined(area, MarkAt(target.m_pt));
    }
    for (const DGConnectInfo& candidate : snap.connections) area = Joined(area, MarkAt(candidate.toPt));
  }
  if (const DGText* text = GetSelectedText()) area = Joined(area, text->GetEditingOutline());
  for (const auto& handle : m_conLineCpts) area = Joined(area, MarkAt(handle->GetPos()));
  return area;
}
