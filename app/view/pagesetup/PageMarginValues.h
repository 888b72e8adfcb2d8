#pragma once
// The four document margins that the margin dialog edits, and the rule by
// which OK takes them: a margin must be 0 or more and below a fifth of the
// narrowest (left, right) or lowest (top, bottom) page of the document;
// one that is not keeps its old number, read in the new unit.
#include <string_view>

class DGDocument;
struct DocConfig;

struct PageMarginValues {
  // The share of the smallest page side that a margin must stay below.
  static constexpr float kLargestShare = 0.2f;

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  int unit = 0;

  static PageMarginValues Shown(const DocConfig& settings);
  // False, with nothing changed, for a document without an active page.
  [[nodiscard]] bool Apply(DGDocument& document) const;
};
