/*
 * Checks how pictures travel between GDI+ objects, Base64 texts and files, and what the functions
 * give back for input that is no picture. The plain tests work in memory, while the ImageUtilFiles
 * fixture gives the file tests a scratch folder and resets the simulated screen afterwards.
 * Expected sizes and bytes are worked out from the BMP and DIB layouts, so a change of header, row
 * padding or byte order shows up here.
 */
#include "model/render/imaging/ImageUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Base64Util.h"
#include "platform/core/ScreenDpi.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/tests/MetafileBytes.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace Gdiplus;

std::string Base64(const std::string& bytes) { return Base64Util::Encode(bytes.data(), int(bytes.size())); }

// Only pixel (1, 1) is set; the other three keep the zero value of a new bitmap, which the round
// trip test relies on.
std::string PngText(ARGB color) {
  Bitmap bitmap(2, 2);
  bitmap.SetPixel(1, 1, Color(color));
  return ImageUtil::SaveImageToString(&bitmap, "image/png");
}

// A file that cannot be opened reads as an empty string, so callers check the size or content and
// not a separate error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class ImageUtilFiles : public ::testing::Test {
 protected:
  // The screen metrics outlive a test. SaveBmpWritesTheScreensDepth sets 8 bits a pixel, and
  // without this reset later tests would save palette bitmaps.
  void TearDown() override { Platform::SetScreen(Platform::ScreenMetrics{}); }
  std::wstring Path(const std::string& name) const { return (m_folder / name).wstring(); }

  const TestFolder m_scratch;
  // Must stay below m_scratch, because its initialiser calls m_scratch.Path() and members are
  // initialised in order of declaration.
  const std::filesystem::path m_folder = m_scratch.Path();
};

TEST(ImageUtilTest, EncodersAreFoundByExactMimeType) {
  // Seeded with a known value so that the failed lookup below can be seen to leave the output
  // alone.
  CLSID clsid = ImageFormatUndefined;
  EXPECT_EQ(GetEncoderClsid(L"IMAGE/PNG", &clsid), -1);
  EXPECT_EQ(clsid, ImageFormatUndefined);
  EXPECT_EQ(ImageUtil::GetEncoderClsid(L"image/bmp", &clsid), 0);
  // The result is the encoder's position in the list, 0 for BMP and 4 for PNG, with -1 for a type
  // that has no encoder.
  EXPECT_EQ(GetEncoderClsid(L"image/png", &clsid), 4);
  EXPECT_EQ(GetEncoderClsid(L"image/x-icon", &clsid), -1);
}

TEST(ImageUtilTest, ImageTextsRoundTrip) {
  const std::string text = PngText(0xFF00FF00);
  ASSERT_FALSE(text.empty());
  const std::unique_ptr<Bitmap> bitmap(ImageUtil::LoadBitmapFromString(text.c_str()));
  ASSERT_NE(bitmap, nullptr);
  Color color;
  ASSERT_EQ(bitmap->GetPixel(1, 1, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF00FF00U);
  const auto bits = ImageUtil::LoadHBitmapFromString(text.c_str());
  ASSERT_NE(bits, nullptr);
  // Device pixels run row by row from the top as 0x00RRGGBB without alpha, so pixel (1, 1) of the
  // 2 x 2 picture is the last of four.
  EXPECT_EQ(bits->Pixels, (std::vector<uint32_t>{0, 0, 0, 0x00FF00}));
}

TEST(ImageUtilTest, TextsThatAreNoPicturesGiveNothing) {
  // Valid Base64 that begins with a GIF signature, so neither the decoding nor a look at the first
  // bytes is enough to reject it.
  const std::string notAnImage = Base64("GIF89a but not really");
  // The cast gives the braced list a single element type; a bare nullptr would stop the loop's
  // type from being deduced.
  for (const char* text : {static_cast<const char*>(nullptr), "", notAnImage.c_str()}) {
    EXPECT_EQ(ImageUtil::LoadBitmapFromString(text), nullptr);
    EXPECT_EQ(ImageUtil::LoadHBitmapFromString(text), nullptr);
  }
  Bitmap bitmap(1, 1);
  EXPECT_EQ(ImageUtil::SaveImageToString(&bitmap, "image/x-unknown"), "");
  EXPECT_EQ(ImageUtil::SaveImageToString(nullptr, "image/png"), "");
}

std::string Text(const std::vector<BYTE>& bytes) { return Base64(std::string(bytes.begin(), bytes.end())); }

// Metafile texts hold EMF bytes exactly, whether read or recorded here.
TEST(ImageUtilTest, MetafileTextsRoundTrip) {
  const std::vector<BYTE> emf = MetafileBytes::EmptyEmf();
  const Metafile read(emf.data(), emf.size());
  EXPECT_EQ(SaveEMFToString(&read), Text(emf));

  Metafile recorded(RectF(0, 0, 20, 10), MetafileFrameUnitPixel);
  {
    // The inner block ends the recording: the metafile is complete only once g is destroyed, so
    // the text must be taken after it.
    Graphics g(&recorded);
    const Gdiplus::SolidBrush red(Color(255, 255, 0, 0));
    g.FillRectangle(&red, 2, 2, 10, 5);
  }
  const std::string text = SaveEMFToString(&recorded);
  ASSERT_FALSE(text.empty());
  const std::unique_ptr<Metafile> loaded = LoadEMFFromString(text.c_str());
  ASSERT_TRUE(loaded);
  std::vector<BYTE> written, reread;
  ASSERT_EQ(recorded.GetBytes(&written), Gdiplus::Ok);
  ASSERT_EQ(loaded->GetBytes(&reread), Gdiplus::Ok);
  EXPECT_EQ(reread, written);
  EXPECT_EQ(loaded->GetWidth(), 20u);
}

// Only enhanced metafiles have a metafile text.
TEST(ImageUtilTest, MetafileTextsAreEnhancedMetafilesOnly) {
  const std::vector<BYTE> wmf = MetafileBytes::EmptyPlaceableWmf();
  const Metafile windows(wmf.data(), wmf.size());
  EXPECT_EQ(SaveEMFToString(&windows), "");
  EXPECT_EQ(SaveEMFToString(nullptr), "");
  const BYTE junk[] = {1, 2, 3, 4, 5};
  const Metafile damaged(junk, sizeof junk);
  EXPECT_EQ(SaveEMFToString(&damaged), "");

  EXPECT_FALSE(LoadEMFFromString(nullptr));
  EXPECT_FALSE(LoadEMFFromString(""));
  // Correct Base64 is not enough: a placeable WMF, plain words and a PNG are all refused, since
  // only EMF bytes count.
  EXPECT_FALSE(LoadEMFFromString(Text(wmf).c_str()));
  EXPECT_FALSE(LoadEMFFromString(Base64("no metafile").c_str()));
  EXPECT_FALSE(LoadEMFFromString(PngText(0xFF00FF00).c_str()));
}

TEST(ImageUtilTest, FormatsHaveMimeTypesAndExtensions) {
  const std::string gifText = [] {
    Bitmap bitmap(1, 1);
    return ImageUtil::SaveImageToString(&bitmap, "image/gif");
  }();
  const std::unique_ptr<Bitmap> gif(ImageUtil::LoadBitmapFromString(gifText.c_str()));
  ASSERT_NE(gif, nullptr);
  // A bitmap made in memory has no file format of its own and is reported as BMP, whereas the
  // loaded GIF keeps its format.
  Bitmap memory(1, 1);
  EXPECT_EQ(ImageUtil::GetImageFormatStr(gif.get(), ImageFormatUndefined), "image/gif");
  EXPECT_EQ(ImageUtil::GetImageFormatStr(&memory, ImageFormatUndefined), "image/bmp");
  EXPECT_EQ(ImageUtil::GetImageFormatStr(nullptr, ImageFormatUndefined), "image/png");
  EXPECT_EQ(ImageUtil::GetImageFormatStr(&memory, ImageFormatEMF), "image/x-emf");
  // EncoderQuality is a GUID but no image format, so it stands for an unknown one and gives an
  // empty type.
  EXPECT_EQ(ImageUtil::GetImageFormatStr(&memory, EncoderQuality), "");
  EXPECT_EQ(ImageUtil::GetImageExt("image/x-icon"), "icon");
  EXPECT_EQ(ImageUtil::GetImageExt("image/jpeg"), "jpeg");
  EXPECT_EQ(ImageUtil::GetImageExt("image/x-nothing"), "png");
}

TEST_F(ImageUtilFiles, MemoryBitmapsAreSavedAsBmp) {
  Bitmap bitmap(3, 2);
  std::wstring extension;
  // The path carries no extension. The function adds a dot and the one it chose, and hands that
  // back through the third argument.
  ASSERT_TRUE(ImageUtil::SaveImageToFile(&bitmap, Path("picture"), extension, ImageFormatUndefined));
  EXPECT_EQ(extension, L"bmp");
  const std::string bytes = ReadFile(m_folder / "picture.bmp");
  ASSERT_GE(bytes.size(), 2U);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // With an unknown format the extension falls back to png, and the file written must really be
  // readable as a picture.
  ASSERT_TRUE(ImageUtil::SaveImageToFile(&bitmap, Path("other"), extension, EncoderQuality));
  EXPECT_EQ(extension, L"png");
  EXPECT_TRUE(IsImageGDIPLUSValid(Path("other.png")));
}

// Icons have no encoder: nothing is written, and that is no success.
TEST_F(ImageUtilFiles, SavingWithoutAnEncoderFails) {
  Bitmap bitmap(3, 2);
  std::wstring extension;
  EXPECT_FALSE(ImageUtil::SaveImageToFile(&bitmap, Path("icon"), extension, ImageFormatIcon));
  EXPECT_EQ(extension, L"icon");
  EXPECT_FALSE(std::filesystem::exists(m_folder / "icon.icon"));
  EXPECT_FALSE(ImageUtil::SaveImageToFile(nullptr, Path("none"), extension, ImageFormatPNG));
  EXPECT_FALSE(ImageUtil::SaveImageToFile(&bitmap, Path("missing-folder/x"), extension, ImageFormatPNG));
}

TEST_F(ImageUtilFiles, SaveBmpWritesTheScreensDepth) {
  const DeviceBitmap bits{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}};
  ASSERT_TRUE(SaveBmp(bits, Path("deep.bmp")));
  // The headers take 14 + 40 = 54 bytes. A row of 3 pixels at 3 bytes is 9, padded to a multiple
  // of four, so 12, and there are two rows.
  EXPECT_EQ(ReadFile(m_folder / "deep.bmp").size(), 54U + 2 * 12);

  Platform::ScreenMetrics eightBits;
  eightBits.bitsPerPixel = 8;
  Platform::SetScreen(eightBits);
  ASSERT_TRUE(SaveBmp(bits, Path("palette.bmp")));
  const std::string bytes = ReadFile(m_folder / "palette.bmp");
  // At 8 bits the row is 3 indexes padded to 4 bytes, and 256 colour entries of 4 bytes come
  // before the pixels.
  EXPECT_EQ(bytes.size(), 54U + 256 * 4 + 2 * 4);  // with its colour table
  // Bytes 10 and 11 are the low half of the little-endian offset to the pixel data: 54 + 1024 =
  // 1078, just past the colour table.
  EXPECT_EQ(uint8_t(bytes[10]) | uint8_t(bytes[11]) << 8, 54 + 256 * 4);
  const std::unique_ptr<Bitmap> read(Bitmap::FromFile(Path("palette.bmp").c_str()));
  ASSERT_EQ(read->GetLastStatus(), Ok);
  EXPECT_EQ(read->GetPixelFormat(), PixelFormat8bppIndexed);
  Color color;
  // Pure blue and mid grey must come back exactly from the palette, and their places show that the
  // rows are not flipped.
  ASSERT_EQ(read->GetPixel(2, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF0000FFU);
  ASSERT_EQ(read->GetPixel(2, 1, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0xFF808080U);
  EXPECT_FALSE(SaveBmp(bits, Path("missing-folder/x.bmp")));
}

TEST(ImageUtilTest, DeviceBitmapsBecomeDibsAndRawText) {
  const DeviceBitmap bits{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}};
  const std::vector<uint8_t> dib = ImageUtil::DDBToDIB(bits);
  // A DIB has the 40-byte info header but not the 14-byte file header, so it is 14 bytes shorter
  // than the file.
  ASSERT_EQ(dib.size(), 40U + 2 * 12);
  EXPECT_EQ(dib[0], 40);
  EXPECT_EQ(dib[14], 24);  // bits a pixel
  const DeviceBitmap two{2, 1, {0x112233, 0x445566}};
  // Each pixel takes four bytes, lowest first, so 0x112233 becomes 33 22 11 00. The length 8 is
  // given because the zero bytes would otherwise end the string early.
  EXPECT_EQ(ImageUtil::SaveBMPToString(two), Base64(std::string("\x33\x22\x11\0\x66\x55\x44\0", 8)));
  EXPECT_EQ(ImageUtil::SaveBMPToString(DeviceBitmap{}), "");
}

TEST_F(ImageUtilFiles, OnlyPicturesAreValidImages) {
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before it is examined.
  std::ofstream(m_folder / "text.png") << "plain text";
  EXPECT_FALSE(IsImageGDIPLUSValid(Path("text.png")));
  EXPECT_FALSE(IsImageGDIPLUSValid(Path("nothing.png")));
}

}  // namespace
