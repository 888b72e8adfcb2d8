#pragma once
// A path: points with one type byte each (start, line or Bezier, plus marker
// and close flags), grouped into figures, and a fill mode. Figures are
// started by StartFigure, CloseFigure and the shapes that stand alone
// (ellipses, rectangles, polygons, pies, closed curves); lines, Beziers, arcs
// and open curves continue the open figure, joined to it by a line when they
// do not start at its last point.
//
// Invariants every member keeps (and the constructor from raw data restores):
// the first point and the point after a close flag are starts, and Bezier
// points come in whole triples after a figure's first point.
#include <span>
#include <vector>

#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/PathExtent.h"

namespace Gdiplus {

class FontFamily;
class Graphics;
class Matrix;
class Pen;
class StringFormat;

// A copy of a path's points and types that owns its arrays.
struct PathData {
  PathData() = default;
  PathData(const PathData&) = delete;
  PathData& operator=(const PathData&) = delete;
  ~PathData() {
    delete[] Points;
    delete[] Types;
  }

  INT Count = 0;
  PointF* Points = nullptr;
  BYTE* Types = nullptr;
};

class GraphicsPath : public LastStatus {
 public:
  explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
  // Takes the points and types as given, except that malformed types (a
  // figure not beginning with a start, an incomplete Bezier triple, unknown
  // type bits) are mended into starts and lines.
  GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fillMode = FillModeAlternate);

  GraphicsPath* Clone() const { return new GraphicsPath(*this); }

  // Checks the invariants above; strict builds run it after the members that
  // rebuild the whole path, other builds compile it away.
#ifdef QUILLO_ASSERTIONS
  void Validate() const;
#else
  void Validate() const {}
#endif
  // Empties the path and sets the fill mode back to alternate.
  Status Reset();
  // Room for that many points in all, so that a path built point by point
  // grows once; the points and types are left as they are.
  void Reserve(INT count);
  FillMode GetFillMode() const { return m_fillMode; }
  Status SetFillMode(FillMode fillMode);

  INT GetPointCount() const { return static_cast<INT>(m_points.size()); }
  // Copy into caller arrays of at least GetPointCount entries (InsufficientBuffer otherwise).
  Status GetPathPoints(PointF* points, INT count) const;
  Status GetPathTypes(BYTE* types, INT count) const;
  // InvalidParameter for an empty path.
  Status GetLastPoint(PointF* lastPoint) const;
  // Replaces the data's arrays by copies of the path's.
  Status GetPathData(PathData* pathData) const;
  // Views of the path's own storage, valid until the path changes.
  std::span<const PointF> PathPoints() const { return m_points; }
  std::span<const BYTE> PathTypes() const { return m_types; }

  Status StartFigure();
  Status CloseFigure();
  Status CloseAllFigures();
  // Marks the last point as the end of a marker section (GraphicsPathIterator::NextMarker).
  Status SetMarker();
  Status ClearMarkers();

  // Every Add member refuses non-finite coordinates and malformed counts with
  // InvalidParameter and then adds nothing.
  Status AddLine(const PointF& pt1, const PointF& pt2);
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLines(const PointF* points, INT count);
  Status AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4);
  Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  // 3n + 1 points: a start and n triples of control, control, end.
  Status AddBeziers(const PointF* points, INT count);
  // The arc of the ellipse inscribed in the rectangle, angles in degrees as
  // directions of rays from its centre (clockwise, y down); sweeps beyond a
  // full turn are clamped to one. A rectangle without area is refused.
  Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  // A closed figure of four Beziers starting at angle 0 (the right end).
  Status AddEllipse(const RectF& rect);
  Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
  // Closed figure: top left, top right, bottom right, bottom left.
  Status AddRectangle(const RectF& rect);
  Status AddRectangles(const RectF* rects, INT count);
  // At least three points, closed.
  Status AddPolygon(const PointF* points, INT count);
  // Centre, line to the arc's start, arc, closed.
  Status AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  // Appends the other path's figures; with connect, its first figure
  // continues this path's open figure.
  Status AddPath(const GraphicsPath* addingPath, bool connect);
  // Cardinal splines through the points (at least two; three for a closed
  // curve); tension 0 gives straight lines, 0.5 the Catmull-Rom curve.
  Status AddCurve(const PointF* points, INT count, REAL tension = 0.5F);
  // Only the segments offset .. offset + numberOfSegments - 1, shaped by all points.
  Status AddCurve(const PointF* points, INT count, INT offset, INT numberOfSegments, REAL tension);
  Status AddClosedCurve(const PointF* points, INT count, REAL tension = 0.5F);
  // The outlines of the text's glyphs at an em size in world units, laid
  // out from the origin or in the rectangle as DrawString lays them out;
  // each glyph contour is a closed figure (GraphicsPathText.cpp).
  Status AddString(const WCHAR* string, INT length, const FontFamily* family, INT style, REAL emSize,
                   const PointF& origin, const StringFormat* format);
  Status AddString(const WCHAR* string, INT length, const FontFamily* family, INT style, REAL emSize,
                   const RectF& layoutRect, const StringFormat* format);

  // Reverses the order of the points (and so of the figures), keeping each
  // figure's segments, closing and marker sections.
  Status Reverse();
  // A null matrix leaves the path as it is.
  Status Transform(const Matrix* matrix);
  // Replaces Beziers by lines no farther than `flatness` from the curve,
  // after transforming by the matrix when one is given.
  Status Flatten(const Matrix* matrix = nullptr, REAL flatness = FlatnessDefault);
  // Replaces the path by the outline of its stroke with the pen's width,
  // miter limit and dashes: flat caps, mitred joins (bevelled beyond the
  // limit); the pen's caps, join style and transform are not applied. An
  // open figure becomes one closed figure around it; a closed figure an
  // outer and an inner one running opposite ways, so the outline fills
  // correctly in winding mode. A null pen or one of width 0 is refused.
  Status Widen(const Pen* pen, const Matrix* matrix = nullptr, REAL flatness = FlatnessDefault);
  // Replaces the path by the outline of the area it fills: transformed,
  // flattened and every figure closed. Overlapping figures are kept as they
  // are (the fill mode decides their overlaps), not merged into one.
  Status Outline(const Matrix* matrix = nullptr, REAL flatness = FlatnessDefault);

  // The tight box of the path (curve extremes, not control points) after the
  // matrix, grown by half the pen's width on every side; (0, 0, 0, 0) for an
  // empty path. Mitre spikes and caps of a stroke are not counted.
  Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  // Fill test in the path's fill mode, every figure taken as closed; like
  // RectF::Contains, left and top edges are inside, right and bottom edges
  // outside. Curves are tested as flattened with the default flatness.
  bool IsVisible(const PointF& point) const;
  bool IsVisible(REAL x, REAL y) const { return IsVisible(PointF(x, y)); }
  // True when the point lies within half the pen's width of the outline
  // (open figures without their closing edge): a round-capped, round-joined
  // pick test rather than the exact stroke shape. The point and the path are
  // both in world units, so the graphics object is not consulted.
  bool IsOutlineVisible(const PointF& point, const Pen* pen, const Graphics* g = nullptr) const;
  bool IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics* g = nullptr) const {
    return IsOutlineVisible(PointF(x, y), pen, g);
  }

 private:
  // Adds points of one kind; the first starts a figure (when `newFigure` or
  // no figure is open) or joins the open one by a line.
  Status AddFigure(const PointF* points, INT count, BYTE type, bool newFigure, bool close);
  void Append(const PointF& point, BYTE type);
  void MendTypes();
  // Grows the tight box by the points from `first` on, which start a figure,
  // continue it by a line or begin a whole Bezier triple (GraphicsPathMeasure.cpp).
  void ExtendExtent(size_t first);
  // Measures the box afresh, after the points were rewritten.
  void Remeasure();

  std::vector<PointF> m_points;
  std::vector<BYTE> m_types;
  FillMode m_fillMode;
  bool m_figureOpen = false;
  // The tight box of the points as they stand, kept while the path is built
  // so that bounds without a transform read it back instead of measuring.
  Extent m_extent;
};

}  // namespace Gdiplus
