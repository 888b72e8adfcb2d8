#pragma once
// What the tests of the DrawingML writers share: an exporter whose writers
// are reachable, over a one-page document in a view, writing into a
// RapidXML document whose root's children are printed back on one line.
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/office/PPTExport.h"
#include "model/render/format/DGColor.h"
#include "pdf/tests/ExportTestSupport.h"

namespace ppt_test {

inline size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

inline DGColor Argb(Gdiplus::ARGB value) { return DGColor(Gdiplus::Color(value)); }

class ReachableWriters : public PPTExport {
 public:
  using PPTExport::ExportCellText;
  using PPTExport::ExportConnectLinePath;
  using PPTExport::ExportEffect;
  using PPTExport::ExportLineFmt;
  using PPTExport::ExportPaint;
  using PPTExport::ExportPath;
  using PPTExport::ExportText;
  using PPTExport::ExportTextCell;
  using PPTExport::ExportTextShape;
  using PPTExport::m_nImageIndex;
  using PPTExport::m_nRelId;
  using PPTExport::m_nShapeId;
  using PPTExport::m_pSlideRels;
  using PPTExport::m_strMediaDir;
  using PPTExport::PPTExport;
};

class WriterTest : public export_test::ExportTest {
 protected:
  WriterTest() : writer(&document) {
    root = xml.allocate_node(rapidxml::node_element, "root");
    xml.append_node(root);
  }

  // What the writers appended to the root, printed compact.
  std::string Written() const {
    std::string out;
    for (const rapidxml::xml_node<>* child = root->first_node(); child; child = child->next_sibling())
      PrintXmlNode(out, *child, true);
    return out;
  }

  rapidxml::xml_document<> xml;
  rapidxml::xml_node<>* root = nullptr;
  // A node of no document: writers given it write nothing.
  rapidxml::xml_node<> loose{rapidxml::node_element};
  ReachableWriters writer;
};

}  // namespace ppt_test
