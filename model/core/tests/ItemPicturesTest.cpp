// Pictures of items and pages: bitmap sizes and their limit, the drawing
// scale they leave on the page, what they show, library tiles, and
// metafiles in memory and in files.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/render/DrawFlags.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/testing/TestFolder.h"

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using page_drawing_test::ShownPage;

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr unsigned kFlags = DrawFlags::kNoZoom;

// The value includes alpha in its top byte, so a match with kRed also means the pixel is opaque.
ARGB PixelOf(Bitmap& bitmap, int x, int y) {
  Color color;
  bitmap.GetPixel(x, y, &color);
  return color.GetValue();
}

// Each test gets a new fixture, so a drawing scale or display region that a call leaves on the
// page does not reach the next test.
class ItemPicturesTest : public ::testing::Test {
 protected:
  // A red box without line from (x, y), w by h page units.
  DGRect& RedBox(float x, float y, float w, float h) {
    DGRect& box = shown.Add<DGRect>({x, y}, {x + w, y + h});
    box.GetFillFormat().SetSolidColor(DGColor(Color(kRed)));
    // A line would widen the outline, from which the bitmap sizes are taken. UpdateOutline comes
    // last so that it sees the final size and line.
    box.GetLineFormat().m_paint.SetNone();
    box.GetLineFormat().m_weight = 0;
    box.UpdateOutline(false);
    return box;
  }

  // A box without line on the page's background layer.
  DGRect& BackgroundBox(const std::string& name, ARGB color) {
    auto* box = new DGRect;
    shown.page->GetBkLayer()->AppendChild(box, true);
    box->SetRectSize({0, 0}, {400, 300});
    box->SetNameU8(name);
    box->GetFillFormat().SetSolidColor(DGColor(Color(color)));
    box->GetLineFormat().m_paint.SetNone();
    box->UpdateOutline(false);
    return *box;
  }

  // An EMF file read back and played onto white at its own size.
  static std::unique_ptr<Bitmap> Played(const std::filesystem::path& file) {
    Gdiplus::Metafile written(file.wstring().c_str());
    EXPECT_EQ(written.GetLastStatus(), Gdiplus::Ok);
    auto canvas = std::make_unique<Bitmap>(static_cast<int>(written.GetWidth()), static_cast<int>(written.GetHeight()),
                                           Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(canvas.get());
    // White marks what the metafile did not paint; the checks for kWhite rely on this.
    g.Clear(Color(kWhite));
    g.DrawImage(&written, 0.0f, 0.0f);
    return canvas;
  }

  ShownPage shown{400, 300, 500, 400};
  TestFolder files;
};

// Normally a side is the outline times the scale plus one pixel: 100 x 2 + 1 = 201. When a side
// would pass 10922 it stops there and the other shrinks with it, 100 x 10922 / 20000 = 54.6,
// expected as 55. The page then keeps pixels divided by units for each axis, so the two scales
// differ slightly.
TEST_F(ItemPicturesTest, BitmapSizesFollowTheOutlineAndTheLimit) {
  struct Case {
    float w, h, scale;
    int width, height;
    float scaleX, scaleY;
  } cases[] = {
      {100, 50, 2, 201, 101, 2, 2},
      {20000, 100, 1, 10922, 55, 10922 / 20000.0f, 55 / 100.0f},
      {100, 20000, 1, 55, 10922, 55 / 100.0f, 10922 / 20000.0f},
  };
  for (const Case& c : cases) {
    DGRect& box = RedBox(0, 0, c.w, c.h);
    std::unique_ptr<Bitmap> bitmap(box.ToBitmap(Color(kWhite), c.scale, c.scale, kFlags));
    ASSERT_NE(bitmap, nullptr) << c.w;
    EXPECT_EQ(bitmap->GetWidth(), static_cast<unsigned>(c.width)) << c.w;
    EXPECT_EQ(bitmap->GetHeight(), static_cast<unsigned>(c.height)) << c.w;
    EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), c.scaleX) << c.w;
    EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleY(), c.scaleY) << c.w;
    // ToBitmap leaves its scale on the page, so it is put back before the next case.
    shown.page->SetDrawingScale(1, 1);
  }
}

// A null result is the only sign of failure: for an item on no page, for a scale that is zero,
// negative or not finite, and for a target size with a zero side.
TEST_F(ItemPicturesTest, NoBitmapWithoutPageOrVisibleOutline) {
  DGRect loose;
  EXPECT_EQ(loose.ToBitmap(Color(kWhite), 1, 1, kFlags), nullptr);
  DGRect& box = RedBox(10, 10, 40, 20);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float scale : {0.0f, -1.0f, nan, inf}) {
    std::unique_ptr<Bitmap> none(box.ToBitmap(Color(kWhite), scale, 1, kFlags));
    EXPECT_EQ(none, nullptr) << scale;
  }
  std::unique_ptr<Bitmap> none(box.ToBitmap(Color(kWhite), Gdiplus::SizeF(0, 10), kFlags));
  EXPECT_EQ(none, nullptr);
}

// The item's corner moves to the bitmap's origin: the box at (50, 40) is already red at pixel (1,
// 1).
TEST_F(ItemPicturesTest, BitmapShowsTheItemAtItsCornerAndScale) {
  DGRect& box = RedBox(50, 40, 40, 20);
  std::unique_ptr<Bitmap> plain(box.ToBitmap(Color(kWhite), 1, 1, kFlags));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(PixelOf(*plain, 1, 1), kRed);
  EXPECT_EQ(PixelOf(*plain, 38, 18), kRed);
  EXPECT_EQ(plain->GetWidth(), 41u) << "the half pixel added to each side";
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 1) << "scale 1 leaves the page's scale";
  // The size form derives the scale, 20 / 40 = 0.5, and the extra pixel comes on top of the size
  // asked for, hence 21.
  std::unique_ptr<Bitmap> half(box.ToBitmap(Color(kWhite), Gdiplus::SizeF(20, 10), kFlags));
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->GetWidth(), 21u);
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 0.5f);
  // At scale 0.5 this pixel is 36 by 16 units into the box, still inside its 40 by 20.
  EXPECT_EQ(PixelOf(*half, 18, 8), kRed);
}

// The bitmap covers the page, not just its items: 400 x 0.5 + 1 = 201 and 300 x 0.5 + 1 = 151.
// Pixel (62, 62) is page point (124, 124), inside the box, and (20, 20) is (40, 40), outside it.
TEST_F(ItemPicturesTest, PageBitmapShowsItsItemsOverTheBackground) {
  RedBox(100, 100, 50, 50);
  std::unique_ptr<Bitmap> bitmap(shown.page->ToBitmap(Color(kWhite), 0.5f, 0.5f, kFlags));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->GetWidth(), 201u);
  EXPECT_EQ(bitmap->GetHeight(), 151u);
  EXPECT_EQ(PixelOf(*bitmap, 62, 62), kRed);
  EXPECT_EQ(PixelOf(*bitmap, 20, 20), kWhite);
}

// The margin is (32 - 10) / 2 = 11, so the box fills pixels 11 to 20. Unlike ToBitmap, the call is
// expected to leave the page's scale at 1.
TEST_F(ItemPicturesTest, IconCentresSmallItemsUnscaledInTheFrame) {
  DGRect& box = RedBox(0, 0, 10, 10);
  std::unique_ptr<Bitmap> icon(box.ToIcon({32, 32}, 0));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);
  EXPECT_EQ(PixelOf(*icon, 11, 11), kRed);
  EXPECT_EQ(PixelOf(*icon, 18, 18), kRed);
  EXPECT_NE(PixelOf(*icon, 21, 21), kRed) << "10 by 10, not enlarged";
  EXPECT_NE(PixelOf(*icon, 8, 8), kRed);
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 1);
  // Zero, negative and very large frames are refused with null.
  for (Gdiplus::Size bad : {Gdiplus::Size(0, 32), Gdiplus::Size(-5, 5), Gdiplus::Size(100000, 100000)}) {
    std::unique_ptr<Bitmap> none(box.ToIcon(bad, 0));
    EXPECT_EQ(none, nullptr);
  }
}

TEST_F(ItemPicturesTest, MetafileInMemoryDrawsTheItem) {
  DGRect& box = RedBox(0, 0, 40, 20);
  std::unique_ptr<Gdiplus::Metafile> metafile(box.ToMetafile(1, 1, kFlags));
  ASSERT_NE(metafile, nullptr);
  Bitmap canvas(60, 40, Gdiplus::PixelFormat32bppARGB);
  {
    // The block ends the Graphics before the pixels are read, so that pending drawing has reached
    // the canvas.
    Gdiplus::Graphics g(&canvas);
    g.DrawImage(metafile.get(), 0.0f, 0.0f);
  }
  EXPECT_EQ(PixelOf(canvas, 20, 10), kRed);
  // As with bitmaps, a scale that is not a number gives null.
  std::unique_ptr<Gdiplus::Metafile> none(box.ToMetafile(std::numeric_limits<float>::quiet_NaN(), 1, kFlags));
  EXPECT_EQ(none, nullptr);
}

// The target size is twice the box, 80 / 40, and that scale of 2 stays on the page. A path in a
// folder that does not exist makes the call return false.
TEST_F(ItemPicturesTest, MetafileFileReplacesWhatWasThere) {
  const TestFolder scratch;
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path file = folder / "box.emf";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the save replaces it.
  std::ofstream(file) << "old contents that are no metafile";
  DGRect& box = RedBox(0, 0, 40, 20);
  ASSERT_TRUE(box.SaveToMetafile(file.wstring(), Gdiplus::SizeF(80, 40)));
  Gdiplus::Metafile written(file.wstring().c_str());
  EXPECT_EQ(written.GetLastStatus(), Gdiplus::Ok);
  Gdiplus::MetafileHeader header;
  ASSERT_EQ(written.GetMetafileHeader(&header), Gdiplus::Ok);
  EXPECT_TRUE(header.IsEmf() || header.IsEmfPlus());
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 2);
  EXPECT_FALSE(box.SaveToMetafile((folder / "missing" / "x.emf").wstring(), 1, 1));
}

}  // namespace

namespace {

// The two boxes together span x 100 to 250 and y 100 to 190, so 150 by 90 units. Here the bitmap
// has exactly the size asked for, without the extra pixel of ToBitmap.
TEST_F(ItemPicturesTest, ObjectsBitmapHasTheSizeAskedFor) {
  RedBox(100, 100, 50, 40);
  RedBox(200, 150, 50, 40);
  std::unique_ptr<Bitmap> asked(shown.page->ObjectsToBitmap(Gdiplus::SizeF(200, 100), Color(kWhite)));
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->GetWidth(), 200u);
  EXPECT_EQ(asked->GetHeight(), 100u);
  std::unique_ptr<Bitmap> plain(shown.page->ObjectsToBitmap(Gdiplus::SizeF(0, 300), Color(kWhite)));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetWidth(), 150u) << "a zero side keeps scale 1";
  EXPECT_EQ(PixelOf(*plain, 10, 10), kRed);
  // Pixel (140, 10) is page point (240, 110), above the second box, which starts at y 150.
  EXPECT_EQ(PixelOf(*plain, 140, 10), kWhite);
}

}  // namespace

namespace {

// A pixel maps back to the region's corner plus the pixel divided by the scale: (80, 60) is (80 +
// 40, 90 + 30).
TEST_F(ItemPicturesTest, RegionBitmapShowsThatPartOfTheDrawnPage) {
  shown.page->SetPageBackColor(kGreen);
  RedBox(100, 100, 50, 50);
  std::unique_ptr<Bitmap> region(shown.page->RegionToBitmap(80, 90, 100, 40, 2));
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->GetWidth(), 200u);
  EXPECT_EQ(region->GetHeight(), 80u);
  EXPECT_EQ(PixelOf(*region, 20, 10), kGreen) << "page point (90, 95)";
  EXPECT_EQ(PixelOf(*region, 80, 60), kRed) << "page point (120, 120)";
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 2);
  // The page keeps the region widened by 10 units on each side: 80 - 10 = 70 and 100 + 20 = 120.
  EXPECT_TRUE(shown.page->GetDisplayRegion().Equals(Gdiplus::RectF(70, 80, 120, 60)));
}

// Arguments that are refused must not change the page, so both the scale and the display region
// are compared with their values from before. The scale 1e30 is finite, but no bitmap could hold
// the result.
TEST_F(ItemPicturesTest, EmptyRegionOrUnusableScaleGivesNoBitmapAndLeavesThePage) {
  const Gdiplus::RectF region = shown.page->GetDisplayRegion();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    int w, h;
    float scale;
  } cases[] = {{0, 10, 1}, {10, 0, 1}, {-5, 10, 1}, {10, 10, 0}, {10, 10, nan}, {10, 10, 1e30f}};
  for (const auto& c : cases) {
    std::unique_ptr<Bitmap> none(shown.page->RegionToBitmap(0, 0, c.w, c.h, c.scale));
    EXPECT_EQ(none, nullptr) << c.w << " x " << c.h << " at " << c.scale;
  }
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 1);
  EXPECT_TRUE(shown.page->GetDisplayRegion().Equals(region));
}

// The name of the box on the background layer decides. Under kNoBackgroundName the box is not
// drawn and the page's green shows at (20, 20); under another name its blue covers the green. The
// red box is on top in both cases.
TEST_F(ItemPicturesTest, PageMetafileShowsTheBackgroundLayerUnlessItIsEmpty) {
  const std::filesystem::path file = files.Path() / "page.emf";
  shown.page->SetPageBackColor(kGreen);
  DGRect& background = BackgroundBox("Backdrop", kBlue);
  RedBox(100, 100, 50, 50);
  const struct {
    const char* name;
    ARGB under;
  } cases[] = {{"Backdrop", kBlue}, {DGLayer::kNoBackgroundName, kGreen}};
  for (const auto& c : cases) {
    background.SetNameU8(c.name);
    ASSERT_TRUE(shown.page->SaveToMetafile(file.wstring(), 1, 1)) << c.name;
    const std::unique_ptr<Bitmap> played = Played(file);
    EXPECT_EQ(PixelOf(*played, 20, 20), c.under) << c.name;
    EXPECT_EQ(PixelOf(*played, 120, 120), kRed) << c.name;
  }
}

// A failed call also removes the file at the target path. This is checked for a page without
// items, where old contents were in the way, and for a zero scale, where the earlier good metafile
// is lost.
TEST_F(ItemPicturesTest, ObjectsMetafileHoldsTheItemsAloneAtTheSizeAskedFor) {
  const std::filesystem::path file = files.Write("objects.emf", "old contents");
  EXPECT_FALSE(shown.page->ObjectsToMetafile(file.wstring(), Gdiplus::SizeF(100, 100))) << "a page without items";
  EXPECT_FALSE(std::filesystem::exists(file));
  RedBox(100, 100, 50, 40);
  RedBox(200, 150, 50, 40);
  ASSERT_TRUE(shown.page->ObjectsToMetafile(file.wstring(), Gdiplus::SizeF(300, 180)));
  // The items span 150 by 90 units, so 300 by 180 means a scale of 2.
  EXPECT_FLOAT_EQ(shown.page->GetDrawingScaleX(), 2);
  const std::unique_ptr<Bitmap> played = Played(file);
  // The size is allowed to be off by 2, since a metafile stores its frame in physical units and
  // converting back to pixels rounds.
  EXPECT_NEAR(played->GetWidth(), 300, 2);
  EXPECT_NEAR(played->GetHeight(), 180, 2);
  EXPECT_EQ(PixelOf(*played, 10, 10), kRed);
  EXPECT_EQ(PixelOf(*played, 290, 10), kWhite) << "no paper under the items";
  // This is page point (245, 185), inside the second box. The pixel checked before it, (245, 105),
  // lies above that box.
  EXPECT_EQ(PixelOf(*played, 290, 170), kRed);
  EXPECT_FALSE(shown.page->ObjectsToMetafile(file.wstring(), 0, 1));
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
