#pragma once
// The nesting check a text passes before RapidXML parses it. The parser and
// every reader of its tree descend recursively, so a text nested many
// thousand levels deep would exhaust the stack instead of failing; the
// check counts open elements without building anything.
#include <cstddef>
#include <string_view>

namespace XmlNesting {

// True when elements of the text nest deeper than maxDepth. The text holds
// no zero byte and is followed by one, where the parser stops: the caller
// has found its end already. The text is read the way RapidXML reads
// markup, so that no quote, name or declaration can hide open elements
// from the count: a quote opens an attribute value only after '=', names
// may hold quotes, and closing tags and declarations end at their first '>'.
bool NestsDeeperThan(std::string_view text, size_t maxDepth);

}  // namespace XmlNesting
