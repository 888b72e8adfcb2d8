// Shapes with their shadow, fill, outline, end marks and texts; GDI+-style
// path points turned into cairo paths; lines stroked with their weight,
// caps, joins, dashes and paint, and the markers at the ends of their open
// figures.
#include <cmath>
#include <vector>

#include "model/core/DGObjectType.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/text/DGText.h"
#include "pdf/Folioprint.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// The low three bits of a point's type give its kind and the top bit closes the figure: 0x83 is a
// Bezier point that ends a closed figure.
constexpr Gdiplus::BYTE kTypeMask = 0x07;
constexpr Gdiplus::BYTE kStart = 0;
constexpr Gdiplus::BYTE kLine = 1;
constexpr Gdiplus::BYTE kBezier = 3;
constexpr Gdiplus::BYTE kClose = 0x80;

// Lines of this kind mark their ends across with the user cells "BXM" and
// "EXM", each mark the first segment of its own geometry section.
constexpr int kEndMarkKind = 35;
// A mark whose user cell has this value is drawn one unit heavier.
constexpr int kEndMarkValueWide = 3;
// A stroke bound no wider than this means the fill before it was skipped.
constexpr float kNoExtent = 1.1920929e-7f;

// A stroke of these paints is one colour; others become patterns.
bool IsPlainStroke(const Paint& paint) {
  // Relies on the order of the paint types, with none and solid at the bottom. A rectangular
  // gradient counts as plain because ExportPaint fills it by itself and returns no pattern to
  // stroke with; its first colour is used.
  return paint.GetType() <= Paint::ePaintSolid ||
         (paint.IsGradient() && paint.GetGradientType() == Paint::eGradientRectangular);
}

// Any other value gives a butt cap, as any other join below gives a miter.
cairo_line_cap_t CapOf(int cap) {
  if (cap == LineFormat::kCapSquare) return CAIRO_LINE_CAP_SQUARE;
  if (cap == LineFormat::kCapRound) return CAIRO_LINE_CAP_ROUND;
  return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t JoinOf(int join) {
  if (join == LineFormat::kJoinBevel) return CAIRO_LINE_JOIN_BEVEL;
  if (join == LineFormat::kJoinRound) return CAIRO_LINE_JOIN_ROUND;
  return CAIRO_LINE_JOIN_MITER;
}

// The box a paint is laid over: the item's with "fill as whole", else the
// flattened path's.
RectF PaintBounds(DGShape& shape, const Gdiplus::GraphicsPath& path) {
  if (shape.GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole))
    return RectF(0, 0, shape.GetWidth(), shape.GetHeight());
  return ShapeDrawing::FlattenedBounds(path);
}

// True for every mode but none, though ExportShadow itself draws only the outer and perspective
// ones.
bool HasShadow(DGShape& shape) { return shape.GetFormat().m_effect.GetMode() != Shadow::kNone; }

}  // namespace

// Makes the item's own space the context's user space. Starting from the identity keeps the matrix
// of the item before from adding up. On false the context is left at the identity, so the caller
// must not draw the item.
bool Folioprint::PlaceItem(DGItem* item) {
  Gdiplus::Matrix m;
  item->GetGlobalTransformWithoutScale(m);
  // Appended, the page scale acts after the item's placement and so scales its position too: an
  // item at 100 with a scale of 0.5 lands at 50.
  m.Scale(m_scale, m_scale, Gdiplus::MatrixOrderAppend);
  cairo_identity_matrix(m_context.get());
  return Transform(Gdiplus::ToCairo(m));
}

bool Folioprint::Transform(const cairo_matrix_t& m) {
  // cairo puts the whole context into an error state for a matrix it
  // cannot invert.
  cairo_matrix_t inverse = m;
  // The inversion overwrites its argument, hence the copy. On failure the context's matrix stays
  // as it was.
  const bool usable = std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
                      std::isfinite(m.x0) && std::isfinite(m.y0) &&
                      cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
  if (usable) cairo_transform(m_context.get(), &m);
  return usable;
}

// Replaces the current path with the given points, read in the current user space.
void Folioprint::AddPath(const PathPoints& data) {
  cairo_t* cr = m_context.get();
  cairo_new_path(cr);
  for (int i = 0; i < data.count; ++i) {
    const PointF& p = data.points[i];
    switch (data.types[i] & kTypeMask) {
      case kStart:
        cairo_move_to(cr, p.X, p.Y);
        break;
      case kLine:
        // An open path ending straight below or above its start ends a
        // hair to the left.
        if (i == data.count - 1 && !(data.types[i] & kClose) && p.X == data.points[0].X)
          cairo_line_to(cr, p.X - 0.01, p.Y);
        else
          cairo_line_to(cr, p.X, p.Y);
        break;
      case kBezier:
        // A curve needs this point and the next two; if they are not all there, the path ends with
        // what was added so far.
        if (i + 2 >= data.count) return;
        cairo_curve_to(cr, p.X, p.Y, data.points[i + 1].X, data.points[i + 1].Y, data.points[i + 2].X,
                       data.points[i + 2].Y);
        // Moves on to the curve's end point, so that the close flag tested below is that point's.
        i += 2;
        break;
      default:
        break;
    }
    if (data.types[i] & kClose) cairo_close_path(cr);
  }
}

// Strokes the path already on the context. The points in data only serve to place the markers and
// are passed on to ExportPaint, so a caller adds the path itself first; rect is the box for a
// patterned paint.
void Folioprint::ExportLine(const LineFormat* line, const PathPoints* data, const RectF& rect) {
  // Dash style 0 draws no line and leaves the current path in place.
  if (!line || line->m_dash.GetID() == 0) return;
  cairo_t* cr = m_context.get();
  cairo_set_line_width(cr, line->m_weight);
  cairo_set_line_cap(cr, CapOf(line->m_cap));
  cairo_set_line_join(cr, JoinOf(line->m_join));
  std::vector<float> lengths;
  line->m_dash.GetDashArray(lengths);
  // Style 1 is solid and styles from 2 on have dashes. The empty array for a solid line is still
  // set, since it switches off the dashes of an earlier line.
  const std::vector<double> dashes =
      line->m_dash.GetID() >= 2 ? std::vector<double>(lengths.begin(), lengths.end()) : std::vector<double>();
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  Gdiplus::CairoPatternPtr pattern;
  if (IsPlainStroke(line->m_paint)) {
    const Gdiplus::Color color = line->m_paint.GetColorAt(0).ToColor();
    pattern.reset(cairo_pattern_create_rgba(color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                                            color.GetA() / 255.0));
  } else {
    pattern = ExportPaint(&line->m_paint, rect, data);
  }
  if (pattern) cairo_set_source(cr, pattern.get());
  cairo_stroke(cr);
  if (!data || (!line->m_beginMarker.IsSet() && !line->m_endMarker.IsSet())) return;
  // The markers sit at the ends of every open figure of two points or more.
  for (int first = 0; first < data->count;) {
    // A figure runs up to the next start point: the kinds start, line, line, start, line give
    // points 0 to 2 and 3 to 4.
    int last = first + 1;
    while (last < data->count && (data->types[last] & kTypeMask) != kStart) ++last;
    bool closed = false;
    for (int i = first; i < last; ++i) closed = closed || (data->types[i] & kClose);
    // A closed figure has no ends, and a single point gives no direction.
    if (!closed && last - first >= 2) {
      if (line->m_beginMarker.IsSet()) {
        // The neighbouring point gives the direction at the end. For a curve this is a control
        // point, which lies on the tangent there.
        ExportArrows(data->points[first], data->points[first + 1], line, true, pattern.get());
        cairo_stroke(cr);
      }
      if (line->m_endMarker.IsSet()) {
        ExportArrows(data->points[last - 2], data->points[last - 1], line, false, pattern.get());
        cairo_stroke(cr);
      }
    }
    first = last;
  }
}

// The order is shadow, fill, end marks, line, texts, each over the one before. With groupShadow
// set, the shape's own shadow is left out.
void Folioprint::ExportShape(DGShape* shape, bool groupShadow) {
  if (shape->GetMiscSheet().IsHidden() || !PlaceItem(shape)) return;
  cairo_t* cr = m_context.get();
  ShapeFormat& format = shape->GetFormat();
  const bool castsShadow = HasShadow(*shape) && !groupShadow;
  Gdiplus::GraphicsPath path;
  // A connector is only stroked, never filled, so its shadow is that of the line alone, part 3.
  if (shape->ObjToConnectLine()) {
    shape->GetPath(path, false);
    if (path.GetPointCount() > 0) {
      if (castsShadow) ExportShadow(shape, 3);
      // The bounds are worked out only for paints above solid, as a plain stroke does not use
      // them.
      const RectF bounds = format.m_line.m_paint.GetType() > Paint::ePaintSolid ? ShapeDrawing::FlattenedBounds(path)
                                                                                : RectF(0, 0, 0, 0);
      const PathPoints data = PointsOf(path);
      AddPath(data);
      ExportLine(&format.m_line, &data, bounds);
    }
  } else {
    const bool noLine = format.m_line.m_paint.GetType() == Paint::ePaintNone;
    // While shared is true, one path serves the fill and the line, and the fill leaves it on the
    // context for the stroke. The flag shadowDrawn keeps the line from casting a second shadow.
    bool shared = false;
    bool shadowDrawn = false;
    RectF bounds;
    if (format.m_fill.GetType() != Paint::ePaintNone) {
      shared = shape->GetFillPath(path);
      if (path.GetPointCount() > 0) {
        const PathPoints data = PointsOf(path);
        if (castsShadow) {
          // With a line on the same path the shadow covers both, part 2; otherwise only the fill,
          // part 1.
          ExportShadow(shape, noLine || !shared ? 1 : 2);
          shadowDrawn = true;
        }
        bounds = PaintBounds(*shape, path);
        if (bounds.Width > 0 && bounds.Height > 0) {
          // The pattern comes before AddPath because a rectangular gradient builds and clears
          // paths of its own. Adding the outline afterwards puts it back for the stroke even when
          // no pattern is returned.
          Gdiplus::CairoPatternPtr pattern = ExportPaint(&format.m_fill, bounds, &data);
          AddPath(data);
          if (pattern) {
            // Even-odd leaves holes where the parts of one path overlap; the winding rule fills
            // them when they run the same way round.
            const bool evenOdd =
                shape->GetGeomCount() == 1 || shape->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAlternate);
            cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_set_source(cr, pattern.get());
            if (shared && !noLine)
              cairo_fill_preserve(cr);
            else
              cairo_fill(cr);
          }
        }
      }
      // The marks replace the current path, so the line can no longer count on the one the fill
      // left and fetches its own.
      if (ExportEndMarks(shape)) shared = false;
    }
    if (!noLine) {
      if (!shared) {
        // Emptied first, since it may still hold the fill's points.
        path.Reset();
        shape->GetLinePath(path);
      }
      if (path.GetPointCount() > 0) {
        if (castsShadow && !shadowDrawn) ExportShadow(shape, 3);
        // A shared path keeps the bounds already measured for the fill, so fill and line patterns
        // cover the same box.
        if (format.m_line.m_paint.GetType() > Paint::ePaintSolid && !shared) bounds = PaintBounds(*shape, path);
        const PathPoints data = PointsOf(path);
        // A shared path is still on the context unless its bounds were empty and the fill was
        // skipped. Adding it again is harmless, because AddPath starts a new path.
        if (!shared || bounds.Width <= kNoExtent || bounds.Height <= kNoExtent) AddPath(data);
        ExportLine(&format.m_line, &data, bounds);
      }
    }
  }
  if (shape->GetMiscSheet().HideText.ResultBool()) return;
  DGTextSheet& texts = shape->GetTextSheet();
  // ExportText only queues a text with its current matrix; DrawPendingTexts draws it later.
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i); text && !text->IsTextEmpty()) ExportText(text);
}

// Returns true when at least one mark was stroked, which tells ExportShape that its path is gone.
bool Folioprint::ExportEndMarks(DGShape* shape) {
  // Four sections are needed because the marks read sections 2 and 3, counted from 0.
  if (shape->GetMiscSheet().GetShapeType() != kEndMarkKind || !(shape->GetObjectType() & eObjOneDimBit) ||
      shape->GetGeomCount() < 4)
    return false;
  const struct {
    const char* cell;
    int section;
  } marks[] = {{"BXM", 2}, {"EXM", 3}};
  bool drawn = false;
  for (const auto& mark : marks) {
    const DGVariant* row = shape->GetUserSheet().GetByName(mark.cell, true);
    // The fraction is cut off, so 0.9 counts as 0 and gives no mark, while 3.7 counts as 3, the
    // wide one. A missing cell counts as 0.
    const float value = row ? std::trunc(row->Value.ResultFloat()) : 0;
    const DGPathSegList* section = shape->GetPathSegListAt(mark.section);
    if (!std::isfinite(value) || value == 0 || !section || section->GetCount() < 2) continue;
    // A copy, so that the mark's colour and added weight stay off the shape's own line.
    LineFormat line = shape->GetFormat().m_line;
    line.m_paint.SetColorAt(0, shape->GetFormat().m_fill.GetColorAt(0));
    if (value == kEndMarkValueWide) line.m_weight += 1;
    // The mark runs from the end point of the section's first segment to that of its second, hence
    // the test for two segments above.
    const PointF from = section->GetAt(0)->GetEndPt(false), to = section->GetAt(1)->GetEndPt(false);
    cairo_new_path(m_context.get());
    cairo_move_to(m_context.get(), from.X, from.Y);
    cairo_line_to(m_context.get(), to.X, to.Y);
    // Null data keeps the line's begin and end markers off the mark itself.
    ExportLine(&line, nullptr, RectF(0, 0, 0, 0));
    drawn = true;
  }
  return drawn;
}
