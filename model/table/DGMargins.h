#pragma once
// The four inner margins of a table cell, in page units, with their
// "Margins" element.
#include "base/XmlParser.h"

class DGMargins {
 public:
  DGMargins() = default;
  // The sides in the order the element writes them.
  DGMargins(float t, float l, float b, float r) : top(t), bottom(b), left(l), right(r) {}

  // Appends "Margins" with "Top", "Left", "Bottom" and "Right"; nothing
  // for a parent that belongs to no document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Each attribute present replaces its side; a missing, empty or
  // non-finite one keeps it. Nothing for null.
  void Parse(const rapidxml::xml_node<>* element);

  bool operator==(const DGMargins&) const = default;

  float top = 1;
  float bottom = 1;
  float left = 1;
  float right = 1;
};
