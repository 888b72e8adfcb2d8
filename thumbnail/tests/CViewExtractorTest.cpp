/*
 * Checks CViewExtractor and ThumbnailPicture on document files that the tests write into a
 * TestFolder. The file bytes come from the helpers of GlimpserTestSupport.h and from two builders
 * here, one for a GIF and one for a PNG header. Most tests pass the written path to the fixture's
 * ExtractFrom and compare the result code, then the size of the picture or its absence. Together
 * they pin down where failed, damaged and noData part from each other, which callers see as
 * different results.
 */
#include "thumbnail/CViewExtractor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include "thumbnail/tests/GlimpserTestSupport.h"

namespace fs = std::filesystem;

namespace {

class CViewExtractorTest : public ::testing::Test {
 protected:
  // A new extractor for each call, so no case depends on an earlier one. The 256 x 256 request is
  // only recorded, which is why the tests expect pictures at their stored size. Pass picture in
  // empty: the failure tests check that it stays so.
  CViewExtractor::ExtractResult ExtractFrom(const fs::path& path, std::optional<ThumbnailPicture>& picture) {
    CViewExtractor extractor;
    extractor.Load(Platform::WideFromPath(path));
    extractor.GetLocation(256, 256);
    return extractor.Extract(picture);
  }

  TestFolder m_folder;
};

// A GIF of a 40 x 30 screen whose one frame covers a single pixel: its
// loader reports only the frame's rows.
std::string GifOfOnePixelOnAScreen() {
  // The bytes contain zeros, so the length is given: without the 35 the string would end at the
  // first zero, after seven bytes.
  return std::string(
      "GIF89a\x28\x00\x1E\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
      "\x2C\x02\x00\x02\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
      35);
}

struct PreviewCase {
  const char* what;
  std::string name;
  std::string content;
};

TEST_F(CViewExtractorTest, EveryDocumentFormGivesItsStoredPictureAtItsOwnSize) {
  const std::string png = PictureBytes(48, 20, "png");
  // These rows cover base64 broken into lines of 76 characters, lower-case names for the root and
  // the preview element, an upper-case extension and an extension that is none of the document
  // forms. All hold a 48 x 20 picture, so one pair of expectations serves them.
  const std::string cases[][2] = {
      {"single.dgx", SingleFileDocument(Base64(png))},
      {"wrapped.dgx", SingleFileDocument(Base64(png, 76))},
      {"lower.dgx", SingleFileDocument(Base64(png), "document", "preview-image")},
      {"upper.DGX", SingleFileDocument(Base64(PictureBytes(48, 20, "bmp")))},
      {"other-name.xml", SingleFileDocument(Base64(png))},
  };
  for (const auto& [name, content] : cases) {
    std::optional<ThumbnailPicture> picture;
    // ASSERT rather than EXPECT, because the lines below dereference picture, which is empty
    // unless the extraction succeeded.
    ASSERT_EQ(CViewExtractor::extracted, ExtractFrom(m_folder.Write(name, content), picture)) << name;
    EXPECT_EQ(48, picture->Width()) << name;
    EXPECT_EQ(20, picture->Height()) << name;
  }
  // "plain.dgxz" holds XML that was never compressed and must still give its picture. "mixed.DgDx"
  // shows that the case of a package's extension does not matter.
  const fs::path others[] = {
      WriteCompressed(m_folder, "doc.dgxz", SingleFileDocument(Base64(png))),
      m_folder.Write("plain.dgxz", SingleFileDocument(Base64(png))),
      WritePackage(m_folder, "doc.dgdx", PictureBytes(48, 20, "jpeg")),
      WritePackage(m_folder, "mixed.DgDx", PictureBytes(48, 20, "jpeg")),
  };
  for (const fs::path& path : others) {
    std::optional<ThumbnailPicture> picture;
    ASSERT_EQ(CViewExtractor::extracted, ExtractFrom(path, picture)) << path;
    EXPECT_EQ(48, picture->Width()) << path;
  }
}

TEST_F(CViewExtractorTest, FilesWithoutAUsablePreviewFailCleanly) {
  const std::string png = PictureBytes(8, 8, "png");
  std::string damagedPackage = TestFolder::Read(WritePackage(m_folder, "good.dgdx", PictureBytes(8, 8, "jpeg")));
  // Flips bits in the bytes at 40, 137, 234 and so on. XOR with a value other than zero changes
  // each byte it touches, and the first 40 stay as written, so the file still begins like a
  // package.
  for (size_t at = 40; at < damagedPackage.size(); at += 97) damagedPackage[at] ^= 0x5A;
  // An empty Preview element counts as no preview, hence failed and not damaged. "broken-xml.dgx"
  // has complete base64 but its elements are never closed. WritePackage leaves out the thumbnail
  // entry when given an empty string. The last case opens as a compressed document and merely
  // lacks a preview, so it is failed, not noData.
  const fs::path cases[] = {
      m_folder.Write("no-preview.dgx", "<Document Version=\"7.9\"><DocProps/></Document>"),
      m_folder.Write("empty-preview.dgx", SingleFileDocument("")),
      m_folder.Write("broken-xml.dgx", "<Document><Preview>" + Base64(png)),
      m_folder.Write("other-root.dgx", "<Drawing><Preview>" + Base64(png) + "</Preview></Drawing>"),
      m_folder.Write("empty.dgx", ""),
      m_folder.Write("notes.txt", "not a document at all"),
      WritePackage(m_folder, "no-thumbnail.dgdx", ""),
      m_folder.Write("damaged.dgdx", damagedPackage),
      m_folder.Write("not-a-zip.dgdx", "PK but no archive"),
      m_folder.Path() / "missing.dgx",
      m_folder.Path(),  // a folder
      WriteCompressed(m_folder, "no-preview.dgxz", "<Document/>"),
  };
  for (const fs::path& path : cases) {
    std::optional<ThumbnailPicture> picture;
    EXPECT_EQ(CViewExtractor::failed, ExtractFrom(path, picture)) << path;
    EXPECT_FALSE(picture) << path;
  }
}

// A preview that is stored but does not decode whole is damaged: a cut
// picture must not become a thumbnail with grey rows.
TEST_F(CViewExtractorTest, StoredPreviewsThatDoNotDecodeWholeAreDamaged) {
  // The first case is valid base64 whose bytes are no picture. The GIF loses its last 5 of 35
  // bytes; FromBytes does not count a GIF's rows, so the loader's own error has to reveal that
  // cut.
  const fs::path cases[] = {
      m_folder.Write("not-a-picture.dgx", SingleFileDocument(Base64("just some bytes"))),
      m_folder.Write("cut-jpeg.dgx", SingleFileDocument(Base64(CutPicture("jpeg")))),
      WriteCompressed(m_folder, "cut-png.dgxz", SingleFileDocument(Base64(CutPicture("png")))),
      WritePackage(m_folder, "cut-jpeg.dgdx", CutPicture("jpeg")),
      m_folder.Write("cut-gif.dgx", SingleFileDocument(Base64(GifOfOnePixelOnAScreen().substr(0, 30)))),
  };
  for (const fs::path& path : cases) {
    std::optional<ThumbnailPicture> picture;
    EXPECT_EQ(CViewExtractor::damaged, ExtractFrom(path, picture)) << path;
    EXPECT_FALSE(picture) << path;
  }
}

TEST_F(CViewExtractorTest, AGifFrameMayCoverPartOfItsPicture) {
  std::optional<ThumbnailPicture> picture;
  // The frame fills one of the 30 rows, so 29 stay missing in the row count. The picture is
  // accepted only because FromBytes exempts GIFs from that count.
  ASSERT_EQ(CViewExtractor::extracted,
            ExtractFrom(m_folder.Write("frame.dgx", SingleFileDocument(Base64(GifOfOnePixelOnAScreen()))), picture));
  EXPECT_EQ(40, picture->Width());
  EXPECT_EQ(30, picture->Height());
}

TEST_F(CViewExtractorTest, CompressedDocumentsWithoutDataReportNoData) {
  std::string cut =
      TestFolder::Read(WriteCompressed(m_folder, "full.dgxz", SingleFileDocument(std::string(5000, 'A'))));
  // Dropping the second half takes the gzip trailer and part of the data with it, so the stream
  // ends early.
  cut.resize(cut.size() / 2);
  // A missing ".dgxz" gives noData, whereas a missing ".dgx" gives failed in the test above.
  for (const fs::path& path :
       {m_folder.Write("empty.dgxz", ""), m_folder.Write("cut.dgxz", cut), m_folder.Path() / "missing.dgxz"}) {
    std::optional<ThumbnailPicture> picture;
    EXPECT_EQ(CViewExtractor::noData, ExtractFrom(path, picture)) << path;
  }
}

// A pipe would block a reader until something writes to it; no form reads one.
TEST_F(CViewExtractorTest, PipesAreNotRead) {
  const std::pair<const char*, CViewExtractor::ExtractResult> cases[] = {{"pipe.dgx", CViewExtractor::failed},
                                                                         {"pipe.dgdx", CViewExtractor::failed},
                                                                         {"pipe.dgxz", CViewExtractor::noData}};
  for (const auto& [name, result] : cases) {
    const fs::path path = m_folder.Path() / name;
    // No one opens the writing end, so a plain blocking open for reading would hang the test
    // instead of failing it. The owner may read the pipe, so the refusal has to come from its
    // being a pipe.
    ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    std::optional<ThumbnailPicture> picture;
    EXPECT_EQ(result, ExtractFrom(path, picture)) << name;
    CViewExtractor extractor;
    extractor.Load(Platform::WideFromPath(path));
    fs::file_time_type stamp;
    EXPECT_FALSE(extractor.GetDateStamp(stamp));
  }
}

TEST_F(CViewExtractorTest, DateStampIsTheFilesLastWriteTime) {
  const fs::path path = m_folder.Write("doc.dgx", "<Document/>");
  CViewExtractor extractor;
  extractor.Load(Platform::WideFromPath(path));
  // Two different numbers, so that a swap of width and height would show.
  extractor.GetLocation(96, 64);
  EXPECT_EQ(96, extractor.RequestedWidth());
  EXPECT_EQ(64, extractor.RequestedHeight());
  fs::file_time_type stamp;
  ASSERT_TRUE(extractor.GetDateStamp(stamp));
  EXPECT_EQ(fs::last_write_time(path), stamp);
  // The same extractor is asked again after the file is gone: the time must be read from the file
  // at each call, not remembered.
  fs::remove(path);
  EXPECT_FALSE(extractor.GetDateStamp(stamp));
}

// A PNG header claiming 100000 by 100000 pixels, without the pixels.
std::string HugePngHeader() {
  // The chunk type opens the string because a PNG checksum covers type and data, but not the
  // length before them.
  std::string chunk = "IHDR";
  // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and becomes 00 01 86 A0.
  for (uint32_t side : {100000u, 100000u})
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<char>((side >> shift) & 0xFF));
  chunk += std::string("\x08\x02\x00\x00\x00", 5);
  const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
  // The length 0x0D is 13, the data alone: two sides of 4 bytes and the 5 bytes after them. Its
  // zeros need the explicit count of 4.
  std::string png = "\x89PNG\r\n\x1A\n" + std::string("\0\0\0\x0D", 4) + chunk;
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((crc >> shift) & 0xFF));
  return png;
}

TEST_F(CViewExtractorTest, PicturesClaimingHugeSizesAreRefused) {
  // 100000 x 100000 is 10,000,000,000 pixels, far over the limit of 8192 x 8192 = 67,108,864, and
  // also more than a 32-bit int can hold.
  EXPECT_FALSE(ThumbnailPicture::FromBytes(HugePngHeader()));
  std::optional<ThumbnailPicture> picture;
  EXPECT_EQ(CViewExtractor::damaged,
            ExtractFrom(m_folder.Write("huge.dgx", SingleFileDocument(Base64(HugePngHeader()))), picture));
}

TEST_F(CViewExtractorTest, PicturesShrinkToFitKeepingTheirProportions) {
  const auto picture = ThumbnailPicture::FromBytes(PictureBytes(400, 100, "png"));
  ASSERT_TRUE(picture);
  // The longer side sets the scale: 128 / 400 = 0.32, so 400 x 100 becomes 128 x 32.
  const ThumbnailPicture small = picture->ScaledToFit(128);
  EXPECT_EQ(128, small.Width());
  EXPECT_EQ(32, small.Height());
  // Both sides are within 512, so the picture is not enlarged.
  EXPECT_EQ(400, picture->ScaledToFit(512).Width());
  EXPECT_FALSE(picture->SavePng(m_folder.Path() / "missing-folder" / "out.png"));
}

}  // namespace
