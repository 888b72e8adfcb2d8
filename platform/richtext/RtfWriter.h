#pragma once
// Writes a document as the RTF the model stores: 7-bit text (other
// characters as \'hh where the code page of the run's font reads that byte
// back as the same character, else as \u), a font and a colour table, each
// paragraph opened by \pard with its whole format and closed by \par,
// character formats as changes from the previous run. RtfReader reads it
// back to the same text, runs and paragraphs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/RichTextDocument.h"

namespace RichText {

std::string WriteRtf(const RichTextDocument& document);

// RTF held as wide text, as 7-bit bytes: each character beyond ASCII
// becomes a group of its UTF-16 units as \u words, so that it reads back
// as itself whatever code page or \uc the RTF declares.
std::string AsciiRtf(std::wstring_view rtf);
// The same into `bytes`, replacing what they held: a reader of many RTFs
// keeps one buffer for all of them.
void AsciiRtf(std::wstring_view rtf, std::string& bytes);
// The UTF-16 code units of a character, as \u writes them (signed).
std::vector<int16_t> Utf16Units(wchar_t ch);

}  // namespace RichText
