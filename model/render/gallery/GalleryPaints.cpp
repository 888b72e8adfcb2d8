/*
 * Maps gallery item numbers to the paints and arrow pairs they stand for, so that drawing and
 * applying an item give the same result. For a gradient item, the source paint is first turned
 * into a lighter and a darker stop list, and the item number then selects the list and the angle
 * or centre laid over it. The lookups keep no state between calls, and a number out of range gives
 * an empty optional.
 */
#include "model/render/gallery/GalleryPaints.h"

#include <array>

#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"

namespace gallery {
namespace {

// The theme index of the line colour, which stands in for paints that have
// no colour of their own to vary.
constexpr int kLineColorIndex = 5;
// Degrees in gallery order: items 1 and 14 use 45, items 8 and 21 use 225.
constexpr std::array<float, 8> kLinearAngles{45, 90, 135, 0, 180, 315, 270, 225};
constexpr int kRadialCentres = 5;
constexpr int kVariantsPerList = static_cast<int>(kLinearAngles.size()) + kRadialCentres;
// Above this lightness a white background would hide the hatch lines.
constexpr float kLightForeground = 0.8f;

// The position in the table is the gallery's item number, so moving a row changes what an item
// draws and applies. A row too few would still compile and leave the last pair at 0, 0.
constexpr std::array<ArrowPair, kArrowPairs> kArrowPairTable{{{0, 0},
                                                              {3, 0},
                                                              {0, 3},
                                                              {3, 3},
                                                              {16, 0},
                                                              {0, 16},
                                                              {16, 16},
                                                              {4, 0},
                                                              {0, 4},
                                                              {4, 4},
                                                              {19, 0},
                                                              {0, 19},
                                                              {19, 19},
                                                              {8, 0},
                                                              {0, 8},
                                                              {11, 0},
                                                              {0, 11},
                                                              {22, 0},
                                                              {0, 22}}};

// Both lists share one set of offsets and one count, so an item and its counterpart thirteen
// places on differ in colour alone.
struct StopLists {
  std::array<DGColor, Paint::kMaxStops> lighter;
  std::array<DGColor, Paint::kMaxStops> darker;
  std::array<float, Paint::kMaxStops> offsets{0, 0.5f, 1, 1, 1, 1, 1, 1};
  int count = 2;
  // The variants follow one theme colour's tints.
  bool single = false;
};

StopLists DerivedStops(const Paint& paint, const ThemeColor& scheme) {
  StopLists lists;
  if (paint.IsGradient()) {
    Paint::GradientType kind;
    float angle;
    int centre;
    // The paint's own stops land in the lighter list, where TintGradFromGrad finds them as its
    // input. The angle and centre are read but dropped, since Variant supplies its own.
    paint.GetGradient(kind, lists.lighter.data(), lists.offsets.data(), lists.count, angle, centre);
    ColorUtil::TintGradFromGrad(lists.lighter.data(), lists.darker.data(), lists.count, &scheme);
    lists.single = paint.GetType() == Paint::ePaintSingleGradient;
    return lists;
  }
  DGColor base = paint.GetColorAt(0);
  // Solid and hatch paints have a colour to vary; the remaining kinds start from the line colour.
  // Theme indexes count from 1 and GetColorByPos from 0, so index 5 is read at position 4.
  if (paint.GetType() != Paint::ePaintSolid && paint.GetType() != Paint::ePaintHatch)
    base.SetTintColor(scheme.GetColorByPos(kLineColorIndex - 1, 0), 0, kLineColorIndex);
  // Colour index 0 means the base is tied to no theme colour, and its own reference colour is used
  // instead.
  const Gdiplus::Color reference =
      base.ColorIndex() != 0 ? scheme.GetColorByPos(base.ColorIndex() - 1, 0).ToColor() : base.GetRefColor();
  // The two stops derived from a single colour span the whole gradient, so the second moves from
  // the default 0.5 to the end.
  lists.offsets[1] = 1.0f;
  lists.single = true;
  ColorUtil::TintGrad(lists.lighter.data(), lists.darker.data(), base, reference, base.ColorIndex());
  return lists;
}

// Variants 0 to 7 are linear and 8 to 12 radial: variant 10 becomes centre 2 with angle 0.
Paint Variant(const std::array<DGColor, Paint::kMaxStops>& stops, const StopLists& lists, int variant) {
  const bool linear = variant < static_cast<int>(kLinearAngles.size());
  const float angle = linear ? kLinearAngles[static_cast<size_t>(variant)] : 0;
  const int centre = linear ? 0 : variant - static_cast<int>(kLinearAngles.size());
  Paint paint;
  paint.SetGradient(linear ? Paint::eGradientLinear : Paint::eGradientRadial, stops.data(), lists.offsets.data(),
                    lists.count, angle, centre, lists.single);
  return paint;
}

}  // namespace

std::optional<Paint> GradientGalleryPaint(const Paint& paint, const ThemeColor* scheme, int item) {
  if (item < 0 || item > 2 * kVariantsPerList) return std::nullopt;
  if (item == 0) {
    Paint solid;
    solid.SetSolidColor(paint.GetColorAt(0));
    return solid;
  }
  const StopLists lists = scheme ? DerivedStops(paint, *scheme) : StopLists{};
  const int variant = item - 1;
  // Item 20 is variant 19, past the lighter thirteen, so it becomes variant 6 of the darker list,
  // the linear gradient at 270 degrees.
  if (variant < kVariantsPerList) return Variant(lists.lighter, lists, variant);
  return Variant(lists.darker, lists, variant - kVariantsPerList);
}

Gdiplus::Color HatchBackground(Gdiplus::Color foreground) {
  float hue, saturation, lightness;
  ColorUtil::RGBToHSL(foreground.GetR(), foreground.GetG(), foreground.GetB(), hue, saturation, lightness);
  // The comparison is strict, so a lightness of exactly 0.8 still gets white.
  const unsigned char rgb = lightness > kLightForeground ? 0 : 255;
  return Gdiplus::Color(foreground.GetA(), rgb, rgb, rgb);
}

std::optional<ArrowPair> ArrowGalleryPair(int item) {
  if (item < 0 || item >= kArrowPairs) return std::nullopt;
  return kArrowPairTable[static_cast<size_t>(item)];
}

}  // namespace gallery
