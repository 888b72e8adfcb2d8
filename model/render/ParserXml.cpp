// The writers of the older layout's text elements.
#include <string>

#include <tinyxml.h>

#include "model/render/Parser.h"
#include "platform/core/Numbers.h"

// A null text still writes the element, with an empty text node. InsertEndChild stores a clone, so
// the local child may go out of scope.
void Parser::SaveAsNode(TiXmlElement* element, const char* name, const char* text) {
  if (!element || !name) return;
  TiXmlElement child(name);
  child.InsertEndChild(TiXmlText(text ? text : ""));
  element->InsertEndChild(child);
}

void Parser::SaveAsNode(TiXmlElement* element, const char* name, float value) {
  SaveAsNode(element, name, Platform::FormatGeneral(value, 6).c_str());
}

void Parser::SaveAsNode(TiXmlElement* element, const char* name, int value) {
  SaveAsNode(element, name, std::to_string(value).c_str());
}

void Parser::SaveAsNode(TiXmlElement* element, const char* name, bool value) {
  // Both literals decay to const char*, which picks the text overload, so this does not call
  // itself.
  SaveAsNode(element, name, value ? "TRUE" : "FALSE");
}
