// Stroking with a pen. cairo strokes with one cap for every end and dash,
// so a pen whose caps cairo can express (equal plain ends matching the dash
// cap) is stroked in one call. Any other pen is stroked with the dash cap
// (or flat ends) and its end caps are drawn as shapes of their own at each
// open figure's ends, the line first shortened by a custom cap's base
// inset; the stroke and caps are gathered as coverage in a mask, so a
// translucent pen does not darken where they overlap. Inset pens stroke
// their closed figures twice as wide, clipped to the inside.
#include "platform/gdiplus/drawing/PenStroke.h"

#include <cmath>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"

namespace Gdiplus {
namespace {

cairo_line_cap_t CairoCap(LineCap cap) {
  switch (cap) {
    case LineCapSquare:
      return CAIRO_LINE_CAP_SQUARE;
    case LineCapRound:
      return CAIRO_LINE_CAP_ROUND;
    default:
      return CAIRO_LINE_CAP_BUTT;
  }
}

// cairo has no triangular dash ends: they become round ones.
cairo_line_cap_t CairoDashCap(DashCap cap) { return cap == DashCapFlat ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND; }

cairo_line_join_t CairoJoin(LineJoin join) {
  switch (join) {
    case LineJoinBevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case LineJoinRound:
      return CAIRO_LINE_JOIN_ROUND;
    default:
      return CAIRO_LINE_JOIN_MITER;
  }
}

bool PlainEnd(LineCap cap) {
  return cap == LineCapFlat || cap == LineCapSquare || cap == LineCapRound || cap == LineCapNoAnchor;
}

// Whether cairo's single cap draws both ends and the dashes as the pen asks.
bool CairoCapsSuffice(const Pen& pen, bool dashed) {
  const LineCap start = pen.GetStartCap(), end = pen.GetEndCap();
  if (!PlainEnd(start) || !PlainEnd(end) || CairoCap(start) != CairoCap(end)) return false;
  return !dashed || CairoCap(start) == CairoDashCap(pen.GetDashCap());
}

double Distance(const PointF& a, const PointF& b) { return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y); }

// The polyline without `fromStart` of its length at the start and
// `fromEnd` at the end; empty when nothing is left.
std::vector<PointF> Trim(const std::vector<PointF>& points, double fromStart, double fromEnd) {
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
  if (fromStart + fromEnd >= total) return {};
  auto pointAt = [&](double distance) {
    for (size_t i = 1; i < points.size(); ++i) {
      const double piece = Distance(points[i - 1], points[i]);
      if (distance <= piece && piece > 0) {
        const double t = distance / piece;
        return std::pair(i, PointF(static_cast<REAL>(points[i - 1].X + (points[i].X - points[i - 1].X) * t),
                                   static_cast<REAL>(points[i - 1].Y + (points[i].Y - points[i - 1].Y) * t)));
      }
      distance -= piece;
    }
    return std::pair(points.size() - 1, points.back());
  };
  const auto [firstIndex, first] = pointAt(fromStart);
  const auto [lastIndex, last] = pointAt(total - fromEnd);
  std::vector<PointF> trimmed{first};
  for (size_t i = firstIndex; i < lastIndex; ++i) trimmed.push_back(points[i]);
  trimmed.push_back(last);
  return trimmed;
}

// The unit direction from `from` to `to`, or none when they coincide.
bool Direction(const PointF& from, const PointF& to, PointF* direction) {
  const double length = Distance(from, to);
  if (!(length > 0)) return false;
  *direction = PointF(static_cast<REAL>((to.X - from.X) / length), static_cast<REAL>((to.Y - from.Y) / length));
  return true;
}

// The outward direction at the last point: from the last point before it
// that differs from it.
bool EndDirection(const std::vector<PointF>& points, PointF* direction) {
  for (size_t i = points.size() - 1; i-- > 0;)
    if (Direction(points[i], points.back(), direction)) return true;
  return false;
}

class CapStroker {
 public:
  CapStroker(cairo_t* cr, const Pen& pen, double width) : m_cr(cr), m_pen(pen), m_width(width) {}

  void Figure(std::vector<PointF> points, bool closed) {
    if (points.size() < 2) return;
    if (closed) {
      AddPolyline(points, true);
      return;
    }
    std::vector<PointF> reversed(points.rbegin(), points.rend());
    const double startInset = Inset(m_pen.CustomStartCap()), endInset = Inset(m_pen.CustomEndCap());
    const std::vector<PointF> trimmed = Trim(points, startInset, endInset);
    PointF startDirection, endDirection;
    const bool hasStart = EndDirection(reversed, &startDirection), hasEnd = EndDirection(points, &endDirection);
    if (trimmed.size() >= 2) AddPolyline(trimmed, false);
    if (hasStart)
      m_caps.push_back({points.front(), startDirection, m_pen.GetStartCap(), m_pen.CustomStartCap(),
                        trimmed.empty() ? points.front() : trimmed.front()});
    if (hasEnd)
      m_caps.push_back({points.back(), endDirection, m_pen.GetEndCap(), m_pen.CustomEndCap(),
                        trimmed.empty() ? points.back() : trimmed.back()});
  }

  // After the gathered lines are stroked.
  void DrawCaps() {
    cairo_set_dash(m_cr, nullptr, 0, 0);
    for (const Cap& cap : m_caps) DrawCap(cap);
  }

 private:
  struct Cap {
    PointF end;
    PointF direction;
    LineCap kind;
    const CustomLineCap* custom;
    PointF base;  // where the shortened line ends
  };

  double Inset(const CustomLineCap* cap) const {
    return cap ? std::max(0.0, double(cap->GetBaseInset()) * cap->GetWidthScale() * m_width) : 0;
  }

  void AddPolyline(const std::vector<PointF>& points, bool closed) {
    cairo_move_to(m_cr, points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, points[i].X, points[i].Y);
    if (closed) cairo_close_path(m_cr);
  }

  // Cap space: origin at the end, y along the outward direction, one unit `scale`.
  static Matrix CapSpace(const PointF& origin, const PointF& d, double scale) {
    const auto s = static_cast<REAL>(scale);
    return Matrix(d.Y * s, -d.X * s, d.X * s, d.Y * s, origin.X, origin.Y);
  }

  void FillShape(GraphicsPath shape, const Matrix& space) {
    if (shape.GetPointCount() == 0) return;
    shape.Transform(&space);
    AppendPath(m_cr, shape);
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(m_cr);
  }

  void DrawCap(const Cap& cap) {
    if (cap.custom == nullptr) {
      FillShape(BuiltInCapPath(cap.kind), CapSpace(cap.end, cap.direction, m_width));
      return;
    }
    FillShape(BuiltInCapPath(cap.custom->GetBaseCap()), CapSpace(cap.base, cap.direction, m_width));
    const Matrix space = CapSpace(cap.end, cap.direction, m_width * cap.custom->GetWidthScale());
    FillShape(cap.custom->FillPath(), space);
    GraphicsPath stroke = cap.custom->StrokePath();
    if (stroke.GetPointCount() == 0) return;
    stroke.Transform(&space);
    AppendPath(m_cr, stroke);
    LineCap strokeStart = LineCapFlat, strokeEnd = LineCapFlat;
    cap.custom->GetStrokeCaps(&strokeStart, &strokeEnd);
    cairo_set_line_cap(m_cr, CairoCap(strokeStart));
    cairo_set_line_join(m_cr, CairoJoin(cap.custom->GetStrokeJoin()));
    cairo_set_line_width(m_cr, m_width);
    cairo_stroke(m_cr);
  }

  cairo_t* m_cr;
  const Pen& m_pen;
  double m_width;
  std::vector<Cap> m_caps;
};

// Device pixels per user unit, for flattening precision and hairlines.
double DeviceScale(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

// Line width, dashes, join and the pen's transform; a width of 0 is one
// device pixel whatever the transform.
void StyleStroke(cairo_t* cr, const Pen& pen, double width, cairo_line_cap_t cap) {
  const std::vector<REAL> dashes = pen.DashLengths();
  if (width == 0) {
    cairo_identity_matrix(cr);
    width = 1;
  } else if (!pen.TransformValue().IsIdentity()) {
    const cairo_matrix_t nib = ToCairo(pen.TransformValue());
    cairo_transform(cr, &nib);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, cap);
  cairo_set_line_join(cr, CairoJoin(pen.GetLineJoin()));
  cairo_set_miter_limit(cr, pen.GetMiterLimit());
  std::vector<double> lengths(dashes.begin(), dashes.end());
  for (double& length : lengths) length *= width;
  cairo_set_dash(cr, lengths.data(), static_cast<int>(lengths.size()), pen.GetDashOffset() * width);
}

void StrokeFigures(cairo_t* cr, const GraphicsPath& path, const Pen& pen, double width) {
  const bool dashed = !pen.DashLengths().empty();
  cairo_save(cr);
  if (CairoCapsSuffice(pen, dashed)) {
    AppendPath(cr, path);
    StyleStroke(cr, pen, width, dashed ? CairoDashCap(pen.GetDashCap()) : CairoCap(pen.GetStartCap()));
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  const double scale = DeviceScale(cr);
  const double capWidth = width > 0 ? width : 1 / std::max(scale, 1e-6);
  GraphicsPath flat(path);
  flat.Flatten(nullptr, static_cast<REAL>(FlatnessDefault / std::max(scale, 1e-6)));
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  CapStroker stroker(cr, pen, capWidth);
  GraphicsPathIterator figures(&flat);
  INT start = 0, end = 0;
  bool closed = false;
  const auto points = flat.PathPoints();
  while (figures.NextSubpath(&start, &end, &closed) > 0)
    stroker.Figure(std::vector<PointF>(points.begin() + start, points.begin() + end + 1), closed);
  cairo_save(cr);  // the pen's style may change the matrix; the caps need the user's
  StyleStroke(cr, pen, width, dashed ? CairoDashCap(pen.GetDashCap()) : CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  cairo_restore(cr);
  stroker.DrawCaps();
  const CairoPatternPtr coverage(cairo_pop_group(cr));
  cairo_mask(cr, coverage.get());
  cairo_restore(cr);
}

// An aliased pen thinner than a device pixel strokes one pixel wide, as a
// pen of width 0 does: cairo would set only the pixels whose centres the
// thin stroke covers, and a slanted outline would come out dotted.
double AliasedWidth(cairo_t* cr, const Pen& pen) {
  const double width = pen.GetWidth();
  const bool thinOnDevice = pen.TransformValue().IsIdentity() && width * DeviceScale(cr) < 1;
  return cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE && thinOnDevice ? 0 : width;
}

}  // namespace

void StrokePath(cairo_t* cr, const GraphicsPath& path, const Pen& pen) {
  const double width = AliasedWidth(cr, pen);
  if (pen.GetAlignment() != PenAlignmentInset || width == 0) {
    StrokeFigures(cr, path, pen, width);
    return;
  }
  // Inset: closed figures keep the inner half of a stroke twice as wide;
  // open figures have no inside and stroke as centred.
  GraphicsPath closedFigures(path.GetFillMode()), openFigures;
  GraphicsPathIterator figures(&path);
  GraphicsPath figure;
  bool closed = false;
  while (figures.NextSubpath(&figure, &closed) > 0) (closed ? closedFigures : openFigures).AddPath(&figure, false);
  if (openFigures.GetPointCount() > 0) StrokeFigures(cr, openFigures, pen, width);
  if (closedFigures.GetPointCount() == 0) return;
  cairo_save(cr);
  AppendPath(cr, closedFigures);
  cairo_set_fill_rule(cr, FillRule(closedFigures.GetFillMode()));
  cairo_clip(cr);
  StrokeFigures(cr, closedFigures, pen, 2 * width);
  cairo_restore(cr);
}

}  // namespace Gdiplus
