/*
 * Runs small generated pictures through the quantizer and compares the palette and pixels of the
 * indexed result. GetQuantized does the work in the calling thread and returns null for input it
 * refuses. MakeQuantized gives the same work to a worker, which passes the bitmap to a callback. A
 * new job, Stop or the destructor ends the running job, and a job stopped that way must not call
 * back.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "model/render/QColorQuantizer.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;

static_assert(!std::is_copy_constructible_v<QColorQuantizer> && !std::is_copy_assignable_v<QColorQuantizer>,
              "a quantizer owns its worker");

// A picture of rows of colours: rows[y][x].
std::unique_ptr<Bitmap> Picture(const std::vector<std::vector<ARGB>>& rows,
                                Gdiplus::PixelFormat format = Gdiplus::PixelFormat24bppRGB) {
  // The first row sets the width, so there must be at least one row and no later row should be
  // longer.
  auto picture = std::make_unique<Bitmap>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), format);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      picture->SetPixel(static_cast<int>(x), static_cast<int>(y), Color(rows[y][x]));
  return picture;
}

// A smooth picture of many colours: red across, green down.
std::unique_ptr<Bitmap> Ramp(int size) {
  std::vector<std::vector<ARGB>> rows(size, std::vector<ARGB>(size));
  // Dividing by size - 1 makes the last column and row reach exactly 255, so size must be at least
  // 2.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      rows[y][x] = Color::MakeARGB(255, uint8_t(x * 255 / (size - 1)), uint8_t(y * 255 / (size - 1)), 96);
  return Picture(rows);
}

// GetPaletteSize counts bytes, header included, so the buffer is allocated in bytes and viewed as
// a ColorPalette. The entries are copied out before the buffer goes.
std::vector<ARGB> PaletteOf(Bitmap& bitmap) {
  std::vector<uint8_t> storage(static_cast<size_t>(bitmap.GetPaletteSize()));
  auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(storage.data());
  EXPECT_EQ(bitmap.GetPalette(palette, static_cast<int>(storage.size())), Gdiplus::Ok);
  return std::vector<ARGB>(palette->Entries, palette->Entries + palette->Count);
}

ARGB PixelAt(Bitmap& bitmap, int x, int y) {
  Color color;
  bitmap.GetPixel(x, y, &color);
  return color.GetValue();
}

TEST(QColorQuantizerTest, WebSafeCubeBands) {
  // Each channel moves to one of six levels, 51 apart. In the last pixel 0x55 (85) rises to 102,
  // 0xAA (170) falls to 153 and 0xD6 (214) reaches 255, which gives 0xFF6699FF.
  const std::unique_ptr<Bitmap> picture =
      Picture({{0xFFFF0000, 0xFFFFFFFF, 0xFF000000, 0xFF292929, 0xFF2A2A2A, 0xFF55AAD6}});
  QColorQuantizer quantizer;
  // The web-safe palette is fixed, so a colour count of 0 is accepted here, while the octree
  // refuses it below 8.
  const std::unique_ptr<Bitmap> result = quantizer.GetQuantized(picture.get(), QColorQuantizer::eWebSafe, 0);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetPixelFormat(), Gdiplus::PixelFormat8bppIndexed);
  const std::vector<ARGB> palette = PaletteOf(*result);
  ASSERT_EQ(palette.size(), 256u);
  // Red 220, white 255, black 40; 41 still falls to 0 and 42 to 51.
  EXPECT_EQ(palette[220], 0xFFFF0000);
  // Entry 40 is level 0 in all channels. A step of red adds 36 and a step of green and blue
  // together 7, so red is 40 + 5 * 36 = 220, white 40 + 5 * 43 = 255 and 0x333333 is 40 + 43 = 83.
  EXPECT_EQ(palette[255], 0xFFFFFFFF);
  EXPECT_EQ(palette[40], 0xFF000000);
  EXPECT_EQ(palette[83], 0xFF333333);
  const ARGB expected[] = {0xFFFF0000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF333333, 0xFF6699FF};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelAt(*result, x, 0), expected[x]) << x;
}

TEST(QColorQuantizerTest, OctreeOfAFlatPictureHasItsOneColour) {
  const std::unique_ptr<Bitmap> picture = Picture(std::vector<std::vector<ARGB>>(4, std::vector<ARGB>(5, 0xFF3A7BC5)));
  QColorQuantizer quantizer;
  const std::unique_ptr<Bitmap> result = quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, 256);
  ASSERT_TRUE(result);
  // The palette is as long as the colours found, not as the budget of 256.
  EXPECT_EQ(PaletteOf(*result), std::vector<ARGB>{0xFF3A7BC5});
  EXPECT_EQ(PixelAt(*result, 4, 3), 0xFF3A7BC5u);
}

// Seven strong colours, each under its own branch of the root, and two
// greys that part only at bit 2 and come last: the ninth leaf is one too
// many for eight colours, and the smallest deepest fold that removes a leaf
// merges the greys into their pixel-weighted average.
TEST(QColorQuantizerTest, OctreeFoldsTheSmallestDeepestBranch) {
  // The top bits of red, green and blue form the root's child index, with weights 4, 2 and 1.
  // These colours take children 1 to 7 in this order, which leaves child 0 to the greys.
  const std::vector<ARGB> strong = {0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};
  std::vector<std::vector<ARGB>> rows(3, strong);
  // Three pixels of 0x10 and one of 0x14 average to (3 * 16 + 20) / 4 = 17, the 0x11 of the merged
  // entry.
  rows.push_back({0xFF101010, 0xFF101010, 0xFF101010, 0xFF141414, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  const std::unique_ptr<Bitmap> picture = Picture(rows);
  QColorQuantizer quantizer;
  const std::unique_ptr<Bitmap> result = quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, 8);
  ASSERT_TRUE(result);
  // Leaves depth first, children in index order: the grey branch is child 0.
  const std::vector<ARGB> expected = {0xFF111111, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
                                      0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};
  EXPECT_EQ(PaletteOf(*result), expected);
  EXPECT_EQ(PixelAt(*result, 0, 3), 0xFF111111u);
  EXPECT_EQ(PixelAt(*result, 3, 3), 0xFF111111u);
  EXPECT_EQ(PixelAt(*result, 6, 0), 0xFFFFFFFFu);
}

TEST(QColorQuantizerTest, OctreeKeepsToItsBudget) {
  const std::unique_ptr<Bitmap> picture = Ramp(32);
  QColorQuantizer quantizer;
  struct Case {
    unsigned budget;
    int maxError;  // red plus green difference
  };
  for (const auto [budget, maxError] : {Case{8, 128}, Case{16, 64}, Case{256, 16}}) {
    const std::unique_ptr<Bitmap> result = quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, budget);
    ASSERT_TRUE(result) << budget;
    const std::vector<ARGB> palette = PaletteOf(*result);
    EXPECT_LE(palette.size(), budget);
    // One fold can remove several leaves at once, so the palette may end below its budget, but it
    // should still use at least half of it.
    EXPECT_GE(palette.size(), budget / 2) << budget;
    // Every pixel takes a palette colour near its own.
    for (int y = 0; y < 32; y += 7)
      for (int x = 0; x < 32; x += 5) {
        // Blue is 96 in every pixel of the ramp, so averaging cannot move it and red and green
        // carry the whole error.
        const Color was(PixelAt(*picture, x, y));
        const Color now(PixelAt(*result, x, y));
        EXPECT_LE(std::abs(was.GetR() - now.GetR()) + std::abs(was.GetG() - now.GetG()), maxError) << budget;
      }
  }
}

TEST(QColorQuantizerTest, RefusesWhatItCannotReduce) {
  const std::unique_ptr<Bitmap> picture = Ramp(8);
  QColorQuantizer quantizer;
  // 7 and 257 lie just outside the accepted range; 8 and 256 are used with success in the tests
  // above.
  EXPECT_FALSE(quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, 7));
  EXPECT_FALSE(quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, 257));
  // The budget is valid here, so the unknown mode alone must cause the refusal.
  EXPECT_FALSE(quantizer.GetQuantized(picture.get(), static_cast<QColorQuantizer::Mode>(2), 256));
  EXPECT_FALSE(quantizer.GetQuantized(nullptr, QColorQuantizer::eWebSafe, 256));
}

TEST(QColorQuantizerTest, OtherFormatsAreReadThroughAnOpaqueCopy) {
  // The format carries alpha and the first pixel is half transparent, unlike the 24-bit pictures
  // that the helper makes by default.
  const std::unique_ptr<Bitmap> picture = Picture({{0x80FF0000, 0xFF00FF00}}, Gdiplus::PixelFormat32bppARGB);
  QColorQuantizer quantizer;
  const std::unique_ptr<Bitmap> result = quantizer.GetQuantized(picture.get(), QColorQuantizer::eOctree, 8);
  ASSERT_TRUE(result);
  EXPECT_EQ(PaletteOf(*result).size(), 2u);
  EXPECT_EQ(Color(PixelAt(*result, 1, 0)).GetA(), 255);
}

TEST(QColorQuantizerTest, WorkerHandsTheBitmapOver) {
  const std::unique_ptr<Bitmap> picture = Ramp(64);
  QColorQuantizer quantizer;
  quantizer.Stop();  // none runs
  EXPECT_FALSE(quantizer.IsCalculating());
  // The worker fulfils this promise through a reference, so it must outlive the job. The future
  // then moves the bitmap to the test's thread.
  std::promise<std::unique_ptr<Bitmap>> handed;
  std::future<std::unique_ptr<Bitmap>> result = handed.get_future();
  quantizer.MakeQuantized(
      picture.get(), QColorQuantizer::eOctree,
      [&](std::unique_ptr<Bitmap> bitmap) { handed.set_value(std::move(bitmap)); }, 64);
  // The time limit turns a callback that does not come into a failure; get() alone would block for
  // good.
  ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  const std::unique_ptr<Bitmap> bitmap = result.get();
  ASSERT_TRUE(bitmap);
  EXPECT_LE(PaletteOf(*bitmap).size(), 64u);
  // The result arrives from inside the callback, possibly before the job itself has ended, so Stop
  // comes before the state is checked.
  quantizer.Stop();
  EXPECT_FALSE(quantizer.IsCalculating());
}

TEST(QColorQuantizerTest, ANewJobOrTheEndOfTheQuantizerStopsTheRunningOne) {
  // At 1200 by 1200 pixels the job should still be running when the next call arrives. The
  // pictures, the counter and the promise are declared outside the inner block so that they
  // outlive the quantizer and its worker.
  const std::unique_ptr<Bitmap> large = Ramp(1200);
  const std::unique_ptr<Bitmap> small = Ramp(16);
  std::atomic<int> first{0};
  std::promise<bool> second;
  {
    QColorQuantizer quantizer;
    quantizer.MakeQuantized(
        large.get(), QColorQuantizer::eOctree, [&](std::unique_ptr<Bitmap>) { ++first; }, 256);
    quantizer.MakeQuantized(
        small.get(), QColorQuantizer::eWebSafe,
        [&](std::unique_ptr<Bitmap> bitmap) { second.set_value(bitmap != nullptr); }, 0);
    // Waiting for the second result first gives the check of the counter a fixed point: by then
    // the first job has been replaced and must not have called back.
    EXPECT_TRUE(second.get_future().get());
    EXPECT_EQ(first, 0);
    // Destroyed while a large job runs: the worker is stopped and joined
    // before the quantizer's memory goes.
    quantizer.MakeQuantized(
        large.get(), QColorQuantizer::eOctree, [&](std::unique_ptr<Bitmap>) { ++first; }, 256);
    EXPECT_TRUE(quantizer.IsCalculating());
  }
  EXPECT_EQ(first, 0);
}

}  // namespace
