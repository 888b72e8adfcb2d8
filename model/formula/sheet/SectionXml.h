#pragma once
// What the shape-sheet sections share to write and read their XML: a
// section is one element with one child element per row (or per value),
// rows carry "Name" and "ID" attributes, and readers look values up by
// exact element and attribute names, taking missing texts as empty.
#include <rapidxml/rapidxml.hpp>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace SectionXml {

using Node = rapidxml::xml_node<>;

// Appends an empty element as the last child of parent; null when parent is
// null or not inside a document.
Node* AppendElement(Node* parent, const char* name);
// An element whose text is `text`; null as above.
Node* AppendText(Node* parent, const char* name, const std::string& text);
// A row element: "Name" (only when not empty), then "ID" in decimal.
Node* AppendRow(Node* section, const char* element, const std::string& name, int id);
void AddAttribute(Node* element, const char* name, const std::string& value);

// The attribute's text; empty when the attribute is missing.
std::string_view AttributeText(const Node& element, const char* name);
// What AttributeText gives for each of `names`, found in one walk over the
// attributes as FirstOfEach finds children.
template <std::size_t N>
std::array<std::string_view, N> AttributeTextsOf(const Node& element, const std::string_view (&names)[N]);
// The first or last child element of that exact name; null when none.
const Node* First(const Node& parent, const char* name);
const Node* Last(const Node& parent, const char* name);
// What First gives for each of `names` (distinct, at most kMaxNames),
// found in one walk over the children: the first child named names[i], null
// when none. A reader asking for many cells of one element calls this once
// instead of First per cell: each child's name is looked for first after
// the name the previous child matched, so children written in the order of
// `names` cost one comparison each.
template <std::size_t N>
std::array<const Node*, N> FirstOfEach(const Node& parent, const std::string_view (&names)[N]);
// Child elements only (text and comment nodes are skipped): the first one,
// and the element after `element` among its siblings; null when none.
const Node* FirstElement(const Node& parent);
const Node* NextElement(const Node& element);
// The element name's number in the document vocabulary (500 when the name
// is not in it).
int NameQuark(const Node& element);
// The element's own text; empty for a null element.
std::string_view Text(const Node* element);

// atoi: leading white space, a sign and the longest run of digits; 0 when no
// digits start the text. Numbers beyond the 32-bit range saturate instead
// of overflowing.
int ToInt(std::string_view text);
// A 32-bit flag word written in unsigned decimal; words written signed read
// back the same. Other texts follow ToInt.
unsigned ToFlagWord(std::string_view text);
// "TRUE" or "1", ignoring case.
bool IsTrueText(std::string_view text);

// "Name" and, when not empty, "ID" of a row element.
void ReadNameAndID(const Node& row, std::string& name, int& id);

// The walks behind FirstOfEach and AttributeTextsOf, which fill `found`
// and `texts` (as many entries as names).
inline constexpr std::size_t kMaxNames = 64;
void FindFirsts(const Node& parent, std::span<const std::string_view> names, std::span<const Node*> found);
void FindAttributeTexts(const Node& element, std::span<const std::string_view> names,
                        std::span<std::string_view> texts);

template <std::size_t N>
std::array<const Node*, N> FirstOfEach(const Node& parent, const std::string_view (&names)[N]) {
  static_assert(N <= kMaxNames);
  std::array<const Node*, N> found;
  FindFirsts(parent, names, found);
  return found;
}

template <std::size_t N>
std::array<std::string_view, N> AttributeTextsOf(const Node& element, const std::string_view (&names)[N]) {
  static_assert(N <= kMaxNames);
  std::array<std::string_view, N> texts;
  FindAttributeTexts(element, names, texts);
  return texts;
}

}  // namespace SectionXml
