#pragma once
// The numbers of the Picture page: brightness and contrast in percent
// (-100 to 100, their sliders 0 to 200 around the middle) and the
// transparency (0 to 255, 255 opaque).
#include <array>

#include "app/format/NumberField.h"

class ImageFormat;

using PictureField = NumberField<ImageFormat>;

namespace PictureFields {

enum Field { kBrightness, kContrast, kTransparency, kCount };
const std::array<PictureField, kCount>& All();

}  // namespace PictureFields
