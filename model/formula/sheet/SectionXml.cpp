/*
 * Builds and searches the XML of the sections on top of RapidXML and CellXml. Writers append
 * elements and attributes; readers hand back node pointers and text views, with null or an empty
 * view for what is missing. Single lookups walk the siblings once per name, while the Find
 * functions share one walk for a whole table of names through MatchEach. Numbers are read as atoi
 * would, but with saturation.
 */
#include "model/formula/sheet/SectionXml.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "base/QuarkManager.h"
#include "model/formula/cells/CellXml.h"
#include "platform/core/Numbers.h"

namespace SectionXml {

Node* AppendElement(Node* parent, const char* name) { return CellXml::AppendCell(parent, name, ""); }

Node* AppendText(Node* parent, const char* name, const std::string& text) {
  return CellXml::AppendCell(parent, name, text);
}

Node* AppendRow(Node* section, const char* element, const std::string& name, int id) {
  Node* row = AppendElement(section, element);
  if (!row) return nullptr;
  // A nameless row gets no attribute at all; ReadNameAndID turns that back into an empty name.
  if (!name.empty()) AddAttribute(row, "Name", name);
  AddAttribute(row, "ID", std::to_string(id));
  return row;
}

void AddAttribute(Node* element, const char* name, const std::string& value) {
  CellXml::AddAttribute(element, name, value);
}

std::string_view AttributeText(const Node& element, std::string_view name) {
  const CellXml::Attribute* attribute = CellXml::Find(element, name);
  return attribute ? CellXml::TextOf(*attribute) : std::string_view();
}

// Names are compared in words, where the library's lookup measures the
// name and compares it byte by byte.
const Node* First(const Node& parent, std::string_view name) {
  // A view without data accepts the first child of any type, text and comments included.
  for (const Node* child = parent.first_node(); child; child = child->next_sibling())
    if (!name.data() || SameName(std::string_view(child->name(), child->name_size()), name)) return child;
  return nullptr;
}

// RapidXML's last_node may only be asked of a node that has children.
const Node* Last(const Node& parent, std::string_view name) {
  if (!parent.first_node()) return nullptr;
  for (const Node* child = parent.last_node(); child; child = child->previous_sibling())
    if (!name.data() || SameName(std::string_view(child->name(), child->name_size()), name)) return child;
  return nullptr;
}

namespace {

using Attribute = rapidxml::xml_attribute<>;

}  // namespace

void FindFirsts(const Node& parent, std::span<const std::string_view> names, std::span<const Node*> found) {
  // MatchEach reports only the names it meets, so the entries of all others must be null
  // beforehand.
  std::fill(found.begin(), found.end(), nullptr);
  MatchEach<MatchWins::kFirst>(parent.first_node(), names, [&](size_t at, const Node& child) { found[at] = &child; });
}

void FindLasts(const Node& parent, std::span<const std::string_view> names, std::span<const Node*> found) {
  std::fill(found.begin(), found.end(), nullptr);
  // Each later match overwrites the entry, which leaves the last child of that name in it.
  MatchEach<MatchWins::kLast>(parent.first_node(), names, [&](size_t at, const Node& child) { found[at] = &child; });
}

void FindAttributeTexts(const Node& element, std::span<const std::string_view> names,
                        std::span<std::string_view> texts) {
  std::fill(texts.begin(), texts.end(), std::string_view());
  MatchEach<MatchWins::kFirst>(element.first_attribute(), names,
                               [&](size_t at, const Attribute& attribute) { texts[at] = CellXml::TextOf(attribute); });
}

namespace {

const Node* ElementFrom(const Node* node) {
  while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
  return node;
}

}  // namespace

const Node* FirstElement(const Node& parent) { return ElementFrom(parent.first_node()); }

const Node* NextElement(const Node& element) { return ElementFrom(element.next_sibling()); }

int NameQuark(const Node& element) {
  return QuarkManager::QuarkFromString4(std::string_view(element.name(), element.name_size()));
}

namespace {

// The white space atoi skips in the "C" locale, which these reads run in;
// tested inline because the library's test is a call per character.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The sign and magnitude that atoi would read, the magnitude saturated just
// beyond the 32-bit unsigned range.
long long LeadingNumber(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  bool negative = false;
  // At most one sign is taken: for "+-5" the digits then start at the second sign, and the result
  // is 0.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // 8589934592 lies above UINT_MAX, so a capped number is still recognised as too large by both
  // callers, and ten times the cap plus a digit is far from overflowing a long long.
  constexpr long long kCap = 1LL << 33;
  long long magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    magnitude = std::min(kCap, magnitude * 10 + (text[at] - '0'));
  return negative ? -magnitude : magnitude;
}

}  // namespace

int ToInt(std::string_view text) {
  // Plain short numbers end here; a text without a result goes the slower way through
  // LeadingNumber.
  if (const std::optional<int> plain = Platform::ParseShortPlainInt(text)) return *plain;
  const long long value = LeadingNumber(text);
  // "99999999999" gives 2147483647.
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

unsigned ToFlagWord(std::string_view text) {
  if (const std::optional<int> plain = Platform::ParseShortPlainInt(text)) return static_cast<unsigned>(*plain);
  const long long value = LeadingNumber(text);
  // Differs from ToInt in the upper half: "4294967295" keeps all its bits here, where ToInt stops
  // at INT_MAX.
  if (value > static_cast<long long>(UINT_MAX)) return UINT_MAX;
  if (value < INT_MIN) return static_cast<unsigned>(INT_MIN);
  // Negative values wrap modulo 2^32, so "-1" gives the same word as "4294967295".
  return static_cast<unsigned>(value);
}

bool IsTrueText(std::string_view text) { return CellXml::IsTrueText(text); }

void ReadNameAndID(const Node& row, std::string& name, int& id) {
  // The name is always overwritten, empty when the attribute is missing.
  name = AttributeText(row, "Name");
  const std::string_view idText = AttributeText(row, "ID");
  // Without an ID text the caller's value stays, so it must be set beforehand; a text that does
  // not start with a number gives 0.
  if (!idText.empty()) id = ToInt(idText);
}

}  // namespace SectionXml
