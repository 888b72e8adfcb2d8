#include "interchange/office/OfficeXml.h"

#include <cmath>
#include <limits>

#include "base/TinyXmlSafeText.h"
#include "base/XmlParser.h"

namespace OfficeXml {

namespace {

// RapidXML measures a source given with size 0 as a C string, which a view
// need not be: the empty text is the pool-free literal.
const char* Copied(rapidxml::xml_document<>& document, std::string_view text) {
  return text.empty() ? "" : document.allocate_string(text.data(), text.size());
}

}  // namespace

Node* AppendElement(Node* parent, std::string_view name) {
  rapidxml::xml_document<>* document = parent ? parent->document() : nullptr;
  if (!document) return nullptr;
  Node* element = document->allocate_node(rapidxml::node_element, Copied(*document, name), nullptr, name.size());
  parent->append_node(element);
  return element;
}

void AddAttribute(Node& element, std::string_view name, std::string_view value) {
  rapidxml::xml_document<>* document = element.document();
  if (!document) return;
  element.append_attribute(
      document->allocate_attribute(Copied(*document, name), Copied(*document, value), name.size(), value.size()));
}

void AddAttribute(Node& element, std::string_view name, long long value) {
  AddAttribute(element, name, std::to_string(value));
}

void SetText(Node& element, std::string_view text) {
  rapidxml::xml_document<>* document = element.document();
  if (!document) return;
  element.value(Copied(*document, text), text.size());
}

Node* StartPart(rapidxml::xml_document<>& part, std::string_view rootName) {
  XmlParser::SaveDeclaration(&part, true);
  return AppendElement(&part, rootName);
}

Node* AppendRelationship(Node* relationships, std::string_view id, std::string_view type, std::string_view target,
                         bool external) {
  Node* relationship = AppendElement(relationships, "Relationship");
  if (!relationship) return nullptr;
  AddAttribute(*relationship, "Id", id);
  AddAttribute(*relationship, "Type", type);
  AddAttribute(*relationship, "Target", target);
  if (external) AddAttribute(*relationship, "TargetMode", "External");
  return relationship;
}

int ClampedInt(double rounded) {
  if (std::isnan(rounded)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  if (rounded <= kLowest) return std::numeric_limits<int>::min();
  if (rounded >= kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

std::string SafeText(std::string_view utf8) { return TinyXml::SafeText(utf8); }

}  // namespace OfficeXml
