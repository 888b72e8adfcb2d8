/*
 * Builds a path click by click as a list of records and turns it into geometry when it closes or
 * is finished. The first press stores a start record; moves keep m_pending at the mouse and decide
 * whether it is a line, a curve or a lever; releases add it to m_records. A curve takes three
 * records in a row: two control points and its end. After each placed vertex SpawnShape checks for
 * closing, and then MakeShape creates a shape or ExtendShape adds to the one the path started on.
 */
#include "model/tools/DGDMPenTool.h"

#include <cmath>
#include <memory>

#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"

using Gdiplus::PointF;

namespace {

// Reflects a point through another: (14,12) through (10,10) gives (6,8), as far away on the
// opposite side.
PointF Mirror(PointF through, PointF point) { return PointF(2 * through.X - point.X, 2 * through.Y - point.Y); }

bool Within(PointF a, PointF b, float tolerance) {
  return std::fabs(a.X - b.X) < tolerance && std::fabs(a.Y - b.Y) < tolerance;
}

// Closing also makes the geometry fillable. No point is added here, so callers first put the last
// point exactly on the other end.
void ClosePenSection(DGPathSegList& section) {
  section.SetGeometryClosed(true);
  section.SetGeometryNoFill(false);
}

}  // namespace

// These states last from click to click, not just while the button is down, until the path ends.
bool DGDMPenTool::IsBuilding() const {
  const DGOperate_State state = GetOperateState();
  return state == kOperateOnEmpty || state == kOperateOnEndVertex;
}

void DGDMPenTool::LostActive() {
  DGDMBaseTool::LostActive();
  // An unfinished path is dropped here and not made into a shape.
  m_records.clear();
  m_pending = PenRecord();
  m_continuedEnd = nullptr;
}

void DGDMPenTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() != kOperateReady) {
    if (GetOperateState() != kOperateInactive) {
      SetToolOperating(true);
      // A later press places nothing by itself; clearing this lets the next move decide whether
      // the press has become a drag.
      m_segmentStarted = false;
    }
    return;
  }
  SetNowPoint(IntelliPointJudge(point));
  SetToolOperating(true);
  HitTestAt(GetNowPoint());
  SetOperateState(kOperateOnEmpty);
  m_continuedEnd = nullptr;
  // A vertex with no segment on one side is an end of an open path and can be continued. The start
  // is then taken from its handle, so that the new pieces join it exactly.
  if (DGJointPt* joint = HitJoint(); joint && (!joint->prevSeg || !joint->nextSeg)) {
    SetNowPoint(joint->handle->GetPos());
    m_continuedEnd = joint->segment;
    SetOperateState(kOperateOnEndVertex);
  }
  m_records.assign(1, PenRecord{GetNowPoint(), kStart, eJointCorner});
  // With nothing pending, releasing this first press adds no record.
  m_pending = PenRecord{GetNowPoint(), kNothing, eJointCorner};
  ClearIntelliAnchors();
  AddIntelliAnchor(GetNowPoint());
  m_segmentStarted = false;
  SetPressPoint(GetNowPoint());
  SetLastPoint(GetNowPoint());
}

void DGDMPenTool::ProcessMouseMove(PointF point, unsigned keys) {
  const PointF snapped = IntelliPointJudge(point);
  if (!IsBuilding() || m_records.empty()) return;
  SetNowPoint(snapped);
  const PointF previous = GetLastPoint();
  m_pending.point = snapped;
  m_pending.joint = eJointCorner;
  const bool held = (keys & kStepButtonDown) != 0;
  // Only the first move after a press or release decides the kind of the piece; later moves just
  // update its position.
  if (!m_segmentStarted) {
    if (held) {
      // A drag at the vertex just placed pulls its levers out: the segment
      // into it becomes a curve whose last lever mirrors the dragged one.
      if (m_pending.kind == kLineEnd) m_records.push_back({m_records.back().point, kControl, eJointCorner});
      // A curve already has its first control point as the last record; a line got one on its
      // start just above. From (0,0), a press at (10,0) dragged to (15,5) records the controls
      // (0,0) and (5,-5) and the end (10,0).
      if (m_pending.kind == kLineEnd || m_pending.kind == kCurveEnd) {
        m_records.push_back({Mirror(previous, snapped), kControl, eJointCorner});
        m_records.push_back({previous, kCurveEnd, eJointCollinear});
        AddIntelliAnchor(previous);
      }
      m_pending.kind = kControl;
    } else {
      // A lever left as the last record has to start a curve; after a vertex the next piece is a
      // line.
      m_pending.kind = m_records.back().kind == kControl ? kCurveEnd : kLineEnd;
    }
    m_segmentStarted = true;
  }
  // The record before the curve's end is its incoming lever, which keeps mirroring the dragged
  // one. At the start vertex there is no such curve, so nothing is mirrored.
  if (held && m_records.size() >= 2 && m_records.back().kind == kCurveEnd)
    m_records[m_records.size() - 2].point = Mirror(m_records.back().point, snapped);
  RepaintOverlay();
}

void DGDMPenTool::LButtonUp(PointF /*point*/, unsigned /*keys*/) {
  if (!IsBuilding()) {
    SetToolOperating(false);
    return;
  }
  const int kind = m_pending.kind;
  int next = kind;
  if (kind == kCurveEnd) {
    // A plain click pulls no lever, so the second control point is put on the curve's end.
    m_records.push_back({GetNowPoint(), kControl, eJointCorner});
    m_records.push_back(m_pending);
    next = kLineEnd;
  } else if (kind == kLineEnd || kind == kControl) {
    // Releasing a dragged lever records it as the first control point of the next curve.
    m_records.push_back(m_pending);
    next = kind == kControl ? kCurveEnd : kLineEnd;
  }
  m_segmentStarted = false;
  m_pending.kind = next;
  SetToolOperating(false);
  // Only a placed vertex can close the path; a released lever cannot.
  if (kind == kLineEnd || kind == kCurveEnd) {
    AddIntelliAnchor(GetNowPoint());
    SpawnShape(true);
  } else {
    RepaintOverlay();
  }
}

void DGDMPenTool::RButtonUp(PointF /*point*/, unsigned /*keys*/) {
  if (IsBuilding()) SpawnShape(false);
}

void DGDMPenTool::LButtonDblClk(PointF point, unsigned keys) {
  if (IsBuilding())
    SpawnShape(false);
  else
    DGDMBaseTool::LButtonDblClk(point, keys);
}

std::vector<DGDMPenTool::PenRecord> DGDMPenTool::FinishedRecords() const {
  std::vector<PenRecord> records = m_records;
  while (!records.empty() && records.back().kind == kControl) records.pop_back();
  return records;
}

void DGDMPenTool::EndPath() {
  m_records.clear();
  m_pending = PenRecord();
  ResetGesture();
}

void DGDMPenTool::SpawnShape(bool closeOnly) {
  DGPage* page = GetActivePage();
  if (!page) return;
  const float tolerance = page->GetPickDist(ePickVertexSnap);
  std::vector<PenRecord> records = FinishedRecords();
  const DGOperate_State state = GetOperateState();
  if (closeOnly) {
    if (records.size() < 2) return;
    if (state == kOperateOnEndVertex) {
      ExtendShape(std::move(records), true);
      return;
    }
    if (!Within(m_records.back().point, m_records.front().point, tolerance)) return;
    // The records were copied above, because this clears the path before the shape is made.
    EndPath();
    if (records.size() < 3) return;
    records.back().point = records.front().point;
    MakeShape(records, true);
    return;
  }
  if (state == kOperateOnEndVertex && records.size() >= 2) {
    ExtendShape(std::move(records), false);
    EndPath();
    return;
  }
  EndPath();
  if (records.size() < 2) return;
  const bool closed = Within(records.back().point, records.front().point, tolerance);
  // Two records that meet are a single line back onto its start, so no shape is made.
  if (closed && records.size() == 2) return;
  if (closed) records.back().point = records.front().point;
  MakeShape(records, closed);
}

void DGDMPenTool::MakeShape(const std::vector<PenRecord>& records, bool closed) {
  // The records are captured by reference, so the callback must not be kept beyond this call.
  AddNewShape([&records, closed](DGPathSegList& section) {
    for (size_t i = 0; i < records.size(); ++i) {
      const PenRecord& r = records[i];
      if (r.kind == kStart) {
        section.MoveTo(r.point, true);
      } else if (r.kind == kLineEnd) {
        section.LineTo(r.point, true);
      } else if (r.kind == kControl && i + 2 < records.size()) {
        section.CurveTo(r.point, records[i + 1].point, records[i + 2].point, true);
        // The joint type comes from the curve's end record: collinear where a lever was dragged
        // out, corner after a plain click.
        section.GetTail()->SetJointType(records[i + 2].joint);
        i += 2;
      }
    }
    if (closed) ClosePenSection(section);
  });
}

void DGDMPenTool::ExtendShape(std::vector<PenRecord> records, bool closeOnly) {
  DGShape* shape = GetEditedShape();
  DGPathSegList* section = shape && m_continuedEnd ? shape->GetPathSegListContain(m_continuedEnd) : nullptr;
  if (!section) return;
  DGPathSeg* moveTo = section->GetHead();
  // The move-to's end is the start of the path, so continuing from that segment means growing the
  // path at its front.
  const bool fromStart = m_continuedEnd == moveTo;
  const PointF otherEnd = fromStart ? section->GetTail()->GetEndPt(true) : moveTo->GetEndPt(true);
  const float tolerance = GetActivePage()->GetPickDist(ePickVertexSnap);
  const bool closes = Within(records.back().point, otherEnd, tolerance);
  // This comes before the edit is opened, so a path that does not close yet leaves the shape
  // untouched and goes on.
  if (closeOnly && !closes) return;
  if (closes) records.back().point = otherEnd;
  OpenEdit(TextIds::Steps::kEditVertices, false);
  FreezeEditedShape();
  if (!fromStart) {
    // Record 0 is the existing end vertex, so the pieces start at 1.
    for (size_t i = 1; i < records.size(); ++i) {
      if (records[i].kind == kLineEnd) {
        section->LineTo(records[i].point, true);
      } else if (records[i].kind == kControl && i + 2 < records.size()) {
        section->CurveTo(records[i].point, records[i + 1].point, records[i + 2].point, true);
        section->GetTail()->SetJointType(records[i + 2].joint);
        i += 2;
      }
    }
  } else {
    // Each piece goes in reversed just after the move-to, so that the path
    // now starts where the pen ended.
    for (size_t i = 1; i < records.size(); ++i) {
      if (records[i].kind == kLineEnd) {
        // Each insertion pushes the earlier ones back. Records A, B, C give a line to A, then one
        // to B before it; with the move-to set to C the path runs C, B, A and on into the old
        // geometry.
        section->InsertAfter(moveTo, std::make_unique<DGPathSegLineTo>(records[i - 1].point, section, eJointCorner));
      } else if (records[i].kind == kControl && i + 2 < records.size()) {
        // Running a curve backwards swaps its control points and ends it where it used to start.
        section->InsertAfter(
            moveTo, std::make_unique<DGPathSegCurveTo>(records[i + 1].point, records[i].point, records[i - 1].point,
                                                       section, records[i + 2].joint));
        i += 2;
      }
    }
    moveTo->SetEndPt(records.back().point, true);
  }
  if (closes) ClosePenSection(*section);
  CloseEdit();
  UpdateOperatingCpts(true);
  // Without closeOnly, SpawnShape ends the path after this returns.
  if (closeOnly) EndPath();
}
