#pragma once
// Steps through a path's figures (subpaths) or its marker sections. The
// iterator keeps its own copy of the path's points and types, so it stays
// valid when the path changes or goes away. The two walks are independent:
// each has its own position, and Rewind resets both.
#include <vector>

#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

class GraphicsPath;

class GraphicsPathIterator {
 public:
  // A null path gives an iterator over nothing.
  explicit GraphicsPathIterator(const GraphicsPath* path);

  // The next figure's first and last point indices and whether it is closed;
  // returns its point count, 0 once every figure was visited (indices are then
  // left alone).
  INT NextSubpath(INT* startIndex, INT* endIndex, bool* isClosed);
  // The same figure copied into `path` (replacing its points; fill mode kept).
  INT NextSubpath(GraphicsPath* path, bool* isClosed);
  // The next section ending at a marker (or at the path's end); returns its
  // point count, 0 after the last section.
  INT NextMarker(INT* startIndex, INT* endIndex);
  INT NextMarker(GraphicsPath* path);
  // Within the figure the last NextSubpath gave: the next run of segments
  // of one kind (lines or Beziers), from the point they start at to their
  // last point; returns its point count, 0 after the figure's last run.
  INT NextPathType(BYTE* pathType, INT* startIndex, INT* endIndex);

  // Copies up to `count` points and types from the start; returns how many.
  INT Enumerate(PointF* points, BYTE* types, INT count) const;
  // Copies the points and types from startIndex to endIndex; returns how
  // many, 0 for a range outside the path.
  INT CopyData(PointF* points, BYTE* types, INT startIndex, INT endIndex) const;

  void Rewind();
  INT GetCount() const { return static_cast<INT>(m_points.size()); }
  INT GetSubpathCount() const;
  bool HasCurve() const;

 private:
  std::vector<PointF> m_points;
  std::vector<BYTE> m_types;
  INT m_subpathPosition = 0;
  INT m_markerPosition = 0;
  INT m_typePosition = 0;  // within the figure NextSubpath gave last
  INT m_typeEnd = 0;
};

}  // namespace Gdiplus
