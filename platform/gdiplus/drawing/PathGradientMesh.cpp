// The path gradient as a cairo mesh. The outline is flattened into a
// polygon whose vertices carry surround colours (a curve's colour runs from
// its start point's to its end point's). Each position of the run (0 on the
// outline, 1 on the inner outline that the focus scales give) is a copy of
// the polygon scaled about the centre; between two such copies every
// polygon edge spans one four-cornered patch, coloured at its corners, and
// cairo shades each patch smoothly. Inside the innermost copy the centre
// colour is solid. Outside every patch the mesh paints nothing, which is
// the clamp mode by itself.
#include <cmath>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/geometry/PathMath.h"

namespace Gdiplus {
namespace {

struct Vertex {
  PointF point;
  Color surround;
};
using Figure = std::vector<Vertex>;

void SetCorner(cairo_pattern_t* mesh, unsigned corner, const Color& color) {
  cairo_mesh_pattern_set_corner_color_rgba(mesh, corner, color.GetR() / 255.0, color.GetG() / 255.0,
                                           color.GetB() / 255.0, color.GetA() / 255.0);
}

// One patch through four points (the last may repeat the first: a triangle).
void AddPatch(cairo_pattern_t* mesh, const PointF (&corners)[4], const Color (&colors)[4]) {
  cairo_mesh_pattern_begin_patch(mesh);
  cairo_mesh_pattern_move_to(mesh, corners[0].X, corners[0].Y);
  for (int i = 1; i < 4; ++i) cairo_mesh_pattern_line_to(mesh, corners[i].X, corners[i].Y);
  for (unsigned i = 0; i < 4; ++i) SetCorner(mesh, i, colors[i]);
  cairo_mesh_pattern_end_patch(mesh);
}

}  // namespace

cairo_pattern_t* PathGradientBrush::CreateMesh(REAL flatness) const {
  // The outline as polygons of coloured vertices.
  std::vector<Figure> figures;
  const auto points = m_path.PathPoints();
  const auto types = m_path.PathTypes();
  for (size_t i = 0; i < points.size(); ++i) {
    const BYTE kind = types[i] & PathPointTypePathTypeMask;
    if (kind == PathPointTypeStart || figures.empty()) figures.emplace_back();
    if (kind != PathPointTypeBezier || i + 2 >= points.size() || i == 0) {
      figures.back().push_back({points[i], SurroundColor(i)});
      continue;
    }
    const PointF curve[4] = {points[i - 1], points[i], points[i + 1], points[i + 2]};
    const int steps = BezierFlatSegments(curve, flatness);
    for (int step = 1; step <= steps; ++step) {
      const double t = double(step) / steps;
      figures.back().push_back(
          {BezierPoint(curve, t), MixColors(SurroundColor(i - 1), SurroundColor(i + 2), t, false)});
    }
    i += 2;
  }

  const auto stops = m_blend.Stops(m_center, m_center, m_gamma);
  auto place = [&](const PointF& p, REAL position) {
    const double sx = m_focusX + (1 - m_focusX) * (1 - position);
    const double sy = m_focusY + (1 - m_focusY) * (1 - position);
    return PointF(static_cast<REAL>(m_centerPoint.X + (p.X - m_centerPoint.X) * sx),
                  static_cast<REAL>(m_centerPoint.Y + (p.Y - m_centerPoint.Y) * sy));
  };
  auto colorAt = [&](const GradientBlend::Stop& stop, const Vertex& v) {
    return m_blend.HasPresets() ? stop.color
                                : MixColors(v.surround, m_center, m_blend.FactorAt(stop.position), m_gamma);
  };

  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  const bool hasCore = m_focusX > 0 || m_focusY > 0;
  for (const Figure& figure : figures) {
    if (figure.size() < 3) continue;
    for (size_t e = 0; e < figure.size(); ++e) {
      const Vertex& a = figure[e];
      const Vertex& b = figure[(e + 1) % figure.size()];
      for (size_t s = 0; s + 1 < stops.size(); ++s) {
        const auto& outer = stops[s];
        const auto& inner = stops[s + 1];
        if (inner.position <= outer.position) continue;
        const PointF corners[4] = {place(a.point, outer.position), place(b.point, outer.position),
                                   place(b.point, inner.position), place(a.point, inner.position)};
        const Color colors[4] = {colorAt(outer, a), colorAt(outer, b), colorAt(inner, b), colorAt(inner, a)};
        AddPatch(mesh, corners, colors);
      }
      if (hasCore) {
        const PointF corners[4] = {m_centerPoint, place(a.point, 1), place(b.point, 1), m_centerPoint};
        const Color core = colorAt(stops.back(), a);
        const Color colors[4] = {core, core, core, core};
        AddPatch(mesh, corners, colors);
      }
    }
  }
  return mesh;
}

}  // namespace Gdiplus
