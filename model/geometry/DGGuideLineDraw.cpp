// Drawing a guide line: snapped to exact horizontals and verticals, its
// pen width the same at every zoom.
#include <cmath>
#include <vector>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

// Ends closer than this in device pixels are made equal.
constexpr float kSnap = 0.1f;

}  // namespace

void DGGuideLine::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if ((flags & (DrawFlags::kNoGuides | DrawFlags::kItemsOnly)) || !page) return;
  Gdiplus::GraphicsPath line;
  GetLinePath(line);
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  // The points are transformed instead of the Graphics, so the rounding below works on final
  // coordinates and this matrix does not widen the pen.
  line.Transform(&m);
  const int count = line.GetPointCount();
  // The snap below reads the first two points, so a shorter path must not get past here.
  if (count < 2) return;
  std::vector<Gdiplus::PointF> points(static_cast<size_t>(count));
  std::vector<Gdiplus::BYTE> types(static_cast<size_t>(count));
  line.GetPathPoints(points.data(), count);
  line.GetPathTypes(types.data(), count);
  // Rounding alone could tilt the line by a pixel: 20.46 and 20.52 would become 20 and 21. Made
  // equal first, both ends round to 21.
  if (std::fabs(points[0].X - points[1].X) < kSnap) points[0].X = points[1].X;
  if (std::fabs(points[0].Y - points[1].Y) < kSnap) points[0].Y = points[1].Y;
  for (Gdiplus::PointF& p : points) {
    p.X = static_cast<float>(RoundHalfAway(p.X));
    p.Y = static_cast<float>(RoundHalfAway(p.Y));
  }
  // The original type bytes go with the moved points, so the path keeps its structure.
  const Gdiplus::GraphicsPath snapped(points.data(), types.data(), count, Gdiplus::FillModeWinding);
  if (const auto pen = m_format.m_line.GetPen(0, 0, nullptr, 1.0f)) g.DrawPath(pen.get(), &snapped);
}
