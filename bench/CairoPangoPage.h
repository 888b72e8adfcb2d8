#pragma once
// The references the page-drawing benchmarks measure against: a page's
// shapes and labels drawn as a program using cairo and pango directly
// would draw them.
//
// Shapes: cairo alone fills and strokes the same flattened device paths
// with the same paints (gradients, hatches, line weights, joins and dashes)
// at the same tolerance and on the same pixels, its patterns made once
// before timing: the least any page drawing can cost.
// Labels: each label's plain text in its face and size, laid out by a
// fresh pango layout at its box's width, centred, and drawn in black at
// the box's top left: the least a first paint of the labels can cost.
// Kept labels: the same layouts made once and drawn on every paint: the
// least a repaint of the labels can cost.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/LineFormat.h"
#include "model/text/DGText.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace CairoPangoPage {

// The page puts pixel centres on whole device units, so its snapped
// outlines lie half a pixel off cairo's pixel edges; the reference draws
// the same pixels, at the same coverage cost.
constexpr double kPixelCentre = 0.5;

// One shape's flattened device outline with the paints it is drawn in:
// the fill's cairo pattern (a plain colour, the linear gradient over the
// shape's box, the hatch's repeating 8 x 8 cell) and the line's width,
// join, cap and dashes, as a program using cairo directly would keep them.
// A shape without fill has no pattern; one without line is not stroked.
struct FlatShape {
  std::vector<Gdiplus::PointF> points;
  std::vector<Gdiplus::BYTE> types;
  Gdiplus::CairoPatternPtr fill;
  bool stroked = false;
  Gdiplus::Color line;
  double weight = 0;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  std::vector<double> dashes;
};

inline cairo_line_join_t CairoJoin(Gdiplus::LineJoin join) {
  switch (join) {
    case Gdiplus::LineJoinBevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case Gdiplus::LineJoinRound:
      return CAIRO_LINE_JOIN_ROUND;
    default:
      return CAIRO_LINE_JOIN_MITER;
  }
}

// The fill's pattern in device space, made once by the same brush the
// shape draws with; null without fill.
inline Gdiplus::CairoPatternPtr FillPattern(const Paint& fill, const Gdiplus::GraphicsPath& local,
                                            const Gdiplus::Matrix& m) {
  if (fill.GetType() == Paint::ePaintNone) return nullptr;
  const Gdiplus::RectF box = ShapeDrawing::FlattenedBounds(local);
  Gdiplus::Matrix placed;
  placed.Multiply(&m);
  placed.Translate(box.X, box.Y);
  const auto brush = fill.GetBrush(box.Width, box.Height, &placed);
  if (!brush) return nullptr;
  Gdiplus::PaintContext device;
  cairo_matrix_init_translate(&device.userToDevice, kPixelCentre, kPixelCentre);
  return Gdiplus::CairoPatternPtr(brush->CreatePattern(device));
}

// The shapes flattened in device space at zoom 1.
template <class Shapes>
std::vector<FlatShape> Flatten(const Shapes& shapes, DGPage& page) {
  std::vector<FlatShape> flat;
  for (DGShape* shape : shapes) {
    Gdiplus::GraphicsPath local;
    shape->GetFillPath(local);
    const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*shape, page, 1);
    Gdiplus::GraphicsPath path(local);
    ShapeDrawing::ToDevice(path, m);
    path.Flatten(nullptr, Gdiplus::FlatnessDefault);
    FlatShape f;
    const int n = path.GetPointCount();
    f.points.resize(static_cast<size_t>(n));
    f.types.resize(static_cast<size_t>(n));
    path.GetPathPoints(f.points.data(), n);
    path.GetPathTypes(f.types.data(), n);
    f.fill = FillPattern(shape->GetFillFormat(), local, m);
    const LineFormat& line = shape->GetLineFormat();
    f.stroked = line.m_paint.GetType() != Paint::ePaintNone;
    const auto pen = line.GetPen(0, 0, nullptr, 1);
    DGColor color;
    line.m_paint.GetSolidColor(color);
    f.line = color.ToColor();
    f.weight = pen->GetWidth();
    f.join = CairoJoin(pen->GetLineJoin());
    for (const float dash : pen->DashLengths()) f.dashes.push_back(dash * f.weight);
    flat.push_back(std::move(f));
  }
  return flat;
}

inline void SetSource(cairo_t* cr, Gdiplus::Color c) {
  cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

// A context that draws as the page does: grey anti-aliasing, the page's
// tolerance, butt caps, pixel centres on whole units.
inline Gdiplus::CairoPtr PageLikeContext(cairo_surface_t* surface) {
  Gdiplus::CairoPtr cr(cairo_create(surface));
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_set_tolerance(cr.get(), Gdiplus::FlatnessDefault);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
  cairo_translate(cr.get(), kPixelCentre, kPixelCentre);
  return cr;
}

inline void DrawShapes(cairo_t* cr, const std::vector<FlatShape>& flat) {
  for (const FlatShape& f : flat) {
    cairo_new_path(cr);
    for (size_t k = 0; k < f.points.size(); ++k) {
      if ((f.types[k] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
        cairo_move_to(cr, f.points[k].X, f.points[k].Y);
      else
        cairo_line_to(cr, f.points[k].X, f.points[k].Y);
      if (f.types[k] & Gdiplus::PathPointTypeCloseSubpath) cairo_close_path(cr);
    }
    if (f.fill) {
      cairo_set_source(cr, f.fill.get());
      cairo_fill_preserve(cr);
    }
    if (!f.stroked) continue;
    SetSource(cr, f.line);
    cairo_set_line_width(cr, f.weight);
    cairo_set_line_join(cr, f.join);
    cairo_set_dash(cr, f.dashes.data(), static_cast<int>(f.dashes.size()), 0);
    cairo_stroke(cr);
  }
}

// What pango needs of a label: its plain text (paragraphs broken by new
// lines), face, size and the box it was laid out in on the page.
struct FlatLabel {
  std::string utf8;
  std::wstring face;
  double emPixels = 0;
  Gdiplus::RectF box;
};

// The labels as a paint of the page (zoom 1) placed them.
template <class Texts>
std::vector<FlatLabel> FlattenLabels(const Texts& texts) {
  std::vector<FlatLabel> labels;
  for (DGText* text : texts) {
    FlatLabel label;
    const std::wstring& plain = text->GetPlainText();
    for (size_t k = 0; k < plain.size(); ++k) {
      if (plain[k] == L'\n' && k > 0 && plain[k - 1] == L'\r') continue;
      Platform::AppendUtf8(label.utf8, plain[k] == L'\r' ? U'\n' : static_cast<char32_t>(plain[k]));
    }
    label.face = text->GetTextFormat().GetFaceName();
    label.emPixels = text->GetTextFormat().m_font.lfHeight * 96.0 / 72;
    label.box = text->GetOutline();
    labels.push_back(std::move(label));
  }
  return labels;
}

// The label laid out by pango at its box's width, centred.
inline Gdiplus::PangoLayoutPtr LayOut(const FlatLabel& label) {
  Gdiplus::PangoLayoutPtr layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true)));
  const Gdiplus::FontDescriptionPtr font =
      Gdiplus::NewFontDescription(label.face, Gdiplus::FontStyleRegular, label.emPixels);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_width(layout.get(), static_cast<int>(label.box.Width * PANGO_SCALE));
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout.get(), label.utf8.data(), static_cast<int>(label.utf8.size()));
  return layout;
}

// Each label with a fresh layout, as a first paint lays every label out.
inline void DrawLabels(cairo_t* cr, const std::vector<FlatLabel>& labels) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const FlatLabel& label : labels) {
    const Gdiplus::PangoLayoutPtr layout = LayOut(label);
    cairo_move_to(cr, label.box.X, label.box.Y);
    pango_cairo_show_layout(cr, layout.get());
  }
}

// The labels laid out once, as a program keeps them between paints.
struct KeptLabel {
  Gdiplus::PangoLayoutPtr layout;
  Gdiplus::PointF at;
};

inline std::vector<KeptLabel> KeepLabels(const std::vector<FlatLabel>& labels) {
  std::vector<KeptLabel> kept;
  for (const FlatLabel& label : labels) kept.push_back({LayOut(label), {label.box.X, label.box.Y}});
  return kept;
}

inline void DrawKeptLabels(cairo_t* cr, const std::vector<KeptLabel>& labels) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const KeptLabel& label : labels) {
    cairo_move_to(cr, label.at.X, label.at.Y);
    pango_cairo_show_layout(cr, label.layout.get());
  }
}

// Times painting a white page of the size with the shapes, then the labels
// by drawLabels, as often as the benchmark asks.
template <class DrawLabelsStep>
void TimePaintsWith(benchmark::State& state, int width, int height, const std::vector<FlatShape>& shapes,
                    const DrawLabelsStep& drawLabels) {
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Gdiplus::CairoPtr cr = PageLikeContext(surface.get());
  for (auto _ : state) {
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    DrawShapes(cr.get(), shapes);
    drawLabels(cr.get());
    cairo_surface_flush(surface.get());
  }
}

// The shapes, then each label laid out afresh.
inline void TimePaints(benchmark::State& state, int width, int height, const std::vector<FlatShape>& shapes,
                       const std::vector<FlatLabel>& labels = {}) {
  TimePaintsWith(state, width, height, shapes, [&](cairo_t* cr) { DrawLabels(cr, labels); });
}

// The shapes, then each label from its kept layout.
inline void TimePaintsKept(benchmark::State& state, int width, int height, const std::vector<FlatShape>& shapes,
                           const std::vector<FlatLabel>& labels) {
  const std::vector<KeptLabel> kept = KeepLabels(labels);
  TimePaintsWith(state, width, height, shapes, [&](cairo_t* cr) { DrawKeptLabels(cr, kept); });
}

}  // namespace CairoPangoPage
