// The file-compression command's copy: a gzip stream of the file beside it,
// and no file at all when the copy cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/view/GzipCopy.h"
#include "archive/CGZip.h"
#include "platform/testing/TestFolder.h"

namespace {

// Reads the stream back through the archive code. A file that does not open gives an empty text,
// which cannot equal the content written by the test.
std::string Inflated(const std::filesystem::path& path) {
  zlib::CGZip in;
  std::string content;
  if (in.Open(path.wstring(), zlib::CGZip::modeRead)) in.ReadAll(content);
  return content;
}

TEST(GzipCopyTest, TheCopyIsAGzipStreamOfTheWholeFile) {
  TestFolder folder;
  std::string content;
  // Steps of 7 run through all 256 byte values before they repeat, so zero bytes and line ends are
  // included. A copy that treated the data as text would not match.
  for (int i = 0; i < 5000; ++i) content += static_cast<char>(i * 7);
  const std::filesystem::path source = folder.Write("data.bin", content);
  const std::filesystem::path target = folder.Path() / "data.bin.zip";
  ASSERT_EQ(GzipCopy::Write(source, target), GzipCopy::Result::kWritten);
  EXPECT_EQ(TestFolder::Read(target).substr(0, 2), "\x1f\x8b") << "a gzip stream, not a ZIP archive";
  EXPECT_EQ(Inflated(target), content);
}

TEST(GzipCopyTest, AFailedCopyLeavesNoFile) {
  TestFolder folder;
  const std::filesystem::path source = folder.Write("data.txt", "some text");
  // A missing source, a folder as the source, and a target whose folder does not exist.
  const struct {
    std::filesystem::path source;
    std::filesystem::path target;
    GzipCopy::Result result;
  } cases[] = {
      {folder.Path() / "missing.txt", folder.Path() / "missing.txt.zip", GzipCopy::Result::kSourceUnreadable},
      {folder.Path(), folder.Path() / "folder.zip", GzipCopy::Result::kSourceUnreadable},
      {source, folder.Path() / "no such folder" / "data.txt.zip", GzipCopy::Result::kTargetUnwritable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.string());
    EXPECT_EQ(GzipCopy::Write(c.source, c.target), c.result);
    EXPECT_FALSE(std::filesystem::exists(c.target));
  }
  // Tested apart from the table, since here the target does exist afterwards. Cleaning up after a
  // failed copy must not remove a folder that was there before.
  std::filesystem::create_directory(folder.Path() / "taken.zip");
  EXPECT_EQ(GzipCopy::Write(source, folder.Path() / "taken.zip"), GzipCopy::Result::kTargetUnwritable);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "taken.zip")) << "a folder in the way is not the copy's";
}

}  // namespace
