#pragma once
// What the system adds to TinyXML: a load from a string that normalises line
// ends first, a float attribute setter, and the one-line printer its small
// settings files, HTML and SVG writers use.
#include <string>

#include <tinyxml.h>

namespace TinyXml {

// Parses UTF-8 text into the document after turning CR LF and lone CR into LF;
// true when the document reports no error. An empty or null text gives false.
bool LoadStringW(TiXmlDocument& document, const char* text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// Writes the value with six significant digits, whatever the process locale.
void SetFloatAttribute(TiXmlElement& element, const char* name, double value);

// Prints the node without indentation or line breaks between nodes.
std::string PrintOneLine(const TiXmlNode& node);

}  // namespace TinyXml
