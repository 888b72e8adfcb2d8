/*
 * Masks a colour reference byte by byte into text and folds digit pairs back into bytes: "FF8000"
 * stands for 0x0080FF.
 */
#include "model/render/format/ColorHelpers.h"

#include <cstdio>

namespace {

unsigned HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return 0;
}

// A pair cut short by the end of the text keeps its one digit as the low one: "F" gives 15, not
// 240.
unsigned Pair(const std::wstring& text, size_t start) {
  unsigned value = 0;
  for (size_t i = start; i < start + 2 && i < text.size(); ++i) value = value * 16 + HexDigit(text[i]);
  return value % 256;
}

}  // namespace

std::wstring ColorString(uint32_t colorRef) {
  wchar_t text[8];
  std::swprintf(text, 8, L"%02X%02X%02X", colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
  return text;
}

uint32_t StringToColor(const std::wstring& text) {
  return Pair(text, 0) | (Pair(text, 2) << 8) | (Pair(text, 4) << 16);
}
