/*
 * Supplies the steps for drawing an outline: a matrix from local units to the device, a path moved
 * through it, a pen scaled to match and the stroke itself. AppendPageFactors and LineScale test
 * the same flags, so geometry and line weight grow together; a change to one needs the same change
 * in the other.
 */
#include "model/geometry/ShapeDrawing.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"

using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;

namespace ShapeDrawing {

namespace {

constexpr float kBoundsFlatness = 0.25f;

}  // namespace

void AppendPageFactors(Matrix& m, const DGPage& page, unsigned flags) {
  const float s = page.GetDZFactor();
  // Appending applies the page factors after the item's own transform, so they also scale its
  // offset on the page.
  if (s != 1 && !(flags & DrawFlags::kNoZoom)) m.Scale(s, s, MatrixOrderAppend);
  if (flags & DrawFlags::kWithScale) m.Scale(page.GetDrawingScaleX(), page.GetDrawingScaleY(), MatrixOrderAppend);
}

Matrix DrawingMatrix(const DGItem& item, const DGPage& page, unsigned flags) {
  Matrix m;
  item.GetGlobalTransformWithoutScale(m);
  AppendPageFactors(m, page, flags);
  return m;
}

float LineScale(const DGPage& page, unsigned flags) {
  float k = 1;
  const float s = page.GetDZFactor();
  if (s != 1 && !(flags & DrawFlags::kNoZoom)) k *= s;
  // A line weight is one number, so the smaller axis scale is taken: display factor 2 with drawing
  // scales 3 and 0.5 gives 2 * 0.5 = 1.
  if (flags & DrawFlags::kWithScale) k *= std::min(page.GetDrawingScaleX(), page.GetDrawingScaleY());
  return k;
}

Gdiplus::RectF FlattenedBounds(const GraphicsPath& path) {
  // Flattening replaces curves with line segments, so it works on a copy and the caller's path
  // keeps its curves.
  GraphicsPath flat(path);
  flat.Flatten(nullptr, kBoundsFlatness);
  Gdiplus::RectF bounds;
  flat.GetBounds(&bounds);
  return bounds;
}

void ToDevice(GraphicsPath& path, const Matrix& m) {
  // The transform comes first, so that the snapping rounds device coordinates and not local ones.
  path.Transform(&m);
  DGShape::PathInt(path);
}

std::unique_ptr<Gdiplus::Pen> LinePen(const LineFormat& line, const DGPage& page, unsigned flags,
                                      const Gdiplus::RectF& box, const Matrix& m) {
  const float scale = LineScale(page, flags);
  LineFormat scaled = line;
  scaled.m_weight *= scale;
  // The minimum applies after scaling: a weight of 0.25 at scale 2 becomes 0.5 and is then raised
  // to 1.
  if (flags & DrawFlags::kVisibleLines) scaled.m_weight = std::max(scaled.m_weight, 1.0f);
  if (line.m_paint.GetType() == Paint::ePaintSolid) return scaled.GetPen(0, 0, nullptr, scale);
  return scaled.GetPen(box.Width, box.Height, &m, scale);
}

void StrokeFigures(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const GraphicsPath& path, bool whole) {
  if (whole) {
    g.DrawPath(&pen, &path);
    return;
  }
  // NextSubpath refills the same figure object on each pass and returns its point count, so 0 ends
  // the loop.
  Gdiplus::GraphicsPathIterator figures(&path);
  GraphicsPath figure;
  bool closed = false;
  while (figures.NextSubpath(&figure, &closed) > 0) g.DrawPath(&pen, &figure);
}

}  // namespace ShapeDrawing
