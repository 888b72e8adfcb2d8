// Randomly damaged copies of an archive: each must fail cleanly or give what
// it can, never crash, hang, trip a sanitizer or write outside its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "archive/CGZip.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCopies = 300;
constexpr int kGzipCopies = 200;

// Flips bytes, overwrites a run with noise, or cuts the end off.
std::string Damage(std::string bytes, std::mt19937& random) {
  const auto at = [&] { return static_cast<size_t>(random() % bytes.size()); };
  switch (random() % 4) {
    case 0:
      for (int i = 0, n = 1 + static_cast<int>(random() % 8); i < n; ++i) bytes[at()] = static_cast<char>(random());
      break;
    case 1: {
      const size_t start = at();
      for (size_t i = start; i < std::min(bytes.size(), start + 1 + random() % 16); ++i)
        bytes[i] = static_cast<char>(random() % 3 == 0 ? 0xFF : random());
      break;
    }
    case 2:
      bytes.resize(at());
      break;
    default:  // damage aimed at the central directory and end record, where the offsets live
      for (int i = 0; i < 4; ++i) bytes[bytes.size() - 1 - random() % std::min<size_t>(bytes.size(), 200)] ^= 0xFF;
  }
  return bytes;
}

std::string BuildArchive(const TestFolder& folder) {
  std::string page;
  for (int i = 0; i < 400; ++i) page += "<Item ID=\"" + std::to_string(i) + "\"><Text>shape</Text></Item>";
  folder.Write("pkg/document.xml", "<Document Version=\"7.9\"/>");
  folder.Write("pkg/pages/page1.xml", page);
  folder.Write("pkg/media/image1.png", std::string(500, '\x7F'));
  folder.Write("pkg/thumbnail.zip", "stored bytes");
  auto handle = ZipWriter::Create(Platform::WideFromPath(folder.Path() / "good.zip"));
  EXPECT_TRUE(ZipWriter::AddFolder(handle.get(), Platform::WideFromPath(folder.Path()), L"pkg"));
  EXPECT_EQ(ZR_OK, ZipWriter::Close(handle));
  return TestFolder::Read(folder.Path() / "good.zip");
}

// Opens the archive and extracts every entry it lists under work.
void ExtractEverything(const fs::path& archive, const fs::path& work) {
  auto handle = ZipReader::Open(Platform::WideFromPath(archive));
  if (!handle) return;
  ZipEntry entry;
  for (int i = 0; ZipReader::GetItem(i, entry, handle.get()) == ZR_OK; ++i) {
    ZipReader::ExtractItem(handle.get(), i, Platform::WideFromPath(work) + L"/" + entry.name);
    std::string content;
    ZipReader::ExtractItemToMemory(handle.get(), i, content);
  }
  ZipReader::Close(handle);
}

TEST(ZipRobustnessTest, DamagedArchivesNeverEscapeOrCrash) {
  TestFolder folder;
  const std::string good = BuildArchive(folder);
  const fs::path inner = folder.Path() / "inner";
  const fs::path work = inner / "work";
  std::mt19937 random(24);
  for (int copy = 0; copy < kCopies; ++copy) {
    fs::create_directories(work);
    const fs::path damaged = inner / "damaged.zip";
    { std::ofstream(damaged, std::ios::binary) << Damage(good, random); }
    ExtractEverything(damaged, work);
    for (const auto& item : fs::directory_iterator(inner))
      ASSERT_TRUE(item.path() == work || item.path() == damaged) << "copy " << copy << " wrote " << item.path();
    fs::permissions(work, fs::perms::owner_all);
    for (const auto& item : fs::recursive_directory_iterator(work))
      fs::permissions(item.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(work);
  }
}

// Damaged compressed documents read whole or not at all.
TEST(ZipRobustnessTest, DamagedGzipFilesReadCleanly) {
  TestFolder folder;
  std::string document;
  for (int i = 0; i < 300; ++i) document += "<Item ID=\"" + std::to_string(i) + "\"/>";
  const std::wstring path = Platform::WideFromPath(folder.Path() / "doc.dgxz");
  {
    zlib::CGZip gzip;
    ASSERT_TRUE(gzip.Open(path, zlib::CGZip::modeWrite));
    ASSERT_TRUE(gzip.WriteBytes(document.data(), document.size()));
  }
  const std::string good = TestFolder::Read(folder.Path() / "doc.dgxz");
  std::mt19937 random(34);
  for (int copy = 0; copy < kGzipCopies; ++copy) {
    const std::string damaged = Damage(good, random);
    folder.Write("doc.dgxz", damaged);
    zlib::CGZip gzip;
    std::string content;
    // What reads is the document, or the bytes as they are when they no longer look like gzip.
    if (gzip.Open(path, zlib::CGZip::modeRead) && gzip.ReadAll(content)) {
      EXPECT_TRUE(content == document || content == damaged) << "copy " << copy;
    }
  }
}

}  // namespace
