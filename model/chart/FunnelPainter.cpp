/*
 * Draws the segments one by one, each from back to front. A pass first finds the neck level from
 * the present segments and picks the view and the painting order. Each segment then gets its own
 * brushes and pen, sized to it, and a neck pointer that is null unless the neck line crosses it.
 * The form decides which painter receives these. In the 3-D forms the far face is only outlined,
 * the sides come next and the near face covers their edges.
 */
#include "model/chart/FunnelPainter.h"

#include <algorithm>
#include <memory>

#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;

namespace {

// The brushes and pen of one segment.
struct SegmentShading {
  // Null without a fill; the segment is then only outlined where this brush would be used.
  std::unique_ptr<Gdiplus::Brush> fill;
  std::unique_ptr<Gdiplus::Pen> pen;
  // Used for the left face of the square form.
  Gdiplus::SolidBrush tint;
  // Used for the face turned to the viewer, top or bottom.
  Gdiplus::SolidBrush shade;

  // The brush origin is the leftmost corner: the top's for a funnel, the bottom's for a pyramid. A
  // segment at x 80 that widens from 40 to 100 has an inset of -30, so its brush starts at 50.
  SegmentShading(const FunnelSegmentInput& input, float width, float height)
      : tint(ColorUtil::Tint(Base(input), 0.2f)), shade(ColorUtil::Shade(Base(input), 0.2f)) {
    // Brush and pen are made for the segment's size and laid over it.
    Gdiplus::Matrix placed(1, 0, 0, 1, std::min(input.segment.x, input.segment.BL().X), input.segment.y);
    if (input.fill) fill = input.fill->GetBrush(width, height, &placed);
    if (input.border) pen = input.border->GetPen(width, height, nullptr, 1.0f);
  }
  // Static and based on the input alone, as it runs in the initialiser list before `fill` is set.
  static Color Base(const FunnelSegmentInput& input) {
    return input.fill ? input.fill->GetColorAt(0).ToColor() : Color(0xFF000000);
  }

  // The border goes on after the fill, which would otherwise cover its inner half.
  void FillAndOutline(Graphics& g, const GraphicsPath& path, const Gdiplus::Brush* brush) const {
    if (brush) g.FillPath(brush, &path);
    Outline(g, path);
  }
  void Outline(Graphics& g, const GraphicsPath& path) const {
    if (pen) g.DrawPath(pen.get(), &path);
  }
};

// A neck exactly on a shared edge bends the lower flat segment and neither of two solid ones.
// Pyramids and stepped funnels have no neck.
bool Crosses(const FunnelSegment& s, const FunnelLook& look, float neck) {
  if (look.pyramid || look.stepped) return false;
  if (look.form == FunnelForm::kFlat) return s.y <= neck && neck < s.Bottom();
  return s.y < neck && neck < s.Bottom();
}

void PaintFlat(Graphics& g, const FunnelSegment& s, const SegmentShading& shading, const float* neck) {
  GraphicsPath path;
  AddFlatSegment(path, s, neck);
  shading.FillAndOutline(g, path, shading.fill.get());
}

void PaintCone(Graphics& g, const FunnelSegment& s, const SegmentShading& shading, FunnelView view, const float* neck,
               bool frontTwice) {
  const bool above = view == FunnelView::kFromAbove;
  GraphicsPath path;
  // The far ellipse goes first, so the front can cover the part of its outline that lies behind.
  path.AddEllipse(above ? s.BottomEllipse() : s.TopEllipse());
  shading.Outline(g, path);
  GraphicsPath front;
  AddConeFront(front, s, view, neck);
  shading.FillAndOutline(g, front, shading.fill.get());
  path.Reset();
  path.AddEllipse(above ? s.TopEllipse() : s.BottomEllipse());
  shading.FillAndOutline(g, path, &shading.shade);
  // The near face has just been painted over the arc it shares with the front; the second pass
  // puts the front's fill and border back on top along it.
  if (frontTwice) shading.FillAndOutline(g, front, shading.fill.get());
}

// Same order as the cone: far rhombus outlined, left face in the tint, right face in the real
// fill, near rhombus in the shade.
void PaintSquare(Graphics& g, const FunnelSegment& s, const SegmentShading& shading, FunnelView view,
                 const float* neck) {
  const bool above = view == FunnelView::kFromAbove;
  GraphicsPath path;
  if (above)
    AddBottomRhombus(path, s);
  else
    AddTopRhombus(path, s);
  shading.Outline(g, path);
  path.Reset();
  AddSquareLeftFace(path, s, view, neck);
  shading.FillAndOutline(g, path, &shading.tint);
  path.Reset();
  AddSquareRightFace(path, s, view, neck);
  shading.FillAndOutline(g, path, shading.fill.get());
  path.Reset();
  if (above)
    AddTopRhombus(path, s);
  else
    AddBottomRhombus(path, s);
  shading.FillAndOutline(g, path, &shading.shade);
}

}  // namespace

float FunnelNeckLevel(std::span<const FunnelSegmentInput> segments, float neckHeight) {
  const auto first = std::find_if(segments.begin(), segments.end(), [](const auto& s) { return s.present; });
  const auto last = std::find_if(segments.rbegin(), segments.rend(), [](const auto& s) { return s.present; });
  // When nothing is present both searches fail, so this one test also guards the use of `last`.
  if (first == segments.end()) return 0;
  const float top = first->segment.y;
  const float bottom = last->segment.Bottom();
  // With the top at 20, the bottom at 120 and a neck share of 0.2, the level is 100.
  return bottom - neckHeight * (bottom - top);
}

void PaintFunnelSegments(Graphics& g, const FunnelLook& look, std::span<const FunnelSegmentInput> segments) {
  const float neckLevel = FunnelNeckLevel(segments, look.neckHeight);
  const bool above = look.form != FunnelForm::kFlat && look.rotation > 0;
  // Flat segments also get kFromBelow, but their painter takes no view.
  const FunnelView view = above ? FunnelView::kFromAbove : FunnelView::kFromBelow;
  const int count = static_cast<int>(segments.size());
  for (int i = 0; i < count; ++i) {
    const FunnelSegmentInput& input = segments[above ? count - 1 - i : i];
    if (!input.present) continue;
    const FunnelSegment& s = input.segment;
    // The value profile's last point marks only where the profile ends.
    if (look.stepped && s.height == 0) continue;
    // The brush must span the wider edge, which is the bottom in a pyramid and the top in a
    // funnel. Flat stepped segments may widen or narrow, so they take the larger.
    float width = look.pyramid ? s.bottomWidth : s.topWidth;
    if (look.stepped && look.form == FunnelForm::kFlat) width = std::max(s.topWidth, s.bottomWidth);
    const SegmentShading shading(input, width, s.height);
    const float* neck = Crosses(s, look, neckLevel) ? &neckLevel : nullptr;
    switch (look.form) {
      case FunnelForm::kFlat:
        PaintFlat(g, s, shading, neck);
        break;
      case FunnelForm::kCone:
        PaintCone(g, s, shading, view, neck, !look.pyramid);
        break;
      case FunnelForm::kSquare:
        PaintSquare(g, s, shading, view, neck);
        break;
    }
  }
}
