/*
 * Finds the offset just past the root's start tag in one forward scan, without building a tree.
 * End steps over one piece of leading markup per turn of its loop, with a helper for each kind. A
 * helper gives the position after its piece, or npos when the closing part is not in the text yet,
 * and npos ends the search without a result.
 */
#include "base/XmlRootTag.h"

namespace {

constexpr std::string_view kRootTagByteOrderMark = "\xEF\xBB\xBF";

bool IsRootTagSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Past the end marker found from at; npos when it is not there yet.
size_t PastMarker(std::string_view text, size_t at, std::string_view marker) {
  const size_t found = text.find(marker, at);
  return found == std::string_view::npos ? found : found + marker.size();
}

// Past a document type's '>', skipping its internal subset in brackets.
size_t PastDocumentType(std::string_view text, size_t at) {
  int depth = 0;
  for (size_t i = at; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']' && depth > 0) --depth;
    if (text[i] == '>' && depth == 0) return i + 1;
  }
  return std::string_view::npos;
}

// Past the '>' that ends the start tag at at, outside attribute values.
size_t PastStartTag(std::string_view text, size_t at) {
  bool afterEquals = false;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>') return i + 1;
    // Jumps over a quoted value whole, so the '>' in <a b="x>y"> does not end the tag. White space
    // between '=' and the quote keeps afterEquals set.
    if (afterEquals && (c == '"' || c == '\'')) {
      const size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) return close;
      i = close;
      afterEquals = false;
    } else if (c == '=') {
      afterEquals = true;
    } else if (!IsRootTagSpace(c)) {
      afterEquals = false;
    }
  }
  return std::string_view::npos;
}

}  // namespace

namespace XmlRootTag {

std::optional<size_t> End(std::string_view text) {
  size_t at = text.starts_with(kRootTagByteOrderMark) ? kRootTagByteOrderMark.size() : 0;
  while (at != std::string_view::npos) {
    while (at < text.size() && IsRootTagSpace(text[at])) ++at;
    const std::string_view rest = text.substr(at);
    // One character cannot tell which kind of markup follows.
    if (rest.size() < 2) return std::nullopt;
    if (rest[0] != '<') return std::nullopt;
    if (rest[1] == '?') {
      at = PastMarker(text, at + 2, "?>");
    } else if (rest.starts_with("<!--")) {
      // The search starts behind the opening dashes, so "<!-->" does not close itself.
      at = PastMarker(text, at + 4, "-->");
    } else if (rest[1] == '!') {
      at = PastDocumentType(text, at + 2);
    } else {
      const size_t end = PastStartTag(text, at + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return end;
    }
  }
  return std::nullopt;
}

}  // namespace XmlRootTag
