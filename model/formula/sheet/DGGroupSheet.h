#pragma once
// A group's own settings: how clicks select the group and its members, and
// whether the group casts one shadow.
#include <rapidxml/rapidxml.hpp>

class DGGroupSheet {
 public:
  void Assign(const DGGroupSheet& other) { *this = other; }

  bool Parse(const rapidxml::xml_node<>* node);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

  int SelectMode = 1;
  bool GroupShadow = false;
};
