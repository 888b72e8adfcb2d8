#pragma once
// Colour running from the outline of a path (the surround colours, one per
// path point) inward to a centre colour at the centre point. Focus scales
// shrink the outline around the centre into an inner outline inside which
// the centre colour is solid. Blend factors or preset colours shape the
// run, position 0 being the outline and 1 the centre. Outside the path
// nothing is painted (clamp), unless a tile mode repeats the path's box.
#include <algorithm>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/drawing/GradientBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

class PathGradientBrush final : public GradientBrush {
 public:
  // The closed polygon through the points (at least two).
  PathGradientBrush(const PointF* points, INT count, WrapMode wrapMode = WrapModeClamp);
  PathGradientBrush(const Point* points, INT count, WrapMode wrapMode = WrapModeClamp);
  // Every figure of the path, each taken as closed.
  explicit PathGradientBrush(const GraphicsPath* path);

  Brush* Clone() const override { return new PathGradientBrush(*this); }

  Status GetCenterColor(Color* color) const;
  Status SetCenterColor(const Color& color);
  // The centre starts at the centroid of the area inside the path.
  Status GetCenterPoint(PointF* point) const;
  Status SetCenterPoint(const PointF& point);
  INT GetPointCount() const { return m_path.GetPointCount(); }
  INT GetSurroundColorCount() const { return static_cast<INT>(m_surround.size()); }
  // `count` colours for the first path points; the last one also serves
  // every point after them. More colours than points are refused.
  Status SetSurroundColors(const Color* colors, INT* count);
  Status GetSurroundColors(Color* colors, INT* count) const;
  Status GetGraphicsPath(GraphicsPath* path) const;
  Status GetRectangle(RectF* rect) const { return m_path.GetBounds(rect); }
  Status GetFocusScales(REAL* xScale, REAL* yScale) const;
  Status SetFocusScales(REAL xScale, REAL yScale);

  Status SetWrapMode(WrapMode wrapMode);
  WrapMode GetWrapMode() const { return m_wrapMode; }

  cairo_pattern_t* CreatePattern(const PaintContext& context) const override;

 private:
  void Init();
  Color SurroundColor(size_t point) const { return m_surround[std::min(point, m_surround.size() - 1)]; }
  // The mesh in the brush's own space, its curves flattened to `flatness`.
  cairo_pattern_t* CreateMesh(REAL flatness) const;
  cairo_pattern_t* CreateTiles(const PaintContext& context) const;

  GraphicsPath m_path;
  Color m_center = Color(255, 0, 0, 0);
  PointF m_centerPoint;
  std::vector<Color> m_surround{Color(255, 255, 255, 255)};
  REAL m_focusX = 0;
  REAL m_focusY = 0;
  WrapMode m_wrapMode = WrapModeClamp;
};

}  // namespace Gdiplus
