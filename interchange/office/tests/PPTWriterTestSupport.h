#pragma once
// What the tests of the table, picture and Gantt writers share: the
// exporter's writers and counters opened to the test, a slide's shape tree
// and relationship part in memory, and small readers of the written tree.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/office/PPTExport.h"
#include "platform/testing/TestFolder.h"

namespace ppt_test {

using Node = rapidxml::xml_node<>;

struct OpenPPTExport : PPTExport {
  using PPTExport::ExportGantt;
  using PPTExport::ExportImage;
  using PPTExport::ExportLines;
  using PPTExport::ExportLines2;
  using PPTExport::ExportPic;
  using PPTExport::ExportRect;
  using PPTExport::ExportString;
  using PPTExport::ExportTable;
  using PPTExport::ExportTableBorder;
  using PPTExport::m_nImageIndex;
  using PPTExport::m_nRelId;
  using PPTExport::m_nShapeId;
  using PPTExport::m_pSlideRels;
  using PPTExport::m_strMediaDir;
  using PPTExport::PPTExport;
};

// A slide being written: the exporter with a media folder, the shape tree
// and the slide's relationship part, whose first relationship is the
// layout's.
class SlideWriting {
 public:
  SlideWriting() : writer(nullptr) {
    std::filesystem::create_directories(MediaDir());
    writer.m_strMediaDir = MediaDir().wstring() + L"/";
    tree = slide.allocate_node(rapidxml::node_element, "p:spTree");
    slide.append_node(tree);
    writer.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(writer.m_pSlideRels);
  }

  std::filesystem::path MediaDir() const { return folder.Path() / "media"; }

  TestFolder folder;
  OpenPPTExport writer;
  rapidxml::xml_document<> slide;
  rapidxml::xml_document<> rels;
  Node* tree = nullptr;
};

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

// "x,y cx,cy" of the shape's "p:spPr/a:xfrm".
inline std::string Placement(Node* shape) {
  Node* xfrm = At(shape, "p:spPr/a:xfrm");
  return Attr(At(xfrm, "a:off"), "x") + "," + Attr(At(xfrm, "a:off"), "y") + " " + Attr(At(xfrm, "a:ext"), "cx") + "," +
         Attr(At(xfrm, "a:ext"), "cy");
}

}  // namespace ppt_test
