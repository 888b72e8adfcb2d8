/*
 * Edits the vertices and levers of the active shape by press, drag and release. A press finds the
 * point under the mouse and sets the on-point state; the first move beyond the sensitivity turns
 * that into a drag, and ProcessShapePts moves the lever according to the step flags in keys. A
 * release without a drag is taken as a click. m_leverFromVertex carries from press to release
 * whether the lever was pulled out of a vertex. Changes that replace segments rebuild the joints,
 * so a joint is found again by its index.
 */
#include "model/tools/DGDMInterpolateTool.h"

#include <cmath>
#include <memory>

#include "model/core/TextIds.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace {

// A lever this close to its vertex (or far end) counts as lying on it.
constexpr float kLeverAtPoint = 1.0f;

// Each axis is tested on its own, so the area is a square: points 0.9 apart on both axes match,
// while a gap of exactly 1.0 on either does not.
bool LiesOn(PointF a, PointF b) { return std::fabs(a.X - b.X) < kLeverAtPoint && std::fabs(a.Y - b.Y) < kLeverAtPoint; }

}  // namespace

DGCursor_Style DGDMInterpolateTool::GetCursorStyle(PointF point, unsigned /*keys*/) {
  DGSHitCtrlPoint hit;
  return GetActiveObj() && GetCtrlPointAt(point, hit, false, false) ? kCursorOverPointInterpolate
                                                                    : kCursorIdleInterpolate;
}

void DGDMInterpolateTool::SetJointRule(DGJointPt& joint, DGPathSegJointType rule) {
  joint.jointType = rule;
  if (joint.segment) joint.segment->SetJointType(rule);
  if (joint.secondSeg) joint.secondSeg->SetJointType(rule);
}

bool DGDMInterpolateTool::MakeJointPtCorner(DGJointPt* joint, bool keepCurves) {
  DGShape* shape = GetEditedShape();
  if (!shape || !joint || !joint->segment) return false;
  DGPathSegList* section = shape->GetPathSegListContain(joint->segment);
  if (!section) return false;
  FreezeEditedShape();
  SetJointRule(*joint, eJointCorner);
  bool wasCurve = false;
  bool replaced = false;
  // The vertex is the end of its own segment and the start of the next, so the second control
  // point collapses here and the first one below.
  if (DGPathSegCurveTo* own = joint->segment->ToCurveTo()) {
    wasCurve = true;
    const PointF end = own->GetEndPt(true);
    own->SetSecondCtrlPt(end, true);
    // The near lever has just collapsed, so the far one decides: within one unit of the start the
    // curve is a straight line, farther away it still bends and stays a curve.
    if (!keepCurves && LiesOn(own->GetFirstCtrlPt(true), own->GetStartPt(true)))
      replaced |= section->ReplaceSegment(own, std::make_unique<DGPathSegLineTo>(end, section, eJointCorner));
  }
  if (DGPathSegCurveTo* next = joint->nextSeg ? joint->nextSeg->ToCurveTo() : nullptr) {
    wasCurve = true;
    next->SetFirstCtrlPt(next->GetStartPt(true), true);
    const PointF end = next->GetEndPt(true);
    // The line inherits the joint type of the curve it replaces, because that type belongs to the
    // vertex at the far end, which is not being changed.
    if (!keepCurves && LiesOn(next->GetSecondCtrlPt(true), end))
      replaced |= section->ReplaceSegment(next, std::make_unique<DGPathSegLineTo>(end, section, next->GetJointType()));
  }
  // Joint records point at segments, so they must be rebuilt after a replacement; otherwise only
  // the levers have moved.
  if (replaced)
    RespawnJointsKeepingSelection();
  else
    SpawnShapePts();
  return wasCurve;
}

void DGDMInterpolateTool::MakeJointPtSmooth(DGJointPt* joint) {
  DGShape* shape = GetEditedShape();
  if (!shape || !joint || !joint->segment) return;
  DGPathSegList* section = shape->GetPathSegListContain(joint->segment);
  if (!section) return;
  FreezeEditedShape();
  // Taken before the rebuild below, after which the joint pointer can no longer be used.
  const int index = GetJptIndex(joint);
  SetJointRule(*joint, eJointSmooth);
  // The list copies both pointers before the loop starts, so replacing the first segment does not
  // change which one comes second. Curves are skipped and keep their levers.
  for (DGPathSeg* line : {joint->segment, joint->nextSeg}) {
    if (!line || line->GetType() != ePathSegLineTo) continue;
    const PointF start = line->GetStartPt(true);
    const PointF end = line->GetEndPt(true);
    // A line from (0,0) to (30,0) gets its control points at (0,0) and (30,0), so it looks the
    // same until a lever is pulled.
    section->ReplaceSegment(line, std::make_unique<DGPathSegCurveTo>(start, end, end, section, eJointSmooth));
  }
  RespawnJointsKeepingSelection();
  DGJointPt* rebuilt = GetJptByIndex(index);
  for (const auto& lever : GetShapePts())
    if (rebuilt && lever->anchor == rebuilt->handle.get()) lever->handle->ModifyCptStyle(0, DGCtrlPoint::kPutAway);
}

void DGDMInterpolateTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  BeginPress(point);
  m_leverFromVertex = true;
  HitTestAt(point);
  if (DGJointPt* joint = HitJoint()) {
    OpenEdit(TextIds::Steps::kEditVertices, true);
    // Curves are kept for now, since a drag may still pull the levers out again; the release of a
    // plain click makes the lines.
    MakeJointPtCorner(joint, true);
    SetOperateState(kOperateOnPoint);
    ToolInvalidateShapes(DGOpeAssist::GetPreDirtyRect(), true, true);
  } else if (HitShapePt()) {
    // No edit is opened for an existing lever; ProcessShapePts does that at the first drag step.
    m_leverFromVertex = false;
    SetOperateState(kOperateOnPoint);
  }
  SetPressPoint(point);
  SetLastPoint(point);
}

void DGDMInterpolateTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateOnPoint && GetActiveObj()) {
    // Small movements leave the state on the point, so the release still counts as a click.
    if (!IsBeyondSensitivity(IntelliPointJudge(point))) return;
    SetNowPoint(point);
    if (DGJointPt* joint = HitJoint()) {
      const int index = GetJptIndex(joint);
      SelectOnlyJoint(*joint);
      MakeJointPtSmooth(joint);
      joint = GetJptByIndex(index);
      DGShapePt* lever = GetRelativeShapePt(joint, true);
      if (!lever) lever = GetRelativeShapePt(joint, false);
      if (!lever) return;
      // The hit moves from the vertex to its lever, so that the steps that follow drag the lever.
      SetHit(kHitShapeFirst + GetSptIndex(lever), lever->handle.get());
      m_leverFromVertex = true;
    }
    ProcessHandler(point, keys | kStepFirst);
    SetOperateState(kOperateDraggingPoint);
    return;
  }
  if (state == kOperateDraggingPoint) {
    const PointF snapped = IntelliPointJudge(point);
    if (!IsBeyondSensitivity(snapped)) return;
    SetNowPoint(snapped);
    ProcessHandler(snapped, keys);
    return;
  }
  SetNowPoint(point);
}

void DGDMInterpolateTool::ProcessShapePts(PointF point, unsigned keys) {
  DGShapePt* lever = HitLever();
  if (!GetEditedShape() || !lever) return;
  DGJointPt* joint = GetRelativeJointPt(lever);
  if (keys & kStepFirst) {
    // A press on a vertex has already opened the edit; a drag of an existing lever has not.
    if (!IsEditOpen()) OpenEdit(TextIds::Steps::kEditVertices, true);
    FreezeEditedShape();
    if (!m_leverFromVertex && joint) SetJointRule(*joint, eJointCorner);
  }
  DragLever(*lever, point);
  RepaintOverlay();
  if ((keys & kStepRelease) == 0) return;
  if (m_leverFromVertex && joint) {
    // The smooth rule holds only while the lever is pulled out; the release leaves the segments
    // collinear.
    if (joint->segment) joint->segment->SetJointType(eJointCollinear);
    if (joint->secondSeg) joint->secondSeg->SetJointType(eJointCollinear);
    // A lever dropped back within one unit of its vertex makes it a corner again, but the segments
    // stay curves.
    if (LiesOn(lever->handle->GetPos(), joint->handle->GetPos())) MakeJointPtCorner(joint, true);
  }
  CloseEdit();
}

void DGDMInterpolateTool::LButtonUp(PointF /*point*/, unsigned keys) {
  if (GetOperateState() == kOperateInactive) return;
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  // Copied before the handler runs, so one release is treated as a drag or as a click, not both.
  const DGOperate_State state = GetOperateState();
  if (state == kOperateDraggingPoint) ProcessHandler(GetLastPoint(), keys | kStepRelease);
  if (state == kOperateOnPoint && GetActiveObj()) {
    if (DGJointPt* joint = HitJoint()) {
      const std::vector<DGJointPt*> selected = GetSelectedJoints();
      if (selected.size() != 1 || selected.front() != joint) SelectOnlyJoint(*joint);
      MakeJointPtCorner(joint, false);
    }
    CloseEdit();
  }
  EndGesture(keys);
}
