#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/DashPolyline.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/StrokeOutline.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {

// Each Bezier is cut into equal parameter steps (PathMath's bound keeps every
// chord within the flatness); the flags of its end point pass to the last
// chord. A flatness that is not positive is refused, since no finite number
// of chords meets it.
Status GraphicsPath::Flatten(const Matrix* matrix, REAL flatness) {
  if (!(flatness > 0)) return SetStatus(InvalidParameter);
  const Matrix identity;
  const Matrix& m = matrix != nullptr ? *matrix : identity;
  // A path of lines alone (most shape outlines) keeps its arrays: only the
  // matrix applies, point by point, as the loop below would apply it.
  const auto isBezier = [](BYTE type) { return (type & PathPointTypePathTypeMask) == PathPointTypeBezier; };
  if (std::none_of(m_types.begin(), m_types.end(), isBezier)) {
    for (PointF& point : m_points) point = m.Transform(point);
    Remeasure();
    return Ok;
  }
  std::vector<PointF> points;
  std::vector<BYTE> types;
  points.reserve(m_points.size());
  types.reserve(m_types.size());
  const size_t count = m_points.size();
  for (size_t k = 0; k < count;) {
    if ((m_types[k] & PathPointTypePathTypeMask) != PathPointTypeBezier) {
      points.push_back(m.Transform(m_points[k]));
      types.push_back(m_types[k]);
      ++k;
      continue;
    }
    const PointF curve[4] = {points.back(), m.Transform(m_points[k]), m.Transform(m_points[k + 1]),
                             m.Transform(m_points[k + 2])};
    const int segments = BezierFlatSegments(curve, flatness);
    for (int i = 1; i < segments; ++i) {
      points.push_back(BezierPoint(curve, static_cast<double>(i) / segments));
      types.push_back(PathPointTypeLine);
    }
    points.push_back(curve[3]);
    types.push_back(PathPointTypeLine | (m_types[k + 2] & ~PathPointTypePathTypeMask));
    k += 3;
  }
  m_points = std::move(points);
  m_types = std::move(types);
  Remeasure();
  Validate();
  return Ok;
}

// The stroke is built on the flattened path, figure by figure, with repeated
// points dropped so every edge has a direction; a dashed pen outlines each
// dash as an open figure of its own.
Status GraphicsPath::Widen(const Pen* pen, const Matrix* matrix, REAL flatness) {
  if (pen == nullptr || !(pen->GetWidth() > 0)) return SetStatus(InvalidParameter);
  const double penWidth = pen->GetWidth();
  GraphicsPath flat(*this);
  const Status status = flat.Flatten(matrix, flatness);
  if (status != Ok) return SetStatus(status);
  StrokeOutline outline(penWidth / 2.0, pen->GetMiterLimit());
  std::vector<double> dashes;
  for (REAL length : pen->DashLengths()) dashes.push_back(length * penWidth);
  std::vector<PointF> figure;
  const size_t count = flat.m_points.size();
  for (size_t k = 0; k < count;) {
    figure.clear();
    do {
      if (figure.empty() || !(figure.back() == flat.m_points[k])) figure.push_back(flat.m_points[k]);
      ++k;
    } while (k < count && (flat.m_types[k] & PathPointTypePathTypeMask) != PathPointTypeStart);
    const bool closed = (flat.m_types[k - 1] & PathPointTypeCloseSubpath) != 0;
    if (closed && figure.size() > 1 && figure.back() == figure.front()) figure.pop_back();
    if (dashes.empty()) {
      outline.AddFigure(figure, closed);
      continue;
    }
    for (const std::vector<PointF>& dash : DashPolyline(figure, closed, dashes, pen->GetDashOffset() * penWidth))
      outline.AddFigure(dash, false);
  }
  m_points = std::move(outline.Points());
  m_types = std::move(outline.Types());
  m_figureOpen = false;
  Remeasure();
  Validate();
  return Ok;
}

Status GraphicsPath::Outline(const Matrix* matrix, REAL flatness) {
  const Status status = Flatten(matrix, flatness);
  if (status != Ok) return status;
  return CloseAllFigures();
}

Status GraphicsPath::GetPathData(PathData* pathData) const {
  if (pathData == nullptr) return SetStatus(InvalidParameter);
  delete[] pathData->Points;
  delete[] pathData->Types;
  pathData->Count = GetPointCount();
  pathData->Points = new PointF[m_points.size()];
  pathData->Types = new BYTE[m_types.size()];
  std::copy(m_points.begin(), m_points.end(), pathData->Points);
  std::copy(m_types.begin(), m_types.end(), pathData->Types);
  return Ok;
}

}  // namespace Gdiplus
