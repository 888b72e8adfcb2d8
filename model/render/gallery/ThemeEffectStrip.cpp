/*
 * Draws a preview cell for each effect scheme and appends its name to one of two caption lists.
 * The formats come from the scheme's rows, while the colours come from one theme shared by all
 * cells. The lists are not emptied here, so a caller that reuses them must clear them first.
 */
#include "model/render/gallery/ThemeEffectStrip.h"

#include <array>

#include "model/render/ShapeFormat.h"
#include "model/render/Theme.h"
#include "model/render/ThemeEffects.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace gallery {
namespace {

constexpr int kRectangleRow = 5;
constexpr int kArrowRow = 4;
constexpr int kEffectColorColumn = 4;

// Fetches the row first and then lets the theme colour it, since the second call works on the
// format the first one filled.
ShapeFormat SchemeRow(const ThemeEffect& scheme, const Theme& colours, int row) {
  ShapeFormat format;
  scheme.GetShapeFmt(format, row);
  colours.GetThemeColor().ShapeFmtColorCol(format, kEffectColorColumn);
  return format;
}

// The arrow is drawn after the rectangle because the two overlap between x0 + 25 and x0 + 44, and
// the later one lies on top.
void DrawEffectCell(const ThemeEffect& scheme, const Theme& colours, float x0, Gdiplus::Graphics& g) {
  DrawGreyFrame(g, x0, 1, 62, 46);
  Gdiplus::GraphicsPath rectangle;
  rectangle.AddRectangle(Gdiplus::RectF(x0 + 25, 12, 31, 24));
  DrawFormattedPath(g, rectangle, SchemeRow(scheme, colours, kRectangleRow), {31, 24, x0 + 25, 12}, {31, 24});

  const std::array<Gdiplus::PointF, 7> arrowPoints{
      {{x0 + 10, 10}, {x0 + 29, 10}, {x0 + 29, 3}, {x0 + 44, 18}, {x0 + 29, 32}, {x0 + 29, 25}, {x0 + 10, 25}}};
  Gdiplus::GraphicsPath arrow;
  arrow.AddPolygon(arrowPoints.data(), static_cast<int>(arrowPoints.size()));
  // The arrow's points span 10 to 44 across and 3 to 32 down, hence 34 by 29. Moving a point means
  // changing these bounds too.
  DrawFormattedPath(g, arrow, SchemeRow(scheme, colours, kArrowRow), {34, 29, x0 + 10, 3}, {34, 29});

  const std::array<Gdiplus::PointF, 3> elbowPoints{{{x0 + 15, 27}, {x0 + 15, 42}, {x0 + 47, 42}}};
  const ShapeFormat connector = SchemeRow(scheme, colours, ThemeEffect::kConnectorRow);
  if (const auto pen = connector.m_line.GetPen(34, 34, nullptr, 1.0f))
    g.DrawLines(pen.get(), elbowPoints.data(), static_cast<int>(elbowPoints.size()));
}

}  // namespace

Strip CreateThemeEffectGalleryImage(const ThemeEffects& schemes, const Theme* colours, Captions& custom,
                                    Captions& builtIn) {
  if (schemes.GetCount() < 1 || !colours) return nullptr;
  Strip strip = NewStrip(schemes.GetCount(), kThemeEffectCellWidth, kThemeEffectCellHeight);
  const auto g = StripGraphics(strip);
  for (int i = 0; i < schemes.GetCount(); ++i) {
    const ThemeEffect& scheme = *schemes.GetThemeEffAt(i);
    (scheme.IsPreDefine() ? builtIn : custom).push_back(scheme.GetName());
    DrawEffectCell(scheme, *colours, static_cast<float>(kThemeEffectCellWidth * i), *g);
  }
  return strip;
}

}  // namespace gallery
