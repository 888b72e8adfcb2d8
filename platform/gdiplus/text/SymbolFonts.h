#pragma once
// The Symbol and Wingdings faces put pictures and Greek letters on the codes
// of Latin letters. Installed replacements are ordinary Unicode fonts, so
// text in those faces is turned into the Unicode characters it shows.
#include <string>

namespace Gdiplus {

enum SymbolEncoding { SymbolEncodingNone, SymbolEncodingSymbol, SymbolEncodingWingdings };

SymbolEncoding EncodingOfFace(const std::wstring& face);
// The Unicode character a code of the encoding shows (codes 0x20 to 0xFF,
// or the same in the private-use page U+F020 to U+F0FF); other codes and
// text of no encoding stay as they are.
wchar_t MapSymbolCode(SymbolEncoding encoding, wchar_t code);

}  // namespace Gdiplus
