/*
 * Turns bytes into base64 text and back, passing 3 bytes or 4 characters at a time through one
 * integer, group.
 */
#include "base/Base64Util.h"

namespace {

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Util::Encode(const char* data, int length) {
  std::string text;
  if (!data || length <= 0) return text;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  text.reserve((static_cast<size_t>(length) + 2) / 3 * 4);
  for (int i = 0; i < length; i += 3) {
    const int count = length - i < 3 ? length - i : 3;
    unsigned group = bytes[i] << 16;
    if (count > 1) group |= bytes[i + 1] << 8;
    if (count > 2) group |= bytes[i + 2];
    // count bytes fill count + 1 characters, and padding makes up the four: the single byte 0x4D
    // gives group 0x4D0000, so indexes 19 and 16, and the text TQ==.
    for (int k = 0; k < 4; ++k) text += k <= count ? s_alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return text;
}

std::string Base64Util::Decode(const char* text, int length) {
  std::string bytes;
  if (!text) return bytes;
  unsigned group = 0;
  int count = 0;
  for (int i = 0; i < length; ++i) {
    const int value = ValueOf(text[i]);  // NUL, "=" and line breaks all end the data
    if (value < 0) break;
    group = (group << 6) | value;
    if (++count == 4) {
      bytes += static_cast<char>(group >> 16);
      bytes += static_cast<char>(group >> 8);
      bytes += static_cast<char>(group);
      group = 0;
      count = 0;
    }
  }
  // Two characters hold 12 bits, so a shift by 4 leaves one byte; three hold 18, so shifts by 10
  // and 2 give two.
  if (count >= 2) bytes += static_cast<char>(group >> (6 * count - 8));
  if (count == 3) bytes += static_cast<char>(group >> 2);
  return bytes;
}
