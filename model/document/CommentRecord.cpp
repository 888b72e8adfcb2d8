/*
 * Moves a note's text and size between DGComment and its XML record through the class's public
 * accessors, so reading also drops the cached text picture, which the setters reset.
 */
#include "model/document/CommentRecord.h"

#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"

namespace CommentRecord {

void SaveTo(const DGComment& comment, rapidxml::xml_node<>* parent) {
  rapidxml::xml_node<>* note = SectionXml::AppendElement(parent, "Note");
  if (!note) return;
  SectionXml::AddAttribute(note, "Text", WCSToUTF8(comment.GetText()));
  SectionXml::AddAttribute(note, "Width", std::to_string(comment.GetWidth()));
  SectionXml::AddAttribute(note, "Height", std::to_string(comment.GetHeight()));
}

bool Parse(DGComment& comment, const rapidxml::xml_node<>* element) {
  // A null element returns before any setter runs, so the comment keeps its earlier text and size.
  if (!element) return false;
  comment.SetText(UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Text"))));
  comment.SetSize(SectionXml::ToInt(SectionXml::AttributeText(*element, "Width")),
                  SectionXml::ToInt(SectionXml::AttributeText(*element, "Height")));
  return true;
}

}  // namespace CommentRecord
