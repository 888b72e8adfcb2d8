/*
 * Draws a freehand stroke from press to release and turns it into Bezier curves. Mouse positions
 * go into m_stroke, whose committed points are a start followed by three points for each curve.
 * The release finishes the fitting and then makes a new shape or extends the open path whose end
 * vertex was pressed, depending on the state chosen at the press and carried on by the first move.
 */
#include "model/tools/DGDMPencilTool.h"

#include <cmath>
#include <memory>

#include "model/core/TextIds.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"

using Gdiplus::PointF;

namespace {

bool CloseEnough(PointF a, PointF b) {
  return std::fabs(a.X - b.X) < DGDMPencilTool::kCloseDistance && std::fabs(a.Y - b.Y) < DGDMPencilTool::kCloseDistance;
}

void CloseSection(DGPathSegList& section) {
  section.SetGeometryClosed(true);
  section.SetGeometryNoFill(false);
}

}  // namespace

void DGDMPencilTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() != kOperateReady) {
    if (GetOperateState() != kOperateInactive) SetToolOperating(true);
    return;
  }
  const PointF snapped = IntelliPointJudge(point);
  SetNowPoint(snapped);
  SetToolOperating(true);
  HitTestAt(snapped);
  SetOperateState(kOperateOnEmpty);
  m_continuedEnd = nullptr;
  m_stroke.Clear();
  // Only a vertex with no segment on one side can be continued; any other hit starts a new shape.
  if (DGJointPt* joint = HitJoint(); joint && (!joint->prevSeg || !joint->nextSeg)) {
    SetNowPoint(joint->handle->GetPos());
    m_continuedEnd = joint->segment;
    SetOperateState(kOperateOnEndVertex);
  }
  ClearIntelliAnchors();
  AddIntelliAnchor(GetNowPoint());
  SetPressPoint(GetNowPoint());
  SetLastPoint(GetNowPoint());
}

void DGDMPencilTool::ProcessMouseMove(PointF point, unsigned /*keys*/) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateOnEmpty || state == kOperateOnEndVertex) {
    SetNowPoint(IntelliPointJudge(point));
    SetPressPoint(GetLastPoint());
    // The point before this move goes in first, so the stroke starts where the button was pressed
    // and not where the first move arrived.
    m_stroke.AddSamplePoint(GetLastPoint());
    m_stroke.AddSamplePoint(GetNowPoint());
    SetOperateState(state == kOperateOnEmpty ? kOperateDrawing : kOperateContinuing);
    RepaintOverlay();
  } else if (state == kOperateDrawing || state == kOperateContinuing) {
    // Once the stroke is under way the raw position is used, so that snapping does not distort the
    // line.
    SetNowPoint(point);
    m_stroke.AddSamplePoint(point);
    ToolInvalidateFeedback(GetActiveObj() != nullptr);
  }
}

void DGDMPencilTool::LButtonUp(PointF /*point*/, unsigned /*keys*/) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateDrawing || state == kOperateContinuing) {
    // Must come before the committed points are read, so that the end of the stroke is included.
    m_stroke.FinishSamplePoint();
    // Four points are the start and one full curve; a shorter stroke leaves nothing behind.
    if (m_stroke.GetCommittedPoints().size() >= 4) {
      if (state == kOperateDrawing)
        MakeShape();
      else
        ExtendShape();
    }
    m_stroke.Clear();
  }
  if (state != kOperateInactive) ResetGesture();
  SetToolOperating(false);
  m_continuedEnd = nullptr;
}

void DGDMPencilTool::MakeShape() {
  const std::vector<PointF>& points = m_stroke.GetCommittedPoints();
  AddNewShape([&points](DGPathSegList& section) {
    section.MoveTo(points.front(), true);
    // Seven points give two curves, at i = 1 and i = 4; points[i + 2] ends one curve and starts
    // the next.
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
      section.CurveTo(points[i], points[i + 1], points[i + 2], true);
      section.GetTail()->SetJointType(eJointCollinear);
    }
    section.GetHead()->SetJointType(eJointCollinear);
    if (CloseEnough(points.front(), points.back())) CloseSection(section);
  });
}

void DGDMPencilTool::ExtendShape() {
  DGShape* shape = GetEditedShape();
  DGPathSegList* section = shape && m_continuedEnd ? shape->GetPathSegListContain(m_continuedEnd) : nullptr;
  if (!section) return;
  OpenEdit(TextIds::Steps::kEditVertices, false);
  FreezeEditedShape();
  std::vector<PointF>& points = m_stroke.GetCommittedPoints();
  DGPathSeg* moveTo = section->GetHead();
  bool close = false;
  if (m_continuedEnd != moveTo) {
    const PointF start = moveTo->GetEndPt(true);
    if (CloseEnough(GetLastPoint(), start)) {
      // The last point moves before the curves are built, so the final curve ends exactly on the
      // path's other end.
      points.back() = start;
      close = true;
    }
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
      section->CurveTo(points[i], points[i + 1], points[i + 2], true);
      section->GetTail()->SetJointType(eJointCollinear);
    }
  } else {
    const PointF end = section->GetTail()->GetEndPt(true);
    if (CloseEnough(GetLastPoint(), end)) {
      points.back() = end;
      close = true;
    }
    // Each curve goes in reversed just after the move-to, so that the path
    // now starts where the stroke ended.
    for (size_t i = 1; i + 2 < points.size(); i += 3)
      section->InsertAfter(moveTo, std::make_unique<DGPathSegCurveTo>(points[i + 1], points[i], points[i - 1], section,
                                                                      eJointCollinear));
    // The move-to takes the stroke's last point only now. With points p0 to p6 the path runs from
    // p6 by way of p3 to p0, the old start, each curve having its control points swapped.
    moveTo->SetEndPt(points.back(), true);
  }
  if (close) CloseSection(*section);
  CloseEdit();
  UpdateOperatingCpts(true);
}
