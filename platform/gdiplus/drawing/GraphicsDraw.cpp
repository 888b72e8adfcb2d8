// Lines, curves, shapes and fills. Every shape becomes a path first, so one
// stroke and one fill serve them all and the path's own checks (finite
// coordinates, sensible counts) guard every call.
#include <algorithm>
#include <vector>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/PenStroke.h"
#include "platform/gdiplus/emf/MetafileCommand.h"

namespace Gdiplus {
namespace {

// Builds a path with one of its Add members and keeps the result.
template <class Add>
std::pair<GraphicsPath, Status> Shape(Add add, FillMode fillMode = FillModeAlternate) {
  // The fill mode is fixed here because FillShape later reads it back from the path to choose
  // cairo's fill rule.
  GraphicsPath path(fillMode);
  const Status status = add(path);
  // A failed add still returns the path; its status travels with it and makes StrokeShape or
  // FillShape refuse the call.
  return {std::move(path), status};
}

}  // namespace

// Common end of the outline calls. Arguments are checked before Prepare, and the command is
// recorded only once UsePen has accepted the pen, so a refused call leaves no record.
Status Graphics::StrokeShape(const Pen* pen, const GraphicsPath& path, Status built) {
  if (pen == nullptr || built != Ok || !IsFinitePath(path)) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  // A pen that UsePen turns down counts as success, with nothing drawn or recorded.
  if (!UsePen(*pen)) return Ok;
  // The recorder gets its own clone of the pen, so the caller may change or destroy theirs
  // afterwards. Recording does not replace drawing: the stroke below still runs.
  if (IsRecording()) Record({RecordedNow(), StrokeCommand{path, std::shared_ptr<const Pen>(pen->Clone())}});
  cairo_new_path(m_cr.get());
  StrokePath(m_cr.get(), path, *pen);
  return Ok;
}

Status Graphics::FillShape(const Brush* brush, const GraphicsPath& path, Status built) {
  if (brush == nullptr || built != Ok || !IsFinitePath(path)) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  if (!UseBrush(*brush)) return Ok;
  if (IsRecording()) Record({RecordedNow(), FillCommand{path, std::shared_ptr<const Brush>(brush->Clone())}});
  cairo_t* cr = m_cr.get();
  cairo_new_path(cr);
  AppendPath(cr, path);
  // Decides the overlaps: where an outline winds twice round the same spot in one direction, as in
  // the middle of a five-pointed star, Alternate leaves a hole and Winding fills it.
  cairo_set_fill_rule(cr, FillRule(path.GetFillMode()));
  cairo_fill(cr);
  return Ok;
}

// Needs only a context and does not go through Prepare. The paint covers the whole current clip,
// and no path or world transform has a part in it.
Status Graphics::Clear(const Color& color) {
  cairo_t* cr = m_cr.get();
  if (cr == nullptr) return SetStatus(WrongState);
  if (IsRecording()) Record({RecordedNow(), ClearCommand{color}});
  // Brackets the operator and source so that later drawing does not inherit them.
  cairo_save(cr);
  // Replaces pixels, alpha included: a fully transparent color empties them, where blending it
  // over them would change nothing.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetSourceColor(cr, color);
  cairo_paint(cr);
  cairo_restore(cr);
  return Ok;
}

// Only the path is checked here, because it is dereferenced in the next call; StrokeShape checks
// the pen. Ok stands for a path already built.
Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  if (path == nullptr) return SetStatus(InvalidParameter);
  return StrokeShape(pen, *path, Ok);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  if (path == nullptr) return SetStatus(InvalidParameter);
  return FillShape(brush, *path, Ok);
}

// A region fills its whole device pixels, as the clip does.
Status Graphics::FillRegion(const Brush* brush, const Region* region) {
  if (brush == nullptr || region == nullptr) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  Region device(*region);
  const Matrix toDevice = FromCairo(WorldToDevice());
  device.Transform(&toDevice);
  // Cuts an unbounded region down to what can be seen, which also limits the number of scans. A
  // region of 0 to 1000 against bounds of 0 to 200 leaves 0 to 200.
  device.Intersect(DeviceBounds());
  INT count = static_cast<INT>(device.GetRegionScansCount(nullptr));
  std::vector<Rect> scans(std::max(count, 1));
  if (device.GetRegionScans(nullptr, scans.data(), &count) != Ok || count == 0) return Ok;
  // The brush is set before the matrix changes to m_base: cairo ties a pattern to the matrix in
  // force when it becomes the source, while the scans are in device pixels.
  if (!UseBrush(*brush)) return Ok;
  if (IsRecording()) RecordRegionFill(*brush, scans.data(), count);
  cairo_t* cr = m_cr.get();
  cairo_set_matrix(cr, &m_base);
  cairo_new_path(cr);
  for (INT i = 0; i < count; ++i) cairo_rectangle(cr, scans[i].X, scans[i].Y, scans[i].Width, scans[i].Height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  return Ok;
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddLine(x1, y1, x2, y2); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
  // The casts pick the REAL overload; without them this call would resolve to itself and recurse.
  return DrawLine(pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status Graphics::DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2) {
  return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status Graphics::DrawLine(const Pen* pen, const Point& pt1, const Point& pt2) {
  return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
  // The array and count go to AddLines as the caller gave them; if it refuses them, StrokeShape
  // learns of it through the status.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddLines(points, count); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
  // The temporary array lives until the end of the full expression, so the pointer holds for the
  // whole call.
  return DrawLines(pen, ToPointF(points, count).data(), count);
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& pt1, const PointF& pt2, const PointF& pt3,
                            const PointF& pt4) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddBezier(pt1, pt2, pt3, pt4); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  return DrawBezier(pen, PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status Graphics::DrawBeziers(const Pen* pen, const PointF* points, INT count) {
  // Neighbouring curves share an end point, so a run needs one point plus three per curve: 7
  // points make two curves.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddBeziers(points, count); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddCurve(points, count, tension); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, INT offset, INT numberOfSegments,
                           REAL tension) {
  // Offset and segment count choose part of the spline: offset 1 with 2 segments runs from
  // points[1] to points[3].
  auto [path, status] =
      Shape([&](GraphicsPath& p) { return p.AddCurve(points, count, offset, numberOfSegments, tension); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddClosedCurve(points, count, tension); });
  return StrokeShape(pen, path, status);
}

Status Graphics::FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fillMode, REAL tension) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddClosedCurve(points, count, tension); }, fillMode);
  return FillShape(brush, path, status);
}

// Treats the rectangle as an array of one, so the single and the batch form share the path
// building in DrawRectangles.
Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) { return DrawRectangles(pen, &rect, 1); }

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) { return DrawRectangle(pen, ToRectF(rect)); }

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  return DrawRectangle(pen, RectF(x, y, width, height));
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height) {
  return DrawRectangle(pen, Rect(x, y, width, height));
}

Status Graphics::DrawRectangles(const Pen* pen, const RectF* rects, INT count) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddRectangles(rects, count); });
  return StrokeShape(pen, path, status);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) { return FillRectangles(brush, &rect, 1); }

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) { return FillRectangle(brush, ToRectF(rect)); }

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  return FillRectangle(brush, RectF(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
  return FillRectangle(brush, Rect(x, y, width, height));
}

Status Graphics::FillRectangles(const Brush* brush, const RectF* rects, INT count) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddRectangles(rects, count); });
  return FillShape(brush, path, status);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddEllipse(rect); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  return DrawEllipse(pen, RectF(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddEllipse(rect); });
  return FillShape(brush, path, status);
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  return FillEllipse(brush, RectF(x, y, width, height));
}

Status Graphics::DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  // Angles are in degrees, clockwise from the x axis while y points down: start 0 with sweep 90
  // runs from the right end to the bottom.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddArc(rect, startAngle, sweepAngle); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return DrawArc(pen, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::DrawPie(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  // Unlike an arc, a pie is joined to the centre by two radii and so is a closed outline.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddPie(rect, startAngle, sweepAngle); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawPie(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return DrawPie(pen, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle) {
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddPie(rect, startAngle, sweepAngle); });
  return FillShape(brush, path, status);
}

Status Graphics::FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
  return FillPie(brush, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
  // A polygon joins its last point to the first: three points give three sides, where DrawLines
  // gives two.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddPolygon(points, count); });
  return StrokeShape(pen, path, status);
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
  return DrawPolygon(pen, ToPointF(points, count).data(), count);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode) {
  // The mode is stored in the path, so the recorded FillCommand carries it along with the points.
  auto [path, status] = Shape([&](GraphicsPath& p) { return p.AddPolygon(points, count); }, fillMode);
  return FillShape(brush, path, status);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode) {
  return FillPolygon(brush, ToPointF(points, count).data(), count, fillMode);
}

}  // namespace Gdiplus
