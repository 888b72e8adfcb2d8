#pragma once
// Reading the values of an imported XML drawing's elements: attributes and
// element texts as text, numbers as the C library reads them (digits
// followed by letters read as the digits' number; no digits read 0), names
// compared exactly. Numbers that do not fit (an absurd exponent, "nan",
// "inf") read 0, so that nothing built from them overflows.
#include <string_view>

#include <rapidxml/rapidxml.hpp>

namespace DrawingXml {

using Node = rapidxml::xml_node<>;

// The first child element of that exact name; null without one or for a
// null node.
const Node* Child(const Node* node, const char* name);
// The attribute's text; empty when absent.
std::string_view Attr(const Node& node, const char* name);
// The element's own text.
std::string_view Text(const Node& node);
// The white space that stands alone between the element's tag and the tag
// before it. RapidXML keeps no text node of white space alone, but a tree
// parsed in place (as every load parses) still holds it in the buffer
// right before the element's "<". Empty after a text, which holds its white
// space itself.
std::string_view SpaceBefore(const Node& element);
// Empty text reads `fallback`.
int ToInt(std::string_view text, int fallback = 0);
double ToFloat(std::string_view text, double fallback = 0);
int IntAttr(const Node& node, const char* name, int fallback);
// "TRUE" in any case or "1".
bool IsTrue(std::string_view text);

}  // namespace DrawingXml
