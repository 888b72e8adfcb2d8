/*
 * Appends the nodes of a shape's sheet: elements come from the document's pool and go last under
 * the node given, and the section and row helpers then set the attribute that identifies them. The
 * document is passed along because it cannot be found from a parent that is still detached.
 */
#include "interchange/vsdx/export/VsdxSheetXml.h"

#include <string>

#include "base/TinyXmlSafeText.h"

namespace VsdxSheetXml {

Node* AppendElement(Document& document, Node& parent, const char* name) {
  Node* element = VsdxPartXml::Element(document, name);
  parent.append_node(element);
  return element;
}

Node* AppendSection(Document& document, Node& shape, const char* name) {
  Node* section = AppendElement(document, shape, "Section");
  VsdxPartXml::Attribute(document, section, "N", name);
  return section;
}

Node* AppendRow(Document& document, Node& section, int index) {
  Node* row = AppendElement(document, section, "Row");
  VsdxPartXml::Attribute(document, row, "IX", std::to_string(index));
  return row;
}

Node* AppendNamedRow(Document& document, Node& section, std::string_view name) {
  Node* row = AppendElement(document, section, "Row");
  VsdxPartXml::Attribute(document, row, "N", name);
  return row;
}

void AppendTextNode(Document& document, Node& parent, std::string_view text) {
  const std::string safe = TinyXml::SafeText(text);
  // The node keeps only a pointer, so the text must move from the local string into the pool. Its
  // terminating zero goes too: RapidXML measures a value whose size is given as 0, as for an empty
  // text.
  char* kept = document.allocate_string(safe.c_str(), safe.size() + 1);
  parent.append_node(document.allocate_node(rapidxml::node_data, nullptr, kept, 0, safe.size()));
}

}  // namespace VsdxSheetXml
