#pragma once
// RTF names the code page of its 8-bit text by number (\ansicpg) or through
// a font's character set (\fcharset). These turn those numbers into text.
#include <array>
#include <string>
#include <string_view>

namespace RichText {

// The Windows code page of a font character set; 0 when the set says none
// (the document's own code page applies). The symbol set answers 42.
int CodePageOfCharset(int charset);
constexpr int kSymbolCodePage = 42;
// The code page a font table writes the name of a font of that set in:
// the set's own, or the document's for symbol fonts and fonts of no set.
int CodePageOfFontName(int charset, int documentCodePage);

// Bytes in a Windows code page to text. The symbol page keeps byte values
// as characters (the face maps them when drawn); a page iconv lacks reads
// as Windows-1252; bytes a page cannot decode become U+FFFD.
std::wstring DecodeCodePage(std::string_view bytes, int codePage);
// The same text appended to `text`.
void AppendDecoded(std::string_view bytes, int codePage, std::wstring& text);
// The character of every byte, for the code pages whose bytes each decode
// to one character whatever bytes are around them (Windows-1252 and the
// symbol page), so that their text decodes piece by piece as it does
// whole; null for other pages.
const std::array<wchar_t, 256>* CharactersOfBytes(int codePage);
// Whether the byte, alone, decodes in the code page to the character of
// the same value: such characters can be written as that byte.
bool ByteReadsAsItself(unsigned char byte, int codePage);

}  // namespace RichText
