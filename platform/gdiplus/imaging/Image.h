#pragma once
// A picture: its size, resolution, reported pixel format, palette and the
// file format it came from. A raster picture keeps its pixels in one cairo
// image surface of premultiplied 32-bit ARGB whatever format it reports; the
// reported format shapes what callers read, lock and save (no alpha for the
// RGB formats, palette colours for the indexed ones), so drawing code can
// always paint from and into the surface directly. Translucent colours keep
// the precision of their premultiplied form.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Gdiplus {

class Image : public LastStatus {
 public:
  // Neither side of a picture may exceed this many pixels: larger sizes,
  // made or declared by a file, fail before anything is allocated.
  static constexpr INT MaxSide = 30000;

  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // A new picture decoded from a file or from the bytes of a file; never
  // null: a picture that could not be decoded reports its failure through
  // GetLastStatus and has no pixels.
  static Image* FromFile(const WCHAR* filename, bool useEmbeddedColorManagement = false);
  static Image* FromMemory(const BYTE* data, size_t size);

  virtual Image* Clone() const = 0;

  ImageType GetType() const { return m_type; }
  // In pixels at the picture's resolution.
  virtual UINT GetWidth() const { return m_width; }
  virtual UINT GetHeight() const { return m_height; }
  PixelFormat GetPixelFormat() const { return m_pixelFormat; }
  Status GetRawFormat(GUID* format) const;
  UINT GetFlags() const;
  REAL GetHorizontalResolution() const { return m_dpiX; }
  REAL GetVerticalResolution() const { return m_dpiY; }
  Status GetPhysicalDimension(SizeF* size) const;

  // Palette size in bytes (a ColorPalette header plus its entries); pictures
  // without a palette report an empty one.
  INT GetPaletteSize() const;
  Status GetPalette(ColorPalette* palette, INT size) const;
  Status SetPalette(const ColorPalette* palette);

  // A new picture of the given size (the picture's own when both are 0)
  // scaled from this one; null when this one has no pixels.
  Image* GetThumbnailImage(UINT width, UINT height) const;
  // Turns the picture clockwise by quarter turns, then mirrors it.
  Status RotateFlip(RotateFlipType type);

  // Encodes with the encoder of that identifier (see GetImageEncoders);
  // nothing is written when there is no such encoder or encoding fails.
  [[nodiscard]] Status Save(const WCHAR* filename, const CLSID* encoder, const EncoderParameters* params = nullptr);
  [[nodiscard]] Status Save(std::vector<BYTE>* bytes, const CLSID* encoder,
                            const EncoderParameters* params = nullptr) const;
  // Multi-page TIFF files: Save to a file with the TIFF encoder and the
  // save flag EncoderValueMultiFrame starts one with this picture as first
  // page; SaveAdd with EncoderValueFrameDimensionPage adds a picture as the
  // next page, and SaveAdd with EncoderValueFlush writes the file.
  Status SaveAdd(const EncoderParameters* params);
  Status SaveAdd(Image* newImage, const EncoderParameters* params);

  // The pixels as a premultiplied ARGB32 cairo image surface owned by the
  // picture, or null for a picture without pixels. Whoever writes into it
  // calls cairo_surface_flush before and cairo_surface_mark_dirty after.
  cairo_surface_t* GetCairoSurface() const { return m_surface.get(); }

 protected:
  Image();

  // Takes the surface over; null (making it failed) reports OutOfMemory.
  Status AdoptSurface(CairoSurfacePtr surface);
  // Copies the reported attributes (format, palette, raw format, resolution).
  void CopyAttributes(const Image& from);
  // While pixels are locked, nothing may move them.
  virtual bool IsLocked() const { return false; }
  // Decodes a file's bytes into this picture, or sets the failed status.
  void Load(const BYTE* data, size_t size);
  void LoadFile(const WCHAR* filename);

  ImageType m_type = ImageTypeUnknown;
  UINT m_width = 0;
  UINT m_height = 0;
  PixelFormat m_pixelFormat = PixelFormatUndefined;
  GUID m_rawFormat = ImageFormatUndefined;
  REAL m_dpiX = 96;
  REAL m_dpiY = 96;
  UINT m_paletteFlags = 0;
  std::vector<ARGB> m_palette;
  CairoSurfacePtr m_surface;

 private:
  struct PendingPages;

  Status Encode(const CLSID* encoder, const EncoderParameters* params, std::vector<BYTE>* bytes) const;
  Status AddPage(const Image& page);

  std::unique_ptr<PendingPages> m_pendingPages;
};

}  // namespace Gdiplus
