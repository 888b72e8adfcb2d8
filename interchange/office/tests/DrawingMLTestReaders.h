#pragma once
// Small readers of a written DrawingML tree for the Office writers' tests:
// elements by path, their attributes and children, printed on one line.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"

namespace drawingml_test {

using Node = rapidxml::xml_node<>;

inline std::string Printed(const Node& node) { return PrintXml(node, true); }

// The child elements of that name, in order.
inline std::vector<Node*> Children(const Node* parent, const char* name) {
  std::vector<Node*> found;
  if (!parent) return found;
  for (Node* child = parent->first_node(name); child; child = child->next_sibling(name)) found.push_back(child);
  return found;
}

// The element reached by the path of names ("p:spPr/a:xfrm/a:off"); null
// where a step is missing.
inline Node* At(Node* from, const std::string& path) {
  size_t start = 0;
  while (from && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    from = from->first_node(step.c_str());
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return from;
}

inline std::string Attr(const Node* element, const char* name) {
  if (!element) return "<no element>";
  const rapidxml::xml_attribute<>* attribute = element->first_attribute(name);
  return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

// The element's attributes as "name=value" separated by blanks.
inline std::string Attrs(const Node* element) {
  std::string out;
  for (auto* a = element ? element->first_attribute() : nullptr; a; a = a->next_attribute())
    out += (out.empty() ? "" : " ") + std::string(a->name(), a->name_size()) + "=" +
           std::string(a->value(), a->value_size());
  return out;
}

inline std::string Name(const Node* element) { return std::string(element->name(), element->name_size()); }

// The names of the child elements, separated by blanks.
inline std::string ChildNames(const Node* element) {
  std::string out;
  for (Node* child = element ? element->first_node() : nullptr; child; child = child->next_sibling())
    if (child->type() == rapidxml::node_element) out += (out.empty() ? "" : " ") + Name(child);
  return out;
}

// "x,y cx,cy" of the transform in the shape's properties ("p:spPr").
inline std::string Placement(Node* shape, const std::string& properties) {
  Node* xfrm = At(shape, properties + "/a:xfrm");
  return Attr(At(xfrm, "a:off"), "x") + "," + Attr(At(xfrm, "a:off"), "y") + " " + Attr(At(xfrm, "a:ext"), "cx") + "," +
         Attr(At(xfrm, "a:ext"), "cy");
}

}  // namespace drawingml_test
