#pragma once
// What the tests of the Word writers share: an exporter whose writers are
// reachable, over a one-page document in a view, writing into a RapidXML
// document whose root's children are printed back on one line.
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "interchange/office/WordExport.h"
#include "pdf/tests/ExportTestSupport.h"

namespace word_test {

class ReachableWordWriters : public WordExport {
 public:
  using WordExport::ExportCellText;
  using WordExport::ExportString;
  using WordExport::ExportText;
  using WordExport::ExportTextCell;
  using WordExport::m_nShapeId;
  using WordExport::WordExport;
};

class WordWriterTest : public export_test::ExportTest {
 protected:
  WordWriterTest() : writer(&document) {
    root = xml.allocate_node(rapidxml::node_element, "root");
    xml.append_node(root);
  }

  // What the writers appended to the root, printed compact; emptied for
  // the next case.
  std::string Written() const {
    std::string out;
    for (const rapidxml::xml_node<>* child = root->first_node(); child; child = child->next_sibling())
      PrintXmlNode(out, *child, true);
    return out;
  }
  std::string Take() {
    const std::string out = Written();
    root->remove_all_nodes();
    return out;
  }

  rapidxml::xml_document<> xml;
  rapidxml::xml_node<>* root = nullptr;
  // A node of no document: writers given it write nothing.
  rapidxml::xml_node<> loose{rapidxml::node_element};
  ReachableWordWriters writer;
};

}  // namespace word_test
