#pragma once
// A Flate stream in the zlib format (header and Adler-32 trailer, as
// /FlateDecode reads it) compressed by ISA-L, whose fast deflate writes a
// page's pictures several times quicker than zlib at a little more size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct isal_zstream;

class FlateStream {
 public:
  FlateStream();
  ~FlateStream();
  FlateStream(const FlateStream&) = delete;
  FlateStream& operator=(const FlateStream&) = delete;

  // Compresses the bytes onto the output; the last call ends the stream.
  // False when the compressor reports an error or the stream has ended.
  [[nodiscard]] bool Add(const unsigned char* bytes, size_t size, bool last, std::string& output);

 private:
  std::unique_ptr<isal_zstream> m_stream;
  std::vector<uint8_t> m_levelBuffer;
  std::vector<uint8_t> m_chunk;
  bool m_ended = false;
};
