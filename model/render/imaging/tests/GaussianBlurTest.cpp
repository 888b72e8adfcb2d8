/*
 * Tests the blur against a slow, direct calculation of the same weighted sums and against
 * properties that can be worked out by hand. The reference shares the multiplier and shift tables
 * with the code under test, so the tables get a test of their own. The remaining tests go through
 * BlurBitmap and check its margin, its limits and the ownership of its result, which each test
 * that receives a bitmap takes over.
 */
#include "model/render/imaging/GaussianBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Pixels = std::vector<uint8_t>;

// The blur written out directly: each output is the triangle-weighted sum of
// the 2r + 1 inputs around it (weight r + 1 in the middle, 1 at the ends,
// end pixels repeated beyond the line), times the table's multiplier,
// shifted; rows first, then columns of the rows' result.
void ReferenceLine(uint8_t* line, int length, int step, unsigned r) {
  // The line is overwritten in place, so the sums must read from a copy; otherwise pixels already
  // blurred would feed into their neighbours.
  const Pixels input = [&] {
    Pixels copy(size_t(length) * 4);
    for (int i = 0; i < length; ++i) std::copy_n(line + ptrdiff_t(i) * step, 4, copy.begin() + 4 * i);
    return copy;
  }();
  for (int x = 0; x < length; ++x)
    for (int c = 0; c < 4; ++c) {
      uint64_t sum = 0;
      for (int k = -int(r); k <= int(r); ++k) {
        const int at = std::clamp(x + k, 0, length - 1);
        // For r = 2 the weights are 1, 2, 3, 2, 1, together 9 = (r + 1)². A flat line of 255 sums
        // to 2295, and 2295 × 456 >> 12 is 255 again.
        sum += uint64_t(input[size_t(at) * 4 + c]) * (r + 1 - unsigned(std::abs(k)));
      }
      line[ptrdiff_t(x) * step + c] =
          uint8_t((sum * GaussianBlur::g_gus_blur_mul[r]) >> GaussianBlur::g_gus_blur_shr[r]);
    }
}

void ReferenceBlur(Pixels& pixels, int width, int height, unsigned r) {
  // All rows must be finished before the first column is read. Each pass rounds down, so swapping
  // the passes could change single values and break the exact comparison.
  for (int y = 0; y < height; ++y) ReferenceLine(pixels.data() + size_t(y) * width * 4, width, 4, r);
  for (int x = 0; x < width; ++x) ReferenceLine(pixels.data() + size_t(x) * 4, height, width * 4, r);
}

// A fixed picture of pseudo-random bytes with a few hard edges.
Pixels FixedPicture(int width, int height) {
  Pixels pixels(size_t(width) * height * 4);
  // A fixed seed gives the same picture on each run, so a failure can be repeated.
  uint32_t state = 12345;
  for (auto& byte : pixels) {
    state = state * 1103515245 + 12345;
    // Takes the higher bits, because the low bits of such a generator repeat after short periods.
    byte = uint8_t(state >> 16);
  }
  // Sets the column at width / 2 to opaque white, which makes a hard edge in each row.
  for (int y = 0; y < height; ++y) std::fill_n(pixels.begin() + (size_t(y) * width + width / 2) * 4, 4, 255);
  return pixels;
}

TEST(GaussianBlurTest, TablesAreThePublishedOnes) {
  // Radii 0, 1 and 3 are exact: 512 >> 9 is 1, 512 / 2048 is 1/4 and 512 / 8192 is 1/16. Radius 2
  // only approximates 1/9, with 456 / 4096.
  const struct {
    unsigned radius;
    uint16_t mul;
    uint8_t shr;
  } cases[] = {{0, 512, 9},   {1, 512, 11},  {2, 456, 12},  {3, 512, 13},   {4, 328, 13},  {22, 496, 18},
               {44, 259, 19}, {62, 265, 20}, {63, 512, 21}, {253, 261, 24}, {254, 259, 24}};
  for (const auto& c : cases) {
    EXPECT_EQ(GaussianBlur::g_gus_blur_mul[c.radius], c.mul) << c.radius;
    EXPECT_EQ(GaussianBlur::g_gus_blur_shr[c.radius], c.shr) << c.radius;
  }
}

TEST(GaussianBlurTest, StackBlurMatchesTheWeightedSums) {
  const int width = 37, height = 23;
  // Radii 30 and 254 make windows of 61 and 509 pixels, wider than the whole picture, so the
  // repeated end pixels are tested on both sides at once.
  for (const unsigned radius : {1U, 5U, 30U, 254U}) {
    Pixels expected = FixedPicture(width, height);
    Pixels actual = expected;
    ReferenceBlur(expected, width, height, radius);
    GaussianBlur::StackBlur(actual.data(), width, height, width * 4, radius);
    EXPECT_EQ(actual, expected) << "radius " << radius;
  }
}

TEST(GaussianBlurTest, NullSourceLeavesTheResult) {
  // A marker that is compared but never dereferenced; null would not show whether the result had
  // been overwritten with null.
  Gdiplus::Bitmap* result = reinterpret_cast<Gdiplus::Bitmap*>(0x1);
  GaussianBlur::BlurBitmap(nullptr, 3, &result);
  EXPECT_EQ(result, reinterpret_cast<Gdiplus::Bitmap*>(0x1));
}

TEST(GaussianBlurTest, RadiusZeroCopiesTheSource) {
  Gdiplus::Bitmap source(4, 3);
  ASSERT_EQ(source.SetPixel(1, 2, Gdiplus::Color(0xFF336699)), Gdiplus::Ok);
  Gdiplus::Bitmap* result = nullptr;
  GaussianBlur::BlurBitmap(&source, 0, &result);
  const std::unique_ptr<Gdiplus::Bitmap> owned(result);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetWidth(), 4U);
  Gdiplus::Color color;
  ASSERT_EQ(result->GetPixel(1, 2, &color), Gdiplus::Ok);
  // With no margin the pixel keeps its coordinates, and its value must survive exactly.
  EXPECT_EQ(color.GetValue(), 0xFF336699U);
}

TEST(GaussianBlurTest, TheMarginReceivesThePicture) {
  Gdiplus::Bitmap source(10, 10, Gdiplus::PixelFormat24bppRGB);  // opaque black
  Gdiplus::Bitmap* result = nullptr;
  GaussianBlur::BlurBitmap(&source, 3, &result);
  const std::unique_ptr<Gdiplus::Bitmap> owned(result);
  ASSERT_EQ(result->GetWidth(), 16U);
  ASSERT_EQ(result->GetHeight(), 16U);
  Gdiplus::Color corner, edge, middle;  // in the ring: near its corner, mid-side; inside
  // The source covers 3 to 12 on each axis. Pixel (0, 8) reaches only column 3, with weight 1 of
  // 16, for an alpha of 15; (1, 1) gets 3/16 on both axes, about 8. The window of (8, 8) spans 5
  // to 11, all black.
  ASSERT_EQ(result->GetPixel(1, 1, &corner), Gdiplus::Ok);
  ASSERT_EQ(result->GetPixel(0, 8, &edge), Gdiplus::Ok);
  ASSERT_EQ(result->GetPixel(8, 8, &middle), Gdiplus::Ok);
  EXPECT_GT(corner.GetAlpha(), 0);
  EXPECT_GT(edge.GetAlpha(), corner.GetAlpha());
  EXPECT_LT(edge.GetRed(), 255);  // black reaches into the white margin
  EXPECT_EQ(middle.GetValue(), 0xFF000000U);
}

TEST(GaussianBlurTest, LargeRadiiGrowTheBitmapButBlurAt254) {
  Gdiplus::Bitmap source(2, 2);
  Gdiplus::Bitmap* result = nullptr;
  GaussianBlur::BlurBitmap(&source, 300, &result);
  const std::unique_ptr<Gdiplus::Bitmap> owned(result);
  // 2 + 2 × 300 = 602: the margin follows the radius asked for, not the limited one.
  EXPECT_EQ(result->GetWidth(), 602U);
  EXPECT_EQ(result->GetHeight(), 602U);
}

// One opaque pixel spreads over (2r + 1)² pixels with triangle weights.
TEST(GaussianBlurTest, OnePixelSpreadsAsATriangle) {
  const unsigned r = 4;
  Gdiplus::Bitmap source(21, 21);
  ASSERT_EQ(source.SetPixel(10, 10, Gdiplus::Color(0xFF000000)), Gdiplus::Ok);
  Gdiplus::Bitmap* result = nullptr;
  GaussianBlur::BlurBitmap(&source, r, &result);
  const std::unique_ptr<Gdiplus::Bitmap> owned(result);
  auto alpha = [&](int dx, int dy) {
    Gdiplus::Color color;
    // Offsets count from the opaque pixel, which the margin has moved from 10 to 14 on both axes.
    result->GetPixel(int(r) + 10 + dx, int(r) + 10 + dy, &color);
    return int(color.GetAlpha());
  };
  EXPECT_EQ(alpha(int(r) + 1, 0), 0);
  EXPECT_EQ(alpha(0, int(r) + 1), 0);
  EXPECT_GT(alpha(int(r), 0), 0);
  // One step short of the corner on purpose: at (4, 4) the two roundings leave 10 × 328 >> 13 = 0,
  // while (3, 3) still keeps 1.
  EXPECT_GT(alpha(int(r) - 1, int(r) - 1), 0);
  for (int d = 0; d < int(r); ++d) {
    // From the centre outwards the alphas are 10, 8, 6, 4 and 2, so each step falls strictly even
    // after rounding.
    EXPECT_GT(alpha(d, 0), alpha(d + 1, 0)) << d;
    EXPECT_EQ(alpha(d, 0), alpha(-d, 0)) << d;
    EXPECT_EQ(alpha(0, d), alpha(d, 0)) << d;
  }
}

}  // namespace
