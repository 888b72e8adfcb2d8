#pragma once
// A picture rendered from an output file by an outside tool against the
// page as the model draws it headlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Utf.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace export_test {

// The renders are compared in blocks of 4 x 4 pixels: anti-aliased edges
// and the page drawing's half-pixel placement of outlines move single
// pixels, not the average of a block. At most this share of blocks may
// differ by more than the channel tolerance.
constexpr int kBlock = 4;
constexpr double kMostDiffering = 0.02;
constexpr int kChannelTolerance = 40;

struct BlockAverage {
  std::array<int, 3> channels{};
};

inline BlockAverage Average(Gdiplus::Bitmap& picture, int x0, int y0) {
  BlockAverage sum;
  for (int y = y0; y < y0 + kBlock; ++y)
    for (int x = x0; x < x0 + kBlock; ++x) {
      Gdiplus::Color color;
      picture.GetPixel(x, y, &color);
      sum.channels[0] += color.GetR();
      sum.channels[1] += color.GetG();
      sum.channels[2] += color.GetB();
    }
  for (int& channel : sum.channels) channel /= kBlock * kBlock;
  return sum;
}

inline ::testing::AssertionResult MatchesRender(const std::filesystem::path& rendered, Gdiplus::Bitmap& expected,
                                                double mostDiffering) {
  Gdiplus::Bitmap actual(Platform::Utf8ToWide(rendered.string()).c_str());
  if (actual.GetWidth() == 0) return ::testing::AssertionFailure() << "no picture in " << rendered;
  if (std::abs(static_cast<int>(actual.GetWidth()) - static_cast<int>(expected.GetWidth())) > 1 ||
      std::abs(static_cast<int>(actual.GetHeight()) - static_cast<int>(expected.GetHeight())) > 1)
    return ::testing::AssertionFailure() << "rendered " << actual.GetWidth() << " x " << actual.GetHeight()
                                         << ", expected " << expected.GetWidth() << " x " << expected.GetHeight();
  const int columns = static_cast<int>(std::min(actual.GetWidth(), expected.GetWidth())) / kBlock;
  const int rows = static_cast<int>(std::min(actual.GetHeight(), expected.GetHeight())) / kBlock;
  long differing = 0;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const BlockAverage a = Average(actual, column * kBlock, row * kBlock);
      const BlockAverage e = Average(expected, column * kBlock, row * kBlock);
      for (int c = 0; c < 3; ++c)
        if (std::abs(a.channels[c] - e.channels[c]) > kChannelTolerance) {
          ++differing;
          break;
        }
    }
  const double share = static_cast<double>(differing) / (static_cast<double>(columns) * rows);
  if (share > mostDiffering) return ::testing::AssertionFailure() << share * 100 << " % of the blocks differ";
  return ::testing::AssertionSuccess() << share * 100 << " % of the blocks differ";
}

}  // namespace export_test
