#pragma once
// Building the parts of Office packages in RapidXML trees: elements appended
// as the last child of their parent, with names, attribute values and texts
// copied into the pool of the document the parent lies in, and numbers
// written as whole numbers a reader can take.
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

namespace OfficeXml {

using Node = rapidxml::xml_node<>;

// The new element, last child of parent; null when parent is null or lies
// in no document, so a writer given such a parent writes nothing.
Node* AppendElement(Node* parent, std::string_view name);
// Appends the attribute to an element that lies in a document.
void AddAttribute(Node& element, std::string_view name, std::string_view value);
void AddAttribute(Node& element, std::string_view name, long long value);
// The element's text.
void SetText(Node& element, std::string_view text);

// Starts a part: the declaration (standalone) and the root element.
Node* StartPart(rapidxml::xml_document<>& part, std::string_view rootName);
// Appends a "Relationship" with Id, Type and Target, and TargetMode
// "External" when asked.
Node* AppendRelationship(Node* relationships, std::string_view id, std::string_view type, std::string_view target,
                         bool external = false);

// A rounded value as an int: NaN as 0, values beyond the int range held at
// its ends, so huge or broken coordinates still give a number the schema
// allows.
int ClampedInt(double rounded);

// Text from the model made fit for a part: malformed UTF-8 replaced, the
// characters XML cannot hold dropped.
std::string SafeText(std::string_view utf8);

}  // namespace OfficeXml
