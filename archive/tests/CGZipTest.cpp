/*
 * Drives CGZip through real files in a test folder. Content goes out through an object opened with
 * modeWrite, which is closed before another object opens the same path with modeRead and takes it
 * all with ReadAll. The later tests feed the reader files it did not write, or damage a written
 * file on disk between the two steps. When ReadAll fails, the tests also require the caller's
 * string to come back empty.
 */
#include "archive/CGZip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class CGZipTest : public ::testing::Test {
 protected:
  std::wstring PathOf(const std::string& name) const { return Platform::WideFromPath(m_folder.Path() / name); }

  bool WriteGzip(const std::string& name, const std::string& content) {
    zlib::CGZip gzip;
    return gzip.Open(PathOf(name), zlib::CGZip::modeWrite) && gzip.WriteBytes(content.data(), content.size()) &&
           gzip.Close();
  }

  TestFolder m_folder;
};

TEST_F(CGZipTest, ContentRoundTripsAndReadsWhole) {
  std::string content;
  // Adds up to 368,890 bytes: 14 fixed characters in each of 20,000 elements plus 88,890 digits.
  for (int i = 0; i < 20000; ++i) content += "<Shape ID=\"" + std::to_string(i) + "\"/>";
  ASSERT_TRUE(WriteGzip("doc.dgxz", content));
  // An upper bound of 92,222 bytes shows that the file is really compressed. The round trip alone
  // would not, because a plain file also reads back unchanged.
  EXPECT_LT(fs::file_size(m_folder.Path() / "doc.dgxz"), content.size() / 4);

  zlib::CGZip gzip;
  ASSERT_TRUE(gzip.Open(PathOf("doc.dgxz"), zlib::CGZip::modeRead));
  EXPECT_TRUE(gzip.HasFile());
  EXPECT_FALSE(gzip.WriteBytes("x", 1));
  EXPECT_FALSE(gzip.ApplyParams());
  std::string read;
  ASSERT_TRUE(gzip.ReadAll(read));
  EXPECT_EQ(content, read);
  EXPECT_TRUE(gzip.Close());
  // The first Close let go of the file, so a second one has nothing to close and reports false.
  EXPECT_FALSE(gzip.Close());
}

TEST_F(CGZipTest, WideTextIsWrittenAsUtf16Units) {
  zlib::CGZip writer;
  ASSERT_TRUE(writer.Open(PathOf("text.gz"), zlib::CGZip::modeWrite));
  EXPECT_TRUE(writer.WriteWideText(L"A\u00E9\U0001F600"));
  EXPECT_EQ(0, writer.ReadBytes(nullptr, 0));
  ASSERT_TRUE(writer.Close());
  zlib::CGZip reader;
  ASSERT_TRUE(reader.Open(PathOf("text.gz"), zlib::CGZip::modeRead));
  std::string units;
  ASSERT_TRUE(reader.ReadAll(units));
  // The length 8 is passed because the bytes contain zeros. Units are little-endian: U+00E9 gives
  // E9 00, and U+1F600 becomes the surrogate pair D83D DE00, stored as 3D D8 00 DE.
  EXPECT_EQ(std::string("A\0\xE9\0\x3D\xD8\x00\xDE", 8), units);
}

TEST_F(CGZipTest, PlainFilesReadAsTheyAre) {
  m_folder.Write("plain.dgxz", "<Document/>");
  // With only read permission left, an open that also asked for write access would fail for an
  // ordinary user.
  fs::permissions(m_folder.Path() / "plain.dgxz", fs::perms::owner_read);
  zlib::CGZip gzip;
  ASSERT_TRUE(gzip.Open(PathOf("plain.dgxz"), zlib::CGZip::modeRead));
  std::string read;
  ASSERT_TRUE(gzip.ReadAll(read));
  EXPECT_EQ("<Document/>", read);
}

TEST_F(CGZipTest, OpeningFailsCleanly) {
  zlib::CGZip gzip;
  EXPECT_FALSE(gzip.Open(PathOf("missing.dgxz"), zlib::CGZip::modeRead));
  EXPECT_FALSE(gzip.Open(PathOf("any.dgxz"), 3));
  EXPECT_FALSE(gzip.HasFile());
  m_folder.Write("empty.dgxz", "");
  ASSERT_TRUE(gzip.Open(PathOf("empty.dgxz"), zlib::CGZip::modeRead));
  std::string read = "old";
  // An empty file opens but has nothing to read, and the failure has to clear the "old" text.
  EXPECT_FALSE(gzip.ReadAll(read));
  EXPECT_TRUE(read.empty());
  // A second open fails and keeps the first file.
  EXPECT_FALSE(gzip.Open(PathOf("other.dgxz"), zlib::CGZip::modeWrite));
  EXPECT_TRUE(gzip.HasFile());
  EXPECT_FALSE(fs::exists(m_folder.Path() / "other.dgxz"));
}

TEST_F(CGZipTest, TruncatedAndBombFilesAreRefused) {
  std::string content(100000, 'a');
  // Every seventh byte steps through the alphabet (index 7 gets 'h', 14 gets 'o'), so this text is
  // not one long run like the other file's.
  for (size_t i = 0; i < content.size(); i += 7) content[i] = static_cast<char>('a' + i % 26);
  ASSERT_TRUE(WriteGzip("cut.dgxz", content));
  fs::resize_file(m_folder.Path() / "cut.dgxz", fs::file_size(m_folder.Path() / "cut.dgxz") / 2);
  // 8 MiB of zeros deflate to roughly 8 KB. The stream is intact, so its refusal rests on how far
  // it expands.
  ASSERT_TRUE(WriteGzip("bomb.dgxz", std::string(size_t{8} << 20, '\0')));
  for (const char* name : {"cut.dgxz", "bomb.dgxz"}) {
    zlib::CGZip gzip;
    ASSERT_TRUE(gzip.Open(PathOf(name), zlib::CGZip::modeRead));
    std::string read;
    EXPECT_FALSE(gzip.ReadAll(read)) << name;
    EXPECT_TRUE(read.empty());
  }
}

}  // namespace
