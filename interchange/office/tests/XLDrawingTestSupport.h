#pragma once
// What the tests of the Excel drawing's text, table, primitive and Gantt
// writers share: a worksheet drawing and its relationship part in memory
// that the exporter's writers fill, and the readers of the written tree.
#include <filesystem>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "interchange/office/tests/DrawingMLTestReaders.h"
#include "interchange/office/tests/XLExportFixture.h"
#include "platform/testing/TestFolder.h"

namespace xl_test {

using drawingml_test::At;
using drawingml_test::Attr;
using drawingml_test::Attrs;
using drawingml_test::ChildNames;
using drawingml_test::Children;
using drawingml_test::Node;
using drawingml_test::Printed;

// A worksheet drawing being written: the exporter with a media folder, the
// drawing's root binding the two prefixes the package binds there, and the
// drawing's relationship part.
class DrawingWriting {
 public:
  explicit DrawingWriting(DGDocument* document = nullptr) : writer(document) {
    std::filesystem::create_directories(MediaDir());
    writer.m_strMediaDir = MediaDir().wstring() + L"/";
    drawing = part.allocate_node(rapidxml::node_element, "xdr:wsDr");
    part.append_node(drawing);
    for (const auto& [name, uri] :
         {std::pair{"xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
          {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"}})
      drawing->append_attribute(part.allocate_attribute(name, uri));
    writer.m_pSlideRels = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(writer.m_pSlideRels);
  }

  std::filesystem::path MediaDir() const { return scratch.Path() / "media"; }

  // The drawing's children printed on one line.
  std::string Written() const {
    std::string out;
    for (const Node* child = drawing->first_node(); child; child = child->next_sibling()) out += Printed(*child);
    return out;
  }

  // The i-th element the writers appended to the drawing.
  Node* Written(size_t i) const {
    Node* child = drawing->first_node();
    while (child && i-- > 0) child = child->next_sibling();
    return child;
  }

  TestFolder scratch;
  OpenXLExport writer;
  rapidxml::xml_document<> part;
  rapidxml::xml_document<> rels;
  Node* drawing = nullptr;
};

// "x,y cx,cy" of the shape's "xdr:spPr/a:xfrm".
inline std::string Placement(Node* shape) { return drawingml_test::Placement(shape, "xdr:spPr"); }

}  // namespace xl_test
