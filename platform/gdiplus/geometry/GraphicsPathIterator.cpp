/*
 * Each step scans the type bytes forward from a saved index to the next boundary and returns an
 * inclusive range of points. NextSubpath also sets the window NextPathType works in, so
 * NextPathType gives nothing until NextSubpath has found a figure, and it starts over with each
 * new one. The overloads that take a path run the index version first and build the path from its
 * range through CopyRange.
 */
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"

#include <algorithm>

#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {
namespace {

bool IsStart(BYTE type) { return (type & PathPointTypePathTypeMask) == PathPointTypeStart; }

// A section may begin inside a figure; its first point then starts a figure
// of its own in the copy (the path's constructor mends that type).
void CopyRange(const std::vector<PointF>& points, const std::vector<BYTE>& types, INT start, INT end,
               GraphicsPath* path) {
  if (path == nullptr) return;
  // Read before the assignment below, which replaces the whole object, fill mode included.
  const FillMode fillMode = path->GetFillMode();
  *path = GraphicsPath(&points[start], &types[start], end - start + 1, fillMode);
}

}  // namespace

GraphicsPathIterator::GraphicsPathIterator(const GraphicsPath* path) {
  if (path == nullptr) return;
  m_points.assign(path->PathPoints().begin(), path->PathPoints().end());
  m_types.assign(path->PathTypes().begin(), path->PathTypes().end());
}

INT GraphicsPathIterator::NextSubpath(INT* startIndex, INT* endIndex, bool* isClosed) {
  const INT count = GetCount();
  if (m_subpathPosition >= count) return 0;
  const INT start = m_subpathPosition;
  INT end = start + 1;
  while (end < count && !IsStart(m_types[end])) ++end;
  m_subpathPosition = end;
  // NextPathType starts at this figure's first point. Its limit is the last point itself, not one
  // past it, so a figure of one point has no runs.
  m_typePosition = start;
  m_typeEnd = end - 1;
  if (startIndex != nullptr) *startIndex = start;
  if (endIndex != nullptr) *endIndex = end - 1;
  if (isClosed != nullptr) *isClosed = (m_types[end - 1] & PathPointTypeCloseSubpath) != 0;
  return end - start;
}

INT GraphicsPathIterator::NextSubpath(GraphicsPath* path, bool* isClosed) {
  INT start = 0, end = 0;
  const INT count = NextSubpath(&start, &end, isClosed);
  // The position has already moved on, so a null path just skips the figure and still gets its
  // count.
  if (count > 0) CopyRange(m_points, m_types, start, end, path);
  return count;
}

INT GraphicsPathIterator::NextMarker(INT* startIndex, INT* endIndex) {
  const INT count = GetCount();
  if (m_markerPosition >= count) return 0;
  const INT start = m_markerPosition;
  // Starting at the section's own first point lets a marker there end a section of one point.
  INT end = start;
  while (end + 1 < count && !(m_types[end] & PathPointTypePathMarker)) ++end;
  m_markerPosition = end + 1;
  if (startIndex != nullptr) *startIndex = start;
  if (endIndex != nullptr) *endIndex = end;
  return end - start + 1;
}

INT GraphicsPathIterator::NextMarker(GraphicsPath* path) {
  INT start = 0, end = 0;
  const INT count = NextMarker(&start, &end);
  if (count > 0) CopyRange(m_points, m_types, start, end, path);
  return count;
}

INT GraphicsPathIterator::NextPathType(BYTE* pathType, INT* startIndex, INT* endIndex) {
  if (pathType == nullptr || startIndex == nullptr || endIndex == nullptr || m_typePosition >= m_typeEnd) return 0;
  const INT start = m_typePosition;
  // The kind comes from the point after the start, since a segment's type is stored on the points
  // that follow its first one.
  const BYTE kind = m_types[start + 1] & PathPointTypePathTypeMask;
  INT end = start + 1;
  while (end < m_typeEnd && (m_types[end + 1] & PathPointTypePathTypeMask) == kind) ++end;
  // Runs share their joining point: with a start, two lines and one Bezier (points 0 to 5), the
  // first call gives 0 to 2 and returns 3, the second gives 2 to 5 and returns 4.
  m_typePosition = end;
  *pathType = kind;
  *startIndex = start;
  *endIndex = end;
  return end - start + 1;
}

INT GraphicsPathIterator::Enumerate(PointF* points, BYTE* types, INT count) const {
  if (points == nullptr || types == nullptr || count <= 0) return 0;
  // For an empty path the end index becomes -1, which CopyData turns down with 0.
  return CopyData(points, types, 0, std::min(count, GetCount()) - 1);
}

INT GraphicsPathIterator::CopyData(PointF* points, BYTE* types, INT startIndex, INT endIndex) const {
  if (points == nullptr || types == nullptr || startIndex < 0 || endIndex < startIndex || endIndex >= GetCount())
    return 0;
  std::copy(m_points.begin() + startIndex, m_points.begin() + endIndex + 1, points);
  std::copy(m_types.begin() + startIndex, m_types.begin() + endIndex + 1, types);
  return endIndex - startIndex + 1;
}

void GraphicsPathIterator::Rewind() {
  m_subpathPosition = 0;
  m_markerPosition = 0;
  // Equal values leave NextPathType without a run until the next NextSubpath.
  m_typePosition = m_typeEnd = 0;
}

INT GraphicsPathIterator::GetSubpathCount() const {
  INT figures = 0;
  for (BYTE type : m_types) figures += IsStart(type) ? 1 : 0;
  return figures;
}

bool GraphicsPathIterator::HasCurve() const {
  for (BYTE type : m_types)
    if ((type & PathPointTypePathTypeMask) == PathPointTypeBezier) return true;
  return false;
}

}  // namespace Gdiplus
