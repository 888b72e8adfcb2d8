// The vertices of a shape's geometry and the levers of its curves, which
// the drawing-mode vertex tools drag. A closed section's last vertex lies
// on its first: it is kept, hidden, and the first vertex takes the closing
// segment in its place, so that moving it moves both ends.
#include <cmath>
#include <iterator>

#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGTool.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// How close a closed section's last vertex must lie to its first to be it.
constexpr float kSameVertex = 0.01f;

// Lever kinds: the first two tell a curve-to's control points apart, the third selects an
// elliptical arc's second lever. For an arc any other kind means its first lever.
constexpr int kFirstControl = 3;
constexpr int kSecondControl = 4;
constexpr int kSecondArcLever = 2;

// A missing segment is of no type, so neighbours can be passed without a null test.
bool IsType(const DGPathSeg* segment, DGPathSegType type) { return segment && segment->GetType() == type; }

// Gives style bits to be joined with others, zero when the item's vertices may be edited.
unsigned VertexLock(const DGItem& item) {
  return item.IsLockFlag(DGProtectionSheetU::kLockVtxEdit) ? DGCtrlPoint::kLocked : 0;
}

// The segment's page point, whether its shape is live or frozen (a frozen
// shape's points are page points already).
PointF VertexOnPage(const DGPathSeg& segment) { return segment.GetEndPt(true); }

// The control point of a curve-to a lever of the kind moves, on the page.
PointF LeverOf(DGPathSeg& segment, int kind) {
  // Anything that is not an elliptical arc is taken to be a curve-to and dereferenced unchecked,
  // so callers must test the segment's type first, as SpawnShapePts and UpdateShapePts do.
  if (DGPathSegEllipticalArcTo* arc = segment.ToEllipticalArcTo()) {
    PointF first;
    PointF second;
    arc->GetLeverPoint(first, second, true);
    return kind == kSecondArcLever ? second : first;
  }
  const DGPathSegCurveTo* curveTo = segment.ToCurveTo();
  return kind == kFirstControl ? curveTo->GetFirstCtrlPt(true) : curveTo->GetSecondCtrlPt(true);
}

template <typename Records>
int PositionIn(const Records& records, const void* record) {
  // Counts along an iterator instead of subtracting, so the same code serves containers without
  // random access; -1 means the record is not in the list.
  int i = 0;
  for (const auto& r : records) {
    if (r.get() == record) return i;
    ++i;
  }
  return -1;
}

template <typename Records>
auto AtPosition(const Records& records, int index) -> decltype(records.front().get()) {
  // Any index outside the list gives null, so the -1 from PositionIn can be passed straight back
  // in.
  if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
  auto at = records.begin();
  std::advance(at, index);
  return at->get();
}

}  // namespace

// The handle is owned and therefore cloned, while the segment pointers are copied as they are:
// both records refer to the same geometry, and moving the copy's handle leaves the original's
// alone.
DGTool::DGJointPt::DGJointPt(const DGJointPt& other)
    : handle(other.handle ? std::make_unique<DGCtrlPoint>(*other.handle) : nullptr),
      prevSeg(other.prevSeg),
      nextSeg(other.nextSeg),
      segment(other.segment),
      secondSeg(other.secondSeg),
      jointType(other.jointType) {}

// A shape without any geometry section counts as no shape, so callers may use the section list's
// last element without testing for an empty list.
DGShape* DGTool::GetGeometryShape() const {
  DGItem* item = GetActiveObj();
  DGShape* shape = item ? item->ObjToShape() : nullptr;
  return shape && shape->GetGeomCount() > 0 ? shape : nullptr;
}

void DGTool::ClearJointPts() {
  // Must come before the clear, which destroys the handles these pointers refer to.
  for (const auto& joint : m_jointPts) ForgetCpt(joint->handle.get(), true);
  m_jointPts.clear();
}

void DGTool::SpawnJointPts() {
  ClearJointPts();
  DGItem* item = GetActiveObj();
  if (!item) return;
  const unsigned type = item->GetObjectType();
  DGShape* shape = GetGeometryShape();
  // These types get no vertex handles. The old ones are already cleared by this point, so
  // switching to such an item leaves none behind. A bezier's levers hang on its begin and end
  // handles instead.
  if (!shape || type == eObjLine || type == eObjBezier || type == eObjArc) return;
  const unsigned lock = VertexLock(*item);
  for (DGPathSegList* section : shape->GetGeomsList()) {
    if (!section) continue;
    const DGPathSeg* head = section->GetHead();
    for (int i = 0; i < section->GetCount(); ++i) {
      DGPathSeg* segment = section->GetAt(i);
      auto joint = std::make_unique<DGJointPt>();
      joint->segment = segment;
      joint->prevSeg = section->GetPrevSeg(segment);
      joint->nextSeg = section->GetNextSeg(segment);
      // The kLeverOwner style is what SpawnShapePts looks for to tell a selected vertex from other
      // handles.
      joint->handle = std::make_unique<DGCtrlPoint>(VertexOnPage(*segment), eCptDiamond, kLeverOwner | lock);
      // The handle was placed in page coordinates, but the closing test compares the points
      // without that conversion, so the tolerance does not depend on where the shape lies on the
      // page.
      const PointF end = segment->GetEndPt(false);
      const PointF start = head->GetEndPt(false);
      // Both axes must agree within 0.01: ends that differ by 0.004 in x and 0 in y are one
      // vertex, while a gap of 0.02 leaves two visible handles.
      if (segment == section->GetTail() && section->IsGeometryClosed() && std::fabs(end.X - start.X) <= kSameVertex &&
          std::fabs(end.Y - start.Y) <= kSameVertex) {
        joint->handle->ModifyCptStyle(DGCtrlPoint::kPutAway, 0);
        // Looks among the records already stored for the one whose previous segment is this
        // closing one; this joint is not in the list yet.
        if (DGJointPt* first = FindNeighbourJpt(joint.get(), true)) {
          // The first vertex's own segment has to be saved before it is overwritten. In a section
          // M, A, B, C closed by C, the first record ends with segment C, secondSeg M and prevSeg
          // B, while nextSeg stays A.
          first->secondSeg = first->segment;
          first->segment = segment;
          first->prevSeg = joint->prevSeg;
          first->jointType = segment->GetJointType();
        }
      }
      m_jointPts.push_back(std::move(joint));
    }
  }
}

// Moves the existing handles without rebuilding them, so the recorded segments must still exist.
// After segments are added or removed, SpawnJointPts has to run instead. The lock bit is refreshed
// along with the position.
void DGTool::UpdateJointPts() {
  DGItem* item = GetActiveObj();
  if (!GetGeometryShape()) return;
  const unsigned lock = VertexLock(*item);
  for (const auto& joint : m_jointPts) {
    joint->handle->ModifyCptStyle(lock, DGCtrlPoint::kLocked);
    joint->handle->SetPos(VertexOnPage(*joint->segment));
  }
}

DGTool::DGJointPt* DGTool::GetJptByIndex(int index) const { return AtPosition(m_jointPts, index); }

int DGTool::GetJptIndex(const DGJointPt* joint) const { return joint ? PositionIn(m_jointPts, joint) : -1; }

// With byPrevious the search is for a record whose previous segment is this joint's, which is the
// vertex after it; without it, the vertex before. A first vertex that took the closing segment is
// still known to its successor by its old segment, hence the test of secondSeg.
DGTool::DGJointPt* DGTool::FindNeighbourJpt(const DGJointPt* joint, bool byPrevious) const {
  if (!joint) return nullptr;
  for (const auto& other : m_jointPts) {
    const DGPathSeg* neighbour = byPrevious ? other->prevSeg : other->nextSeg;
    if (!neighbour) continue;
    if (neighbour == joint->segment || (byPrevious && neighbour == joint->secondSeg)) return other.get();
  }
  return nullptr;
}

// Matched by the anchor's address. A bezier's levers are anchored on the tool's begin and end
// handles, so they have no vertex here and give null.
DGTool::DGJointPt* DGTool::GetRelativeJointPt(const DGShapePt* lever) const {
  if (!lever) return nullptr;
  for (const auto& joint : m_jointPts)
    if (joint->handle.get() == lever->anchor) return joint.get();
  return nullptr;
}

void DGTool::ClearShapePts() {
  if (m_shapePts.empty()) return;
  for (const auto& lever : m_shapePts) ForgetCpt(lever->handle.get(), true);
  m_shapePts.clear();
}

// The lever owns its handle but only refers to the anchor and the segment, so both must outlive
// it. The segment must be a curve-to or an elliptical arc for LeverOf to read it.
void DGTool::AddShapePt(DGPathSeg* segment, int kind, DGCtrlPoint* anchor, unsigned style) {
  auto lever = std::make_unique<DGShapePt>();
  lever->handle = std::make_unique<DGCtrlPoint>(LeverOf(*segment, kind), eCptCircleSmall, style);
  lever->anchor = anchor;
  lever->segment = segment;
  lever->kind = kind;
  m_shapePts.push_back(std::move(lever));
}

void DGTool::SpawnShapePts() {
  ClearShapePts();
  DGItem* item = GetActiveObj();
  if (!item) return;
  const unsigned style = VertexLock(*item);
  // A selected vertex shows the levers on its two sides: the first control point of the curve
  // leaving it and the second control point of the curve arriving at it.
  if (m_selectedCpt && m_selectedCpt->IsCptStyle(kLeverOwner)) {
    DGJointPt* joint = nullptr;
    for (const auto& record : m_jointPts)
      if (record->handle.get() == m_selectedCpt) joint = record.get();
    if (!joint) return;
    if (IsType(joint->nextSeg, ePathSegCurveTo)) AddShapePt(joint->nextSeg, kFirstControl, joint->handle.get(), style);
    DGPathSeg* curve = nullptr;
    // The arriving curve is normally the vertex's own segment. A move-to draws nothing, so there
    // the segment before it is looked at.
    if (IsType(joint->segment, ePathSegCurveTo))
      curve = joint->segment;
    else if (IsType(joint->segment, ePathSegMoveTo) && IsType(joint->prevSeg, ePathSegCurveTo))
      curve = joint->prevSeg;
    if (curve) AddShapePt(curve, kSecondControl, joint->handle.get(), style);
    // Returns even when neither side is a curve: a selected vertex never falls through to the
    // bezier levers below.
    return;
  }
  DGShape* shape = GetGeometryShape();
  if (!shape || item->GetObjectType() != eObjBezier) return;
  // Only the final segment of the last section gets levers, one tied to each end handle of the
  // bezier.
  const DGPathSegList* last = shape->GetGeomsList().back();
  DGPathSeg* curve = last ? last->GetTail() : nullptr;
  if (!IsType(curve, ePathSegCurveTo)) return;
  AddShapePt(curve, kFirstControl, &m_beginCpt, style);
  AddShapePt(curve, kSecondControl, &m_endCpt, style);
}

// A segment that is neither curve nor arc is skipped, since LeverOf could not read it; its handle
// stays where it was.
void DGTool::UpdateShapePts() {
  for (const auto& lever : m_shapePts)
    if (IsType(lever->segment, ePathSegCurveTo) || IsType(lever->segment, ePathSegEllipticalArcTo))
      lever->handle->SetPos(LeverOf(*lever->segment, lever->kind));
}

DGTool::DGShapePt* DGTool::GetSptByIndex(int index) const { return AtPosition(m_shapePts, index); }

int DGTool::GetSptIndex(const DGShapePt* lever) const { return lever ? PositionIn(m_shapePts, lever) : -1; }

// Levers that are put away do not count, so null can also mean that the lever exists but is not
// shown.
DGTool::DGShapePt* DGTool::GetRelativeShapePt(const DGJointPt* joint, bool first) const {
  if (!joint) return nullptr;
  const int kind = first ? kFirstControl : kSecondControl;
  for (const auto& lever : m_shapePts)
    if (lever->anchor == joint->handle.get() && lever->kind == kind &&
        !lever->handle->IsCptStyle(DGCtrlPoint::kPutAway))
      return lever.get();
  return nullptr;
}
