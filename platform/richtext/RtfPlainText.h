#pragma once
// The plain text of RTF such as the program writes, read straight from its
// bytes: no document, no tables and no formats. Most texts are a few words
// in that form, and only their characters are wanted when a page is read.
//
// This reader follows the part of RTF whose text does not hang on what the
// full reader keeps (code pages other than Windows-1252, surrogate pairs,
// binary data, deep nesting); for anything else it answers nothing, and
// RtfReader::ReadText reads the RTF instead.
#include <optional>
#include <string>
#include <string_view>

namespace RichText {

// The text RtfReader::ReadText gives `rtf`, character for character, or
// nothing when the RTF is beyond this reader.
std::optional<std::wstring> PlainTextOfSimpleRtf(std::string_view rtf);

}  // namespace RichText
