#pragma once
// Unicode transforms. On Linux std::wstring holds UTF-32, so the explicit
// UTF-16 forms exist only for the file formats that store or count UTF-16.
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Malformed UTF-8 sequences decode to U+FFFD, as the Windows converter does.
std::wstring Utf8ToWide(std::string_view utf8);
// The first characters Utf8ToWide gives, at most out.size() of them, decoded
// straight into `out` (a fixed field needs no string); returns how many.
size_t Utf8ToWide(std::string_view utf8, std::span<wchar_t> out);
// Code points that are not Unicode scalar values encode as U+FFFD.
std::string WideToUtf8(std::wstring_view text);
// One character, as WideToUtf8 encodes it.
void AppendUtf8(std::string& out, char32_t c);

// Little-endian UTF-16 bytes without a byte-order mark.
std::string EncodeUtf16LE(std::wstring_view text);
// A trailing odd byte is ignored; unpaired surrogates decode to U+FFFD.
std::wstring DecodeUtf16LE(std::string_view bytes);

// Number of UTF-16 code units the text takes (characters above U+FFFF count two).
size_t Utf16Length(std::wstring_view text);

}  // namespace Platform
