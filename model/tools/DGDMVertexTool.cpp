/*
 * Selects, moves and reshapes the vertices of the active shape. A press sets the operate state
 * from what lies under it, moves turn that state into a drag of the shape, a handle or a rubber
 * band, and the release finishes the one running and resets the gesture. The selection lives in
 * the kSelected style of each joint's handle; SpawnShapePts derives the levers from it and so has
 * to run after a change of selection. A handle drag opens its edit and freezes the shape on the
 * step with kStepFirst and closes the edit on the one with kStepRelease.
 */
#include "model/tools/DGDMVertexTool.h"

#include <cmath>
#include <unordered_map>

#include "model/core/DGObjectType.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace {

// The view event that tells the window the page's content changed.
constexpr int kEventVertexContent = 2;
// A lever this close to its vertex in both axes is not shown.
constexpr float kLeverOnVertex = 1.0f;
// The first lever sets the first control point of the curve leaving a vertex, the second lever the
// second control point of the curve ending there.
constexpr int kFirstLever = 3;
constexpr int kSecondLever = 4;

bool IsCurve(const DGPathSeg* segment) { return segment && segment->GetType() == ePathSegCurveTo; }

}  // namespace

DGDMVertexTool::DGDMVertexTool(DGToolSet* toolSet, DGTool_Type type) : DGDMBaseTool(toolSet, type) {}

// When another vertex tool hands over while an object is held, its selection is carried across as
// indices, because the joint records belong to the tool that made them. The indices are gathered
// before LostActive is called on that tool and applied once SelectObject has given this one the
// object.
bool DGDMVertexTool::SetActive() {
  DGToolSet* tools = GetToolSet();
  DGTool* previous = tools ? tools->GetActiveTool() : nullptr;
  DGItem* held = tools ? tools->GetActiveObj() : nullptr;
  if (previous && previous != this && previous->IsDMVertexTool() && held) {
    if (!DGTool::SetActive()) return false;
    // The cast holds only as long as every tool that answers true to IsDMVertexTool derives from
    // this class.
    auto& from = static_cast<DGDMVertexTool&>(*previous);
    std::vector<int> selected;
    for (DGJointPt* joint : from.GetSelectedJoints()) selected.push_back(from.GetJptIndex(joint));
    previous->LostActive();
    SelectObject(held);
    for (int index : selected)
      if (DGJointPt* joint = GetJptByIndex(index)) SelectJoint(*joint, true);
    SpawnShapePts();
    return true;
  }
  if (!DGDMBaseTool::SetActive()) return false;
  DGItem* item = GetActiveObj();
  if (item && !item->ObjToMultiSel() && (item->GetObjectType() & eObjShapeBit) == 0) SelectObject(nullptr);
  return true;
}

void DGDMVertexTool::CopyVertexInfo(DGDMVertexTool& target) const {
  // Without this test the loop below would clear the very selection that is to be copied.
  if (&target == this) return;
  for (const auto& joint : target.GetJointPts()) target.SelectJoint(*joint, false);
  for (DGJointPt* joint : GetSelectedJoints())
    if (DGJointPt* copy = target.GetJptByIndex(GetJptIndex(joint))) target.SelectJoint(*copy, true);
  target.SpawnShapePts();
}

void DGDMVertexTool::DisableHandleCpts() {
  DGDMBaseTool::DisableHandleCpts();
  m_moveOffset = PointF();
}

bool DGDMVertexTool::IsJointSelected(const DGJointPt& joint) const {
  return joint.handle && joint.handle->IsCptStyle(DGCtrlPoint::kSelected);
}

void DGDMVertexTool::SelectJoint(DGJointPt& joint, bool selected) {
  if (!joint.handle) return;
  if (selected)
    joint.handle->ModifyCptStyle(DGCtrlPoint::kSelected, 0);
  else
    joint.handle->ModifyCptStyle(0, DGCtrlPoint::kSelected);
}

void DGDMVertexTool::SelectOnlyJoint(DGJointPt& only) {
  for (const auto& joint : GetJointPts()) SelectJoint(*joint, joint.get() == &only);
}

std::vector<DGTool::DGJointPt*> DGDMVertexTool::GetSelectedJoints() const {
  std::vector<DGJointPt*> selected;
  for (const auto& joint : GetJointPts())
    if (IsJointSelected(*joint)) selected.push_back(joint.get());
  return selected;
}

// SpawnJointPts replaces the records, so the selection is kept by index and joint pointers taken
// earlier must not be used afterwards. If the order of the vertices has changed, the mark goes to
// whichever vertex now has the index.
void DGDMVertexTool::RespawnJointsKeepingSelection() {
  std::vector<int> selected;
  for (DGJointPt* joint : GetSelectedJoints()) selected.push_back(GetJptIndex(joint));
  SpawnJointPts();
  for (int index : selected)
    if (DGJointPt* joint = GetJptByIndex(index)) SelectJoint(*joint, true);
  SpawnShapePts();
}

// A vertex gets its levers when it or a direct neighbour on the outline is selected. In an open
// path of curves through A, B, C and D with B selected, the levers at A, B and C are made and
// those at D are not.
void DGDMVertexTool::SpawnShapePts() {
  ClearShapePts();
  if (!GetEditedShape()) return;
  // Neighbours by segment, so that a shape of many vertices costs one pass.
  std::unordered_map<const DGPathSeg*, const DGJointPt*> byNext;
  std::unordered_map<const DGPathSeg*, const DGJointPt*> byPrevious;
  for (const auto& record : GetJointPts()) {
    if (record->nextSeg) byNext.emplace(record->nextSeg, record.get());
    if (record->prevSeg) byPrevious.emplace(record->prevSeg, record.get());
  }
  const auto selectedAt = [this](const auto& table, const DGPathSeg* segment) {
    const auto found = segment ? table.find(segment) : table.end();
    return found != table.end() && IsJointSelected(*found->second);
  };
  for (const auto& record : GetJointPts()) {
    DGJointPt& joint = *record;
    if (!joint.segment || joint.handle->IsCptStyle(DGCtrlPoint::kHidden)) continue;
    if (!IsJointSelected(joint) && !selectedAt(byNext, joint.segment) && !selectedAt(byPrevious, joint.segment) &&
        !selectedAt(byPrevious, joint.secondSeg))
      continue;
    const auto add = [&](DGPathSeg* curve, int kind) {
      AddShapePt(curve, kind, joint.handle.get(), 0);
      // The new lever is read back as the last in the list. One that lies on its vertex is only
      // marked, not left out, so that ProcessJointPts still carries its control point along when
      // the vertex moves.
      DGCtrlPoint& lever = *GetShapePts().back()->handle;
      const PointF at = lever.GetPos();
      const PointF vertex = joint.handle->GetPos();
      if (std::fabs(at.X - vertex.X) < kLeverOnVertex && std::fabs(at.Y - vertex.Y) < kLeverOnVertex)
        lever.ModifyCptStyle(DGCtrlPoint::kPutAway, 0);
    };
    if (IsCurve(joint.segment)) add(joint.segment, kSecondLever);
    if (IsCurve(joint.nextSeg)) add(joint.nextSeg, kFirstLever);
  }
}

DGCursor_Style DGDMVertexTool::GetCursorStyle(PointF point, unsigned /*keys*/) {
  if (IsToolOperating()) return GetHitResult() != 0 ? kCursorDraggingPoint : kCursorDragging;
  DGSHitCtrlPoint hit;
  return GetActiveObj() && GetCtrlPointAt(point, hit, false, false) ? kCursorOverPoint : kCursorIdle;
}

void DGDMVertexTool::BeginPress(PointF point) {
  SetNowPoint(point);
  SetHit(0, nullptr);
  SetToolOperating(true);
  SetOperateState(kOperateReady);
}

DGTool::DGShapePt* DGDMVertexTool::HitLever() const {
  DGShapePt* lever = HitShapePt();
  if (!lever || (lever->kind != kFirstLever && lever->kind != kSecondLever) || !IsCurve(lever->segment)) return nullptr;
  return lever;
}

void DGDMVertexTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  BeginPress(point);
  HitTestAt(point);
  if (GetHitResult() != 0) SetOperateState(kOperateOnPoint);
  if (GetOperateState() == kOperateReady) PressOnShape(point);
  SetPressPoint(point);
  SetLastPoint(point);
}

void DGDMVertexTool::PressOnShape(PointF point) {
  DGItem* item = GetActiveObj();
  // The active object is asked first, so a press on it stays with it even where another object
  // overlaps.
  if (item && item->IsPtOnObj(point, false)) {
    SetSegmentUnderPress(GetPathSegAt(point));
    SetOperateState(GetSegmentUnderPress() ? kOperateOnSegment : kOperateInsideShape);
    return;
  }
  DGItem* under = GetObjectAt(point, false, false);
  SetObjectUnderPress(under);
  SetOperateState(under ? kOperateOnOther : kOperateOnEmpty);
}

void DGDMVertexTool::ProcessMouseMove(PointF point, unsigned keys) {
  switch (GetOperateState()) {
    case kOperateOnOther:
      SelectObject(GetObjectUnderPress());
      StartShapeMove(keys);
      break;
    case kOperateInsideShape:
      StartShapeMove(keys);
      break;
    case kOperateMovingShape: {
      const PointF snapped = IntelliPointJudge(point);
      if (!IsBeyondSensitivity(snapped)) return;
      SetNowPoint(snapped);
      // The offset is a running sum of steps: moves from 100 to 108 and on to 113 add 8 and 5 and
      // leave 13.
      m_moveOffset.X += snapped.X - GetLastPoint().X;
      m_moveOffset.Y += snapped.Y - GetLastPoint().Y;
      RepaintOverlay();
      break;
    }
    case kOperateOnPoint: {
      if (!GetActiveObj()) return;
      const PointF snapped = IntelliPointJudge(point);
      if (!IsBeyondSensitivity(snapped)) return;
      SetNowPoint(snapped);
      DGJointPt* joint = HitJoint();
      // ProcessJointPts moves the selected vertices, so an unselected one must be selected before
      // it can be dragged, and it then moves alone. Dragging one that is already selected takes
      // the whole selection along. The levers are rebuilt before the first step because that step
      // moves them too.
      if (joint && !IsJointSelected(*joint)) {
        SelectOnlyJoint(*joint);
        SpawnShapePts();
      }
      SetOperateState(kOperateDraggingPoint);
      // The state has already changed, so later moves take the next case and kStepFirst is sent
      // once per drag.
      ProcessHandler(snapped, keys | kStepFirst);
      break;
    }
    case kOperateDraggingPoint: {
      const PointF snapped = IntelliPointJudge(point);
      if (!IsBeyondSensitivity(snapped)) return;
      SetNowPoint(snapped);
      ProcessHandler(snapped, keys);
      break;
    }
    case kOperateOnEmpty:
      SetOperateState(kOperateDrawing);
      SetNowPoint(point);
      ToolInvalidateFeedback(GetActiveObj() != nullptr);
      break;
    case kOperateDrawing:
      SetNowPoint(point);
      ToolInvalidateFeedback(GetActiveObj() != nullptr);
      break;
    // A press on a segment ends up here: moving the pointer drags nothing, and the release still
    // selects the segment's ends.
    default:
      SetNowPoint(point);
  }
}

// The shape stays in place until the release; the overlay shows it moved.
void DGDMVertexTool::StartShapeMove(unsigned /*keys*/) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  if (DGPage* page = item->GetPage()) {
    DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kMove);
    DGOpeAssist::StartOperator(item, eMsgMove, false, 0);
    DGOpeAssist::HideChangeShapes();
  }
  AddIntelliAnchor(GetLastPoint());
  const PointF now = GetNowPoint();
  m_moveOffset = PointF(now.X - GetLastPoint().X, now.Y - GetLastPoint().Y);
  if (DGToolSet* tools = GetToolSet()) tools->NotifyViewEventsProc(kEventVertexContent);
  SetOperateState(kOperateMovingShape);
  ToolInvalidateShapes(DGOpeAssist::GetDirtyRect(), true, true);
}

void DGDMVertexTool::FinishShapeMove() {
  // A shape brought back to where it started is not moved, but the operator and the undo action
  // begun in StartShapeMove still have to be completed.
  if (m_moveOffset.X != 0 || m_moveOffset.Y != 0) {
    MoveActiveObj(m_moveOffset.X, m_moveOffset.Y);
    DGOpeAssist::UpdateOperateData();
  }
  m_moveOffset = PointF();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  ToolInvalidateShapes(DGOpeAssist::GetUnionDirtyRect(), true, true);
}

void DGDMVertexTool::LButtonUp(PointF /*point*/, unsigned keys) {
  if (GetOperateState() == kOperateInactive) return;
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  switch (GetOperateState()) {
    case kOperateOnOther:
      SelectObject(GetObjectUnderPress());
      RepaintOverlay();
      break;
    case kOperateMovingShape:
      FinishShapeMove();
      break;
    case kOperateOnPoint:
      ClickOnPoint(keys);
      break;
    case kOperateDraggingPoint:
      ProcessHandler(GetLastPoint(), keys | kStepRelease);
      break;
    case kOperateOnEmpty:
    case kOperateInsideShape:
      if (GetActiveObj()) SelectObject(nullptr);
      RepaintOverlay();
      break;
    case kOperateDrawing:
      SelectInRubberBand();
      break;
    case kOperateOnSegment:
      SelectPathSeg(GetSegmentUnderPress(), false);
      RepaintOverlay();
      break;
    default:
      break;
  }
  EndGesture(keys);
}

void DGDMVertexTool::EndGesture(unsigned keys) {
  if (GetView()) {
    HitTestAt(GetNowPoint());
    UpdateCursorAt(GetNowPoint(), keys);
  }
  ResetGesture();
}

void DGDMVertexTool::ClickOnPoint(unsigned keys) {
  if (DGJointPt* joint = HitJoint()) {
    if (keys & (kToolKeyControl | kToolKeyShift)) {
      SelectJoint(*joint, !IsJointSelected(*joint));
    } else {
      // With B and C selected, a plain click on B leaves only B selected, and a second click on B
      // leaves none.
      const std::vector<DGJointPt*> selected = GetSelectedJoints();
      if (selected.size() == 1 && selected.front() == joint)
        SelectJoint(*joint, false);
      else
        SelectOnlyJoint(*joint);
    }
    SpawnShapePts();
  }
  RepaintOverlay();
}

// Only vertices strictly inside the band: one on its border stays out.
void DGDMVertexTool::SelectInRubberBand() {
  const Gdiplus::RectF band = SpannedRect(GetPressPoint(), GetLastPoint());
  for (const auto& joint : GetJointPts()) {
    const PointF at = joint->handle->GetPos();
    const bool inside = at.X > band.X && at.X < band.X + band.Width && at.Y > band.Y && at.Y < band.Y + band.Height;
    SelectJoint(*joint, inside && !joint->handle->IsCptStyle(DGCtrlPoint::kHidden));
  }
  SpawnShapePts();
  ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
}

// A vertex can end two segments, so both are compared. Null is accepted because SelectPathSeg
// passes on the result of GetPrevSeg unchecked.
DGTool::DGJointPt* DGDMVertexTool::JointEnding(const DGPathSeg* segment) const {
  if (!segment) return nullptr;
  for (const auto& joint : GetJointPts())
    if (!joint->handle->IsCptStyle(DGCtrlPoint::kHidden) && (joint->segment == segment || joint->secondSeg == segment))
      return joint.get();
  return nullptr;
}

void DGDMVertexTool::SelectPathSeg(DGPathSeg* segment, bool add) {
  if (!add) {
    for (const auto& joint : GetJointPts()) SelectJoint(*joint, false);
    DGShape* shape = GetEditedShape();
    DGPathSegList* section = shape && segment ? shape->GetPathSegListContain(segment) : nullptr;
    if (section) {
      if (DGJointPt* end = JointEnding(segment)) SelectJoint(*end, true);
      // A segment starts where the one before it ends, so its start vertex is looked up through
      // the previous segment.
      if (DGJointPt* start = JointEnding(section->GetPrevSeg(segment))) SelectJoint(*start, true);
    }
  }
  SpawnShapePts();
}

void DGDMVertexTool::ProcessJointPts(PointF point, unsigned keys) {
  DGJointPt* dragged = HitJoint();
  if (!GetEditedShape() || !dragged) return;
  if (keys & kStepFirst) {
    OpenEdit(TextIds::Steps::kEditVertices, true);
    FreezeEditedShape();
  }
  // The step is measured from where the dragged handle is now, not from the press. With the handle
  // at (20, 30) and the point at (26, 28), every selected vertex moves by (6, -2); a second call
  // with the same point, as on release, moves nothing.
  const PointF from = dragged->handle->GetPos();
  const float dx = point.X - from.X;
  const float dy = point.Y - from.Y;
  for (DGJointPt* joint : GetSelectedJoints()) {
    const PointF at = joint->handle->GetPos();
    const PointF to(at.X + dx, at.Y + dy);
    joint->handle->SetPos(to);
    if (joint->segment) joint->segment->SetEndPt(to, true);
    // Where the vertex ends two segments, both must get the new point or the outline comes apart
    // there.
    if (joint->secondSeg) joint->secondSeg->SetEndPt(to, true);
    for (const auto& lever : GetShapePts()) {
      if (lever->anchor != joint->handle.get()) continue;
      const PointF leverAt = lever->handle->GetPos();
      MoveLever(*lever, PointF(leverAt.X + dx, leverAt.Y + dy));
    }
  }
  RepaintOverlay();
  if (keys & kStepRelease) CloseEdit();
}

void DGDMVertexTool::MoveLever(DGShapePt& lever, PointF point) {
  lever.handle->SetPos(point);
  DGPathSegCurveTo* curve = lever.segment ? lever.segment->ToCurveTo() : nullptr;
  if (!curve) return;
  if (lever.kind == kFirstLever)
    curve->SetFirstCtrlPt(point, true);
  else
    curve->SetSecondCtrlPt(point, true);
}

// The joint type of the segment ending at the vertex decides what the opposite lever does: nothing
// at a corner, mirroring at a smooth joint, and otherwise turning into line with the dragged lever
// while keeping its own length.
void DGDMVertexTool::DragLever(DGShapePt& lever, PointF point) {
  DGJointPt* joint = GetRelativeJointPt(&lever);
  const DGPathSegJointType rule = joint && joint->segment ? joint->segment->GetJointType() : eJointCorner;
  MoveLever(lever, point);
  // Past this line joint is not null, since a missing joint counts as a corner.
  if (rule == eJointCorner) return;
  DGShapePt* opposite = GetRelativeShapePt(joint, lever.kind == kSecondLever);
  if (!opposite || !IsCurve(opposite->segment)) return;
  const PointF vertex = joint->handle->GetPos();
  if (rule == eJointSmooth) {
    // With the vertex at (50, 50), a lever dragged to (70, 40) puts the opposite one at (30, 60).
    MoveLever(*opposite, PointF(2 * vertex.X - point.X, 2 * vertex.Y - point.Y));
    return;
  }
  constexpr float kOnVertex = 0.001f;
  const float ax = vertex.X - point.X;
  const float ay = vertex.Y - point.Y;
  // A lever on its vertex has no direction, and the division by away below would fail.
  if (std::fabs(ax) < kOnVertex && std::fabs(ay) < kOnVertex) return;
  const PointF other = opposite->handle->GetPos();
  const float length = std::hypot(other.X - vertex.X, other.Y - vertex.Y);
  const float away = std::hypot(ax, ay);
  // With the vertex at (50, 50), the lever at (50, 80) and the opposite one 40 away, the opposite
  // lever goes to (50, 10).
  MoveLever(*opposite, PointF(vertex.X + ax / away * length, vertex.Y + ay / away * length));
}

void DGDMVertexTool::ProcessShapePts(PointF point, unsigned keys) {
  // The lever is one of those SpawnShapePts clears, so the list must not be rebuilt while a lever
  // is being dragged.
  DGShapePt* lever = HitLever();
  if (!GetEditedShape() || !lever) return;
  if (keys & kStepFirst) {
    OpenEdit(TextIds::Steps::kEditVertices, true);
    FreezeEditedShape();
  }
  DragLever(*lever, point);
  RepaintOverlay();
  if (keys & kStepRelease) CloseEdit();
}
