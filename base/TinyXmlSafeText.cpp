/*
 * Decodes the text to wide characters and encodes it again, so malformed sequences are settled
 * before the filter sees single characters.
 */
#include "base/TinyXmlSafeText.h"

#include "platform/core/Utf.h"

namespace TinyXml {

namespace {

bool IsXmlCharacter(char32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string SafeText(std::string_view utf8) {
  const std::wstring wide = Platform::Utf8ToWide(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (const wchar_t w : wide) {
    const auto c = static_cast<char32_t>(w);
    // Dropped characters leave no gap: "a", U+0001, "b" becomes "ab".
    if (!IsXmlCharacter(c)) continue;
    Platform::AppendUtf8(out, c);
  }
  return out;
}

}  // namespace TinyXml
