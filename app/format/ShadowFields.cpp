/*
 * Holds one table that describes each number of the shadow: its code, its ranges, how to read and
 * write it, how it converts to and from the slider, and how its text looks. All() hands out that
 * table, so page code can treat the six numbers alike and index them by Field. The getters and
 * setters work directly on the Shadow passed in and keep no state here.
 */
#include "app/format/ShadowFields.h"

#include <cmath>

#include "app/format/FormatPageValues.h"
#include "model/render/EffectFormat.h"

namespace ShadowFields {
namespace {

using FormatPageValues::DegreeText;
using FormatPageValues::PercentText;
using FormatPageValues::PointText;

constexpr unsigned kTransparencyCode = 13;
constexpr unsigned kSizeCode = 14;
constexpr unsigned kAngleCode = 15;
constexpr unsigned kBlurCode = 16;
constexpr unsigned kOffsetXCode = 17;
constexpr unsigned kOffsetYCode = 18;
constexpr int kMaxSize = 200;
constexpr int kMaxAngle = 359;
constexpr int kMaxBlur = 100;
constexpr int kMaxOffset = 200;

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Rounded(float value) { return static_cast<int>(std::lround(value)); }
int Same(int value) { return value; }

// The shadow's colour becomes one of its own, no longer a theme colour.
void WriteTransparency(Shadow& shadow, int percent) {
  DGColor color;
  color.SetColor(shadow.GetColor().ToColor());
  // Transparency is the opposite of alpha: the slider value is taken from 255 here, and the
  // table's getter undoes that with the same subtraction.
  color.SetAlpha(static_cast<unsigned char>(255 - FormatPageValues::SliderOfPercent(percent)));
  shadow.SetColor(color);
}

// The rows must stay in the order of the Field enum, which indexes them. Transparency alone has a
// slider range, 0 to 255, that differs from its number's range, 0 to 100; the others pass through
// Same. A scale of 1.5 reads as size 150, and an angle of 359.6 rounds to 360 and wraps to 0,
// inside the 0 to 359 range.
const std::array<ShadowField, kCount> kFields{{
    {kTransparencyCode, 0, 100, 0, 255,
     [](const Shadow& s) { return FormatPageValues::PercentOfSlider(255 - s.GetAlpha()); }, WriteTransparency,
     FormatPageValues::SliderOfPercent, FormatPageValues::PercentOfSlider, PercentText},
    {kSizeCode, 0, kMaxSize, 0, kMaxSize, [](const Shadow& s) { return Rounded(s.GetScale() * 100); },
     [](Shadow& s, int v) { s.SetScale(static_cast<float>(v) / 100); }, Same, Same, PercentText},
    {kAngleCode, 0, kMaxAngle, 0, kMaxAngle, [](const Shadow& s) { return Rounded(s.GetAngle()) % 360; },
     [](Shadow& s, int v) { s.SetAngle(static_cast<float>(v)); }, Same, Same, DegreeText},
    {kBlurCode, 0, kMaxBlur, 0, kMaxBlur, [](const Shadow& s) { return Rounded(s.GetBlur()); },
     [](Shadow& s, int v) { s.SetBlur(static_cast<float>(v)); }, Same, Same, PointText},
    {kOffsetXCode, -kMaxOffset, kMaxOffset, -kMaxOffset, kMaxOffset, [](const Shadow& s) { return Rounded(s.OffsetX); },
     [](Shadow& s, int v) { s.OffsetX = static_cast<float>(v); }, Same, Same, PointText},
    {kOffsetYCode, -kMaxOffset, kMaxOffset, -kMaxOffset, kMaxOffset, [](const Shadow& s) { return Rounded(s.OffsetY); },
     [](Shadow& s, int v) { s.OffsetY = static_cast<float>(v); }, Same, Same, PointText},
}};

}  // namespace

const std::array<ShadowField, kCount>& All() { return kFields; }

}  // namespace ShadowFields
