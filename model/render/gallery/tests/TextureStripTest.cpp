// The texture gallery from the files of a folder: the first 24 in list
// order, unreadable files and missing ones leaving their cells white.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GalleryStripSupport.h"
#include "model/chart/ChartLayoutCollection.h"
#include "model/chart/ChartLayoutStrip.h"
#include "model/render/gallery/TextureStrip.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/testing/TestFolder.h"

namespace {

// A 4 × 4 PNG of one colour in the folder.
std::wstring ColouredPng(const TestFolder& folder, int index, Gdiplus::ARGB colour) {
  Gdiplus::Bitmap picture(4, 4, Gdiplus::PixelFormat32bppARGB);
  for (int i = 0; i < 16; ++i) picture.SetPixel(i % 4, i / 4, Gdiplus::Color(colour));
  Gdiplus::CLSID encoder;
  EXPECT_GE(ImageUtil::GetEncoderClsid(L"image/png", &encoder), 0);
  const std::wstring name = L"t" + std::to_wstring(index) + L".png";
  EXPECT_EQ(picture.Save((folder.Path() / name).wstring().c_str(), &encoder), Gdiplus::Ok);
  return name;
}

TEST(TextureStripTest, ShowsTheFirstTwentyFourFilesInListOrder) {
  TestFolder folder;
  std::vector<std::wstring> names;
  for (int i = 0; i < 30; ++i) names.push_back(ColouredPng(folder, i, i < 24 ? 0xFF204080 : 0xFFFF0000));
  names[5] = L"not-there.png";
  const gallery::Strip strip = gallery::CreateTextureGalleryImage(folder.Path(), names);
  ASSERT_EQ(strip->GetWidth(), 960u);
  for (int cell = 0; cell < gallery::kTextureCells; ++cell) {
    // Inside its edges, which the neighbours' smoothed fills touch.
    if (cell == 5)
      EXPECT_TRUE(gallery_test::AllWhite(strip, 40 * cell + 1, 0, 38, 40));
    else
      EXPECT_EQ(gallery_test::PixelAt(strip, 40 * cell + 20, 20), 0xFF204080u) << cell;
  }
}

TEST(TextureStripTest, AnEmptyFolderGivesAWhiteStrip) {
  TestFolder folder;
  const gallery::Strip strip = gallery::CreateTextureGalleryImage(folder.Path(), {});
  EXPECT_TRUE(gallery_test::AllWhite(strip, 0, 0, 960, 40));
}

// The gallery's items are the pictures that decode, in name order; other
// files and folders are left out, and a folder that is not there lists
// none.
TEST(TextureStripTest, ListsThePicturesOfTheFolderByName) {
  TestFolder folder;
  ColouredPng(folder, 2, 0xFF204080);
  ColouredPng(folder, 1, 0xFF204080);
  std::ofstream(folder.Path() / "notes.png") << "not a picture";
  std::filesystem::create_directory(folder.Path() / "t0.png");
  EXPECT_EQ(gallery::ListTextureFiles(folder.Path()), (std::vector<std::wstring>{L"t1.png", L"t2.png"}));
  EXPECT_TRUE(gallery::ListTextureFiles(folder.Path() / "missing").empty());
}

// One cell per layout, each drawn inside its own 48-pixel square: a
// layout without a legend leaves the legend's colour out of its cell.
TEST(ChartLayoutStripTest, EachLayoutHasItsCell) {
  ChartLayoutCollection layouts;
  EXPECT_FALSE(gallery::CreateChartLayoutGalleryImage(layouts));
  layouts.AddLayout(std::make_unique<ChartLayout>());
  auto hidden = std::make_unique<ChartLayout>();
  hidden->legendEnable = false;
  layouts.AddLayout(std::move(hidden));
  const gallery::Strip strip = gallery::CreateChartLayoutGalleryImage(layouts);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetWidth(), 2u * gallery::kChartLayoutCell);
  EXPECT_EQ(strip->GetHeight(), static_cast<unsigned>(gallery::kChartLayoutCell));
  const auto legendPixels = [&strip](int cell) {
    int count = 0;
    for (int y = 0; y < gallery::kChartLayoutCell; ++y)
      for (int x = 0; x < gallery::kChartLayoutCell; ++x) {
        Gdiplus::Color color;
        strip->GetPixel(cell * gallery::kChartLayoutCell + x, y, &color);
        count += color.GetValue() == 0xFF4F81BD;
      }
    return count;
  };
  EXPECT_GT(legendPixels(0), 0);
  EXPECT_EQ(legendPixels(1), 0);
}

}  // namespace
