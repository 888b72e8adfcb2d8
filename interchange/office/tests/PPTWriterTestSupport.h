#pragma once
// What the tests of the table, picture and Gantt writers share: the
// exporter's writers and counters opened to the test, a slide's shape tree
// and relationship part in memory, and the readers of the written tree.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "interchange/office/PPTExport.h"
#include "interchange/office/tests/DrawingMLTestReaders.h"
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

using drawingml_test::At;
using drawingml_test::Attr;
using drawingml_test::Attrs;
using drawingml_test::ChildNames;
using drawingml_test::Children;
using drawingml_test::Name;
using drawingml_test::Printed;

// "x,y cx,cy" of the shape's "p:spPr/a:xfrm".
inline std::string Placement(Node* shape) { return drawingml_test::Placement(shape, "p:spPr"); }

}  // namespace ppt_test
