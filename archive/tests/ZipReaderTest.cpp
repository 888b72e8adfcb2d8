/*
 * Feeds ZipReader archives built byte by byte, plus some made by the zip tool, and checks its
 * result codes, the bytes it delivers and what it leaves on disk. A test describes entries in a
 * RawArchive, BuildZip turns them into bytes, and the fixture writes and opens the file. The
 * handle then serves listing by index and extraction to a file, a string or a ZipText. Opening,
 * listing and extracting each have their own checks, so a damaged archive may open and fail only
 * when the affected entry is used.
 */
#include "archive/ZipReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "archive/tests/ZipTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Keeps the archive and the extraction target side by side in one test folder, so that anything
// written outside "work" lands where Strays can see it.
class ZipReaderTest : public ::testing::Test {
 protected:
  // The file name is the same for every call, so a test that opens several archives replaces the
  // previous one on disk.
  std::unique_ptr<ZipArchive> OpenBytes(const std::string& bytes) {
    return ZipReader::Open(Platform::WideFromPath(m_folder.Write("archive.zip", bytes)));
  }
  std::unique_ptr<ZipArchive> OpenRaw(const RawArchive& archive) { return OpenBytes(BuildZip(archive)); }
  fs::path Work() const { return m_folder.Path() / "work"; }
  // Joins the name unchecked, so an unsafe one such as "../evil.xml" reaches ExtractItem as it is
  // and the reader itself has to refuse it.
  int ExtractToWork(ZipArchive* handle, int index, const std::wstring& name) {
    return ZipReader::ExtractItem(handle, index, Platform::WideFromPath(Work()) + L"/" + name);
  }
  // Everything in the test folder apart from the archive and the work folder.
  std::vector<fs::path> Strays() const {
    std::vector<fs::path> strays;
    // Looks at the top level only, which is where "work/../evil.xml" would end up.
    for (const auto& item : fs::directory_iterator(m_folder.Path()))
      if (item.path().filename() != "archive.zip" && item.path().filename() != "work") strays.push_back(item.path());
    return strays;
  }

  TestFolder m_folder;
};

// 5,021 bytes long. The damaged cases below state sizes on either side of it, 100 and 6,000.
const std::string kText = "<Document>" + std::string(5000, 'q') + "</Document>";

// The content of an entry extracted as text, when a zero byte follows it.
std::string ContentOf(const ZipText& text) {
  // Reads one byte past the stated size, so the buffer must hold size + 1 bytes. A missing buffer
  // or terminator yields a message that matches none of the expected contents.
  if (!text.bytes || text.bytes[text.size] != '\0') return "(no zero byte after the content)";
  return std::string(text.bytes.get(), text.size);
}

// One compressed and one stored entry, so tests that loop over both cover the two ways of reading
// data.
RawArchive TwoEntries() {
  RawArchive archive;
  archive.entries.push_back({.name = "pages/page1.xml", .content = std::string(3000, 'x') + "<Page/>"});
  archive.entries.push_back({.name = "media/image1.png", .content = "\x89PNG raw", .method = ZipFormat::kMethodStored});
  return archive;
}

TEST_F(ZipReaderTest, ListsAndExtractsStoredAndDeflatedEntries) {
  auto handle = OpenRaw(TwoEntries());
  ASSERT_TRUE(handle);
  ZipEntry entry;
  // Index -1 asks about the archive as a whole: the entry count comes back in index and the name
  // is empty.
  ASSERT_EQ(ZR_OK, ZipReader::GetItem(-1, entry, handle.get()));
  EXPECT_EQ(2, entry.index);
  EXPECT_TRUE(entry.name.empty());
  // With two entries the valid indexes are -1, 0 and 1, so 2 and -2 are the nearest ones outside
  // the range.
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::GetItem(2, entry, handle.get()));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::GetItem(-2, entry, handle.get()));

  ASSERT_EQ(ZR_OK, ZipReader::GetItem(1, entry, handle.get()));
  EXPECT_EQ(L"media/image1.png", entry.name);
  EXPECT_EQ(8u, entry.uncompressedSize);
  EXPECT_EQ(ZA_NORMAL, entry.attributes);
  ASSERT_EQ(ZR_OK, ZipReader::GetItem(0, entry, handle.get()));  // stepping back
  EXPECT_EQ(L"pages/page1.xml", entry.name);

  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(ZR_OK, ZipReader::GetItem(i, entry, handle.get()));
    ASSERT_EQ(ZR_OK, ExtractToWork(handle.get(), i, entry.name));
  }
  EXPECT_EQ(TwoEntries().entries[0].content, TestFolder::Read(Work() / "pages/page1.xml"));
  EXPECT_EQ(TwoEntries().entries[1].content, TestFolder::Read(Work() / "media/image1.png"));
  std::string content;
  EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), 1, content));
  EXPECT_EQ("\x89PNG raw", content);
  ZipText text;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToText(handle.get(), i, text));
    EXPECT_EQ(TwoEntries().entries[i].content, ContentOf(text));
  }
  // Close takes the owning pointer by reference and empties it on success, which the next check
  // relies on.
  EXPECT_EQ(ZR_OK, ZipReader::Close(handle));
  EXPECT_FALSE(handle);
}

// Contents that end on and beside the inflater's pieces of output, span many
// pieces of input, or are empty, read alike to a file and to memory.
TEST_F(ZipReaderTest, InflatesContentsOfEverySizeToFileAndMemory) {
  std::string noise(200000, '\0');
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps without harm, and the top byte is taken because the low bits of such
  // a generator repeat quickly. The fixed seed gives the same noise on each run, and noise barely
  // compresses, so its deflated data stays long.
  for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 24);
  // 3 * 16384 is 49,152 bytes, which ends exactly on a multiple of 16,384, and the next content
  // runs one byte over. The last one wraps 300,000 equal bytes in noise, mixing poorly and highly
  // compressible stretches in a single stream.
  const std::vector<std::string> contents = {"", std::string(3 * 16384, 'w'), std::string(3 * 16384 + 1, 'w'), noise,
                                             noise.substr(0, 65536) + std::string(300000, 'r') + noise.substr(7)};
  RawArchive archive;
  for (size_t i = 0; i < contents.size(); ++i)
    archive.entries.push_back({.name = "part" + std::to_string(i), .content = contents[i]});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  for (int i = 0; i < static_cast<int>(contents.size()); ++i) {
    // Text left from before must be replaced, not appended to. The first content is empty, so
    // there "old" has to vanish entirely.
    std::string content = "old";
    ASSERT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), i, content)) << i;
    EXPECT_EQ(contents[i], content) << i;
    ZipText text;
    ASSERT_EQ(ZR_OK, ZipReader::ExtractItemToText(handle.get(), i, text)) << i;
    EXPECT_EQ(contents[i], ContentOf(text)) << i;
    const std::wstring name = L"part" + std::to_wstring(i);
    ASSERT_EQ(ZR_OK, ExtractToWork(handle.get(), i, name)) << i;
    EXPECT_EQ(contents[i], TestFolder::Read(Work() / name)) << i;
  }
}

TEST_F(ZipReaderTest, FindsEntriesByExactName) {
  auto handle = OpenRaw(TwoEntries());
  ZipEntry entry;
  ASSERT_EQ(ZR_OK, ZipReader::FindItem(handle.get(), L"media/image1.png", entry));
  EXPECT_EQ(1, entry.index);
  // Only the case of the folder differs, which is enough for no match.
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::FindItem(handle.get(), L"MEDIA/image1.png", entry));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::FindItem(nullptr, L"media/image1.png", entry));
}

TEST_F(ZipReaderTest, OpensArchivesWithCommentsStubsDescriptorsAndZip64Fields) {
  RawArchive archive = TwoEntries();
  // The comment follows the end record, so the record has to be searched for backwards instead of
  // being read at a fixed distance from the end of the file.
  archive.comment = std::string(300, 'c');
  archive.prefix = "#!/bin/sh stub in front of the archive\n";
  // With a data descriptor the CRC and sizes follow the data, so the central directory is where a
  // reader can learn them beforehand.
  archive.entries[0].dataDescriptor = true;
  archive.entries[1].zip64 = true;
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle) << ZipReader::LastResult();
  for (int i = 0; i < 2; ++i) {
    std::string content;
    EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), i, content));
    EXPECT_EQ(archive.entries[static_cast<size_t>(i)].content, content);
  }
}

// Archives of the system's own zip tool, one of them streamed with a data descriptor.
TEST_F(ZipReaderTest, ReadsArchivesOfTheZipTool) {
  if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "zip is not installed";
  m_folder.Write("tree/pages/page1.xml", kText);
  m_folder.Write("tree/document.xml", "<Document/>");
  const std::string folder = m_folder.Path().string();
  // Changing into the tree first keeps the stored names relative. The -r option also stores the
  // folder itself, hence the empty "pages/" entry expected below.
  ASSERT_EQ(0, std::system(("cd '" + folder + "/tree' && zip -qr ../archive.zip pages document.xml").c_str()));
  // Content piped through standard input is stored under the name "-".
  ASSERT_EQ(0, std::system(("printf streamed | zip -q '" + folder + "/streamed.zip' -").c_str()));
  const std::pair<const char*, std::vector<std::pair<std::wstring, std::string>>> cases[] = {
      {"archive.zip", {{L"pages/", ""}, {L"pages/page1.xml", kText}, {L"document.xml", "<Document/>"}}},
      {"streamed.zip", {{L"-", "streamed"}}}};
  for (const auto& [archive, expected] : cases) {
    auto handle = ZipReader::Open(Platform::WideFromPath(m_folder.Path() / archive));
    ASSERT_TRUE(handle) << archive;
    std::vector<std::pair<std::wstring, std::string>> entries;
    ZipEntry entry;
    // Stops at the first index that GetItem does not accept. An entry that fails too early
    // therefore shows up as a shorter list in the comparison below.
    for (int i = 0; ZipReader::GetItem(i, entry, handle.get()) == ZR_OK; ++i) {
      std::string content;
      EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), i, content)) << archive;
      entries.emplace_back(entry.name, content);
    }
    EXPECT_EQ(expected, entries);
  }
}

TEST_F(ZipReaderTest, ReadsZip64EndRecordsWithOrWithoutBytesInFront) {
  // The same archive is read with its records at the start of the file and pushed back by a stub,
  // so finding the zip64 records must not depend on where the archive begins.
  for (const char* prefix : {"", "a stub of some length in front"}) {
    RawArchive archive = TwoEntries();
    archive.zip64End = true;
    archive.prefix = prefix;
    auto handle = OpenRaw(archive);
    ASSERT_TRUE(handle) << ZipReader::LastResult();
    ZipEntry entry;
    ASSERT_EQ(ZR_OK, ZipReader::GetItem(-1, entry, handle.get()));
    EXPECT_EQ(2, entry.index);
    std::string content;
    EXPECT_EQ(ZR_OK, ZipReader::ExtractItemToMemory(handle.get(), 1, content));
    EXPECT_EQ(archive.entries[1].content, content);
  }
}

TEST_F(ZipReaderTest, RefusesWhatIsNotASingleDiskArchive) {
  RawArchive spanned = TwoEntries();
  // A disk number other than 0 marks one part of a set spread over several disks.
  spanned.disk = 1;
  EXPECT_FALSE(OpenRaw(spanned));
  EXPECT_EQ(ZR_NOT_SINGLE_DISK, ZipReader::LastResult());

  // An end record further from the end than any comment can reach is not looked for.
  std::string farAway = BuildZip(TwoEntries()) + std::string(70000, '\0');
  // A comment's length is a 16-bit field, so the 22-byte end record can start at most 65,557 bytes
  // before the end of the file. The 70,000 zeros push it past that.
  EXPECT_FALSE(OpenBytes(farAway));
  EXPECT_EQ(ZR_READ_FAILED, ZipReader::LastResult());

  EXPECT_FALSE(OpenBytes("not an archive at all"));
  EXPECT_EQ(ZR_READ_FAILED, ZipReader::LastResult());
  EXPECT_FALSE(ZipReader::Open(Platform::WideFromPath(m_folder.Path() / "missing.zip")));
  EXPECT_EQ(ZR_OPEN_FAILED, ZipReader::LastResult());

  std::string badRecord = BuildZip(TwoEntries());
  // Spoils the signature of the first central directory record and leaves the end record intact.
  // The search therefore succeeds and Open fails later, with a different result than for a file
  // without any end record.
  badRecord[badRecord.find("PK\x01\x02")] = 'Q';
  EXPECT_FALSE(OpenBytes(badRecord));
  EXPECT_EQ(ZR_NOT_SINGLE_DISK, ZipReader::LastResult());
}

TEST_F(ZipReaderTest, DecodesNamesByTheirUtf8Flag) {
  RawArchive archive;
  // A lone E9 is not valid UTF-8. Without the flag it must be taken as the character U+00E9.
  archive.entries.push_back({.name = "caf\xE9.xml", .content = "a"});
  archive.entries.push_back({.name = "\xE5\x9B\xBE.xml", .content = "b", .flags = ZipFormat::kFlagUtf8Name});
  // Backslashes are turned into slashes when the name is decoded, so callers see one separator.
  archive.entries.push_back({.name = "old\\windows\\name.xml", .content = "c"});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  const std::wstring expected[] = {L"caf\u00E9.xml", L"\u56FE.xml", L"old/windows/name.xml"};
  for (int i = 0; i < 3; ++i) {
    ZipEntry entry;
    ASSERT_EQ(ZR_OK, ZipReader::GetItem(i, entry, handle.get()));
    EXPECT_EQ(expected[i], entry.name);
  }
}

TEST_F(ZipReaderTest, ReadOnlyComesFromTheDosBitOrAFilledUnixMode) {
  RawArchive archive;
  // The upper 16 bits hold the Unix mode: 0x8124 is octal 100444, a regular file without write
  // permission. The DOS bits below are zero, so read-only can come from the mode alone.
  archive.entries.push_back({.name = "unix-readonly", .content = "a", .externalAttributes = 0x81240000});
  archive.entries.push_back({.name = "dos-readonly", .content = "b", .externalAttributes = 0x21});
  // The upper half is zero here. Such a mode has no write permission either, but it counts as not
  // filled in, so the entry must not become read-only.
  archive.entries.push_back({.name = "dos-plain", .content = "c", .externalAttributes = 0x20});
  // Mode 0x41ED is octal 40755, which the owner may write, and the low 0x10 is the DOS directory
  // bit.
  archive.entries.push_back({.name = "dir/", .content = "", .externalAttributes = 0x41ED0010});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  const uint32_t expected[] = {ZA_NORMAL | ZA_READONLY, ZA_NORMAL | ZA_ARCHIVE | ZA_READONLY, ZA_NORMAL | ZA_ARCHIVE,
                               ZA_NORMAL | ZA_DIRECTORY};
  for (int i = 0; i < 4; ++i) {
    ZipEntry entry;
    ASSERT_EQ(ZR_OK, ZipReader::GetItem(i, entry, handle.get()));
    EXPECT_EQ(expected[i], entry.attributes) << i;
  }
  ASSERT_EQ(ZR_OK, ExtractToWork(handle.get(), 0, L"unix-readonly"));
  // The attribute has to reach the extracted file as well, as a missing owner write permission.
  EXPECT_EQ(fs::perms::none, fs::status(Work() / "unix-readonly").permissions() & fs::perms::owner_write);
  ASSERT_EQ(ZR_OK, ExtractToWork(handle.get(), 2, L"dos-plain"));
  EXPECT_NE(fs::perms::none, fs::status(Work() / "dos-plain").permissions() & fs::perms::owner_write);
}

TEST_F(ZipReaderTest, DirectoryEntriesGoToTheDestinationNeverTheCurrentFolder) {
  RawArchive archive;
  archive.entries.push_back({.name = "folder/", .content = "", .externalAttributes = 0x10});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  const fs::path current = fs::current_path();
  // Makes the test folder the current one, so a directory wrongly created from a relative path
  // would be found by Strays. Only EXPECT checks run until the old folder is restored, because a
  // failed ASSERT would return early and leave the whole process in the wrong place.
  fs::current_path(m_folder.Path());
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::ExtractItem(handle.get(), 0, L"folder"));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::ExtractItem(handle.get(), 0, L"work/folder"));
  fs::current_path(current);
  EXPECT_EQ(ZR_OK, ExtractToWork(handle.get(), 0, L"folder/"));
  EXPECT_TRUE(fs::is_directory(Work() / "folder"));
  EXPECT_TRUE(Strays().empty());
}

TEST_F(ZipReaderTest, RefusesNamesThatLeaveTheFolder) {
  // Covers parent steps at the start, middle and end, absolute paths and drive letters, with both
  // separators, since backslashes become slashes on decoding.
  const char* names[] = {"../evil.xml",  "a/../../evil.xml",    "/tmp/evil.xml", "C:evil.xml", "c:/evil.xml",
                         "..\\evil.xml", "a\\..\\..\\evil.xml", "\\evil.xml",    "..",         "dir/.."};
  RawArchive archive;
  for (const char* name : names) archive.entries.push_back({.name = name, .content = "evil"});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    ZipEntry entry;
    // Listing an unsafe name is allowed; only extracting it is refused.
    ASSERT_EQ(ZR_OK, ZipReader::GetItem(i, entry, handle.get()));
    EXPECT_EQ(ZR_UNSAFE_NAME, ExtractToWork(handle.get(), i, entry.name)) << names[i];
    std::string content;
    // Extraction to memory applies the same name rule, although it builds no path.
    EXPECT_EQ(ZR_UNSAFE_NAME, ZipReader::ExtractItemToMemory(handle.get(), i, content)) << names[i];
  }
  EXPECT_TRUE(Strays().empty());
  // The refusal comes before the destination's folders are created, so not even "work" exists.
  EXPECT_FALSE(fs::exists(Work()));
}

// A reader that wants only an entry's start stops the inflate there, and
// a damaged rest goes unnoticed; one that takes everything gets the
// checks of a whole extraction.
TEST_F(ZipReaderTest, ReadingAnEntrysStartStopsWhereTheReaderHasEnough) {
  RawArchive archive;
  const std::string content = "<Page Name=\"A\">" + std::string(200000, 'z') + "</Page>";
  archive.entries.push_back({.name = "whole", .content = content});
  archive.entries.push_back({.name = "badCrc", .content = content, .statedCrc = 1234});
  archive.entries.push_back({.name = "stored", .content = content, .method = ZipFormat::kMethodStored});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  for (int i = 0; i < 3; ++i) {
    std::string start;
    const auto firstPiece = [&start](const char* bytes, size_t count) {
      start.append(bytes, count);
      // Returning false ends the reading after one piece. That is why the entry with the wrong CRC
      // still gives ZR_OK here: a checksum can be compared only once all the bytes have been seen.
      return false;
    };
    EXPECT_EQ(ZR_OK, ZipReader::ReadItemStart(handle.get(), i, firstPiece)) << i;
    // Holds for the stored entry too, so its data must also arrive in pieces and not in one block.
    EXPECT_LT(start.size(), content.size()) << i;
    EXPECT_EQ(content.substr(0, start.size()), start) << i;
  }
  std::string all;
  const auto everything = [&all](const char* bytes, size_t count) {
    all.append(bytes, count);
    return true;
  };
  EXPECT_EQ(ZR_OK, ZipReader::ReadItemStart(handle.get(), 0, everything));
  EXPECT_EQ(content, all);
  // The reader now runs to the end, and the mismatch hidden from firstPiece comes to light.
  EXPECT_EQ(ZR_CRC_MISMATCH, ZipReader::ReadItemStart(handle.get(), 1, everything));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::ReadItemStart(handle.get(), 3, everything));
}

// The result is the same for all three ways of extracting. The text in what becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct DamagedEntryCase {
  const char* what;
  RawEntry entry;
  int result;
};

// Takes the archive helpers from the fixture and adds one damaged entry as the parameter.
class ZipReaderDamageTest : public ZipReaderTest, public ::testing::WithParamInterface<DamagedEntryCase> {};

// Each damaged entry is refused with its own result and leaves no file behind.
TEST_P(ZipReaderDamageTest, RefusesAndLeavesNoFile) {
  RawArchive archive;
  archive.entries.push_back(GetParam().entry);
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  EXPECT_EQ(GetParam().result, ExtractToWork(handle.get(), 0, L"entry.xml"));
  EXPECT_FALSE(fs::exists(Work() / "entry.xml"));
  std::string content = "old";
  EXPECT_EQ(GetParam().result, ZipReader::ExtractItemToMemory(handle.get(), 0, content));
  EXPECT_TRUE(content.empty());
  // Starts out filled, so the checks below show that a failure drops the old buffer and resets the
  // size.
  ZipText text{std::make_unique<char[]>(4), 3};
  EXPECT_EQ(GetParam().result, ZipReader::ExtractItemToText(handle.get(), 0, text));
  EXPECT_FALSE(text.bytes);
  EXPECT_EQ(0u, text.size);
}

// The size cases play stated sizes against the 5,021 real bytes of kText: 100 is exceeded while
// inflating, and 6,000 is still short when the stream ends. 200 MiB is out of reach for the small
// compressed entry, since deflate expands by little more than 1,000 to 1, so that claim can be
// refused from the headers alone.
INSTANTIATE_TEST_SUITE_P(
    Entries, ZipReaderDamageTest,
    ::testing::Values(
        DamagedEntryCase{"CrcMismatch", {.name = "e", .content = kText, .statedCrc = 1234}, ZR_CRC_MISMATCH},
        DamagedEntryCase{
            "StoredCrcMismatch", {.name = "e", .content = kText, .method = 0, .statedCrc = 1234}, ZR_CRC_MISMATCH},
        DamagedEntryCase{
            "InflatesBeyondStatedSize", {.name = "e", .content = kText, .statedSize = 100}, ZR_EXTRACT_FAILED},
        DamagedEntryCase{
            "StatedSizeNeverReached", {.name = "e", .content = kText, .statedSize = 6000}, ZR_EXTRACT_FAILED},
        DamagedEntryCase{
            "Encrypted", {.name = "e", .content = kText, .flags = ZipFormat::kFlagEncrypted}, ZR_ENCRYPTED},
        DamagedEntryCase{"UnknownMethod", {.name = "e", .content = kText, .method = 12}, ZR_HEADER_MISMATCH},
        DamagedEntryCase{
            "ClaimsThreeGigabytes", {.name = "e", .content = kText, .statedSize = int64_t{3} << 30}, ZR_TOO_LARGE},
        DamagedEntryCase{"ClaimsFarBeyondDeflateRatio",
                         {.name = "e", .content = kText, .statedSize = int64_t{200} << 20},
                         ZR_TOO_LARGE}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(ZipReaderTest, TruncatedDataIsAnErrorAndLeavesNoFile) {
  RawArchive archive;
  archive.entries.push_back({.name = "big.xml", .content = std::string(50000, 'a') + kText});
  std::string zip = BuildZip(archive);
  // Cut the deflated data short by stating a smaller compressed size in both headers.
  const size_t compressed = RawDeflate(archive.entries[0].content).size();
  // The compressed size sits 18 bytes into a local header, here at the start of the file, and 20
  // bytes into a central record. Both are changed alike, because headers that disagree would be
  // refused for that reason and the inflater would never meet the short data.
  for (size_t at : {size_t{18}, zip.find("PK\x01\x02") + 20}) {
    // Stores the low two bytes in little-endian order; half of 700, for example, is 350 or 0x015E,
    // written as 5E 01. The upper two bytes of the field stay zero because the compressed size is
    // far below 65,536.
    zip[at] = static_cast<char>((compressed / 2) & 0xFF);
    zip[at + 1] = static_cast<char>((compressed / 2) >> 8);
  }
  auto handle = OpenBytes(zip);
  ASSERT_TRUE(handle);
  EXPECT_EQ(ZR_EXTRACT_FAILED, ExtractToWork(handle.get(), 0, L"big.xml"));
  EXPECT_FALSE(fs::exists(Work() / "big.xml"));
  std::string content = "old";
  EXPECT_EQ(ZR_EXTRACT_FAILED, ZipReader::ExtractItemToMemory(handle.get(), 0, content));
  EXPECT_TRUE(content.empty());
  ZipText text;
  EXPECT_EQ(ZR_EXTRACT_FAILED, ZipReader::ExtractItemToText(handle.get(), 0, text));
  EXPECT_FALSE(text.bytes);
}

TEST_F(ZipReaderTest, ADestinationThatCannotBeWrittenIsToldFromDamagedData) {
  RawArchive archive;
  archive.entries.push_back({.name = "big.xml", .content = std::string(50000, 'a') + kText});
  auto handle = OpenRaw(archive);
  ASSERT_TRUE(handle);
  {
    // The entry inflates to 55,021 bytes, so a limit of 1,000 makes the write fail partway. The
    // limit ends with this block, which lets the second extraction below succeed through the same
    // handle.
    const FileSizeLimit full(1000);
    EXPECT_EQ(ZR_WRITE_FAILED, ExtractToWork(handle.get(), 0, L"big.xml"));
  }
  EXPECT_FALSE(fs::exists(Work() / "big.xml"));
  EXPECT_EQ(ZR_OK, ExtractToWork(handle.get(), 0, L"big.xml")) << "the archive was never at fault";
}

TEST_F(ZipReaderTest, HeaderThatDisagreesWithItsRecordIsRefused) {
  std::string zip = BuildZip(TwoEntries());
  // "pages/page1.xml" has 15 characters, so a length of 5 contradicts the central record.
  zip[26] = 5;  // the local name length
  auto handle = OpenBytes(zip);
  // Opening does not compare local headers with their records. The mismatch appears when entry 0
  // is used, and entry 1 stays readable.
  ASSERT_TRUE(handle);
  ZipEntry entry;
  EXPECT_EQ(ZR_HEADER_MISMATCH, ZipReader::GetItem(0, entry, handle.get()));
  EXPECT_EQ(ZR_HEADER_MISMATCH, ExtractToWork(handle.get(), 0, L"page.xml"));
  EXPECT_EQ(ZR_OK, ZipReader::GetItem(1, entry, handle.get()));
}

TEST_F(ZipReaderTest, HandlesOfTheOtherKindOrNoneAreRefused) {
  std::unique_ptr<ZipArchive> none;
  ZipEntry entry;
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::GetItem(0, entry, nullptr));
  EXPECT_EQ(ZR_BAD_ARGUMENT, ZipReader::Close(none));
  // The handle has the other kind and a null second member, so the reader must check the kind
  // before it touches the rest.
  auto writing = std::make_unique<ZipArchive>(ZipArchive{ZipArchive::writing, nullptr});
  EXPECT_EQ(ZR_WRONG_KIND, ZipReader::GetItem(0, entry, writing.get()));
  EXPECT_EQ(ZR_WRONG_KIND, ZipReader::ExtractItem(writing.get(), 0, L"/tmp/x"));
  EXPECT_EQ(ZR_WRONG_KIND, ZipReader::Close(writing));
  // A refused Close leaves ownership with the caller, unlike a successful one, which empties the
  // pointer.
  EXPECT_TRUE(writing);
}

}  // namespace
