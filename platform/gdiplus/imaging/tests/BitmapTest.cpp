/*
 * Checks bitmaps from the outside: creation, single pixels, locked buffers, drawing through cairo,
 * and whole-picture operations. Most tests write known colours by one route and read them back by
 * another, so a mismatch points at the conversion between stored pixels and the reported format.
 * Expected colours are straight ARGB as GetPixel returns them, while the surface underneath is
 * premultiplied. Status checks that later steps depend on use ASSERT, so a failed setup ends the
 * test at once.
 */
#include "platform/gdiplus/imaging/Bitmap.h"

#include "platform/gdiplus/CHandles.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Gdiplus {
namespace {

TEST(BitmapTest, NewBitmapHasSizeFormatAndSurface) {
  Bitmap bitmap(7, 3, PixelFormat24bppRGB);
  ASSERT_EQ(bitmap.GetLastStatus(), Ok);
  EXPECT_EQ(bitmap.GetWidth(), 7U);
  EXPECT_EQ(bitmap.GetHeight(), 3U);
  EXPECT_EQ(bitmap.GetType(), ImageTypeBitmap);
  EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat24bppRGB);
  GUID raw;
  ASSERT_EQ(bitmap.GetRawFormat(&raw), Ok);
  EXPECT_EQ(raw, ImageFormatMemoryBMP);
  EXPECT_EQ(bitmap.GetHorizontalResolution(), 96.0F);
  cairo_surface_t* surface = bitmap.GetCairoSurface();
  ASSERT_NE(surface, nullptr);
  // The surface is ARGB32 although the bitmap reports 24-bit RGB: the format shapes what is read
  // and written, not how pixels are kept.
  EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_width(surface), 7);
  EXPECT_EQ(cairo_image_surface_get_height(surface), 3);
}

TEST(BitmapTest, BadSizesAndFormatsFail) {
  // A side of zero or less and an unsupported format are bad arguments, while sides that are too
  // long count as lack of memory. The limit is tried on width and on height.
  const struct {
    INT width, height;
    PixelFormat format;
    Status expected;
  } cases[] = {
      {0, 5, PixelFormat32bppARGB, InvalidParameter},   {5, -1, PixelFormat32bppARGB, InvalidParameter},
      {5, 5, PixelFormat16bppRGB565, InvalidParameter}, {Image::MaxSide + 1, 1, PixelFormat32bppARGB, OutOfMemory},
      {1, 1000000, PixelFormat32bppARGB, OutOfMemory},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(c.width, c.height, c.format);
    EXPECT_EQ(bitmap.GetLastStatus(), c.expected) << c.width << " x " << c.height;
    EXPECT_EQ(bitmap.GetCairoSurface(), nullptr);
    Color color;
    // Any failure status will do here; what matters is that a bitmap without a surface can still
    // be asked.
    EXPECT_NE(bitmap.GetPixel(0, 0, &color), Ok);
  }
}

// What each format keeps of a colour written into it.
TEST(BitmapTest, SetPixelKeepsWhatTheFormatHolds) {
  // Green 0x40 at alpha 0x80 is stored as 32 and reads back as 64, so that colour survives
  // exactly, whereas zero alpha loses its colour. The indexed cases pick the nearest entry:
  // 0xFF320001 is at squared distance 2 from 0xFF330000. For two colours, grey 0xA0 is 3 × 95² =
  // 27075 from white but 3 × 160² = 76800 from black.
  const struct {
    PixelFormat format;
    ARGB written, read;
  } cases[] = {
      {PixelFormat32bppARGB, 0x80FF4020, 0x80FF4020},   {PixelFormat32bppARGB, 0x00123456, 0x00000000},
      {PixelFormat32bppPARGB, 0xFF102030, 0xFF102030},  {PixelFormat32bppRGB, 0x10FF4020, 0xFFFF4020},
      {PixelFormat24bppRGB, 0x00010203, 0xFF010203},    {PixelFormat8bppIndexed, 0xFF320001, 0xFF330000},
      {PixelFormat4bppIndexed, 0xFF7F0000, 0xFF800000}, {PixelFormat1bppIndexed, 0xFFA0A0A0, 0xFFFFFFFF},
      {PixelFormat1bppIndexed, 0xFF404040, 0xFF000000},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(2, 2, c.format);
    ASSERT_EQ(bitmap.SetPixel(1, 1, Color(c.written)), Ok);
    Color color;
    ASSERT_EQ(bitmap.GetPixel(1, 1, &color), Ok);
    EXPECT_EQ(color.GetValue(), c.read) << std::hex << c.format << " " << c.written;
  }
}

// An untouched pixel is zero in both bitmaps; the format without alpha reports it as opaque.
TEST(BitmapTest, NewPixelsAreTransparentOrOpaqueBlack) {
  Color color;
  Bitmap argb(1, 1, PixelFormat32bppARGB);
  ASSERT_EQ(argb.GetPixel(0, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0U);
  Bitmap rgb(1, 1, PixelFormat24bppRGB);
  ASSERT_EQ(rgb.GetPixel(0, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF000000U);
}

TEST(BitmapTest, PixelsOutsideTheBitmapAreRefused) {
  Bitmap bitmap(2, 2);
  Color color;
  // Column 2 is the first one outside a width of 2. Negative coordinates must be refused too, not
  // wrapped.
  EXPECT_EQ(bitmap.GetPixel(2, 0, &color), InvalidParameter);
  EXPECT_EQ(bitmap.SetPixel(0, -1, Color(0xFFFFFFFF)), InvalidParameter);
}

TEST(BitmapTest, CairoDrawingShowsInPixels) {
  // With no format given the bitmap has alpha, as the undrawn pixel below reads 0.
  Bitmap bitmap(4, 4);
  {
    // Drawing goes straight to the bitmap's own surface, so nothing has to be copied back before
    // GetPixel.
    const CairoPtr cr(cairo_create(bitmap.GetCairoSurface()));
    cairo_set_source_rgba(cr.get(), 1, 0, 0, 1);
    // The edges lie on whole pixels, so there is no smoothing: column 1 is the last one filled and
    // column 2 the first left clear.
    cairo_rectangle(cr.get(), 0, 0, 2, 4);
    cairo_fill(cr.get());
  }
  Color color;
  ASSERT_EQ(bitmap.GetPixel(1, 3, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFFFF0000U);
  ASSERT_EQ(bitmap.GetPixel(2, 3, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0U);
}

TEST(BitmapTest, CloneOfAnAreaCopiesAndConverts) {
  Bitmap bitmap(3, 3);
  ASSERT_EQ(bitmap.SetPixel(2, 1, Color(0x80FF0000)), Ok);
  // The area starts at (1, 1), so source pixel (2, 1) lands at (1, 0). Dropping alpha keeps the
  // red at 0xFF instead of darkening it to its premultiplied 0x80.
  std::unique_ptr<Bitmap> copy(bitmap.Clone(Rect(1, 1, 2, 2), PixelFormat24bppRGB));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetWidth(), 2U);
  EXPECT_EQ(copy->GetPixelFormat(), PixelFormat24bppRGB);
  Color color;
  ASSERT_EQ(copy->GetPixel(1, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFFFF0000U);
  // Columns 2 and 3 are asked of a picture 3 wide, and the next area has no width. Both give null
  // rather than a trimmed copy.
  EXPECT_EQ(bitmap.Clone(Rect(2, 2, 2, 1), PixelFormat32bppARGB), nullptr);
  EXPECT_EQ(bitmap.Clone(Rect(0, 0, 0, 1), PixelFormat32bppARGB), nullptr);
}

// The bytes of a locked row for each format, from a bitmap of two pixels:
// opaque red and half-transparent white.
TEST(BitmapLockBitsTest, ReadLockGivesEachFormatsBytes) {
  // Bytes run blue, green, red, alpha. Two 24-bit pixels fill 6 bytes and the stride adds two zero
  // bytes. Standard red is index 9 and white 15, which pack into 0x9F with the left pixel in the
  // high half. With one bit each, the second pixel is bit 6, hence 0x40. Red is 255² from black
  // and twice that from white.
  const struct {
    PixelFormat format;
    INT stride;
    std::vector<BYTE> bytes;
  } cases[] = {
      {PixelFormat32bppARGB, 8, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80}},
      {PixelFormat32bppPARGB, 8, {0x00, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}},
      {PixelFormat32bppRGB, 8, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {PixelFormat24bppRGB, 8, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {PixelFormat8bppIndexed, 4, {0x09, 0x0F, 0x00, 0x00}},  // standard red and white
      {PixelFormat4bppIndexed, 4, {0x9F, 0x00, 0x00, 0x00}},
      {PixelFormat1bppIndexed, 4, {0x40, 0x00, 0x00, 0x00}},  // red is nearer black
  };
  Bitmap bitmap(2, 1);
  ASSERT_EQ(bitmap.SetPixel(0, 0, Color(0xFFFF0000)), Ok);
  // Alpha counts in the palette distance but adds the same amount for each opaque entry, so this
  // pixel still maps to white.
  ASSERT_EQ(bitmap.SetPixel(1, 0, Color(0x80FFFFFF)), Ok);
  // One bitmap serves all formats, so each lock must be released before the next is taken.
  for (const auto& c : cases) {
    BitmapData data;
    ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, c.format, &data), Ok);
    EXPECT_EQ(data.Width, 2U);
    EXPECT_EQ(data.Height, 1U);
    EXPECT_EQ(data.Stride, c.stride);
    EXPECT_EQ(data.PixelFormat, c.format);
    const auto* bytes = static_cast<const BYTE*>(data.Scan0);
    // Compares the whole stride, so the padding must be zero as well.
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + c.bytes.size()), c.bytes) << std::hex << c.format;
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  }
}

TEST(BitmapLockBitsTest, WrittenPixelsReturnInTheBitmapsOwnFormat) {
  Bitmap bitmap(3, 2, PixelFormat24bppRGB);
  BitmapData data;
  // The area covers (1, 1) and (2, 1), which become the first and second pixel of the buffer.
  const Rect area(1, 1, 2, 1);
  ASSERT_EQ(bitmap.LockBits(&area, ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
  // The first colour survives premultiplying: 0x10 at alpha 0x40 becomes 4, and (4 × 255 + 32) /
  // 64 gives 16 again.
  const uint32_t pixels[2] = {0x40102030, 0xFF0000FF};
  // One copy is enough because the area is a single row; several rows would have to follow
  // data.Stride.
  std::memcpy(data.Scan0, pixels, sizeof pixels);
  ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  Color color;
  ASSERT_EQ(bitmap.GetPixel(1, 1, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF102030U);  // no alpha in 24-bit RGB
  ASSERT_EQ(bitmap.GetPixel(2, 1, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF0000FFU);
  // This pixel lies left of the locked area and must keep its initial black.
  ASSERT_EQ(bitmap.GetPixel(0, 1, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF000000U);
}

TEST(BitmapLockBitsTest, IndexedWritesTakeTheNearestPaletteColour) {
  Bitmap bitmap(2, 1, PixelFormat8bppIndexed);
  BitmapData data;
  ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeWrite, PixelFormat24bppRGB, &data), Ok);
  // Two pixels in blue, green, red order. Red 0xF0 is 15 away from 0xFF but 36 from the cube's
  // 0xCC, so pure red wins. The second differs by one in blue and in green from cube colour
  // 0xFF996633.
  const BYTE bgr[6] = {0x00, 0x00, 0xF0, 0x34, 0x65, 0x99};
  std::memcpy(data.Scan0, bgr, sizeof bgr);
  ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  Color color;
  ASSERT_EQ(bitmap.GetPixel(0, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFFFF0000U);
  ASSERT_EQ(bitmap.GetPixel(1, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF996633U);
}

TEST(BitmapLockBitsTest, CallersBufferIsReadAndWritten) {
  Bitmap bitmap(2, 2);
  ASSERT_EQ(bitmap.SetPixel(1, 1, Color(0xFF00FF00)), Ok);
  uint32_t buffer[2 * 2] = {};
  BitmapData data;
  // With ImageLockModeUserInputBuf the caller sets Scan0 and Stride before locking. A stride of 8
  // bytes is two pixels, so buffer[3] is pixel (1, 1).
  data.Scan0 = buffer;
  data.Stride = 8;
  ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite | ImageLockModeUserInputBuf,
                            PixelFormat32bppARGB, &data),
            Ok);
  EXPECT_EQ(buffer[3], 0xFF00FF00U);
  // Changes in the caller's buffer reach the bitmap at UnlockBits, since the lock also asked for
  // writing.
  buffer[0] = 0xFF0000FF;
  ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  Color color;
  ASSERT_EQ(bitmap.GetPixel(0, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF0000FFU);
}

TEST(BitmapLockBitsTest, LocksAreExclusiveAndChecked) {
  Bitmap bitmap(2, 2);
  BitmapData data;
  // Spans columns 1 and 2 of a bitmap 2 wide. This refusal and the next must leave the bitmap
  // unlocked, or the valid lock after them would fail.
  const Rect outside(1, 1, 2, 1);
  EXPECT_EQ(bitmap.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);
  EXPECT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat16bppRGB555, &data), InvalidParameter);
  ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data), Ok);
  BitmapData second;
  EXPECT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &second), WrongState);
  Color color;
  EXPECT_EQ(bitmap.GetPixel(0, 0, &color), WrongState);
  // Unlocking with data from a refused lock must not end the real one, which the next line still
  // releases. A second release then fails.
  EXPECT_EQ(bitmap.UnlockBits(&second), WrongState);
  EXPECT_EQ(bitmap.UnlockBits(&data), Ok);
  EXPECT_EQ(bitmap.UnlockBits(&data), WrongState);
}

// A 3 x 2 picture whose pixels are numbered 1 to 6 in reading order, as
// where each lands after each turn.
TEST(BitmapTransformTest, RotateFlipMovesEveryPixel) {
  // Turns are clockwise and the flip follows the turn: a quarter turn gives rows 4 1, 5 2, 6 3,
  // and flipping those sideways gives 1 4, 2 5, 3 6.
  const struct {
    RotateFlipType type;
    INT width;
    std::vector<ARGB> order;  // pixel numbers in reading order afterwards
  } cases[] = {
      {RotateNoneFlipNone, 3, {1, 2, 3, 4, 5, 6}}, {Rotate90FlipNone, 2, {4, 1, 5, 2, 6, 3}},
      {Rotate180FlipNone, 3, {6, 5, 4, 3, 2, 1}},  {Rotate270FlipNone, 2, {3, 6, 2, 5, 1, 4}},
      {RotateNoneFlipX, 3, {3, 2, 1, 6, 5, 4}},    {Rotate90FlipX, 2, {1, 4, 2, 5, 3, 6}},
      {RotateNoneFlipY, 3, {4, 5, 6, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(3, 2);
    // Unequal resolutions reveal whether the axes were swapped: after a quarter turn the
    // horizontal value must be the former vertical one, 50.
    bitmap.SetResolution(100, 50);
    // The pixel number sits in the blue byte; full alpha keeps it exact through premultiplying.
    for (INT i = 0; i < 6; ++i) ASSERT_EQ(bitmap.SetPixel(i % 3, i / 3, Color(0xFF000000 | ARGB(i + 1))), Ok);
    ASSERT_EQ(bitmap.RotateFlip(c.type), Ok);
    ASSERT_EQ(bitmap.GetWidth(), UINT(c.width));
    std::vector<ARGB> order;
    for (INT i = 0; i < 6; ++i) {
      Color color;
      ASSERT_EQ(bitmap.GetPixel(i % c.width, i / c.width, &color), Ok);
      order.push_back(color.GetValue() & 0xFF);
    }
    EXPECT_EQ(order, c.order) << c.type;
    EXPECT_EQ(bitmap.GetHorizontalResolution(), c.width == 3 ? 100.0F : 50.0F);
  }
}

TEST(BitmapTransformTest, RotateFlipWaitsForTheLock) {
  Bitmap bitmap(3, 2);
  BitmapData data;
  ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
  // Refused while the buffer is out, and the refusal must leave the lock intact so that UnlockBits
  // still succeeds.
  EXPECT_EQ(bitmap.RotateFlip(Rotate90FlipNone), WrongState);
  EXPECT_EQ(bitmap.UnlockBits(&data), Ok);
}

TEST(BitmapTransformTest, ThumbnailScalesThePicture) {
  Bitmap bitmap(40, 20);
  {
    const CairoPtr cr(cairo_create(bitmap.GetCairoSurface()));
    cairo_set_source_rgb(cr.get(), 0, 0, 1);
    // Only the right half is blue. At one fifth of the size the edge falls between columns 3 and
    // 4, so columns 1 and 6 lie far enough away not to be blended.
    cairo_rectangle(cr.get(), 20, 0, 20, 20);
    cairo_fill(cr.get());
  }
  std::unique_ptr<Image> thumbnail(bitmap.GetThumbnailImage(8, 4));
  ASSERT_NE(thumbnail, nullptr);
  auto& small = static_cast<Bitmap&>(*thumbnail);
  EXPECT_EQ(small.GetWidth(), 8U);
  EXPECT_EQ(small.GetHeight(), 4U);
  Color left, right;
  ASSERT_EQ(small.GetPixel(1, 2, &left), Ok);
  ASSERT_EQ(small.GetPixel(6, 2, &right), Ok);
  EXPECT_EQ(left.GetValue(), 0U);
  EXPECT_EQ(right.GetValue(), 0xFF0000FFU);
  // A size of zero by zero is expected to give the picture's own width here.
  std::unique_ptr<Image> same(bitmap.GetThumbnailImage(0, 0));
  EXPECT_EQ(same->GetWidth(), 40U);
}

TEST(BitmapTransformTest, DeviceBitmapsCarryPixelsBothWays) {
  Bitmap bitmap(2, 1);
  ASSERT_EQ(bitmap.SetPixel(0, 0, Color(0xFF123456)), Ok);
  ASSERT_EQ(bitmap.SetPixel(1, 0, Color(0x80FF0000)), Ok);
  DeviceBitmap bits;
  ASSERT_EQ(bitmap.GetHBITMAP(Color(0xFFFFFFFF), &bits), Ok);
  // Half-transparent red over white: red is 128 + 127 = 255, while green and blue are 127. The top
  // byte stays zero.
  EXPECT_EQ(bits.Pixels, (std::vector<uint32_t>{0x123456, 0xFF7F7F}));
  ASSERT_EQ(bitmap.GetHBITMAP(Color(0), &bits), Ok);
  // Over a zero background only the premultiplied red, 0x80, remains. Going back it reads as
  // opaque dark red, since the alpha is lost.
  EXPECT_EQ(bits.Pixels[1], 0x800000U);
  Bitmap back(bits);
  EXPECT_EQ(back.GetPixelFormat(), PixelFormat32bppRGB);
  Color color;
  ASSERT_EQ(back.GetPixel(1, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF800000U);
  // Claims 3 by 3 but brings no pixels.
  DeviceBitmap wrong{3, 3, {}};
  EXPECT_EQ(Bitmap(wrong).GetLastStatus(), InvalidParameter);
}

}  // namespace
}  // namespace Gdiplus
