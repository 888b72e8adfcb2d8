#pragma once
// The one pass over a text before RapidXML parses it, for what the parse
// cannot be trusted with. The parser and every reader of its tree descend
// recursively, so a text nested many thousand levels deep would exhaust the
// stack instead of failing; and the parser decodes a character reference
// to 0 (&#0;) into a zero that no XML text may hold. The pass counts open
// elements without building anything and looks at each reference on the
// way, so the text is read once before the parse.
#include <cstddef>
#include <string_view>

namespace XmlPrescan {

enum class Finding {
  kClear,           // nested no deeper than allowed, no reference can decode to 0
  kMayReferToZero,  // nested no deeper than allowed, a reference decodes to 0
                    // unless it stands where the parser decodes nothing
  kNestsTooDeep,
};

// The text is followed by a zero byte and may hold others: it ends at its
// first, where the parser stops, and nothing after it counts. Markup is
// read the way RapidXML reads it, so that no quote, name or declaration can
// hide open elements from the count: a quote opens an attribute value only
// after '=', names may hold quotes, and closing tags and declarations end
// at their first '>'. References are looked at wherever they stand.
Finding Scan(std::string_view text, size_t maxDepth);

}  // namespace XmlPrescan
