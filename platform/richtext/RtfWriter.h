#pragma once
// Writes a document as the RTF the model stores: 7-bit text (other
// characters as \'hh or \u), a font and a colour table, each paragraph
// opened by \pard with its whole format and closed by \par, character
// formats as changes from the previous run. RtfReader reads it back to the
// same text, runs and paragraphs.
#include <string>

#include "platform/richtext/RichTextDocument.h"

namespace RichText {

std::string WriteRtf(const RichTextDocument& document);

}  // namespace RichText
