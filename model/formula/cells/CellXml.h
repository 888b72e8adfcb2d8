#pragma once
// What the cell kinds share to write and read their XML elements: a cell is
// one element, named by its owner, with the value as text or as "V" and the
// formula, rate and unit as attributes. Strings live in the document's pool,
// so nothing is written into a tree that has no document at its root.
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

namespace CellXml {

// Save flags: the attribute form instead of the element form, and a copy for
// the clipboard (a formula that reads items not being copied is left out).
constexpr unsigned kAttributeForm = 0x1;
constexpr unsigned kClipboardCopy = 0x2;

using Node = rapidxml::xml_node<>;
using Attribute = rapidxml::xml_attribute<>;

// Appends the element (with the text, when not empty) as the last child of
// parent; null when parent is null or not inside a document.
Node* AppendCell(Node* parent, const std::string& name, const std::string& text);
void AddAttribute(Node* element, const char* name, const std::string& value);
// "U" (or "Unit") with the unit's name; nothing for NUM, for the id 10000
// and for numbers that have no name.
void AddUnit(Node* element, const char* attributeName, int unit);
// "R" with the rate and "M" with the number of the rate mode (1 to 4).
void AddRate(Node* element, unsigned mode, float rate);

// Numbers as the stream output writes them: 6 significant digits, shortest
// form, independent of the process locale.
std::string NumberText(double value);

// Inline: readers ask for a name or text for nearly every node they read.
inline std::string_view NameOf(const Attribute& attribute) { return {attribute.name(), attribute.name_size()}; }
inline std::string_view TextOf(const Attribute& attribute) { return {attribute.value(), attribute.value_size()}; }
// The element's own text.
inline std::string_view TextOf(const Node& element) { return {element.value(), element.value_size()}; }
// The first attribute of that exact name, null when none; a view without
// data (std::string_view(), where a C string would be null) stands for the
// first attribute.
const Attribute* Find(const Node& element, std::string_view name);

// "TRUE" or "1", ignoring case.
bool IsTrueText(std::string_view text);
// The unit id of a name; NUM for an empty or unknown name.
int UnitFromName(std::string_view name);
// The rate-mode bit of an "M" number 1 to 4; 0 for any other text.
unsigned RateModeFromText(std::string_view text);

}  // namespace CellXml
