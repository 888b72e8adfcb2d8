#pragma once
// The package-level pieces of Office parts: a part's declaration and root,
// and its relationships. Elements themselves are built with DrawingMLNodes.
#include <string>

#include <rapidxml/rapidxml.hpp>

namespace OfficeXml {

using Node = rapidxml::xml_node<>;

// Starts a part: the declaration (standalone) and the root element.
Node* StartPart(rapidxml::xml_document<>& part, const char* rootName);
// Appends a "Relationship" with Id, Type and Target (characters XML cannot
// hold dropped), and TargetMode "External" when asked.
Node* AppendRelationship(Node* relationships, const std::string& id, const char* type, const std::string& target,
                         bool external = false);

}  // namespace OfficeXml
