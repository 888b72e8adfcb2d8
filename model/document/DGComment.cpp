// The note's XML record: attributes only.
#include "model/document/DGComment.h"

#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"

// Uses the same element and attribute names as CommentRecord::SaveTo, so either Parse reads what
// either SaveTo wrote. The companion and the text picture stay out of the record.
void DGComment::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/) const {
  rapidxml::xml_node<>* note = SectionXml::AppendElement(parent, "Note");
  if (!note) return;
  SectionXml::AddAttribute(note, "Text", WCSToUTF8(m_text));
  SectionXml::AddAttribute(note, "Width", std::to_string(m_width));
  SectionXml::AddAttribute(note, "Height", std::to_string(m_height));
}

bool DGComment::Parse(const rapidxml::xml_node<>* element) {
  // Returns before any member is assigned, so a null element leaves the note's text and size as
  // they were.
  if (!element) return false;
  m_text = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Text")));
  m_width = SectionXml::ToInt(SectionXml::AttributeText(*element, "Width"));
  m_height = SectionXml::ToInt(SectionXml::AttributeText(*element, "Height"));
  return true;
}
