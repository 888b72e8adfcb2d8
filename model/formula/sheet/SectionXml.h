#pragma once
// What the shape-sheet sections share to write and read their XML: a
// section is one element with one child element per row (or per value),
// rows carry "Name" and "ID" attributes, and readers look values up by
// exact element and attribute names, taking missing texts as empty.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <rapidxml/rapidxml.hpp>
#include <span>
#include <string>
#include <string_view>

#include "model/formula/cells/CellXml.h"
#include "platform/core/SameName.h"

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

// The attribute's text; empty when the attribute is missing. Names are
// views, so that a literal's length is known where it is written; a view
// without data (std::string_view(), where a C string would be null) names
// no attribute and stands for the first one.
std::string_view AttributeText(const Node& element, std::string_view name);
// What AttributeText gives for each of `names`, found in one walk over the
// attributes as FirstOfEach finds children.
template <std::size_t N>
std::array<std::string_view, N> AttributeTextsOf(const Node& element, const std::string_view (&names)[N]);
// The first or last child element of that exact name; null when none. A
// view without data stands for any name.
const Node* First(const Node& parent, std::string_view name);
const Node* Last(const Node& parent, std::string_view name);
// What First gives for each of `names` (distinct, at most kMaxNames),
// found in one walk over the children: the first child named names[i], null
// when none. A reader asking for many cells of one element calls this once
// instead of First per cell: each child's name is looked for first after
// the name the previous child matched, so children written in the order of
// `names` cost one comparison each.
template <std::size_t N>
std::array<const Node*, N> FirstOfEach(const Node& parent, const std::string_view (&names)[N]);
// The same walk giving what Last gives for each name: the last child of it.
template <std::size_t N>
std::array<const Node*, N> LastOfEach(const Node& parent, const std::string_view (&names)[N]);
// The same walk handing visit(i, child) the first child named names[i] as
// it is met, in document order. A reader that takes each cell on its own
// reads the element front to back, touching each node once, where looking
// all cells up first would walk the siblings over subtrees not yet read.
template <std::size_t N, typename Visit>
void ForEachFirst(const Node& parent, const std::string_view (&names)[N], Visit visit);
// Child elements only (text and comment nodes are skipped): the first one,
// and the element after `element` among its siblings; null when none.
const Node* FirstElement(const Node& parent);
const Node* NextElement(const Node& element);
// The element name's number in the document vocabulary (500 when the name
// is not in it).
int NameQuark(const Node& element);
// The element's own text; empty for a null element. Inline, as TextOf.
inline std::string_view Text(const Node* element) { return element ? CellXml::TextOf(*element) : std::string_view(); }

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

// The walks behind FirstOfEach, LastOfEach and AttributeTextsOf, which
// fill `found` and `texts` (as many entries as names).
inline constexpr std::size_t kMaxNames = 64;
void FindFirsts(const Node& parent, std::span<const std::string_view> names, std::span<const Node*> found);
void FindLasts(const Node& parent, std::span<const std::string_view> names, std::span<const Node*> found);
void FindAttributeTexts(const Node& element, std::span<const std::string_view> names,
                        std::span<std::string_view> texts);

inline const Node* NextOf(const Node& child) { return child.next_sibling(); }
inline const rapidxml::xml_attribute<>* NextOf(const rapidxml::xml_attribute<>& attribute) {
  return attribute.next_attribute();
}

enum class MatchWins { kFirst, kLast };

// Hands `take` the index of the name that each of the items (children or
// attributes) from `first` on bears: every time, or only the first time
// that name is met. A name is looked for first after the one the previous
// item matched, so items in the order of `names` cost one comparison each;
// a walk for first items stops once every name has been met. Names past
// kMaxNames are never looked for.
template <MatchWins wins, typename Item, typename Take>
void MatchEach(const Item* first, std::span<const std::string_view> names, Take take) {
  names = names.first(std::min(names.size(), kMaxNames));
  uint64_t met = 0;
  size_t missing = names.size();
  size_t expected = 0;
  for (const Item* item = first; item && (missing > 0 || wins == MatchWins::kLast); item = NextOf(*item)) {
    const std::string_view name(item->name(), item->name_size());
    for (size_t tried = 0, at = expected; tried < names.size(); ++tried, at = at + 1 < names.size() ? at + 1 : 0) {
      if (!SameName(names[at], name)) continue;
      if constexpr (wins == MatchWins::kLast) {
        take(at, *item);
      } else if (!(met & (uint64_t{1} << at))) {
        met |= uint64_t{1} << at;
        --missing;
        take(at, *item);
      }
      expected = at + 1 < names.size() ? at + 1 : 0;
      break;
    }
  }
}

// One of the walks above, over a table of names, into an array of results.
template <typename Result, std::size_t N, typename Element>
std::array<Result, N> EachOf(const Element& element, const std::string_view (&names)[N],
                             void (*find)(const Element&, std::span<const std::string_view>, std::span<Result>)) {
  static_assert(N <= kMaxNames);
  std::array<Result, N> results;
  find(element, std::span<const std::string_view>(names, N), results);
  return results;
}

template <std::size_t N>
std::array<const Node*, N> FirstOfEach(const Node& parent, const std::string_view (&names)[N]) {
  return EachOf<const Node*>(parent, names, FindFirsts);
}

template <std::size_t N>
std::array<const Node*, N> LastOfEach(const Node& parent, const std::string_view (&names)[N]) {
  return EachOf<const Node*>(parent, names, FindLasts);
}

template <std::size_t N, typename Visit>
void ForEachFirst(const Node& parent, const std::string_view (&names)[N], Visit visit) {
  static_assert(N <= kMaxNames);
  MatchEach<MatchWins::kFirst>(parent.first_node(), std::span<const std::string_view>(names, N), visit);
}

template <std::size_t N>
std::array<std::string_view, N> AttributeTextsOf(const Node& element, const std::string_view (&names)[N]) {
  return EachOf<std::string_view>(element, names, FindAttributeTexts);
}

}  // namespace SectionXml
