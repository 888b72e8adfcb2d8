#include "model/render/gallery/GradientStrip.h"

#include <array>

#include "model/render/ShapeFormat.h"
#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/RoundRectPath.h"

namespace gallery {
namespace {

// The theme index of the line colour, which stands in for paints that have
// no colour of their own to vary.
constexpr int kLineColorIndex = 5;
constexpr std::array<float, 8> kLinearAngles{45, 90, 135, 0, 180, 315, 270, 225};
constexpr int kRadialCentres = 5;
constexpr int kVariantsPerList = static_cast<int>(kLinearAngles.size()) + kRadialCentres;

struct StopLists {
  std::array<DGColor, Paint::kMaxStops> lighter;
  std::array<DGColor, Paint::kMaxStops> darker;
  std::array<float, Paint::kMaxStops> offsets{0, 0.5f, 1, 1, 1, 1, 1, 1};
  int count = 2;
};

StopLists DerivedStops(const Paint& paint, const ThemeColor& scheme) {
  StopLists lists;
  if (paint.IsGradient()) {
    Paint::GradientType kind;
    float angle;
    int centre;
    paint.GetGradient(kind, lists.lighter.data(), lists.offsets.data(), lists.count, angle, centre);
    ColorUtil::TintGradFromGrad(lists.lighter.data(), lists.darker.data(), lists.count, &scheme);
    return lists;
  }
  DGColor base = paint.GetColorAt(0);
  if (paint.GetType() != Paint::ePaintSolid && paint.GetType() != Paint::ePaintHatch)
    base.SetTintColor(scheme.GetColorByPos(kLineColorIndex - 1, 0), 0, kLineColorIndex);
  const Gdiplus::Color reference =
      base.ColorIndex() != 0 ? scheme.GetColorByPos(base.ColorIndex() - 1, 0).ToColor() : base.GetRefColor();
  lists.offsets[1] = 1.0f;
  ColorUtil::TintGrad(lists.lighter.data(), lists.darker.data(), base, reference, base.ColorIndex());
  return lists;
}

void FillCell(Gdiplus::Graphics& g, int cell, const Paint& paint) {
  const float x = static_cast<float>(kGradientCell * cell);
  const auto path = CreateRoundRectPath(kGradientCell * cell, 0, kGradientCell * cell + 39, 39);
  ShapeFormat format;
  format.m_fill = paint;
  format.m_line.m_paint.SetNone();
  DrawFormattedPath(g, *path, format, {kGradientCell, kGradientCell, x, 0}, {kGradientCell, kGradientCell});
}

void DrawVariants(Gdiplus::Graphics& g, int firstCell, const std::array<DGColor, Paint::kMaxStops>& stops,
                  const StopLists& lists) {
  Paint variant;
  for (int i = 0; i < kVariantsPerList; ++i) {
    const bool linear = i < static_cast<int>(kLinearAngles.size());
    const float angle = linear ? kLinearAngles[static_cast<size_t>(i)] : 0;
    const int centre = linear ? 0 : i - static_cast<int>(kLinearAngles.size());
    variant.SetGradient(linear ? Paint::eGradientLinear : Paint::eGradientRadial, stops.data(), lists.offsets.data(),
                        lists.count, angle, centre, false);
    FillCell(g, firstCell + i, variant);
  }
}

}  // namespace

Strip CreateGradientGalleryImage(const Paint& paint, const ThemeColor* scheme) {
  Strip strip = NewStrip(kGradientCells, kGradientCell, kGradientCell);
  const auto g = StripGraphics(strip);
  Paint solid;
  solid.SetSolidColor(paint.GetColorAt(0));
  FillCell(*g, 0, solid);
  const StopLists lists = scheme ? DerivedStops(paint, *scheme) : StopLists{};
  DrawVariants(*g, 1, lists.lighter, lists);
  DrawVariants(*g, 1 + kVariantsPerList, lists.darker, lists);
  return strip;
}

}  // namespace gallery
