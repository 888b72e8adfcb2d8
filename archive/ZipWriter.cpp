#include "archive/ZipWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <zlib.h>

#include "archive/ZipEntryName.h"
#include "archive/ZipFormat.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;
using ZipFormat::CentralRecord;
using ZipFormat::PutU16;
using ZipFormat::PutU32;
using ZipFormat::PutU64;

namespace {

int s_lastWriteResult = ZR_OK;
std::error_code s_lastWriteError;

constexpr size_t kWriteChunkSize = 16384;
constexpr int kDeflateLevel = 8;
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kVersionNeededZip64 = 45;
constexpr uint16_t kHostNtfs = 0x0B00;
constexpr uint16_t kSpecificationVersion = 23;
// Sources this large reserve ZIP64 fields in their local header, since their
// compressed size is only known after the header is written; deflate adds
// far less than the margin to incompressible data.
constexpr uint64_t kZip64SourceSize = 0xF0000000;

// Entries with these suffixes are compressed already and are stored.
constexpr std::array<std::wstring_view, 8> kStoredSuffixes = {L".Z",   L".zip", L".zoo", L".arc",
                                                              L".lzh", L".arj", L".gz",  L".tgz"};

struct ZipWriteState final : ZipArchiveState {
  fs::path path;
  std::ofstream file;
  uint64_t written = 0;
  int pendingError = ZR_OK;
  // Why the archive file itself could not be written (a full disk, say);
  // clear while every write went in.
  std::error_code writeError;
  bool closed = false;
  std::vector<CentralRecord> entries;

  bool Write(std::string_view bytes) {
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      KeepWriteError();
      return false;
    }
    written += bytes.size();
    return true;
  }
  // Called right after a write of the archive failed, while errno still
  // says why.
  void KeepWriteError() {
    writeError = errno ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
  }
  // Drops what an entry that failed wrote from offset on: the next entry or
  // the central directory overwrites it, and closing cuts the file there.
  void Rewind(uint64_t offset) {
    file.clear();
    SeekTo(offset);
    written = offset;
  }
  // Moving writes out what the stream holds first, so a move fails where
  // that write does (on a full disk, say); the archive is unusable then.
  bool SeekTo(uint64_t offset) {
    if (file.seekp(static_cast<std::streamoff>(offset))) return true;
    KeepWriteError();
    pendingError = ZR_SEEK_FAILED;
    return false;
  }
};

// What an entry takes from its source file.
struct Source {
  std::ifstream in;
  uint64_t size = 0;
  uint32_t externalAttributes = 0;
  uint16_t dosDate = 0;
  uint16_t dosTime = 0;
  uint32_t unixTime = 0;
};

int SetResult(int result) {
  s_lastWriteError.clear();
  return s_lastWriteResult = result;
}

// ZR_WRITE_FAILED when the archive file could not be written, else the
// given code of the failure.
int FailureOf(const ZipWriteState& state, int otherwise) { return state.writeError ? ZR_WRITE_FAILED : otherwise; }

// Leaves the result, and with a write failure the reason, for the caller.
int SetResult(const ZipWriteState& state, int result) {
  SetResult(result);
  if (result == ZR_WRITE_FAILED) s_lastWriteError = state.writeError;
  return result;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](wchar_t x, wchar_t y) { return lower(x) == lower(y); });
}

uint16_t MethodFor(const std::wstring& name) {
  const size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos) return ZipFormat::kMethodDeflated;
  const std::wstring_view suffix = std::wstring_view(name).substr(dot);
  const bool stored =
      std::any_of(kStoredSuffixes.begin(), kStoredSuffixes.end(), [&](auto s) { return EqualsNoCase(s, suffix); });
  return stored ? ZipFormat::kMethodStored : ZipFormat::kMethodDeflated;
}

// Seconds since 1970 as the 32-bit timestamp field holds them: dates outside
// 1970 to 2037 move to its first or last day, keeping the time of day.
uint32_t UnixTimeField(std::time_t moment) {
  constexpr std::time_t kDay = 86400;
  constexpr std::time_t kLastDay = 2145830400;  // 31 December 2037
  const std::time_t timeOfDay = ((moment % kDay) + kDay) % kDay;
  if (moment < 0) return static_cast<uint32_t>(timeOfDay);
  if (moment >= kLastDay + kDay) return static_cast<uint32_t>(kLastDay + timeOfDay);
  return static_cast<uint32_t>(moment);
}

// DOS bits and, in the upper half, the Unix file type and owner permissions.
uint32_t ExternalAttributesOf(const fs::file_status& status) {
  const fs::perms perms = status.permissions();
  const bool writable = (perms & fs::perms::owner_write) != fs::perms::none;
  uint32_t attributes = 0x80000000 | 0x01000000;
  if (writable) attributes |= 0x00800000;
  if ((perms & fs::perms::owner_exec) != fs::perms::none) attributes |= 0x00400000;
  if (!writable) attributes |= 0x01;
  return attributes;
}

int OpenSource(const std::wstring& sourcePath, Source& source) {
  const fs::path path = Platform::PathFromWide(sourcePath);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return ZR_OPEN_FAILED;
  source.in.open(path, std::ios::binary);
  source.size = fs::file_size(path, error);
  const fs::file_time_type changed = fs::last_write_time(path, error);
  if (!source.in || error) return ZR_OPEN_FAILED;
  source.externalAttributes = ExternalAttributesOf(status);
  const std::time_t moment = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(changed));
  ZipFormat::ToDosDateTime(moment, source.dosDate, source.dosTime);
  source.unixTime = UnixTimeField(moment);
  return ZR_OK;
}

uint32_t Field32(uint64_t value) { return static_cast<uint32_t>(std::min<uint64_t>(value, ZipFormat::kZip64Marker)); }

bool NeedsZip64(uint64_t value) { return value >= ZipFormat::kZip64Marker; }

// The local header; zip64 reserves the block that holds both sizes.
std::string LocalHeader(const CentralRecord& record, bool zip64, uint32_t unixTime) {
  std::string header;
  PutU32(header, ZipFormat::kLocalHeaderSignature);
  PutU16(header, zip64 ? kVersionNeededZip64 : kVersionNeeded);
  PutU16(header, record.flags);
  PutU16(header, record.method);
  PutU16(header, record.dosTime);
  PutU16(header, record.dosDate);
  PutU32(header, record.crc);
  PutU32(header, zip64 ? ZipFormat::kZip64Marker : Field32(record.compressedSize));
  PutU32(header, zip64 ? ZipFormat::kZip64Marker : Field32(record.uncompressedSize));
  PutU16(header, static_cast<uint16_t>(record.name.size()));
  PutU16(header, zip64 ? 17 + 20 : 17);
  header += record.name;
  PutU16(header, ZipFormat::kExtraTimestamp);
  PutU16(header, 13);
  header.push_back(7);  // modification, access and creation times follow
  for (int i = 0; i < 3; ++i) PutU32(header, unixTime);
  if (zip64) {
    PutU16(header, ZipFormat::kExtraZip64);
    PutU16(header, 16);
    PutU64(header, record.uncompressedSize);
    PutU64(header, record.compressedSize);
  }
  return header;
}

std::string CentralExtra(const CentralRecord& record, uint32_t unixTime) {
  std::string extra;
  PutU16(extra, ZipFormat::kExtraTimestamp);
  PutU16(extra, 5);
  extra.push_back(7);
  PutU32(extra, unixTime);
  std::string wide;
  for (uint64_t value : {record.uncompressedSize, record.compressedSize, record.localHeaderOffset})
    if (NeedsZip64(value)) PutU64(wide, value);
  if (!wide.empty()) {
    PutU16(extra, ZipFormat::kExtraZip64);
    PutU16(extra, static_cast<uint16_t>(wide.size()));
    extra += wide;
  }
  return extra;
}

std::string CentralHeader(const CentralRecord& record) {
  std::string header;
  PutU32(header, ZipFormat::kCentralHeaderSignature);
  PutU16(header, record.versionMadeBy);
  PutU16(header, record.versionNeeded);
  PutU16(header, record.flags);
  PutU16(header, record.method);
  PutU16(header, record.dosTime);
  PutU16(header, record.dosDate);
  PutU32(header, record.crc);
  PutU32(header, Field32(record.compressedSize));
  PutU32(header, Field32(record.uncompressedSize));
  PutU16(header, static_cast<uint16_t>(record.name.size()));
  PutU16(header, static_cast<uint16_t>(record.extra.size()));
  PutU16(header, 0);  // comment
  PutU16(header, 0);  // disk
  PutU16(header, record.internalAttributes);
  PutU32(header, record.externalAttributes);
  PutU32(header, Field32(record.localHeaderOffset));
  return header + record.name + record.extra;
}

// Copies or deflates the source into the archive, keeping its CRC-32 and sizes in record.
class EntryWriter {
 public:
  EntryWriter(ZipWriteState& state, Source& source, CentralRecord& record)
      : m_state(state), m_source(source), m_record(record) {}

  bool Run() {
    m_record.crc = static_cast<uint32_t>(crc32(0, nullptr, 0));
    const uint64_t start = m_state.written;
    const bool written = m_record.method == ZipFormat::kMethodStored ? Copy() : Deflate();
    m_record.compressedSize = m_state.written - start;
    return written && !m_source.in.bad();
  }

 private:
  size_t ReadChunk() {
    m_source.in.read(m_buffer, sizeof m_buffer);
    const auto count = static_cast<size_t>(m_source.in.gcount());
    m_record.crc = static_cast<uint32_t>(crc32(m_record.crc, reinterpret_cast<const Bytef*>(m_buffer), count));
    m_record.uncompressedSize += count;
    return count;
  }

  bool Copy() {
    for (size_t count; (count = ReadChunk()) > 0;)
      if (!m_state.Write(std::string_view(m_buffer, count))) return false;
    return true;
  }

  bool Deflate() {
    z_stream stream{};
    if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    const bool deflated = DeflateWith(stream);
    deflateEnd(&stream);
    return deflated;
  }

  bool DeflateWith(z_stream& stream) {
    char output[kWriteChunkSize];
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
      const size_t count = ReadChunk();
      flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
      stream.next_in = reinterpret_cast<Bytef*>(m_buffer);
      stream.avail_in = static_cast<uInt>(count);
      do {
        stream.next_out = reinterpret_cast<Bytef*>(output);
        stream.avail_out = sizeof output;
        if (deflate(&stream, flush) == Z_STREAM_ERROR) return false;
        if (!m_state.Write(std::string_view(output, sizeof output - stream.avail_out))) return false;
      } while (stream.avail_out == 0);
    }
    return true;
  }

  ZipWriteState& m_state;
  Source& m_source;
  CentralRecord& m_record;
  char m_buffer[kWriteChunkSize];
};

// Writes header, data and final header of one entry; on failure the entry's bytes are dropped.
int WriteEntry(ZipWriteState& state, Source& source, CentralRecord& record) {
  state.writeError.clear();
  record.localHeaderOffset = state.written;
  const bool zip64 = source.size >= kZip64SourceSize;
  if (record.method == ZipFormat::kMethodStored) record.compressedSize = source.size;
  record.uncompressedSize = source.size;
  record.flags |= ZipFormat::kFlagDataDescriptor;
  const std::string header = LocalHeader(record, zip64, source.unixTime);
  if (!state.Write(header)) {
    state.Rewind(record.localHeaderOffset);
    return ZR_WRITE_FAILED;
  }
  record.uncompressedSize = 0;
  if (!EntryWriter(state, source, record).Run() ||
      (!zip64 && (NeedsZip64(record.compressedSize) || NeedsZip64(record.uncompressedSize)))) {
    state.Rewind(record.localHeaderOffset);
    return FailureOf(state, ZR_EXTRACT_FAILED);
  }
  // The header is written again with the final values, so no data descriptor follows the data.
  record.flags &= ~ZipFormat::kFlagDataDescriptor;
  const uint64_t end = state.written;
  if (!state.SeekTo(record.localHeaderOffset)) return ZR_WRITE_FAILED;
  const bool rewritten = static_cast<bool>(state.file << LocalHeader(record, zip64, source.unixTime));
  if (!rewritten) state.KeepWriteError();
  if (!state.SeekTo(end)) return ZR_WRITE_FAILED;
  if (!rewritten) {
    state.Rewind(record.localHeaderOffset);
    return ZR_WRITE_FAILED;
  }
  const bool wide = zip64 || NeedsZip64(record.localHeaderOffset);
  record.versionNeeded = wide ? kVersionNeededZip64 : kVersionNeeded;
  record.versionMadeBy = kHostNtfs | std::max(kSpecificationVersion, record.versionNeeded);
  record.externalAttributes = source.externalAttributes;
  record.extra = CentralExtra(record, source.unixTime);
  return ZR_OK;
}

ZipWriteState* WritingState(ZipArchive* handle, int& result) {
  result = !handle ? ZR_BAD_ARGUMENT : handle->kind != ZipArchive::writing ? ZR_WRONG_KIND : ZR_OK;
  return result == ZR_OK ? &static_cast<ZipWriteState&>(*handle->state) : nullptr;
}

std::string EndRecords(uint64_t entries, uint64_t directoryOffset, uint64_t directorySize) {
  std::string records;
  if (entries >= 0xFFFF || NeedsZip64(directoryOffset) || NeedsZip64(directorySize)) {
    const uint64_t zip64RecordOffset = directoryOffset + directorySize;
    PutU32(records, ZipFormat::kZip64EndRecordSignature);
    PutU64(records, ZipFormat::kZip64EndRecordSize - 12);
    PutU16(records, kHostNtfs | kVersionNeededZip64);
    PutU16(records, kVersionNeededZip64);
    PutU32(records, 0);  // this disk
    PutU32(records, 0);  // the central directory's disk
    PutU64(records, entries);
    PutU64(records, entries);
    PutU64(records, directorySize);
    PutU64(records, directoryOffset);
    PutU32(records, ZipFormat::kZip64LocatorSignature);
    PutU32(records, 0);
    PutU64(records, zip64RecordOffset);
    PutU32(records, 1);  // disks in all
  }
  const auto entries16 = static_cast<uint16_t>(std::min<uint64_t>(entries, 0xFFFF));
  PutU32(records, ZipFormat::kEndRecordSignature);
  PutU16(records, 0);
  PutU16(records, 0);
  PutU16(records, entries16);
  PutU16(records, entries16);
  PutU32(records, Field32(directorySize));
  PutU32(records, Field32(directoryOffset));
  PutU16(records, 0);  // comment
  return records;
}

// The central directory and end records; false when any of it was not written.
bool WriteDirectory(ZipWriteState& state) {
  const uint64_t directoryOffset = state.written;
  for (const CentralRecord& record : state.entries)
    if (!state.Write(CentralHeader(record))) return false;
  return state.Write(EndRecords(state.entries.size(), directoryOffset, state.written - directoryOffset));
}

}  // namespace

std::unique_ptr<ZipArchive> ZipWriter::Create(const std::wstring& path) {
  auto state = std::make_unique<ZipWriteState>();
  state->path = Platform::PathFromWide(path);
  state->file.open(state->path, std::ios::binary | std::ios::trunc);
  if (!state->file) {
    SetResult(ZR_OPEN_FAILED);
    return nullptr;
  }
  SetResult(ZR_OK);
  return std::make_unique<ZipArchive>(ZipArchive{ZipArchive::writing, std::move(state)});
}

int ZipWriter::AddFile(const std::wstring& itemName, const std::wstring& sourcePath, ZipArchive* handle) {
  int result = ZR_OK;
  ZipWriteState* state = WritingState(handle, result);
  if (!state) return SetResult(result);
  if (state->pendingError != ZR_OK) return SetResult(ZR_PENDING_ERROR);
  if (state->closed) return SetResult(ZR_CLOSED);
  CentralRecord record;
  record.name = ZipEntryName::Encode(itemName, record.flags);
  if (record.name.empty() || record.name.size() > 0xFFFF) return SetResult(ZR_BAD_ARGUMENT);
  record.method = MethodFor(itemName);
  if (record.method == ZipFormat::kMethodDeflated) record.flags |= ZipFormat::kFlagMaximumCompression;

  Source source;
  if (result = OpenSource(sourcePath, source); result != ZR_OK) return SetResult(result);
  record.dosDate = source.dosDate;
  record.dosTime = source.dosTime;
  if (result = WriteEntry(*state, source, record); result != ZR_OK) return SetResult(*state, result);
  state->entries.push_back(std::move(record));
  return SetResult(ZR_OK);
}

bool ZipWriter::AddFolder(ZipArchive* handle, const std::wstring& base, const std::wstring& folder) {
  const fs::path root = Platform::PathFromWide(base) / Platform::PathFromWide(folder);
  std::error_code error;
  std::vector<fs::directory_entry> children(fs::directory_iterator(root, error), fs::directory_iterator());
  if (error) return false;
  std::sort(children.begin(), children.end());
  for (const fs::directory_entry& child : children) {
    const std::wstring file = Platform::WideFromPath(child.path().filename());
    const std::wstring name = folder.empty() ? file : folder + L"/" + file;
    if (child.is_directory(error) && !child.is_symlink(error)) {
      if (!AddFolder(handle, base, name)) return false;
    } else if (AddFile(name, Platform::WideFromPath(child.path()), handle) != ZR_OK) {
      return false;
    }
  }
  return true;
}

int ZipWriter::Close(std::unique_ptr<ZipArchive>& handle) {
  int result = ZR_OK;
  ZipWriteState* state = WritingState(handle.get(), result);
  if (!state) return SetResult(result);
  if (!state->closed) {
    result = WriteDirectory(*state) ? ZR_OK : FailureOf(*state, ZR_EXTRACT_FAILED);
    state->closed = true;
  }
  // Closing writes out what the stream still holds.
  state->file.close();
  std::error_code error;
  if (!state->file) {
    if (!state->writeError) state->KeepWriteError();
    result = ZR_WRITE_FAILED;
  } else if (fs::resize_file(state->path, state->written, error), error) {
    // Cutting what entries that failed at the end left behind the end record failed.
    result = ZR_EXTRACT_FAILED;
  }
  result = SetResult(*state, result);
  handle.reset();
  return result;
}

int ZipWriter::LastResult() { return s_lastWriteResult; }

std::error_code ZipWriter::LastWriteError() { return s_lastWriteError; }
