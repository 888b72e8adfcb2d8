#include "platform/core/AnsiCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>

namespace Platform {
namespace {

// One converter per direction; iconv descriptors keep shift state, so each
// conversion starts by resetting it.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts one unit (inBytes long) of input; false when the target lacks it.
  bool ConvertUnit(const char* in, size_t inBytes, std::string& out) {
    char buffer[16];
    char* src = const_cast<char*>(in);
    char* dst = buffer;
    size_t srcLeft = inBytes;
    size_t dstLeft = sizeof buffer;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
    out.append(buffer, dst);
    return true;
  }

 private:
  iconv_t m_cd;
};

Converter& ToAnsi() {
  static Converter converter(AnsiCodePageName(), "UTF-32LE");
  return converter;
}

Converter& FromAnsi() {
  static Converter converter("UTF-32LE", AnsiCodePageName());
  return converter;
}

// Bytes the code page leaves undefined stand for the control character of the
// same value in both directions, so every byte survives a round trip.
bool IsUndefinedByte(char32_t c) {
  if (c < 0x80 || c > 0xFF) return false;
  const char byte = static_cast<char>(c);
  std::string ignored;
  return !FromAnsi().Valid() || !FromAnsi().ConvertUnit(&byte, 1, ignored);
}

}  // namespace

const char* AnsiCodePageName() { return "WINDOWS-1252"; }

std::string WideToAnsi(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  Converter& converter = ToAnsi();
  std::string converted;
  for (wchar_t wc : text) {
    const char32_t c = static_cast<char32_t>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const char unit[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                          static_cast<char>((c >> 16) & 0xFF), static_cast<char>(c >> 24)};
    // A character of the code page is one byte; iconv skips some characters
    // it lacks (the Unicode tag characters) and still reports success.
    converted.clear();
    if (converter.Valid() && converter.ConvertUnit(unit, 4, converted) && converted.size() == 1) {
      out += converted;
      continue;
    }
    out += IsUndefinedByte(c) ? static_cast<char>(c) : '?';
  }
  return out;
}

std::wstring AnsiToWide(std::string_view bytes) {
  std::wstring out;
  AppendAnsiAsWide(bytes, out);
  return out;
}

void AppendAnsiAsWide(std::string_view bytes, std::wstring& out) {
  // Every byte, ASCII or not, is looked up: most texts come in pieces of a
  // few characters, for which a search for the first byte beyond ASCII
  // cost more than the look-ups it spared. Resized and written in place:
  // appending a range of another character type would build a temporary
  // string of it first.
  const std::array<wchar_t, 256>& characters = AnsiCharacters();
  const size_t at = out.size();
  out.resize(at + bytes.size());
  wchar_t* to = out.data() + at;
  for (const char byte : bytes) *to++ = characters[static_cast<unsigned char>(byte)];
}

// The character of every byte, worked out once: converting each byte as
// it comes costs many times the rest of reading the text. The code page
// leaves ASCII as it is.
const std::array<wchar_t, 256>& AnsiCharacters() {
  static const std::array<wchar_t, 256> characters = [] {
    std::array<wchar_t, 256> table{};
    Converter& converter = FromAnsi();
    std::string utf32;
    for (size_t i = 0; i < table.size(); ++i) {
      table[i] = static_cast<wchar_t>(i);
      if (i < 0x80) continue;
      const char byte = static_cast<char>(i);
      utf32.clear();
      if (converter.Valid() && converter.ConvertUnit(&byte, 1, utf32) && utf32.size() == 4) {
        const auto u = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>(utf32[k])); };
        table[i] = static_cast<wchar_t>(u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24));
      }
    }
    return table;
  }();
  return characters;
}

}  // namespace Platform
