/*
 * Lends out a rectangle of pixels in a format the caller picks and takes it back. LockBits
 * converts the area into the caller's buffer or one it allocates, and UnlockBits converts it back
 * if the lock was for writing. The open lock lives in m_lock, so a bitmap has one at a time, and
 * the caller must pass the same BitmapData to UnlockBits to end it.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/BitmapLock.h"
#include "platform/gdiplus/imaging/ImageSurface.h"
#include "platform/gdiplus/imaging/PixelConverter.h"

namespace Gdiplus {

Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
  if (!data || !m_surface || !PixelConverter::IsSupported(format) ||
      !(flags & (ImageLockModeRead | ImageLockModeWrite)))
    return SetStatus(InvalidParameter);
  const Rect area = rect ? *rect : Rect(0, 0, INT(m_width), INT(m_height));
  if (area.IsEmptyArea() || area.X < 0 || area.Y < 0 || area.GetRight() > INT(m_width) ||
      area.GetBottom() > INT(m_height))
    return SetStatus(InvalidParameter);
  if (m_lock) return SetStatus(WrongState);

  // Kept local until everything has succeeded, so an early return leaves the bitmap unlocked.
  auto lock = std::make_unique<Lock>();
  lock->area = area;
  lock->flags = flags;
  lock->format = format;
  lock->palette = format == m_pixelFormat ? m_palette : PixelConverter::DefaultPalette(format);
  const INT rowBytes = PixelConverter::Stride(format, UINT(area.Width));
  // The caller's buffer must outlive the lock, since UnlockBits reads it again. Its stride may be
  // negative, but its size must cover a full row.
  if (flags & ImageLockModeUserInputBuf) {
    if (!data->Scan0 || std::abs(data->Stride) < rowBytes) return SetStatus(InvalidParameter);
    lock->scan0 = static_cast<BYTE*>(data->Scan0);
    lock->stride = data->Stride;
  } else {
    // The memory starts uninitialised; the loop below has to write each row to its full length,
    // padding included.
    lock->buffer = std::make_unique_for_overwrite<BYTE[]>(size_t(rowBytes) * size_t(area.Height));
    lock->scan0 = lock->buffer.get();
    lock->stride = rowBytes;
  }
  // Written areas are filled with the current pixels too, so a caller that
  // writes part of them changes nothing else.
  const PixelConverter converter(format, lock->palette);
  cairo_surface_flush(m_surface.get());
  // Rounds the bits up to whole bytes: 3 pixels of 24 bits use 9 bytes, and 10 pixels of 1 bit use
  // 2. The product is taken in 64 bits so that wide rows cannot overflow.
  const INT usedBytes = INT((uint64_t(area.Width) * GetPixelFormatSize(format) + 7) / 8);
  for (INT y = 0; y < area.Height; ++y) {
    // Indexed pixels share bytes, so their rows start cleared; the padding
    // after the last pixel is cleared for every format.
    BYTE* row = lock->Row(y);
    std::fill(row + (IsIndexedPixelFormat(format) ? 0 : usedBytes), row + rowBytes, BYTE(0));
    converter.ToFormat(SurfaceRow(m_surface.get(), area.Y + y) + area.X, UINT(area.Width), row);
  }

  data->Width = UINT(area.Width);
  data->Height = UINT(area.Height);
  data->Stride = lock->stride;
  data->PixelFormat = format;
  data->Scan0 = lock->scan0;
  // The lock's address serves as a token that ties this data to this lock. Moving the unique_ptr
  // below does not change it.
  data->Reserved = reinterpret_cast<uintptr_t>(lock.get());
  m_lock = std::move(lock);
  return Ok;
}

Status Bitmap::UnlockBits(BitmapData* data) {
  if (!data) return SetStatus(InvalidParameter);
  // Data from another lock is refused and the current lock stays open.
  if (!m_lock || data->Reserved != reinterpret_cast<uintptr_t>(m_lock.get())) return SetStatus(WrongState);
  // Taking the lock out of the member unlocks the bitmap on every path from here. A buffer
  // allocated by LockBits is freed on return, so Scan0 is then no longer valid.
  const std::unique_ptr<Lock> lock = std::move(m_lock);
  if (!(lock->flags & ImageLockModeWrite)) return Ok;
  const PixelConverter from(lock->format, lock->palette);
  const PixelConverter own(m_pixelFormat, m_palette);
  const Rect& area = lock->area;
  for (INT y = 0; y < area.Height; ++y) {
    uint32_t* row = SurfaceRow(m_surface.get(), area.Y + y) + area.X;
    from.FromFormat(lock->Row(y), UINT(area.Width), row);
    // Pixels from a different format may hold colours the bitmap's own format cannot, so they are
    // fitted to it in place.
    if (lock->format != m_pixelFormat)
      std::transform(row, row + area.Width, row, [&own](uint32_t pixel) { return own.Conform(pixel); });
  }
  cairo_surface_mark_dirty_rectangle(m_surface.get(), area.X, area.Y, area.Width, area.Height);
  return Ok;
}

}  // namespace Gdiplus
