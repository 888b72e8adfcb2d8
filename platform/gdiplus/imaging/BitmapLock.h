#pragma once
// The state of a bitmap while an area of it is locked. Internal to the
// drawing layer.
#include <memory>
#include <vector>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace Gdiplus {

// The area being locked and its pixels in the caller's format: in the
// caller's buffer or in one of ours. Indexed formats use the bitmap's
// palette when the format is its own, else the format's default palette.
struct Bitmap::Lock {
  Rect area;
  UINT flags = 0;
  PixelFormat format = PixelFormatUndefined;
  std::vector<ARGB> palette;
  std::unique_ptr<BYTE[]> buffer;  // rows are filled whole on locking
  BYTE* scan0 = nullptr;
  INT stride = 0;

  BYTE* Row(INT y) const { return scan0 + ptrdiff_t(y) * stride; }
};

}  // namespace Gdiplus
