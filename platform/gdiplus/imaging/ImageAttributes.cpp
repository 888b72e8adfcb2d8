/*
 * Stores colour adjustments per type and applies them to single colours or whole surfaces. The
 * setters and clearers for key, matrix and gamma go through Change, which checks the type before
 * touching its slot. Readers go through Effective, which picks one slot, and hand it to the static
 * Adjust. Apply wraps that in a conversion to straight colour and back, because surfaces hold
 * premultiplied pixels.
 */
#include "platform/gdiplus/imaging/ImageAttributes.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

namespace {

constexpr int Channels = 4;  // red, green, blue, alpha: the order of the matrix rows
// Alpha comes last so that loops over the first three channels cover colour only.
constexpr int Shifts[Channels] = {16, 8, 0, 24};

// Clamps before scaling, so matrix results outside 0 to 1 saturate instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
BYTE UnitToByte(REAL value) { return static_cast<BYTE>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

// Both bounds are inclusive and each channel is tested alone; a low bound above the high one in
// any channel matches nothing.
bool InKey(ARGB color, const std::pair<ARGB, ARGB>& key) {
  for (int c = 0; c < 3; ++c) {
    const ARGB value = (color >> Shifts[c]) & 0xFF;
    if (value < ((key.first >> Shifts[c]) & 0xFF) || value > ((key.second >> Shifts[c]) & 0xFF)) return false;
  }
  return true;
}

bool IsGray(ARGB color) {
  return ((color >> 16) & 0xFF) == ((color >> 8) & 0xFF) && ((color >> 8) & 0xFF) == (color & 0xFF);
}

}  // namespace

// The callback runs only after both checks pass, so SetColorMatrix can dereference its matrix
// inside it.
Status ImageAttributes::Change(ColorAdjustType type, bool valid, const std::function<void(Adjustments&)>& change) {
  if (type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount || !valid) return SetStatus(InvalidParameter);
  change(m_settings[type]);
  return Ok;
}

// Slots are chosen whole, never merged: a bitmap slot holding only a gamma hides a default matrix.
// Types outside the array fall back to the default slot.
const ImageAttributes::Adjustments& ImageAttributes::Effective(ColorAdjustType type) const {
  if (type > ColorAdjustTypeDefault && type < ColorAdjustTypeCount && !m_settings[type].Empty())
    return m_settings[type];
  return m_settings[ColorAdjustTypeDefault];
}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags, ColorAdjustType type) {
  return Change(type, matrix && flags != ColorMatrixFlagsAltGray, [&](Adjustments& settings) {
    settings.matrix = *matrix;
    settings.matrixFlags = flags;
  });
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType type) {
  return Change(type, true, [](Adjustments& settings) { settings.matrix.reset(); });
}

Status ImageAttributes::SetColorKey(const Color& low, const Color& high, ColorAdjustType type) {
  return Change(type, true,
                [&](Adjustments& settings) { settings.key = std::make_pair(low.GetValue(), high.GetValue()); });
}

Status ImageAttributes::ClearColorKey(ColorAdjustType type) {
  return Change(type, true, [](Adjustments& settings) { settings.key.reset(); });
}

Status ImageAttributes::SetGamma(REAL gamma, ColorAdjustType type) {
  // The comparison also turns away NaN.
  return Change(type, gamma > 0, [gamma](Adjustments& settings) { settings.gamma = gamma; });
}

Status ImageAttributes::ClearGamma(ColorAdjustType type) {
  return Change(type, true, [](Adjustments& settings) { settings.gamma.reset(); });
}

Status ImageAttributes::SetWrapMode(WrapMode wrap, const Color& color, bool /*clamp*/) {
  if (wrap < WrapModeTile || wrap > WrapModeClamp) return SetStatus(InvalidParameter);
  m_wrap = wrap;
  m_wrapColor = color;
  return Ok;
}

bool ImageAttributes::IsIdentity(ColorAdjustType type) const { return Effective(type).Empty(); }

ARGB ImageAttributes::Adjust(ARGB color, ColorAdjustType type) const { return Adjust(color, Effective(type)); }

ARGB ImageAttributes::Adjust(ARGB color, const Adjustments& adjustments) {
  // A keyed colour ends here as transparent black, so a matrix cannot make it visible again.
  if (adjustments.key && InKey(color, *adjustments.key)) return 0;
  REAL in[Channels];
  for (int c = 0; c < Channels; ++c) in[c] = static_cast<REAL>((color >> Shifts[c]) & 0xFF) / 255.0F;
  REAL out[Channels] = {in[0], in[1], in[2], in[3]};
  if (adjustments.matrix && !(adjustments.matrixFlags == ColorMatrixFlagsSkipGrays && IsGray(color))) {
    const auto& m = adjustments.matrix->m;
    for (int j = 0; j < Channels; ++j) {
      // Row 4 is the constant 1's share. With red 128, m[0][0] = 0.5, m[4][0] = 0.25 and the rest
      // of the column 0, red becomes 64 + 63.75 = 127.75 in byte terms, stored as 128.
      REAL sum = m[4][j];
      for (int i = 0; i < Channels; ++i) sum += in[i] * m[i][j];
      out[j] = sum;
    }
  }
  // The matrix may leave negative values, and a negative base with a fractional exponent would
  // give NaN, hence the clamp before the power.
  if (adjustments.gamma)
    for (int c = 0; c < 3; ++c) out[c] = std::pow(std::clamp(out[c], 0.0F, 1.0F), *adjustments.gamma);
  ARGB result = 0;
  for (int c = 0; c < Channels; ++c) result |= ARGB(UnitToByte(out[c])) << Shifts[c];
  return result;
}

Status ImageAttributes::Apply(cairo_surface_t* surface, ColorAdjustType type) const {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    return SetStatus(InvalidParameter);
  const Adjustments& adjustments = Effective(type);
  // Leaving early spares untouched pictures the conversion to straight colour and back, which can
  // round translucent pixels.
  if (adjustments.Empty()) return Ok;
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = SurfaceRow(surface, y);
    for (int x = 0; x < width; ++x)
      row[x] = PixelConverter::Premultiply(Adjust(PixelConverter::Unpremultiply(row[x]), adjustments));
  }
  cairo_surface_mark_dirty(surface);
  return Ok;
}

}  // namespace Gdiplus
