#include "platform/core/Utf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one sequence at text[i]; advances i past the bytes it consumed.
// A malformed sequence consumes its longest valid prefix (at least one byte).
char32_t DecodeOne(std::string_view text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;

  int length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    code = lead & 0x07;
    minimum = 0x10000;
  } else
    return kReplacement;

  for (int k = 0; k < length; ++k) {
    if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) return kReplacement;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  if (code < minimum || !IsScalarValue(code)) return kReplacement;
  return code;
}

void AppendUnit(std::string& out, char16_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (!IsScalarValue(c)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::wstring Utf8ToWide(std::string_view utf8) {
  // Every character takes at least one byte, so the bytes bound the length.
  std::wstring out(utf8.size(), L'\0');
  out.resize(Utf8ToWide(utf8, std::span<wchar_t>(out)));
  return out;
}

size_t Utf8ToWide(std::string_view utf8, std::span<wchar_t> out) {
  wchar_t* next = out.data();
  wchar_t* const last = next + out.size();
  for (size_t i = 0; i < utf8.size() && next != last;) {
    // A character takes at least one byte: up to `end` every character read
    // has room, with no check of the room each.
    const size_t end = i + std::min(utf8.size() - i, static_cast<size_t>(last - next));
    // Files hold mostly ASCII; its runs widen as DecodeOne would decode
    // them, eight bytes at a time while no byte of eight has its high bit
    // set, and only the other bytes go through it.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    while (end - i >= sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, utf8.data() + i, sizeof word);
      if (word & kHighBits) break;
      for (size_t k = 0; k < sizeof word; ++k) next[k] = static_cast<wchar_t>(utf8[i + k]);
      next += sizeof word;
      i += sizeof word;
    }
    while (i < end && static_cast<unsigned char>(utf8[i]) < 0x80) *next++ = static_cast<wchar_t>(utf8[i++]);
    if (i < end) *next++ = static_cast<wchar_t>(DecodeOne(utf8, i));
  }
  return static_cast<size_t>(next - out.data());
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) AppendUtf8(out, static_cast<char32_t>(c));
  return out;
}

std::string EncodeUtf16LE(std::wstring_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (wchar_t wc : text) {
    char32_t c = static_cast<char32_t>(wc);
    if (!IsScalarValue(c)) c = kReplacement;
    if (c < 0x10000) {
      AppendUnit(out, static_cast<char16_t>(c));
    } else {
      c -= 0x10000;
      AppendUnit(out, static_cast<char16_t>(0xD800 + (c >> 10)));
      AppendUnit(out, static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

std::wstring DecodeUtf16LE(std::string_view bytes) {
  std::wstring out;
  const size_t units = bytes.size() / 2;
  out.reserve(units);
  auto unitAt = [&](size_t k) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                 (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  };
  for (size_t k = 0; k < units; ++k) {
    const char16_t unit = unitAt(k);
    if (unit >= 0xD800 && unit <= 0xDBFF && k + 1 < units) {
      const char16_t low = unitAt(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    out += (unit >= 0xD800 && unit <= 0xDFFF) ? static_cast<wchar_t>(kReplacement) : static_cast<wchar_t>(unit);
  }
  return out;
}

size_t Utf16Length(std::wstring_view text) {
  size_t length = 0;
  for (wchar_t c : text) length += static_cast<char32_t>(c) >= 0x10000 && IsScalarValue(c) ? 2 : 1;
  return length;
}

}  // namespace Platform
