/*
 * Checks picture fills on a Paint with real files on disk. PictureFile encodes a bitmap into a
 * temporary folder and returns its path, the paint loads that path, and the tests read back size,
 * opacity, index or a saved copy. The TestFolder of a test has to stay alive as long as the paths
 * taken from it are used.
 */
#include <gtest/gtest.h>

#include "model/render/format/Paint.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace Gdiplus;

// A picture file of that size and format in the folder.
std::wstring PictureFile(const TestFolder& folder, const char* name, const wchar_t* mimeType, int width, int height) {
  Bitmap picture(width, height, PixelFormat32bppARGB);
  picture.SetPixel(0, 0, Color(0xFF336699));
  CLSID encoder;
  // The encoder is chosen by MIME type alone, so name and mimeType have to agree for the file to
  // be what its extension says.
  EXPECT_GE(ImageUtil::GetEncoderClsid(mimeType, &encoder), 0);
  const std::wstring path = (folder.Path() / name).wstring();
  EXPECT_EQ(picture.Save(path.c_str(), &encoder), Ok);
  return path;
}

TEST(PaintTextureTest, LargePhotographsAreReduced) {
  TestFolder folder;
  Paint photo;
  photo.SetTexture(PictureFile(folder, "big.jpg", L"image/jpeg", 1600, 1200), 200, -1);
  ASSERT_NE(photo.GetTextureBitmap(), nullptr);
  EXPECT_EQ(photo.GetTextureBitmap()->GetWidth(), 800u);
  EXPECT_EQ(photo.GetTextureBitmap()->GetHeight(), 600u);
  Bitmap* picture = nullptr;
  int opacity = 0;
  int index = 0;
  photo.GetTexture(picture, opacity, index);
  EXPECT_EQ(picture, photo.GetTextureBitmap());
  EXPECT_EQ(opacity, 200);
  EXPECT_EQ(index, -1);

  // ChangeTexture takes no opacity, so the 200 given to SetTexture has to survive the swap.
  photo.ChangeTexture(PictureFile(folder, "big.png", L"image/png", 1600, 1200), 4);
  ASSERT_NE(photo.GetTextureBitmap(), nullptr);
  EXPECT_EQ(photo.GetTextureBitmap()->GetWidth(), 1600u);  // drawings keep their size
  EXPECT_EQ(photo.GetTextureIdx(), 4);
  EXPECT_EQ(photo.GetTextureAlpha(), 200);
}

TEST(PaintTextureTest, OpacityIsHeldAndUnreadableFilesGiveNoPicture) {
  TestFolder folder;
  Paint paint;
  // A file that cannot be loaded still makes this a texture paint without a bitmap. Opacity is
  // held in 0..255: -40 gives 0 and 999 gives 255.
  paint.SetTexture((folder.Path() / "missing.png").wstring(), -40, 2);
  EXPECT_EQ(paint.GetType(), Paint::ePaintTexture);
  EXPECT_EQ(paint.GetTextureBitmap(), nullptr);
  EXPECT_EQ(paint.GetTextureAlpha(), 0);
  paint.SetTexture((folder.Path() / "missing.png").wstring(), 999, 2);
  EXPECT_EQ(paint.GetTextureAlpha(), 255);
  EXPECT_FALSE(paint.SaveBmpTextureToFile((folder.Path() / "out.png").wstring()));

  Paint solid;
  solid.SetSolidColorForce(DGColor());
  // This file is readable, so it is the solid type that makes ChangeTexture do nothing.
  solid.ChangeTexture(PictureFile(folder, "small.png", L"image/png", 4, 4), 1);
  EXPECT_EQ(solid.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(solid.GetTextureBitmap(), nullptr);
}

TEST(PaintTextureTest, PictureIsSavedInItsOwnFormat) {
  TestFolder folder;
  Paint paint;
  paint.SetTexture(PictureFile(folder, "small.png", L"image/png", 4, 3), 255, -1);
  const std::wstring out = (folder.Path() / "copy.png").wstring();
  ASSERT_TRUE(paint.SaveBmpTextureToFile(out));
  Bitmap back(out.c_str());
  ASSERT_EQ(back.GetLastStatus(), Ok);
  EXPECT_EQ(back.GetWidth(), 4u);
  Color pixel;
  back.GetPixel(0, 0, &pixel);
  // PNG is lossless, so the pixel set by PictureFile must come back exactly.
  EXPECT_EQ(pixel.GetValue(), 0xFF336699u);
}

}  // namespace
