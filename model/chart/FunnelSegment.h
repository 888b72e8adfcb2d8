#pragma once
// One horizontal segment of a funnel or pyramid: a trapezoid whose bottom
// edge is centred under its top edge, optionally bent at a neck line, and
// the faces of its cone and square 3-D forms, built into a caller's path.
// The chart layout stores a segment in a data point's fields; the drawing
// and the hit test read it through this type.
//
// Vertices (y down): TL, TR the ends of the top edge; BL, BR of the bottom
// edge; TF, TB the front and back points of the top face (rt below and above
// the top edge's middle); BF, BB those of the bottom face; NL, NR where the
// sides meet the neck line. Arc angles are GDI+ degrees.
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

struct FunnelSegment {
  float x = 0;             // left end of the top edge
  float y = 0;             // top
  float topWidth = 0;      // wt
  float height = 0;        // h
  float bottomWidth = 0;   // wb
  float topRadius = 0;     // rt, half-height of the top face's ellipse or rhombus
  float bottomRadius = 0;  // rb, the same of the bottom face

  // u: how far the bottom edge is set in on each side (negative for a pyramid).
  float Inset() const { return (topWidth - bottomWidth) / 2; }
  float CentreX() const { return x + topWidth / 2; }
  float Bottom() const { return y + height; }

  Gdiplus::PointF TL() const { return {x, y}; }
  Gdiplus::PointF TR() const { return {x + topWidth, y}; }
  Gdiplus::PointF BL() const { return {x + Inset(), Bottom()}; }
  Gdiplus::PointF BR() const { return {x + topWidth - Inset(), Bottom()}; }
  Gdiplus::PointF TF() const { return {CentreX(), y + topRadius}; }
  Gdiplus::PointF TB() const { return {CentreX(), y - topRadius}; }
  Gdiplus::PointF BF() const { return {CentreX(), Bottom() + bottomRadius}; }
  Gdiplus::PointF BB() const { return {CentreX(), Bottom() - bottomRadius}; }
  Gdiplus::PointF NL(float neckY) const { return {x + Inset(), neckY}; }
  Gdiplus::PointF NR(float neckY) const { return {x + topWidth - Inset(), neckY}; }

  Gdiplus::RectF TopEllipse() const { return {x, y - topRadius, topWidth, 2 * topRadius}; }
  Gdiplus::RectF BottomEllipse() const { return {x + Inset(), Bottom() - bottomRadius, bottomWidth, 2 * bottomRadius}; }
};

// Which way a 3-D form is seen.
enum class FunnelView { kFromAbove, kFromBelow };

// The flat figure: TL, TR, BR, BL; with a neck line inside the segment
// TL, TR, NR, BR, BL, NL. Closed.
void AddFlatSegment(Gdiplus::GraphicsPath& path, const FunnelSegment& segment, const float* neckY);

// The cone's front face: half the near ellipse, the right side (bent at the
// neck), half the far ellipse and the left side. Seen from above the arcs
// run along the front of the top and the front of the bottom ellipse.
void AddConeFront(Gdiplus::GraphicsPath& path, const FunnelSegment& segment, FunnelView view, const float* neckY);

// The square form's faces: the rhombus of the top or the bottom face, and
// the left and right faces, bent at the neck when one crosses them.
void AddTopRhombus(Gdiplus::GraphicsPath& path, const FunnelSegment& segment);
void AddBottomRhombus(Gdiplus::GraphicsPath& path, const FunnelSegment& segment);
void AddSquareLeftFace(Gdiplus::GraphicsPath& path, const FunnelSegment& segment, FunnelView view, const float* neckY);
void AddSquareRightFace(Gdiplus::GraphicsPath& path, const FunnelSegment& segment, FunnelView view, const float* neckY);

// The outline the hit test and the sub-selection mark use: the trapezoid
// of a flat segment; the upper half of the top ellipse, the right side and
// the lower half of the bottom ellipse for a cone; the hexagon through the
// top's back point and the bottom's front point for the square form.
void AddFlatOutline(Gdiplus::GraphicsPath& path, const FunnelSegment& segment);
void AddConeOutline(Gdiplus::GraphicsPath& path, const FunnelSegment& segment);
void AddSquareOutline(Gdiplus::GraphicsPath& path, const FunnelSegment& segment);
