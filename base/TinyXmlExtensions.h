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

// The process-wide printing switch of the writers: true (its value at
// start) prints trees on one line; false indents every level by four spaces
// with one element a line. A writer that clears it leaves it cleared for
// every later print of the process.
bool NoReturn();
void SetNoReturn(bool noReturn);
// Prints the node by the switch.
std::string Print(const TiXmlNode& node);

}  // namespace TinyXml
