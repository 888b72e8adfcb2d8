#include "pdf/FlateStream.h"

#include <isa-l/igzip_lib.h>

#include <limits>

namespace {

// Level 1: on page pictures, mostly flat colour, level 2 made them no
// smaller and level 3 took several times as long.
constexpr uint32_t kFlateLevel = 1;
// Bytes taken back from the compressor at a time.
constexpr size_t kFlateChunk = 64 * 1024;

}  // namespace

FlateStream::FlateStream()
    : m_stream(std::make_unique_for_overwrite<isal_zstream>()),
      m_levelBuffer(ISAL_DEF_LVL1_DEFAULT),
      m_chunk(kFlateChunk) {
  // Sets every field the compressor reads but the ones below.
  isal_deflate_init(m_stream.get());
  m_stream->level = kFlateLevel;
  m_stream->level_buf = m_levelBuffer.data();
  m_stream->level_buf_size = static_cast<uint32_t>(m_levelBuffer.size());
  m_stream->gzip_flag = IGZIP_ZLIB;
}

FlateStream::~FlateStream() = default;

bool FlateStream::Add(const unsigned char* bytes, size_t size, bool last, std::string& output) {
  if (m_ended || size > std::numeric_limits<uint32_t>::max()) return false;
  isal_zstream& stream = *m_stream;
  stream.next_in = const_cast<uint8_t*>(bytes);
  stream.avail_in = static_cast<uint32_t>(size);
  stream.end_of_stream = last ? 1 : 0;
  // The compressor stops when the input is used up or the chunk is full;
  // a full chunk may leave output behind, and the last call runs on until
  // the trailer is out.
  do {
    stream.next_out = m_chunk.data();
    stream.avail_out = static_cast<uint32_t>(m_chunk.size());
    if (isal_deflate(&stream) != COMP_OK) return false;
    output.append(reinterpret_cast<const char*>(m_chunk.data()), m_chunk.size() - stream.avail_out);
  } while (stream.avail_in > 0 || stream.avail_out == 0 || (last && stream.internal_state.state != ZSTATE_END));
  m_ended = last;
  return true;
}
