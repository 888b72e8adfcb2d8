#pragma once
// A metafile rendered as a bitmap at its own pixel size, for writers that
// embed pictures rather than drawing calls.
#include <memory>

#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace MetafilePicture {

// The largest side a rendering takes; larger metafiles are scaled down to
// it, keeping their aspect, so that a damaged header cannot claim memory
// beyond reason.
constexpr float kLargestSide = 4096;

// Null for a metafile with a side below one pixel.
std::unique_ptr<Gdiplus::Bitmap> Render(Gdiplus::Metafile& metafile);

}  // namespace MetafilePicture
