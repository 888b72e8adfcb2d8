#pragma once
// A multi-page file being saved: its pages so far and where it goes.
// Internal to the drawing layer.
#include <string>

#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/TiffWriter.h"

namespace Gdiplus {

struct Image::PendingPages {
  TiffWriter writer;
  std::wstring path;
};

}  // namespace Gdiplus
