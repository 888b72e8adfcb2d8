#pragma once
// A rich-text paragraph's line spacing as its rule means it: a number of
// lines (in twentieths of a line; single, one and a half and double
// spacing too), or a height in twips that lines keep at least or exactly.
// Every Office package writes spacing from it, each in its own units.
#include <optional>

#include "platform/core/ParaFormat.h"

struct ParagraphSpacing {
  enum class Kind { kLines, kAtLeast, kExactly };
  Kind kind;
  // Twentieths of a line for kLines, twips otherwise.
  long long value;

  // The spacing of the paragraph; nothing for single spacing or less and
  // for a height of zero or less.
  static std::optional<ParagraphSpacing> Of(const PARAFORMAT2& format);
};
