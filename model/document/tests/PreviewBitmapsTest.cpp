// Reading the stored preview of each document form without opening it.
#include <gtest/gtest.h>

#include "archive/ZipWriter.h"
#include "base/StringConversions.h"
#include "model/document/PreviewBitmaps.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "model/render/imaging/ImageUtil.h"

namespace {

using namespace document_file_test;

// The picture as the encoder of the MIME type writes it.
std::string Encoded(const char* mimeType) {
  const std::unique_ptr<Gdiplus::Bitmap> picture = Picture();
  Gdiplus::CLSID encoder;
  if (GetEncoderClsid(UTF8ToWCS(mimeType).c_str(), &encoder) < 0) return {};
  TestFolder folder;
  const fs::path file = folder.Path() / "picture";
  if (picture->Save(file.wstring().c_str(), &encoder, nullptr) != Gdiplus::Ok) return {};
  return TestFolder::Read(file);
}

// A package of the document part and, when given, the thumbnail entry.
fs::path Package(const TestFolder& folder, const char* name, const std::string& thumbnail) {
  const fs::path file = folder.Path() / name;
  std::unique_ptr<ZipArchive> archive = ZipWriter::Create(file.wstring());
  ZipWriter::AddFile(L"document.xml", folder.Write("document.xml", "<Document/>").wstring(), archive.get());
  if (!thumbnail.empty())
    ZipWriter::AddFile(L"thumbnail.jpeg", folder.Write("thumbnail.jpeg", thumbnail).wstring(), archive.get());
  ZipWriter::Close(archive);
  return file;
}

TEST(PreviewBitmaps, PackagesGiveTheirThumbnail) {
  TestFolder folder;
  const std::string jpeg = Encoded("image/jpeg");
  ASSERT_FALSE(jpeg.empty());
  const fs::path with = Package(folder, "with.dgdx", jpeg);
  const fs::path without = Package(folder, "without.dgdx", "");
  const std::unique_ptr<Gdiplus::DeviceBitmap> thumbnail = GetPreviewBitmapFromFile(with.wstring());
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->Width, 4);
  EXPECT_EQ(thumbnail->Height, 4);
  EXPECT_EQ(GetPreviewBitmapFromFile(without.wstring()), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromFile(Package(folder, "broken.dgdx", "no picture").wstring()), nullptr);
  // The extension is compared exactly: a capitalised name is read as XML.
  fs::copy_file(with, folder.Path() / "upper.DGDX");
  EXPECT_EQ(GetPreviewBitmapFromFile((folder.Path() / "upper.DGDX").wstring()), nullptr);
}

TEST(PreviewBitmaps, SingleFilesGiveTheirPreviewElement) {
  TestFolder folder;
  const std::unique_ptr<Gdiplus::Bitmap> picture = Picture();
  const std::string gif = ImageUtil::SaveImageToString(picture.get(), "image/gif");
  const std::string png = ImageUtil::SaveImageToString(picture.get(), "image/png");
  ASSERT_FALSE(gif.empty());
  ASSERT_FALSE(png.empty());
  const fs::path with =
      folder.Write("with.dgx", "<Document><DocProps/><Preview><![CDATA[" + gif + "]]></Preview></Document>");
  DGDocument document;
  document.AppendPage(L"Only");
  const fs::path without = folder.Path() / "without.dgx";
  ASSERT_TRUE(document.SaveTo(without.wstring(), true));
  EXPECT_NE(GetPreviewBitmapFromFile(with.wstring()), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromFile(without.wstring()), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromFile((folder.Path() / "missing.dgx").wstring()), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromFile(L"a.x"), nullptr);

  const std::unique_ptr<Gdiplus::DeviceBitmap> older =
      GetPreviewBitmapFromString("<document><preview-image>" + png + "</preview-image></document>");
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(older->Width, 4);
  EXPECT_EQ(GetPreviewBitmapFromString(""), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromString("<Document><Preview></Preview></Document>"), nullptr);
  EXPECT_EQ(GetPreviewBitmapFromString("<Document><Preview>"), nullptr);
}

}  // namespace
