// The numbering of a section's cells, which the shape turns into cell IDs
// for undo and the operation assistant, and the recording of their values
// for undo.
#include <algorithm>
#include <array>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegList.h"
#include "model/undo/UndoItemData.h"

namespace {

// The numbered cells of a segment in number order; the same cells, in the
// same order, are its undo values. Close-paths, poly-lines and NURBS rows have
// none.
std::vector<FFloat*> NumberedCells(DGPathSeg& segment) {
  // Each branch dereferences its conversion unchecked, so the type a segment reports must agree
  // with the class it converts to. The pointers lead into the segment itself and must not be kept
  // once it is deleted.
  switch (segment.GetType()) {
    case ePathSegMoveTo:
    case ePathSegLineTo:
      return {&segment.GetDGEndPt().X, &segment.GetDGEndPt().Y};
    case ePathSegArcTo:
      return {&segment.GetDGEndPt().X, &segment.GetDGEndPt().Y, &segment.ToArcTo()->GetDGDist()};
    case ePathSegCurveTo: {
      DGPathSegCurveTo& curve = *segment.ToCurveTo();
      return {&curve.GetDGEndPt().X,       &curve.GetDGEndPt().Y,        &curve.GetDGFirstCtrlPt().X,
              &curve.GetDGFirstCtrlPt().Y, &curve.GetDGSecondCtrlPt().X, &curve.GetDGSecondCtrlPt().Y};
    }
    case ePathSegArcTo2: {
      DGPathSegArcTo2& arc = *segment.ToEllipticalArcTo2();
      return {&arc.GetDGEndPt().X, &arc.GetDGEndPt().Y, &arc.GetXRadius(),
              &arc.GetYRadius(),   &arc.GetSAngle(),    &arc.GetDegree()};
    }
    case ePathSegEllipse: {
      DGPathSegEllipse& ellipse = *segment.ToEllipse();
      return {&ellipse.GetDGEndPt().X,  &ellipse.GetDGEndPt().Y,  &ellipse.GetDGPointA().X,
              &ellipse.GetDGPointA().Y, &ellipse.GetDGPointB().X, &ellipse.GetDGPointB().Y};
    }
    case ePathSegInfiniteLine: {
      // Numbered by the cells' names: the first point is X and Y.
      DGPathSegInfiniteLine& line = *segment.ToInfiniteLine();
      return {&line.GetDGStartPt().X, &line.GetDGStartPt().Y, &line.GetDGEndPt().X, &line.GetDGEndPt().Y};
    }
    // Only the six coordinates are numbered. The computed values an arc caches have no number, so
    // the undo methods handle them separately.
    case ePathSegEllipticalArcTo: {
      DGPathSegEllipticalArcTo& arc = *segment.ToEllipticalArcTo();
      return {&arc.GetDGEndPt().X,  &arc.GetDGEndPt().Y,    &arc.GetDGCtrlPt().X,
              &arc.GetDGCtrlPt().Y, &arc.GetDGCenterPt().X, &arc.GetDGCenterPt().Y};
    }
    // Such a segment still takes up a position, so the blocks of the segments after it are counted
    // past it.
    default:
      return {};
  }
}

// Position 0 starts at kSegmentBlock, not at 0, which leaves the numbers below one block to the
// flags.
int SegmentBase(int position) { return DGPathSegList::kSegmentBlock * (position + 1); }

}  // namespace

// GetUndoVals and SetUndoVals dereference the result for every number from kClosedNumber to
// kNoSnapNumber, so that range must stay without gaps.
FBool* DGPathSegList::FlagCell(int number) {
  switch (number) {
    case kClosedNumber:
      return &m_closed;
    case kNoFillNumber:
      return &m_noFill;
    case kNoLineNumber:
      return &m_noLine;
    case kNoShowNumber:
      return &m_noShow;
    case kNoSnapNumber:
      return &m_noSnap;
    default:
      return nullptr;
  }
}

void DGPathSegList::GetGeomCells(std::vector<FValue*>& out) {
  for (DGPathSeg* segment : m_segments)
    if (segment)
      for (FFloat* cell : NumberedCells(*segment)) out.push_back(cell);
}

// Cells are matched by address, not by value. The index counts empty slots too, so it can be used
// directly on m_segments; a flag cell gives -1.
int DGPathSegList::GetFValueSegIndex(const FValue* cell) {
  for (int k = 0; k < GetCount(); ++k) {
    if (!m_segments[static_cast<size_t>(k)]) continue;
    for (const FFloat* numbered : NumberedCells(*m_segments[static_cast<size_t>(k)]))
      if (numbered == cell) return k;
  }
  return -1;
}

int DGPathSegList::GetValueID(const FValue* cell) {
  if (!cell) return -1;
  for (int number = kClosedNumber; number <= kNoSnapNumber; ++number)
    if (FlagCell(number) == cell) return number;
  const int k = GetFValueSegIndex(cell);
  // GetValueByID refuses numbers from kNumberLimit up, so a segment whose block starts there gets
  // no ID rather than one that can't be resolved.
  if (k < 0 || SegmentBase(k) >= kNumberLimit) return -1;
  const std::vector<FFloat*> cells = NumberedCells(*m_segments[static_cast<size_t>(k)]);
  for (size_t c = 0; c < cells.size(); ++c)
    if (cells[c] == cell) return SegmentBase(k) + static_cast<int>(c);
  return -1;
}

FValue* DGPathSegList::GetValueByID(int number) {
  if (number < kSegmentBlock) return FlagCell(number);
  if (number >= kNumberLimit) return nullptr;
  // Undoes SegmentBase: cell 3 of position 2 has the number 3 * kSegmentBlock + 3, the division
  // gives 3, less 1 is position 2, and the remainder is 3.
  DGPathSeg* segment = GetPathSegAt(number / kSegmentBlock - 1);
  if (!segment) return nullptr;
  const std::vector<FFloat*> cells = NumberedCells(*segment);
  const size_t c = static_cast<size_t>(number % kSegmentBlock);
  // A line has two cells, so a remainder of 2 or more finds nothing there.
  return c < cells.size() ? cells[c] : nullptr;
}

// Appends the flags as 1 or 0, then each segment's cells, and returns how many numbers were added.
// A move and a line add 2 + 2 after the flags. No segment kinds are recorded, so SetUndoVals needs
// the same kinds in the same order.
int DGPathSegList::GetUndoVals(UndoItemData* data) {
  if (!data) return 0;
  const size_t before = data->numbers.size();
  for (int number = kClosedNumber; number <= kNoSnapNumber; ++number)
    data->numbers.push_back(FlagCell(number)->ResultBool() ? 1.0f : 0.0f);
  for (DGPathSeg* segment : m_segments) {
    if (!segment) continue;
    for (const FFloat* cell : NumberedCells(*segment)) data->numbers.push_back(cell->ResultFloat());
    if (const DGPathSegEllipticalArcTo* arc = segment->ToEllipticalArcTo())
      for (float value : arc->GetCacheValues()) data->numbers.push_back(value);
  }
  return static_cast<int>(data->numbers.size() - before);
}

// Both position and remaining advance with each number taken, so the caller finds them just past
// what was read.
void DGPathSegList::SetUndoVals(UndoItemData* data, int& position, int& remaining) {
  if (!data || position < 0) return;
  // A record shorter than it claims is read only as far as it goes.
  const int stored = static_cast<int>(data->numbers.size()) - position;
  // With position past the end, stored is negative, so this returns before anything is changed.
  if (std::min(remaining, stored) < kFlagCount) return;
  const auto take = [&]() {
    --remaining;
    return data->numbers[static_cast<size_t>(position++)];
  };
  for (int number = kClosedNumber; number <= kNoSnapNumber; ++number) FlagCell(number)->SetUndoVal(take() > 0);
  for (DGPathSeg* segment : m_segments) {
    if (!segment) continue;
    const std::vector<FFloat*> cells = NumberedCells(*segment);
    // An arc through a control point also records the radii and kind it
    // last computed.
    DGPathSegEllipticalArcTo* arc = segment->ToEllipticalArcTo();
    const int needed = static_cast<int>(cells.size()) + (arc ? DGPathSegEllipticalArcTo::kCacheValueCount : 0);
    // Checked for the whole segment before its first number is taken, so no segment is half
    // restored. On a short record the flags and earlier segments keep their restored values, and
    // this segment and later ones stay as they were.
    if (remaining < needed || static_cast<int>(data->numbers.size()) - position < needed) return;
    for (FFloat* cell : cells) cell->SetUndoVal(take());
    if (!arc) continue;
    std::array<float, DGPathSegEllipticalArcTo::kCacheValueCount> cache{};
    // Taken after the cells because GetUndoVals writes them in that order.
    for (float& value : cache) value = take();
    arc->SetCacheValues(cache);
  }
}
