#pragma once
// A raster picture: made empty at a size and pixel format, copied from
// caller's pixels, or decoded from a file or its bytes. Pixels are read and
// written one at a time, or a rectangle at a time through LockBits in any
// supported format (32-bit ARGB, premultiplied ARGB and RGB, 24-bit RGB,
// 8-, 4- and 1-bit indexed); unlocking a written area converts it back,
// indexed formats taking their palette's nearest colour.
#include <memory>

#include "platform/gdiplus/imaging/Image.h"

namespace Gdiplus {

// A plain copy of a bitmap's pixels for code that wants no drawing object:
// 32-bit pixels 0x00RRGGBB (no alpha), rows top-down, Width apart.
struct DeviceBitmap {
  INT Width = 0;
  INT Height = 0;
  std::vector<uint32_t> Pixels;
};

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  // A copy of the caller's rows of stride bytes in that format.
  Bitmap(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0);
  explicit Bitmap(const WCHAR* filename, bool useEmbeddedColorManagement = false);
  Bitmap(const BYTE* data, size_t size);
  // The pixels of a device bitmap, opaque, reported as 32-bit RGB.
  explicit Bitmap(const DeviceBitmap& bits);
  ~Bitmap() override;

  static Bitmap* FromFile(const WCHAR* filename, bool useEmbeddedColorManagement = false);
  static Bitmap* FromMemory(const BYTE* data, size_t size);

  Bitmap* Clone() const override;
  // A copy of an area in another reported format; null when the area leaves
  // the picture or the format is not supported.
  Bitmap* Clone(const Rect& rect, PixelFormat format) const;
  Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format) const;
  Bitmap* Clone(const RectF& rect, PixelFormat format) const;
  Bitmap* Clone(REAL x, REAL y, REAL width, REAL height, PixelFormat format) const;

  Status GetPixel(INT x, INT y, Color* color) const;
  Status SetPixel(INT x, INT y, const Color& color);

  [[nodiscard]] Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
  Status UnlockBits(BitmapData* data);

  Status SetResolution(REAL dpiX, REAL dpiY);

  // The pixels composed over a background colour (premultiplied, so a
  // transparent background leaves transparent pixels black).
  [[nodiscard]] Status GetHBITMAP(const Color& background, DeviceBitmap* bits) const;

 protected:
  bool IsLocked() const override { return m_lock != nullptr; }

 private:
  struct Lock;

  // False, with the status set, when the size or format is refused.
  bool MakeEmpty(INT width, INT height, PixelFormat format);

  std::unique_ptr<Lock> m_lock;
};

}  // namespace Gdiplus
