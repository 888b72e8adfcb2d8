/*
 * Builds and reads the XML pieces that cells share. A writer calls AppendCell first and hands the
 * element it returns to AddAttribute, AddUnit or AddRate; a reader gets an attribute from Find and
 * turns its text into a flag, a unit id or a rate-mode bit. The functions keep no state between
 * calls.
 */
#include "model/formula/cells/CellXml.h"

#include "base/QuarkManager.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/cells/ValueType.h"
#include "platform/core/Numbers.h"
#include "platform/core/SameName.h"

namespace CellXml {
namespace {

// The library takes a length of 0 as a request to measure the string, so empty text is passed as
// null, not as a pointer with length 0. The copy gets no terminator, which is why callers pass the
// length along.
char* PoolCopy(rapidxml::xml_document<>& document, std::string_view text) {
  return text.empty() ? nullptr : document.allocate_string(text.data(), text.size());
}

}  // namespace

Node* AppendCell(Node* parent, const std::string& name, const std::string& text) {
  if (!parent) return nullptr;
  rapidxml::xml_document<>* document = parent->document();
  if (!document) return nullptr;
  Node* element = document->allocate_node(rapidxml::node_element, PoolCopy(*document, name), PoolCopy(*document, text),
                                          name.size(), text.size());
  parent->append_node(element);
  return element;
}

// Only the value is copied to the pool. The name is kept as a pointer, so it must live as long as
// the document, as a literal does. The element must be non-null and inside a document.
void AddAttribute(Node* element, const char* name, const std::string& value) {
  rapidxml::xml_document<>* document = element->document();
  element->append_attribute(document->allocate_attribute(name, PoolCopy(*document, value),
                                                         std::char_traits<char>::length(name), value.size()));
}

void AddUnit(Node* element, const char* attributeName, int unit) {
  if (unit == VT_NUM || unit == VT_NONE) return;
  if (const char* name = QuarkManager::QuarkToStringF(unit)) AddAttribute(element, attributeName, name);
}

void AddRate(Node* element, unsigned mode, float rate) {
  AddAttribute(element, "R", NumberText(rate));
  // RateModeFromText reverses this table: kRateHeight is written as "2" and read back as
  // kRateHeight. A mode that matches none of the first three is written as "4".
  const char* number = mode == FValue::kRateWidth         ? "1"
                       : mode == FValue::kRateHeight      ? "2"
                       : mode == FValue::kRateParentWidth ? "3"
                                                          : "4";
  AddAttribute(element, "M", number);
}

std::string NumberText(double value) { return Platform::FormatGeneral(value, 6); }

// Names are compared in words, where the library's lookup measures the
// name and compares it byte by byte.
const Attribute* Find(const Node& element, std::string_view name) {
  const Attribute* attribute = element.first_attribute();
  // Tests the pointer, not the length: a view of "" has data and goes through the search below.
  if (!name.data()) return attribute;
  while (attribute && !SameName(NameOf(*attribute), name)) attribute = attribute->next_attribute();
  return attribute;
}

bool IsTrueText(std::string_view text) {
  if (text == "1") return true;
  if (text.size() != 4) return false;
  // Setting bit 0x20 turns an ASCII capital into its small letter, so 'T' (0x54) compares as 't'
  // (0x74). The length test above keeps the index in range.
  for (size_t i = 0; i < 4; ++i)
    if ((text[i] | 0x20) != "true"[i]) return false;
  return true;
}

int UnitFromName(std::string_view name) {
  // A view need not end in a null character; the temporary string supplies one for the lookup.
  const int unit = QuarkManager::QuarkFromStringF(std::string(name).c_str());
  return unit == 0 || unit == VT_NONE ? VT_NUM : unit;
}

unsigned RateModeFromText(std::string_view text) {
  // Files write the mode as one digit; any other spelling is read as strtol.
  const long long number =
      text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : Platform::ParseInteger(text).value_or(0);
  // "3" gives kRateParentWidth; "12" and text without a number both end in the default.
  switch (number) {
    case 1:
      return FValue::kRateWidth;
    case 2:
      return FValue::kRateHeight;
    case 3:
      return FValue::kRateParentWidth;
    case 4:
      return FValue::kRateParentHeight;
    default:
      return 0;
  }
}

}  // namespace CellXml
