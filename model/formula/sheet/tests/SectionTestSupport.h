#pragma once
// Helpers of the section tests: an XML document to write sections into and
// read them from, and formula links made by hand (a dependent cell that
// reads a row's cell), so that the tests do not depend on name resolution.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "base/XmlPrinter.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FValue.h"
#include "model/testing/TestItem.h"

namespace SectionTest {

// A document with one root element "Shape" that sections are written into.
class XmlOut {
 public:
  XmlOut() {
    m_root = m_document.allocate_node(rapidxml::node_element, "Shape");
    m_document.append_node(m_root);
  }
  rapidxml::xml_node<>* Root() { return m_root; }
  // The root's children as compact XML.
  std::string Children() const {
    std::string out;
    for (rapidxml::xml_node<>* child = m_root->first_node(); child; child = child->next_sibling())
      PrintXmlNode(out, *child, true);
    return out;
  }

 private:
  rapidxml::xml_document<> m_document;
  rapidxml::xml_node<>* m_root;
};

// What a section writes into an empty element, as compact XML.
template <class Sheet>
std::string Saved(Sheet& sheet) {
  XmlOut out;
  sheet.SaveTo(out.Root(), 0);
  return out.Children();
}

// A parsed XML text; Top() is its first element.
class XmlIn {
 public:
  explicit XmlIn(const std::string& text) : m_buffer(text.begin(), text.end()) {
    m_buffer.push_back('\0');
    m_document.parse<0>(m_buffer.data());
  }
  const rapidxml::xml_node<>* Top() const { return m_document.first_node(); }

 private:
  std::vector<char> m_buffer;
  rapidxml::xml_document<> m_document;
};

// A number cell of another item: a formula elsewhere in the drawing that
// reads a row, to watch what renaming or deleting the row does to it.
struct ForeignCell {
  ForeignCell() { cell.SetMaster(&owner); }

  TestItem owner;
  FFloat cell;
};

// Gives the dependent the formula and links it to the precedent, as the
// dependency scan would.
inline void Reads(FValue& dependent, FValue& precedent, const std::string& formula) {
  dependent.SetFormulaForce(formula);
  precedent.AddRelation(&dependent);
}

}  // namespace SectionTest
