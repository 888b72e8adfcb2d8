#pragma once
// A parsed copy of an XML text for readers under test; the document keeps
// the text alive.
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

struct ParsedXml {
  explicit ParsedXml(std::string source) : text(std::move(source)) { document.parse<0>(text.data()); }
  const rapidxml::xml_node<>* Root() const { return document.first_node(); }
  std::string text;
  rapidxml::xml_document<> document;
};
