// The reader's extraction: an entry's data streamed through raw inflate, or
// copied when stored, to a file or into memory.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include "archive/ZipEntryName.h"
#include "archive/ZipLimits.h"
#include "archive/ZipReadState.h"
#include "archive/ZipReader.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kChunkSize = 16384;

// Takes each delivered piece of an entry's content; false stops the extraction.
using Sink = std::function<bool(const char* bytes, size_t count)>;

// Delivers the content of a stored or deflated entry, checking that it has
// exactly the stored size and CRC-32.
class EntryStream {
 public:
  // Hands the content to sink piece by piece. With endsEarly a false answer
  // of the sink ends the stream without failing it.
  EntryStream(ZipReadState& state, const Sink& sink, bool endsEarly = false)
      : m_state(state), m_sink(&sink), m_endsEarly(endsEarly) {}
  // Inflates a deflated entry straight into destination, which has room for
  // a byte more than the stated size so that longer data is caught.
  EntryStream(ZipReadState& state, std::span<char> destination) : m_state(state), m_destination(destination) {}

  int Run() {
    const ZipFormat::CentralRecord& record = m_state.lastRecord;
    const int result = record.method == ZipFormat::kMethodStored ? Copy() : Inflate();
    if (m_ended) return ZR_OK;
    if (result != ZR_OK) return result;
    if (m_delivered != record.uncompressedSize) return ZR_EXTRACT_FAILED;
    return m_crc == record.crc ? ZR_OK : ZR_CRC_MISMATCH;
  }

 private:
  // The next piece of compressed data; false when the file ends first.
  bool ReadChunk(std::string& chunk) {
    const uint64_t count = std::min<uint64_t>(kChunkSize, m_state.lastRecord.compressedSize - m_consumed);
    if (!m_state.ReadAt(m_state.lastDataOffset + m_consumed, count, chunk)) return false;
    m_consumed += count;
    return true;
  }

  bool Deliver(const char* bytes, size_t count) {
    if (count > m_state.lastRecord.uncompressedSize - m_delivered) return false;  // more than stated
    m_delivered += count;
    // The same CRC-32 as zlib's, several times faster: it is worked out
    // over every inflated byte of a package being opened.
    m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char*>(bytes), count);
    if (!m_sink || (*m_sink)(bytes, count)) return true;
    m_ended = m_endsEarly;
    return false;
  }

  int Copy() {
    std::string chunk;
    while (m_consumed < m_state.lastRecord.compressedSize) {
      if (!ReadChunk(chunk) || !Deliver(chunk.data(), chunk.size())) return ZR_EXTRACT_FAILED;
    }
    return ZR_OK;
  }

  // ISA-L's inflate rather than zlib's: the same raw deflate in under half
  // the instructions when it writes straight into the destination, and
  // opening a package inflates every part.
  int Inflate() {
    // Some 85 KB of tables and history: too much for the stack. Left
    // uncleared, as isal_inflate_init sets every field the inflater reads
    // before it writes it: clearing cost a memset of the whole state for
    // every part of a package being opened.
    const auto stream = std::make_unique_for_overwrite<inflate_state>();
    isal_inflate_init(stream.get());
    std::string chunk;
    char buffer[kChunkSize];
    while (stream->block_state != ISAL_BLOCK_FINISH) {
      if (stream->avail_in == 0 && m_consumed < m_state.lastRecord.compressedSize) {
        if (!ReadChunk(chunk)) return ZR_EXTRACT_FAILED;
        stream->next_in = reinterpret_cast<uint8_t*>(chunk.data());
        stream->avail_in = static_cast<uint32_t>(chunk.size());
      }
      // Into the destination after what is there already, or into the buffer for the sink.
      const std::span<char> room = m_destination.empty() ? std::span<char>(buffer) : m_destination.subspan(m_delivered);
      stream->next_out = reinterpret_cast<uint8_t*>(room.data());
      stream->avail_out = static_cast<uint32_t>(room.size());
      if (isal_inflate(stream.get()) != ISAL_DECOMP_OK) return ZR_EXTRACT_FAILED;
      if (!Deliver(room.data(), room.size() - stream->avail_out)) return ZR_EXTRACT_FAILED;
      // Room left over means the inflater ran out of input: the data is cut
      // short when there is no more. With no room left it may still hold the
      // input's last bits, read ahead, for output still to come.
      if (stream->block_state != ISAL_BLOCK_FINISH && stream->avail_out != 0 &&
          (stream->avail_in != 0 || m_consumed == m_state.lastRecord.compressedSize))
        return ZR_EXTRACT_FAILED;
    }
    return ZR_OK;
  }

  ZipReadState& m_state;
  const Sink* m_sink = nullptr;
  std::span<char> m_destination;
  uint64_t m_consumed = 0;
  uint64_t m_delivered = 0;
  uint32_t m_crc = 0;  // the CRC-32 of no bytes
  bool m_endsEarly = false;
  bool m_ended = false;  // by the sink, which has what it wants
};

ZipReadState* ReadingState(ZipArchive* handle, int& result) {
  result = !handle ? ZR_BAD_ARGUMENT : handle->kind != ZipArchive::reading ? ZR_WRONG_KIND : ZR_OK;
  return result == ZR_OK ? &static_cast<ZipReadState&>(*handle->state) : nullptr;
}

// Reads the entry record and refuses what must not be extracted.
int PrepareEntry(ZipArchive* handle, int index, ZipEntry& entry) {
  if (const int result = ZipReader::GetItem(index, entry, handle); result != ZR_OK) return result;
  const auto& state = static_cast<const ZipReadState&>(*handle->state);
  const ZipFormat::CentralRecord& record = state.lastRecord;
  if (!ZipEntryName::IsSafe(entry.name)) return ZR_UNSAFE_NAME;
  if (record.flags & ZipFormat::kFlagEncrypted) return ZR_ENCRYPTED;
  if (!IsInflatedSizeAllowed(record.compressedSize, record.uncompressedSize)) return ZR_TOO_LARGE;
  return ZR_OK;
}

bool IsDirectoryEntry(const ZipEntry& entry) {
  return (entry.attributes & ZA_DIRECTORY) || (!entry.name.empty() && entry.name.back() == L'/');
}

// Gives the extracted file the entry's time and, when the entry is read-only, takes write permission away.
void ApplyEntryProperties(const fs::path& path, const ZipEntry& entry) {
  std::error_code ignored;  // the content is there; its time and permissions are a courtesy
  const auto moment = std::chrono::system_clock::from_time_t(entry.time);
  fs::last_write_time(path, std::chrono::file_clock::from_sys(moment), ignored);
  if (entry.attributes & ZA_READONLY)
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ignored);
}

int ExtractFile(ZipReadState& state, const ZipEntry& entry, const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return ZR_OPEN_FAILED;
  // A file that cannot be written is no fault of the archive: the caller
  // must be able to tell a full disk from damaged data.
  bool unwritten = false;
  const Sink toFile = [&out, &unwritten](const char* bytes, size_t count) {
    unwritten = !out.write(bytes, static_cast<std::streamsize>(count));
    return !unwritten;
  };
  int result = EntryStream(state, toFile).Run();
  out.close();
  if (unwritten || (result == ZR_OK && !out)) result = ZR_WRITE_FAILED;
  if (result != ZR_OK) {
    fs::remove(path, error);  // a partial file must not pass for the entry
    return result;
  }
  ApplyEntryProperties(path, entry);
  return ZR_OK;
}

// Inflates the entry straight into room, which saves copying every piece;
// room holds a byte more than the stated size, so that longer data is caught.
int InflateInto(ZipReadState& state, std::span<char> room) { return EntryStream(state, room).Run(); }

int InflateInPlace(ZipReadState& state, std::string& content) {
  const uint64_t size = state.lastRecord.uncompressedSize;
  content.resize(size + 1);
  const int result = InflateInto(state, std::span<char>(content));
  content.resize(size);
  return result;
}

int AppendPieces(ZipReadState& state, bool sizeTrusted, std::string& content) {
  if (sizeTrusted) content.reserve(state.lastRecord.uncompressedSize);
  const Sink toMemory = [&content](const char* bytes, size_t count) {
    content.append(bytes, count);
    return true;
  };
  return EntryStream(state, toMemory).Run();
}

// Room for size bytes and a zero byte after them, left uncleared.
ZipText TextBuffer(size_t size) { return {std::make_unique_for_overwrite<char[]>(size + 1), size}; }

// Reads the entry record, refuses what must not be extracted and hands the
// rest to extract, with whether the stated size is room enough to inflate
// the content into and whether it can be trusted at all.
template <typename Extract>
int ExtractToMemory(ZipArchive* handle, int index, const Extract& extract) {
  int result = ZR_OK;
  ZipReadState* state = ReadingState(handle, result);
  if (!state) return SetReaderResult(result);
  ZipEntry entry;
  if (result = PrepareEntry(handle, index, entry); result != ZR_OK) return SetReaderResult(result);
  const ZipFormat::CentralRecord& record = state->lastRecord;
  // The stated size is room enough for a sound entry; it is taken only when
  // the compressed data fits in the file, since the inflate limits alone
  // would allow a damaged record to claim 1000 times the data it has.
  const bool sizeTrusted = record.compressedSize <= state->fileSize - std::min(state->fileSize, state->lastDataOffset);
  return SetReaderResult(extract(*state, sizeTrusted && record.method != ZipFormat::kMethodStored, sizeTrusted));
}

}  // namespace

int ZipReader::ExtractItem(ZipArchive* handle, int index, const std::wstring& destination) {
  int result = ZR_OK;
  ZipReadState* state = ReadingState(handle, result);
  if (!state) return SetReaderResult(result);
  const fs::path path = Platform::PathFromWide(destination);
  // A relative destination would depend on the current folder.
  if (!path.is_absolute()) return SetReaderResult(ZR_BAD_ARGUMENT);
  ZipEntry entry;
  if (result = PrepareEntry(handle, index, entry); result != ZR_OK) return SetReaderResult(result);
  if (IsDirectoryEntry(entry)) {
    std::error_code error;
    fs::create_directories(path, error);
    return SetReaderResult(fs::is_directory(path, error) ? ZR_OK : ZR_OPEN_FAILED);
  }
  return SetReaderResult(ExtractFile(*state, entry, path));
}

int ZipReader::ExtractItemToMemory(ZipArchive* handle, int index, std::string& content) {
  content.clear();
  return ExtractToMemory(handle, index, [&content](ZipReadState& state, bool inPlace, bool sizeTrusted) {
    const int result = inPlace ? InflateInPlace(state, content) : AppendPieces(state, sizeTrusted, content);
    if (result != ZR_OK) content.clear();
    return result;
  });
}

int ZipReader::ReadItemStart(ZipArchive* handle, int index, const std::function<bool(const char*, size_t)>& take) {
  return ExtractToMemory(handle, index, [&take](ZipReadState& state, bool /*inPlace*/, bool /*sizeTrusted*/) {
    return EntryStream(state, take, true).Run();
  });
}

int ZipReader::ExtractItemToText(ZipArchive* handle, int index, ZipText& text) {
  text = {};
  return ExtractToMemory(handle, index, [&text](ZipReadState& state, bool inPlace, bool sizeTrusted) {
    std::string pieces;  // the content of an entry that cannot be inflated in place
    ZipText content = TextBuffer(inPlace ? static_cast<size_t>(state.lastRecord.uncompressedSize) : 0);
    const int result = inPlace ? InflateInto(state, std::span<char>(content.bytes.get(), content.size + 1))
                               : AppendPieces(state, sizeTrusted, pieces);
    if (result != ZR_OK) return result;
    if (!inPlace) {
      content = TextBuffer(pieces.size());
      std::memcpy(content.bytes.get(), pieces.data(), pieces.size());
    }
    content.bytes[content.size] = '\0';
    text = std::move(content);
    return result;
  });
}
