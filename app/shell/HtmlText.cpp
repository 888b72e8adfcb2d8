/*
 * Replaces four characters in a single pass over the input, so an ampersand it writes is not
 * escaped again; text already escaped is escaped twice.
 */
#include "app/shell/HtmlText.h"

std::wstring HtmlEscaped(std::wstring_view text) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      case L'&':
        escaped += L"&amp;";
        break;
      case L'<':
        escaped += L"&lt;";
        break;
      case L'>':
        escaped += L"&gt;";
        break;
      case L'"':
        escaped += L"&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}
