/*
 * Checks that CompactPng picks the expected PNG colour type, loses no pixel or resolution, and
 * reports a file it cannot write. Generated pictures with a known number of colours are encoded in
 * memory to inspect the header, then saved to a test folder and loaded again for comparison.
 */
#include "model/render/imaging/CompactPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Paths.h"
#include "platform/testing/SamePixels.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;

// Gives 1200 pixels, enough for each colour count used below to appear in full.
constexpr int kWidth = 40, kHeight = 30;

// The colour type byte of the PNG header.
enum PngColourType { kTrueColour = 2, kPalette = 3, kTrueColourAlpha = 6 };

// Byte 25 follows the signature (8), chunk length and type (8), width and height (8) and bit depth
// (1). A shorter file gives -1, which matches no colour type.
int ColourTypeOf(const std::string& file) { return file.size() > 25 ? static_cast<unsigned char>(file[25]) : -1; }

// A picture of the given number of colours, each pixel one of them in
// turn; translucent ones at half alpha with channels that premultiplying
// keeps exactly.
std::unique_ptr<Bitmap> Picture(int colours, bool translucent) {
  auto bitmap = std::make_unique<Bitmap>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int n = (y * kWidth + x) % colours;
      // The largest n, 1199, gives 9494881, below 0x1000000, so nothing wraps and different n give
      // different colours.
      const ARGB opaque = 0xFF000000U | ARGB(n * 7919 % 0x1000000);
      const ARGB half = n % 2 ? 0x80FFFFFFU : 0x80000000U;
      // Only colours 0 and 1 turn translucent, as half black and half white; the rest stay opaque.
      bitmap->SetPixel(x, y, Color(translucent && n < 2 ? half : opaque));
    }
  return bitmap;
}

class CompactPngTest : public ::testing::Test {
 protected:
  std::unique_ptr<Bitmap> SaveAndLoad(Bitmap& picture, const std::string& name) {
    const std::wstring path = Platform::WideFromPath(folder.Path() / name);
    if (!CompactPng::Save(picture, path)) return nullptr;
    return std::unique_ptr<Bitmap>(Bitmap::FromFile(path.c_str()));
  }

  TestFolder folder;
};

TEST_F(CompactPngTest, EveryPictureDecodesToItsOwnPixelsInTheSmallestExactForm) {
  // The cases sit on both sides of the palette's limit of 256 entries; beyond it, translucency
  // decides whether an alpha channel is needed.
  const struct {
    int colours;
    bool translucent;
    int colourType;
  } cases[] = {
      {1, false, kPalette},
      {256, false, kPalette},
      {256, true, kPalette},
      {257, false, kTrueColour},
      {kWidth * kHeight, false, kTrueColour},
      {300, true, kTrueColourAlpha},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.colours) + (c.translucent ? " colours, some translucent" : " colours"));
    const std::unique_ptr<Bitmap> picture = Picture(c.colours, c.translucent);
    const std::optional<std::string> file = CompactPng::Encode(*picture);
    ASSERT_TRUE(file);
    EXPECT_EQ(ColourTypeOf(*file), c.colourType);
    const std::unique_ptr<Bitmap> decoded = SaveAndLoad(*picture, "picture.png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*picture, *decoded));
  }
}

TEST_F(CompactPngTest, TheResolutionIsKept) {
  const std::unique_ptr<Bitmap> picture = Picture(3, false);
  picture->SetResolution(150, 72);
  const std::unique_ptr<Bitmap> decoded = SaveAndLoad(*picture, "resolution.png");
  ASSERT_NE(decoded, nullptr);
  // PNG stores whole pixels per metre: 150 dpi is about 5905.5, so the value read back is slightly
  // off and needs a tolerance.
  EXPECT_NEAR(decoded->GetHorizontalResolution(), 150, 0.1);
  EXPECT_NEAR(decoded->GetVerticalResolution(), 72, 0.1);
}

TEST_F(CompactPngTest, NothingIsWrittenWhereNoFileCanBeMade) {
  const std::unique_ptr<Bitmap> picture = Picture(3, false);
  // The folder "missing" is not created by this test, so the path has no parent to hold the file.
  EXPECT_FALSE(CompactPng::Save(*picture, Platform::WideFromPath(folder.Path() / "missing" / "picture.png")));
}

}  // namespace
