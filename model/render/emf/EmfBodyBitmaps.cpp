// The bitmap records: a source bitmap drawn into a destination with a
// raster operation, through a mask, onto a parallelogram, or with a
// transparent colour.
#include <algorithm>
#include <cmath>

#include "model/render/emf/EmfBody.h"
#include "model/render/emf/EmfDib.h"
#include "model/render/emf/EmfRasterOp.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// The working bitmap of an emulated operation: source-sized unless the
// source is large, then destination-sized (doubled when small).
constexpr float LargeSource = 999;
constexpr float SmallDestination = 500;
constexpr double MaxWorkPixels = 1 << 20;

// The source bitmap of a record, from the offset and size fields of its
// header and of its bits.
std::optional<DibImage> SourceBitmap(const EmfRecord& record, size_t infoField, size_t bitsField) {
  const auto info = record.BytesAt(infoField, infoField + 4);
  const auto bits = record.BytesAt(bitsField, bitsField + 4);
  if (info.empty() || record.U32(infoField) == 0 || record.U32(bitsField) == 0) return std::nullopt;
  return DecodeDib(info, bits);
}

RectF Rect4(const EmfRecord& record, size_t x, size_t y, size_t w, size_t h) {
  return RectF(REAL(record.I32(x)), REAL(record.I32(y)), REAL(record.I32(w)), REAL(record.I32(h)));
}

// The source rectangle through the record's source transform.
RectF ThroughTransform(const EmfRecord& record, size_t xform, RectF source) {
  float m[6];
  for (int i = 0; i < 6; ++i) {
    m[i] = record.F32(xform + 4 * size_t(i));
    if (!std::isfinite(m[i])) return source;
  }
  const Matrix matrix(m[0], m[1], m[2], m[3], m[4], m[5]);
  if (matrix.IsIdentity() || !matrix.IsInvertible()) return source;
  const PointF a = matrix.Transform(PointF(source.X, source.Y));
  const PointF b = matrix.Transform(PointF(source.GetRight(), source.GetBottom()));
  return RectF(a.X, a.Y, b.X - a.X, b.Y - a.Y);
}

// The three corners of a destination rectangle (mirrored for negative
// sizes).
void Corners(const RectF& rect, PointF* points) {
  points[0] = PointF(rect.X, rect.Y);
  points[1] = PointF(rect.X + rect.Width, rect.Y);
  points[2] = PointF(rect.X, rect.Y + rect.Height);
}

// The mask's bits from (x, y) on, repeating over its size, become the
// source's alpha: opaque where a bit is 1, transparent elsewhere.
void ApplyMask(const DibImage& mask, int64_t x0, int64_t y0, DibImage* source) {
  for (int y = 0; y < source->Height; ++y) {
    const int64_t v = ((y + y0) % mask.Height + mask.Height) % mask.Height;
    for (int x = 0; x < source->Width; ++x) {
      const int64_t u = ((x + x0) % mask.Width + mask.Width) % mask.Width;
      const bool on = (mask.Pixels[size_t(v) * size_t(mask.Width) + size_t(u)] & 0xFFFFFF) != 0;
      uint32_t& pixel = source->Pixels[size_t(y) * size_t(source->Width) + size_t(x)];
      pixel = on ? (pixel | 0xFF000000) : 0;
    }
  }
}

}  // namespace

void EmfBody::DrawBitmap(const DibImage& source, const RectF& sourceRect, const PointF* dest,
                         const ImageAttributes* attributes) {
  const std::unique_ptr<Bitmap> bitmap = source.ToBitmap();
  if (!bitmap) return;
  if (attributes == nullptr) attributes = m_imageAttributes.get();
  // Halftone stretching blends; the other stretch modes pick pixels.
  m_graphics->SetInterpolationMode(m_dc.stretchMode == HALFTONE ? InterpolationModeHighQualityBilinear
                                                                : InterpolationModeNearestNeighbor);
  m_graphics->DrawImage(bitmap.get(), dest, 3, sourceRect.X, sourceRect.Y, sourceRect.Width, sourceRect.Height,
                        UnitPixel, attributes);
}

void EmfBody::emfDrawImage(const DibImage& source, RectF sourceRect, const RectF& dest, uint8_t rop,
                           const ImageAttributes* attributes) {
  if (rop == RopBlackness || rop == RopWhiteness || rop == RopPatternCopy) return emfPatBlt(dest, rop);
  PointF corners[3];
  Corners(dest, corners);
  if (rop == RopSourceCopy) return DrawBitmap(source, sourceRect, corners, attributes);
  // The operation runs over a working bitmap sampled from the source.
  float w = std::abs(sourceRect.Width), h = std::abs(sourceRect.Height);
  if (w > LargeSource || h > LargeSource) {
    w = std::abs(dest.Width);
    h = std::abs(dest.Height);
    if (w < SmallDestination && h < SmallDestination) {
      w *= 2;
      h *= 2;
    }
  }
  if (!(w >= 1 && h >= 1)) return;
  // Emulation costs per working pixel: larger destinations are stretched
  // from a working bitmap of bounded size.
  if (double(w) * h > MaxWorkPixels) {
    const double shrink = std::sqrt(MaxWorkPixels / (double(w) * h));
    w = std::max(1.0F, std::floor(w * float(shrink)));
    h = std::max(1.0F, std::floor(h * float(shrink)));
  }
  DibImage work;
  work.Width = static_cast<int>(w);
  work.Height = static_cast<int>(h);
  work.Pixels.resize(size_t(work.Width) * size_t(work.Height));
  const uint32_t pattern = PatternColor();
  for (int y = 0; y < work.Height; ++y) {
    const double sy = sourceRect.Y + (y + 0.5) * sourceRect.Height / work.Height;
    for (int x = 0; x < work.Width; ++x) {
      const double sx = sourceRect.X + (x + 0.5) * sourceRect.Width / work.Width;
      uint32_t pixel = 0;
      if (sx >= 0 && sy >= 0 && sx < source.Width && sy < source.Height)
        pixel = source.Pixels[size_t(sy) * size_t(source.Width) + size_t(sx)];
      work.Pixels[size_t(y) * size_t(work.Width) + size_t(x)] = ApplyRop3(rop, pixel, pattern);
    }
  }
  DrawBitmap(work, RectF(0, 0, REAL(work.Width), REAL(work.Height)), corners, attributes);
}

// Bit block transfers, stretched or not: destination x, y, width, height,
// operation, source x, y, source transform, background colour, usage,
// header and bits; the stretching form adds the source size.
void EmfBody::emfBitBlt(const EmfRecord& record) {
  if (!record.Has(8, 92)) return;
  const RectF dest = Rect4(record, 24, 28, 32, 36);
  const uint8_t rop = RopIndex(record.U32(40));
  const std::optional<DibImage> source = SourceBitmap(record, 84, 92);
  if (!source) {
    if (rop == RopPatternCopy || record.Type() == EMR_STRETCHBLT) emfPatBlt(dest, rop);
    return;
  }
  RectF sourceRect(REAL(record.I32(44)), REAL(record.I32(48)), dest.Width, dest.Height);
  if (record.Type() == EMR_STRETCHBLT) {
    if (!record.Has(100, 8)) return;
    sourceRect.Width = REAL(record.I32(100));
    sourceRect.Height = REAL(record.I32(104));
  }
  emfDrawImage(*source, ThroughTransform(record, 52, sourceRect), dest, rop);
}

void EmfBody::emfStretchDIBits(const EmfRecord& record) {
  if (!record.Has(8, 72)) return;
  const RectF dest(REAL(record.I32(24)), REAL(record.I32(28)), REAL(record.I32(72)), REAL(record.I32(76)));
  const uint8_t rop = RopIndex(record.U32(68));
  const std::optional<DibImage> source = SourceBitmap(record, 48, 56);
  if (!source) return emfPatBlt(dest, rop);
  emfDrawImage(*source, Rect4(record, 32, 36, 40, 44), dest, rop);
}

void EmfBody::emfSetDIBitsToDevice(const EmfRecord& record) {
  if (!record.Has(8, 68)) return;
  const RectF sourceRect = Rect4(record, 32, 36, 40, 44);
  const RectF dest(REAL(record.I32(24)), REAL(record.I32(28)), sourceRect.Width, sourceRect.Height);
  const std::optional<DibImage> source = SourceBitmap(record, 48, 56);
  if (source) emfDrawImage(*source, sourceRect, dest, RopSourceCopy);
}

// With a mask, the source shows where the mask's bits are 1; without one
// the operation's index applies as for a block transfer.
void EmfBody::emfMaskBlt(const EmfRecord& record) {
  if (!record.Has(8, 120)) return;
  const RectF dest = Rect4(record, 24, 28, 32, 36);
  const uint8_t rop = RopIndex(record.U32(40));
  std::optional<DibImage> source = SourceBitmap(record, 84, 92);
  if (!source) return emfPatBlt(dest, rop);
  const RectF sourceRect =
      ThroughTransform(record, 52, RectF(REAL(record.I32(44)), REAL(record.I32(48)), dest.Width, dest.Height));
  const std::optional<DibImage> mask = SourceBitmap(record, 112, 120);
  if (!mask) return emfDrawImage(*source, sourceRect, dest, rop);
  ApplyMask(*mask, record.I32(100), record.I32(104), &*source);
  PointF corners[3];
  Corners(dest, corners);
  DrawBitmap(*source, sourceRect, corners, nullptr);
}

// The source onto the parallelogram of three points, through the mask
// when there is one.
void EmfBody::emfDrawImagePlg(const EmfRecord& record) {
  if (!record.Has(8, 132)) return;
  std::optional<DibImage> source = SourceBitmap(record, 96, 104);
  if (!source) return;
  PointF corners[3] = {record.Point32(24), record.Point32(32), record.Point32(40)};
  const RectF sourceRect = Rect4(record, 48, 52, 56, 60);
  if (const std::optional<DibImage> mask = SourceBitmap(record, 124, 132)) {
    ApplyMask(*mask, record.I32(112), record.I32(116), &*source);
  }
  DrawBitmap(*source, sourceRect, corners, nullptr);
}

// The transparent colour of the record becomes fully transparent.
void EmfBody::emfDrawImageTransparent(const EmfRecord& record) {
  if (!record.Has(8, 100)) return;
  const std::optional<DibImage> source = SourceBitmap(record, 84, 92);
  if (!source) return;
  const RectF dest = Rect4(record, 24, 28, 32, 36);
  const RectF sourceRect = ThroughTransform(record, 52, Rect4(record, 44, 48, 100, 104));
  const Color key = ColorFromRef(record.U32(40));
  ImageAttributes attributes;
  attributes.SetColorKey(key, key);
  PointF corners[3];
  Corners(dest, corners);
  DrawBitmap(*source, sourceRect, corners, &attributes);
}

}  // namespace Emf
