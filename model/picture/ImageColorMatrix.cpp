#include "model/picture/ImageColorMatrix.h"

namespace {

// The weights of red, green and blue in a colour's luminance.
constexpr float kLuminance[3] = {0.299f, 0.587f, 0.114f};
// How much of the recolour colour tints the grey picture.
constexpr float kTintShare = 0.4f;

}  // namespace

Gdiplus::ColorMatrix ImageColorMatrix(const ImageFormat& format) {
  const float contrast = format.m_contrast / 128.0f + 1;
  const float brightness = format.m_brightness / 128.0f;
  const float opacity = format.m_transparency / 255.0f;
  const float offset = (1 - contrast) / 2 + brightness;
  Gdiplus::ColorMatrix m;
  m.m[3][3] = opacity;
  m.m[4][4] = 1;
  if (format.m_recolor == ImageFormat::kNoRecolor) {
    for (int i = 0; i < 3; ++i) {
      m.m[i][i] = contrast;
      m.m[4][i] = offset;
    }
    return m;
  }
  const auto recolor = static_cast<unsigned>(format.m_recolor);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) m.m[row][column] = kLuminance[row] * contrast;
  for (int i = 0; i < 3; ++i) {
    const float channel = static_cast<float>((recolor >> (8 * i)) & 0xFF) / 255.0f;
    m.m[4][i] = offset + contrast * kTintShare * channel;
  }
  return m;
}
