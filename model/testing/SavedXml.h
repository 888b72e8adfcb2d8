#pragma once
// What an object writes of itself: its element, named as the object names
// it, with everything SaveTo puts in, printed compactly.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/DGObject.h"

inline std::string SavedXml(DGObject& object, unsigned flags = 0) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, object.GetElementName());
  document.append_node(root);
  object.SaveTo(root, flags);
  return PrintXml(document, true);
}
