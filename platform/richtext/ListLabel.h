#pragma once
// The text a numbered or bulleted paragraph shows before its first line.
#include <string>

#include "platform/core/ParaFormat.h"

namespace RichText {

// The label of the paragraph that is `ordinal` (0 for the first) in a run
// of paragraphs numbered alike; empty for a paragraph without numbering.
std::wstring ListLabel(const PARAFORMAT2& format, int ordinal);

}  // namespace RichText
