#pragma once
// Building the SVG tree: a new element appended to its parent (the parent
// owns it from then on), and attributes set from numbers in the writer's
// number forms.
#include <string>

#include <tinyxml.h>

namespace SvgElements {

inline TiXmlElement* Append(TiXmlElement& parent, const char* name) {
  auto* element = new TiXmlElement(name);
  parent.LinkEndChild(element);
  return element;
}

inline void Set(TiXmlElement& element, const char* name, const std::string& value) {
  element.SetAttribute(name, value.c_str());
}

// The object ID of an item, in decimal.
inline std::string IdOf(unsigned id) { return std::to_string(id); }

}  // namespace SvgElements
