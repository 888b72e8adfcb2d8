/*
 * Checks in-memory bitmaps: creation, pixel access, cloning and their link to a Cairo surface.
 * Most tests write through SetPixel or Cairo and read back through GetPixel, so they see what the
 * pixel format retains rather than how it is stored. Bad sizes, formats and coordinates must give
 * a failed status or a null clone.
 */
#include "platform/gdiplus/Bitmap.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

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
  // The surface is ARGB32 even though the bitmap reports 24 bits; the reported format and the
  // storage are separate things.
  EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_width(surface), 7);
  EXPECT_EQ(cairo_image_surface_get_height(surface), 3);
}

TEST(BitmapTest, BadSizesAndFormatsFail) {
  const struct {
    INT width, height;
    PixelFormat format;
    Status expected;
  } cases[] = {
      {0, 5, PixelFormat32bppARGB, InvalidParameter},
      {5, -1, PixelFormat32bppARGB, InvalidParameter},
      {5, 5, PixelFormat16bppRGB565, InvalidParameter},
      {Image::MaxSide + 1, 1, PixelFormat32bppARGB, OutOfMemory},
      {1, 1000000, PixelFormat32bppARGB, OutOfMemory},
  };
  // A constructor cannot return a status, so the failure is read from GetLastStatus, and the
  // object must stay usable enough to refuse GetPixel.
  for (const auto& c : cases) {
    Bitmap bitmap(c.width, c.height, c.format);
    EXPECT_EQ(bitmap.GetLastStatus(), c.expected) << c.width << " x " << c.height;
    EXPECT_EQ(bitmap.GetCairoSurface(), nullptr);
    Color color;
    EXPECT_NE(bitmap.GetPixel(0, 0, &color), Ok);
  }
}

// What each format keeps of a colour written into it.
TEST(BitmapTest, SetPixelKeepsWhatTheFormatHolds) {
  const struct {
    PixelFormat format;
    ARGB written, read;
  } cases[] = {
      {PixelFormat32bppARGB, 0x80FF4020, 0x80FF4020},
      {PixelFormat32bppARGB, 0x00123456, 0x00000000},
      {PixelFormat32bppPARGB, 0xFF102030, 0xFF102030},
      {PixelFormat32bppRGB, 0x10FF4020, 0xFFFF4020},
      {PixelFormat24bppRGB, 0x00010203, 0xFF010203},
      {PixelFormat8bppIndexed, 0xFF320001, 0xFF330000},
      {PixelFormat4bppIndexed, 0xFF7F0000, 0xFF800000},
      {PixelFormat1bppIndexed, 0xFFA0A0A0, 0xFFFFFFFF},
      {PixelFormat1bppIndexed, 0xFF404040, 0xFF000000},
  };
  // Colour under zero alpha is lost, and formats without alpha read back opaque. Indexed formats
  // take a near palette entry: in 8 bits 0x32 becomes 0x33, and in 1 bit 0xA0 becomes white, being
  // 95 away from 255 but 160 from 0.
  for (const auto& c : cases) {
    Bitmap bitmap(2, 2, c.format);
    ASSERT_EQ(bitmap.SetPixel(1, 1, Color(c.written)), Ok);
    Color color;
    ASSERT_EQ(bitmap.GetPixel(1, 1, &color), Ok);
    EXPECT_EQ(color.GetValue(), c.read) << std::hex << c.format << " " << c.written;
  }
}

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
  EXPECT_EQ(bitmap.GetPixel(2, 0, &color), InvalidParameter);
  EXPECT_EQ(bitmap.SetPixel(0, -1, Color(0xFFFFFFFF)), InvalidParameter);
}

TEST(BitmapTest, CairoDrawingShowsInPixels) {
  Bitmap bitmap(4, 4);
  cairo_t* cr = cairo_create(bitmap.GetCairoSurface());
  cairo_set_source_rgba(cr, 1, 0, 0, 1);
  // The edges lie on whole pixels, so columns 0 and 1 are fully red and no blended edge reaches
  // column 2.
  cairo_rectangle(cr, 0, 0, 2, 4);
  cairo_fill(cr);
  cairo_destroy(cr);
  Color color;
  ASSERT_EQ(bitmap.GetPixel(1, 3, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFFFF0000U);
  ASSERT_EQ(bitmap.GetPixel(2, 3, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0U);
}

TEST(BitmapTest, CloneOfAnAreaCopiesAndConverts) {
  Bitmap bitmap(3, 3);
  ASSERT_EQ(bitmap.SetPixel(2, 1, Color(0x80FF0000)), Ok);
  // The area starts at (1, 1), so source pixel (2, 1) lands at (1, 0) in the copy. Dropping alpha
  // must leave red at 0xFF, not at the half value a premultiplied pixel holds.
  std::unique_ptr<Bitmap> copy(bitmap.Clone(Rect(1, 1, 2, 2), PixelFormat24bppRGB));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetWidth(), 2U);
  EXPECT_EQ(copy->GetPixelFormat(), PixelFormat24bppRGB);
  Color color;
  ASSERT_EQ(copy->GetPixel(1, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFFFF0000U);
  // This area reaches column 4 of a bitmap 3 wide; it is refused, not clipped.
  EXPECT_EQ(bitmap.Clone(Rect(2, 2, 2, 1), PixelFormat32bppARGB), nullptr);
  EXPECT_EQ(bitmap.Clone(Rect(0, 0, 0, 1), PixelFormat32bppARGB), nullptr);
}

}  // namespace
}  // namespace Gdiplus
