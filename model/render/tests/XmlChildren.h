#pragma once
// The child elements of a written element as "name=text;" in order, so a
// test states a whole layout in one string.
#include <string>

#include <rapidxml/rapidxml.hpp>

inline std::string XmlChildren(const rapidxml::xml_node<>& element) {
  std::string written;
  for (const auto* child = element.first_node(); child; child = child->next_sibling())
    written +=
        std::string(child->name(), child->name_size()) + "=" + std::string(child->value(), child->value_size()) + ";";
  return written;
}
