// The image item: picture ownership and copies, the adjustment settings,
// hit tests with and without geometry, scaling and the files it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/picture/DGImage.h"
#include "model/picture/ImageColorMatrix.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "platform/testing/TestFolder.h"

using Gdiplus::Bitmap;
using Gdiplus::PointF;
using PictureTest::PictureFile;

namespace {

class ImageTest : public PictureTest::PictureTestPage {
 protected:
  // The default box of 100 by 50 is what the hit tests below rely on: (90, 40) lies inside it and
  // (110, 40) outside.
  DGImage& AddImage(float width = 100, float height = 50) { return AddPlaced<DGImage>("Image", width, height); }
};

// Binary mode keeps line end translation out, so the result can be compared byte for byte with
// what was written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The arguments follow the order brightness, contrast, recolor, transparency. The tests pass -1 as
// recolor where no tint is wanted, and 255 as transparency for an opaque picture.
ImageFormat Format(int brightness, int contrast, int recolor, int transparency) {
  ImageFormat format;
  format.m_brightness = brightness;
  format.m_contrast = contrast;
  format.m_recolor = recolor;
  format.m_transparency = transparency;
  return format;
}

TEST_F(ImageTest, AssignCopiesSharesOrLeavesThePictureByTheFlags) {
  DGImage& source = AddImage();
  source.SetPictureFile(PictureFile("image/png"));
  source.SetImageFormat(Format(10, 20, 0x0000FF, 128), nullptr, DGImage::kFormatAll);
  // With no flag the copy shows the very same bitmap, with kCopyPicture it gets its own, and with
  // kCopyNoPicture it gets neither picture nor settings. When both flags are given, kCopyPicture
  // wins.
  struct Case {
    int flags;
    bool shared;
    bool hasPicture;
    bool formatCopied;
  } cases[] = {{0, true, true, true},
               {DGImage::kCopyPicture, false, true, true},
               {DGImage::kCopyNoPicture, false, false, false},
               {DGImage::kCopyPicture | DGImage::kCopyNoPicture, false, true, true}};
  for (const Case& c : cases) {
    std::unique_ptr<DGObject> copy(source.Clone(c.flags));
    auto* image = copy->ObjToImage();
    ASSERT_NE(image, nullptr);
    // Comparing pointers tells sharing from cloning. Without a picture the copy's null differs
    // from the source's bitmap, so that case also expects "not shared".
    EXPECT_EQ(image->GetBitmap() == source.GetBitmap(), c.shared) << c.flags;
    EXPECT_EQ(image->GetBitmap() != nullptr, c.hasPicture) << c.flags;
    // The source's settings were set to values other than the defaults above. With default
    // settings a copy that took nothing would still compare equal, and the kCopyNoPicture case
    // would fail.
    EXPECT_EQ(*image->GetImageFormat() == *source.GetImageFormat(), c.formatCopied) << c.flags;
    std::string bytes, sourceBytes, extension;
    if (c.hasPicture) {
      image->GetPictureFile(bytes, extension);
      source.GetPictureFile(sourceBytes, extension);
      EXPECT_EQ(bytes, sourceBytes) << "a copy keeps the file bytes";
    }
  }
}

TEST_F(ImageTest, SharedPictureOutlivesTheItemThatReadIt) {
  std::unique_ptr<DGObject> copy;
  {
    // The source is deleted by hand before the copy is looked at, which leaves the copy as the
    // only owner of the shared bitmap. The width of 3 then shows that the bitmap is still alive.
    auto* source = new DGImage;
    source->SetBitmap(new Bitmap(3, 2));
    copy.reset(source->Clone(0));
    delete source;
  }
  Bitmap* bitmap = copy->ObjToImage()->GetBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->GetWidth(), 3u);
}

TEST_F(ImageTest, DeepCopyFromAnItemWithoutPictureKeepsPictureAndFormat) {
  DGImage& target = AddImage();
  target.SetBitmap(new Bitmap(2, 2));
  target.SetImageFormat(Format(5, 0, -1, 255), nullptr, DGImage::kFormatAll);
  Bitmap* before = target.GetBitmap();
  DGImage& empty = AddImage();
  // An image without a picture leaves the target's picture and its brightness of 5 alone, even for
  // a deep copy. Metafile items differ here: a deep copy from an empty one clears the target.
  target.Assign(empty, DGImage::kCopyPicture);
  EXPECT_EQ(target.GetBitmap(), before);
  EXPECT_EQ(target.GetImageFormat()->m_brightness, 5);
}

TEST_F(ImageTest, AssignFromAnotherKindChangesNothing) {
  DGImage& image = AddImage(100, 50);
  image.SetBitmap(new Bitmap(2, 2));
  Bitmap* before = image.GetBitmap();
  DGShape& shape = Add<DGShape>("Shape");
  // The shape gets a width of its own, so that an Assign that copied the common shape properties
  // before checking the kind would show as 7 instead of 100.
  shape.GetDGWidth().SetResultFloat(7);
  image.Assign(shape, DGImage::kCopyPicture);
  EXPECT_EQ(image.GetBitmap(), before);
  EXPECT_FLOAT_EQ(image.GetWidth(), 100);
}

TEST_F(ImageTest, UndoExchangeMovesThePicture) {
  DGImage& image = AddImage();
  image.SetBitmap(new Bitmap(2, 2));
  Bitmap* picture = image.GetBitmap();
  // The backup starts without a picture. GetUndoImage then moves the picture over from the item:
  // the backup ends up with the same pointer and the item with null, so no pixels are copied.
  std::unique_ptr<DGObject> backup(image.Clone(DGImage::kCopyNoPicture));
  auto* saved = backup->ObjToImage();
  ASSERT_EQ(saved->GetBitmap(), nullptr);
  saved->GetUndoImage(&image);
  EXPECT_EQ(saved->GetBitmap(), picture);
  EXPECT_EQ(image.GetBitmap(), nullptr);
}

TEST_F(ImageTest, SetBitmapTakesOverOrCopies) {
  DGImage& image = AddImage();
  auto* mine = new Bitmap(4, 4);
  image.SetBitmap(mine);
  EXPECT_EQ(image.GetBitmap(), mine);
  image.SetBitmap(nullptr);
  // Handing over the bitmap the item already holds must not release it first, or the item would
  // keep a pointer to a deleted bitmap.
  image.SetBitmap(mine);
  EXPECT_EQ(image.GetBitmap(), mine) << "null and the held picture change nothing";
  // SetBitmapEx has to copy, unlike SetBitmap: this bitmap lives on the stack, and an item that
  // took it over would later delete it.
  Bitmap theirs(5, 6);
  image.SetBitmapEx(&theirs, Format(1, 2, 3, 4));
  ASSERT_NE(image.GetBitmap(), &theirs);
  EXPECT_EQ(image.GetBitmap()->GetWidth(), 5u);
  EXPECT_EQ(*image.GetImageFormat(), Format(1, 2, 3, 4));
  image.Clear();
  EXPECT_EQ(image.GetBitmap(), nullptr);
}

TEST_F(ImageTest, SetImageFormatChangesWhatItIsAskedTo) {
  const ImageFormat given = Format(11, 22, 0x123456, 99);
  const ImageFormat start = Format(1, 2, 3, 4);
  // Each code selects what is taken from `given`: 300 everything, 301 the brightness, 302 the
  // contrast, 303 the recolor and 309 the transparency. 304 ends with the default settings, while
  // 305 and 307 leave the settings as they were.
  struct Case {
    unsigned what;
    ImageFormat expected;
  } cases[] = {{300, given},
               {301, Format(11, 2, 3, 4)},
               {302, Format(1, 22, 3, 4)},
               {303, Format(1, 2, 0x123456, 4)},
               {304, ImageFormat()},
               {305, start},
               {307, start},
               {309, Format(1, 2, 3, 99)}};
  for (const Case& c : cases) {
    DGImage& image = AddImage();
    // Sets all four start values through code 300, so the other cases depend on that code working.
    image.SetImageFormat(start, nullptr, 300);
    image.SetImageFormat(given, nullptr, c.what);
    EXPECT_EQ(*image.GetImageFormat(), c.expected) << c.what;
  }
}

TEST_F(ImageTest, ScalingToTheBoxRoundsHalvesAwayFromZero) {
  // The box gives the pixel size: 99.5 becomes 100, where cutting off would give 99, and 40.4
  // becomes 40.
  DGImage& image = AddImage(99.5f, 40.4f);
  image.SetBitmap(new Bitmap(10, 10));
  image.SetImageFormat(ImageFormat(), nullptr, DGImage::kFormatScaleToBox);
  ASSERT_NE(image.GetBitmap(), nullptr);
  EXPECT_EQ(image.GetBitmap()->GetWidth(), 100u);
  EXPECT_EQ(image.GetBitmap()->GetHeight(), 40u);
  // The replacement is a local bitmap, so the item has to keep a copy of it. Its own width of 7 is
  // expected, not the 100 of the box.
  Bitmap replacement(7, 8);
  image.SetImageFormat(ImageFormat(), &replacement, DGImage::kFormatReplacePicture);
  EXPECT_EQ(image.GetBitmap()->GetWidth(), 7u);
}

TEST_F(ImageTest, ScalingToABoxNoBitmapCanHaveKeepsThePicture) {
  // None of these widths gives a usable pixel count: 0 and 0.4 round to zero, -3 is negative, NaN
  // and infinity have no integer value, and 1e9 is far too wide. The height stays at a valid 50,
  // so the width alone has to stop the scaling.
  for (float side : {0.0f, 0.4f, -3.0f, NAN, INFINITY, 1e9f}) {
    DGImage& image = AddImage();
    image.GetDGWidth().SetResultFloat(side);
    image.SetBitmap(new Bitmap(10, 10));
    image.SetImageFormat(ImageFormat(), nullptr, DGImage::kFormatScaleToBox);
    ASSERT_NE(image.GetBitmap(), nullptr) << side;
    EXPECT_EQ(image.GetBitmap()->GetWidth(), 10u) << side;
  }
}

TEST_F(ImageTest, ScaleBitmapDrawsIntoANewArgbBitmap) {
  Bitmap red(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) red.SetPixel(x, y, Gdiplus::Color(255, 255, 0, 0));
  std::unique_ptr<Bitmap> scaled(DGImage::ScaleBitmap(&red, 8, 6));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->GetWidth(), 8u);
  EXPECT_EQ(scaled->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Color middle;
  // The pixel (4, 3) lies in the middle of the 8 by 6 result, away from the edges, where
  // interpolation may blend in the transparent background.
  scaled->GetPixel(4, 3, &middle);
  EXPECT_EQ(middle.GetValue(), 0xFFFF0000u);
  // A missing source still gives a bitmap of the asked size, fully transparent, whereas a zero
  // width gives null. Callers have to tell the two apart.
  std::unique_ptr<Bitmap> blank(DGImage::ScaleBitmap(nullptr, 3, 3));
  ASSERT_NE(blank, nullptr);
  blank->GetPixel(1, 1, &middle);
  EXPECT_EQ(middle.GetAlpha(), 0);
  EXPECT_EQ(DGImage::ScaleBitmap(&red, 0, 5), nullptr);
}

TEST_F(ImageTest, PointsHitTheBoxOrTheSectionsWhateverTheLocks) {
  DGImage& plain = AddImage(100, 50);
  EXPECT_TRUE(plain.IsPtOnObj(PointF(90, 40), false));
  EXPECT_FALSE(plain.IsPtOnObj(PointF(110, 40), false));

  DGImage& clipped = AddImage(100, 50);
  // The section is the triangle (0, 0), (50, 0), (0, 50), whose inside has x + y below 50. (10,
  // 10) adds up to 20 and hits; (90, 40) adds up to 130 and misses, though it is inside the 100 by
  // 50 box.
  auto* section = new DGPathSegList(&clipped);
  clipped.AddPathSegList(section);
  section->MoveTo(PointF(0, 0), true);
  section->LineTo(PointF(50, 0), true);
  section->LineTo(PointF(0, 50), true);
  section->SetMaster(&clipped);
  // The select lock is set and the call does not ask to ignore it, yet the hit is expected: with
  // sections only the path decides.
  clipped.SetLockFlag(DGProtectionSheetU::kLockSelect);
  EXPECT_TRUE(clipped.IsPtOnObj(PointF(10, 10), false));
  EXPECT_FALSE(clipped.IsPtOnObj(PointF(90, 40), false)) << "inside the box, outside the section";
}

TEST_F(ImageTest, ZeroAndNonFiniteBoxesAnswerWithoutFailing) {
  for (float side : {0.0f, NAN, INFINITY}) {
    DGImage& image = AddImage(side, side);
    image.SetBitmap(new Bitmap(2, 2));
    // The outline is updated first because it has to cope with the same zero, NaN and infinite
    // sizes. Even the infinite box must then not report a hit.
    image.UpdateOutline(false);
    EXPECT_FALSE(image.IsPtOnObj(PointF(1, 1), false)) << side;
  }
}

// In a GDI+ colour matrix the rows are the incoming red, green, blue, alpha and constant, and the
// columns the outgoing channels. Offsets therefore sit in row 4, as fractions of the full range.
TEST(ImageColorMatrix, NeutralIsIdentityAndEachFieldHasItsPlace) {
  const Gdiplus::ColorMatrix neutral = ImageColorMatrix(ImageFormat());
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_FLOAT_EQ(neutral.m[row][column], row == column ? 1.0f : 0.0f) << row << column;

  // Contrast 128 doubles each colour around the middle, 2 * (x - 0.5) + 0.5, which leaves an
  // offset of -0.5. Brightness 64 adds 64 / 128 = 0.5, so the two offsets cancel out. Transparency
  // 51 scales alpha by 51 / 255 = 0.2.
  const Gdiplus::ColorMatrix adjusted = ImageColorMatrix(Format(64, 128, -1, 51));
  EXPECT_FLOAT_EQ(adjusted.m[0][0], 2);
  EXPECT_FLOAT_EQ(adjusted.m[3][3], 0.2f);
  EXPECT_FLOAT_EQ(adjusted.m[4][1], -0.5f + 0.5f);

  // A tint first turns the picture grey: 0.299, 0.587 and 0.114 are the luminance weights of red,
  // green and blue. The low byte of the recolor is red, so 0x0000FF raises the red offset to 0.4
  // and leaves the blue one at 0.
  const Gdiplus::ColorMatrix tinted = ImageColorMatrix(Format(0, 0, 0x0000FF, 255));
  EXPECT_FLOAT_EQ(tinted.m[0][2], 0.299f);
  EXPECT_FLOAT_EQ(tinted.m[1][0], 0.587f);
  EXPECT_FLOAT_EQ(tinted.m[2][1], 0.114f);
  EXPECT_FLOAT_EQ(tinted.m[4][0], 0.4f);
  EXPECT_FLOAT_EQ(tinted.m[4][2], 0);
  EXPECT_FLOAT_EQ(tinted.m[3][3], 1);
  EXPECT_FLOAT_EQ(tinted.m[4][4], 1);
}

TEST_F(ImageTest, SaveToFileWritesTheFileBytesOrTheAdjustedPicture) {
  TestFolder folder;
  // The path has no extension. SaveToFile appends the one it chooses and reports it through the
  // second argument, which stays untouched when there is nothing to save.
  const std::wstring path = (folder.Path() / "picture").wstring();
  DGImage& image = AddImage();
  std::wstring extension = L"unchanged";
  EXPECT_FALSE(image.SaveToFile(path, extension));
  EXPECT_EQ(extension, L"unchanged");

  const std::string jpeg = PictureFile("image/jpeg");
  ASSERT_TRUE(image.SetPictureFile(jpeg));
  ASSERT_TRUE(image.SaveToFile(path, extension));
  EXPECT_EQ(extension, L"jpeg");
  EXPECT_EQ(ReadFile(folder.Path() / "picture.jpeg"), jpeg);

  // Once the brightness is changed, the stored JPEG no longer matches what the item shows, so the
  // adjusted pixels are written as a BMP instead of the file bytes.
  image.SetImageFormat(Format(64, 0, -1, 255), nullptr, DGImage::kFormatBrightness);
  ASSERT_TRUE(image.SaveToFile(path, extension));
  EXPECT_EQ(extension, L"bmp");
  const std::string bmp = ReadFile(folder.Path() / "picture.bmp");
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  Bitmap written(reinterpret_cast<const Gdiplus::BYTE*>(bmp.data()), bmp.size());
  Gdiplus::Color original, brighter;
  image.GetBitmap()->GetPixel(1, 1, &original);
  written.GetPixel(1, 1, &brighter);
  // Half of 255 is 127.5, and the tolerance of 2 allows for rounding. The check needs a sample
  // pixel dark enough in red not to be cut off at 255, and bright enough in blue to reach it.
  EXPECT_NEAR(brighter.GetRed(), original.GetRed() + 128, 2) << "brightness 64 adds half the range";
  EXPECT_EQ(brighter.GetBlue(), 255);
}

TEST_F(ImageTest, CompressToJpgWritesAScaledJpeg) {
  TestFolder folder;
  const auto path = folder.Path() / "small.jpg";
  Bitmap bitmap(20, 10);
  ASSERT_TRUE(DGImage::CompressToJPG(&bitmap, path.wstring(), 80, 6, 3));
  std::unique_ptr<Bitmap> written(Bitmap::FromFile(path.wstring().c_str()));
  ASSERT_EQ(written->GetLastStatus(), Gdiplus::Ok);
  EXPECT_EQ(written->GetWidth(), 6u);
  Gdiplus::GUID format;
  written->GetRawFormat(&format);
  EXPECT_EQ(format, Gdiplus::ImageFormatJPEG);
  // A target width of zero is refused with false.
  EXPECT_FALSE(DGImage::CompressToJPG(&bitmap, path.wstring(), 80, 0, 3));
}

}  // namespace
