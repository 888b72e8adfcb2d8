#pragma once
// An area of the plane built from rectangles and paths by union,
// intersection, exclusion, xor and complement. The region keeps the
// combination itself (a postfix program over its rectangles and flattened
// paths), so point tests are exact; scans and emptiness are answered at whole
// units, as a display of unit pixels sees the region: the unit square at
// (x, y) belongs to it when the point (x, y) does.
//
// The infinite region is bounded in practice by the square of side 2^23
// around the origin that GDI+ reports as its bounds.
#include <cstdint>
#include <vector>

#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {

class Matrix;

class Region : public LastStatus {
 public:
  Region();  // infinite
  explicit Region(const RectF& rect);
  explicit Region(const Rect& rect);
  // The area the path fills in its fill mode. A null path gives an empty region.
  explicit Region(const GraphicsPath* path);

  Region* Clone() const { return new Region(*this); }

  Status MakeInfinite();
  Status MakeEmpty();
  // Moves or transforms the area; the infinite and empty regions stay as
  // they are. A null matrix is refused.
  Status Translate(REAL dx, REAL dy);
  Status Transform(const Matrix* matrix);

  Status Intersect(const RectF& rect) { return Combine(CombineModeIntersect, Region(rect)); }
  Status Intersect(const Rect& rect) { return Combine(CombineModeIntersect, Region(rect)); }
  Status Intersect(const GraphicsPath* path) { return CombinePath(CombineModeIntersect, path); }
  Status Intersect(const Region* region) { return CombineRegion(CombineModeIntersect, region); }
  Status Union(const RectF& rect) { return Combine(CombineModeUnion, Region(rect)); }
  Status Union(const Rect& rect) { return Combine(CombineModeUnion, Region(rect)); }
  Status Union(const GraphicsPath* path) { return CombinePath(CombineModeUnion, path); }
  Status Union(const Region* region) { return CombineRegion(CombineModeUnion, region); }
  Status Xor(const RectF& rect) { return Combine(CombineModeXor, Region(rect)); }
  Status Xor(const Rect& rect) { return Combine(CombineModeXor, Region(rect)); }
  Status Xor(const GraphicsPath* path) { return CombinePath(CombineModeXor, path); }
  Status Xor(const Region* region) { return CombineRegion(CombineModeXor, region); }
  // This region minus the other.
  Status Exclude(const RectF& rect) { return Combine(CombineModeExclude, Region(rect)); }
  Status Exclude(const Rect& rect) { return Combine(CombineModeExclude, Region(rect)); }
  Status Exclude(const GraphicsPath* path) { return CombinePath(CombineModeExclude, path); }
  Status Exclude(const Region* region) { return CombineRegion(CombineModeExclude, region); }
  // The other minus this region.
  Status Complement(const RectF& rect) { return Combine(CombineModeComplement, Region(rect)); }
  Status Complement(const Rect& rect) { return Combine(CombineModeComplement, Region(rect)); }
  Status Complement(const GraphicsPath* path) { return CombinePath(CombineModeComplement, path); }
  Status Complement(const Region* region) { return CombineRegion(CombineModeComplement, region); }

  // Exact; rectangles count their left and top edges in, right and bottom out.
  bool IsVisible(const PointF& point) const;
  bool IsVisible(REAL x, REAL y) const { return IsVisible(PointF(x, y)); }
  // Whether the rectangle shares a whole-unit sample with the region.
  bool IsVisible(const RectF& rect) const;
  // No whole-unit sample inside.
  bool IsEmpty() const;
  // Infinite as made, or by combinations that keep it so (a union with an
  // infinite region, an exclusion of an empty one).
  bool IsInfinite() const;
  // A rectangle enclosing the region: tight for rectangles, paths and their
  // unions and intersections; an exclusion keeps the bounds of what it cut
  // from. (0, 0, 0, 0) when empty.
  Status GetBounds(RectF* rect) const;

  // Rectangles of whole units covering the region after the matrix (null for
  // none), in bands from the top, each band's rectangles from the left;
  // bands with equal spans are merged.
  UINT GetRegionScansCount(const Matrix* matrix) const;
  // `count` holds the capacity of `rects` on entry and the number written on
  // return (InsufficientBuffer, nothing written, when the capacity is too
  // small); a region too detailed to scan reports ValueOverflow.
  Status GetRegionScans(const Matrix* matrix, RectF* rects, INT* count) const;
  Status GetRegionScans(const Matrix* matrix, Rect* rects, INT* count) const;

 private:
  enum class Kind : uint8_t { Empty, Infinite, Box, Shape, Combine };
  struct Node {
    Kind kind;
    CombineMode mode;  // Combine only
    RectF rect;        // Box only
    uint32_t path;     // Shape only: index into m_paths
  };

  explicit Region(Kind kind);
  bool Is(Kind kind) const { return m_program.size() == 1 && m_program[0].kind == kind; }
  Status Combine(CombineMode mode, const Region& operand);
  Status CombinePath(CombineMode mode, const GraphicsPath* path);
  Status CombineRegion(CombineMode mode, const Region* region);
  Region Transformed(const Matrix& matrix) const;
  Status Scan(const Matrix* matrix, std::vector<RectF>& scans) const;

  std::vector<Node> m_program;
  std::vector<GraphicsPath> m_paths;
  int m_depth = 1;  // evaluation stack the program needs
};

}  // namespace Gdiplus
