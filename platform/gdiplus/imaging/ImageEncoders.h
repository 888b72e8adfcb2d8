#pragma once
// The installed image encoders, in this order: BMP, JPEG, GIF, TIFF, PNG.
// Callers pick one by its MIME type and save with its identifier.
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

// How many encoders there are and the bytes GetImageEncoders needs for them.
Status GetImageEncodersSize(UINT* count, UINT* size);
// Fills count entries (size bytes); their texts stay valid for the process.
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

}  // namespace Gdiplus
