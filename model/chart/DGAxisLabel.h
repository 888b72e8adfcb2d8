#pragma once
// A custom label of a category axis: its text, drawn centred between From
// and To (offsets from the axis minimum, in axis units). An automatic
// label has its span laid out by the axis' scaling.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/chart/OwnedList.h"

class DGAxisLabel {
 public:
  DGAxisLabel() = default;
  explicit DGAxisLabel(const std::wstring& text) : m_text(text) {}
  DGAxisLabel(const std::wstring& text, double from, double to) : m_text(text), m_from(from), m_to(to) {}

  void Assign(const DGAxisLabel& other) { *this = other; }
  bool operator==(const DGAxisLabel&) const = default;

  bool m_autoMode = true;
  std::wstring m_text;
  double m_from = 0;
  double m_to = 0;

  // A "Label" element: "Label" (when not empty), "AutoMode", "From", "To".
  void SaveTo(rapidxml::xml_node<>* parent) const;
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);
};

class DGAxisLabelCollection : public OwnedList<DGAxisLabel> {
 public:
  DGAxisLabelCollection() = default;
  DGAxisLabelCollection(const DGAxisLabelCollection& other) { Assign(other); }

  // A new automatic label.
  DGAxisLabel* Add(const std::wstring& text, double from, double to);
  DGAxisLabel* Add(std::unique_ptr<DGAxisLabel> label);
  DGAxisLabel* Insert(int index, std::unique_ptr<DGAxisLabel> label);
  void Assign(const DGAxisLabelCollection& other);
  bool operator==(const DGAxisLabelCollection& other) const;

  // "Labels" with one "Label" per label, only when there is one.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Appends a label per child element, whatever its name, up to the
  // reader's bound.
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);
};
