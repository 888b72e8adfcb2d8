// What formula functions ask of a shape's geometry: the ellipse of an
// elliptical arc, which section and segment hold a cell, and a vertex
// driven by a control row added or removed by an action.
#include <algorithm>
#include <vector>

#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/operation/DGOpeAssist.h"

// Answers formula functions and actions by indexing into the shape's list of sections and the
// segments each one holds. Lookups by position take numbers counted from 1, while searches by cell
// give back indices counted from 0. The two actions edit the first section only, adding or
// dropping a control row together with the vertex before the tail. Cloning grows or shrinks a
// section, or the list of sections, to a requested number of repeats and reports true only when
// something changed.
DGPathSegEllipticalArcTo* DGShape::EllipticalArcAt(int section, int segment) const {
  DGPathSeg* found = GetPathSegAt(section - 1, segment - 1);
  if (!found || found->GetType() != ePathSegEllipticalArcTo) return nullptr;
  return found->ToEllipticalArcTo();
}

// False when the position holds no elliptical arc; out then keeps its old value.
bool DGShape::_FEllipseAngle(int section, int segment, float& out) {
  DGPathSegEllipticalArcTo* arc = EllipticalArcAt(section, segment);
  if (!arc) return false;
  out = arc->_ELLIPSE_ANGLE();
  return true;
}

bool DGShape::_FEllipseAspect(int section, int segment, float& out) {
  DGPathSegEllipticalArcTo* arc = EllipticalArcAt(section, segment);
  if (!arc) return false;
  out = arc->_ELLIPSE_ASPECT();
  return true;
}

void DGShape::FindSegmentOfCell(FValue* cell, int& section, int& segment) const {
  std::vector<FValue*> cells;
  // The out parameters are the loop counters themselves, so returning on a match leaves both at
  // the cell's position.
  for (section = 0; section < GetGeomCount(); ++section) {
    const DGPathSegList* list = m_geoms[section];
    for (segment = 0; segment < list->GetCount(); ++segment) {
      cells.clear();
      list->GetAt(segment)->GetValues(cells);
      if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return;
    }
  }
  // A cell found in no segment gives -1 for both.
  section = segment = -1;
}

int DGShape::_FGeomIndex(FValue* cell) const {
  int section = -1;
  int segment = -1;
  FindSegmentOfCell(cell, section, segment);
  return section;
}

int DGShape::_FSegmentIndex(FValue* cell) const {
  int section = -1;
  int segment = -1;
  FindSegmentOfCell(cell, section, segment);
  return segment;
}

void DGShape::EnableRemoveSegment(bool enable) {
  if (DGAction* row = m_actionSheet.GetByName("RemoveSeg", true)) row->Disabled.SetResultBool(!enable);
}

// The new vertex goes halfway along the last segment: ends (0,0) and (4,2) give (2,1).
void DGShape::_FAction_Add_Segment() {
  DGControl* control = m_controlSheet.AutoAddControl();
  control->SetMaster(this);
  DGPathSegList* first = GetPathSegListAt(0);
  if (!first || first->GetCount() < 2) return;
  const Gdiplus::PointF end = first->GetTail()->GetEndPt(false);
  const Gdiplus::PointF start = first->GetAt(first->GetCount() - 2)->GetEndPt(false);
  const Gdiplus::PointF middle((start.X + end.X) / 2, (start.Y + end.Y) / 2);
  control->Position.SetResultPointF(middle);
  control->BuildDeps();
  control->EvaluateFormula();
  auto* vertex = new DGPathSegLineTo(middle, first, eJointCorner);
  // Inserting at the tail's index pushes the tail back by one, so the section still ends at the
  // same point.
  first->InsertAt(first->GetCount() - 1, vertex);
  // From here the vertex follows the control row by name, so moving the control moves the vertex.
  vertex->GetDGEndPt().X.SetFormula("Controls." + control->Name + ".X");
  vertex->GetDGEndPt().Y.SetFormula("Controls." + control->Name + ".Y");
  vertex->SetMaster(this);
  vertex->BuildDependents();
  vertex->EvaluateDataFormula();
  if (first->GetCount() >= 3) EnableRemoveSegment(true);
}

void DGShape::_FAction_Remove_Segment() {
  DGPathSegList* first = GetPathSegListAt(0);
  // The first and last segments must remain, so two segments are the minimum.
  if (!first || first->GetCount() <= 2 || m_controlSheet.IsEmpty()) return;
  DeleteControl(m_controlSheet.GetCount() - 1);
  first->RemoveAt(first->GetCount() - 2, true);
  if (first->GetCount() <= 2) EnableRemoveSegment(false);
}

namespace {

// Withdraws the cells from the propagation under way before they go.
void WithdrawCells(DGPathSeg& segment) {
  // The pointers lead into the segment itself, so this must run before it is removed or deleted.
  std::vector<FValue*> cells;
  segment.GetValues(cells);
  DGOpeAssist::ClearValues(cells);
}

}  // namespace

bool DGShape::_FCloneGeoms(int pattern, int target, int count, int skip) {
  if (pattern < 0 || pattern >= GetGeomCount() || count < 0 || skip < 0) return false;
  // A target of 0 or below repeats whole sections, so section 0 cannot be a target for segments.
  return target > 0 ? RepeatSegments(*m_geoms[pattern], target, count, skip) : RepeatSections(count, skip);
}

// The pattern's first segment (usually a move-to) is not repeated.
bool DGShape::RepeatSegments(const DGPathSegList& pattern, int target, int count, int skip) {
  if (target >= GetGeomCount()) return false;
  DGPathSegList& into = *m_geoms[target];
  // Taken once, before appending: if pattern and target are the same section, the copies still
  // come from its original segments only.
  const int k = pattern.GetCount();
  if (skip >= into.GetCount() || k < 2) return false;
  // With 4 pattern segments, 7 in the target and skip 1, this is 6 / 3 = 2 repeats; a count of 4
  // then appends 6 segments.
  const int repeats = (into.GetCount() - skip) / (k - 1);
  if (repeats == count || skip + static_cast<long long>(count) * (k - 1) > kMaxRepeatedSegments) return false;
  for (int r = repeats; r < count; ++r)
    for (int j = 1; j < k; ++j) {
      DGPathSeg* copy = pattern.GetAt(j)->Clone(false);
      into.AddTail(copy);
      copy->EvaluateDataFormula();
    }
  // Removes whole repeats from the end, so the first skip segments are never reached.
  for (long long n = static_cast<long long>(repeats - count) * (k - 1); n > 0; --n) {
    WithdrawCells(*into.GetTail());
    into.RemoveAt(into.GetCount() - 1, true);
  }
  return true;
}

bool DGShape::RepeatSections(int count, int skip) {
  // Negative when skip exceeds the sections there are; the adding loop then fills that gap too,
  // ending at skip + count sections.
  const long long present = static_cast<long long>(GetGeomCount()) - skip;
  if (present == count || static_cast<long long>(count) + skip > kMaxRepeatedSections) return false;
  for (long long n = present; n < count; ++n) AddPathSegList(m_geoms.back()->Clone());
  for (long long n = present; n > count; --n) {
    DGPathSegList* last = m_geoms.back();
    // Cells are withdrawn while the segments still exist, and the section leaves the list before
    // it is deleted.
    for (int i = 0; i < last->GetCount(); ++i) WithdrawCells(*last->GetAt(i));
    last->ClearDependents(false);
    m_geoms.pop_back();
    delete last;
  }
  return true;
}
