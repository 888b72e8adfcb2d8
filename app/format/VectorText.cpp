/*
 * Turns the two style boxes into one flag value and a size entry's text into a checked number,
 * keeping no state between calls.
 */
#include "app/format/VectorText.h"

#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace VectorText {

int StyleOf(bool bold, bool italic) {
  return (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0);
}

bool ReadSize(const std::wstring& text, int& size) {
  // Four digits are enough for 1638 and keep value far from overflow.
  if (text.empty() || text.size() > 4) return false;
  int value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
    value = value * 10 + (c - L'0');
  }
  if (value < kLeastSize || value > kMostSize) return false;
  size = value;
  return true;
}

}  // namespace VectorText
