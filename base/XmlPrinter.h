#pragma once
// Prints a RapidXML tree as every XML file of the system is written: RapidXML's
// layout, with carriage returns and line feeds in text and attribute values
// written as "&#x0D;" and "&#x0A;" so they survive a load unchanged.
#include <string>

#include <rapidxml/rapidxml.hpp>

// Appends the node (a document prints its children) to out. Compact output
// has no indentation and no line breaks; otherwise every node stands on its
// own line, indented by one tab per level.
void PrintXmlNode(std::string& out, const rapidxml::xml_node<>& node, bool compact);

std::string PrintXml(const rapidxml::xml_node<>& node, bool compact);
