// The picture streams are read back by zlib, as a PDF reader's /FlateDecode
// reads them: header, data and Adler-32 must all hold.
#include <zlib.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pdf/FlateStream.h"

namespace {

// The bytes zlib inflates from the stream, or the reason it cannot.
::testing::AssertionResult InflatesTo(const std::string& stream, const std::vector<unsigned char>& expected) {
  std::vector<unsigned char> inflated(expected.size() + 1);
  uLongf size = static_cast<uLongf>(inflated.size());
  const int status = uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                                static_cast<uLong>(stream.size()));
  if (status != Z_OK) return ::testing::AssertionFailure() << "zlib status " << status;
  inflated.resize(size);
  if (inflated != expected) return ::testing::AssertionFailure() << "inflated " << size << " bytes, not the same";
  return ::testing::AssertionSuccess();
}

std::vector<unsigned char> RandomBytes(size_t size) {
  std::mt19937 random(7);
  std::vector<unsigned char> bytes(size);
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
  return bytes;
}

TEST(FlateStreamTest, ZlibInflatesWhatItCompresses) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    size_t piece;
  } const cases[] = {
      {"nothing", {}, 1},
      {"one byte", {42}, 1},
      // Rows of one colour, a page's most common picture.
      {"flat rows", std::vector<unsigned char>(3 * 2880 * 400, 0xFF), 3 * 2880},
      // Output beyond one chunk of the compressor's at a single call.
      {"noise at once", RandomBytes(300 * 1024), 300 * 1024},
      {"noise in odd pieces", RandomBytes(200 * 1024 + 17), 4099},
  };
  for (const Case& c : cases) {
    FlateStream flate;
    std::string stream;
    size_t at = 0;
    do {
      const size_t piece = std::min(c.piece, c.bytes.size() - at);
      ASSERT_TRUE(flate.Add(c.bytes.data() + at, piece, at + piece == c.bytes.size(), stream)) << c.name;
      at += piece;
    } while (at < c.bytes.size());
    EXPECT_TRUE(InflatesTo(stream, c.bytes)) << c.name;
  }
}

TEST(FlateStreamTest, AnEndedStreamTakesNoMore) {
  FlateStream flate;
  std::string stream;
  const unsigned char byte = 1;
  ASSERT_TRUE(flate.Add(&byte, 1, true, stream));
  EXPECT_FALSE(flate.Add(&byte, 1, true, stream));
  EXPECT_TRUE(InflatesTo(stream, {1}));
}

}  // namespace
