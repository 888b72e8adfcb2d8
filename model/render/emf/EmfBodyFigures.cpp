// Lines, curves and closed figures: added to the open path, or drawn.
#include <cmath>
#include <numbers>

#include "model/render/emf/EmfBody.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// Point counts beyond this come from damaged or hostile records.
constexpr size_t MaxFigures = 1u << 20;

// The vertical offset comes first, as in atan2, and the result lies between -180 and 180. With y
// growing downward, a point straight below the centre gives Degrees(1, 0) = 90, so positive angles
// run clockwise, as GDI+ counts them.
double Degrees(double y, double x) { return std::atan2(y, x) * 180 / std::numbers::pi; }

}  // namespace

// Any stored mode other than ALTERNATE counts as winding.
FillMode EmfBody::CurrentFillMode() const {
  return m_dc.polyFillMode == ALTERNATE ? FillModeAlternate : FillModeWinding;
}

// While a path is open nothing is drawn, whatever pen is selected. `continues` then joins the
// figure's first point to the end of the path's last figure instead of starting a new one.
void EmfBody::OpenFigure(const GraphicsPath& figure, bool continues) {
  if (PathOpen()) {
    m_path->AddPath(&figure, continues);
    return;
  }
  if (m_dc.pen) m_graphics->DrawPath(m_dc.pen.get(), &figure);
}

// The fill comes before the outline, because the pen straddles the edge and would otherwise be
// half covered. A null brush or pen skips its own step only.
void EmfBody::ClosedFigure(const GraphicsPath& figure) {
  if (PathOpen()) {
    m_path->AddPath(&figure, false);
    return;
  }
  if (m_dc.brush) m_graphics->FillPath(m_dc.brush.get(), &figure);
  if (m_dc.pen) m_graphics->DrawPath(m_dc.pen.get(), &figure);
}

// In an open path the next figure must not be joined to the one before the move, hence the new
// figure.
void EmfBody::MoveTo(const PointF& point) {
  if (PathOpen()) m_path->StartFigure();
  m_dc.position = point;
}

// The single-figure records: Beziers, polygons and polylines, from the
// current position or not, and the line to a point.
void EmfBody::emfDrawPoly(const EmfRecord& record, bool small) {
  const uint32_t type = record.Type();
  std::vector<PointF> points;
  // A line-to holds a single point right after the record header. The other types have their
  // bounds there, then the point count at 24 and the points at 28.
  if (type == EMR_LINETO) {
    if (!record.Has(8, 8)) return;
    points = {record.Point32(8)};
  } else if (!record.Points(28, record.U32(24), small, &points)) {
    return;
  }
  if (points.empty()) return;
  // The 16-bit types follow the same order as the 32-bit ones, so one constant difference maps
  // each to its twin and the tests below need only the 32-bit names.
  const uint32_t base = small ? type - (EMR_POLYBEZIER16 - EMR_POLYBEZIER) : type;
  const bool fromPosition = base == EMR_POLYBEZIERTO || base == EMR_POLYLINETO || type == EMR_LINETO;
  // The current position becomes the first point and is included in `count`: a Bezier-to record
  // with three points yields the four that one curve needs.
  if (fromPosition) points.insert(points.begin(), m_dc.position);
  const INT count = static_cast<INT>(points.size());
  GraphicsPath figure(CurrentFillMode());
  if (base == EMR_POLYBEZIER || base == EMR_POLYBEZIERTO) {
    // A chain of n curves takes 3n + 1 points: 4, 7, 10 and so on. Any other count drops the
    // record before the position is changed.
    if (count < 4 || (count - 1) % 3 != 0) return;
    figure.AddBeziers(points.data(), count);
  } else if (base == EMR_POLYGON) {
    figure.AddPolygon(points.data(), count);
  } else {
    if (count < 2) return;
    figure.AddLines(points.data(), count);
  }
  m_dc.position = points.back();
  if (base != EMR_POLYGON) return OpenFigure(figure, fromPosition);
  ClosedFigure(figure);
  // Without a pen a solid polygon is outlined in its own colour, so that
  // filled neighbours leave no seam.
  if (!PathOpen() && !m_dc.pen && m_dc.logBrush && m_dc.logBrush->Style == 0) {
    const Pen seam(ColorFromRef(m_dc.logBrush->Color), 1);
    m_graphics->DrawPath(&seam, &figure);
  }
}

// Several polylines or polygons: the number of figures, the total number
// of points, the count of each figure, then all the points.
void EmfBody::emfDrawPolyPoly(const EmfRecord& record, bool small) {
  const size_t figures = record.U32(24), total = record.U32(28);
  // Both limits are tested before the vector is allocated, so a huge stated count costs no memory.
  // Each figure needs four bytes for its point count.
  if (figures == 0 || figures > MaxFigures || figures > record.Room(32, 4)) return;
  std::vector<size_t> counts(figures);
  size_t sum = 0;
  for (size_t i = 0; i < figures; ++i) {
    counts[i] = record.U32(32 + 4 * i);
    sum += counts[i];
  }
  std::vector<PointF> points;
  // The slices taken below rely on the counts adding up to exactly the number of points read:
  // counts of 3 and 4 need a total of 7.
  if (sum != total || !record.Points(32 + 4 * figures, total, small, &points) || points.empty()) return;
  m_dc.position = points.back();
  const bool polygons = record.Type() == EMR_POLYPOLYGON || record.Type() == EMR_POLYPOLYGON16;
  // With a path open, polygons go on to the loop below instead, and OpenFigure at the end only
  // adds them to the path, so no fill is lost.
  if (polygons && !PathOpen()) return DrawPolyPolygon(points, counts);
  GraphicsPath figure(CurrentFillMode());
  size_t at = 0;
  for (size_t count : counts) {
    if (count >= 2) {
      figure.StartFigure();
      if (polygons)
        figure.AddPolygon(points.data() + at, INT(count));
      else
        figure.AddLines(points.data() + at, INT(count));
    }
    // Figures of fewer than two points are skipped, yet their points must still be passed over:
    // with counts 4, 1 and 3 the last figure starts at point 5.
    at += count;
  }
  OpenFigure(figure);
}

// Winding: each polygon filled by itself. Alternate: all polygons one
// figure, so that inner polygons cut holes. Then each is outlined.
void EmfBody::DrawPolyPolygon(const std::vector<PointF>& points, const std::vector<size_t>& counts) {
  GraphicsPath all(FillModeAlternate);
  size_t at = 0;
  for (size_t count : counts) {
    if (count >= 2) {
      GraphicsPath one(CurrentFillMode());
      one.AddPolygon(points.data() + at, INT(count));
      // All fills happen within or right after this loop and the outlines last, so no polygon's
      // fill covers a neighbour's outline. `all` is collected in both modes because the outline
      // needs it.
      if (m_dc.brush && m_dc.polyFillMode != ALTERNATE) m_graphics->FillPath(m_dc.brush.get(), &one);
      all.AddPath(&one, false);
    }
    at += count;
  }
  if (m_dc.brush && m_dc.polyFillMode == ALTERNATE) m_graphics->FillPath(m_dc.brush.get(), &all);
  if (m_dc.pen) m_graphics->DrawPath(m_dc.pen.get(), &all);
}

// Points with a type byte each: move-to, line-to, Bezier-to, with a bit
// that closes the figure. A poly-draw figure is never filled.
void EmfBody::emfDrawPolyDraw(const EmfRecord& record, bool small) {
  const size_t count = record.U32(24);
  std::vector<PointF> points;
  if (!record.Points(28, count, small, &points) || count == 0) return;
  // The type bytes follow the points, which take four bytes each when small and eight otherwise.
  const auto kinds = record.Bytes(28 + count * (small ? 4 : 8), count);
  if (kinds.size() != count) return;
  GraphicsPath figure(CurrentFillMode());
  PointF at = m_dc.position;
  for (size_t i = 0; i < count; ++i) {
    // The mask drops the closing bit, so 3 is still a line and 5 still a curve; that bit is tested
    // separately at the end of the loop.
    const BYTE kind = kinds[i] & 6;
    if (kind == 6) {
      figure.StartFigure();
      at = points[i];
    } else if (kind == 2) {
      figure.AddLine(at, points[i]);
      at = points[i];
    } else if (kind == 4) {
      // A curve uses this point and the next two. If they are not there the loop ends, and what
      // was built so far is still used.
      if (i + 2 >= count) break;
      figure.AddBezier(at, points[i], points[i + 1], points[i + 2]);
      // Moving on to the curve's end point makes the closing test below read that point's type
      // byte, not the first control point's.
      i += 2;
      at = points[i];
    }
    if (kinds[i] & 1) figure.CloseFigure();
  }
  m_dc.position = at;
  OpenFigure(figure);
}

void EmfBody::emfDrawAngleArc(const EmfRecord& record) {
  if (!record.Has(8, 20)) return;
  const PointF centre = record.Point32(8);
  const double r = record.U32(16), start = record.F32(20), sweep = record.F32(24);
  if (!std::isfinite(start) || !std::isfinite(sweep) || r > 1e9) return;
  // Record angles run counterclockwise while y grows downward, so the sine is subtracted here and
  // both angles are negated for AddArc. With centre (100, 100), radius 50 and start 90, the arc
  // begins at (100, 50).
  const double s = start * std::numbers::pi / 180, e = (start + sweep) * std::numbers::pi / 180;
  const PointF from(static_cast<REAL>(std::trunc(centre.X + r * std::cos(s))),
                    static_cast<REAL>(std::trunc(centre.Y - r * std::sin(s))));
  const PointF to(static_cast<REAL>(std::trunc(centre.X + r * std::cos(e))),
                  static_cast<REAL>(std::trunc(centre.Y - r * std::sin(e))));
  GraphicsPath figure;
  figure.AddLine(m_dc.position, from);
  const REAL d = static_cast<REAL>(2 * r);
  // A radius of zero leaves only the line to the centre.
  if (r > 0)
    figure.AddArc(centre.X - REAL(r), centre.Y - REAL(r), d, d, static_cast<REAL>(-start), static_cast<REAL>(-sweep));
  m_dc.position = to;
  OpenFigure(figure);
}

void EmfBody::emfDrawBox(const EmfRecord& record) {
  if (!record.Has(8, 16)) return;
  const RectF box = record.Box(8);
  GraphicsPath figure(CurrentFillMode());
  if (record.Type() == EMR_ELLIPSE)
    figure.AddEllipse(box);
  else
    figure.AddRectangle(box);
  ClosedFigure(figure);
}

void EmfBody::emfDrawRoundRectangle(const EmfRecord& record) {
  if (!record.Has(8, 24)) return;
  const RectF box = record.Box(8);
  const INT l = INT(box.X), t = INT(box.Y), r = INT(box.GetRight()), b = INT(box.GetBottom());
  // Corner sizes lose their sign and are held to the box, so that opposite arcs cannot overlap: a
  // corner width of 60 in a box 40 wide becomes 40.
  const INT w = std::min(std::abs(record.I32(24)), r - l), h = std::min(std::abs(record.I32(28)), b - t);
  GraphicsPath figure(CurrentFillMode());
  if (w == 0 || h == 0) {
    figure.AddRectangle(box);
    return ClosedFigure(figure);
  }
  const REAL W = REAL(w), H = REAL(h);
  // Clockwise from the top edge, sides and quarter arcs alternate. Each arc is given the box of
  // its whole ellipse: with l = 0, r = 100 and w = 20 the top edge runs from 10 to 90 and the next
  // arc's box starts at 80.
  figure.AddLine(REAL(l + w / 2), REAL(t), REAL(r - w / 2), REAL(t));
  figure.AddArc(REAL(r - w), REAL(t), W, H, 270, 90);
  figure.AddLine(REAL(r), REAL(t + h / 2), REAL(r), REAL(b - h / 2));
  figure.AddArc(REAL(r - w), REAL(b - h), W, H, 0, 90);
  figure.AddLine(REAL(r - w / 2), REAL(b), REAL(l + w / 2), REAL(b));
  figure.AddArc(REAL(l), REAL(b - h), W, H, 90, 90);
  figure.AddLine(REAL(l), REAL(b - h / 2), REAL(l), REAL(t + h / 2));
  figure.AddArc(REAL(l), REAL(t), W, H, 180, 90);
  figure.CloseFigure();
  ClosedFigure(figure);
}

// Arc, chord, pie and arc-to: the angles of the start and end points seen
// from the box's centre; the sweep runs in the arc direction and a sweep
// that comes out empty is the full ellipse.
void EmfBody::emfDrawArcFamily(const EmfRecord& record) {
  if (!record.Has(8, 32)) return;
  const RectF box = record.Box(8);
  if (box.Width <= 0 || box.Height <= 0) return;
  const PointF start = record.Point32(24), end = record.Point32(32);
  const double cx = std::trunc((double(box.X) + box.GetRight()) / 2),
               cy = std::trunc((double(box.Y) + box.GetBottom()) / 2);
  // Only the directions of the two points matter; they need not lie on the ellipse.
  const double startAngle = Degrees(start.Y - cy, start.X - cx);
  double sweep = Degrees(end.Y - cy, end.X - cx) - startAngle;
  // From 0 to -90 the raw sweep is -90, which becomes 270 when clockwise and stays -90 otherwise.
  // Equal angles give 360 or -360.
  if (m_dc.arcDirection == AD_CLOCKWISE) {
    if (sweep <= 0) sweep += 360;
  } else if (sweep >= 0) {
    sweep -= 360;
  }
  const REAL a = static_cast<REAL>(startAngle), w = static_cast<REAL>(sweep);
  GraphicsPath figure(CurrentFillMode());
  switch (record.Type()) {
    case EMR_PIE:
      figure.AddPie(box, a, w);
      return ClosedFigure(figure);
    case EMR_CHORD:
      figure.AddArc(box, a, w);
      figure.CloseFigure();
      return ClosedFigure(figure);
    default:
      figure.AddArc(box, a, w);
      return OpenFigure(figure);
  }
}

}  // namespace Emf
