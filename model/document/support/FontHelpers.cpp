#include "model/document/support/FontHelpers.h"

#include "platform/gdiplus/text/FontFamily.h"

bool FontExists(const std::wstring& faceName) { return Gdiplus::FontFamily(faceName.c_str()).IsAvailable(); }

std::wstring GetVerticalFontName(int preferTahoma) {
  // Linux has no system character set, so the local-script case of
  // Windows never applies; the interface face is the default sans-serif.
  if (!FontExists(L"Arial")) return Gdiplus::FontFamily::GenericSansSerif()->Name();
  if (preferTahoma != 0 && FontExists(L"Tahoma")) return L"Tahoma";
  return L"Arial";
}
