#pragma once
// The package-level pieces of Office parts: a part's declaration and root,
// its relationships, the content-type entries and the values of the
// document properties. Elements themselves are built with DrawingMLNodes.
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

// A "Default" content type of an extension, an "Override" of one part.
void AppendDefaultType(Node* types, const char* extension, const char* contentType);
void AppendOverrideType(Node* types, const std::string& partName, const std::string& contentType);
// The "Default" types every package lists: its picture formats, then
// relationship parts and plain XML.
void AppendPackageDefaultTypes(Node* types);

// The core properties' root with its namespaces, and the times of
// creation and change, both the moment of writing.
Node* StartCoreProperties(rapidxml::xml_document<>& part);
void AppendCoreDates(Node* core);

// The moment of writing in the W3C form, in UTC.
std::string UtcTimeStamp();
// The author of the document properties: the login name, "Unknow" when
// the system names no user.
std::string PropertiesUserName();

}  // namespace OfficeXml
