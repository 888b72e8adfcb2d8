/*
 * Paints the slices of a 3-D pie or doughnut by following the painter's order. Each step rebuilds
 * the slice's geometry and brushes, asks for the faces of that visit, and fills and outlines them
 * one at a time. Nothing is sorted or cached here: a slice visited twice is built twice, and
 * overlap is settled purely by the order of drawing.
 */
#include "model/chart/SolidSlicePainter.h"

#include <memory>
#include <vector>

#include "model/chart/SolidSliceFaces.h"
#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace chart3d {

namespace {

constexpr Color kSolidGrey(0xFF808080);

// The brushes and pen of one slice, made once for all its faces.
struct SliceShading {
  Gdiplus::SolidBrush top;
  Gdiplus::SolidBrush wall;
  Gdiplus::LinearGradientBrush rim;
  std::unique_ptr<Gdiplus::Pen> pen;

  // The gradient runs left to right (angle 0), with the shaded colour at both edges and the tinted
  // one in the middle. For a box from x 100 to 300 the lightest point is at 200.
  // SetInterpolationColors replaces the two constructor colours. Without a border the pen stays
  // null.
  SliceShading(Color c, const RectF& box, float depth, const LineFormat* border)
      : top(c),
        wall(ColorUtil::Tint(c, 0.2f)),
        rim(RectF(box.X, box.Y + box.Height / 2, box.Width, box.Height / 2 + depth), ColorUtil::Shade(c, 0.4f),
            ColorUtil::Tint(c, 0.2f), 0, false) {
    const Color dark = ColorUtil::Shade(c, 0.4f);
    const Color colors[] = {dark, ColorUtil::Tint(c, 0.2f), dark};
    const Gdiplus::REAL positions[] = {0, 0.5f, 1};
    rim.SetInterpolationColors(colors, positions, 3);
    rim.SetWrapMode(Gdiplus::WrapModeTile);
    if (border) pen = border->GetPen(box.Width, box.Height, nullptr, 1.0f);
  }

  const Gdiplus::Brush& BrushOf(FaceKind kind) const {
    switch (kind) {
      case FaceKind::kStartWall:
      case FaceKind::kEndWall:
        return wall;
      case FaceKind::kOuterBand:
      case FaceKind::kInnerBand:
        return rim;
      default:
        return top;
    }
  }
};

// Only appends, so the caller has to empty the path between faces; from and to matter for bands
// alone.
void AddSolidFace(GraphicsPath& path, const SlabShape& slab, const SliceSolid& slice, const SolidFace& face) {
  switch (face.kind) {
    case FaceKind::kTop:
      AddTopFace(path, slab, slice);
      break;
    case FaceKind::kBottom:
      AddBottomFace(path, slab, slice);
      break;
    case FaceKind::kStartWall:
      AddStartWall(path, slab, slice);
      break;
    case FaceKind::kEndWall:
      AddEndWall(path, slab, slice);
      break;
    case FaceKind::kOuterBand:
      AddOuterRimBand(path, slab, slice, face.from, face.to);
      break;
    case FaceKind::kInnerBand:
      AddInnerRimBand(path, slab, slice, face.from, face.to);
      break;
  }
}

}  // namespace

void PaintSolidSlices(Graphics& g, const SlabInput& input, std::span<const SolidSliceInput> slices) {
  std::vector<SliceAngles> angles;
  angles.reserve(slices.size());
  // Absent slices are passed on too, so that an index in the painter's order is also an index into
  // `slices`.
  for (const SolidSliceInput& s : slices) angles.push_back({s.present, s.start, s.sweep});
  const int back = BackSlice(angles);
  // The slab takes its vertical radius from the back slice's box, so without a back slice there is
  // no shape to build.
  if (back < 0) return;

  const SlabShape slab = MakeSlabShape(input.centre, input.radius, slices[back].box.Height / 2, input.innerRadius,
                                       input.depth, input.ring);
  GraphicsPath path;
  for (const SliceStep& step : SlicePaintOrder(angles)) {
    const SolidSliceInput& s = slices[step.index];
    const SliceSolid solid = MakeSliceSolid(slab, s.start, s.sweep, s.box, s.exploded);
    const SliceShading shading(s.fill ? s.fill->GetColorAt(0).ToColor() : kSolidGrey, s.box, input.depth, s.border);
    for (const SolidFace& face : input.ring ? RingFaces(step.visit, solid) : PieFaces(step.visit, solid)) {
      // Left in the path, earlier faces would be filled again with this face's brush and cover
      // their neighbours.
      path.Reset();
      AddSolidFace(path, slab, solid, face);
      if (face.filled) g.FillPath(&shading.BrushOf(face.kind), &path);
      // Outlining right after the fill lets later, nearer faces hide the lines of farther ones. A
      // face that is not filled shows only through this pen.
      if (shading.pen) g.DrawPath(shading.pen.get(), &path);
    }
  }
}

}  // namespace chart3d
