/*
 * Exercises ZipWriter with real files. A typical test writes its sources into m_folder, adds them
 * to out.zip there, closes it, and then judges the result in up to three ways: ZipReader gives
 * names and contents back, RecordOf reads header fields from the raw bytes, and the system's unzip
 * tools give a second opinion where they are installed. Closing comes before these checks, since
 * they open the finished file by its path. The failure tests look at result codes as well.
 */
#include "archive/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "archive/ZipReader.h"
#include "archive/tests/ZipTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace fs = std::filesystem;

namespace {

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// The fields of the central record of entry index, read straight from the bytes.
struct StoredRecord {
  uint16_t flags = 0;
  uint16_t method = 0;
  uint16_t centralExtra = 0;
  uint16_t localExtra = 0;
};

// Walks from one central signature to the next, index + 1 times. The step of 1 after the first hit
// keeps find from returning the same record again.
StoredRecord RecordOf(const std::string& zip, int index) {
  size_t at = 0;
  for (int i = 0; i <= index; ++i) at = zip.find("PK\x01\x02", at + (i ? 1 : 0));
  ZipFormat::ByteReader central(std::string_view(zip).substr(at));
  central.Skip(8);
  StoredRecord record;
  record.flags = central.U16();
  record.method = central.U16();
  central.Skip(16);  // time, date, CRC-32, sizes
  central.Skip(2);   // name length
  record.centralExtra = central.U16();
  central.Skip(10);  // comment length, disk, attributes
  // The central record gives the local header's offset from the start of the archive, which works
  // here because nothing stands before the archive in the file. In the local header 28 bytes come
  // before the extra length: 26 up to the name length and 2 for the name length itself.
  ZipFormat::ByteReader local(std::string_view(zip).substr(central.U32() + 28));
  record.localExtra = local.U16();
  return record;
}

class ZipWriterTest : public ::testing::Test {
 protected:
  std::wstring Source(const std::string& name, const std::string& bytes) {
    return Platform::WideFromPath(m_folder.Write("source/" + name, bytes));
  }
  std::wstring ArchivePath() const { return Platform::WideFromPath(m_folder.Path() / "out.zip"); }
  std::string ArchiveBytes() const { return TestFolder::Read(m_folder.Path() / "out.zip"); }

  // Every entry's name and content, as the reader gives them.
  std::vector<std::pair<std::wstring, std::string>> ReadBack() const { return ReadZipEntries(ArchivePath()); }

  static bool ToolsInstalled() {
    return std::system("command -v unzip >/dev/null 2>&1 && command -v zipinfo >/dev/null 2>&1") == 0;
  }
  // Whether the system's unzip tools accept the archive.
  ::testing::AssertionResult ToolsAccept() {
    const std::string path = (m_folder.Path() / "out.zip").string();
    for (const std::string& command : {"unzip -tqq '" + path + "'", "zipinfo '" + path + "'"})
      if (std::system((command + " >/dev/null").c_str()) != 0)
        return ::testing::AssertionFailure() << command << " refuses the archive";
    return ::testing::AssertionSuccess();
  }

  TestFolder m_folder;
};

TEST_F(ZipWriterTest, RoundTripsFilesOfEveryKind) {
  const std::vector<std::pair<std::wstring, std::string>> expected = {
      {L"document.xml", "<Document Version=\"7.9\">" + std::string(20000, 'a') + "</Document>"},
      {L"media/noise.bin", RandomBytes(100000, 7)},
      {L"empty.txt", ""},
      {L"media/picture.ZIP", RandomBytes(3000, 8)},
      {L"pages/\u56FE\u00E9.xml", "<Page/>"},
  };
  auto handle = ZipWriter::Create(ArchivePath());
  ASSERT_TRUE(handle);
  // Each source file is named by its number alone, so the storage method cannot come from the
  // source's suffix, only from what is added under the entry's name.
  for (size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(ZR_OK,
              ZipWriter::AddFile(expected[i].first, Source(std::to_string(i), expected[i].second), handle.get()));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  EXPECT_FALSE(handle);

  EXPECT_EQ(expected, ReadBack());
  const std::string zip = ArchiveBytes();
  const StoredRecord text = RecordOf(zip, 0), empty = RecordOf(zip, 2), stored = RecordOf(zip, 3),
                     unicode = RecordOf(zip, 4);
  // An empty file is still deflated: the method does not depend on there being anything to
  // compress.
  EXPECT_EQ(ZipFormat::kMethodDeflated, empty.method);
  EXPECT_EQ(ZipFormat::kFlagMaximumCompression, text.flags);
  EXPECT_EQ(ZipFormat::kMethodStored, stored.method);
  EXPECT_EQ(0, stored.flags);
  EXPECT_EQ(ZipFormat::kFlagUtf8Name | ZipFormat::kFlagMaximumCompression, unicode.flags);
  EXPECT_EQ(9, text.centralExtra);
  EXPECT_EQ(17, text.localExtra);
  if (!ToolsInstalled()) GTEST_SKIP() << "unzip and zipinfo are not installed";
  EXPECT_TRUE(ToolsAccept());
}

TEST_F(ZipWriterTest, ChoosesStorageBySuffix) {
  // Case does not matter and the whole last suffix decides: e.zipx is not taken for .zip, and
  // h.zip.xml counts as .xml.
  const std::pair<const wchar_t*, uint16_t> cases[] = {
      {L"a.ZIP", ZipFormat::kMethodStored},    {L"b.Gz", ZipFormat::kMethodStored},
      {L"c.tgz", ZipFormat::kMethodStored},    {L"d.Z", ZipFormat::kMethodStored},
      {L"e.zipx", ZipFormat::kMethodDeflated}, {L"f", ZipFormat::kMethodDeflated},
      {L"g.xml", ZipFormat::kMethodDeflated},  {L"h.zip.xml", ZipFormat::kMethodDeflated},
  };
  auto handle = ZipWriter::Create(ArchivePath());
  const std::wstring source = Source("s", "content");
  for (const auto& [name, method] : cases) ASSERT_EQ(ZR_OK, ZipWriter::AddFile(name, source, handle.get()));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  const std::string zip = ArchiveBytes();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) EXPECT_EQ(cases[i].second, RecordOf(zip, i).method) << i;
}

TEST_F(ZipWriterTest, AddsFolderTreesWithSlashedNames) {
  m_folder.Write("tree/pkg/document.xml", "doc");
  m_folder.Write("tree/pkg/pages/page1.xml", "p1");
  m_folder.Write("tree/pkg/rels/page1.xml.rels", "r1");
  // The empty folder has to leave no entry, as the expected list below has none for it.
  fs::create_directories(m_folder.Path() / "tree/pkg/empty");
  auto handle = ZipWriter::Create(ArchivePath());
  const std::wstring base = Platform::WideFromPath(m_folder.Path() / "tree");
  // Entry names start at pkg, not at base: the second argument is cut off and the third is kept.
  EXPECT_TRUE(ZipWriter::AddFolder(handle.get(), base, L"pkg"));
  EXPECT_EQ(ZR_OK, ZipWriter::AddFile(L"extra\\win\\name.txt", Source("w", "w"), handle.get()));
  // A missing folder gives false but does not spoil the archive: the Close below still has to
  // succeed.
  EXPECT_FALSE(ZipWriter::AddFolder(handle.get(), base, L"missing"));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  const std::vector<std::pair<std::wstring, std::string>> expected = {{L"pkg/document.xml", "doc"},
                                                                      {L"pkg/pages/page1.xml", "p1"},
                                                                      {L"pkg/rels/page1.xml.rels", "r1"},
                                                                      {L"extra/win/name.txt", "w"}};
  EXPECT_EQ(expected, ReadBack());
  if (!ToolsInstalled()) GTEST_SKIP() << "unzip and zipinfo are not installed";
  EXPECT_TRUE(ToolsAccept());
}

TEST_F(ZipWriterTest, ReadOnlyFilesStayReadOnly) {
  const std::wstring source = Source("locked", "locked");
  fs::permissions(Platform::PathFromWide(source), fs::perms::owner_read);
  auto handle = ZipWriter::Create(ArchivePath());
  ASSERT_EQ(ZR_OK, ZipWriter::AddFile(L"locked.txt", source, handle.get()));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  auto reading = ZipReader::Open(ArchivePath());
  ZipEntry entry;
  ASSERT_EQ(ZR_OK, ZipReader::GetItem(0, entry, reading.get()));
  // The source's missing write permission travels through the archive and comes back as the
  // read-only attribute beside the normal one.
  EXPECT_EQ(ZA_NORMAL | ZA_READONLY, entry.attributes);
}

TEST_F(ZipWriterTest, FailedEntriesLeaveAValidArchive) {
  auto handle = ZipWriter::Create(ArchivePath());
  ASSERT_TRUE(handle);
  // Three ways to be refused: no such file, a folder in place of a file, and an empty name whose
  // source does exist. None may leave an entry behind, so ReadBack must give kept.xml alone.
  EXPECT_EQ(ZR_OPEN_FAILED, ZipWriter::AddFile(L"gone.xml", L"/nonexistent/gone.xml", handle.get()));
  EXPECT_EQ(ZR_OPEN_FAILED, ZipWriter::LastResult());
  EXPECT_EQ(ZR_OPEN_FAILED, ZipWriter::AddFile(L"folder", Platform::WideFromPath(m_folder.Path()), handle.get()));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipWriter::AddFile(L"", Source("a", "a"), handle.get()));
  EXPECT_EQ(ZR_OK, ZipWriter::AddFile(L"kept.xml", Source("k", "kept"), handle.get()));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  const std::vector<std::pair<std::wstring, std::string>> expected = {{L"kept.xml", "kept"}};
  EXPECT_EQ(expected, ReadBack());
  if (!ToolsInstalled()) GTEST_SKIP() << "unzip and zipinfo are not installed";
  EXPECT_TRUE(ToolsAccept());
}

// The system's full device takes no byte, as a full disk: the failure is
// the archive's, with the system's reason, not the entry's data.
TEST_F(ZipWriterTest, AnArchiveThatCannotBeWrittenSaysWhy) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device";
  auto handle = ZipWriter::Create(L"/dev/full");
  ASSERT_TRUE(handle);
  // The .zip name has the data stored, so all 100000 bytes head for the device uncompressed, and
  // the failure has to show in this call.
  EXPECT_EQ(ZR_WRITE_FAILED, ZipWriter::AddFile(L"data.zip", Source("data.zip", RandomBytes(100000, 3)), handle.get()));
  EXPECT_EQ(ZipWriter::LastWriteError(), std::errc::no_space_on_device);
  // After a failed write the archive takes no more entries, and this later refusal leaves no write
  // error of its own.
  EXPECT_EQ(ZR_PENDING_ERROR, ZipWriter::AddFile(L"more.xml", Source("more.xml", "<more/>"), handle.get()));
  EXPECT_FALSE(ZipWriter::LastWriteError()) << "only the failed write tells why";
  EXPECT_NE(ZR_OK, ZipWriter::Close(handle));
}

TEST_F(ZipWriterTest, HandlesOfTheOtherKindOrNoneAreRefused) {
  EXPECT_FALSE(ZipWriter::Create(L"/nonexistent/folder/out.zip"));
  EXPECT_EQ(ZR_OPEN_FAILED, ZipWriter::LastResult());
  std::unique_ptr<ZipArchive> none;
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipWriter::AddFile(L"a", L"/etc/hostname", nullptr));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipWriter::Close(none));
  auto reading = std::make_unique<ZipArchive>(ZipArchive{ZipArchive::reading, nullptr});
  EXPECT_EQ(ZR_WRONG_KIND, ZipWriter::AddFile(L"a", L"/etc/hostname", reading.get()));
  EXPECT_EQ(ZR_WRONG_KIND, ZipWriter::Close(reading));
  // A handle of the wrong kind stays with the caller, unlike one that Close has accepted and
  // reset.
  EXPECT_TRUE(reading);
}

// More entries than the end record can count need the ZIP64 end records.
TEST_F(ZipWriterTest, ManyEntriesGetZip64EndRecords) {
  // 65538 entries: the largest number 16 bits hold is 65535, and this one would wrap to 2.
  constexpr int kEntries = 0x10000 + 2;
  const std::wstring source = Source("one", "1");
  auto handle = ZipWriter::Create(ArchivePath());
  for (int i = 0; i < kEntries; ++i)
    ASSERT_EQ(ZR_OK, ZipWriter::AddFile(L"n" + std::to_wstring(i) + L".gz", source, handle.get()));
  ASSERT_EQ(ZR_OK, ZipWriter::Close(handle));
  // The ZIP64 end record and its locator come just before the classic end record.
  std::ifstream archive(Platform::PathFromWide(ArchivePath()), std::ios::binary);
  // Without an archive comment the locator and the end record are the last bytes of the file, so
  // tail has to begin with the locator's signature.
  std::string tail(ZipFormat::kZip64LocatorSize + ZipFormat::kEndRecordSize, '\0');
  // The cast comes before the minus, since negating the unsigned size would give a huge positive
  // number.
  archive.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
  archive.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  EXPECT_EQ(0u, tail.find("PK\x06\x07"));
  auto reading = ZipReader::Open(ArchivePath());
  ASSERT_TRUE(reading);
  ZipEntry entry;
  // Index -1 asks about the archive as a whole, and entry.index then holds the number of entries.
  ASSERT_EQ(ZR_OK, ZipReader::GetItem(-1, entry, reading.get()));
  EXPECT_EQ(kEntries, entry.index);
  std::string content;
  EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(reading.get(), kEntries - 1, content));
  EXPECT_EQ("1", content);
  if (!ToolsInstalled()) GTEST_SKIP() << "unzip and zipinfo are not installed";
  EXPECT_TRUE(ToolsAccept());
}

}  // namespace
