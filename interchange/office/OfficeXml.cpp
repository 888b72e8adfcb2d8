#include "interchange/office/OfficeXml.h"

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"

namespace OfficeXml {

Node* StartPart(rapidxml::xml_document<>& part, const char* rootName) {
  XmlParser::SaveDeclaration(&part, true);
  return DrawingMLNodes::Append(&part, rootName);
}

Node* AppendRelationship(Node* relationships, const std::string& id, const char* type, const std::string& target,
                         bool external) {
  Node* relationship = DrawingMLNodes::Append(relationships, "Relationship");
  DrawingMLNodes::Set(relationship, "Id", id);
  DrawingMLNodes::Set(relationship, "Type", type);
  DrawingMLNodes::SetText(relationship, "Target", target);
  if (external) DrawingMLNodes::Set(relationship, "TargetMode", "External");
  return relationship;
}

}  // namespace OfficeXml
