// The GDI+ brushes that draw a paint.
#include <algorithm>
#include <cmath>

#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/drawing/TextureBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

using namespace Gdiplus;

namespace {

// The centre of a preset: 0 bottom-right, 1 bottom-left, 2 middle,
// 3 top-right, 4 top-left.
PointF PresetCentre(int preset, float width, float height) {
  // The default branch serves preset 4 and also puts any unlisted number in the top-left corner.
  // GetRadialGradientBrush passes a remainder of 5, so it stays within 0 to 4.
  switch (preset) {
    case 0:
      return PointF(width, height);
    case 1:
      return PointF(0, height);
    case 2:
      return PointF(width / 2, height / 2);
    case 3:
      return PointF(width, 0);
    default:
      return PointF(0, 0);
  }
}

// GDI+ accepts interpolation colours only when the first offset is 0 and the last is 1, so stops
// must come from ExpandColors and not straight from the paint's arrays.
template <typename GradientBrush, typename Stops>
void SetStops(GradientBrush& brush, const Stops& stops) {
  brush.SetInterpolationColors(stops.colors.data(), stops.offsets.data(), stops.count);
}

}  // namespace

// Pads the stops so that they span 0 to 1, repeating the end colours. Offsets 0.2 and 0.8 become
// 0, 0.2, 0.8 and 1; a single stop at 0 becomes two of the same colour. Up to two entries are
// added, hence the limit of kMaxStops + 2 in GetRadialGradientBrush.
Paint::BrushStops Paint::ExpandColors() const {
  // A count that is not at least 1 still draws the first stop.
  const int used = std::max(StopsInUse(), 1);
  BrushStops stops;
  auto add = [&stops](Color color, float offset) {
    stops.colors[static_cast<size_t>(stops.count)] = color;
    stops.offsets[static_cast<size_t>(stops.count)] = offset;
    ++stops.count;
  };
  if (m_offsets[0] != 0) add(m_colors[0].ToColor(), 0);
  for (int i = 0; i < used; ++i) add(m_colors[i].ToColor(), m_offsets[i]);
  if (m_offsets[used - 1] != 1) add(m_colors[used - 1].ToColor(), 1);
  return stops;
}

// The result is null when nothing can be drawn, so callers must test it as DrawPath does. A path
// gradient also gives null here, because it needs an outline and is built by GetPathBrush.
std::unique_ptr<Brush> Paint::GetBrush(float width, float height, const Matrix* transform) const {
  // GDI+ refuses a linear gradient over a rectangle without width or height, so a flat shape, such
  // as a horizontal line, gets at least one unit each way.
  width = std::max(width, 1.0f);
  height = std::max(height, 1.0f);
  switch (m_type) {
    case ePaintSolid:
      return std::make_unique<SolidBrush>(m_colors[0].ToColor());
    case ePaintSingleGradient:
    case ePaintGradient: {
      if (m_gradientType == eGradientRadial || m_gradientType == eGradientRectangular)
        return GetRadialGradientBrush(ExpandColors(), GetRadialIdx(), width, height, transform);
      if (m_gradientType != eGradientLinear) return nullptr;
      // White and black only satisfy the constructor; SetStops replaces them. m_param is the angle
      // in degrees, and false keeps it from being scaled with the rectangle's proportions.
      auto brush = std::make_unique<LinearGradientBrush>(RectF(0, 0, width, height), Color(0xFFFFFFFF),
                                                         Color(0xFF000000), m_param, false);
      SetStops(*brush, ExpandColors());
      if (transform) brush->MultiplyTransform(transform, MatrixOrderAppend);
      // Outside the rectangle the gradient continues mirrored, so its last colour meets itself and
      // no hard edge shows.
      brush->SetWrapMode(WrapModeTileFlipXY);
      return brush;
    }
    case ePaintHatch:
      // A style that names no pattern draws nothing rather than stopping
      // every repaint with a message.
      if (m_count != CheckedHatchStyle(m_count)) return nullptr;
      return std::make_unique<HatchBrush>(static_cast<HatchStyle>(m_count), m_colors[0].ToColor(),
                                          m_colors[1].ToColor());
    case ePaintTexture:
      return GetTextureBrush(m_texture.get(), GetTextureAlpha(), transform);
    default:
      return nullptr;
  }
}

std::unique_ptr<Brush> Paint::GetRadialGradientBrush(const BrushStops& stops, int preset, float width, float height,
                                                     const Matrix* transform) const {
  if (stops.count < 2 || stops.count > kMaxStops + 2) return nullptr;
  // Radial presets 5 to 9 are the rectangular 0 to 4; rectangular ones
  // beyond 4 name nothing.
  const int selector = m_gradientType == eGradientRectangular ? preset + 5 : preset;
  if (selector < 0 || selector > 9) return nullptr;
  // Rectangular selectors 5 to 9 share the centres of 0 to 4: selector 7 gives 2, the middle.
  const int centrePreset = selector % 5;
  const PointF centre = PresetCentre(centrePreset, width, height);
  GraphicsPath outline;
  if (selector >= 5) {
    outline.AddRectangle(RectF(0, 0, width, height));
  } else {
    // The circle must reach the farthest corner, since a path brush paints nothing beyond its
    // outline by default. For 30 by 40 the diagonal is 50: a corner centre needs radius 50, the
    // middle only 25.
    const float diagonal = std::sqrt(width * width + height * height);
    const float radius = centrePreset == 2 ? diagonal / 2 : diagonal;
    outline.AddEllipse(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius);
  }
  auto brush = std::make_unique<PathGradientBrush>(&outline);
  brush->SetCenterPoint(centre);
  SetStops(*brush, stops);
  // A transform can move or shrink the outline away from the filled area; tiling then covers what
  // would stay unpainted.
  if (transform) {
    brush->MultiplyTransform(transform, MatrixOrderAppend);
    brush->SetWrapMode(WrapModeTile);
  }
  return brush;
}

// The stops run from the outline at offset 0 to the centre at offset 1. The centre is the middle
// of the bounding box, which for an irregular outline may lie off its centre of mass or even
// outside it.
std::unique_ptr<Brush> Paint::GetPathBrush(const GraphicsPath* outline, const Matrix* transform) const {
  if (!outline) return nullptr;
  auto brush = std::make_unique<PathGradientBrush>(outline);
  RectF bounds;
  outline->GetBounds(&bounds);
  brush->SetCenterPoint(PointF(bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2));
  // The last colour fills a copy of the outline at half size, instead of being reached in one
  // point only.
  brush->SetFocusScales(0.5f, 0.5f);
  SetStops(*brush, ExpandColors());
  if (transform) brush->MultiplyTransform(transform, MatrixOrderAppend);
  return brush;
}

std::unique_ptr<Brush> Paint::GetTextureBrush(Bitmap* picture, int opacity, const Matrix* transform) {
  if (!picture) return nullptr;
  ImageAttributes attributes;
  ColorMatrix matrix;
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1;
  // This element multiplies the picture's own alpha: opacity 51 gives 0.2, and an already half
  // transparent pixel ends at a tenth.
  matrix.m[3][3] = static_cast<float>(std::clamp(opacity, 0, 255)) / 255.0f;
  // Set for every kind of adjustment: the texture brush applies the brush
  // kind, which falls back to this one.
  attributes.SetColorMatrix(&matrix, ColorMatrixFlagsDefault, ColorAdjustTypeDefault);
  const RectF area(0, 0, static_cast<float>(picture->GetWidth()), static_cast<float>(picture->GetHeight()));
  auto brush = std::make_unique<TextureBrush>(picture, area, &attributes);
  brush->SetWrapMode(WrapModeTile);
  if (transform) brush->MultiplyTransform(transform, MatrixOrderAppend);
  return brush;
}

void Paint::DrawPath(GraphicsPath& path, Graphics& g, float width, float height, const Matrix* transform) const {
  const std::unique_ptr<Brush> brush =
      m_gradientType == eGradientPath ? GetPathBrush(&path, nullptr) : GetBrush(width, height, transform);
  // Winding fills overlapping figures of the same direction as one area, where the alternate mode
  // would leave holes. The mode stays set on the caller's path after the call, even when there is
  // no brush.
  path.SetFillMode(FillModeWinding);
  if (brush) g.FillPath(brush.get(), &path);
}
