#pragma once
// The nesting check a text passes before RapidXML parses it. The parser and
// every reader of its tree descend recursively, so a text nested many
// thousand levels deep would exhaust the stack instead of failing; the
// check counts open elements without building anything.
#include <cstddef>

namespace XmlNesting {

// True when elements of the text, which ends at its first zero byte, nest
// deeper than maxDepth. The text is read the way RapidXML reads markup, so
// that no quote, name or declaration can hide open elements from the count:
// a quote opens an attribute value only after '=', names may hold quotes,
// and closing tags and declarations end at their first '>'.
bool NestsDeeperThan(const char* text, size_t maxDepth);

}  // namespace XmlNesting
